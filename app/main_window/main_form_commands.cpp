// The main window's commands, one table per menu: each command's menu item, with the popup
// item and toolbar button that run the same handler, is made from one row.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

#include <optional>
#include <span>
#include <type_traits>
#include <vector>

#include "screen_classes.h"
#include "selvarion_main_form.h"
#include "toolbar_images.h"

namespace {

using TForm = TSelvarionMainForm;

// Runs a command: `sender` is the menu item, popup item or button that was used.
using THandler = void (*)(TForm& form, QObject* sender);

// The handler of a command, given the control used when it asks for it.
template <auto handler>
void Run(TForm& form, QObject* sender)
{
    if constexpr (std::is_invocable_v<decltype(handler), TForm&, QObject*>)
        (form.*handler)(sender);
    else
        (form.*handler)();
}

// How a command starts.
enum TState : unsigned {
    Checkable = 1,
    Checked = 2 | Checkable,
    // One of several choices that its handler checks itself: the item's own flip is put back
    // first, so that the handler still sees the choice on screen and a cancel changes nothing.
    Choice = 4 | Checkable,
    // Its button is one of a group of which exactly one is down.
    Grouped = 8,
    Disabled = 16,
    Hidden = 32,
    // In no menu: the window carries it only for its key.
    Unlisted = 64,
};

// The separators before a command.
enum TBreak : unsigned { MenuBreak = 1, PopupBreak = 2, BarBreak = 4 };

enum class TButtonKind {
    None,
    // The menu item's own button on the main toolbar: its image, or its caption where it has
    // none.
    OfItem,
    // A button of its own that tells the handler it was used: its image with the short hint
    // as its name, or its caption.
    Own,
};

struct TButton {
    TButtonKind kind = TButtonKind::None;
    const char* name = nullptr;
    // A button of its own shows the image itself; otherwise the item carries it (the menus
    // show none) for the toolbar button that runs it.
    std::optional<TToolbarImage> image;
    QToolButton* TForm::*member = nullptr;
};

struct TPopupItem {
    const char* name = nullptr;
    QAction* TForm::*member = nullptr;
};

struct TCommand {
    QAction* TForm::*item;
    const char* name;
    const char* caption;
    // "short|long": the tooltip and the status text; one text serves as both; "" for none.
    const char* hint;
    const char* key;   // as written in the menus, "" for none
    THandler run;
    unsigned state = 0;
    unsigned breaks = 0;
    TButton button = {};
    // The editor's popup item shows the caption without its accelerator.
    TPopupItem popup = {};
};

struct TMenu {
    QMenu* TForm::*member;
    const char* name;
    const char* title;
    const char* hint;
};

constexpr TMenu Menus[] = {
    {&TForm::MFile, "MFile", "&File", "Select date, save, print active document or quit selvarion"},
    {&TForm::MEdit, "MEdit", "&Edit", "Undo, delete, copy, insert and select text"},
    {&TForm::MFormat, "MFormat", "Fo&rmat", "Format text in the active document"},
    {&TForm::MSearch, "MSearch", "&Search", "Search for text in the active document"},
    {&TForm::MOptions, "MOptions", "&Options", "Select user interface preferences"},
    {&TForm::MHelp, "MHelp", "&Help", "Get help"},
};

const TCommand FileCommands[] = {
    {&TForm::MSelectDate, "MSelectDate", "Sele&ct Date", "Select Date|Selects the date for the desired readings",
     "F5", Run<&TForm::MSelectDateClick>, 0, 0,
     {TButtonKind::OfItem, "MTBSelectDate", TToolbarImage::SelectDate}},
    {&TForm::MPreviousYear, "MPreviousYear", "Pre&vious Year",
     "Previous Year|Selects the readings for the current date in the previous year", "",
     Run<&TForm::MPreviousYearClick>, 0, 0, {TButtonKind::OfItem, "MTBPreviousYear", TToolbarImage::PreviousYear}},
    {&TForm::MPreviousDay, "MPreviousDay", "Pr&evious Day", "Previous Day|Selects the readings for the previous day",
     "F6", Run<&TForm::MPreviousDayClick>, 0, 0,
     {TButtonKind::OfItem, "MTBPreviousDay", TToolbarImage::PreviousDay}},
    {&TForm::MToday, "MToday", "Return to &Today", "Return to Today|Selects the readings for today", "Ctrl+Y",
     Run<&TForm::MTodayClick>, 0, 0, {TButtonKind::OfItem, "MTBToday", TToolbarImage::Today}},
    {&TForm::MNextDay, "MNextDay", "&Next Day", "Next Day|Selects the readings for the next day", "F7",
     Run<&TForm::MNextDayClick>, 0, 0, {TButtonKind::OfItem, "MTBNextDay", TToolbarImage::NextDay}},
    {&TForm::MNextYear, "MNextYear", "Next &Year",
     "Next Year|Selects the readings for the current date in the next year", "", Run<&TForm::MNextYearClick>, 0,
     0, {TButtonKind::OfItem, "MTBNextYear", TToolbarImage::NextYear}},
    {&TForm::MSave, "MSave", "&Save", "Save|Creates or saves a personalized copy of the active document", "Ctrl+S",
     Run<&TForm::MSaveClick>, 0, 0, {TButtonKind::OfItem, "MTBSave", TToolbarImage::Save}},
    // The save button saves a copy in Bible search mode, with the same image.
    {&TForm::MSaveAs, "MSaveAs", "Save &As...", "Save As|Saves a copy of the active document to a disk file", "",
     Run<&TForm::MSaveAsClick>, 0, 0, {.image = TToolbarImage::Save}},
    {&TForm::MDeleteFile, "MDeleteFile", "&Delete File", "", "Ctrl+D", Run<&TForm::MDeleteFileClick>, Hidden},
    {&TForm::MPrint, "MPrint", "&Print...", "Prints the active document", "Ctrl+P", Run<&TForm::MPrintClick>},
    {&TForm::MExit, "MExit", "E&xit", "Quits selvarion and prompts to save the document", "",
     Run<&QWidget::close>, 0, MenuBreak},
};

const TCommand EditCommands[] = {
    {&TForm::MUndo, "MUndo", "&Undo", "Undo|Reverses the last action", "Ctrl+Z", Run<&TForm::MUndoClick>,
     Disabled, 0, {TButtonKind::Own, "ETBUndo", TToolbarImage::Undo, &TForm::ETBUndo}, {"PUUndo", &TForm::PUUndo}},
    {&TForm::MCut, "MCut", "Cu&t", "Cut|Removes the selection and puts it on the clipboard", "Ctrl+X",
     Run<&TForm::MCutClick>, Disabled, MenuBreak | PopupBreak,
     {TButtonKind::Own, "ETBCut", TToolbarImage::Cut, &TForm::ETBCut}, {"PUCut", &TForm::PUCut}},
    {&TForm::MCopy, "MCopy", "&Copy", "Copy|Copies the selection and puts it on the clipboard", "Ctrl+C",
     Run<&TForm::MCopyClick>, Disabled, 0, {TButtonKind::Own, "ETBCopy", TToolbarImage::Copy, &TForm::ETBCopy},
     {"PUCopy", &TForm::PUCopy}},
    {&TForm::MPaste, "MPaste", "&Paste", "Paste|Inserts the text on the clipboard at the insertion point",
     "Ctrl+V", Run<&TForm::MPasteClick>, Disabled, 0,
     {TButtonKind::Own, "ETBPaste", TToolbarImage::Paste, &TForm::ETBPaste}, {"PUPaste", &TForm::PUPaste}},
    {&TForm::MDelete, "MDelete", "&Delete", "Removes the selection without puting it on the clipboard", "Del",
     Run<&TForm::MDeleteClick>, 0, 0, {}, {"PUDelete", &TForm::PUDelete}},
    {&TForm::MSelectAll, "MSelectAll", "Select &All", "Selects the entire document", "Ctrl+A",
     Run<&TForm::MSelectAllClick>, 0, MenuBreak | PopupBreak, {}, {"PUSelectAll", &TForm::PUSelectAll}},
};

const TCommand FormatCommands[] = {
    {&TForm::MFont, "MFont", "&Font...", "Font Dialog|Opens the font selection dialog box", "",
     Run<&TForm::MFontClick>, 0, 0, {TButtonKind::Own, "ETBFontButton", TToolbarImage::Font, &TForm::ETBFontButton}},
    {&TForm::MBold, "MBold", "&Bold", "Bold|Makes the selection bold (toggle)", "Ctrl+B", Run<&TForm::ETBBoldClick>,
     Checkable, MenuBreak | PopupBreak | BarBreak, {TButtonKind::Own, "ETBBold", TToolbarImage::Bold, &TForm::ETBBold},
     {"PUBold", &TForm::PUBold}},
    {&TForm::MItalic, "MItalic", "&Italic", "Italic|Makes the selection Italic (toggle)", "Ctrl+I",
     Run<&TForm::ETBItaliClick>, Checkable, 0,
     {TButtonKind::Own, "ETBItalic", TToolbarImage::Italic, &TForm::ETBItalic}, {"PUItalic", &TForm::PUItalic}},
    {&TForm::MUnderline, "MUnderline", "&Underline", "Underline|Makes the selection underlined (toggle)", "Ctrl+U",
     Run<&TForm::ETBUnderlineClick>, Checkable, 0,
     {TButtonKind::Own, "ETBUnderline", TToolbarImage::Underline, &TForm::ETBUnderline},
     {"PUUnderline", &TForm::PUUnderline}},
    {&TForm::MLeftAlign, "MLeftAlign", "&Left Align", "Left Align|Aligns the paragraph at the left margin",
     "Ctrl+L", Run<&TForm::ETBAlignClick>, Checked | Grouped, MenuBreak | PopupBreak | BarBreak,
     {TButtonKind::Own, "ETBLeftAlign", TToolbarImage::LeftAlign, &TForm::ETBLeftAlign},
     {"PULeftAlign", &TForm::PULeftAlign}},
    {&TForm::MCenterAlign, "MCenterAlign", "&Center Align", "Center Align|Centers the paragraph between the margins",
     "Ctrl+N", Run<&TForm::ETBAlignClick>, Checkable | Grouped, 0,
     {TButtonKind::Own, "ETBCenterAlign", TToolbarImage::CenterAlign, &TForm::ETBCenterAlign},
     {"PUCenterAlign", &TForm::PUCenterAlign}},
    {&TForm::MRightAlign, "MRightAlign", "&Right Align", "Right Align|Aligns the paragraph at the right margin",
     "Ctrl+R", Run<&TForm::ETBAlignClick>, Checkable | Grouped, 0,
     {TButtonKind::Own, "ETBRightAlign", TToolbarImage::RightAlign, &TForm::ETBRightAlign},
     {"PURightAlign", &TForm::PURightAlign}},
    {&TForm::MBullets, "MBullets", "Bulle&ts",
     "Bullets|Adds a bullet to the selected paragraph or paragraphs (toggle)", "Ctrl+T",
     Run<&TForm::ETBBulletsClick>, Checkable, MenuBreak | PopupBreak | BarBreak,
     {TButtonKind::Own, "ETBBullets", TToolbarImage::Bullets, &TForm::ETBBullets}, {"PUBullets", &TForm::PUBullets}},
};

// In the order of their buttons: End Bible Search is the last menu item.
const TCommand SearchCommands[] = {
    {&TForm::MFind, "MFind", "&Find on This Page...", "Finds the specified text in the active document", "Ctrl+F",
     Run<&TForm::MFindClick>},
    {&TForm::MFindNext, "MFindNext", "Find &Next", "Repeats the previous find in the active document", "F3",
     Run<&TForm::MFindNextClick>, Disabled},
    {&TForm::MEndBibleSearch, "MEndBibleSearch", "&End Bible Search",
     "End Bible Search|Ends bible search mode, and reactivates the daily bible readings", "Ctrl+E",
     Run<&TForm::MEndBibleSearchClick>, Disabled | Hidden, 0,
     {TButtonKind::OfItem, "MTBEndBibleSearch", {}, &TForm::MTBEndBibleSearch}},
    // The shown page gives it other captions and hints.
    {&TForm::MFindSaint, "MFindSaint", "Find &Saint...", "Find Saint|Finds the specified saint, and goes to that page",
     "F4", Run<&TForm::MFindSaintClick>, 0, BarBreak, {TButtonKind::Own, "MTBFindSaint", {}, &TForm::MTBFindSaint}},
};

// The page items and buttons of a kind of page.
struct TPageControls {
    QAction* TForm::*item;
    QToolButton* TForm::*button;
};

TPageControls PageControls(TDayPage page)
{
    switch (page) {
    case TDayPage::TroparionKontakion:
        return {&TForm::MTroparionKontakion, &TForm::MTBSelvarion};
    case TDayPage::DailyBibleReadings:
        return {&TForm::MDailyBibleReadings, &TForm::MTBBibleReadings};
    case TDayPage::LivesSaints:
        break;
    }
    return {&TForm::MLivesSaints, &TForm::MTBLivesSaints};
}

// The calendars, a page item with its button for each kind of page, and the preferences.
std::vector<TCommand> OptionsCommands()
{
    std::vector<TCommand> commands = {
        {&TForm::MOldCalendar, "MOldCalendar", "&Old Calendar", "Displays the readings for old calendar dates", "",
         Run<&TForm::MOldCalendarClick>, Choice},
        {&TForm::MNewCalendar, "MNewCalendar", "&New Calendar", "Displays the readings for new calendar dates", "",
         Run<&TForm::MOldCalendarClick>, Choice},
    };
    for (const TPageKind& kind : PageKinds()) {
        const TPageControls controls = PageControls(kind.page);
        const unsigned breaks = &kind == &PageKinds().front() ? MenuBreak | BarBreak : 0;
        commands.push_back({controls.item, kind.itemName, kind.caption, kind.hint, kind.key,
                            Run<&TForm::MTroparionKontakionClick>, Choice | Grouped, breaks,
                            {TButtonKind::Own, kind.buttonName, {}, controls.button}});
    }
    commands.insert(commands.end(),
                    {{&TForm::MPreferences, "MPreferences", "&Preferences...", "", "",
                      Run<&TForm::MPreferencesClick>, 0, MenuBreak},
                     {&TForm::MShowVerseNumbers, "MShowVerseNumbers", "S&how Verse Numbers", "", "F11",
                      Run<&TForm::MShowVerseNumbersClick>, Unlisted}});
    return commands;
}

const TCommand HelpCommands[] = {
    {&TForm::MHelpTopics, "MHelpTopics", "&HelpTopics", "Help Topics|Displays selvarion's help system", "",
     Run<&TForm::MHelpTopicsClick>, 0, BarBreak,
     {TButtonKind::OfItem, "MTBHelpTopics", TToolbarImage::HelpTopics, &TForm::MTBHelpTopics}},
    {&TForm::MFindEasterDate, "MFindEasterDate", "&Find the date of Easter...",
     "Displays the dates of Western Easter and Pascha for the current year", "", Run<&TForm::MFindEasterDateClick>},
    {&TForm::MDonate, "MDonate", "&Express Appreciation...", "", "", Run<&TForm::MDonateClick>},
    {&TForm::MAboutSelvarion, "MAboutSelvarion", "&About Selvarion...", "Shows program information", "",
     Run<&TForm::MAboutSelvarionClick>},
};

// A hint is "short|long": the short part is the tooltip, the long part the status text.
template <class TControl>
void ApplyHint(TControl& control, const QString& hint)
{
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    control.setToolTip(bar < 0 ? hint : hint.left(bar));
    control.setStatusTip(bar < 0 ? hint : hint.mid(bar + 1));
}

// A caption as a button or the popup menu shows it: without its accelerator.
QString PlainCaption(const char* caption)
{
    return QString::fromLatin1(caption).remove(QLatin1Char('&'));
}

// A menu item, popup item or button runs the command, telling the handler it was used.
void Connect(TForm& form, QObject* control, THandler run)
{
    const auto handle = [&form, control, run] { run(form, control); };
    if (auto* item = qobject_cast<QAction*>(control))
        QObject::connect(item, &QAction::triggered, &form, handle);
    else
        QObject::connect(static_cast<QToolButton*>(control), &QToolButton::clicked, &form, handle);
}

QAction* AddItem(TForm& form, QMenu& menu, const TCommand& command)
{
    const QString caption = QLatin1String(command.caption);
    QAction* item = nullptr;
    if (command.state & Unlisted) {
        item = new QAction(caption, &form);
        form.addAction(item);
    } else {
        if (command.breaks & MenuBreak)
            menu.addSeparator();
        item = menu.addAction(caption);
    }
    item->setObjectName(QLatin1String(command.name));
    item->setShortcut(QKeySequence(QLatin1String(command.key), QKeySequence::PortableText));
    if (*command.hint)
        ApplyHint(*item, QLatin1String(command.hint));
    item->setCheckable(command.state & Checkable);
    item->setChecked((command.state & Checked) == Checked);
    item->setEnabled(!(command.state & Disabled));
    item->setVisible(!(command.state & Hidden));
    if ((command.state & Choice) == Choice) {
        QObject::connect(item, &QAction::triggered, &form, [&form, item, run = command.run](bool checked) {
            item->setChecked(!checked);
            run(form, item);
        });
    } else {
        Connect(form, item, command.run);
    }
    return item;
}

void AddPopupItem(TForm& form, const TCommand& command, const QAction& namesake)
{
    QMenu& popup = *form.MainRichEditPopupMenu;
    if (command.breaks & PopupBreak)
        popup.addSeparator();
    QAction* item = popup.addAction(PlainCaption(command.caption));
    item->setObjectName(QLatin1String(command.popup.name));
    item->setCheckable(namesake.isCheckable());
    item->setEnabled(namesake.isEnabled());
    Connect(form, item, command.run);
    form.*command.popup.member = item;
}

void AddButton(TForm& form, QToolBar& bar, const TCommand& command, QAction& namesake)
{
    const TButton& spec = command.button;
    if (spec.kind != TButtonKind::Own && spec.image) {
        // The menus show no images.
        namesake.setIcon(ToolbarImage(*spec.image));
        namesake.setIconVisibleInMenu(false);
    }
    if (spec.kind == TButtonKind::None)
        return;
    if (command.breaks & BarBreak)
        bar.addSeparator();
    QToolButton* button = nullptr;
    if (spec.kind == TButtonKind::OfItem) {
        bar.addAction(&namesake);
        button = static_cast<QToolButton*>(bar.widgetForAction(&namesake));
        if (!spec.image)
            button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    } else {
        button = new QToolButton(&bar);
        button->setText(spec.image ? namesake.toolTip() : PlainCaption(command.caption));
        if (spec.image) {
            button->setIcon(ToolbarImage(*spec.image));
            button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        }
        button->setAutoRaise(true);
        button->setCheckable(namesake.isCheckable());
        button->setChecked(namesake.isChecked());
        button->setAutoExclusive(command.state & Grouped);
        button->setFocusPolicy(Qt::NoFocus);
        button->setToolTip(namesake.toolTip());
        button->setStatusTip(namesake.statusTip());
        button->setEnabled(namesake.isEnabled());
        bar.addWidget(button);
        Connect(form, button, command.run);
    }
    button->setObjectName(QLatin1String(spec.name));
    if (spec.image)
        button->setFixedSize(TForm::ImageButtonSize);
    if (spec.member)
        form.*spec.member = button;
}

// Makes the menu items of `commands` in `menu`, with their popup items and their buttons on
// `bar`.
void AddCommands(TForm& form, QMenu& menu, QToolBar& bar, std::span<const TCommand> commands)
{
    for (const TCommand& command : commands) {
        QAction* item = AddItem(form, menu, command);
        form.*command.item = item;
        if (command.popup.name)
            AddPopupItem(form, command, *item);
        AddButton(form, bar, command, *item);
    }
}

// Text buttons of the main toolbar keep their design width unless the style needs more room
// for their caption or for one of the `otherCaptions` they take.
void SetTextButtonWidth(const QList<QToolButton*>& buttons, int width, const QStringList& otherCaptions = {})
{
    for (QToolButton* button : buttons) {
        width = std::max(width, button->sizeHint().width());
        const QString shown = button->text();
        for (const QString& caption : otherCaptions) {
            button->setText(caption);
            width = std::max(width, button->sizeHint().width());
        }
        button->setText(shown);
    }
    for (QToolButton* button : buttons)
        button->setFixedSize(width, 23);
}

} // namespace

