/*
 * Builds the main window and runs its date, page and calendar commands. The constructor makes the
 * menus and toolbars, the client area (date and feast bars above a row of icon column and page
 * editor) and the two-panel status bar, then reads the saved calendar and page choice; the
 * destructor writes them back with the placement. A command that leaves or rebuilds the shown page
 * first calls CheckSaveChanges and ends when it returns false, then moves the DateBox or checks
 * new items and lets DateBox show the page. Status panel 1 shows the window's hint unless a status
 * tip replaces it, and each resize refits the icon column.
 */
#include "selvarion_main_form.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QResizeEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextList>
#include <QToolBar>
#include <QToolButton>

#include "app_folders.h"
#include "bar_picture_style.h"
#include "bible_search_dlg.h"
#include "custom_find_dialog.h"
#include "date_box.h"
#include "font_aliases.h"
#include "help_contexts.h"
#include "help_keys.h"
#include "html_help.h"
#include "icon_column_layout.h"
#include "icon_view.h"
#include "message_box.h"
#include "options_dialog.h"
#include "page_edit.h"
#include "rz_panel.h"
#include "screen_classes.h"
#include "screen_fit.h"
#include "settings_store.h"
#include "ui_guards.h"
#include "window_order.h"

TSelvarionMainForm::TSelvarionMainForm(const TAppFolders& folders)
    : FMyDocumentsDir(folders.documentsDir), FAppDataDir(folders.appDataDir)
{
    // The pages name Windows fonts; they are drawn with their installed stand-ins.
    InstallFontAliases();
    setObjectName(QStringLiteral("SelvarionMainForm"));
    setWindowTitle(QStringLiteral("Selvarion - New Calendar"));
    QFont formFont(QStringLiteral("Arial"));
    formFont.setPixelSize(12);
    formFont.setBold(true);
    formFont.setItalic(true);
    setFont(formFont);
    FHelpFileName = ProgramFolder() + QStringLiteral("selvmain.qch");
    FSaveDialogDirectory = FMyDocumentsDir;

    CreateMenusAndToolBars();
    // The main toolbar's commands in the order of their buttons.
    CreateFileCommands();
    CreateOptionsCommands();
    CreateSearchCommands();
    CreateHelpCommands();
    CreateClientArea();
    // The edit toolbar's, whose font boxes come after the page in the focus chain.
    CreateEditCommands();
    CreateFontBoxes();
    CreateFormatCommands();
    // FollowEditor ties the menus and commands to MainRichEdit, so it runs only after
    // CreateClientArea has made the editor.
    FollowEditor();
    // The menu bar, the tool bars and the page's scroll bars are copied from pictures of their looks.
    auto* barStyle = new TBarPictureStyle;
    // One style object serves all five bars; the window is made its parent because setStyle does
    // not take ownership of it.
    barStyle->setParent(this);
    for (QWidget* bar : {static_cast<QWidget*>(menuBar()), static_cast<QWidget*>(MainToolBar),
                         static_cast<QWidget*>(EditToolBar),
                         static_cast<QWidget*>(MainRichEdit->verticalScrollBar()),
                         static_cast<QWidget*>(MainRichEdit->horizontalScrollBar())})
        bar->setStyle(barStyle);
    // The normal size leaves room for every button of both toolbars.
    resize(std::max({649, MainToolBar->sizeHint().width(), EditToolBar->sizeHint().width()}), 544);
    AssignHelpContexts(*this);
    // The hook captures this, so the destructor clears it with SetHelpHook(nullptr) before the
    // window is gone.
    SetHelpHook([this](uint16_t command, int context, bool& callHelp) {
        return AppOnHelp(command, context, callHelp);
    });
    HtmlHelp::SetPlacementKey(SettingsKey);
    // The page keeps the keyboard: toolbar buttons take no focus, and the page has it at start.
    for (QToolButton* button : MainToolBar->findChildren<QToolButton*>())
        button->setFocusPolicy(Qt::NoFocus);
    MainRichEdit->setFocus();

    // A filter on the whole application sees every widget's tooltip event and the resize of status
    // panel 1's area.
    QApplication::instance()->installEventFilter(this);
    // Read last: SetViewOptions checks the calendar items and shows the start page, so the actions
    // and buttons must all exist.
    SetViewOptions(LoadViewOptions(QStringLiteral("Options"), SettingsKey));
}

