#include "settings_store.h"

#include <QRegularExpression>

#include "message_box.h"
#include "reg_ini_file.h"
#include "screen_fit.h"

namespace {

const QString ProgramFileVersion = QStringLiteral("3.0.1.729");
const QString OptionsSection = QStringLiteral("Options");

void ReadValue(const TRegIniFile& registry, const QString& section, const QString& name, bool& value)
{
    value = registry.ReadBool(section, name, value);
}

void ReadValue(const TRegIniFile& registry, const QString& section, const QString& name, int& value)
{
    value = registry.ReadInteger(section, name, value);
}

void ReadValue(const TRegIniFile& registry, const QString& section, const QString& name, QString& value)
{
    value = registry.ReadString(section, name, value);
}

void WriteValue(TRegIniFile& registry, const QString& section, const QString& name, bool value)
{
    registry.WriteBool(section, name, value);
}

void WriteValue(TRegIniFile& registry, const QString& section, const QString& name, int value)
{
    registry.WriteInteger(section, name, value);
}

void WriteValue(TRegIniFile& registry, const QString& section, const QString& name, const QString& value)
{
    registry.WriteString(section, name, value);
}

// One value of a group: its name in the store, and how it is read into and written from the
// member of the group's struct that holds it. A group's table lists its values in the order
// they are written.
template <class Values>
struct TSetting {
    const char* name;
    void (*read)(const TRegIniFile& registry, const QString& section, const QString& name, Values& values);
    void (*write)(TRegIniFile& registry, const QString& section, const QString& name, const Values& values);
};

template <class Member>
struct TMemberOf;
template <class Values, class T>
struct TMemberOf<T Values::*> {
    using Group = Values;
};

// The row of a group's table for the value `name`, which `Member` holds.
template <auto Member>
constexpr TSetting<typename TMemberOf<decltype(Member)>::Group> Setting(const char* name)
{
    using Values = typename TMemberOf<decltype(Member)>::Group;
    return {name,
            [](const TRegIniFile& registry, const QString& section, const QString& name, Values& values) {
                ReadValue(registry, section, name, values.*Member);
            },
            [](TRegIniFile& registry, const QString& section, const QString& name, const Values& values) {
                WriteValue(registry, section, name, values.*Member);
            }};
}

// Reads the values of `settings` that the store holds into `values`; the others keep theirs.
template <class Values, size_t N>
void ReadGroup(const TRegIniFile& registry, const QString& section, const TSetting<Values> (&settings)[N],
               Values& values)
{
    for (const TSetting<Values>& setting : settings)
        setting.read(registry, section, QLatin1String(setting.name), values);
}

template <class Values, size_t N>
void WriteGroup(TRegIniFile& registry, const QString& section, const TSetting<Values> (&settings)[N],
                const Values& values)
{
    for (const TSetting<Values>& setting : settings)
        setting.write(registry, section, QLatin1String(setting.name), values);
}

const TSetting<TViewOptions> ViewOptionSettings[] = {
    Setting<&TViewOptions::oldCalendar>("OldCalendar"),
    Setting<&TViewOptions::troparionKontakion>("TroparionKontakion"),
    Setting<&TViewOptions::dailyBibleReadings>("DailyBibleReadings"),
};

// The version names follow these, in the same section.
const TSetting<TPreferences> PreferenceSettings[] = {
    Setting<&TPreferences::saveBackups>("SaveBackups"),
    Setting<&TPreferences::dontAskSave>("DontAskSave"),
    Setting<&TPreferences::dontAskProceed>("DontAskProceed"),
    Setting<&TPreferences::showIcons>("ShowIcons"),
    Setting<&TPreferences::showVerseNumbers>("ShowVerseNumbers"),
    Setting<&TPreferences::useLukanJump>("UseLukanJump"),
    Setting<&TPreferences::showMainToolBar>("ShowMainToolBar"),
    Setting<&TPreferences::showEditToolBar>("ShowEditToolBar"),
    Setting<&TPreferences::showHints>("ShowHints"),
    Setting<&TPreferences::loadPersonalizedFiles>("LoadPersonalizedFiles"),
    Setting<&TPreferences::saveDialogDirectory>("SaveDialogDirectory"),
    Setting<&TPreferences::selectFilenameDirectory>("SelectFilenameDirectory"),
};

const QString VersionNameValues[6] = {
    QStringLiteral("OldTReadingsVersion"), QStringLiteral("NewTReadingsVersion"),
    QStringLiteral("ApocReadingsVersion"), QStringLiteral("OldTSearchVersion"),
    QStringLiteral("NewTSearchVersion"),   QStringLiteral("ApocSearchVersion")};

const TSetting<TBibleSearchSettings> BibleSearchChoices[] = {
    Setting<&TBibleSearchSettings::includeChapterHeadings>("IncludeChapterHeadings"),
    Setting<&TBibleSearchSettings::includeVerseNumbers>("IncludeVerseNumbers"),
};

// A window's place as the store holds it: all a dialog keeps, and the first values of the
// main window's placement.
struct TPlace {
    int left;
    int top;
};

const TSetting<TPlace> PlaceSettings[] = {
    Setting<&TPlace::left>("Left"),
    Setting<&TPlace::top>("Top"),
};

// The rest of the main window's placement, but its state.
struct TSizeAndMaxPlace {
    int height;
    int width;
    int maxLeft = -4;
    int maxTop = -4;
};

const TSetting<TSizeAndMaxPlace> SizeAndMaxPlaceSettings[] = {
    Setting<&TSizeAndMaxPlace::height>("Height"),
    Setting<&TSizeAndMaxPlace::width>("Width"),
    Setting<&TSizeAndMaxPlace::maxLeft>("MaxLeft"),
    Setting<&TSizeAndMaxPlace::maxTop>("MaxTop"),
};

// "Minimized", "Maximized" or "Normal"; written last, and only for a state it has a name for.
const QString FormStateValue = QStringLiteral("FormState");

// Where a window of `size` stands centred on the primary screen.
TPlace CentredPlace(QSize size)
{
    const QSize screen = PrimaryScreenSize();
    return {screen.width() / 2 - size.width() / 2, screen.height() / 2 - size.height() / 2};
}

// The window state stored as `name`, compared exactly: a minimized window un-minimizes to the
// maximized state, and a name the store does not know shows the window normal.
Qt::WindowStates StateNamed(const QString& name)
{
    if (name == QLatin1String("Minimized"))
        return Qt::WindowMinimized | Qt::WindowMaximized;
    if (name == QLatin1String("Maximized"))
        return Qt::WindowMaximized;
    return Qt::WindowNoState;
}

// The name under which `state` is stored, empty for full screen, which has none.
QString StateName(Qt::WindowStates state)
{
    if (state & Qt::WindowMinimized)
        return QStringLiteral("Minimized");
    if (state & Qt::WindowFullScreen)
        return {};
    if (state & Qt::WindowMaximized)
        return QStringLiteral("Maximized");
    return QStringLiteral("Normal");
}

TVersionNames ReadVersionNames(const TRegIniFile& registry, const QString& section)
{
    TVersionNames versions;
    for (size_t i = 0; i < versions.size(); ++i)
        versions[i] = registry.ReadString(section, VersionNameValues[i], BuiltInVersionName);
    return versions;
}

void WriteVersionRoles(TRegIniFile& registry, const QString& section, const TVersionNames& versions)
{
    for (size_t i = 0; i < versions.size(); ++i)
        registry.WriteString(section, VersionNameValues[i], versions[i]);
}

// Writes the record into the current key. Lazy writing goes off once the record is complete:
// the key and its three values reach the file in one write, before the caller goes on.
void WriteVersionRecord(TRegIniFile& registry)
{
    QString fileVersion, version, release, build;
    GetVersionInfoValue(QStringLiteral("FileVersion"), fileVersion);
    SplitFileVersion(fileVersion, version, release, build);
    registry.WriteString(QString(), QStringLiteral("Version"), version);
    registry.WriteString(QString(), QStringLiteral("Release"), release);
    registry.WriteString(QString(), QStringLiteral("Build"), build);
    registry.SetLazyWrite(false);
}

} // namespace