void TSelvarionMainForm::CreateMenusAndToolBars()
{
    for (const TMenu& spec : Menus) {
        QMenu* menu = menuBar()->addMenu(QLatin1String(spec.title));
        menu->setObjectName(QLatin1String(spec.name));
        ApplyHint(*menu->menuAction(), QLatin1String(spec.hint));
        this->*spec.member = menu;
    }
    MainRichEditPopupMenu = new QMenu(this);
    MainRichEditPopupMenu->setObjectName(QStringLiteral("MainRichEditPopupMenu"));

    MainToolBar = addToolBar(QStringLiteral("Main"));
    MainToolBar->setObjectName(QStringLiteral("MainToolBar"));
    MainToolBar->setMovable(false);
    MainToolBar->setIconSize(QSize(16, 16));
    EditToolBar = new QToolBar(QStringLiteral("Edit"), this);
    EditToolBar->setObjectName(QStringLiteral("EditToolBar"));
    EditToolBar->setMovable(false);
    QFont barFont(QStringLiteral("Arial"));
    barFont.setPixelSize(12);
    barFont.setBold(false);
    barFont.setItalic(false);
    EditToolBar->setFont(barFont);
    EditToolBar->setIconSize(QSize(16, 16));
    addToolBarBreak();
    addToolBar(EditToolBar);
}