TSelvarionMainForm::~TSelvarionMainForm()
{
    // The handlers on the application go first: the focus moves while the window's members
    // are deleted, after this body, and must not reach a half-destroyed window.
    QApplication::instance()->removeEventFilter(this);
    disconnect(qApp, nullptr, this, nullptr);
    disconnect(QApplication::clipboard(), nullptr, this, nullptr);
    // The placement and the choice are read while the actions and geometry are still alive.
    SaveMainWindowPlacement(Placement(), QStringLiteral("MainWindow"), SettingsKey);
    SaveViewOptions(ViewOptions(), QStringLiteral("Options"), SettingsKey);
    SetHelpHook(nullptr);
    HtmlHelp::CloseAll();
    HtmlHelp::SetPlacementKey(QString());
}

void TSelvarionMainForm::CreateClientArea()
{
    auto* client = new QWidget(this);
    auto* column = new QVBoxLayout(client);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    DateBar = new TModPanel(client);
    DateBar->setObjectName(QStringLiteral("DateBar"));
    DateBar->setFixedHeight(24);
    QFont dateFont(QStringLiteral("Arial"));
    dateFont.setPixelSize(20);
    dateFont.setBold(true);
    DateBar->setFont(dateFont);
    InfoBar = new TModPanel(client);
    InfoBar->setObjectName(QStringLiteral("InfoBar"));
    InfoBar->setFixedHeight(21);
    QFont infoFont(QStringLiteral("Arial"));
    infoFont.setPixelSize(16);
    InfoBar->setFont(infoFont);
    column->addWidget(DateBar);
    column->addWidget(InfoBar);

    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    ContainerPanel = new TRzPanel(client);
    ContainerPanel->setObjectName(QStringLiteral("ContainerPanel"));
    ContainerPanel->SetColor(palette().color(QPalette::Base));
    // Starts at the asked-for width (54 by default); FitIconColumn narrows it later when the
    // window has less room.
    ContainerPanel->setFixedWidth(FIconColumnWidth);
    MainImage = new TIconView(ContainerPanel);
    MainImage->setObjectName(QStringLiteral("MainImage"));
    CenterPanel = new TRzPanel(ContainerPanel);
    CenterPanel->setObjectName(QStringLiteral("CenterPanel"));
    CenterPanel->SetBorderWidth(8);
    CenterPanel->SetVerticalAlignment(vaTop);
    CenterPanel->setFont(PixelFont("Arial", 12));
    BottomPanel = new TRzPanel(ContainerPanel);
    BottomPanel->setObjectName(QStringLiteral("BottomPanel"));
    BottomPanel->SetBorderWidth(8);
    BottomPanel->setFixedHeight(0);
    // The layout object places the picture, the caption panel and the bottom panel inside
    // ContainerPanel; SetIconSize passes the picture size to it.
    FIconColumnLayout = new TIconColumnLayout(*ContainerPanel, *MainImage, *CenterPanel, *BottomPanel);
    CreateShowNextIcon();

    MainRichEdit = new TPageEdit(client);
    MainRichEdit->setObjectName(QStringLiteral("MainRichEdit"));
    MainRichEdit->setFrameShape(QFrame::NoFrame);
    // With the bar always present the text width stays the same whether or not the page needs
    // scrolling.
    MainRichEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont editFont(QStringLiteral("Times New Roman"));
    editFont.setPixelSize(16);
    MainRichEdit->setFont(editFont);
    // The document gets the font too: text typed under a default character format, as set when the
    // page changes, takes the document's default.
    MainRichEdit->document()->setDefaultFont(editFont);
    row->addWidget(ContainerPanel);
    row->addWidget(MainRichEdit, 1);
    column->addLayout(row, 1);
    // The minimum client size is 360 + 160 = 520 wide and 24 + 21 + 260 = 305 high; setFixedHeight
    // has already resized both bars, so height() gives those values.
    client->setMinimumSize(MinPageWidth + MinIconColumnWidth,
                           DateBar->height() + InfoBar->height() + MinPageHeight);
    setCentralWidget(client);

    StatusPanel0 = new QLabel(this);
    StatusPanel0->setObjectName(QStringLiteral("StatusPanel0"));
    StatusPanel0->setFixedWidth(0);
    // Panel 1 fills an area of its own that has no layout: a new text repaints the panel and
    // does not lay the window out again.
    auto* hintArea = new QWidget(this);
    hintArea->setMinimumWidth(50);
    // Nothing lays this label out; eventFilter resizes it to its area's size on each resize of
    // that area.
    StatusPanel1 = new QLabel(hintArea);
    StatusPanel1->setObjectName(QStringLiteral("StatusPanel1"));
    statusBar()->setObjectName(QStringLiteral("StatusBar"));
    statusBar()->addWidget(StatusPanel0);
    // Stretch 1 gives the hint area all of the bar's width beyond panel 0.
    statusBar()->addWidget(hintArea, 1);
}

