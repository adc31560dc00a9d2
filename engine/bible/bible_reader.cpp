/*
 * Resolves a Bible reference into passage text from whichever Bible file is open, and tracks that
 * file's version. MapBibleFile opens a stamped file, reuses key places kept for recently opened
 * files or gathers new ones, and records the stamp in FReadStamps; BibleFileReadable later
 * compares the file's current stamp with that record. Find and Text only delegate to the one open
 * TBibleFile, so every lookup depends on the last MapBibleFile call and on FSearchActive and
 * FMappedTestament. Built-in files are read by locating "Book nn" markers and stepping from one
 * verse marker to the next, while passages of installed files go to UnboundSearchForVerses. Entry
 * points that produce text hold a TRequest, so only their first message is shown.
 */
#include "bible_reader.h"

#include <algorithm>

#include "bible_text.h"
#include "file_reading.h"

using bibletext::NormaliseVerse;
using bibletext::Padded;
using bibletext::ParseInt;

namespace {

// Indexed by part (0, 1, 2); a part reads its built-in file when the chosen file name equals this
// entry as a string.
const char* const BuiltInNames[3] = {BuiltInOldTFile, BuiltInNewTFile, BuiltInApocFile};

// Guards every index into BuiltInNames.
bool ValidPart(int part) { return part >= 0 && part <= 2; }

// The places gathered in the files read last are kept for this many files.
constexpr size_t MaxKeptPlaces = 6;

}  // namespace

// Outside any request FShownInRequest stays false and every message passes; inside one the first
// message sets it, and later ones are dropped until an outermost request begins again.
void TRequestMessages::ShowMessage(const std::string& text) {
    if (FDepth > 0 && FShownInRequest) return;
    FShownInRequest = FDepth > 0;
    FShown.ShowMessage(text);
}

// Only the outermost request clears the flag, so nested requests share a single shown message.
void TRequestMessages::BeginRequest() {
    if (FDepth++ == 0) FShownInRequest = false;
}

void TRequestMessages::EndRequest() { --FDepth; }

TBibleReader::TBibleReader(IBibleSearchControls& controls, IMessageSink& messages)
    : Controls(controls), Messages(messages) {}

std::string TBibleReader::BibleFilePath(const std::string& fileName) const {
    return (InProgramFolder(fileName) ? Controls.ProgramDir() : Controls.AppDataDir()) + fileName;
}

// A match needs both the path and the stamp, so places gathered in an older version of the file
// are never returned. A hit moves to the back, keeping the vector in order of last use.
std::shared_ptr<const TKeyPlaces> TBibleReader::KeptPlaces(const std::string& path, const filereading::FileStamp& stamp) {
    for (auto it = FKeptPlaces.begin(); it != FKeptPlaces.end(); ++it) {
        if (it->first != path || it->second->Stamp() != stamp) continue;
        auto kept = std::move(*it);
        FKeptPlaces.erase(it);
        FKeptPlaces.push_back(std::move(kept));
        return FKeptPlaces.back().second;
    }
    return nullptr;
}

// Each path holds at most one entry. When a seventh entry is added, the front one (the least
// recently used) is dropped.
void TBibleReader::Keep(const std::string& path, std::shared_ptr<const TKeyPlaces> places) {
    std::erase_if(FKeptPlaces, [&](const auto& kept) { return kept.first == path; });
    FKeptPlaces.emplace_back(path, std::move(places));
    if (FKeptPlaces.size() > MaxKeptPlaces) FKeptPlaces.erase(FKeptPlaces.begin());
}

