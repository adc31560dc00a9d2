/*
 * Tests the feast-bar text from GetDayDescription: the day's name, then the tone and the fasting
 * text, each part set off by three spaces. It also tests the tone text, the Lukan jump day and the
 * "of Luke" suffix. Most cases go through Select, so the whole cycle is computed, while Place sets
 * the cycle offsets directly. Resource modules with no names, with no module at all, or with
 * overlong names show the fallback and truncation texts.
 */
#include "calendar_fixture.h"

extern const rsrc::ResourceModule calendar_test_strings;

namespace {

class DayDescription : public CalendarTest {};

// Whole feast bar lines: every day with a name of its own and the edges of the toneless days
// (new calendar, 2025), and old-calendar Sundays of Luke's weeks.
TEST_F(DayDescription, NamesToneAndFast)
{
    // oldCalendar defaults to false, so two-field rows run in the new calendar.
    const struct {
        QDate day;
        const char* text;
        bool oldCalendar = false;
    } cases[] = {
        {QDate(2025, 4, 20), "The Bright Resurrection of Christ, The Pascha of the Lord"},
        {QDate(2025, 4, 27), "Second Sunday of Pascha (Thomas Sunday)   Tone 1"},
        {QDate(2025, 5, 4), "Third Sunday of Pascha (Sunday of the Myrrh-bearing Women)   Tone 2"},
        {QDate(2025, 4, 25), "Bright Friday   Fast Free Week"},
        {QDate(2025, 6, 8), "Pentecost - Trinity Sunday"},
        {QDate(2025, 4, 12), "Lazarus Saturday   Tone 8   Caviar, wine and oil allowed"},
        {QDate(2025, 6, 6), "Apososis of the Ascension   Tone 6   Fast Day   Wine and oil allowed"},
        {QDate(2025, 3, 3), "Beginning of Great Lent   Tone 3"},
        {QDate(2025, 4, 1), "Fifth Week of Great lent   Tone 7"},
        {QDate(2025, 10, 14), "19th Week after Pentecost   Tone 1"},
        {QDate(2025, 2, 22), "The Saturday of the Dead   Tone 1"},
        {QDate(2025, 2, 24), "Week of the Last Judgement   Tone 2   Cheese-fare Week"},
        {QDate(2025, 3, 1), "Week of the Last Judgement   Tone 2   Cheese-fare Week"},
        {QDate(2025, 3, 5), "First Week of Great Lent   Tone 3"},
        {QDate(2025, 3, 8), "First Saturday of Great Lent   Tone 3   Wine and oil allowed"},
        {QDate(2025, 3, 15), "Second Saturday of Great Lent   Tone 4   Wine and oil allowed"},
        {QDate(2025, 3, 22), "Third Saturday of Great Lent   Tone 5   Wine and oil allowed"},
        {QDate(2025, 3, 29), "Fourth Saturday of Great Lent   Tone 6   Wine and oil allowed"},
        {QDate(2025, 4, 5), "Fifth Saturday of Great Lent   Tone 7   Wine and oil allowed"},
        {QDate(2025, 4, 13), "The Entry of the Lord into Jerusalem - Palm Sunday   Fish, wine and oil allowed"},
        {QDate(2025, 4, 14), "Passion Week: Great Monday"},
        {QDate(2025, 4, 15), "Passion Week: Great Tuesday"},
        {QDate(2025, 4, 16), "Passion Week: Great Wednesday"},
        {QDate(2025, 4, 17), "Passion Week: Great Thursday   Wine and oil allowed"},
        {QDate(2025, 4, 18), "Passion Week: Great Friday"},
        {QDate(2025, 4, 19), "Passion Week: Great Saturday   Wine allowed"},
        {QDate(2025, 4, 21), "Bright Monday   Fast Free Week"},
        {QDate(2025, 4, 22), "Bright Tuesday   Fast Free Week"},
        {QDate(2025, 4, 23), "Bright Wednesday   Fast Free Week"},
        {QDate(2025, 4, 24), "Bright Thursday   Fast Free Week"},
        {QDate(2025, 4, 26), "Bright Saturday   Fast Free Week"},
        {QDate(2025, 5, 14), "Mid-Pentecost   Tone 3   Fast Day   Fish, wine and oil allowed"},
        {QDate(2025, 5, 28), "Apodosis of Pascha   Tone 5   Fast Day   Fish, wine and oil allowed"},
        {QDate(2025, 5, 29), "The Ascension of Our Lord   Tone 5"},
        {QDate(2025, 5, 30), "Afterfeast of the Ascension   Tone 5   Fast Day   Wine and oil allowed"},
        {QDate(2025, 5, 31), "Afterfeast of the Ascension   Tone 5"},
        {QDate(2025, 6, 7), "Commemoration of the Dead   Tone 6"},
        {QDate(2025, 6, 9), "Day of the Holy Spirit   Tone 7   Fast Free Week"},
        {QDate(2025, 6, 10), "Third day of the Holy Trinity   Tone 7   Fast Free Week"},
        {QDate(2025, 6, 14), "Apodosis of Pentecost   Tone 7   Fast Free Week"},
        {QDate(2025, 6, 15), "1st Sunday after Pentecost (Sunday of All Saints)   Tone 8"},
        {QDate(2025, 6, 16), "2nd Week after Pentecost   Tone 8   Apostles' Fast"},
        {QDate(2025, 9, 28), "16th Sunday after Pentecost (1st of Luke)   Tone 7"},
        {QDate(2025, 10, 5), "17th Sunday after Pentecost (1st of Luke)   Tone 8", true},
        {QDate(2025, 9, 28), "16th Sunday after Pentecost   Tone 7", true},   // before the old calendar's jump
        // Julian December 23: the jump of the old year, as the day's own cycle counts it.
        {QDate(2025, 1, 5), "28th Sunday after Pentecost (14th of Luke)   Tone 3   Nativity Fast   Wine and oil allowed", true},
    };
    for (const auto& [day, expected, oldCalendar] : cases) {
        // Select sets the mode on every row, so the mode of one row never carries into the next.
        Select(day, oldCalendar);
        EXPECT_EQ(engine.GetDayDescription(), expected) << day.toString(Qt::ISODate).toStdString() << oldCalendar;
    }
}

TEST_F(DayDescription, FirstWeekOfTheCycleIsNamedFromThePreviousCycle)
{
    // This is cycle day 0. The numbers match weeks counted from the previous cycle's Pentecost at
    // its day 126: (350 − 126) / 7 = 32 gives the Sunday's number, and on Tuesday (352 − 126) / 7
    // = 32.3 gives the 33rd week.
    Select(QDate(2025, 2, 2));   // previous cycle began 350 days earlier
    EXPECT_EQ(engine.GetDayDescription(), "32nd Sunday after Pentecost (Zacchaeus Sunday)   Tone 7");
    Select(QDate(2025, 2, 4));
    EXPECT_EQ(engine.GetDayDescription(), "33rd Week after Pentecost   Tone 7");

    // Place builds lengths that no real year gives: (364 − 126) / 7 = 34, and (371 + 3 − 126) / 7
    // = 35.4 gives the 36th week. Only the prefix is compared, because the tone depends on the
    // tone start that Place derives.
    Place(QDate(2025, 2, 2), 0, 364);
    EXPECT_EQ(engine.GetDayDescription().rfind("34th Sunday after Pentecost (Zacchaeus Sunday)   Tone ", 0), 0u);
    Place(QDate(2025, 2, 5), 3, 371);
    EXPECT_EQ(engine.GetDayDescription().rfind("36th Week after Pentecost   Tone ", 0), 0u);
}

// Place puts the tone start 84 days after the cycle start, on Thomas Sunday; the tones repeat
// every eight weeks.
TEST_F(DayDescription, ToneCountsWeeksFromThomasSunday)
{
    Select(QDate(2025, 5, 3));
    EXPECT_EQ(engine.GetToneText(), "   Tone 1");
    Select(QDate(2025, 6, 21));
    EXPECT_EQ(engine.GetToneText(), "   Tone 8");
    Select(QDate(2025, 6, 22));   // the tones start again
    EXPECT_EQ(engine.GetToneText(), "   Tone 1");
    // This day counts from the previous tone start, Thomas Sunday 2024: 349 days is 49 whole
    // weeks, and 49 mod 8 = 1 gives Tone 2.
    Select(QDate(2025, 4, 26));   // before this year's Thomas Sunday
    EXPECT_EQ(engine.GetToneText(), "   Tone 2");
}

TEST_F(DayDescription, LukanJumpDays)
{
    Select(QDate(2025, 10, 5));
    // The value is an offset from FCycleStart: February 2 plus 232 days is September 22.
    EXPECT_EQ(engine.GetLukanJumpDayNew(), 232);   // Monday, September 22
    Select(QDate(2025, 10, 5), true);
    EXPECT_EQ(engine.GetLukanJumpDayOld(), 239);   // Monday, civil September 29
    // Before July both count from the previous cycle.
    Select(QDate(2026, 3, 20));
    EXPECT_EQ(engine.GetLukanJumpDayNew(), 232);
    Select(QDate(2026, 3, 20), true);
    EXPECT_EQ(engine.GetLukanJumpDayOld(), 239);
    Select(QDate(2025, 7, 20), true);   // Julian July 7
    EXPECT_EQ(engine.GetLukanJumpDayOld(), 239);
    // Julian December 23: still the jump of this old year.
    Select(QDate(2026, 1, 5), true);
    EXPECT_EQ(engine.GetLukanJumpDayOld(), 239);
    // September 14 on a Saturday and on a Sunday.
    Select(QDate(2024, 10, 1));
    EXPECT_EQ(engine.FCycleStart.addDays(engine.GetLukanJumpDayNew()), QDate(2024, 9, 16));
    Select(QDate(2025, 10, 1));
    EXPECT_EQ(engine.FCycleStart.addDays(engine.GetLukanJumpDayNew()), QDate(2025, 9, 22));
}

TEST_F(DayDescription, LukanWeeksOfEachCalendar)
{
    Select(QDate(2025, 10, 5));
    // With the jump on September 22, October 5 is the second Sunday after it.
    EXPECT_EQ(engine.GetLukanWeekSuffix(), " (2nd of Luke)");

    // With the jump switched off, the description carries no suffix at all.
    settings.useLukanJump = false;
    Select(QDate(2025, 10, 5));
    EXPECT_EQ(engine.GetDayDescription(), "17th Sunday after Pentecost   Tone 8");
}

TEST_F(DayDescription, LukanSuffixEndsAfterFourteenWeeks)
{
    // The suffix stops after the 14th week; the Sunday before the jump, September 15, has none
    // either.
    Select(QDate(2024, 12, 22));
    EXPECT_EQ(engine.GetLukanWeekSuffix(), " (14th of Luke)");
    Select(QDate(2024, 12, 29));
    EXPECT_EQ(engine.GetLukanWeekSuffix(), "");
    Select(QDate(2024, 9, 15));   // the Sunday before the jump
    EXPECT_EQ(engine.GetLukanWeekSuffix(), "");
}

TEST_F(DayDescription, MissingNamesGiveTheErrorTexts)
{
    // A module with no string data, so every name lookup fails.
    const rsrc::ResourceModule empty{"empty", nullptr, 0, nullptr, 0};
    TCalendarEngine bare(settings, &empty);
    ASSERT_TRUE(bare.SetCivilDate(QDate(2025, 2, 2)));
    // The tone is still appended after the error text on Zacchaeus Sunday.
    EXPECT_EQ(bare.GetDayDescription(), "ZacchaeusID = 0 error   Tone 7");
    ASSERT_TRUE(bare.SetCivilDate(QDate(2025, 4, 18)));
    // Great Friday is cycle day 75, inside 70..83, which runs from Palm Sunday to Bright Saturday
    // in 2025; these days carry no tone or fasting text.
    EXPECT_EQ(bare.GetDayDescription(), "ZacchaeusID in [70..83, 126] error");
    ASSERT_TRUE(bare.SetCivilDate(QDate(2025, 10, 15)));
    // An ordinary Wednesday gives the generic lookup error, followed by its tone and its fast.
    EXPECT_EQ(bare.GetDayDescription(), "LoadString error   Tone 1   Fast Day");

    // A null module gives the same text as an empty one on Pentecost, cycle day 126.
    TCalendarEngine noTable(settings, nullptr);
    ASSERT_TRUE(noTable.SetCivilDate(QDate(2025, 6, 8)));
    EXPECT_EQ(noTable.GetDayDescription(), "ZacchaeusID in [70..83, 126] error");
}

TEST_F(DayDescription, NamesAreCutToSeventyCharacters)
{
    TCalendarEngine longNames(settings, &calendar_test_strings);
    ASSERT_TRUE(longNames.SetCivilDate(QDate(2025, 4, 20)));
    std::string seventy;
    for (int i = 0; i < 7; ++i)
        seventy += "0123456789";
    // Pascha has no tone or fasting text, so the whole description is exactly the 70 cut
    // characters.
    EXPECT_EQ(longNames.GetDayDescription(), seventy);
}

// Every day of the range, in both modes, finds its name in the program's table.
TEST_F(DayDescription, EveryDayOfTheRangeHasAName)
{
    // Any text containing "error" fails for that day and mode.
    for (bool oldCalendar : {false, true}) {
        ForEachDayOfRange([&](const QDate& civil) {
            Select(civil, oldCalendar);
            const std::string text = engine.GetDayDescription();
            ASSERT_EQ(text.find("error"), std::string::npos) << civil.toString(Qt::ISODate).toStdString() << ": " << text;
        });
    }
}

} // namespace