void GetVersionInfoValue(const QString& name, QString& value)
{
    value = name == QLatin1String("FileVersion") ? ProgramFileVersion
                                                 : QStringLiteral("Something is different than usual");
}

void SplitFileVersion(const QString& fileVersion, QString& version, QString& release, QString& build)
{
    const qsizetype dot = fileVersion.indexOf(QLatin1Char('.'), 4);   // at or after character 5
    version = fileVersion.left(3);
    release = dot < 0 ? QString() : fileVersion.mid(4, dot - 4);
    build = fileVersion.right(dot < 0 ? fileVersion.size() : fileVersion.size() - dot - 1);
}

void ReportSettingsTroubleInMessageBoxes()
{
    TRegIniFile::SetStoreErrorHandler([](const QString& message) {
        CenteredMessageBox(nullptr, message, QMessageBox::Ok, QMessageBox::Warning);
    });
}

bool UpdateRegisteredVersion()
{
    TRegIniFile registry(QStringLiteral("Software\\Tavrendel"));
    if (!registry.KeyExists(QStringLiteral("Selvarion\\Application")))
        return false;
    registry.OpenKey(QStringLiteral("Selvarion\\Application"), false);
    WriteVersionRecord(registry);
    return true;
}

void RegisterVersion()
{
    TRegIniFile registry(QStringLiteral("Software\\Tavrendel"));
    registry.OpenKey(QStringLiteral("Selvarion\\Application"), true);
    WriteVersionRecord(registry);
}

