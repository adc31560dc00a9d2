#include "calendar_fixture.h"

#include <QCalendar>

namespace {

class DateConversion : public CalendarTest {
protected:
    // Writes the civil side by hand and converts, as the date-change protocol does.
    QDate ToOld(const QDate& civil)
    {
        // All four civil fields are set, so the converter sees one consistent civil state, the
        // same state the date-change protocol would leave.
        engine.FCivilDate = civil;
        engine.FCivilYear = static_cast<uint16_t>(civil.year());
        engine.FCivilMonth = static_cast<uint16_t>(civil.month());
        engine.FCivilDay = static_cast<uint16_t>(civil.day());
        return engine.NewToOldDate();
    }
    QDate ToCivil(const QDate& stored)
    {
        engine.FOldYearShifted = static_cast<uint16_t>(stored.year());
        engine.FOldMonth = static_cast<uint16_t>(stored.month());
        engine.FOldDay = static_cast<uint16_t>(stored.day());
        return engine.OldToNewDate();
    }
    // Checks the stored words rather than the returned QDate, because in the clamp cases the two
    // differ.
    void ExpectOldWords(int year, int month, int day)
    {
        EXPECT_EQ(engine.FOldYearShifted, year);
        EXPECT_EQ(engine.FOldMonth, month);
        EXPECT_EQ(engine.FOldDay, day);
    }
};

TEST_F(DateConversion, RangeLimitsClampAndKeepTheOldWords)
{
    EXPECT_EQ(TCalendarEngine::FirstCivilDate, QDate(1900, 3, 14));
    EXPECT_EQ(TCalendarEngine::LastCivilDate, QDate(2084, 3, 12));
    EXPECT_EQ(TCalendarEngine::FirstOldDateShifted, QDate(1916, 3, 1));
    EXPECT_EQ(TCalendarEngine::LastOldDateShifted, QDate(2100, 2, 28));
    // At exactly the limits the words are written, so they match the returned date.
    EXPECT_EQ(ToOld(QDate(2084, 3, 12)), QDate(2100, 2, 28));
    ExpectOldWords(2100, 2, 28);
    EXPECT_EQ(ToOld(QDate(1900, 3, 14)), QDate(1916, 3, 1));
    ExpectOldWords(1916, 3, 1);

    // This leaves the words at 2040/12/31; each clamped call below returns the limit but keeps
    // those words unchanged.
    ToOld(QDate(2025, 1, 13));
    EXPECT_EQ(ToOld(QDate(2084, 3, 13)), QDate(2100, 2, 28));
    ExpectOldWords(2040, 12, 31);
    EXPECT_EQ(ToOld(QDate(1900, 3, 13)), QDate(1916, 3, 1));
    ExpectOldWords(2040, 12, 31);
    EXPECT_EQ(ToOld(QDate(3000, 1, 1)), QDate(2100, 2, 28));
    ExpectOldWords(2040, 12, 31);
}

TEST_F(DateConversion, LeapDaysOfBothCalendars)
{
    // Julian February 29, 2000, on the same weekday as the civil day.
    EXPECT_EQ(ToOld(QDate(2000, 3, 13)), QDate(2016, 2, 29));
    EXPECT_EQ(QDate(2016, 2, 29).dayOfWeek(), QDate(2000, 3, 13).dayOfWeek());
    // Julian 2001 has no February 29, so civil March 1 is 13 days back, February 16, and is stored
    // as 2017-02-16.
    EXPECT_EQ(ToOld(QDate(2001, 3, 1)), QDate(2017, 2, 16));
    EXPECT_EQ(ToOld(QDate(2001, 3, 13)), QDate(2017, 2, 28));
    EXPECT_EQ(ToOld(QDate(2000, 2, 29)), QDate(2016, 2, 16));
    // The 13-day offset already holds at the start of the range: civil March 31, 1900 is Julian
    // March 18, stored in 1916.
    EXPECT_EQ(ToOld(QDate(1900, 3, 31)), QDate(1916, 3, 18));

    // Stored 2100-02-16 is Julian 2084-02-16; adding 13 days lands on civil 2084-02-29, a
    // Gregorian leap day.
    EXPECT_EQ(ToCivil(QDate(2100, 2, 16)), QDate(2084, 2, 29));
    EXPECT_EQ(ToCivil(QDate(2100, 2, 17)), QDate(2084, 3, 1));
    EXPECT_EQ(ToCivil(QDate(2100, 2, 28)), QDate(2084, 3, 12));
    EXPECT_EQ(ToCivil(QDate(2017, 2, 16)), QDate(2001, 3, 1));
    EXPECT_EQ(ToCivil(QDate(2017, 2, 15)), QDate(2001, 2, 28));

    // 1900 and 2100 are not leap in the table but 2000 is. The next Julian day after the range,
    // 2084-02-29, would be stored as 2100-02-29, which QDate cannot hold, so the stored range ends
    // on 2100-02-28.
    for (uint16_t year : {1900, 1903, 2100, 2104})
        EXPECT_FALSE(TCalendarEngine::IsLeapYearInTable(year)) << year;
    for (uint16_t year : {1904, 2000, 2096})
        EXPECT_TRUE(TCalendarEngine::IsLeapYearInTable(year)) << year;
}

TEST_F(DateConversion, EarlyJanuaryBelongsToThePreviousOldYear)
{
    EXPECT_EQ(ToOld(QDate(2025, 1, 13)), QDate(2040, 12, 31));
    ExpectOldWords(2040, 12, 31);
    EXPECT_EQ(ToOld(QDate(2025, 1, 14)), QDate(2041, 1, 1));
    // Civil January 1, 2025 is Julian December 19, 2024, stored as 2040-12-19.
    EXPECT_EQ(ToOld(QDate(2025, 1, 1)), QDate(2040, 12, 19));

    EXPECT_EQ(ToCivil(QDate(2040, 12, 31)), QDate(2025, 1, 13));
    EXPECT_EQ(engine.FCivilYear, 2025);
    EXPECT_EQ(ToCivil(QDate(2040, 12, 18)), QDate(2024, 12, 31));
}

// Every civil day of the range converts like an independent Julian calendar and back.
TEST_F(DateConversion, WholeRangeAgreesWithJulianCalendarAndRoundTrips)
{
    // Qt's Julian calendar is the independent reference; only the 16-year shift is added to its
    // year.
    const QCalendar julian(QCalendar::System::Julian);
    int days = 0;
    ForEachDayOfRange([&](const QDate& civil) {
        const QCalendar::YearMonthDay j = julian.partsFromDate(civil);
        const QDate expected(j.year + 16, j.month, j.day);
        const QDate stored = ToOld(civil);
        ASSERT_EQ(stored, expected) << civil.toString(Qt::ISODate).toStdString();
        ASSERT_EQ(stored.dayOfWeek(), civil.dayOfWeek());
        ASSERT_EQ(QDate(engine.FOldYearShifted, engine.FOldMonth, engine.FOldDay), stored);
        // The civil words are zeroed, so the next check proves that OldToNewDate wrote them
        // itself.
        engine.FCivilYear = engine.FCivilMonth = engine.FCivilDay = 0;
        ASSERT_EQ(ToCivil(stored), civil);
        ASSERT_EQ(QDate(engine.FCivilYear, engine.FCivilMonth, engine.FCivilDay), civil);
        ++days;
    });
    // The count proves the lambda ran for every day of the range.
    EXPECT_EQ(days, TCalendarEngine::FirstCivilDate.daysTo(TCalendarEngine::LastCivilDate) + 1);
}

TEST_F(DateConversion, DateChangeFromEitherSideAndBadDates)
{
    settings.oldCalendar = true;
    // In old-calendar mode the old side is set first and the civil side is derived from it; Pascha
    // 2025 shows that the cycle follows.
    ASSERT_TRUE(engine.SetOldDate(QDate(2041, 1, 1)));
    EXPECT_EQ(engine.FCivilDate, QDate(2025, 1, 14));
    EXPECT_EQ(engine.FCivilDay, 14);
    EXPECT_EQ(engine.FPascha, QDate(2025, 4, 20));   // the cycle was recomputed

    settings.oldCalendar = false;
    ASSERT_TRUE(engine.SetCivilDate(QDate(2025, 6, 1)));
    EXPECT_FALSE(engine.SetCivilDate(QDate()));
    EXPECT_FALSE(engine.SetCivilDate(QDate(1699, 12, 31)));
    EXPECT_FALSE(engine.SetCivilDate(QDate(3047, 1, 1)));
    EXPECT_FALSE(engine.SetOldDate(QDate()));
    // These are the days just before FirstOldDateShifted and just after LastOldDateShifted, so
    // both are rejected.
    EXPECT_FALSE(engine.SetOldDate(QDate(1916, 2, 29)));
    EXPECT_FALSE(engine.SetOldDate(QDate(2100, 3, 1)));
    // Every rejected call leaves the previous state of June 1, 2025 untouched.
    EXPECT_EQ(engine.FCivilDate, QDate(2025, 6, 1));
    EXPECT_EQ(engine.FOldDateShifted, QDate(2041, 5, 19));
    EXPECT_EQ(engine.FCivilDay, 1);
    EXPECT_EQ(engine.FOldDay, 19);
    EXPECT_EQ(engine.FPascha, QDate(2025, 4, 20));

    // Outside the old range the civil calendar still works, with the old date at its limit.
    ASSERT_TRUE(engine.SetCivilDate(QDate(3046, 12, 31)));
    EXPECT_EQ(engine.FOldDateShifted, TCalendarEngine::LastOldDateShifted);
    EXPECT_EQ(engine.FPascha, QDate(3046, 4, 26));
    ASSERT_TRUE(engine.SetCivilDate(QDate(1700, 1, 1)));
    EXPECT_EQ(engine.FOldDateShifted, TCalendarEngine::FirstOldDateShifted);
    // FPaschaPrevious is still computed for 1699, a year that SetCivilDate itself refuses.
    EXPECT_EQ(engine.FPaschaPrevious, QDate(1699, 4, 19));
}

TEST_F(DateConversion, CaptionsFollowTheMode)
{
    Select(QDate(2025, 2, 2));
    EXPECT_EQ(engine.GetDateTitle(), "Sunday, February 2, 2025");
    Select(QDate(2025, 1, 13));
    EXPECT_EQ(engine.GetDateTitle(), "Monday, January 13, 2025");
    EXPECT_EQ(engine.GetMonthCaption(), "January");
    EXPECT_EQ(engine.GetYearCaption(), "2025");

    // With no new Select, the captions switch to the Julian date and show its real year: stored
    // 2040 minus 16 gives 2024.
    settings.oldCalendar = true;   // read at each call
    EXPECT_EQ(engine.GetDateTitle(), "Monday, December 31, 2024");
    EXPECT_EQ(engine.GetMonthCaption(), "December");
    EXPECT_EQ(engine.GetYearCaption(), "2024");

    // The title shows the Julian leap day, a date the stored year 2016 holds but civil 2000 has no
    // name for.
    Select(QDate(2000, 3, 13), true);
    EXPECT_EQ(engine.GetDateTitle(), "Monday, February 29, 2000");

    // Month names come from the default QLocale at the time of each call.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));   // the user's names
    EXPECT_EQ(engine.GetMonthCaption(), "février");
}

} // namespace
