#pragma once
// A Bible file open for reading. The places of the keys the readers look for are gathered in one
// pass over the file, with a small buffer, and kept for as long as the file keeps its stamp; a
// passage or a summary then reads just the stretches of the file it needs. The file is never
// held whole, and every read is checked against the stamp the file was opened with.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "file_reading.h"

// The places of the keys in one version of a file. Four kinds of key are gathered, each at every
// place it stands, whatever surrounds it:
//  - installed line keys: a book code (two digits and O, N or A), alone or followed by TAB,
//    chapter, TAB and by verse and TAB;
//  - book markers "Book nn";
//  - verse markers "ccc:vvv";
//  - Apocrypha markers: a book's prefix, chapter, ":" and verse, which stands wherever the verse
//    written in the file begins with the key's digits ("Sir 1:1" also where "Sir 1:12" stands).
// A key is answered here when its chapter and verse are written without leading zeros in at
// most four digits (an Apocrypha marker's verse: in one to four digits); any other key is searched
// for in the file itself. So is every key of a kind that stands more often than once in 32 bytes
// of the file: the places of all kinds together never take more memory than the file's bytes.
class TKeyPlaces {
public:
    // Gathers the places in one pass over `file`; nothing when it could not be read whole as it
    // was opened.
    static std::shared_ptr<const TKeyPlaces> Gather(const filereading::StampedFile& file);

    const filereading::FileStamp& Stamp() const { return FStamp; }
    // Sets `at` to the first place at or after `start` where `key` stands (UINT32_MAX for none);
    // false when the key is not of a kind gathered.
    bool First(const std::string& key, uint32_t start, uint32_t& at) const;

private:
    explicit TKeyPlaces(const filereading::FileStamp& stamp) : FStamp(stamp) {}
    struct TLinePlace {
        uint32_t at;
        int16_t chapter, verse;   // -1 for no number followed by TAB; chapter -2 for no TAB after the code
    };
    struct TMarkerPlace {
        uint32_t at;
        uint16_t chapter, verse;
    };
    struct TApocPlace {
        uint32_t at;
        uint16_t chapter;
        uint16_t verseHead;   // the first digits of the verse written there, as a number
        uint8_t verseDigits;  // how many: at most four
    };
    class TGathering;

    filereading::FileStamp FStamp;
    std::array<std::vector<TLinePlace>, 300> FLines;   // by book code, each by offset
    std::array<std::vector<uint32_t>, 100> FBooks;     // by book number
    std::vector<TMarkerPlace> FMarkers;                // by chapter, verse and offset
    std::array<std::vector<TApocPlace>, 15> FApoc;     // by book prefix, each by offset
    bool FLinesGathered = true, FBooksGathered = true, FMarkersGathered = true, FApocGathered = true;
};

class TBibleFile {
public:
    static constexpr uint32_t NotFound = UINT32_MAX;

    TBibleFile(std::string path, std::unique_ptr<filereading::StampedFile> file,
               std::shared_ptr<const TKeyPlaces> places);

    const std::string& Path() const { return FPath; }
    uint32_t Size() const { return FFile->Size(); }
    // The first occurrence of `key` that begins at or after `start` and ends by `limit` and
    // inside the file, or NotFound (as TBibleReader::FindInMappedText answers on the whole file).
    uint32_t Find(const std::string& key, uint32_t start, uint32_t limit = NotFound);
    // The bytes from `at` on, `length` of them or fewer where the file ends; nothing once a
    // read failed.
    std::string Text(uint32_t at, uint32_t length);
    // A read failed: the file changed under the reader, or could not be read. Nothing is found
    // in it any more.
    bool Failed() const { return FFailed; }

private:
    // Find by searching the file itself, a buffer at a time.
    uint32_t Search(const std::string& key, uint32_t start, uint32_t end);

    std::string FPath;
    std::unique_ptr<filereading::StampedFile> FFile;
    std::shared_ptr<const TKeyPlaces> FPlaces;
    std::string FWindow;   // the bytes read last, from FWindowAt on
    uint32_t FWindowAt = 0;
    bool FFailed = false;
};
