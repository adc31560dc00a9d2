/*
 * Keeps the installed-version records in the settings store through TRegIniFile: one section per
 * version, plus a list section with FileCount and File1..FileN. Loading does not trust the list.
 * InListOrder rebuilds it against the sections actually present, so listed names with no record
 * drop out and unlisted records are appended. RewriteInstalledFileList expects the records to be
 * changed already, then merges and writes the list back. The reads take an open store, so a caller
 * can read many values with one open.
 */
#include "installed_versions.h"

#include <QUuid>

#include <algorithm>

#include "reg_ini_file.h"

namespace {

// The value names of a part begin with its prefix: OldT, OldTBibleReadingsReady, ...
const QString PartPrefixes[3] = {QStringLiteral("OldT"), QStringLiteral("NewT"), QStringLiteral("Apoc")};

// The versions' records: the sections of the records key but the list.
QStringList RecordSections(const TRegIniFile& records)
{
    QStringList sections = records.ReadSections();
    // The list section sits under the same key as the records, so it is dropped by name, ignoring
    // case as the store does.
    sections.removeIf([](const QString& name) { return name.compare(InstalledFileListSection, Qt::CaseInsensitive) == 0; });
    return sections;
}

// The records in the order of `listed` where it names them, then in the store's order; at
// most MaxInstalledVersions, those beyond them in `leftOut` when given.
QStringList InListOrder(const QStringList& listed, const TRegIniFile& records, QStringList* leftOut = nullptr)
{
    const QStringList sections = RecordSections(records);
    QStringList versions;
    // Each listed name takes the record's own spelling, and a duplicate or unmatched name adds
    // nothing. Example: listed kjv, ASV, kjv with records ASV, KJV, WEB gives KJV, ASV, then WEB
    // from the second loop.
    for (const QString& name : listed)
        for (const QString& section : std::as_const(sections))
            if (section.compare(name, Qt::CaseInsensitive) == 0 && !versions.contains(section))
                versions << section;
    for (const QString& section : std::as_const(sections))
        if (!versions.contains(section))
            versions << section;
    // Only the result is cut, not the store: with 13 records, the last two in this order go to
    // leftOut.
    if (leftOut)
        *leftOut = versions.mid(MaxInstalledVersions);
    return versions.mid(0, MaxInstalledVersions);
}

// The names of the list section, in its order, whatever its count says.
QStringList ListedNames(const TRegIniFile& records, const QString& section)
{
    QStringList names;
    // The loop runs to the number of values in the section, not to FileCount, so a wrong FileCount
    // neither hides listed names nor adds any.
    const int values = int(records.ReadSection(section).size());
    for (int n = 1; n <= values; ++n)
        names << records.ReadString(section, QStringLiteral("File%1").arg(n), QString());
    return names;
}

} // namespace

QStringList LoadInstalledFileList(const QString& section, const QString& key, QStringList* leftOut)
{
    const TRegIniFile records(key);
    return InListOrder(ListedNames(records, section), records, leftOut);
}

QStringList RewriteInstalledFileList(const QString& oldName, const QString& newName)
{
    QStringList listed;
    {
        const TRegIniFile records(InstalledFilesKey);
        listed = ListedNames(records, InstalledFileListSection);
        // The record already carries newName, so taking oldName's place keeps the version's
        // position; otherwise oldName would match no record and the renamed record would go last.
        if (!newName.isEmpty())
            for (QString& name : listed)
                if (name.compare(oldName, Qt::CaseInsensitive) == 0)
                    name = newName;
        // Versions beyond the limit are not kept in the list written back.
        listed = InListOrder(listed, records);
    }
    SaveInstalledFileList(listed, InstalledFileListSection, InstalledFilesKey);
    return listed;
}

void SaveInstalledFileList(const QStringList& versions, const QString& section, const QString& key)
{
    TRegIniFile registry(key);
    // Erasing first removes FileN values past the new count, so a shorter list leaves no stale
    // names.
    registry.EraseSection(section);
    registry.WriteInteger(section, QStringLiteral("FileCount"), int(versions.size()));
    for (int n = 1; n <= versions.size(); ++n)
        registry.WriteString(section, QStringLiteral("File%1").arg(n), versions[n - 1]);
}

QString SaveInstalledFileInfo(const QString& version, const QString& fileName, const TScanResult& scan,
                              const QString& key)
{
    TRegIniFile registry(key);
    registry.WriteString(version, QStringLiteral("Name"), version);
    registry.WriteString(version, QStringLiteral("Filename"), fileName);
    // All three presence flags are written, so a part now missing reads false.
    for (int part = 0; part < 3; ++part)
        registry.WriteBool(version, PartPrefixes[part], scan.hasPart[size_t(part)]);
    for (int part = 0; part < 3; ++part) {
        if (!scan.hasPart[size_t(part)])
            continue;
        const QString& prefix = PartPrefixes[part];
        registry.WriteBool(version, prefix + QStringLiteral("BibleReadingsReady"), scan.readingsReady[size_t(part)]);
        // Only parts 0 and 1, the two Testaments, get a Complete value.
        if (part < 2)
            registry.WriteBool(version, prefix + QStringLiteral("Complete"), scan.complete[size_t(part)]);
        registry.WriteString(version, prefix + QStringLiteral("Books"), ToCommaText(scan.foundBooks[size_t(part)]));
    }
    return registry.UpdateFile();
}

void EraseInstalledFileInfo(const QString& version)
{
    TRegIniFile(InstalledFilesKey).EraseSection(version);
}

void RenameInstalledFile(const QString& oldName, const QString& newName)
{
    TRegIniFile registry(InstalledFilesKey);
    const bool sameName = oldName.compare(newName, Qt::CaseInsensitive) == 0;
    // A missing source record, or a different record already holding the new name, leaves
    // everything untouched.
    if (!registry.SectionExists(oldName) || (!sameName && registry.SectionExists(newName)))
        return;
    // Name is written before the move so that it travels with the section.
    registry.WriteString(oldName, QStringLiteral("Name"), newName);
    if (!sameName) {
        registry.MoveSection(oldName, newName);
        return;
    }
    // The store's names ignore case: a new spelling of the same name goes by way of a name
    // of its own. Both moves reach the file together.
    const QString passing = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // The second move runs only when the first succeeded.
    if (registry.MoveSection(oldName, passing))
        registry.MoveSection(passing, newName);
}

QString RecordName(const QString& version, const TRegIniFile& records)
{
    // Matches ignoring case and returns the section's own spelling, so kjv finds KJV.
    for (const QString& section : RecordSections(records))
        if (section.compare(version, Qt::CaseInsensitive) == 0)
            return section;
    return {};
}

QString ReadInstalledFileName(const QString& version, const TRegIniFile& records)
{
    return ReadInstalledFileString(version, QStringLiteral("Filename"), records);
}

QString ReadInstalledFileString(const QString& version, const QString& ident, const TRegIniFile& records)
{
    return records.ReadString(version, ident, QString());
}

bool ReadInstalledFileFlag(const QString& version, const QString& ident, const TRegIniFile& records)
{
    return records.ReadBool(version, ident, false);
}
