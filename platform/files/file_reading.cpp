/*
 * Opens files for reading only when they are regular files, and stamps them by device, inode, size
 * and time of change. OpenRegular is the one path for every open: it opens without blocking,
 * checks the type on the open descriptor, then turns blocking back on. Both OpenRegularFile calls,
 * ReadRegularFile and StampedFile::Open go through it, the last adding O_NOFOLLOW. A StampedFile
 * keeps the stamp taken at its open and compares a fresh one against it after every read.
 */
#include "file_reading.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace filereading {

namespace {

FileStamp StampOf(const struct stat& st) {
    // The time is counted in nanoseconds, so 2 s and 5 ns give 2000000005. Two stamps are equal
    // only when all four fields are.
    return FileStamp{static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino), st.st_size,
                     static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

// OpenRegularFile, with `flags` added to the open's own.
int OpenRegular(const std::string& path, std::string& error, FileStamp* stamp, int flags) {
    // Not blocking: opening a FIFO for reading would wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | flags);
    if (fd < 0) {
        error = std::strerror(errno);
        return -1;
    }
    struct stat st {};
    // The type is taken from the descriptor, not the path, so it is the type of the file actually
    // opened even if the path was given to another file in between.
    const bool known = ::fstat(fd, &st) == 0;
    if (!known || !S_ISREG(st.st_mode)) {
        // A failed fstat gives the system's reason, a folder gives the reason for EISDIR, and
        // anything else that is not regular gives the fixed text.
        error = !known ? std::strerror(errno) : S_ISDIR(st.st_mode) ? std::strerror(EISDIR) : "Not a regular file";
        ::close(fd);
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // The stamp is taken from the same fstat that checked the type, so it describes the file
    // behind the descriptor.
    if (stamp) *stamp = StampOf(st);
    return fd;
}

}  // namespace

int OpenRegularFile(const std::string& path, std::string& error, FileStamp* stamp) {
    return OpenRegular(path, error, stamp, 0);
}

bool OpenRegularFile(QFile& file, QString& error) {
    std::string why;
    const int fd = OpenRegularFile(QFile::encodeName(file.fileName()).toStdString(), why);
    if (fd < 0) {
        error = QString::fromLocal8Bit(why);
        return false;
    }
    // With AutoCloseHandle the QFile closes the descriptor itself once it is open; when the open
    // fails, the descriptor is still ours to close.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        error = file.errorString();
        ::close(fd);
        return false;
    }
    return true;
}

bool ReadRegularFile(const QString& path, QByteArray& bytes, QString& error) {
    QFile file(path);
    if (!OpenRegularFile(file, error)) return false;
    bytes = file.readAll();
    // readAll gives back whatever it got, so only the error state tells a short read from a whole
    // one.
    if (file.error() == QFileDevice::NoError) return true;
    error = file.errorString();
    return false;
}

bool RegularFileStamp(const std::string& path, FileStamp& stamp) {
    struct stat st {};
    // lstat leaves a symbolic link as a link, which S_ISREG rejects.
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    stamp = StampOf(st);
    return true;
}

std::unique_ptr<StampedFile> StampedFile::Open(const std::string& path) {
    std::string error;
    FileStamp stamp;
    // O_NOFOLLOW makes the open fail when the last part of the path is a symbolic link.
    const int fd = OpenRegular(path, error, &stamp, O_NOFOLLOW);
    if (fd < 0) return nullptr;
    // Offsets, lengths and Size() are uint32_t, so only sizes from 1 up to UINT32_MAX are kept.
    if (stamp.size <= 0 || uint64_t(stamp.size) > UINT32_MAX) {
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<StampedFile>(new StampedFile(fd, stamp));
}

StampedFile::~StampedFile() { ::close(fd_); }

bool StampedFile::Read(uint32_t offset, uint32_t length, char* into) const {
    // The sum is taken in 64 bits so that it cannot wrap: offset 0xFFFFFFF0 with length 0x20 would
    // give 0x10 in 32 bits and pass.
    if (uint64_t(offset) + length > uint64_t(stamp_.size)) return false;
    for (uint32_t done = 0; done < length;) {
        // pread leaves the descriptor's position alone, which is why Read can be const and why
        // reads do not depend on each other's order.
        const ssize_t got = ::pread(fd_, into + done, length - done, off_t(offset) + done);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;   // failed, or the file ended first
        done += uint32_t(got);
    }
    // The file changed under the read: what was read may mix its versions.
    struct stat now {};
    return ::fstat(fd_, &now) == 0 && StampOf(now) == stamp_;
}

}  // namespace filereading
