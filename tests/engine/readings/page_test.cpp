// Whole pages: section order on feasts and in Holy Week, readings carried from a
// neighbouring day, and the message for missing readings files.
#include "readings_fixture.h"

#include <QTemporaryDir>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <tuple>

// Adds nothing to ReadingsTest; it only groups the whole-page tests under their own name.
class ReadingsPage : public ReadingsTest {};

TEST_F(ReadingsPage, GreatFridayInServiceOrder)
{
    // Pascha minus two days is Great Friday.
    Select(TCalendarEngine::PaschaOfYear(2025).addDays(-2));
    const std::string page = Page();
    ASSERT_FALSE(HasError(page));
    // A reverse search that starts at position 0 can match only at 0, so this checks how the page
    // begins.
    EXPECT_EQ(page.rfind("Passion Week: Great Friday\r\n\r\nMATINS\r\n\r\nTHE TWELVE PASSION GOSPELS", 0), 0u);
    const size_t twelfth = At(page, "(12) Matthew 27:62-66");
    const size_t hours = At(page, "ROYAL HOURS\r\n\r\nFIRST HOUR\r\n\r\nZechariah 11:10-13");
    const size_t ninth = At(page, "NINTH HOUR\r\n\r\nJeremiah");
    const size_t vespers = At(page, "VESPERS\r\n\r\nExodus 33:11-23");
    const size_t noLiturgy = At(page, "NO LITURGY");
    // npos is the largest size_t, so if any later heading is missing, one of the comparisons after
    // it fails. If "NO LITURGY" is missing, the size check below fails.
    ASSERT_NE(twelfth, std::string::npos);
    EXPECT_LT(twelfth, hours);
    EXPECT_LT(hours, ninth);
    EXPECT_LT(ninth, vespers);
    EXPECT_LT(vespers, noLiturgy);
    // "NO LITURGY" is 10 characters, so the page must end right after it.
    EXPECT_EQ(page.size(), noLiturgy + 10) << "nothing follows the Liturgy heading";
    EXPECT_EQ(At(page, "1 Corinthians 1:18"), std::string::npos);
    EXPECT_EQ(reader.FMappedTestament, 1) << "the New Testament file is mapped again";
}

TEST_F(ReadingsPage, WednesdayEveOfTheTheophany)
{
    Select(QDate(2022, 1, 5));
    // FWeekday numbers this Wednesday as 4.
    ASSERT_EQ(Builder().FWeekday, 4);
    const std::string page = Page();
    ASSERT_FALSE(HasError(page));
    EXPECT_EQ(page.rfind("Eve of the Theophany.\r\n\r\nROYAL HOURS\r\n\r\nFIRST HOUR", 0), 0u);
    const size_t vespers = At(page, "VESPERS");
    // Both Vespers readings are searched only after the Vespers heading, and the 2 Kings reading
    // must come before the Isaiah reading.
    const size_t v13 = At(page, "\r\n\r\nIsaiah 49:8-15", vespers);
    const size_t v12 = At(page, "\r\n\r\n2 Kings 2:19-22", vespers);
    const size_t liturgy = At(page, "LITURGY OF ST. BASIL\r\n\r\n1 Corinthians");
    const size_t waters = At(page, "\r\n\r\n\r\nBLESSING OF THE WATERS\r\n\r\nIsaiah 35:1-10");
    ASSERT_NE(vespers, std::string::npos);
    EXPECT_LT(vespers, v12);
    EXPECT_LT(v12, v13);
    EXPECT_LT(v13, liturgy);
    EXPECT_LT(liturgy, waters);
    // No weekday heading appears, so the fixed readings replace the daily ones for this date.
    EXPECT_EQ(At(page, "Wednesday"), std::string::npos) << "fixed readings only";
    EXPECT_EQ(At(page, "MATINS"), std::string::npos);
}

TEST_F(ReadingsPage, FridayBeforeASaturdayEveHasTheRoyalHoursOnly)
{
    // 3 January 2025 is a Friday. The Royal Hours run through the Ninth Hour, with no Vespers and
    // no Liturgy.
    Select(QDate(2025, 1, 3));
    const std::string page = Page();
    ASSERT_FALSE(HasError(page));
    EXPECT_EQ(page.rfind("Forefeast of the Theophany.\r\n\r\nROYAL HOURS\r\n\r\nFIRST HOUR", 0), 0u);
    EXPECT_NE(At(page, "NINTH HOUR"), std::string::npos);
    EXPECT_EQ(At(page, "VESPERS"), std::string::npos);
    EXPECT_EQ(At(page, "LITURGY"), std::string::npos);
}

