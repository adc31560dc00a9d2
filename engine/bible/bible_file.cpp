#include "bible_file.h"

#include <algorithm>
#include <cstring>

#include "bible_reader.h"
#include "bible_text.h"

using bibletext::IsDigit;

namespace {

constexpr uint32_t NotFound = TBibleFile::NotFound;
// Bytes read at a time: when the places are gathered, and for the text a request reads or
// searches.
constexpr uint32_t GatherBytes = 1u << 16;
constexpr uint32_t WindowBytes = 1u << 14;
// The digits of a number in a key that is answered from the places.
constexpr int64_t MaxDigits = 4;

// The number written from `i` on (`at` giving the bytes) with 1 to MaxDigits digits and
// without leading zeros, and followed by `end`, which `i` is moved past; -1 otherwise.
template <class ByteAt>
int NumberFollowedBy(const ByteAt& at, int64_t& i, char end) {
    const int64_t first = i;
    int value = 0;
    while (i - first < MaxDigits && IsDigit(at(i))) value = value * 10 + (at(i++) - '0');
    if (i == first || at(i) != end || (at(first) == '0' && i - first > 1)) return -1;
    ++i;
    return value;
}

int PartLetterIndex(char letter) { return letter == 'O' ? 0 : letter == 'N' ? 1 : letter == 'A' ? 2 : -1; }

// The book code's slot among the line places: the book number and the part letter.
int CodeSlot(char tens, char units, char letter) {
    return ((tens - '0') * 10 + (units - '0')) * 3 + PartLetterIndex(letter);
}

}  // namespace

// One pass over a file: looks at every place where a key can stand, the file being read a buffer
// at a time. A buffer holds some bytes before and after the places looked at in it, more than
// any key spans around the byte it is looked for at.
class TKeyPlaces::TGathering {
public:
    static constexpr uint32_t Margin = 32;

    TGathering(TKeyPlaces& places, uint32_t size) : P(places), FMost(size / 32 + 1024) {}

    // Looks at the places from `from` to `to` in `text`, which holds the file's bytes from
    // `textAt` to `textEnd`: at the bytes a key is looked for at, which are few in a Bible's
    // text, each found by a search of its own.
    void Look(const char* text, uint32_t textAt, uint32_t textEnd, uint32_t from, uint32_t to) {
        FText = text;
        FTextAt = textAt;
        FTextEnd = textEnd;
        const auto each = [&](char byte, void (TGathering::*look)(int64_t)) {
            const char* const end = text + (to - textAt);
            for (const char* hit = text + (from - textAt);
                 (hit = static_cast<const char*>(std::memchr(hit, byte, size_t(end - hit)))) != nullptr; ++hit)
                (this->*look)(textAt + (hit - text));
        };
        each(':', &TGathering::Colon);
        each('B', &TGathering::Book);
        for (const char letter : {'O', 'N', 'A'}) each(letter, &TGathering::Code);
    }

    // Puts the verse markers in the order they are looked up in, and lets go of the kinds not
    // gathered.
    void Finish() {
        auto release = [](bool gathered, auto& places) {
            if (!gathered) places = {};
            for (auto& some : places) some.shrink_to_fit();
        };
        release(P.FLinesGathered, P.FLines);
        release(P.FBooksGathered, P.FBooks);
        release(P.FApocGathered, P.FApoc);
        if (!P.FMarkersGathered) P.FMarkers = {};
        P.FMarkers.shrink_to_fit();
        std::stable_sort(P.FMarkers.begin(), P.FMarkers.end(), [](const TMarkerPlace& a, const TMarkerPlace& b) {
            return a.chapter != b.chapter ? a.chapter < b.chapter : a.verse < b.verse;
        });
    }

    // The byte at file offset `i`, or 0 outside the file.
    char operator()(int64_t i) const { return i >= FTextAt && i < FTextEnd ? FText[i - FTextAt] : '\0'; }

private:
    // A kind of key that stands more often than its places are worth keeping is searched for in
    // the file instead.
    bool Room(bool& gathered, size_t& count) const {
        if (gathered && ++count > FMost) gathered = false;
        return gathered;
    }

    // A book code whose part letter stands at `p`.
    void Code(int64_t p) {
        const auto& at = *this;
        if (!IsDigit(at(p - 2)) || !IsDigit(at(p - 1)) || !Room(P.FLinesGathered, FLineCount)) return;
        TLinePlace place{uint32_t(p - 2), -2, -1};
        if (at(p + 1) == '\t') {
            int64_t i = p + 2;
            place.chapter = int16_t(NumberFollowedBy(at, i, '\t'));
            if (place.chapter >= 0) place.verse = int16_t(NumberFollowedBy(at, i, '\t'));
        }
        P.FLines[CodeSlot(at(p - 2), at(p - 1), at(p))].push_back(place);
    }