// The previous file is let go before anything else, so a call that fails leaves no file open and
// FMappedSize at 0. NoteLostFile runs first so that a failed previous file still has its stamp
// invalidated.
TBibleFile* TBibleReader::MapBibleFile(const std::string& fileName) {
    NoteLostFile();
    FMappedFile.reset();
    FMappedSize = 0;
    if (!bibletext::IsPlainFileName(fileName)) return nullptr;
    const std::string path = BibleFilePath(fileName);
    // A file that keeps changing while its places are gathered is opened again, a few times.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // A failed open gives up at once; only a failed gather is retried.
        std::unique_ptr<filereading::StampedFile> file = filereading::StampedFile::Open(path);
        if (!file) return nullptr;
        std::shared_ptr<const TKeyPlaces> places = KeptPlaces(path, file->Stamp());
        // Gather gives nothing when the file changed during its single pass; the loop then reopens
        // it, at most three times in all.
        if (!places && (places = TKeyPlaces::Gather(*file))) Keep(path, places);
        if (!places) continue;
        // This stamp is what BibleFileReadable later compares the file against.
        FReadStamps[path] = file->Stamp();
        FMappedFile = std::make_unique<TBibleFile>(path, std::move(file), std::move(places));
        FMappedSize = FMappedFile->Size();
        return FMappedFile.get();
    }
    return nullptr;
}

void TBibleReader::NoteLostFile() {
    if (!FMappedFile || !FMappedFile->Failed()) return;
    // The recorded stamp is replaced by a default one, so the next check compares the file against
    // that rather than the version that was read.
    FReadStamps[FMappedFile->Path()] = filereading::FileStamp{};
    FMappedFile.reset();
    FMappedSize = 0;
}

// Once a read has failed, the file's content is not reported on; the file's check tells of the
// change instead.
void TBibleReader::Report(const std::string& text) {
    if (FMappedFile && FMappedFile->Failed()) return;
    Messages.ShowMessage(text);
}

// A file this reader never read only has to be a non-empty regular file. A changed file drops its
// record through ForgetFile and gives false, so the next call finds no record and gives true.
bool TBibleReader::BibleFileReadable(const std::string& fileName) {
    NoteLostFile();
    if (!bibletext::IsPlainFileName(fileName)) return false;
    const std::string path = BibleFilePath(fileName);
    filereading::FileStamp stamp;
    if (!filereading::RegularFileStamp(path, stamp) || stamp.size <= 0) return false;
    const auto read = FReadStamps.find(path);
    if (read == FReadStamps.end() || read->second == stamp) return true;
    ForgetFile(fileName);
    return false;
}

void TBibleReader::ForgetFile(const std::string& fileName) {
    const std::string path = BibleFilePath(fileName);
    // A healthy open file stays open even when its path is forgotten; only a failed one is
    // released here.
    if (FMappedFile && FMappedFile->Failed() && FMappedFile->Path() == path) {
        FMappedFile.reset();
        FMappedSize = 0;
    }
    // With no stamp on record the next check has nothing to compare against, so no change is
    // reported.
    FReadStamps.erase(path);
    std::erase_if(FKeptPlaces, [&](const auto& kept) { return kept.first == path; });
}

// FMappedTestament becomes 1 even when the file could not be opened.
void TBibleReader::MapNewTReadingsFile() {
    FSearchActive = false;
    MapBibleFile(FNewTReadingsFile);
    FMappedTestament = 1;
}

// Horspool search, for example: with key "abc", skip['a']=2, skip['b']=1 and every other byte
// gives 3. The entry for 'c' is saved as mismatchShift=3 and set to 0. On "xxabc" from 0, p=2
// reads 'a' and moves to 4, where 'c' gives 0; "ab" then matches text[2..3], so the result is
// base+2.
const char* TBibleReader::FindInMappedText(const char* base, uint32_t size, uint32_t start,
                                           const std::string& key) {
    const size_t len = key.size();
    if (base == nullptr || size == 0 || len == 0 || len >= size || start >= size) return nullptr;
    const auto* k = reinterpret_cast<const unsigned char*>(key.data());
    const auto* text = reinterpret_cast<const unsigned char*>(base);
    size_t skip[256];
    std::fill(std::begin(skip), std::end(skip), len);
    // Each of the first len-1 key bytes maps to its distance from the key's end, so a later
    // occurrence overwrites an earlier one.
    for (size_t j = 0; j + 1 < len; ++j) skip[k[j]] = len - 1 - j;
    const size_t mismatchShift = skip[k[len - 1]];
    // After this, 0 marks only the key's last byte, meaning the other bytes must be compared now.
    skip[k[len - 1]] = 0;
    // `p` is the offset of the text byte under the key's last byte.
    for (size_t p = size_t(start) + len - 1; p < size;) {
        // Only the first len-1 bytes need comparing once s is 0, because the last one already
        // matched.
        const size_t s = skip[text[p]];
        if (s != 0) {
            p += s;
        } else if (std::equal(k, k + len - 1, text + p - (len - 1))) {
            return base + (p - (len - 1));
        } else {
            p += mismatchShift;
        }
    }
    return nullptr;
}