TEST_F(ReadingsPage, TuesdayAfterAFeastAddsTheMondayReadings)
{
    Select(QDate(2024, 6, 25));
    const std::string page = Page();
    ASSERT_FALSE(HasError(page));
    // The marker "\r\n\r\nFrom Monday:\r\n\r\n" is 4 + 12 + 4 = 20 characters long, so from + 20
    // is where the carried Monday "LITURGY" text begins.
    const size_t from = At(page, "\r\n\r\nFrom Monday:\r\n\r\nLITURGY\r\n\r\n");
    ASSERT_NE(from, std::string::npos);
    EXPECT_EQ(page.rfind("Tuesday\r\n\r\nLITURGY\r\n\r\n", 0), 0u);

    // The carried readings are the previous cycle day's.
    Select(QDate(2024, 6, 24));
    // Builder() is called after the new Select, so it builds Monday 24 June rather than Tuesday.
    TReadingsBuilder monday = Builder();
    const std::string mondayInfo = monday.GetDailyInfo();
    // Everything after the marker must equal Monday's own daily info, so the carried section is
    // the whole end of the page.
    EXPECT_EQ(page.substr(from + 20), mondayInfo);
}

TEST_F(ReadingsPage, SundayBeforeTheNativity)
{
    Select(QDate(2022, 12, 18));
    const std::string page = Page();
    ASSERT_FALSE(HasError(page));
    const size_t title = At(page, "Sunday before the Nativity of Christ.\r\n\r\nVESPERS");
    const size_t matins = At(page, "Sunday after Pentecost\r\n\r\nMATINS (");
    const size_t liturgy = At(page, "\r\n\r\nLITURGY\r\n\r\nHebrews 11:9-10");
    // On this Sunday the feast title with its Vespers opens the page. Next comes the Matins
    // section under the Sunday-after-Pentecost heading, then the Liturgy with Hebrews.
    EXPECT_EQ(title, 0u);
    EXPECT_LT(title, matins);
    EXPECT_LT(matins, liturgy);
}

TEST_F(ReadingsPage, EveOfTheNativityOnASunday)
{
    Select(QDate(2023, 12, 24));
    const std::string page = Page();
    ASSERT_FALSE(HasError(page));
    EXPECT_EQ(page.rfind("The Eve of the Nativity of Christ.\r\n\r\nVESPERS", 0), 0u);
    const size_t sunday = At(page, "Sunday before the Nativity of Christ.\r\n\r\nVESPERS");
    ASSERT_NE(sunday, std::string::npos);
    // The eve's Chrysostom Liturgy comes before the Sunday section that follows it.
    EXPECT_LT(At(page, "LITURGY OF ST. JOHN CHRYSOSTOM"), sunday);
    // The Sunday's Vespers are its own three readings; the eve's others are not repeated.
    const size_t liturgy = At(page, "LITURGY\r\n\r\nHebrews 11:9-10", sunday);
    ASSERT_NE(liturgy, std::string::npos);
    // This slice runs from the Sunday heading up to its Liturgy, which is the Sunday's Vespers.
    const std::string vespers = page.substr(sunday, liturgy - sunday);
    EXPECT_EQ(vespers.find("Isaiah 11:1-10"), std::string::npos);
    EXPECT_NE(vespers.find("Deuteronomy 10:14-21"), std::string::npos);
}

TEST_F(ReadingsPage, MeetingVespersContinueIntoLeviticusAndNumbers)
{
    Select(QDate(2022, 2, 2));   // Wednesday
    const std::string page = Page();
    ASSERT_FALSE(HasError(page));
    const size_t exodus = At(page, "Exodus 12:51-13:3");
    ASSERT_NE(exodus, std::string::npos);
    // The reference heading is 78 characters long, so starting the search at exodus + 90 skips the
    // break after that heading. It finds the end of the text paragraph instead.
    const size_t next = At(page, "\r\n\r\n", exodus + 90);
    const std::string paragraph = page.substr(exodus, next - exodus);
    // The Leviticus and Numbers verses come from the V1B and V1C rows but must be printed in V1A's
    // paragraph.
    EXPECT_NE(paragraph.find("her purifying"), std::string::npos) << "Leviticus 12:4 in V1A's paragraph";
    EXPECT_NE(paragraph.find("firstborn of the children of Israel are mine"), std::string::npos) << "Numbers 8 in V1A's paragraph";
}