    // A verse marker "ccc:vvv", or an Apocrypha marker, around the colon at `p`.
    void Colon(int64_t p) {
        const auto& at = *this;
        auto digits = [&](int64_t from) {
            int value = 0;
            for (int64_t i = from; i < from + 3; ++i) {
                if (!IsDigit(at(i))) return -1;
                value = value * 10 + (at(i) - '0');
            }
            return value;
        };
        const int chapter = digits(p - 3), verse = digits(p + 1);
        if (chapter >= 0 && verse >= 0 && Room(P.FMarkersGathered, FMarkerCount))
            P.FMarkers.push_back({uint32_t(p - 3), uint16_t(chapter), uint16_t(verse)});

        // An Apocrypha marker: a book's prefix, which ends with a blank, then the chapter before
        // the colon.
        int64_t first = p;
        while (p - first <= MaxDigits && IsDigit(at(first - 1))) --first;
        if (at(first - 1) != ' ') return;
        int64_t i = first;
        const int apocChapter = NumberFollowedBy(at, i, ':');
        if (apocChapter < 0) return;
        TApocPlace place{0, uint16_t(apocChapter), 0, 0};
        for (; place.verseDigits < MaxDigits && IsDigit(at(i)); ++i, ++place.verseDigits)
            place.verseHead = uint16_t(place.verseHead * 10 + (at(i) - '0'));
        for (size_t book = 0; book < ApocVerseMarkerPrefixes.size(); ++book) {
            const char* prefix = ApocVerseMarkerPrefixes[book];
            const int64_t length = int64_t(std::strlen(prefix));
            bool prefixed = first >= length;
            for (int64_t k = 0; prefixed && k < length; ++k) prefixed = at(first - length + k) == prefix[k];
            if (!prefixed || !Room(P.FApocGathered, FApocCount)) continue;
            place.at = uint32_t(first - length);
            P.FApoc[book].push_back(place);
        }
    }

    // A book marker "Book nn" at `p`.
    void Book(int64_t p) {
        const auto& at = *this;
        for (int k = 0; k < 5; ++k)
            if (at(p + k) != "Book "[k]) return;
        if (!IsDigit(at(p + 5)) || !IsDigit(at(p + 6)) || !Room(P.FBooksGathered, FBookCount)) return;
        P.FBooks[size_t((at(p + 5) - '0') * 10 + (at(p + 6) - '0'))].push_back(uint32_t(p));
    }

    TKeyPlaces& P;
    const size_t FMost;
    size_t FLineCount = 0, FBookCount = 0, FMarkerCount = 0, FApocCount = 0;
    const char* FText = nullptr;
    int64_t FTextAt = 0, FTextEnd = 0;
};

std::shared_ptr<const TKeyPlaces> TKeyPlaces::Gather(const filereading::StampedFile& file) {
    std::shared_ptr<TKeyPlaces> places(new TKeyPlaces(file.Stamp()));
    TGathering gathering(*places, file.Size());
    const uint32_t size = file.Size();
    constexpr uint32_t Margin = TGathering::Margin;
    // The buffer holds the bytes read last, and some before them.
    std::string buffer(GatherBytes + 2 * Margin, '\0');
    uint32_t bufferAt = 0, bufferEnd = 0;   // the file's bytes the buffer holds
    for (uint32_t looked = 0; looked < size;) {
        // Keep the bytes just before the places still to look at, and read on.
        const uint32_t keep = std::max(bufferAt, looked >= Margin ? looked - Margin : 0);
        std::memmove(buffer.data(), buffer.data() + (keep - bufferAt), bufferEnd - keep);
        bufferAt = keep;
        const uint32_t readTo = uint32_t(std::min<uint64_t>(size, uint64_t(bufferEnd) + GatherBytes));
        if (!file.Read(bufferEnd, readTo - bufferEnd, buffer.data() + (bufferEnd - bufferAt))) return nullptr;
        bufferEnd = readTo;
        const uint32_t lookTo = bufferEnd == size ? size : bufferEnd - Margin;
        gathering.Look(buffer.data(), bufferAt, bufferEnd, looked, lookTo);
        looked = lookTo;
    }
    gathering.Finish();
    return places;
}