// Each run of CR and LF bytes becomes a single space: "a\r\n\r\nb" gives "a b".
std::string TBibleReader::LineBreaksToSpaces(const std::string& text) {
    if (text.find_first_of("\r\n") == std::string::npos) return text;
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            while (i + 1 < text.size() && (text[i + 1] == '\r' || text[i + 1] == '\n')) ++i;
            out += ' ';
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string TBibleReader::CollapseSpaces(const std::string& text) {
    if (text.find("  ") == std::string::npos) return text;
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // A space is dropped when both the previous input byte and the last output byte are
        // spaces, so "a   b" gives "a b". A non-empty out guarantees i >= 1 for text[i - 1].
        if (text[i] == ' ' && !out.empty() && out.back() == ' ' && text[i - 1] == ' ') continue;
        out += text[i];
    }
    return out;
}

// With no open file, nothing is found and no text is read.
uint32_t TBibleReader::Find(const std::string& key, uint32_t start, uint32_t limit) const {
    return FMappedFile ? FMappedFile->Find(key, start, limit) : NotFound;
}

std::string TBibleReader::Text(uint32_t at, uint32_t length) const {
    return FMappedFile ? FMappedFile->Text(at, length) : std::string();
}

std::string TBibleReader::ListText(int part) const {
    switch (part) {
        case 0: return Controls.OldTText();
        case 1: return Controls.NewTText();
        case 2: return Controls.ApocText();
        default: return {};
    }
}

// An invalid part gives an empty name, but callers check ValidPart before comparing it with
// BuiltInNames.
std::string TBibleReader::SearchFile(int part) const {
    switch (part) {
        case 0: return FOldTSearchFile;
        case 1: return FNewTSearchFile;
        case 2: return FApocSearchFile;
        default: return {};
    }
}

std::string TBibleReader::ReadingsFile(int part) const {
    switch (part) {
        case 0: return FOldTReadingsFile;
        case 1: return FNewTReadingsFile;
        case 2: return FApocReadingsFile;
        default: return {};
    }
}

// The book number is the list position plus the table's first number, matched ignoring case: the
// first New Testament name gives 40, the first Apocrypha name gives 67.
uint16_t TBibleReader::GetBookNumber() const {
    auto lookup = [](const auto& names, const std::string& name, int firstNumber) -> uint16_t {
        for (size_t i = 0; i < names.size(); ++i)
            if (bibletext::SameTextIgnoringCase(names[i], name)) return uint16_t(firstNumber + i);
        return 0;
    };
    switch (Controls.SearchGroupItemIndex()) {
        case 0: return lookup(BibleBookNamesOldT, Controls.OldTText(), 1);
        case 1: return lookup(BibleBookNamesNewT, Controls.NewTText(), 40);
        case 2: return lookup(BibleBookNamesApoc, Controls.ApocText(), 67);
        default: return 0;
    }
}

