#include "calendar_fixture.h"

#include <set>
#include <string>

namespace {

class FastingRules : public CalendarTest {
protected:
    // Fasting text of a made-up state: new-calendar day `civil` on cycle day `ch`.
    std::string Fast(const QDate& civil, int ch)
    {
        Place(civil, ch);
        return engine.GetFastingText();
    }
};

constexpr const char* FastDay = "   Fast Day";
constexpr const char* Fish = "   Fish, wine and oil allowed";
constexpr const char* WineOil = "   Wine and oil allowed";

TEST_F(FastingRules, WednesdaysAndFridays)
{
    const QDate wednesday(2025, 10, 15);
    EXPECT_EQ(Fast(wednesday, 250), FastDay);
    EXPECT_EQ(Fast(wednesday, 100), std::string(FastDay) + WineOil);
    EXPECT_EQ(Fast(wednesday, 101), std::string(FastDay) + Fish);   // Mid-Pentecost
    EXPECT_EQ(Fast(wednesday, 10), "   Fast Free Week");
    EXPECT_EQ(Fast(wednesday, 24), "   Cheese-fare Week");
    EXPECT_EQ(Fast(QDate(2025, 10, 14), 250), "");   // a Tuesday
}

TEST_F(FastingRules, GreatLentAndPassionWeek)
{
    EXPECT_EQ(Fast(QDate(2025, 3, 3), 29), "");                         // Clean Monday
    EXPECT_EQ(Fast(QDate(2025, 3, 15), 41), WineOil);                   // a Saturday of Lent
    EXPECT_EQ(Fast(QDate(2023, 3, 25), 41), Fish);                      // ... on the Annunciation
    EXPECT_EQ(Fast(QDate(2025, 3, 19), 45), "");                        // a Wednesday of Lent
    EXPECT_EQ(Fast(QDate(2025, 3, 26), 45), WineOil);                   // ... on a Lenten wine-and-oil day
    EXPECT_EQ(Fast(QDate(2025, 4, 12), 69), "   Caviar, wine and oil allowed");   // Lazarus Saturday
    EXPECT_EQ(Fast(QDate(2025, 4, 13), 70), Fish);                      // Palm Sunday
    EXPECT_EQ(Fast(QDate(2025, 4, 18), 75), "");                        // Great Friday
    EXPECT_EQ(Fast(QDate(2022, 3, 25), 75), "   Wine allowed");         // ... on the Annunciation
    EXPECT_EQ(Fast(QDate(2025, 4, 17), 74), WineOil);                   // Great Thursday
    EXPECT_EQ(Fast(QDate(2025, 4, 19), 76), "   Wine allowed");         // Great Saturday
}

TEST_F(FastingRules, FastFreeWeeksAndCheesefare)
{
    EXPECT_EQ(Fast(QDate(2025, 4, 25), 82), "   Fast Free Week");       // Bright Friday
    EXPECT_EQ(Fast(QDate(2025, 2, 14), 12), "   Fast Free Week");
    EXPECT_EQ(Fast(QDate(2025, 6, 13), 131), "   Fast Free Week");
    EXPECT_EQ(Fast(QDate(2025, 2, 23), 21), "   Meat-fare Sunday");
    EXPECT_EQ(Fast(QDate(2025, 2, 28), 26), "   Cheese-fare Week");
    EXPECT_EQ(Fast(QDate(2025, 3, 2), 28), "   Cheese-fare Sunday");
}

TEST_F(FastingRules, ApostlesFastNeedsItsCycleDays)
{
    const QDate saturday(2020, 6, 20);
    EXPECT_EQ(Fast(saturday, 150), std::string("   Apostles' Fast") + Fish);
    EXPECT_EQ(Fast(saturday, 133), "");   // before the fast begins that year
    EXPECT_EQ(Fast(QDate(2020, 6, 16), 134), std::string("   Apostles' Fast") + WineOil);   // Tuesday
    EXPECT_EQ(Fast(QDate(2020, 6, 15), 180), "   Apostles' Fast");   // Monday
    EXPECT_EQ(Fast(QDate(2020, 6, 15), 181), "");
}

TEST_F(FastingRules, NativityFastAndChristmastide)
{
    EXPECT_EQ(Fast(QDate(2029, 12, 22), 300), std::string("   Nativity Fast") + WineOil);    // Saturday, forefeast
    EXPECT_EQ(Fast(QDate(2025, 11, 17), 300), "   Nativity Fast");                          // Monday
    EXPECT_EQ(Fast(QDate(2020, 11, 17), 300), std::string("   Nativity Fast") + WineOil);   // Tuesday
    EXPECT_EQ(Fast(QDate(2021, 11, 16), 300), std::string("   Nativity Fast") + Fish);      // Tuesday, feast
    EXPECT_EQ(Fast(QDate(2025, 11, 23), 300), std::string("   Nativity Fast") + Fish);      // Sunday
    EXPECT_EQ(Fast(QDate(2020, 12, 25), 300), "   Fast Free");                              // Friday
    EXPECT_EQ(Fast(QDate(2030, 1, 2), 330), "   Fast Free Period");                         // Wednesday
    EXPECT_EQ(Fast(QDate(2021, 1, 5), 330), std::string(FastDay) + WineOil);                // Tuesday, strict
    EXPECT_EQ(Fast(QDate(2021, 1, 6), 330), "   Fast Free");
}

TEST_F(FastingRules, DormitionFast)
{
    EXPECT_EQ(Fast(QDate(2025, 8, 6), 185), std::string("   Dormition Fast") + Fish);     // Wednesday, Transfiguration
    EXPECT_EQ(Fast(QDate(2024, 8, 6), 185), std::string("   Dormition Fast") + Fish);     // ... on a Tuesday
    EXPECT_EQ(Fast(QDate(2025, 8, 9), 188), std::string("   Dormition Fast") + WineOil);  // Saturday
    EXPECT_EQ(Fast(QDate(2025, 8, 12), 191), "   Dormition Fast");                        // Tuesday
    EXPECT_EQ(Fast(QDate(2025, 8, 15), 194), std::string(FastDay) + Fish);                // Friday, the feast itself
    EXPECT_EQ(Fast(QDate(2025, 8, 22), 201), FastDay);                                   // Friday, after the fast
}

TEST_F(FastingRules, KeyFollowsTheCalendarInUse)
{
    Select(QDate(2025, 1, 7), true);   // Julian December 25
    EXPECT_EQ(engine.GetDateKey(), "12/25");
    EXPECT_EQ(engine.GetFastingText(), "   Fast Free");
    Select(QDate(2025, 1, 7), false);
    EXPECT_EQ(engine.GetDateKey(), "01/07");
    EXPECT_EQ(engine.GetFastingText(), "");
}

// The first and last days of the rules' windows and the days just outside them, and each
// rule and exception on a real day; the key is the old date on old-calendar rows.
TEST_F(FastingRules, RuleBoundariesOnRealDays)
{
    const std::string nativity = "   Nativity Fast";
    const struct {
        QDate day;
        std::string fast;
        bool oldCalendar = false;
    } cases[] = {
        {QDate(2025, 3, 8), WineOil},                                  // ch 34, first Saturday of Lent
        {QDate(2025, 4, 2), WineOil},                                  // ch 59
        {QDate(2025, 4, 3), WineOil},                                  // ch 60
        {QDate(2025, 4, 4), "   Wine allowed"},                        // ch 61
        {QDate(2025, 4, 30), std::string(FastDay) + WineOil},          // ch 87, Wednesday
        {QDate(2025, 5, 28), std::string(FastDay) + Fish},             // ch 115, Apodosis of Pascha
        {QDate(2025, 6, 11), "   Fast Free Week"},                     // ch 129 on a wine-and-oil feast
        {QDate(2025, 11, 20), std::string("   Nativity Fast") + WineOil},   // Thursday
        {QDate(2025, 11, 24), std::string("   Nativity Fast") + Fish},      // Monday, feast
        {QDate(2025, 2, 9), ""},                                       // ch 7
        {QDate(2025, 2, 10), "   Fast Free Week"},                     // ch 8
        {QDate(2025, 2, 15), "   Fast Free Week"},                     // ch 13
        {QDate(2025, 2, 16), ""},                                      // ch 14
        {QDate(2010, 1, 27), "   Fast Free Week"},                     // ch 10, Wednesday, wine-and-oil feast
        {QDate(2018, 2, 2), "   Fast Free Week"},                      // ch 12, Friday, fish feast
        {QDate(2016, 3, 9), "   Cheese-fare Week"},                    // ch 24, Wednesday, wine-and-oil feast
        {QDate(2023, 2, 24), "   Cheese-fare Week"},                   // ch 26, Friday, wine-and-oil feast
        {QDate(2022, 3, 9), ""},                                       // ch 31, Wednesday, wine-and-oil feast
        {QDate(2025, 3, 16), WineOil},                                 // ch 42, a Sunday of Lent
        {QDate(2020, 3, 9), WineOil}, {QDate(2012, 3, 9), WineOil},    // ch 36, 40 on Lenten wine-and-oil days
        {QDate(2008, 3, 24), WineOil}, {QDate(2006, 3, 24), WineOil},  // ch 43, 47
        {QDate(2025, 3, 24), WineOil}, {QDate(2023, 3, 24), WineOil},  // ch 50, 54
        {QDate(2012, 3, 26), WineOil}, {QDate(2004, 3, 26), WineOil},  // ch 57, 61
        {QDate(2029, 3, 26), WineOil}, {QDate(2021, 4, 23), WineOil},  // ch 64, 68
        {QDate(2001, 4, 7), Fish, true},                               // ch 69 on the Annunciation
        {QDate(2031, 4, 7), WineOil, true},                            // ch 71 on the Annunciation
        {QDate(2010, 4, 7), "   Fast Free Week", true},                // ch 80 on the Annunciation
        {QDate(2012, 6, 8), "   Fast Free Week"},                      // ch 131, Friday, wine-and-oil feast
        {QDate(2025, 6, 24), std::string("   Apostles' Fast") + Fish},  // Tuesday, fish feast
        {QDate(2025, 6, 28), std::string("   Apostles' Fast") + Fish},  // Saturday, last day
        {QDate(2025, 6, 29), ""},                                       // Sunday after the fast
        {QDate(2025, 7, 31), ""},                                       // Thursday before the Dormition fast
        {QDate(2025, 8, 1), "   Dormition Fast"},                       // Friday
        {QDate(2025, 8, 3), std::string("   Dormition Fast") + WineOil},   // Sunday
        {QDate(2025, 8, 14), "   Dormition Fast"},                      // Thursday
        {QDate(2024, 8, 29), std::string(FastDay) + WineOil},           // Thursday, strict
        {QDate(2025, 9, 14), std::string(FastDay) + WineOil},           // Sunday, strict
        {QDate(2025, 10, 1), std::string(FastDay) + WineOil},           // Wednesday, wine-and-oil feast
        {QDate(2025, 11, 14), std::string(FastDay) + Fish},             // Friday before the Nativity fast
        {QDate(2025, 11, 15), nativity + Fish},                         // Saturday
        {QDate(2025, 12, 4), nativity + Fish},                          // Thursday, wine-and-oil feast
        {QDate(2026, 12, 19), nativity + Fish},                         // Saturday before the forefeast
        {QDate(2026, 12, 20), nativity + WineOil},                      // Sunday of the forefeast
        {QDate(2022, 12, 24), nativity + WineOil},                      // Saturday, the eve
        {QDate(2029, 12, 24), nativity + WineOil},                      // Monday, the eve
        {QDate(2029, 12, 26), "   Fast Free Period"},                   // Wednesday
    };
    for (const auto& [day, expected, oldCalendar] : cases) {
        Select(day, oldCalendar);
        EXPECT_EQ(engine.GetFastingText(), expected) << day.toString(Qt::ISODate).toStdString() << oldCalendar;
    }
    EXPECT_EQ(Fast(QDate(2025, 10, 15), 76), "   Wine allowed");        // Lent wins over Wednesday
    EXPECT_EQ(Fast(QDate(2026, 3, 25), 73), WineOil);                   // Passion Week feast, no fish
}

// Every entry is a real "mm/dd" day and appears once; the ranges start and end right.
TEST_F(FastingRules, DateTablesHoldDistinctDays)
{
    auto check = [](const auto& table) {
        std::set<std::string> seen;
        for (const char* entry : table) {
            ASSERT_NE(entry, nullptr);
            EXPECT_TRUE(QDate::fromString(QString("2000/") + entry, "yyyy/MM/dd").isValid()) << entry;
            EXPECT_TRUE(seen.insert(entry).second) << entry;
        }
    };
    check(TCalendarEngine::StrictFastDates);
    check(TCalendarEngine::ApostlesFastDates);
    check(TCalendarEngine::DormitionFastDates);
    check(TCalendarEngine::NativityFastDates);
    check(TCalendarEngine::NativityForefeastDates);
    check(TCalendarEngine::ChristmastideDates);
    check(TCalendarEngine::FishAllowedFeastDates);
    check(TCalendarEngine::WineOilFeastDates);
    check(TCalendarEngine::LentWineOilDates);
    EXPECT_STREQ(TCalendarEngine::ApostlesFastDates.back(), "06/28");
    EXPECT_STREQ(TCalendarEngine::NativityFastDates.back(), "12/24");
    EXPECT_STREQ(TCalendarEngine::ChristmastideDates.back(), "01/04");
}

} // namespace