void TSelvarionMainForm::SetHint(const QString& hint)
{
    FHint = hint;
    ShowHintInStatusBar();
}

void TSelvarionMainForm::ShowHintInStatusBar()
{
    StatusPanel1->setText(FHint);
}

void TSelvarionMainForm::SetHintsShown(bool shown)
{
    // Only stored; eventFilter reads it at every tooltip event, so the change takes effect with
    // the next tooltip.
    FHintsShown = shown;
}

bool TSelvarionMainForm::eventFilter(QObject* watched, QEvent* e)
{
    // StatusPanel1's parent is the hint area, so the label follows that area's size.
    if (e->type() == QEvent::Resize && watched == StatusPanel1->parent())
        StatusPanel1->resize(static_cast<QResizeEvent*>(e)->size());
    if (e->type() == QEvent::ToolTip) {
        // Returning true consumes the event, so no tooltip is shown at all.
        if (!FHintsShown)
            return true;
        // A hint goes away after a pause of its own, however long its text.
        if (auto* widget = qobject_cast<QWidget*>(watched); widget && widget->toolTipDuration() < 0)
            widget->setToolTipDuration(HintHidePause);
    }
    return QMainWindow::eventFilter(watched, e);
}

void TSelvarionMainForm::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    // Only a show the program asks for runs FormShow, not one sent by the window system.
    if (!e->spontaneous())
        FormShow(PrimaryScreenSize());
}

void TSelvarionMainForm::FormShow(const QSize& screen)
{
    // The icon's caption in small type on a small screen.
    if (IsSmallScreen(screen)) {
        QFont font = CenterPanel->font();
        font.setPointSize(6);
        CenterPanel->setFont(font);
    }
}

void TSelvarionMainForm::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    // The base class has already taken the new size, so width() in FitIconColumn is the new width.
    FitIconColumn();
}

void TSelvarionMainForm::SetIconColumnWidth(int width)
{
    FIconColumnWidth = width;
    FitIconColumn();
}

void TSelvarionMainForm::ShowIconColumn(bool shown)
{
    // A hide stores the asked-for width before setting 0, and a show asks for it again: 120,
    // hidden, then shown gives 120.
    if (!shown)
        FIconPanelWidth = FIconColumnWidth;
    SetIconColumnWidth(shown ? FIconPanelWidth : 0);
}

void TSelvarionMainForm::SetIconSize(const QSize& size)
{
    FIconColumnLayout->SetPictureSize(size);
    SetIconColumnWidth(size.width());
}

void TSelvarionMainForm::FitIconColumn()
{
    // Room is the window's width less MinPageWidth, never below MinIconColumnWidth: at width 600
    // the room is 240, so an asked 300 becomes 240 and 120 stays 120; at width 450 the room is
    // max(160, 90) = 160. A hidden column's 0 stays 0.
    const int room = std::max(MinIconColumnWidth, width() - MinPageWidth);
    ContainerPanel->setFixedWidth(std::min(FIconColumnWidth, room));
}

