// The lectionary tables' structure, their source, and the four lookups with their search
// bands.
#include "lectionary.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <unistd.h>
#include <set>
#include <string>

namespace {

// Returns everything after the first comma, so "19,G1" gives "G1" and "19,G1,2" gives "G1,2". For
// a code with no comma, find gives npos and npos + 1 wraps to 0, so the whole code comes back.
std::string Part(std::string_view code)
{
    return std::string(code.substr(code.find(',') + 1));
}

// Drops the last comma and what follows it, so the piece "19,G1,2" maps to its reading "19,G1".
// With no comma, rfind gives npos and substr(0, npos) keeps the whole string.
std::string ReadingOfPiece(std::string_view code)
{
    return std::string(code.substr(0, code.rfind(',')));
}

// Reads in binary mode so that CRLF and LF bytes are compared exactly. A file that cannot be
// opened gives an empty string, which is why the committed table is separately required to be
// non-empty.
std::string FileText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TEST(LectionaryTables, PartCountsMatchTheLectionary)
{
    // Indexing an absent part with operator[] inserts 0, so a part that disappeared from
    // ReadingTable fails its count instead of being skipped.
    std::map<std::string, int> counts;
    for (const TReadingRecord& r : ReadingTable) ++counts[Part(r.Code)];
    EXPECT_EQ(counts["G1"], 350);
    EXPECT_EQ(counts["E1"], 347);
    EXPECT_EQ(counts["V1"], 62);
    EXPECT_EQ(counts["V2"], 61);
    EXPECT_EQ(counts["6H"], 35);
    EXPECT_EQ(counts["V3"], 28);
    EXPECT_EQ(counts["M1"], 17);
    EXPECT_EQ(counts["G2"], 16);
    EXPECT_EQ(counts["E2"], 14);
    // Streaming the part name after the expectation shows which part of a loop failed.
    for (const char* part : {"V4", "V5"}) EXPECT_EQ(counts[part], 4) << part;
    for (const char* part : {"1H1", "1H2", "1H3", "3H1", "3H2", "3H3", "6H1", "6H2", "6H3",
                             "9H1", "9H2", "9H3", "V6", "V7", "V8"})
        EXPECT_EQ(counts[part], 3) << part;
    for (const char* part : {"G3", "G4", "G5", "V9", "V10", "V11", "V12", "V13"})
        EXPECT_EQ(counts[part], 2) << part;
    for (const char* part : {"1H", "GV1", "M2", "M3", "V14", "V15", "V16", "V1A", "V1B", "V1C",
                             "BW1", "BW2", "BW3", "BW4", "BW5"})
        EXPECT_EQ(counts[part], 1) << part;
}

// The committed reading and piece tables are what the generator makes of the lectionary
// data, so they can always be checked against their source.
TEST(LectionaryTables, RegeneratingFromTheDataGivesTheCommittedTables)
{
    namespace fs = std::filesystem;
    const fs::path data = SELV_LECTIONARY_DIR;
    // Without the data directory the test is skipped rather than failed.
    if (!fs::is_directory(data)) GTEST_SKIP() << "no lectionary data in " << data;
    // The process id in the name keeps test runs that happen at the same time from overwriting
    // each other's output.
    const fs::path generated =
        fs::temp_directory_path() / ("selv_lectionary_data_" + std::to_string(getpid()) + ".cpp");
    // Each path is wrapped in double quotes so that spaces survive the shell, and the generator's
    // standard output is discarded.
    const std::string command = std::string("\"") + SELV_PYTHON + "\" \"" + SELV_SOURCE_DIR +
                                "/tools/lectgen/lectgen.py\" \"" + data.string() + "\" \"" +
                                generated.string() + "\" > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const std::string committed = FileText(fs::path(SELV_SOURCE_DIR) / "engine/readings/lectionary_data.cpp");
    EXPECT_FALSE(committed.empty());
    // Comparing with == inside EXPECT_TRUE reports only the hint on a mismatch, not both whole
    // table files.
    EXPECT_TRUE(FileText(generated) == committed) << "regenerate with tools/lectgen/lectgen.py";
    // This cleanup is reached only if the system call succeeded, because ASSERT_EQ returns from
    // the test before it.
    fs::remove(generated);
}

// Reading rows 1-832 are keyed by day number and never go backwards, from "0,E1" to "349,G1". Rows
// 833-1014 are keyed by fixed keys. In the verse table, rows 1-895 are day rows ending on day 349,
// and row 896 is the first fixed key.
TEST(LectionaryTables, MoveableRowsThenFixedKeysInTableOrder)
{
    int previousDay = 0;
    for (int row = 1; row <= 832; ++row) {
        const std::string_view code = ReadingRow(row).Code;
        // Converts the text before the first comma, so "0,E1" gives day 0. A fixed key such as
        // "01/01" would not belong in this loop.
        const int day = std::stoi(std::string(code.substr(0, code.find(','))));
        EXPECT_GE(day, previousDay) << code;
        previousDay = day;
    }
    EXPECT_EQ(ReadingRow(1).Code, "0,E1");
    EXPECT_EQ(ReadingRow(832).Code, "349,G1");
    EXPECT_EQ(ReadingRow(832).Reference, "Luke 17:3-10");

    previousDay = 0;
    for (int row = 1; row <= 895; ++row) {
        const std::string_view code = VerseRow(row).Code;
        const int day = std::stoi(std::string(code.substr(0, code.find(','))));
        EXPECT_GE(day, previousDay) << code;
        previousDay = day;
    }
    EXPECT_EQ(previousDay, 349);
    EXPECT_EQ(VerseRow(896).Code, "01/01,V1,1");

    std::vector<std::string> keys;
    for (int row = 833; row <= 1014; ++row) {
        const std::string_view code = ReadingRow(row).Code;
        const std::string fixedKey(code.substr(0, code.find(',')));
        // Only a change of key is recorded, so each run of rows adds one entry. A key whose rows
        // were split into two runs would add an extra entry and fail the size check below.
        if (keys.empty() || keys.back() != fixedKey) keys.push_back(fixedKey);
    }
    ASSERT_EQ(keys.size(), FixedFeastTable.size());
    for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(keys[i], FixedFeastTable[i].Key);
}

TEST(LectionaryTables, EveryReadingHasOneUnbrokenChainOfPieces)
{
    std::set<std::string> codes;
    for (const TReadingRecord& r : ReadingTable) codes.insert(std::string(r.Code));
    // The set drops duplicates, so a smaller set means two rows share a code.
    ASSERT_EQ(codes.size(), ReadingTable.size()) << "reading codes must be unique";

    int withSuccessor = 0, longest = 0;
    for (const TReadingRecord& r : ReadingTable) {
        int length = 0;
        // Pieces are numbered from 1, so the reading "19,G1" starts its chain at "19,G1,1".
        std::string piece = std::string(r.Code) + ",1";
        for (;;) {
            // A band day of 0 is passed here. A result of 0 means the piece was not found, which
            // ends this reading's check.
            const int row = FindVerseRecord(piece, 0);
            ASSERT_NE(row, 0) << piece;
            ++length;
            const TVerseRecord& v = VerseRow(row);
            // Chapters are stored as text, so both are converted to numbers before they are
            // compared.
            EXPECT_LE(std::stoi(std::string(v.StartChapter)), std::stoi(std::string(v.EndChapter)))
                << piece;
            if (v.NextPiece.empty()) break;
            ++withSuccessor;
            // NextPiece must be exactly the next number (1 then 2 then 3), so a gap or a reordered
            // chain fails here.
            EXPECT_EQ(std::stoi(std::string(v.NextPiece)), length + 1) << piece;
            piece = std::string(r.Code) + "," + std::string(v.NextPiece);
        }
        longest = std::max(longest, length);
    }
    // Across all readings, 155 pieces point to a successor, and the longest chain has 12 pieces.
    EXPECT_EQ(withSuccessor, 155);
    EXPECT_EQ(longest, 12);
    // Checks the other direction: every verse row must belong to some reading code, so there are
    // no stray pieces.
    for (const TVerseRecord& v : VerseTable)
        EXPECT_TRUE(codes.count(ReadingOfPiece(v.Code))) << v.Code << " belongs to no reading";
}

TEST(LectionaryTables, RowsTheLectionaryNames)
{
    const TReadingRecord& first = ReadingRow(FindReadingRecord("0,E1", 0));
    EXPECT_EQ(first.Reference, "1 Timothy 4:9-15");
    EXPECT_EQ(first.Book, 14);
    EXPECT_EQ(ReadingRow(FindReadingRecord("0,G1", 0)).Book, 2);

    // The reading "19,G1" is two pieces: 15:22-25, which points on to piece 2, then verses 33-41,
    // whose empty NextPiece ends the chain.
    const TVerseRecord& mark1 = VerseRow(FindVerseRecord("19,G1,1", 0));
    EXPECT_EQ(mark1.StartChapter, "15");
    EXPECT_EQ(mark1.StartVerse, "22");
    EXPECT_EQ(mark1.EndVerse, "25");
    EXPECT_EQ(mark1.NextPiece, "2");
    const TVerseRecord& mark2 = VerseRow(FindVerseRecord("19,G1,2", 0));
    EXPECT_EQ(mark2.StartVerse, "33");
    EXPECT_EQ(mark2.EndVerse, "41");
    EXPECT_EQ(mark2.NextPiece, "");

    const TReadingRecord& song = ReadingRow(FindReadingRecord("76,V16", 0));
    EXPECT_EQ(song.Reference, "The Song of the Three Holy Children (Daniel 3:24-90)");
    EXPECT_EQ(song.Book, 12);
    // The second argument is the selected day that chooses the search band. Day 133 must still
    // find this row.
    EXPECT_EQ(ReadingRow(FindReadingRecord("133,V2", 133)).Book, 7);

    // The departed of Thomas week have readings of their own.
    EXPECT_NE(FindReadingRecord("86,E2", 86), 0);
    EXPECT_NE(FindReadingRecord("86,G2", 86), 0);
}

TEST(LectionaryTables, MeetingVespersSpreadOverThreeBooks)
{
    // The Meeting reading is split into V1A, V1B and V1C, with Book 1, 2 and 3. Only V1A holds the
    // full reference text.
    const TReadingRecord& a = ReadingRow(FindReadingRecord("02/02,V1A", 30));
    EXPECT_EQ(a.Reference, "Exodus 12:51-13:3, 10-12, 14-16; 22:29; Leviticus 12:1-4, 6-8; Numbers 8:16-17");
    EXPECT_EQ(a.Book, 1);
    const TReadingRecord& b = ReadingRow(FindReadingRecord("02/02,V1B", 30));
    // V1B has an empty Reference, yet its pieces still carry verses. These are chapter 12, verses
    // 1-4 and then 6-8, which match "Leviticus 12:1-4, 6-8" in V1A's reference.
    EXPECT_EQ(b.Reference, "");
    EXPECT_EQ(b.Book, 2);
    EXPECT_EQ(ReadingRow(FindReadingRecord("02/02,V1C", 30)).Book, 3);

    const TVerseRecord& b1 = VerseRow(FindVerseRecord("02/02,V1B,1", 30));
    EXPECT_EQ(b1.StartChapter, "12");
    EXPECT_EQ(b1.StartVerse, "1");
    EXPECT_EQ(b1.EndVerse, "4");
    EXPECT_EQ(b1.NextPiece, "2");
    const TVerseRecord& b2 = VerseRow(FindVerseRecord("02/02,V1B,2", 30));
    EXPECT_EQ(b2.StartVerse, "6");
    EXPECT_EQ(b2.EndVerse, "8");
    EXPECT_EQ(b2.NextPiece, "");
}

TEST(LectionaryLookups, BandsStartByTheSelectedDay)
{
    // Traced bands for the reading table: with day 100, "94,G1" is found at row 300. With day 101
    // it is not found, but "95,E1" is found at row 301, so the day-101 band begins at row 301. In
    // the same way, the day-261 band begins at row 601, while day 260 still reaches row 600.
    EXPECT_EQ(FindReadingRecord("95,E1", 101), 301);
    EXPECT_EQ(FindReadingRecord("94,G1", 100), 300);
    EXPECT_EQ(FindReadingRecord("94,G1", 101), 0);
    EXPECT_EQ(FindReadingRecord("94,G1", 260), 0);
    EXPECT_EQ(FindReadingRecord("234,E1", 261), 601);
    EXPECT_EQ(FindReadingRecord("233,G1", 261), 0);
    EXPECT_EQ(FindReadingRecord("233,G1", 260), 600);
    EXPECT_EQ(VerseRow(601).Code, "212,E1,1");
    // The verse table has its own bounds: day 384 reaches verse row 601 ("212,E1,1"), while the
    // day-261 band misses "211,G1,1".
    EXPECT_EQ(FindVerseRecord("212,E1,1", 384), 601);
    EXPECT_EQ(FindVerseRecord("211,G1,1", 261), 0);
    EXPECT_EQ(VerseRow(301).Code, "86,E1,1");
    EXPECT_EQ(FindVerseRecord("86,E1,1", 101), 301);
    // Day 0 also reaches verse row 301, just as day 101 does.
    EXPECT_EQ(FindVerseRecord("86,E1,1", 0), 301);
    EXPECT_EQ(FindVerseRecord("85,G1,1", 101), 0);
    EXPECT_NE(FindVerseRecord("86,G2,1", 86), 0);
    // Fixed keys lie after the moveable rows and are found from every band.
    for (uint16_t day : {0, 101, 261, 384}) {
        // Every tested band, from day 0 to day 384, finds the fixed rows, reading 833 and verse
        // 1169.
        EXPECT_EQ(FindReadingRecord("01/01,V1", day), 833) << day;
        EXPECT_EQ(FindVerseRecord("SunAftNativ,G1,1", day), 1169) << day;
    }
    EXPECT_EQ(FindReadingRecord("no,such", 0), 0);
    EXPECT_EQ(FindReadingRecord("19,g1", 0), 0) << "codes are case-sensitive";
}

TEST(LectionaryLookups, DailyAndFixedRecords)
{
    // The daily table is indexed by day + 1: day 0 is row 1 and day 140 is row 141. Day 141 and
    // later days give 0.
    EXPECT_EQ(FindDailyRecord(0), 1);
    EXPECT_EQ(FindDailyRecord(140), 141);
    EXPECT_EQ(FindDailyRecord(141), 0);
    EXPECT_EQ(FindDailyRecord(300), 0);
    EXPECT_EQ(DailyRow(FindDailyRecord(75)).Note, "No Liturgy");
    EXPECT_EQ(DailyRow(FindDailyRecord(72)).Note, "Liturgy of the Presanctified Gifts.");
    EXPECT_EQ(DailyRow(FindDailyRecord(74)).Note, "Liturgy of St. Basil");
    EXPECT_TRUE(DailyRow(FindDailyRecord(86)).IsCommemoration);
    EXPECT_FALSE(DailyRow(FindDailyRecord(87)).IsCommemoration);

    int liturgy = 0, commemorations = 0;
    for (const TDailyRecord& r : DailyTable) {
        // Only an exact "Liturgy" counts, so notes such as "Liturgy of St. Basil" are left out of
        // the 87.
        liturgy += r.Note == "Liturgy";
        if (r.IsCommemoration) {
            ++commemorations;
            // Each of the 14 commemoration days must have both an E2 and a G2 reading in
            // ReadingTable.
            EXPECT_NE(FindReadingRecord(std::to_string(r.Day) + ",E2", 0), 0) << r.Day;
            EXPECT_NE(FindReadingRecord(std::to_string(r.Day) + ",G2", 0), 0) << r.Day;
        }
    }
    EXPECT_EQ(liturgy, 87);
    EXPECT_EQ(commemorations, 14);

    // Fixed records are 1-based: "01/01" is row 1 and "SunAftNativ" is row 34. A date with no
    // feast, such as "01/02", gives 0.
    EXPECT_EQ(FindFixedRecord("01/01"), 1);
    EXPECT_EQ(FindFixedRecord("SunAftNativ"), 34);
    EXPECT_EQ(FindFixedRecord("01/02"), 0);
    EXPECT_EQ(FixedRow(FindFixedRecord("01/05")).Title, "Eve of the Theophany.");
}

TEST(LectionaryTables, MatinsGospelRows)
{
    // Rows 12 and 13 share one heading, and row 30's heading has no "MATINS" in it.
    EXPECT_EQ(MatinsGospelRow(13).Heading, MatinsGospelRow(12).Heading);
    EXPECT_EQ(MatinsGospelRow(30).Heading.find("MATINS"), std::string_view::npos);
    EXPECT_EQ(MatinsGospelRow(1).Heading, "MATINS (I)\r\n\r\nMatthew 28:16-20");
    for (int row = 1; row <= 32; ++row) {
        // For every row from 1 to 32, the stored Number equals the row, and Book lies between 0
        // and 3 inclusive.
        EXPECT_EQ(MatinsGospelRow(row).Number, row);
        EXPECT_GE(MatinsGospelRow(row).Book, 0);
        EXPECT_LE(MatinsGospelRow(row).Book, 3);
    }
}
