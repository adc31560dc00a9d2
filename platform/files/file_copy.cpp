#include "file_copy.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include "file_reading.h"
#include "whole_file_write.h"

namespace {

constexpr size_t ChunkBytes = 1 << 20;
// A passing name is a few bytes long whatever the target's name, so that it always fits.
constexpr char PassingPrefix[] = "/.selv-";
constexpr int PassingNameTries = 100;

// A file descriptor, closed with its holder.
class TDescriptor {
public:
    explicit TDescriptor(int fd) : FFd(fd) {}
    ~TDescriptor()
    {
        if (FFd >= 0)
            ::close(FFd);
    }
    TDescriptor(const TDescriptor&) = delete;
    TDescriptor& operator=(const TDescriptor&) = delete;
    int Fd() const { return FFd; }

protected:
    void Reset(int fd) { FFd = fd; }

private:
    int FFd;
};

// A passing name in `folder`, of six random letters and digits.
std::string PassingName(const std::string& folder)
{
    static const char Letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string name = folder + PassingPrefix;
    for (int i = 0; i < 6; ++i)
        name += Letters[QRandomGenerator::global()->bounded(int(sizeof Letters) - 1)];
    return name;
}

// The copy being made in the target's folder. Where the file system allows it, the copy has no
// name until it is whole, so that it vanishes with the process however that ends; elsewhere it
// has a passing name and is removed unless it got the target's name.
class TCopyFile : public TDescriptor {
public:
    explicit TCopyFile(const std::string& folder)
        : TDescriptor(::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600)), FFolder(folder)
    {
        // EISDIR and EINVAL: a system that makes no unnamed files at all.
        if (Fd() >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL))
            return;
        std::string name = folder + PassingPrefix + "XXXXXX";
        Reset(::mkostemp(name.data(), O_CLOEXEC));
        if (Fd() >= 0)
            FName = name;
    }
    ~TCopyFile()
    {
        if (!FName.empty())
            ::unlink(FName.c_str());
    }
    // Gives the whole copy the name `target`, in place of the file that may have it; false with
    // errno set. An unnamed copy is linked in under a passing name first, since a link cannot
    // take the place of a file.
    bool Place(const std::string& target)
    {
        const std::string self = "/proc/self/fd/" + std::to_string(Fd());
        for (int attempt = 1; FName.empty(); ++attempt) {
            std::string name = PassingName(FFolder);
            if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
                FName = std::move(name);
            else if (errno != EEXIST || attempt == PassingNameTries)
                return false;
        }
        if (std::rename(FName.c_str(), target.c_str()) != 0)
            return false;
        FName.clear();
        return true;
    }

private:
    std::string FFolder;
    std::string FName;   // the copy's passing name, while it has one
};

// The mode bits of `permissions`; the owner's and the user's permissions are one on this system.
mode_t ModeOf(QFileDevice::Permissions permissions)
{
    const std::pair<QFileDevice::Permissions, mode_t> bits[] = {
        {QFileDevice::ReadOwner | QFileDevice::ReadUser, S_IRUSR},
        {QFileDevice::WriteOwner | QFileDevice::WriteUser, S_IWUSR},
        {QFileDevice::ExeOwner | QFileDevice::ExeUser, S_IXUSR},
        {QFileDevice::ReadGroup, S_IRGRP}, {QFileDevice::WriteGroup, S_IWGRP}, {QFileDevice::ExeGroup, S_IXGRP},
        {QFileDevice::ReadOther, S_IROTH}, {QFileDevice::WriteOther, S_IWOTH}, {QFileDevice::ExeOther, S_IXOTH},
    };
    mode_t mode = 0;
    for (const auto& [flags, bit] : bits)
        if (permissions & flags)
            mode |= bit;
    return mode;
}

} // namespace

TCopyResult CopyFileReplacing(const QString& source, const QString& target, QFileDevice::Permissions permissions,
                              QString& error, const TCopyProgress& progress)
{
    std::string why;
    filereading::FileStamp stamp;
    const int in = filereading::OpenRegularFile(QFile::encodeName(source).toStdString(), why, &stamp);
    if (in < 0) {
        error = QString::fromLocal8Bit(why);
        return TCopyResult::Failed;
    }
    const TDescriptor input(in);
    TCopyFile out(QFile::encodeName(QFileInfo(target).absolutePath()).toStdString());
    if (out.Fd() < 0) {
        error = qt_error_string(errno);
        return TCopyResult::Failed;
    }
    const auto buffer = std::make_unique_for_overwrite<char[]>(ChunkBytes);
    for (qint64 done = 0;;) {
        const ssize_t got = ::read(in, buffer.get(), ChunkBytes);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 || (got > 0 && !WriteFully(out.Fd(), buffer.get(), size_t(got)))) {
            error = qt_error_string(errno);
            return TCopyResult::Failed;
        }
        if (got == 0)
            break;
        done += got;
        if (progress && !progress(done, stamp.size))
            return TCopyResult::Cancelled;
    }
    // The copy has reached the disk before it takes the target's name.
    if (::fchmod(out.Fd(), ModeOf(permissions)) != 0 || ::fsync(out.Fd()) != 0 ||
        !out.Place(QFile::encodeName(target).toStdString())) {
        error = qt_error_string(errno);
        return TCopyResult::Failed;
    }
    return TCopyResult::Copied;
}
