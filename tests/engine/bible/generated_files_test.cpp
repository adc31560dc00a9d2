// The built-in Bible files written by the build, and the same text in the installed format.
#include <gtest/gtest.h>

#include <random>

#include "bible_test_support.h"

namespace {

// The build writes the built-in files into this program folder, and the installed-format text
// files are read from the data folder.
const std::string kProgramDir = std::string(SELV_PROGRAM_DIR) + "/";
const std::string kTsvDir = std::string(BIBLE_TSV_DIR) + "/";

struct GeneratedFiles : ::testing::Test {
    ReaderRig rig{kProgramDir, kTsvDir};
    FakeSearchControls& c = rig.controls;
    TBibleReader& r = rig.reader;

    // The message points at where the build places the files, because a failed mapping usually
    // means they are missing.
    void Search(int part) {
        ASSERT_TRUE(rig.SearchIn(part)) << "the build writes the built-in files into " << kProgramDir;
    }
    // Plain text: no chapter headings and no verse numbers.
    std::string Passage(int book, const char* sc, const char* sv, const char* ec, const char* ev) {
        return r.GetPassageText(book, sc, sv, ec, ev, false, false);
    }
};

// Chapters that the public-domain sources lack: the King James Daniel ends at 12 (the
// table counts Susanna and Bel as 13 and 14); of the Apocrypha, the additions to
// Esther exist only as 10:4-13, and Susanna, the Prayer of Azariah and Bel not at all.
bool KnownMissing(int part, const std::string& book, int chapter) {
    if (part == 0) return book == "Daniel" && chapter > 12;
    if (part != 2) return false;
    return (book == "Additions to Esther" && chapter > 10) || book == "Susanna" ||
           book == "Prayer of Azariah" || book == "Bel and the Dragon";
}

// Walks every chapter of every book in all three parts, from each book's first chapter to the last
// chapter the reader gives. Chapters the sources lack must give "Error", and all the others must
// give a range with a last verse above 0.
TEST_F(GeneratedFiles, EveryChapterOfEveryBookHasAVerseRange) {
    for (int part = 0; part < 3; ++part) {
        Search(part);
        const auto names = part == 0 ? std::vector<const char*>(BibleBookNamesOldT.begin(), BibleBookNamesOldT.end())
                           : part == 1 ? std::vector<const char*>(BibleBookNamesNewT.begin(), BibleBookNamesNewT.end())
                                       : std::vector<const char*>(BuiltInApocBookNames.begin(), BuiltInApocBookNames.end());
        int chapters = 0;
        for (int i = 0; i < int(names.size()); ++i) {
            const std::string book = names[i];
            (part == 0 ? c.oldT : part == 1 ? c.newT : c.apoc) = book;
            // Most books start at chapter 1. Ecclesiasticus starts at 0, its prologue; Epistle of
            // Jeremiah starts at 6 and Additions to Esther at 10.
            int first = 1;
            if (part == 2 && book == "Ecclesiasticus") first = 0;
            if (part == 2 && book == "Epistle of Jeremiah") first = 6;
            if (part == 2 && book == "Additions to Esther") first = 10;
            const int last = std::stoi(r.GetLastChapter(book));
            for (int ch = first; ch <= last; ++ch) {
                int lastVerse = 0;
                const std::string range = r.GetVerseRange(i, ch, lastVerse);
                if (KnownMissing(part, book, ch)) {
                    EXPECT_EQ(range, "Error") << book << " " << ch;
                    continue;
                }
                EXPECT_NE(range, "Error") << book << " " << ch;
                EXPECT_GT(lastVerse, 0) << book << " " << ch;
                // Only chapters that are found are counted, so the known missing ones are left out
                // of the totals below.
                ++chapters;
            }
        }
        EXPECT_EQ(chapters, part == 0 ? 929 + 1 : part == 1 ? 260 : 9 + 16 + 1 + 16 + 15 + 14 + 16 + 19 + 52 + 5 + 1 + 1);
    }
}

// Checks known texts from each part of the built files: the first and last verses, verse ranges,
// the Ecclesiasticus prologue and a verse where a footnote was removed.
TEST_F(GeneratedFiles, KnownPassagesReadAsExpected) {
    Search(1);
    EXPECT_EQ(Passage(0, "1", "1", "1", "1"),
              "     The book of the generation of Jesus Christ, the son of David, the son of Abraham.");
    EXPECT_EQ(r.BuildChapterVerseSummary(0, "St Matthew").substr(0, 40), "St Matthew   1:1-25,   2:1-23,   3:1-17,");
    EXPECT_EQ(Passage(26, "22", "21", "22", "21"), "     The grace of our Lord Jesus Christ be with you all. Amen.");

    Search(0);
    EXPECT_EQ(Passage(0, "1", "1", "1", "1"), "     In the beginning God created the heaven and the earth.");
    int last = 0;
    EXPECT_EQ(r.GetVerseRange(18, 150, last), "1-6");
    EXPECT_EQ(r.GetVerseRange(18, 151, last), "1-7");
    EXPECT_EQ(r.GetVerseRange(26, 12, last), "1-13");   // Daniel's real last chapter
    EXPECT_EQ(Passage(18, "151", "1", "151", "1"),
              "     I was small among my brothers, and youngest in my father\u2019s house. I tended my father\u2019s sheep.");

    Search(2);
    c.apoc = "Ecclesiasticus";
    const std::string prologue = Passage(8, "0", "1", "0", "1");
    EXPECT_EQ(prologue.substr(0, 40), "     WHEREAS many and great things have ");
    EXPECT_EQ(prologue.substr(prologue.size() - 21), "according to the law.");
    EXPECT_EQ(Passage(8, "1", "1", "1", "1"), "     All wisdom comes from the Lord, and is with him forever.");
    c.apoc = "Additions to Esther";
    // Additions to Esther chapter 10 holds only verses 4 to 13.
    EXPECT_EQ(r.GetVerseRange(2, 10, last), "4-13");
    EXPECT_EQ(Passage(10, "6", "1", "6", "1").substr(0, 40), "     A copy of a letter that Jeremy sent");
    // No footnote leaves two words run together.
    EXPECT_EQ(Passage(1, "7", "36", "7", "36").substr(0, 13), "     The pit ");
}

// The installed-format text file, mapped from the data folder while the dialog shows the
// Apocrypha. It answers chapter and verse questions for the Apocrypha and, once the dialog part
// changes to 0, for the Old Testament, with no message shown.
TEST_F(GeneratedFiles, WorldEnglishBibleInstallsAllParts) {
    c.appDataDir = kTsvDir;
    c.itemIndex = 2;
    ASSERT_NE(r.MapBibleFile("web_unbound.txt"), nullptr);
    std::string first, lastCh;
    r.GetFirstAndLastChapter(68, first, lastCh);
    EXPECT_EQ(first + "-" + lastCh, "0-51");
    r.GetFirstAndLastChapter(67, first, lastCh);
    EXPECT_EQ(first + "-" + lastCh, "1-6");
    int last = 0;
    EXPECT_EQ(r.UnboundGetLastVerse(78, 1, last), "1-7");
    c.itemIndex = 0;
    EXPECT_EQ(r.UnboundGetLastVerse(1, 1, last), "1-31");
    EXPECT_TRUE(rig.sink.messages.empty());
}

// The built-in reader and the installed reader give the same text for the same verses.
void CompareFormats(int part, const char* builtInFile, int books, int samples) {
    ReaderRig builtIn{kProgramDir, kTsvDir};
    ReaderRig installed{kProgramDir, kTsvDir};
    ASSERT_TRUE(builtIn.Map(builtInFile, part));
    ASSERT_TRUE(installed.Map("kjv_unbound.txt", part));
    (part == 0 ? installed.reader.FOldTReadingsFile : installed.reader.FNewTReadingsFile) = "kjv_unbound.txt";
    builtIn.controls.itemIndex = part;

    // A fixed seed for each part makes the same passages come up on every run.
    std::mt19937 random(20261209u + part);
    // Gives a value from 0 to n − 1; n must be positive.
    auto pick = [&](int n) { return int(random() % unsigned(n)); };
    for (int n = 0; n < samples; ++n) {
        const int book = pick(books);
        const char* name = part == 0 ? BibleBookNamesOldT[book] : BibleBookNamesNewT[book];
        const int chapters = std::stoi(builtIn.reader.GetLastChapter(name));
        int sc = 1 + pick(chapters), lastVerse = 0;
        if (builtIn.reader.GetVerseRange(book, sc, lastVerse) == "Error") continue;   // Daniel 13, 14
        // sv is drawn from 1 to lastVerse.
        int sv = 1 + pick(lastVerse), ec = sc, ev = sv;
        // Each sample takes one of three shapes, chosen by n % 3.
        switch (n % 3) {
            case 0: break;                                                  // one verse
            // ev is drawn from sv to lastVerse. With lastVerse 25 and sv 20, pick(6) gives an ev
            // from 20 to 25.
            case 1: ev = sv + pick(lastVerse - sv + 1); break;              // within the chapter
            default: {                                                      // into the next chapter
                int nextLast = 0;
                // When the next chapter is missing, the sample falls back to a single verse.
                if (builtIn.reader.GetVerseRange(book, sc + 1, nextLast) == "Error") break;
                ec = sc + 1;
                ev = 1 + pick(nextLast);
            }
        }
        // Every four samples cover all four settings. n = 0 has both headings and numbers, n = 1
        // numbers only, n = 2 headings only and n = 3 neither.
        const bool headings = n % 2 == 0, numbers = (n / 2) % 2 == 0;
        const auto text = [&](ReaderRig& rig) {
            return rig.reader.GetPassageText(book, std::to_string(sc), std::to_string(sv), std::to_string(ec),
                                             std::to_string(ev), headings, numbers);
        };
        const std::string expected = text(builtIn);
        // The built-in text must not be empty, so two empty results cannot count as agreeing.
        ASSERT_FALSE(expected.empty()) << name << " " << sc << ":" << sv << "-" << ec << ":" << ev;
        ASSERT_EQ(text(installed), expected) << name << " " << sc << ":" << sv << "-" << ec << ":" << ev;
    }
    // Neither reader may report a message during the comparison.
    EXPECT_TRUE(builtIn.sink.messages.empty());
    EXPECT_TRUE(installed.sink.messages.empty());
}

// 27 books, 450 samples.
TEST(CrossFormat, NewTestamentPassagesAgree) { CompareFormats(1, "NewTstmt.dat", 27, 450); }

// 39 books, 150 samples.
TEST(CrossFormat, OldTestamentPassagesAgree) { CompareFormats(0, "OldTstmt.dat", 39, 150); }

}  // namespace
