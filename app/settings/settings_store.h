#pragma once
// The program's settings under the registry key "Software\Tavrendel\Selvarion": each
// routine opens the registry, reads or writes one group of values and closes it again.
// Values are read when their window is created and written when it is destroyed; the store
// knows no window, and each window copies a group's values to its controls and back.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>

inline const QString SettingsKey = QStringLiteral("Software\\Tavrendel\\Selvarion");
// The display name of the built-in Bible version (OldTstmt.dat, NewTstmt.dat, Apoc.dat).
inline const QString BuiltInVersionName = QStringLiteral("King James Version (Gutenberg)");

// The six roles' versions, in the order readings Old Testament, New Testament, Apocrypha, then
// search: the built-in version where none is stored.
using TVersionNames = std::array<QString, 6>;

// The groups of values the windows keep. The initial values of a group's members are the
// defaults of what the store does not hold.

// The main window's calendar and page choice.
struct TViewOptions {
    bool oldCalendar = true;
    bool troparionKontakion = true;
    bool dailyBibleReadings = false;   // the page when troparionKontakion is false
};

// The Preferences, of the Preferences dialog and the main window.
struct TPreferences {
    int saveBackups = 7;
    bool dontAskSave = false;
    bool dontAskProceed = false;
    bool showIcons = true;
    bool showVerseNumbers = true;
    bool useLukanJump = true;
    bool showMainToolBar = true;
    bool showEditToolBar = true;
    bool showHints = true;
    bool loadPersonalizedFiles = true;
    QString saveDialogDirectory;       // both folders default to the documents folder
    QString selectFilenameDirectory;
    TVersionNames versionNames;
};

// The Find Bible Verses dialog's choices.
struct TBibleSearchSettings {
    bool includeChapterHeadings = true;
    bool includeVerseNumbers = true;
    TVersionNames versionNames;   // read with them; the Preferences write them
};

// The main window's normal place and size, the place it takes maximized and its state; its
// defaults depend on the window (see LoadMainWindowPlacement).
struct TWindowPlacement {
    QRect normal;
    QPoint maxPosition;
    Qt::WindowStates state;
};

// The program's file version ("3.0.1.729") for "FileVersion"; a name the version block
// does not hold gives "Something is different than usual".
void GetVersionInfoValue(const QString& name, QString& value);
// Cuts a file version into the three values of the version record: "3.0.1.729" gives
// "3.0", "1" and "729".
void SplitFileVersion(const QString& fileVersion, QString& version, QString& release,
                      QString& build);
// Shows the store's reports of trouble (a store that cannot be written or read, a damaged
// store, a setting refused) in the program's message box, each kind once a run.
void ReportSettingsTroubleInMessageBoxes();
// Refreshes the version record and returns true when it exists (not the first run).
bool UpdateRegisteredVersion();
// Creates the version record.
void RegisterVersion();

// The placement of a main window of `size`. Where none is stored the window keeps its size,
// centred on the screen and maximized (at -4, -4). Its normal place and size are fitted to
// the screen: a damaged store's numbers would make a window of any size. A window too large
// for the screen is written at the screen's size, and a state the store has no name for
// (full screen) keeps the stored one.
TWindowPlacement LoadMainWindowPlacement(QSize size, const QString& section, const QString& key);
void SaveMainWindowPlacement(const TWindowPlacement& placement, const QString& section, const QString& key);
// The client area of a dialog of `size`: centred on the screen where no place is stored, and
// fitted to the screen. A dialog's place is that of its client area, taken and given back the
// same way: where the window manager puts the frame of a window not yet shown is its own
// affair, and a frame position given back as the client's would move the dialog by its title
// bar at every start. It is written moved onto the primary screen.
QRect LoadDialogPosition(QSize size, const QString& section, const QString& key);
void SaveDialogPosition(const QRect& client, const QString& section, const QString& key);

TViewOptions LoadViewOptions(const QString& section, const QString& key);
void SaveViewOptions(const TViewOptions& options, const QString& section, const QString& key);

// `documentsDir` is the default of both folders.
TPreferences LoadPreferences(const QString& documentsDir, const QString& section, const QString& key);
void SavePreferences(const TPreferences& preferences, const QString& section, const QString& key);

// Writes the six roles' versions at once, as they change, beside the Preferences that write
// them at exit.
void SaveVersionRoles(const TVersionNames& versions);

// Reads the two choices from `section` and the six roles' versions from the Preferences'
// section of the same key; writes the two choices.
TBibleSearchSettings LoadBibleSearchSettings(const QString& section, const QString& key);
void SaveBibleSearchSettings(const TBibleSearchSettings& settings, const QString& section, const QString& key);

// A string list as comma text (items holding blanks, commas or quotes are quoted) and back.
QString ToCommaText(const QStringList& items);
QStringList FromCommaText(const QString& text);