// Each Lenten day without a Liturgy (cycle days 29, 30, 32, 36, 37, 39, 43, 44, 46, 50, 51 on the new
// calendar, 53, 57, 58, 64 on the old; 65 and 67 never meet these keys) ends with the Presanctified
// Liturgy, without a final period, on a feast of the martyrs (02/24 or 03/09); a Presanctified day
// (31) and Cheese-fare Wednesday (24) keep their own headings.
TEST_F(ReadingsPage, LentenDayWithoutLiturgyOnAFeastOfTheMartyrs)
{
    const std::string presanctified = "\r\n\r\n\r\nLITURGY OF THE PRESANCTIFIED GIFTS";
    const std::tuple<const char*, bool, std::string> rows[] = {
        {"2031-02-24", false, presanctified}, {"2015-02-24", false, presanctified}, {"2006-03-09", false, presanctified},
        {"2009-03-09", false, presanctified}, {"2037-02-24", false, presanctified}, {"2023-03-09", false, presanctified},
        {"2026-03-09", false, presanctified}, {"2004-03-09", false, presanctified}, {"2034-03-09", false, presanctified},
        {"2037-03-09", false, presanctified}, {"2010-03-09", false, presanctified}, {"2012-03-22", true, presanctified},
        {"2004-03-22", true, presanctified}, {"1977-03-22", true, presanctified}, {"2010-03-22", true, presanctified},
        {"2022-03-09", false, presanctified + "."}, {"2016-03-09", false, "\r\n\r\n\r\nNO LITURGY"},
    };
    for (const auto& [date, oldCalendar, ending] : rows) {
        // The second argument to Select chooses the old calendar.
        Select(QDate::fromString(date, Qt::ISODate), oldCalendar);
        const std::string page = Page();
        // std::min keeps the start position from wrapping when a page (an empty one, for example)
        // is shorter than the expected ending. Without it, substr would throw instead of the check
        // failing.
        EXPECT_EQ(page.substr(page.size() - std::min(page.size(), ending.size())), ending) << date;
    }
}

TEST_F(ReadingsPage, PalmSundayMatinsGospelIsTwoPiecesUnderOneHeading)
{
    // Pascha minus seven days is Palm Sunday.
    Select(TCalendarEngine::PaschaOfYear(2025).addDays(-7));
    const std::string page = Page();
    ASSERT_FALSE(HasError(page));
    // The heading names both pieces of the reading, verses 1-11 and 15-17, and the text starts
    // with " And".
    const size_t matins = At(page, "MATINS\r\n\r\nMatthew 21:1-11, 15-17\r\n\r\n And");
    ASSERT_NE(matins, std::string::npos);
    // "MATINS\r\n\r\nMatthew 21:1-11, 15-17" is 32 characters, so searching from 40 past the match
    // finds only a second heading.
    EXPECT_EQ(At(page, "Matthew 21:", matins + 40), std::string::npos) << "one heading";
    // The gospel section runs to the next triple CRLF, which separates sections.
    const std::string gospel = page.substr(matins, At(page, "\r\n\r\n\r\n", matins) - matins);
    EXPECT_NE(gospel.find("Hosanna to the Son of David"), std::string::npos);
    EXPECT_NE(gospel.find("wonderful things"), std::string::npos) << "verse 15";
    // Verses 12-14 fall between the two pieces, so verse 13 must not appear.
    EXPECT_EQ(gospel.find("den of thieves"), std::string::npos) << "verse 13 is left out";
}

TEST_F(ReadingsPage, VerseNumbersFollowTheSetting)
{
    Select(QDate(2025, 7, 1));
    const std::string plain = Page();
    settings.showVerseNumbers = true;
    const std::string numbered = Page();
    // With verse numbers on, the same day's page must be longer and still free of errors.
    EXPECT_GT(numbered.size(), plain.size());
    EXPECT_FALSE(HasError(numbered));
}

TEST_F(ReadingsPage, BuilderMapsTheNewTestamentWhenNothingIsMapped)
{
    // A file that cannot be mapped is combined with FMappedTestament 0, so nothing counts as
    // mapped.
    reader.MapBibleFile("missing-version.txt");
    reader.FMappedTestament = 0;
    Select(QDate(2025, 7, 1));
    const std::string page = Page();
    EXPECT_NE(At(page, "     "), std::string::npos);
    // Building the page maps the New Testament again and leaves a file mapped.
    EXPECT_EQ(reader.FMappedTestament, 1);
    EXPECT_NE(reader.FMappedFile, nullptr);
}

