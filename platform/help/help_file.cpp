/*
 * Opens a compiled help file through a QHelpEngine whose collection lives in a fresh folder, and
 * answers the lookups that the browser makes for pages and resources. Open checks the file, makes
 * the folder, registers the file and then maps the path of each page inside the virtual folder to
 * its full address in FPages. PageUrl, PageOf and PageData all go through that map. FEngine is set
 * only by an Open that succeeds, so PageData and Engine need one first. OpenHelpFile pairs the
 * open with ReportHelpTrouble, which shows each message at most once.
 */
#include "help_file.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHelpEngine>
#include <QPixmap>
#include <QSet>
#include <QStandardPaths>
#include <QTextDocument>

#include "message_box.h"

namespace {

QString CannotShow(const QString& why, const QString& path)
{
    return QStringLiteral("Selvarion's help cannot be shown because %1.\n\nIt was looked for at:\n%2").arg(why, path);
}

std::unique_ptr<QTemporaryDir> FolderIn(const QString& parent)
{
    auto folder = std::make_unique<QTemporaryDir>(parent + QStringLiteral("/selvarion-help-XXXXXX"));
    // A folder that could not be made is dropped here, so a caller gets either a usable folder or
    // nothing.
    return folder->isValid() ? std::move(folder) : nullptr;
}

// The help engine keeps its index of the file in a folder of its own: a temporary folder, or
// one in the user's cache folder when no temporary folder can be made. A temporary folder that
// is missing is named by an empty path, which would put ours at the root.
std::unique_ptr<QTemporaryDir> CollectionFolder()
{
    // An empty temporary path is skipped, since FolderIn would then build a path at the root.
    if (const QString temp = QDir::tempPath(); !temp.isEmpty())
        if (auto folder = FolderIn(temp))
            return folder;
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    // The cache folder may not exist yet; mkpath makes it and every folder above it.
    if (cache.isEmpty() || !QDir().mkpath(cache))
        return nullptr;
    return FolderIn(cache);
}

} // namespace

THelpFile::THelpFile() = default;
THelpFile::~THelpFile() = default;

bool THelpFile::Open(const QString& path, QString& error)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        error = CannotShow(QStringLiteral("its help file is missing"), path);
        return false;
    }
    if (!info.isFile() || !info.isReadable()) {
        error = CannotShow(QStringLiteral("its help file cannot be read"), path);
        return false;
    }
    FCollectionDir = CollectionFolder();
    if (!FCollectionDir) {
        // When Qt names no temporary folder, the TMPDIR setting is shown instead, so the user sees
        // what was tried.
        error = QStringLiteral("Selvarion's help cannot be shown because no folder can be written to keep the "
                               "help file's index in: neither the temporary folder %1 nor the cache folder %2.")
                    .arg(QDir::tempPath().isEmpty() ? qEnvironmentVariable("TMPDIR") : QDir::tempPath(),
                         QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
        return false;
    }
    FEngine = std::make_unique<QHelpEngine>(FCollectionDir->filePath(QStringLiteral("help.qhc")));
    // The collection file is new, and the engine must be allowed to write it before setupData and
    // registerDocumentation can fill it.
    FEngine->setReadOnly(false);
    FNamespace = QHelpEngineCore::namespaceName(path);
    // An empty namespace means the file is no compiled help file at all. The engine is dropped on
    // any failure, so a half-set engine is never kept.
    if (!FEngine->setupData() || FNamespace.isEmpty() || !FEngine->registerDocumentation(path)) {
        error = CannotShow(QStringLiteral("its help file is damaged"), path);
        FEngine.reset();
        return false;
    }
    // Page addresses carry the file's virtual folder: "qthelp://namespace/folder/page".
    for (const QUrl& url : FEngine->files(FNamespace, QString())) {
        const QString inFolder = url.path().section(QLatin1Char('/'), 2);
        FPages.insert(inFolder, url);
    }
    FPath = path;
    FModified = info.lastModified();
    // The default topic and the title are read from the file itself, not from the engine's
    // collection.
    FDefaultPage = QHelpEngineCore::metaData(path, QStringLiteral("defaultTopic")).toString();
    FTitle = QHelpEngineCore::metaData(path, QStringLiteral("title")).toString();
    return true;
}

bool THelpFile::Reads(const QString& path) const
{
    const QFileInfo info(path);
    // A file rewritten with a new time, or gone, no longer counts as the one read, and must be
    // opened again.
    return path == FPath && info.exists() && info.lastModified() == FModified;
}

QStringList THelpFile::Pages() const
{
    // The keys are sorted because a QHash gives them in no fixed order.
    QStringList pages = FPages.keys();
    pages.sort();
    return pages;
}

QUrl THelpFile::PageUrl(const QString& page, const QString& anchor) const
{
    // An unknown page yields an empty QUrl, which is invalid, so it gives an empty result.
    QUrl url = FPages.value(page);
    if (!url.isValid())
        return {};
    if (!anchor.isEmpty())
        url.setFragment(anchor);
    return url;
}

QString THelpFile::PageOf(const QUrl& url) const
{
    QUrl bare = url;
    bare.setFragment(QString());
    const QString page = bare.path().section(QLatin1Char('/'), 2);
    return FPages.value(page) == bare ? page : QString();
}

QByteArray THelpFile::PageData(const QString& page) const
{
    const QUrl url = FPages.value(page);
    return url.isValid() ? FEngine->fileData(url) : QByteArray();
}

QVariant HelpResource(int type, const QByteArray& data)
{
    // Anything that is not a picture is passed on as its bytes.
    if (type != QTextDocument::ImageResource)
        return data;
    QPixmap picture;
    if (!picture.loadFromData(data)) {
        // A picture that cannot be decoded becomes a 1 by 1 transparent picture, so nothing is
        // fetched in its place.
        picture = QPixmap(1, 1);
        picture.fill(Qt::transparent);
    }
    return picture;
}

std::unique_ptr<THelpFile> OpenHelpFile(const QString& path)
{
    auto file = std::make_unique<THelpFile>();
    QString error;
    if (file->Open(path, error))
        return file;
    ReportHelpTrouble(error);
    return nullptr;
}

void ReportHelpTrouble(const QString& message)
{
    // The set lasts for the whole run, so a message is shown once however often it comes up.
    static QSet<QString> given;
    if (given.contains(message))
        return;
    given.insert(message);
    // An open modal dialog is preferred as the parent, so the box comes up above it.
    QWidget* over = QApplication::activeModalWidget();
    CenteredMessageBox(over ? over : QApplication::activeWindow(), message, QMessageBox::Ok, QMessageBox::Warning);
}

QString MissingTopicMessage(const QString& path, const QString& page)
{
    return CannotShow(QStringLiteral("its help file has no topic %1: the file is damaged or belongs to another "
                                     "version of Selvarion")
                          .arg(page),
                      path);
}