void TSelvarionMainForm::CreateFileCommands()
{
    AddCommands(*this, *MFile, *MainToolBar, FileCommands);
    // Shown with Delete File, only while a personalized file is shown.
    N3 = MFile->insertSeparator(MDeleteFile);
    N3->setObjectName(QStringLiteral("N3"));
    N3->setVisible(false);
}

void TSelvarionMainForm::CreateEditCommands()
{
    AddCommands(*this, *MEdit, *EditToolBar, EditCommands);
    EditToolBar->addSeparator();
}

void TSelvarionMainForm::CreateFormatCommands()
{
    AddCommands(*this, *MFormat, *EditToolBar, FormatCommands);
    EditToolBar->addSeparator();
}

void TSelvarionMainForm::CreateSearchCommands()
{
    AddCommands(*this, *MSearch, *MainToolBar, SearchCommands);
    MSearch->addAction(MEndBibleSearch);
    SetTextButtonWidth({MTBEndBibleSearch}, 132);
    QStringList findSaintCaptions;
    for (const TPageKind& kind : PageKinds())
        findSaintCaptions << PlainCaption(kind.findSaintCaption);
    SetTextButtonWidth({MTBFindSaint}, 132, findSaintCaptions);
}

void TSelvarionMainForm::CreateOptionsCommands()
{
    AddCommands(*this, *MOptions, *MainToolBar, OptionsCommands());
    QList<QToolButton*> pageButtons;
    for (const TPageKind& kind : PageKinds()) {
        pageButtons << PageButton(kind.page);
        pageButtons.back()->setFont(PixelFont("Arial", 13, true));
    }
    SetTextButtonWidth(pageButtons, 106);
}

