// Byte search, whitespace normalisation and the book tables.
#include <gtest/gtest.h>

#include <cstring>

#include "bible_test_support.h"

namespace {

// Bounds the search by the string's own size, so any hit lies inside the string.
const char* Find(const std::string& text, uint32_t start, const std::string& key) {
    return TBibleReader::FindInMappedText(text.data(), uint32_t(text.size()), start, key);
}

// Offset of the hit, -1 for none.
long Offset(const std::string& text, uint32_t start, const std::string& key) {
    const char* hit = Find(text, start, key);
    // A null hit becomes -1, which matches the -1 the naive check below uses for
    // std::string::npos.
    return hit == nullptr ? -1 : long(hit - text.data());
}

// Checks the search against std::string::find from every start offset, so it catches both missed
// and early hits. For example, "aab" from start 1 fails at offset 1 ("aba") and is found at offset
// 3.
TEST(FindInMappedText, AgreesWithNaiveSearchOnRepetitiveText) {
    // Keys with repeated bytes exercise the skip table and the mismatch shift.
    const std::string text = "aabaabaaabaaaabbbabababaabaaabbaab Book 09 Book 10 Book 1";
    for (const std::string key : {"aab", "aaab", "baa", "abab", "bb", "Book 1", "Book 10", "b", "aaaab"}) {
        // Start offsets run up to size - 1, and ASSERT_EQ stops at the first disagreement so the
        // report names the key and start.
        for (uint32_t start = 0; start < text.size(); ++start) {
            const size_t expected = text.find(key, start);
            const long want = expected == std::string::npos ? -1 : long(expected);
            ASSERT_EQ(Offset(text, start, key), want) << key << " from " << start;
        }
    }
}

TEST(FindInMappedText, NothingIsFoundInDegenerateCases) {
    const std::string text = "Book 00";
    EXPECT_EQ(Find(text, 0, ""), nullptr);
    // A key equal to the whole text gives nothing, as the test requires.
    EXPECT_EQ(Find(text, 0, "Book 00"), nullptr);    // as long as the text
    EXPECT_EQ(Find(text, 0, "Book 000"), nullptr);   // longer
    EXPECT_EQ(Find(text, 7, "0"), nullptr);          // start at the end
    EXPECT_EQ(Find(text, 400, "0"), nullptr);        // start far beyond
    // A null buffer with a nonzero size, or any key against a size of 0, returns nullptr rather
    // than reading.
    EXPECT_EQ(TBibleReader::FindInMappedText(nullptr, 100, 0, "a"), nullptr);
    EXPECT_EQ(TBibleReader::FindInMappedText(text.data(), 0, 0, "B"), nullptr);
    // The match must end inside the size given, not merely inside the buffer.
    EXPECT_EQ(TBibleReader::FindInMappedText(text.data(), 6, 0, "00"), nullptr);
    // With size 7, "00" sits at offsets 5-6 and is found. With size 6 the second '0' lies outside
    // the bound, so the search above fails.
    EXPECT_NE(TBibleReader::FindInMappedText(text.data(), 7, 0, "00"), nullptr);
}

// Any run that mixes CR and LF, such as "\n\n\r", becomes one space, including runs at the start
// or end.
TEST(Whitespace, LineBreakRunsBecomeOneBlank) {
    EXPECT_EQ(TBibleReader::LineBreaksToSpaces("a\r\nb\n\n\rc\rd"), "a b c d");
    EXPECT_EQ(TBibleReader::LineBreaksToSpaces("\r\nab\n"), " ab ");
    EXPECT_EQ(TBibleReader::LineBreaksToSpaces("no breaks"), "no breaks");
    EXPECT_EQ(TBibleReader::LineBreaksToSpaces(""), "");
}

// Only runs of spaces shrink to one. A tab ends a run, so "a \t b" keeps both blanks.
TEST(Whitespace, BlankRunsCollapseButTabsStay) {
    EXPECT_EQ(TBibleReader::CollapseSpaces("a  b     c"), "a b c");
    EXPECT_EQ(TBibleReader::CollapseSpaces("  a\t\tb  "), " a\t\tb ");
    EXPECT_EQ(TBibleReader::CollapseSpaces("a \t b"), "a \t b");
    EXPECT_EQ(TBibleReader::CollapseSpaces("single blanks only"), "single blanks only");
}

struct BookTables : ::testing::Test {
    // Empty folder strings, since these tests use only the name and chapter tables.
    ReaderRig rig{"", ""};
    FakeSearchControls& c = rig.controls;
};

// itemIndex picks the name field (oldT, newT or apoc) and its numbering: 1-39, 40-66, then 67
// onward. The name match ignores case, and a name from another part gives 0.
TEST_F(BookTables, BookNumbersFollowThePartAndIgnoreCase) {
    c.itemIndex = 0;
    c.oldT = "genesis";
    EXPECT_EQ(rig.reader.GetBookNumber(), 1);
    c.oldT = "Malachi";
    EXPECT_EQ(rig.reader.GetBookNumber(), 39);
    c.itemIndex = 1;
    c.newT = "ST MATTHEW";
    EXPECT_EQ(rig.reader.GetBookNumber(), 40);
    c.newT = "Revelation";
    EXPECT_EQ(rig.reader.GetBookNumber(), 66);
    c.itemIndex = 2;
    c.apoc = "Baruch";
    EXPECT_EQ(rig.reader.GetBookNumber(), 67);
    c.apoc = "Additions to Esther";
    EXPECT_EQ(rig.reader.GetBookNumber(), 86);
    c.apoc = "Epistle of Jeremiah";
    EXPECT_EQ(rig.reader.GetBookNumber(), 0);
    c.itemIndex = 0;
    c.oldT = "St Matthew";   // not an Old Testament name
    EXPECT_EQ(rig.reader.GetBookNumber(), 0);
}

TEST_F(BookTables, LastChapterHasTheBuiltInExceptions) {
    c.itemIndex = 0;
    // The case matters here: "Psalms" gives 151 and "psalms" gives 150. Unknown names and part
    // index -1 give "-1" as a string.
    EXPECT_EQ(rig.reader.GetLastChapter("Psalms"), "151");
    EXPECT_EQ(rig.reader.GetLastChapter("psalms"), "150");
    EXPECT_EQ(rig.reader.GetLastChapter("Daniel"), "14");
    EXPECT_EQ(rig.reader.GetLastChapter("Obadiah"), "1");
    EXPECT_EQ(rig.reader.GetLastChapter("Nowhere"), "-1");
    c.itemIndex = 1;
    EXPECT_EQ(rig.reader.GetLastChapter("revelation"), "22");
    EXPECT_EQ(rig.reader.GetLastChapter("Genesis"), "-1");
    c.itemIndex = 2;
    EXPECT_EQ(rig.reader.GetLastChapter("Baruch"), "5");
    EXPECT_EQ(rig.reader.GetLastChapter("Epistle of Jeremiah"), "6");
    EXPECT_EQ(rig.reader.GetLastChapter("Ecclesiasticus"), "51");
    EXPECT_EQ(rig.reader.GetLastChapter("Additions to Esther"), "16");
    c.itemIndex = -1;
    EXPECT_EQ(rig.reader.GetLastChapter("Genesis"), "-1");
}

TEST(BookTablesContent, TablesHaveTheirSizesAndCountsParse) {
    int total = 0;
    for (const char* n : BibleChapterCountsOldT) total += std::atoi(n);
    for (const char* n : BibleChapterCountsNewT) total += std::atoi(n);
    // The Old and New Testament counts sum to 929 + 260, plus 2 because Daniel is listed with 14
    // chapters.
    EXPECT_EQ(total, 929 + 2 + 260);   // the usual canon, with Daniel counted as 14 chapters
    EXPECT_STREQ(BibleBookNamesApoc[9], "4 Maccabees");
    EXPECT_STREQ(BuiltInApocBookNames[10], "Epistle of Jeremiah");
    // Every verse marker prefix must end in a blank.
    for (const char* prefix : ApocVerseMarkerPrefixes) EXPECT_EQ(prefix[std::strlen(prefix) - 1], ' ');
}

}  // namespace
