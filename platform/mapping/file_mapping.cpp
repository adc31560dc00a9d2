/*
 * Opens and reads files only when they are regular files, using POSIX calls. OpenRegular opens
 * without blocking, checks the descriptor's type with fstat and then clears O_NONBLOCK. Both
 * public opens, ReadRegularFile and ReadFileCopy go through it. ReadFileCopy adds O_NOFOLLOW and
 * reads the whole file into its own buffer with ReadFully. It compares the file's stamp before and
 * after the read and tries up to three times. RegularFileStamp uses lstat, so a symbolic link
 * gives no stamp.
 */
#include "file_mapping.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace selvmap {

namespace {

// The modification time is folded into nanoseconds: 3 s and 500 ns gives 3000000500. Two stamps
// differ when any of device, inode, size or time differs.
FileStamp StampOf(const struct stat& st) {
    return FileStamp{static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino), st.st_size,
                     static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

// Reads `size` bytes at the descriptor's position; false with errno, or with errno 0 when the
// file ended first.
bool ReadFully(int fd, char* into, uint64_t size) {
    // read may return fewer bytes than asked, so the loop goes on from `done` until all `size`
    // bytes are in.
    for (uint64_t done = 0; done < size;) {
        const ssize_t got = ::read(fd, into + done, size - done);
        // A call interrupted by a signal (EINTR) is simply repeated.
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            if (got == 0) errno = 0;
            return false;
        }
        done += uint64_t(got);
    }
    return true;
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
    // The type is checked on the open descriptor, not on the path, so the file checked is the file
    // that will be read.
    const bool known = ::fstat(fd, &st) == 0;
    if (!known || !S_ISREG(st.st_mode)) {
        // The reason is fstat's own error, the EISDIR text for a folder, or a fixed text for any
        // other kind of file.
        error = !known ? std::strerror(errno) : S_ISDIR(st.st_mode) ? std::strerror(EISDIR) : "Not a regular file";
        ::close(fd);
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // The non-blocking flag was only for the open and is cleared just above, so later reads block
    // as usual. The stamp comes from the same fstat as the type check.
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
    // On success QFile owns the descriptor and closes it itself (AutoCloseHandle). On failure the
    // descriptor is closed here.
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
    if (file.error() == QFileDevice::NoError) return true;
    error = file.errorString();
    return false;
}

bool RegularFileStamp(const std::string& path, FileStamp& stamp) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    stamp = StampOf(st);
    return true;
}

std::shared_ptr<const FileCopy> ReadFileCopy(const std::string& path) {
    std::string error;
    for (int attempt = 0; attempt < 3; ++attempt) {
        FileStamp before;
        const int fd = OpenRegular(path, error, &before, O_NOFOLLOW);
        if (fd < 0) return nullptr;
        // An empty file, or one whose size does not fit uint32_t, gives nothing. The size read
        // before the read fixes the buffer's length.
        if (before.size <= 0 || uint64_t(before.size) > UINT32_MAX) {
            ::close(fd);
            return nullptr;
        }
        auto copy = std::make_shared<FileCopy>();
        copy->path = path;
        copy->size = uint32_t(before.size);
        copy->bytes = std::make_unique_for_overwrite<char[]>(copy->size);
        const bool read = ReadFully(fd, copy->bytes.get(), copy->size);
        // errno 0 after a failed ReadFully means the file ended early. That case is treated as a
        // change and retried, not as a failure.
        const bool failed = !read && errno != 0;
        struct stat after {};
        // The stamp is taken again on the same descriptor. A different size or modification time
        // means the bytes may mix two versions of the file.
        const bool unchanged = ::fstat(fd, &after) == 0 && StampOf(after) == before;
        ::close(fd);
        if (read && unchanged) {
            copy->stamp = before;
            return copy;
        }
        // A failed read ends it; a file cut short or grown meanwhile is read again.
        if (failed) return nullptr;
    }
    // Nothing is returned when all three attempts saw the file change.
    return nullptr;
}

}  // namespace selvmap
