#pragma once
// Opening and reading the files the program is given to read: the Bible files, the settings
// store, the personalized pages, the files chosen for a version. A file is opened only when it
// is a regular file (a FIFO or a device would keep the program waiting). The Bible readers read
// their files in pieces, each read checked against the file's stamp: a file changed or cut short
// under the program, by this program or another, gives no bytes rather than a mix of its versions.
#include <cstdint>
#include <memory>
#include <string>

class QByteArray;
class QFile;
class QString;

namespace filereading {

// Tells apart the files read and the versions of one file: copies with equal stamps hold the
// same bytes.
struct FileStamp {
    uint64_t device = 0, inode = 0;
    int64_t size = 0, modifiedNs = 0;
    auto operator<=>(const FileStamp&) const = default;
};

// Opens `path` read-only when it is a regular file, without waiting on anything else. Returns
// the descriptor, or -1 with `error` set to the system's reason ("Is a directory" for a folder,
// "Not a regular file" for a FIFO or a device). `stamp`, when given, receives the file's stamp.
int OpenRegularFile(const std::string& path, std::string& error, FileStamp* stamp = nullptr);
// Opens `file` (by its name) for reading as OpenRegularFile does; false with the reason in `error`.
// The open file no longer knows its name.
bool OpenRegularFile(QFile& file, QString& error);
// Reads the regular file at `path` whole into `bytes`; false with the reason in `error`.
bool ReadRegularFile(const QString& path, QByteArray& bytes, QString& error);
// The files of the program's own folders are stamped and read whole by the two calls below as
// the files they are: a symbolic link there is no regular file to them, never followed out of
// the folder.
// The stamp of the regular file at `path`, without opening it; false when there is none.
bool RegularFileStamp(const std::string& path, FileStamp& stamp);

// A regular file open for reading in pieces, so that a large file is never held whole. Every read
// is checked against the stamp the file had when it was opened.
class StampedFile {
public:
    // Opens the regular file at `path`: nothing when it cannot be opened, is empty or holds
    // 4 GiB or more.
    static std::unique_ptr<StampedFile> Open(const std::string& path);
    ~StampedFile();
    StampedFile(const StampedFile&) = delete;
    StampedFile& operator=(const StampedFile&) = delete;

    const FileStamp& Stamp() const { return stamp_; }
    uint32_t Size() const { return uint32_t(stamp_.size); }
    // Reads `length` bytes at `offset` into `into`: false when the read fails or the file no
    // longer holds them as it did when it was opened (changed or cut short since).
    bool Read(uint32_t offset, uint32_t length, char* into) const;

private:
    StampedFile(int fd, const FileStamp& stamp) : fd_(fd), stamp_(stamp) {}
    int fd_;
    FileStamp stamp_;
};

}  // namespace filereading
