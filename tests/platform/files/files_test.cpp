// The file layer on its own: only a regular file is copied, and a copy takes no name in the
// target's folder before it is whole.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "fifo_watch.h"
#include "file_copy.h"

namespace {

class FileLayer : public ::testing::Test {
protected:
    // The file `name` of `folder`, written with `content`.
    static QString Write(const QTemporaryDir& folder, const QString& name, const QByteArray& content)
    {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
        return file.fileName();
    }
    QStringList TargetFiles() const { return QDir(target.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir source, target;
};

TEST_F(FileLayer, NothingButARegularFileIsCopied)
{
    const QString chosen = source.filePath(QStringLiteral("x.txt"));
    const TFifo fifo(chosen.toStdString());
    QString error;
    EXPECT_EQ(CopyFileReplacing(chosen, target.filePath(QStringLiteral("x.txt")), QFile::ReadOwner, error),
              TCopyResult::Failed);
    EXPECT_EQ(error, "Not a regular file");
    EXPECT_FALSE(fifo.Waited());
}

TEST_F(FileLayer, ACopyHasNoNameInTheFolderBeforeItIsWhole)
{
    // A copy of several pieces over a file of the longest name a folder holds.
    const QString longName = QString(246, QLatin1Char('w')) + QStringLiteral(".txt");
    const QString large = Write(source, QStringLiteral("large.txt"), QByteArray(3 << 20, 'x'));
    Write(target, longName, "installed");
    const QStringList before = TargetFiles();
    QString error;
    EXPECT_EQ(CopyFileReplacing(large, target.filePath(longName), QFile::ReadOwner, error, [&](qint64, qint64) {
                  EXPECT_EQ(TargetFiles(), before);
                  return true;
              }),
              TCopyResult::Copied) << error.toStdString();
}

} // namespace
