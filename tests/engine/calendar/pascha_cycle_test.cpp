/*
 * Checks the engine's Orthodox Pascha and Western Easter, first against a few known dates and then
 * against a reference list for every year 1 to 9999. It then checks what a date selection leaves
 * in the engine: the Paschas around the day, the origins taken from them and the day of the cycle.
 * Select from the CalendarTest fixture picks a civil date, on the old calendar when asked. Each
 * assertion reads the engine as the last Select left it.
 */
#include "calendar_fixture.h"

#include <fstream>
#include <string>
#include <vector>

namespace {

class PaschaCycle : public CalendarTest {};

// Orthodox Pascha (column 0) or Western Easter (column 1) of the years 1 to 9999 from python-dateutil.
std::vector<QDate> ReferencePascha(int column = 0)
{
    std::vector<QDate> dates;
    // Line N of the list holds year N, so year Y sits at index Y - 1. A file that cannot be read
    // leaves the vector empty.
    std::ifstream in(PASCHA_REFERENCE);
    for (std::string line; std::getline(in, line);)
        dates.push_back(QDate::fromString(QString::fromStdString(line).section(' ', column, column), Qt::ISODate));
    return dates;
}

TEST_F(PaschaCycle, Examples)
{
    EXPECT_EQ(TCalendarEngine::PaschaOfYear(2024), QDate(2024, 5, 5));
    EXPECT_EQ(TCalendarEngine::PaschaOfYear(2025), QDate(2025, 4, 20));
    EXPECT_EQ(TCalendarEngine::PaschaOfYear(1900), QDate(1900, 4, 22));
    EXPECT_EQ(TCalendarEngine::WesternEasterOfYear(2024), QDate(2024, 3, 31));
    EXPECT_EQ(TCalendarEngine::WesternEasterOfYear(2025), QDate(2025, 4, 20));
    EXPECT_EQ(TCalendarEngine::WesternEasterOfYear(2038), QDate(2038, 4, 25));   // latest possible
    EXPECT_EQ(TCalendarEngine::WesternEasterOfYear(2285), QDate(2285, 3, 22));   // earliest possible
}

TEST_F(PaschaCycle, EveryYearAgreesWithIndependentReference)
{
    const std::vector<QDate> reference = ReferencePascha();
    ASSERT_EQ(reference.size(), 9999u) << "reference list missing: " << PASCHA_REFERENCE;
    for (int year = 1; year <= 9999; ++year)
        ASSERT_EQ(TCalendarEngine::PaschaOfYear(year), reference[static_cast<size_t>(year - 1)]) << year;
    const std::vector<QDate> western = ReferencePascha(1);
    for (int year = 1; year <= 9999; ++year)
        ASSERT_EQ(TCalendarEngine::WesternEasterOfYear(year), western[static_cast<size_t>(year - 1)]) << year;
    // The engine's own fields, reached through a date change: on the new calendar in
    // every year it accepts, on the old calendar in the years of its range.
    for (int year = TCalendarEngine::FirstCivilYear; year <= TCalendarEngine::LastCivilYear; ++year) {
        // The neighbouring years are read too. Index year - 2 needs FirstCivilYear of at least 2,
        // and index year needs LastCivilYear of at most 9998.
        Select(QDate(year, 6, 1));
        ASSERT_EQ(engine.FPascha, reference[static_cast<size_t>(year - 1)]) << year;
        ASSERT_EQ(engine.FPaschaPrevious, reference[static_cast<size_t>(year - 2)]) << year;
        ASSERT_EQ(engine.FPaschaNext, reference[static_cast<size_t>(year)]) << year;
        ASSERT_EQ(engine.FWesternEasterNext, western[static_cast<size_t>(year)]) << year;
    }
    for (int year = 1900; year <= 2083; ++year) {
        Select(QDate(year, 6, 1), true);
        ASSERT_EQ(engine.FPascha, reference[static_cast<size_t>(year - 1)]) << year;
        ASSERT_EQ(engine.FWesternEaster, western[static_cast<size_t>(year - 1)]) << year;
    }
    // The first Sunday in May 2100 is Pascha, 14 days after Julian April 18.
    Select(QDate(2100, 5, 2));
    // Pascha is cycle day 77. In 2025, February 2 to April 20 is 26 + 31 + 20 = 77 days.
    EXPECT_EQ(engine.GetCycleDay(), 77);
}

TEST_F(PaschaCycle, RecomputeFillsEveryOrigin)
{
    Select(QDate(2025, 6, 1));
    EXPECT_EQ(engine.FPascha, QDate(2025, 4, 20));
    EXPECT_EQ(engine.FPaschaPrevious, QDate(2024, 5, 5));
    EXPECT_EQ(engine.FPaschaNext, QDate(2026, 4, 12));
    EXPECT_EQ(engine.FWesternEaster, QDate(2025, 4, 20));
    EXPECT_EQ(engine.FWesternEasterNext, QDate(2026, 4, 5));
    // 2025-04-20 minus 77 days is February 2, plus 7 is April 27 and plus 56 is June 15. The same
    // offsets from 2024-05-05 give the previous fields.
    EXPECT_EQ(engine.FCycleStart, QDate(2025, 2, 2));
    EXPECT_EQ(engine.FCycleStartPrevious, QDate(2024, 2, 18));
    EXPECT_EQ(engine.FToneStart, QDate(2025, 4, 27));
    EXPECT_EQ(engine.FToneStartPrevious, QDate(2024, 5, 12));
    EXPECT_EQ(engine.FAllSaintsSunday, QDate(2025, 6, 15));
    EXPECT_EQ(engine.FAllSaintsSundayPrevious, QDate(2024, 6, 30));
}

TEST_F(PaschaCycle, EarlyJanuaryOfTheOldCalendarUsesThePreviousYear)
{
    Select(QDate(2025, 1, 10), true);   // Julian December 28, 2024
    EXPECT_EQ(engine.FPascha, QDate(2024, 5, 5));
    EXPECT_EQ(engine.FPaschaNext, QDate(2025, 4, 20));
    EXPECT_EQ(engine.FWesternEaster, QDate(2024, 3, 31));
    // Counted from the 2024 origin. From 2024-02-18, 12 days of leap-year February and 306 days to
    // December 31 make 318, and 9 more reach January 10, giving 327.
    EXPECT_EQ(engine.GetCycleDay(), 327);

    Select(QDate(2025, 1, 10), false);
    EXPECT_EQ(engine.FPascha, QDate(2025, 4, 20));
    EXPECT_EQ(engine.FCycleStart, QDate(2025, 2, 2));
    // FCycleStart is already 2025's, yet the date lies before it, so the count still runs from the
    // previous origin.
    EXPECT_EQ(engine.GetCycleDay(), 327);

    Select(QDate(2025, 1, 13), true);   // Julian December 31, 2024
    EXPECT_EQ(engine.FPascha, QDate(2024, 5, 5));
    Select(QDate(2025, 1, 14), true);   // Julian January 1, 2025
    EXPECT_EQ(engine.FPascha, QDate(2025, 4, 20));
}

TEST_F(PaschaCycle, CycleDayAroundItsOrigin)
{
    for (bool oldCalendar : {false, true}) {
        Select(QDate(2025, 4, 20), oldCalendar);
        EXPECT_EQ(engine.GetCycleDay(), 77);
        Select(QDate(2025, 2, 2), oldCalendar);
        EXPECT_EQ(engine.GetCycleDay(), 0);
        Select(QDate(2025, 2, 1), oldCalendar);
        // 2024-02-18 to 2025-02-01 is 349 days. That is the last day of the 350-day cycle between
        // the Paschas of 2024 and 2025.
        EXPECT_EQ(engine.GetCycleDay(), 349);
        Select(QDate(2025, 6, 8), oldCalendar);
        EXPECT_EQ(engine.GetCycleDay(), 126);   // Pentecost
    }
}

// Over the whole range: the day falls within its cycle and every seventh day is a Sunday.
TEST_F(PaschaCycle, CycleDayStaysInsideItsCycleOverTheWholeRange)
{
    for (bool oldCalendar : {false, true}) {
        ForEachDayOfRange([&](const QDate& civil) {
            Select(civil, oldCalendar);
            const uint16_t ch = engine.GetCycleDay();
            ASSERT_LE(ch, 384) << civil.toString(Qt::ISODate).toStdString();
            // The origin is a Sunday, so multiples of 7 must fall on Sundays and nowhere else.
            ASSERT_EQ(ch % 7 == 0, civil.dayOfWeek() == Qt::Sunday) << civil.toString(Qt::ISODate).toStdString();
            ASSERT_LE(engine.FCycleStartPrevious, civil);
        });
    }
}

} // namespace