TWindowPlacement LoadMainWindowPlacement(QSize size, const QString& section, const QString& key)
{
    const TRegIniFile registry(key);
    TPlace place = CentredPlace(size);
    ReadGroup(registry, section, PlaceSettings, place);
    TSizeAndMaxPlace stored{size.height(), size.width()};
    ReadGroup(registry, section, SizeAndMaxPlaceSettings, stored);
    const QString state = registry.ReadString(section, FormStateValue, QStringLiteral("Maximized"));
    return {FitOnScreen({place.left, place.top}, {stored.width, stored.height}), {stored.maxLeft, stored.maxTop},
            StateNamed(state)};
}

void SaveMainWindowPlacement(const TWindowPlacement& placement, const QString& section, const QString& key)
{
    const QSize screen = PrimaryScreenSize();
    const QRect& normal = placement.normal;
    TPlace place{normal.left(), normal.top()};
    TSizeAndMaxPlace stored{normal.height(), normal.width(), placement.maxPosition.x(), placement.maxPosition.y()};
    if (stored.width > screen.width()) {
        place.left = 0;
        stored.width = screen.width();
    }
    if (stored.height > screen.height()) {
        place.top = 0;
        stored.height = screen.height();
    }
    TRegIniFile registry(key);
    WriteGroup(registry, section, PlaceSettings, place);
    WriteGroup(registry, section, SizeAndMaxPlaceSettings, stored);
    const QString state = StateName(placement.state);
    if (!state.isEmpty())
        registry.WriteString(section, FormStateValue, state);
}

QRect LoadDialogPosition(QSize size, const QString& section, const QString& key)
{
    TPlace place = CentredPlace(size);
    ReadGroup(TRegIniFile(key), section, PlaceSettings, place);
    return FitOnScreen({place.left, place.top}, size);
}

void SaveDialogPosition(const QRect& client, const QString& section, const QString& key)
{
    const QPoint onScreen = OnScreenPlace(client.topLeft(), client.size());
    TRegIniFile registry(key);
    WriteGroup(registry, section, PlaceSettings, TPlace{onScreen.x(), onScreen.y()});
}

TViewOptions LoadViewOptions(const QString& section, const QString& key)
{
    TViewOptions options;
    ReadGroup(TRegIniFile(key), section, ViewOptionSettings, options);
    return options;
}

void SaveViewOptions(const TViewOptions& options, const QString& section, const QString& key)
{
    TRegIniFile registry(key);
    WriteGroup(registry, section, ViewOptionSettings, options);
}

TPreferences LoadPreferences(const QString& documentsDir, const QString& section, const QString& key)
{
    const TRegIniFile registry(key);
    TPreferences preferences;
    preferences.saveDialogDirectory = preferences.selectFilenameDirectory = documentsDir;
    ReadGroup(registry, section, PreferenceSettings, preferences);
    preferences.versionNames = ReadVersionNames(registry, section);
    return preferences;
}

void SavePreferences(const TPreferences& preferences, const QString& section, const QString& key)
{
    TRegIniFile registry(key);
    WriteGroup(registry, section, PreferenceSettings, preferences);
    WriteVersionRoles(registry, section, preferences.versionNames);
}

void SaveVersionRoles(const TVersionNames& versions)
{
    TRegIniFile registry(SettingsKey);
    WriteVersionRoles(registry, OptionsSection, versions);
}

TBibleSearchSettings LoadBibleSearchSettings(const QString& section, const QString& key)
{
    const TRegIniFile registry(key);
    TBibleSearchSettings settings;
    ReadGroup(registry, section, BibleSearchChoices, settings);
    settings.versionNames = ReadVersionNames(registry, OptionsSection);
    return settings;
}

void SaveBibleSearchSettings(const TBibleSearchSettings& settings, const QString& section, const QString& key)
{
    TRegIniFile registry(key);
    WriteGroup(registry, section, BibleSearchChoices, settings);
}

QString ToCommaText(const QStringList& items)
{
    QStringList quoted;
    for (const QString& item : items) {
        const bool plain = !item.isEmpty() && !item.contains(QRegularExpression(QStringLiteral("[\\s,\"]")));
        quoted << (plain ? item : QLatin1Char('"') + QString(item).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + QLatin1Char('"'));
    }
    return quoted.join(QLatin1Char(','));
}

QStringList FromCommaText(const QString& text)
{
    QStringList items;
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto separator = [](QChar c) { return c == QLatin1Char(',') || c.isSpace(); };
    while (i < n) {
        while (i < n && text[i].isSpace())
            ++i;
        if (i >= n)
            break;
        QString item;
        if (text[i] == QLatin1Char('"')) {
            ++i;
            while (i < n) {
                if (text[i] == QLatin1Char('"')) {
                    if (i + 1 < n && text[i + 1] == QLatin1Char('"')) {
                        item += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += text[i++];
            }
        } else {
            while (i < n && !separator(text[i]))
                item += text[i++];
        }
        items << item;
        while (i < n && text[i].isSpace())
            ++i;
        if (i < n && text[i] == QLatin1Char(','))
            ++i;
    }
    return items;
}