bool TSelvarionMainForm::event(QEvent* e)
{
    if (e->type() == QEvent::StatusTip) {
        // The long part of the hint under the mouse, else the page's status text.
        const QString tip = static_cast<QStatusTipEvent*>(e)->tip();
        StatusPanel1->setText(tip.isEmpty() ? FHint : tip);
        // Returning true keeps QMainWindow from showing the tip as the status bar's own message,
        // which would hide the panels.
        return true;
    }
    return QMainWindow::event(e);
}

TDayPage TSelvarionMainForm::CurrentPage() const
{
    // The first checked item in PageKinds order wins.
    for (const TPageKind& kind : PageKinds())
        if (PageItem(kind.page)->isChecked())
            return kind.page;
    return TDayPage::LivesSaints;
}

void TSelvarionMainForm::CheckPageItems(TDayPage page)
{
    for (const TPageKind& kind : PageKinds())
        PageItem(kind.page)->setChecked(kind.page == page);
    PageButton(page)->setChecked(true);
}

QString TSelvarionMainForm::GetShortDateTitle() const
{
    const QLocale locale;
    if (!MOldCalendar->isChecked())
        return locale.toString(DateBox->FCivilDate, QStringLiteral("MMMM d"));
    const QDate old = DateBox->FOldDateShifted;
    // The civil date is always 13 days after the old one: old January 1 gives "January 1/14", old
    // January 25 gives "January 25/February 7". Month names follow the default locale.
    const QDate civil = old.addDays(13);
    return locale.toString(old, QStringLiteral("MMMM d/")) +
           locale.toString(civil, civil.month() == old.month() ? QStringLiteral("d")
                                                               : QStringLiteral("MMMM d"));
}

QMessageBox::StandardButton TSelvarionMainForm::ShowMessageCentered(
    const QString& msg, QMessageBox::Icon type, QMessageBox::StandardButtons buttons)
{
    return CenteredMessageBox(this, msg, buttons, type);
}

void TSelvarionMainForm::GoToCivilDate(QObject* sender, const QDate& civil)
{
    if (!CheckSaveChanges(sender))
        return;
    DateBox->MoveToCivilDate(civil);
    // After the move, panel 1 shows the window's hint again.
    ShowHintInStatusBar();
}

void TSelvarionMainForm::StepDate(QObject* sender, int days, int years, bool pastOldRange)
{
    const bool old = MOldCalendar->isChecked();
    // The target date is built first, so that the new-calendar check tests the date stepped to.
    const QDate date = (old ? DateBox->FOldDateShifted : DateBox->FCivilDate).addDays(days).addYears(years);
    // The range check comes before the save question, so a refused step asks nothing; outside
    // old-calendar mode pastOldRange is ignored and the engine alone judges the civil date.
    if (RefuseCalendarStep(this, old, old ? pastOldRange : !TCalendarEngine::IsAcceptedCivilDate(date)) ||
        !CheckSaveChanges(sender))
        return;
    if (old)
        DateBox->MoveToOldDate(date);
    else
        DateBox->MoveToCivilDate(date);
    ShowHintInStatusBar();
}

void TSelvarionMainForm::MPreviousDayClick()
{
    // The current old date decides: on or before FirstOldDateShifted there is no earlier day to
    // step to.
    StepDate(MPreviousDay, -1, 0, DateBox->FOldDateShifted <= TCalendarEngine::FirstOldDateShifted);
}

void TSelvarionMainForm::MNextDayClick()
{
    StepDate(MNextDay, 1, 0, DateBox->FOldDateShifted >= TCalendarEngine::LastOldDateShifted);
}

void TSelvarionMainForm::MPreviousYearClick()
{
    // A year back is refused from any old date before March 1, 1917.
    StepDate(MPreviousYear, 0, -1, DateBox->FOldDateShifted < QDate(1917, 3, 1));
}

void TSelvarionMainForm::MNextYearClick()
{
    // A year forward is refused from any old date after February 28, 2099.
    StepDate(MNextYear, 0, 1, DateBox->FOldDateShifted > QDate(2099, 2, 28));
}

void TSelvarionMainForm::MTodayClick()
{
    // The computer's local date, as a civil date.
    GoToCivilDate(MToday, QDate::currentDate());
}