// The special cases are compared with exact case before the table is used, and the table match
// ignores case.
std::string TBibleReader::GetLastChapter(const std::string& bookName) const {
    auto lookup = [&](const auto& names, const auto& counts) -> std::string {
        for (size_t i = 0; i < names.size(); ++i)
            if (bibletext::SameTextIgnoringCase(names[i], bookName)) return counts[i];
        return "-1";
    };
    switch (Controls.SearchGroupItemIndex()) {
        case 0:
            // The built-in file carries Psalm 151 as a chapter of Psalms.
            return bookName == "Psalms" ? "151" : lookup(BibleBookNamesOldT, BibleChapterCountsOldT);
        case 1: return lookup(BibleBookNamesNewT, BibleChapterCountsNewT);
        case 2: {
            // In the built-in file Baruch stops at chapter 5; chapter 6 is the Epistle of Jeremiah.
            if (bookName == "Epistle of Jeremiah") return "6";
            return bookName == "Baruch" ? "5" : lookup(BibleBookNamesApoc, BibleChapterCountsApoc);
        }
        default: return "-1";
    }
}

bool TBibleReader::FindBuiltInBook(int bookIndex, uint32_t& start, uint32_t& end) const {
    // At most 98, so that bookIndex + 1 still fits the two-digit "Book nn". For example, book 5
    // spans "Book 05" up to "Book 06".
    if (bookIndex < 0 || bookIndex > 98) return false;
    start = Find("Book " + Padded(bookIndex, 2), 0);
    if (start == NotFound) return false;
    // The end marker is searched from the book's start, so every book this accepts has a following
    // "Book nn".
    end = Find("Book " + Padded(bookIndex + 1, 2), start);
    return end != NotFound;
}

std::string TBibleReader::BuiltInMarker(bool apocrypha, int bookIndex, int chapter, int verse) {
    if (apocrypha) {
        if (bookIndex < 0 || bookIndex >= int(ApocVerseMarkerPrefixes.size())) return {};
        return ApocVerseMarkerPrefixes[bookIndex] + std::to_string(chapter) + ":" + std::to_string(verse);
    }
    // Built-in Old and New Testament markers are zero-padded to three digits: chapter 3, verse 12
    // gives "003:012". Apocrypha markers are written unpadded after the book's prefix.
    if (chapter < 0 || chapter > 999 || verse < 0 || verse > 999) return {};
    return Padded(chapter, 3) + ":" + Padded(verse, 3);
}

std::string TBibleReader::GetVerseRange(int bookIndex, int chapter, int& lastVerse) const {
    lastVerse = -1;
    uint32_t bookStart = 0, bookEnd = 0;
    if (chapter < 0 || chapter > bibletext::MaxChapterOrVerse) return "Error";
    if (!FindBuiltInBook(bookIndex, bookStart, bookEnd)) return "Error";
    // The marker layout follows the dialog's testament choice here.
    const bool apoc = Controls.SearchGroupItemIndex() == 2;
    auto marker = [&](int c, int v) { return BuiltInMarker(apoc, bookIndex, c, v); };
    // Chapter 10 of this book starts at verse 4.
    const int firstVerse = (apoc && Controls.ApocText() == "Additions to Esther" && chapter == 10) ? 4 : 1;
    int k = firstVerse;
    // Markers are looked for only inside the book.
    uint32_t hit = Find(marker(chapter, k), bookStart, bookEnd);
    if (hit == NotFound) return "Error";
    const uint32_t chapterStart = hit;
    // Each marker is searched from the previous hit. For chapter verses 1-5 in a chapter that is
    // not the last, 6 fails and k ends at 6, so lastVerse is 5. In the last chapter the sentinel 6
    // is also found, k ends at 7, and 7-2 again gives 5.
    for (;;) {
        const uint32_t next = Find(marker(chapter, k + 1), hit, bookEnd);
        ++k;
        if (next == NotFound) break;
        hit = next;
    }
    // k is one past the last marker found. The book's last chapter (no chapter after it
    // in this file) ends with the sentinel marker, which carries no verse.
    const bool lastChapter = Find(marker(chapter + 1, 1), chapterStart, bookEnd) == NotFound;
    lastVerse = lastChapter ? k - 2 : k - 1;
    if (lastVerse < firstVerse) {
        lastVerse = -1;
        return "Error";
    }
    return std::to_string(firstVerse) + "-" + std::to_string(lastVerse);
}