void TSelvarionMainForm::CreateHelpCommands()
{
    AddCommands(*this, *MHelp, *MainToolBar, HelpCommands);
    MainToolBar->addSeparator();
}

void TSelvarionMainForm::SetFindSaintTexts(const QString& menuCaption, const QString& buttonCaption,
                                           const QString& menuHint, const QString& buttonHint)
{
    MFindSaint->setText(menuCaption);
    MTBFindSaint->setText(buttonCaption);
    ApplyHint(*MFindSaint, menuHint);
    ApplyHint(*MTBFindSaint, buttonHint);
}

void TSelvarionMainForm::ShowFindSaintTexts(TDayPage page)
{
    const TPageKind& kind = PageKindOf(page);
    const QString hint = QLatin1String(kind.findSaintHint);
    SetFindSaintTexts(QLatin1String(kind.findSaintCaption), PlainCaption(kind.findSaintCaption), hint, hint);
}

void TSelvarionMainForm::ShowStartPage(TDayPage page)
{
    CheckPageItems(page);
    const TPageKind& kind = PageKindOf(page);
    if (!kind.startFindSaintHint)
        return;
    // The menu item takes the long part of the hint as its tooltip too.
    const QString hint = QLatin1String(kind.startFindSaintHint);
    SetFindSaintTexts(QLatin1String(kind.findSaintCaption), PlainCaption(kind.findSaintCaption),
                      hint.mid(hint.indexOf(QLatin1Char('|')) + 1), hint);
}

QAction* TSelvarionMainForm::PageItem(TDayPage page) const
{
    return this->*PageControls(page).item;
}

QToolButton* TSelvarionMainForm::PageButton(TDayPage page) const
{
    return this->*PageControls(page).button;
}