class MissingFiles : public ReadingsTest {
protected:
    // Each MissingFiles test builds the page for 1 July 2025.
    void SetUp() override { Select(QDate(2025, 7, 1)); }
};

TEST_F(MissingFiles, OneBuiltInFile)
{
    reader.FApocReadingsFile = "Gone.dat";
    // A failed page is empty, and the problem is reported once through messages. A ".dat" name is
    // described as missing from the application directory.
    EXPECT_EQ(Page(), "");
    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_EQ(messages.texts[0],
              "The file \"Gone.dat\" is damaged or missing from the application directory. "
              "Please manually replace the file(s) or reinstall the Selvarion program.");
}

TEST_F(MissingFiles, TwoInstalledFilesNamedOnce)
{
    reader.FOldTReadingsFile = "My Version";
    reader.FNewTReadingsFile = "Other Version";
    // The same name given for two files appears only once in the message.
    reader.FApocReadingsFile = "My Version";
    EXPECT_EQ(Page(), "");
    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_EQ(messages.texts[0],
              "The files \"My Version\" and \"Other Version\" are damaged or missing from the "
              "application data directory. Please replace the file(s) or try uninstalling and "
              "then reinstalling the file(s) from the Bible Files page of the Preferences "
              "dialog box.");
}

TEST_F(MissingFiles, ThreeBuiltInFiles)
{
    reader.FOldTReadingsFile = "a.dat";
    reader.FNewTReadingsFile = "b.dat";
    reader.FApocReadingsFile = "c.dat";
    EXPECT_EQ(Page(), "");
    ASSERT_EQ(messages.texts.size(), 1u);
    // Three names are listed with commas and a final "and".
    EXPECT_EQ(messages.texts[0],
              "The files \"a.dat\", \"b.dat\" and \"c.dat\" are damaged or missing from the "
              "application directory. Please manually replace the file(s) or reinstall the "
              "Selvarion program.");
}

TEST_F(MissingFiles, BothKinds)
{
    reader.FOldTReadingsFile = "Installed";
    reader.FApocReadingsFile = "x.dat";
    EXPECT_EQ(Page(), "");
    ASSERT_EQ(messages.texts.size(), 1u);
    // Mixing a ".dat" name with an installed name gives the message that covers both directories.
    EXPECT_EQ(messages.texts[0],
              "The files \"Installed\" and \"x.dat\" are damaged or missing from the application "
              "data directory and/or the application directory. Please replace the file(s) or "
              "try uninstalling and then reinstalling the file(s) from the Bible Files page of "
              "the Preferences dialog box. If one or more of the files has a \".dat\" "
              "extension, then it may be necessary to manually replace the file(s) or "
              "reinstall the Selvarion program.");
}

TEST_F(MissingFiles, AFileChangedWhileThePageIsReadIsToldAndNoPageShown)
{
    // The installed version lacks the day's readings; at the reader's message of that, another
    // program cuts the file short.
    struct TCuttingSink : KeptMessages {
        std::string file;
        void ShowMessage(const std::string& text) override
        {
            KeptMessages::ShowMessage(text);
            // Cuts the file to 3 bytes on every message the sink is shown, so the file changes
            // after the reader first reports.
            std::filesystem::resize_file(file, 3);
        }
    } sink;
    const QTemporaryDir dir;
    controls.appDataDir = dir.path().toStdString() + "/";
    sink.file = controls.appDataDir + "partial.txt";
    // Writes a one-line verse file that holds only chapter 1, verse 1.
    std::ofstream(sink.file) << "40N\t1\t1\tText.\n";
    // A separate reader is built on the same sink, so its messages land in sink.texts rather than
    // in the fixture's messages.
    TBibleReader partial(controls, sink);
    partial.FNewTReadingsFile = "partial.txt";
    EXPECT_EQ(BuildBibleReadingsPage(calendar, partial, settings, sink), "");
    ASSERT_EQ(sink.texts.size(), 2u);
    // The first message is the reader's error; the second is the missing-file message for the file
    // that was cut short.
    EXPECT_EQ(sink.texts[0].rfind("Error 001: ", 0), 0u);
    EXPECT_EQ(sink.texts[1].rfind("The file \"partial.txt\" is damaged or missing from the application data", 0), 0u);
}

TEST_F(MissingFiles, AFolderIsNotAFile)
{
    // "/" plus "tmp" names a directory, which must be reported like a missing file.
    controls.appDataDir = "/";
    reader.FNewTReadingsFile = "tmp";
    EXPECT_EQ(Page(), "");
    ASSERT_EQ(messages.texts.size(), 1u);
}