// The summary's shape is "Name   1:1-n,   2:1-m". A chapter without markers contributes "Error",
// and a negative first or last chapter leaves only the name. The TRequest lets at most one message
// through for the whole summary.
std::string TBibleReader::BuildChapterVerseSummary(int bookIndex, const std::string& bookName) {
    const TRequest request(*this);
    const int part = Controls.SearchGroupItemIndex();
    std::string summary = bookName + "   ";
    auto append = [&](int first, int last, auto rangeOf) {
        if (first < 0 || last < 0) return;
        for (int c = first; c <= last; ++c) {
            summary += std::to_string(c) + ":" + rangeOf(c);
            if (c < last) summary += ",   ";
        }
    };
    if (ValidPart(part) && SearchFile(part) == BuiltInNames[part]) {
        // These Apocrypha books start at another chapter in the built-in file.
        int first = 1;
        if (part == 2) {
            if (bookName == "Ecclesiasticus") first = 0;
            else if (bookName == "Epistle of Jeremiah") first = 6;
            else if (bookName == "Additions to Esther") first = 10;
        }
        const int last = ParseInt(GetLastChapter(bookName)).value_or(-1);
        append(first, last, [&](int c) { int lv; return GetVerseRange(bookIndex, c, lv); });
    } else {
        // Installed files take the book number from the dialog's list (1-86), not bookIndex.
        const int book = GetBookNumber();
        std::string firstText, lastText;
        GetFirstAndLastChapter(book, firstText, lastText);
        append(ParseInt(firstText).value_or(-1), ParseInt(lastText).value_or(-1),
               [&](int c) { int lv; return UnboundGetLastVerse(book, c, lv); });
    }
    return summary;
}

// The testament and book list change even when the search file cannot be opened.
void TBibleReader::SelectTestament() {
    const int part = Controls.SearchGroupItemIndex();
    if (!ValidPart(part)) return;
    FMappedTestament = part;
    Controls.ShowBookList(part);
    MapBibleFile(SearchFile(part));
}

std::string TBibleReader::GetPassageText(int bookIndex, const std::string& startChapter,
                                         const std::string& startVerse,
                                         const std::string& endChapter,
                                         const std::string& endVerse, bool chapterHeadings,
                                         bool verseNumbers) {
    const TRequest request(*this);
    // Search requests follow the dialog's testament; readings requests follow FMappedTestament.
    if (FSearchActive) {
        const int part = Controls.SearchGroupItemIndex();
        if (!ValidPart(part)) return {};
        if (SearchFile(part) == BuiltInNames[part])
            return ReadBuiltInPassage(bookIndex, startChapter, startVerse, endChapter, endVerse,
                                      chapterHeadings, verseNumbers);
        return UnboundSearchForVerses(GetBookNumber(), startChapter, startVerse, endChapter,
                                      endVerse, chapterHeadings, verseNumbers);
    }
    const int part = FMappedTestament;
    if (!ValidPart(part)) return {};
    if (ReadingsFile(part) == BuiltInNames[part])
        return ReadBuiltInPassage(bookIndex, startChapter, startVerse, endChapter, endVerse,
                                  chapterHeadings, verseNumbers);
    // The lectionary counts Apocrypha books in the built-in file's order; the
    // installed order differs for the three books it reads.
    int book = bookIndex;
    if (part == 2) {
        if (book == 7) book = 13;        // Wisdom of Solomon
        else if (book == 9) book = 0;    // Baruch
        else if (book == 12) book = 16;  // Prayer of Azariah
    }
    return UnboundSearchForVerses(book, startChapter, startVerse, endChapter, endVerse,
                                  chapterHeadings, verseNumbers);
}

