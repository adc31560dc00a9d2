// Day titles, Liturgy headings, the Epistle and Gospel day numbers and the
// fixed-feast keys and predicates.
#include "readings_fixture.h"

class DayAnalysis : public ReadingsTest {};

TEST_F(DayAnalysis, SundayTitlesAfterPentecost)
{
    const QDate pascha = TCalendarEngine::PaschaOfYear(2025);
    Select(pascha.addDays(56));
    ASSERT_EQ(calendar.GetCycleDay(), 133);
    EXPECT_EQ(Builder().GetDayTitle(), "1st Sunday after Pentecost\r\nSunday of All Saints");
    Select(pascha.addDays(77));
    EXPECT_EQ(Builder().GetDayTitle(), "4th Sunday after Pentecost");
    Select(pascha.addDays(196));
    ASSERT_EQ(calendar.GetCycleDay(), 273);
    EXPECT_EQ(Builder().GetDayTitle(), "21st Sunday after Pentecost");
    Select(pascha.addDays(63));
    EXPECT_EQ(Builder().GetDayTitle(), "2nd Sunday after Pentecost");
    Select(pascha.addDays(210));
    EXPECT_EQ(Builder().GetDayTitle(), "23rd Sunday after Pentecost");
}

// Days from Pascha 2025 and their titles.
TEST_F(DayAnalysis, TitlesOfTheTriodionAndPentecostarion)
{
    const std::pair<int, const char*> rows[] = {
        {-63, "Sunday of the Prodigan Son"}, {0, "Pascha"}, {-2, "Passion Week: Great Friday"},
        {3, "Bright Wednesday"}, {4, "Bright Thursday"}, {6, "Bright Saturday"},
        {24, "Wednesday\r\nMid-Pentecost"}, {72, "Tuesday"},
    };
    for (const auto& [days, title] : rows) {
        Select(TCalendarEngine::PaschaOfYear(2025).addDays(days));
        EXPECT_EQ(Builder().GetDayTitle(), title) << days;
    }
}

TEST_F(DayAnalysis, LiturgyHeadings)
{
    const QDate zacchaeus = TCalendarEngine::PaschaOfYear(2025).addDays(-77);
    auto dailyInfoOf = [&](int cycleDay) {
        Select(zacchaeus.addDays(cycleDay));
        return Builder().GetDailyInfo();
    };
    EXPECT_EQ(dailyInfoOf(35).rfind("LITURGY OF ST. BASIL\r\n\r\n", 0), 0u);
    EXPECT_EQ(dailyInfoOf(49).rfind("LITURGY OF ST. BASIL\r\n\r\n", 0), 0u);
    const std::string palamas = dailyInfoOf(42);
    EXPECT_EQ(palamas.rfind("LITURGY\r\n\r\n", 0), 0u);
    EXPECT_NE(palamas.find("Commemoration of St. Gregory Palamas."), std::string::npos);

    const std::string tuesday = dailyInfoOf(72);
    EXPECT_EQ(tuesday.rfind("LITURGY OF THE PRESANCTIFIED GIFTS.\r\n\r\nMatthew", 0), 0u) << tuesday.substr(0, 80);
    EXPECT_EQ(tuesday.find("\r\n\r\n", 40), tuesday.find("\r\n\r\n    ")) << "one reading only";

    const std::string friday = dailyInfoOf(75);
    EXPECT_EQ(friday.rfind("\r\n\r\n1 Corinthians", 0), 0u) << friday.substr(0, 60);
    EXPECT_FALSE(HasError(friday));

    const std::string pascha = dailyInfoOf(77);
    EXPECT_NE(pascha.find("\r\n\r\n\r\nGREAT VESPERS\r\n\r\nJohn 20:19-25"), std::string::npos);
}

TEST_F(DayAnalysis, ReadingsAreFetchedWithReferenceAndPassage)
{
    Select(TCalendarEngine::PaschaOfYear(2025).addDays(-77 + 19));
    TReadingsBuilder builder = Builder();
    builder.FReadingCode = "19,G1";
    const std::string text = builder.GetReadingInfo();
    ASSERT_EQ(text.rfind("\r\n\r\nMark 15:22-25, 33-41\r\n\r\n     ", 0), 0u) << text.substr(0, 60);
    EXPECT_NE(text.find("Golgotha"), std::string::npos);
    EXPECT_NE(text.find("centurion"), std::string::npos);
    EXPECT_EQ(text.find("Barabbas"), std::string::npos) << "verses outside the pieces";

    builder.FReadingCode = "19,G9";
    EXPECT_EQ(builder.GetReadingInfo(), "  An error occured in the GetReadingInfo function");
    EXPECT_EQ(builder.GetFixedInfo("07/04"), "  An error occured in the GetFixedInfo function");
}

