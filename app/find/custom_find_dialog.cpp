/*
 * The Find dialog, laid out in one of two modes: page mode shows the whole-word, case and
 * direction options, and saint mode shows only the edit and a row of buttons. Whether the options
 * are shown is the mode itself, read back by PageMode. While the dialog is shown, the main
 * window's find actions are disabled, and hiding it enables them again. The Find button packs the
 * options into bits and passes them to the main window's FindOnPage or FindSaint. The constructor
 * registers the dialog in the main window's CustomFindDialog pointer and the destructor clears it.
 */
#include "custom_find_dialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QEvent>
#include <QGroupBox>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QToolButton>

#include "help_contexts.h"
#include "help_topics.h"
#include "html_help.h"
#include "screen_fit.h"
#include "selvarion_main_form.h"
#include "text_search.h"

TCustomFindDialog::TCustomFindDialog(TSelvarionMainForm& mainForm)
    : QDialog(&mainForm, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                             Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      FMainForm(mainForm)
{
    setObjectName(QStringLiteral("CustomFindDialog"));
    FindWhatLabel = new QLabel(QStringLiteral("Find what:"), this);
    FindWhatLabel->setGeometry(8, 12, 64, 16);
    FindEdit = new QLineEdit(this);
    FindEdit->setObjectName(QStringLiteral("FindEdit"));
    FindEdit->setMouseTracking(true);
    // The filter lets eventFilter see the edit's mouse and key events, so the main window's Edit
    // menu can follow the edit.
    FindEdit->installEventFilter(this);
    FindWhatLabel->setBuddy(FindEdit);
    const auto addButton = [this](const char* name, const QString& caption) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(QLatin1String(name));
        return button;
    };
    FindButton = addButton("FindButton", QStringLiteral("Find"));
    FindButton->setDefault(true);
    // Find stays disabled until FindEditChange sees text in the edit.
    FindButton->setEnabled(false);
    CancelButton = addButton("CancelButton", QStringLiteral("Cancel"));
    HelpButton = addButton("HelpButton", QStringLiteral("Help"));
    // Find stays the default button in both modes: Enter finds even after Help had the focus.
    HelpButton->setAutoDefault(false);
    WholeWord = new QCheckBox(QStringLiteral("Match whole word only"), this);
    WholeWord->setObjectName(QStringLiteral("WholeWord"));
    WholeWord->setGeometry(8, 44, 172, 20);
    MatchCase = new QCheckBox(QStringLiteral("Match case"), this);
    MatchCase->setObjectName(QStringLiteral("MatchCase"));
    MatchCase->setGeometry(8, 70, 172, 20);
    DirectionRadioGroup = new QGroupBox(QStringLiteral("Direction"), this);
    DirectionRadioGroup->setObjectName(QStringLiteral("DirectionRadioGroup"));
    DirectionRadioGroup->setGeometry(184, 36, 78, 58);
    DirectionUp = new QRadioButton(QStringLiteral("Up"), DirectionRadioGroup);
    DirectionUp->setGeometry(8, 18, 66, 18);
    DirectionDown = new QRadioButton(QStringLiteral("Down"), DirectionRadioGroup);
    DirectionDown->setGeometry(8, 36, 66, 18);
    // Down starts checked, so FindDown is set on a first search unless Up is chosen.
    DirectionDown->setChecked(true);
    setTabOrder(FindEdit, FindButton);
    setTabOrder(FindButton, CancelButton);
    setTabOrder(CancelButton, HelpButton);
    setTabOrder(HelpButton, WholeWord);
    setTabOrder(WholeWord, MatchCase);
    setTabOrder(MatchCase, DirectionUp);
    // Places the edit and buttons, which have no geometry until now, in the page-mode layout.
    ShowOptionControls(true);

    connect(FindEdit, &QLineEdit::textChanged, this, &TCustomFindDialog::FindEditChange);
    connect(FindButton, &QPushButton::clicked, this, &TCustomFindDialog::FindButtonClick);
    // Closing hides the dialog, and that hide reaches FormHide, which enables the main window's
    // find actions again.
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::close);
    connect(HelpButton, &QPushButton::clicked, this, &TCustomFindDialog::HelpButtonClick);
    AssignHelpContexts(*this);
    KeepOnScreen(*this);
    // The main window's find commands reach the dialog through this pointer, which the destructor
    // resets to null.
    mainForm.CustomFindDialog = this;
}

TCustomFindDialog::~TCustomFindDialog()
{
    FMainForm.CustomFindDialog = nullptr;
}

// isHidden, unlike isVisible, stays false while the dialog itself is not shown, so the mode can be
// read before showing it, as FindEditChange and the help topic do.
bool TCustomFindDialog::PageMode() const
{
    return !WholeWord->isHidden();
}