std::string TBibleReader::ReadBuiltInPassage(int bookIndex, const std::string& startChapter,
                                             const std::string& startVerse,
                                             const std::string& endChapter,
                                             const std::string& endVerse, bool chapterHeadings,
                                             bool verseNumbers) {
    // Without four valid numbers nothing is read.
    const auto numbers = bibletext::ParsePassageNumbers(startChapter, startVerse, endChapter, endVerse);
    if (!numbers) return {};
    const auto [sc, sv, ec, ev] = *numbers;
    uint32_t bookStart = 0, bookEnd = 0;
    if (!FindBuiltInBook(bookIndex, bookStart, bookEnd)) return {};

    const bool apoc = FMappedTestament == 2;
    std::string marker = BuiltInMarker(apoc, bookIndex, sc, sv);
    // The first Apocrypha marker keeps the request's own chapter and verse strings, and it is
    // rebuilt only when BuiltInMarker accepted bookIndex.
    if (apoc && !marker.empty())
        marker = ApocVerseMarkerPrefixes[bookIndex] + startChapter + ":" + startVerse;
    uint32_t at = Find(marker, bookStart, bookEnd);
    if (at == NotFound) return {};

    std::string text;
    int c = sc, v = sv;
    for (bool first = true;; first = false) {
        // Each step looks for the next verse from the current marker. When that is missing the
        // chapter has ended and c+1:1 is used, and when both are missing the passage fails, so a
        // book's last verse needs the sentinel marker after it.
        std::string nextMarker = BuiltInMarker(apoc, bookIndex, c, v + 1);
        uint32_t next = Find(nextMarker, at, bookEnd);
        bool newChapter = false;
        if (next == NotFound) {
            nextMarker = BuiltInMarker(apoc, bookIndex, c + 1, 1);
            next = Find(nextMarker, at, bookEnd);
            if (next == NotFound) return {};
            newChapter = true;
        }
        // A next marker at the current offset would give an empty piece and never advance.
        if (next <= at) return {};
        // Asked for a verse past the end of its chapter.
        if (newChapter && c == ec && ev > v) return {};

        // Skips the marker and one following byte, but never past the next marker.
        const uint32_t from = std::min<uint32_t>(at + uint32_t(marker.size()) + 1, next);
        std::string piece = NormaliseVerse(Text(from, next - from));
        if (verseNumbers) piece = std::to_string(v) + " " + piece;
        // The first piece is indented five spaces, with a "Chapter n" heading only when the
        // passage spans chapters. A chapter change adds a blank line, an optional heading and four
        // spaces.
        if (first)
            text = (chapterHeadings && sc != ec ? "Chapter " + std::to_string(sc) + "\r\n\r\n" : "") +
                   "     " + piece;
        else
            text += " " + piece;
        if (newChapter && c < ec)
            text += "\r\n\r\n" + (chapterHeadings ? "Chapter " + std::to_string(c + 1) + "\r\n\r\n" : "") +
                    "    ";
        // For 3:16-3:17, the piece for 16 ends at marker 17, the piece for 17 ends at marker 18,
        // and the text is returned here.
        if (c == ec && v == ev) return text;

        at = next;
        marker = nextMarker;
        if (newChapter) {
            ++c;
            v = 1;
        } else {
            ++v;
        }
    }
}

std::string TBibleReader::GetPassageWithReference(int bookIndex, const std::string& bookName,
                                                  const std::string& startChapter,
                                                  const std::string& startVerse,
                                                  const std::string& endChapter,
                                                  const std::string& endVerse) {
    const std::string passage =
        GetPassageText(bookIndex, startChapter, startVerse, endChapter, endVerse,
                       Controls.ChapterHeadingsChecked(), Controls.VerseNumbersChecked());
    // A failed or reporting passage is returned without a reference line.
    if (passage.empty() || passage.find("Error:") != std::string::npos) return passage;
    std::string reference = bookName + " " + startChapter + ":" + startVerse;
    // Compared as numbers, so "03" equals "3". A different chapter gives "Name 3:16-4:2"; the same
    // chapter with a different verse gives "Name 3:16-18".
    if (ParseInt(startChapter) != ParseInt(endChapter))
        reference += "-" + endChapter + ":" + endVerse;
    else if (ParseInt(startVerse) != ParseInt(endVerse))
        reference += "-" + endVerse;
    return reference + "\r\n\r\n" + passage;
}