bool TKeyPlaces::First(const std::string& key, uint32_t start, uint32_t& at) const {
    at = NotFound;
    const auto byte = [&key](int64_t i) { return i >= 0 && size_t(i) < key.size() ? key[size_t(i)] : '\0'; };
    const int64_t length = int64_t(key.size());

    if (length == 7 && key.starts_with("Book ") && IsDigit(key[5]) && IsDigit(key[6])) {
        if (!FBooksGathered) return false;
        const auto& places = FBooks[size_t((key[5] - '0') * 10 + (key[6] - '0'))];
        const auto hit = std::lower_bound(places.begin(), places.end(), start);
        if (hit != places.end()) at = *hit;
        return true;
    }

    if (length == 7 && key[3] == ':' && std::all_of(key.begin(), key.begin() + 3, IsDigit) &&
        std::all_of(key.begin() + 4, key.end(), IsDigit)) {
        if (!FMarkersGathered) return false;
        const TMarkerPlace wanted{start, uint16_t(std::stoi(key.substr(0, 3))), uint16_t(std::stoi(key.substr(4)))};
        const auto hit = std::lower_bound(FMarkers.begin(), FMarkers.end(), wanted, [](const TMarkerPlace& a, const TMarkerPlace& b) {
            return a.chapter != b.chapter ? a.chapter < b.chapter : a.verse != b.verse ? a.verse < b.verse : a.at < b.at;
        });
        if (hit != FMarkers.end() && hit->chapter == wanted.chapter && hit->verse == wanted.verse) at = hit->at;
        return true;
    }

    if (length >= 3 && IsDigit(key[0]) && IsDigit(key[1]) && PartLetterIndex(key[2]) >= 0) {
        // What the place must have after the code: anything, a TAB, or the key's numbers.
        int chapter = -3, verse = -3;
        int64_t i = 3;
        if (i < length) {
            if (key[size_t(i++)] != '\t') return false;
            chapter = -1;
        }
        if (i < length && (chapter = NumberFollowedBy(byte, i, '\t')) < 0) return false;
        if (i < length && ((verse = NumberFollowedBy(byte, i, '\t')) < 0 || i != length)) return false;
        if (!FLinesGathered) return false;
        const auto& places = FLines[size_t(CodeSlot(key[0], key[1], key[2]))];
        auto place = std::lower_bound(places.begin(), places.end(), start,
                                      [](const TLinePlace& p, uint32_t offset) { return p.at < offset; });
        for (; place != places.end(); ++place) {
            const bool chapterFits = chapter == -3 || (chapter == -1 ? place->chapter != -2 : place->chapter == chapter);
            if (chapterFits && (verse == -3 || place->verse == verse)) {
                at = place->at;
                break;
            }
        }
        return true;
    }

    for (size_t book = 0; book < ApocVerseMarkerPrefixes.size(); ++book) {
        if (!key.starts_with(ApocVerseMarkerPrefixes[book])) continue;
        int64_t i = int64_t(std::strlen(ApocVerseMarkerPrefixes[book]));
        const int chapter = NumberFollowedBy(byte, i, ':');
        const int64_t verseDigits = length - i;
        if (chapter < 0 || verseDigits < 1 || verseDigits > MaxDigits || !std::all_of(key.begin() + i, key.end(), IsDigit) ||
            !FApocGathered)
            return false;
        const int verse = std::stoi(key.substr(size_t(i)));
        const auto& places = FApoc[book];
        auto place = std::lower_bound(places.begin(), places.end(), start,
                                      [](const TApocPlace& p, uint32_t offset) { return p.at < offset; });
        for (; place != places.end(); ++place) {
            if (place->chapter != chapter || place->verseDigits < verseDigits) continue;
            int head = place->verseHead;
            for (int64_t d = place->verseDigits; d > verseDigits; --d) head /= 10;
            if (head == verse) {
                at = place->at;
                break;
            }
        }
        return true;
    }
    return false;
}

TBibleFile::TBibleFile(std::string path, std::unique_ptr<filereading::StampedFile> file,
                       std::shared_ptr<const TKeyPlaces> places)
    : FPath(std::move(path)), FFile(std::move(file)), FPlaces(std::move(places)) {}

uint32_t TBibleFile::Find(const std::string& key, uint32_t start, uint32_t limit) {
    const uint32_t end = std::min(limit, Size());
    if (FFailed || key.empty() || key.size() >= end || start >= end) return NotFound;
    uint32_t at = NotFound;
    if (!FPlaces->First(key, start, at)) return Search(key, start, end);
    return at != NotFound && uint64_t(at) + key.size() <= end ? at : NotFound;
}

uint32_t TBibleFile::Search(const std::string& key, uint32_t start, uint32_t end) {
    const uint64_t length = key.size();
    for (uint32_t place = start; place + length <= end;) {
        // From a byte before the first place looked at, where there is one: the search finds a
        // key only in a text longer than the key.
        const uint32_t from = place > 0 ? place - 1 : 0;
        const uint32_t to = uint32_t(std::min<uint64_t>(end, place + std::max<uint64_t>(WindowBytes - 1, 2 * length)));
        const std::string text = Text(from, to - from);
        if (FFailed) return NotFound;
        const char* hit = TBibleReader::FindInMappedText(text.data(), uint32_t(text.size()), place - from, key);
        if (hit != nullptr) return from + uint32_t(hit - text.data());
        place = uint32_t(to - length + 1);
    }
    return NotFound;
}

std::string TBibleFile::Text(uint32_t at, uint32_t length) {
    if (FFailed || at >= Size()) return {};
    length = std::min(length, Size() - at);
    if (length == 0) return {};
    if (at >= FWindowAt && uint64_t(at) + length <= uint64_t(FWindowAt) + FWindow.size())
        return FWindow.substr(at - FWindowAt, length);
    if (length > WindowBytes) {
        std::string text(length, '\0');
        if (FFile->Read(at, length, text.data())) return text;
    } else {
        FWindow.resize(std::min(WindowBytes, Size() - at));
        FWindowAt = at;
        if (FFile->Read(at, uint32_t(FWindow.size()), FWindow.data())) return FWindow.substr(0, length);
    }
    FFailed = true;
    FWindow = {};
    return {};
}