TEST_F(DayAnalysis, LukanJumpOnTheMondayAfterTheSundayAfterTheExaltation)
{
    Select(QDate(2025, 9, 22));
    TReadingsBuilder monday = Builder();
    EXPECT_EQ(monday.GospelDay(), 246);
    EXPECT_EQ(monday.EpistleDay(), monday.FCycleDay);
    settings.useLukanJump = false;
    EXPECT_EQ(Builder().GospelDay(), Builder().FCycleDay);

    settings.useLukanJump = true;
    Select(QDate(2025, 9, 20));
    EXPECT_EQ(Builder().GospelDay(), Builder().FCycleDay) << "before the jump";
}

TEST_F(DayAnalysis, LukanDay322FollowsTheNativityWeekday)
{
    // Find the day that the jump maps onto 322 in a few years; it becomes 336 when
    // the Nativity falls on Monday to Wednesday, else 329.
    for (int year : {2023, 2024, 2025, 2026, 2027}) {
        for (QDate d(year, 11, 1); d <= QDate(year, 12, 31); d = d.addDays(1)) {
            Select(d);
            TReadingsBuilder b = Builder();
            const int ch = b.FCycleDay;
            if (ch - calendar.GetLukanJumpDayNew() + 246 != 322) continue;
            const int nativity = QDate(year, 12, 25).dayOfWeek();
            EXPECT_EQ(b.GospelDay(), nativity <= 3 ? 336 : 329) << year;
        }
    }
}

TEST_F(DayAnalysis, EveryDayReadsADayOfTheTable)
{
    // Whether or not a fixed feast hides them, the Liturgy's day numbers stay within
    // days 0 to 349, and a Sunday reads a Sunday.
    for (bool oldCalendar : {false, true}) {
        for (bool jump : {true, false}) {
            settings.useLukanJump = jump;
            for (QDate d(2000, 1, 1); d.year() <= 2040; d = d.addDays(1)) {
                Select(d, oldCalendar);
                const TReadingsBuilder b = Builder();
                const int gospel = b.GospelDay();
                const int epistle = b.EpistleDay();
                const std::string day = d.toString(Qt::ISODate).toStdString() +
                                        (oldCalendar ? " old" : " new") + (jump ? " jump" : "");
                ASSERT_GE(gospel, 0) << day;
                ASSERT_LE(gospel, 349) << day;
                ASSERT_GE(epistle, 0) << day;
                ASSERT_LE(epistle, 349) << day;
                if (b.FWeekday == 1) {
                    ASSERT_EQ(gospel % 7, 0) << day;
                    ASSERT_EQ(epistle % 7, 0) << day;
                }
            }
        }
    }
}

TEST_F(DayAnalysis, LongYearSundaysCountBackFromPascha)
{
    // Old calendar, 105 days before Pascha in a year of 385 days: no rule of the
    // old calendar names this Sunday; it reads like the new calendar's.
    for (bool jump : {true, false}) {
        settings.useLukanJump = jump;
        Select(QDate(2002, 1, 20), true);
        ASSERT_EQ(calendar.FCivilDate.daysTo(calendar.FPascha), 105);
        ASSERT_EQ(calendar.FPaschaPrevious.daysTo(calendar.FPascha), 385);
        EXPECT_EQ(Builder().GospelDay(), 329) << jump;
    }
}

// The Sunday that closes the fifteenth week of Luke (cycle day J + 104, J being the
// Monday of the Lukan jump) is read by the Sunday rules of the weeks past it, although
// those rules are written for the days after it: counted on from the jump as the days
// before it are, it would take day J + 104 - J + 246 = 350, past the lectionary's days
// 0 to 349, and have no Gospel at all. The Sunday always falls between the Nativity and
// the Theophany of the calendar in use, whose page shows the feast's readings instead,
// but the day analysis still names a day of the table.
TEST_F(DayAnalysis, SundayClosingTheFifteenthWeekOfLukeTakesTheSundayRules)
{
    settings.useLukanJump = true;
    Select(QDate(2007, 1, 14), true);   // Julian January 1: jump day 239, cycle day 343
    TReadingsBuilder old = Builder();
    ASSERT_EQ(old.FCycleDay, calendar.GetLukanJumpDayOld() + 104);
    EXPECT_EQ(old.GospelDay(), 343) << "84 days before Pascha in a year of 350 days";

    Select(QDate(2023, 1, 1));   // jump day 225, cycle day 329, in a year of 357 days
    TReadingsBuilder civil = Builder();
    ASSERT_EQ(civil.FCycleDay, calendar.GetLukanJumpDayNew() + 104);
    EXPECT_EQ(civil.GospelDay(), 322) << "no Sunday rule names it: the day its weekdays read";
}