// Example: in page mode the buttons stand in a column at x 270, y 8, 38 and 68, in a dialog 100
// high. In saint mode they stand in a row at y 38, x 108, 189 and 270, in a dialog 71 high. The
// saint title depends on the current page, so this runs on each showing.
void TCustomFindDialog::ShowOptionControls(bool shown)
{
    WholeWord->setVisible(shown);
    MatchCase->setVisible(shown);
    DirectionRadioGroup->setVisible(shown);
    QPushButton* const buttons[] = {FindButton, CancelButton, HelpButton};
    if (shown) {
        // Page mode: the buttons in a column beside the edit and the options below it.
        setWindowTitle(QStringLiteral("Find"));
        FindEdit->setGeometry(72, 8, 190, 22);
        for (int i = 0; i < 3; ++i)
            buttons[i]->setGeometry(270, 8 + 30 * i, 75, 25);
        setFixedSize(352, 100);
        return;
    }
    // Saint mode: named after what it finds, the edit across the dialog and the buttons in a
    // row below it, with no room left where the options were.
    setWindowTitle(QLatin1String(PageKindOf(FMainForm.CurrentPage()).findSaintTitle));
    FindEdit->setGeometry(72, 8, 273, 22);
    for (int i = 0; i < 3; ++i)
        buttons[i]->setGeometry(108 + 81 * i, 38, 75, 25);
    setFixedSize(352, 71);
}

void TCustomFindDialog::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A spontaneous show comes from the window system, for example on restoring the window, so the
    // edit and options are reset only when the program shows the dialog.
    if (!e->spontaneous())
        FormShow();
}

void TCustomFindDialog::hideEvent(QHideEvent* e)
{
    QDialog::hideEvent(e);
    if (!e->spontaneous())
        FormHide();
}

void TCustomFindDialog::changeEvent(QEvent* e)
{
    QDialog::changeEvent(e);
    // On becoming active, the Find button and the Edit menu are refreshed, since the clipboard may
    // have changed while another window was active.
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        FindEditChange();
}

bool TCustomFindDialog::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == FindEdit) {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
            FindEditChange();
            break;
        case QEvent::KeyPress:
        case QEvent::MouseMove:
            MirrorEditState();
            break;
        default:
            break;
        }
    }
    // Events are only observed here; whether they go on is left to QDialog.
    return QDialog::eventFilter(watched, e);
}

void TCustomFindDialog::FormShow()
{
    // Each showing starts with an empty edit, a "Find" caption and no options, and the main
    // window's find actions are off so that they cannot be used again while the dialog is open.
    FFindSaintBusy = false;
    FindEdit->clear();
    FindButton->setText(QStringLiteral("Find"));
    FFindOptions = 0;
    for (QAction* item : {FMainForm.MFind, FMainForm.MFindNext, FMainForm.MFindSaint})
        item->setEnabled(false);
    FMainForm.MTBFindSaint->setEnabled(false);
}

void TCustomFindDialog::FormHide()
{
    FMainForm.MFind->setEnabled(true);
    // Find Next repeats the Find button, which in saint mode would start a saint search, so it
    // comes back only in page mode and only with text to find.
    FMainForm.MFindNext->setEnabled(PageMode() && !FindEdit->text().isEmpty());
    FMainForm.MFindSaint->setEnabled(true);
    FMainForm.MTBFindSaint->setEnabled(true);
}

void TCustomFindDialog::FindEditChange()
{
    const bool hasText = !FindEdit->text().isEmpty();
    FindButton->setEnabled(hasText);
    // Emptying the edit resets the caption, so the next search starts as a first "Find".
    if (!hasText)
        FindButton->setText(QStringLiteral("Find"));
    MirrorEditState();
}

// While the edit has the focus, the main window's Edit menu works on it.
void TCustomFindDialog::MirrorEditState()
{
    FMainForm.MUndo->setEnabled(FindEdit->isUndoAvailable());
    FMainForm.MCut->setEnabled(FindEdit->hasSelectedText());
    FMainForm.MCopy->setEnabled(FindEdit->hasSelectedText());
    const QMimeData* clip = QApplication::clipboard()->mimeData();
    FMainForm.MPaste->setEnabled(clip && clip->hasText());
}

void TCustomFindDialog::FindButtonClick()
{
    // The options are rebuilt on each click, for example Match case with Down gives FindMatchCase
    // | FindDown. The check boxes are read in saint mode too, while they are hidden.
    FFindOptions = 0;
    if (WholeWord->isChecked())
        FFindOptions |= FindWholeWord;
    if (MatchCase->isChecked())
        FFindOptions |= FindMatchCase;
    if (DirectionDown->isChecked())
        FFindOptions |= FindDown;
    if (FindButton->text() == QLatin1String("Find"))
        FindButton->setText(QStringLiteral("Find Next"));
    if (PageMode()) {
        FMainForm.FindOnPage(FFindOptions);
        return;
    }
    // FindSaint clears the busy flag again on every return, through its scope guard.
    FFindSaintBusy = true;
    FMainForm.FindSaint(FFindOptions);
}

QString TCustomFindDialog::HelpTopic() const
{
    return FindDialogTopic(PageMode(), FMainForm.CurrentPage());
}

void TCustomFindDialog::HelpButtonClick()
{
    // The topic is appended to the help file's name, for example the page-mode reference page with
    // ">secwin" after it.
    HtmlHelp::DisplayTopic(FMainForm.FHelpFileName + HelpTopic());
}