void TSelvarionMainForm::MSelectDateClick()
{
    if (!CheckSaveChanges(MSelectDate))
        return;
    // The dialog opens only once the page may be left; it is modal.
    DateBox->exec();
}

void TSelvarionMainForm::MTroparionKontakionClick(QObject* sender)
{
    // The clicked item may already have changed its check; on a cancel the page shown before is
    // checked again.
    const TDayPage shown = CurrentPage();
    if (!CheckSaveChanges(sender)) {
        CheckPageItems(shown);
        return;
    }
    TUpdateLock lock(this);
    TDayPage page = TDayPage::LivesSaints;
    // Each page's menu item and toolbar button are matched against the sender; a sender that
    // matches neither leaves lives of saints.
    for (const TPageKind& kind : PageKinds())
        if (sender == PageItem(kind.page) || sender == PageButton(kind.page))
            page = kind.page;
    CheckPageItems(page);
    ShowFindSaintTexts(page);
    // While the Find dialog is open its commands stay off, so that it keeps its mode and text.
    if (page != TDayPage::LivesSaints && !(CustomFindDialog && CustomFindDialog->isVisible())) {
        MFindSaint->setEnabled(true);
        MTBFindSaint->setEnabled(true);
    }
    // Bible verses are only ever looked up over the readings page.
    if (page != TDayPage::DailyBibleReadings && BibleSearchDlg)
        BibleSearchDlg->close();
    // New typing on the page starts plain: default characters, flush left, no bullet.
    QTextCursor cursor = MainRichEdit->textCursor();
    cursor.setCharFormat(QTextCharFormat());
    // Removing the block from its list keeps the paragraph's text and drops only its bullet.
    if (QTextList* list = cursor.currentList())
        list->remove(cursor.block());
    // The cursor is a copy, so the new character format reaches the editor only when it is set
    // back.
    MainRichEdit->setTextCursor(cursor);
    MainRichEdit->setAlignment(Qt::AlignLeft);
    // The items are checked before the page is shown, since the page to show is read from them.
    DateBox->ShowDayPage(false);
    ShowHintInStatusBar();
}

void TSelvarionMainForm::MOldCalendarClick(QObject* sender)
{
    if (!CheckSaveChanges(sender))
        return;
    // Both calendar items come here and the sender decides the mode, so a click on the checked
    // item keeps it checked.
    const bool old = sender == MOldCalendar;
    MOldCalendar->setChecked(old);
    MNewCalendar->setChecked(!old);
    const QString caption = old ? QStringLiteral("Selvarion - Old Calendar")
                                : QStringLiteral("Selvarion - New Calendar");
    // The mode is switched only after both items hold the new check, which the date box reads.
    DateBox->ShowCalendarMode();
    setWindowTitle(caption);
    ShowHintInStatusBar();
}

bool TSelvarionMainForm::ReadingsPageBuilt() const
{
    return CurrentPage() == TDayPage::DailyBibleReadings && !FPersonalFileShown &&
           !(BibleSearchDlg && BibleSearchDlg->FInSearchMode);
}

void TSelvarionMainForm::MShowVerseNumbersClick()
{
    // Only a built readings page has verse numbers to show or hide; it is built again.
    if (!ReadingsPageBuilt() || !CheckSaveChanges(MShowVerseNumbers))
        return;
    // The toggle follows the save question, so a cancel leaves the verse numbers setting as it
    // was.
    OptionsDialog->ToggleShowVerseNumbers();
    TUpdateLock lock(this);
    DateBox->ShowDayPage(false);
}

void TSelvarionMainForm::MPreferencesClick()
{
    // The dialog always opens on its first page.
    OptionsDialog->PageControl->setCurrentIndex(0);
    KeepAboveStayOnTopWindows(*OptionsDialog);
    OptionsDialog->exec();
}

void TSelvarionMainForm::closeEvent(QCloseEvent* e)
{
    // A cancel or a failed save ignores the event, and the window stays open.
    if (CheckSaveChanges(this))
        e->accept();
    else
        e->ignore();
}