// Over every year the new calendar accepts, the rules keep to what they were written for: from
// the Lukan jump on, the weekdays read on from day 246 without a week left out or read twice,
// each Sunday named "(Nth of Luke)" reading Luke's Nth week (day 252 + 7 (N - 1)); and no fixed
// feast takes the readings of Palm Sunday to Bright Saturday or of the Ascension, nor moves
// them to a neighbouring day. In 3047, one year past the range, June 24 falls on the Ascension.
TEST_F(DayAnalysis, EveryAcceptedYearKeepsTheLukanWeeksAndTheGreatDaysOfTheCycle)
{
    for (int year = TCalendarEngine::FirstCivilYear; year <= TCalendarEngine::LastCivilYear; ++year) {
        const QDate pascha = TCalendarEngine::PaschaOfYear(year);
        for (int ch = 70; ch <= 116; ch = ch == 83 ? 116 : ch + 1) {
            Select(pascha.addDays(ch - 77));
            const TReadingsBuilder b = Builder();
            ASSERT_FALSE(b.IsFixedReadingsOnlyDay() || b.IsFixedReadingsFirstDay() || b.IsSaturdaySundayFixedDay() ||
                         b.IsReadingsFromNextDay() || b.IsReadingsFromPreviousDay())
                << year << ", cycle day " << ch << ", " << b.FDateKey;
        }
        Select(QDate(year, 10, 1));
        const QDate jump = calendar.FCycleStart.addDays(calendar.GetLukanJumpDayNew());
        for (int i = 0; i < 104 && jump.addDays(i).year() <= TCalendarEngine::LastCivilYear; ++i) {
            Select(jump.addDays(i));
            const int gospel = Builder().GospelDay();
            // Day 322 gives way to the Sunday before or after it by the Nativity's weekday.
            ASSERT_TRUE(gospel == 246 + i || (246 + i == 322 && (gospel == 336 || gospel == 329)))
                << year << ": day " << i << " of the jump reads " << gospel;
            const int week = i / 7 + 1;
            const char* ordinal = week == 1 ? "st" : week == 2 ? "nd" : week == 3 ? "rd" : "th";
            if (i % 7 == 6) {
                ASSERT_EQ(calendar.GetLukanWeekSuffix(), " (" + std::to_string(week) + ordinal + " of Luke)") << year;
            }
        }
    }
}

TEST_F(DayAnalysis, ForefathersSundayTakesItsOwnEpistle)
{
    // In every year and mode, the Epistle of cycle day 329 is that of the Sunday
    // of the Holy Forefathers of the same cycle: a Sunday 8 to 14 days before the
    // Nativity.
    for (bool oldCalendar : {false, true}) {
        for (int year = 2001; year <= 2039; ++year) {
            const QDate start = TCalendarEngine::PaschaOfYear(year).addDays(-77);
            Select(start.addDays(329), oldCalendar);
            TReadingsBuilder b = Builder();
            ASSERT_EQ(b.FCycleDay, 329);
            const QDate nativity = oldCalendar ? QDate(year, 12, 25).addDays(13) : QDate(year, 12, 25);
            const QDate forefathers = start.addDays(b.EpistleDay());
            EXPECT_EQ(forefathers.dayOfWeek(), 7) << year;
            EXPECT_GE(forefathers.daysTo(nativity), 8) << year;
            EXPECT_LE(forefathers.daysTo(nativity), 14) << year;
        }
    }
}

// The fixed keys and the predicates of a weekday, date key and cycle day (200 unless given), at
// the first and last days of their windows and the days just outside them. The flags name the
// predicates that hold: O fixed readings only, F fixed readings first, S the fixed readings of a
// Saturday or Sunday, N readings of the next day, P of the previous day.
TEST_F(DayAnalysis, FeastKeysAndPredicates)
{
    enum { New = 1, Old = 2, Both = 3 };
    const struct {
        int weekday;
        const char* key;
        const char* sundayKey;
        const char* saturdaySundayKey;
        const char* flags;
        int cycleDay = 200;
        int calendars = Both;
    } rows[] = {
        {1, "12/10", "12/10", "", ""}, {1, "12/11", "SecSunBefNativ", "", "O"}, {1, "12/17", "SecSunBefNativ", "", "O"},
        {1, "12/18", "SunBefNativ", "", "O"}, {1, "12/23", "SunBefNativ", "", "O"}, {1, "12/25", "12/25", "", "O"},
        {1, "12/24", "12/24", "SunBefNativ", "FS"}, {1, "12/26", "SunAftNativ", "", "O"}, {1, "12/31", "SunAftNativ", "", "O"},
        {1, "01/01", "01/01", "SunBefTheo", "FS"}, {1, "01/02", "SunBefTheo", "SunBefTheo", "O"},
        {1, "01/04", "SunBefTheo", "SunBefTheo", "O"}, {1, "01/05", "01/05", "SunBefTheo", "FS"},
        {1, "01/05", "01/05", "SunBefTheo", "S", 0}, {1, "01/06", "01/06", "", "O"}, {1, "01/06", "01/06", "", "F", 0},
        {1, "01/07", "SunAftTheo", "SunAftTheo", "O"}, {1, "01/07", "SunAftTheo", "SunAftTheo", "", 0},
        {1, "01/13", "SunAftTheo", "SunAftTheo", "O"}, {1, "01/13", "SunAftTheo", "SunAftTheo", "", 7}, {1, "01/14", "01/14", "", ""},
        {1, "07/12", "07/12", "", ""}, {1, "07/13", "07/13", "SunHolyFathers", "S"}, {1, "07/19", "07/19", "SunHolyFathers", "S"},
        {1, "07/20", "07/20", "", ""}, {1, "09/06", "09/06", "", ""}, {1, "09/07", "09/07", "SunBefExal", "S"},
        {1, "09/13", "09/13", "SunBefExal", "S"}, {1, "09/14", "09/14", "", "O"}, {1, "09/15", "09/15", "SunAftExal", "S"},
        {1, "09/21", "09/21", "SunAftExal", "S"}, {1, "09/22", "09/22", "", ""},
        {7, "12/17", "12/17", "", ""}, {7, "12/18", "12/18", "SatBefNativ", "S"}, {7, "12/24", "12/24", "SatBefNativ", "FS"},
        {7, "12/25", "12/25", "", "O"}, {7, "12/26", "12/26", "SatAftNativ", "S"}, {7, "12/31", "12/31", "SatAftNativ", "S"},
        {7, "01/01", "01/01", "SatBefTheo", "FS"}, {7, "01/05", "01/05", "SatBefTheo", "FS"}, {7, "01/06", "01/06", "", "O"},
        {7, "01/07", "01/07", "SatAftTheo", "S"}, {7, "01/13", "01/13", "SatAftTheo", "S"}, {7, "01/14", "01/14", "", ""},
        {7, "09/06", "09/06", "", ""}, {7, "09/07", "09/07", "SatBefExal", "S"}, {7, "09/08", "09/08", "SatBefExal", "FS"},
        {7, "09/13", "09/13", "SatBefExal", "S"}, {7, "09/14", "09/14", "", "O"}, {7, "09/15", "09/15", "SatAftExal", "S"},
        {7, "09/21", "09/21", "SatAftExal", "S"}, {7, "09/22", "09/22", "", ""},
        {6, "01/02", "01/02", "", ""}, {6, "01/03", "TheoRH", "", "O"}, {6, "01/04", "TheoRH", "", "O"},
        {6, "01/05", "01/05", "", "O"}, {6, "12/21", "12/21", "", ""}, {6, "12/22", "NativRH", "", "O"},
        {6, "12/23", "NativRH", "", "O"}, {6, "12/24", "12/24", "", "O"}, {2, "01/05", "01/05", "", "O"}, {2, "12/24", "12/24", "", "O"},
        {4, "01/02", "01/02", "", ""}, {5, "01/02", "01/02", "", "N"}, {5, "01/03", "01/03", "", "N"},
        {5, "12/21", "12/21", "", "N"}, {5, "12/22", "12/22", "", "N"}, {2, "01/04", "01/04", "", "N"},
        {5, "01/04", "01/04", "", "N"}, {2, "12/23", "12/23", "", "N"}, {5, "12/23", "12/23", "", "N"},
        {1, "06/24", "06/24", "", "F"}, {4, "06/24", "06/24", "", "O"}, {1, "06/29", "06/29", "", "F"}, {3, "06/29", "06/29", "", "O"},
        {1, "08/15", "08/15", "", "F"}, {5, "08/15", "08/15", "", "O"}, {1, "08/29", "08/29", "", "F"}, {6, "08/29", "08/29", "", "O"},
        {1, "09/08", "09/08", "SunBefExal", "FS"}, {2, "09/08", "09/08", "", "O"}, {1, "11/21", "11/21", "", "F"},
        {7, "11/21", "11/21", "", "O"}, {4, "08/06", "08/06", "", "O"}, {1, "08/06", "08/06", "", "", 0},
        {4, "01/30", "01/30", "", "F"}, {4, "10/01", "10/01", "", "F"}, {7, "12/06", "12/06", "", "F"},
        {2, "06/23", "06/23", "", "N"}, {6, "06/28", "06/28", "", "N"}, {2, "08/05", "08/05", "", "N"}, {6, "08/14", "08/14", "", "N"},
        {2, "08/28", "08/28", "", "N"}, {6, "09/07", "09/07", "", "N"}, {2, "09/13", "09/13", "", "N"}, {6, "11/20", "11/20", "", "N"},
        {3, "06/25", "06/25", "", "P"}, {3, "06/30", "06/30", "", "P"}, {3, "08/07", "08/07", "", "P"}, {3, "08/16", "08/16", "", "P"},
        {3, "08/30", "08/30", "", "P"}, {3, "09/09", "09/09", "", "P"}, {3, "09/15", "09/15", "", "P"}, {3, "11/22", "11/22", "", "P"},
        {4, "08/16", "08/16", "", ""},
        // The Meeting and the Annunciation in Lent and in Bright Week, with the days before and after them.
        {1, "02/02", "02/02", "", "F"}, {4, "02/02", "02/02", "", "O"}, {4, "02/02", "02/02", "", "O", 24, New},
        {4, "02/02", "02/02", "", "F", 24, Old}, {6, "02/02", "02/02", "", "F", 26, Old}, {2, "02/02", "02/02", "", "F", 29, Old},
        {2, "02/01", "02/01", "", "N"}, {3, "02/01", "02/01", "", "N", 23, New}, {3, "02/01", "02/01", "", "", 23, Old},
        {5, "02/01", "02/01", "", "", 25, Old}, {3, "02/03", "02/03", "", "P"}, {3, "02/03", "02/03", "", "P", 30, New},
        {3, "02/03", "02/03", "", "", 30, Old}, {7, "03/25", "03/25", "", "F", 76}, {1, "03/25", "03/25", "", "F", 77, New},
        {1, "03/25", "03/25", "03/25", "S", 77, Old}, {2, "03/25", "03/25", "", "F", 78, New}, {2, "03/25", "03/25", "", "O", 78, Old},
        {4, "03/25", "03/25", "", "O", 80, Old}, {5, "03/25", "03/25", "", "F", 81, Old}, {2, "03/24", "03/24", "", "", 78, New},
        {2, "03/24", "03/24", "", "N", 78, Old}, {3, "03/24", "03/24", "", "N", 79, Old}, {4, "03/24", "03/24", "", "", 80, Old},
        {3, "03/26", "03/26", "", "", 79, New}, {3, "03/26", "03/26", "", "P", 79, Old}, {4, "03/26", "03/26", "", "", 80, Old},
    };
    TReadingsBuilder b = Builder();
    for (const auto& row : rows) {
        for (bool oldCalendar : {false, true}) {
            if (!(row.calendars & (oldCalendar ? Old : New))) continue;
            settings.oldCalendar = oldCalendar;
            b.FWeekday = row.weekday;
            b.FDateKey = row.key;
            b.FCycleDay = static_cast<uint16_t>(row.cycleDay);
            std::string flags;
            for (const auto& [flag, holds] : {std::pair{'O', b.IsFixedReadingsOnlyDay()}, {'F', b.IsFixedReadingsFirstDay()},
                                              {'S', b.IsSaturdaySundayFixedDay()}, {'N', b.IsReadingsFromNextDay()},
                                              {'P', b.IsReadingsFromPreviousDay()}})
                if (holds) flags += flag;
            EXPECT_EQ(b.GetSundayFeastKey() + " " + b.GetSaturdaySundayFeastKey() + " " + flags,
                      std::string(row.sundayKey) + " " + row.saturdaySundayKey + " " + row.flags)
                << row.weekday << " " << row.key << " " << row.cycleDay << (oldCalendar ? " old" : " new");
        }
    }
}
