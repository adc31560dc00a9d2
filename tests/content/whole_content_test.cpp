// The whole year's content: every source written, every document sound and naming its day.
#include <gtest/gtest.h>

#include <QDate>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>

#include <unistd.h>

#include "content_api.h"
#include "content_test_support.h"
#include "rtf_document.h"

namespace {

using contentsrc::Day;

// A linear search that returns the first day whose key matches, or nullptr when no day has that
// key.
const Day* FindDay(const std::vector<Day>& days, uint16_t key)
{
    for (const Day& day : days)
        if (day.key == key)
            return &day;
    return nullptr;
}

} // namespace

// Any warning gathered while reading the sources fails the test. Each library must hold 368 days,
// none may be a placeholder, and each day needs at least one commemoration with life paragraphs
// (lives) or hymns (hymns).
TEST(WholeContent, EveryDayHasWrittenLivesAndHymns)
{
    const auto& year = contenttest::SourceYear();
    for (const std::string& warning : year.warnings)
        ADD_FAILURE() << warning;
    // ASSERT rather than EXPECT: a wrong count stops the test before the per-day loops report
    // every day.
    ASSERT_EQ(year.lives.size(), 368u);
    ASSERT_EQ(year.hymns.size(), 368u);
    for (const Day& day : year.lives) {
        EXPECT_FALSE(day.placeholder) << "lives " << day.key;
        bool hasLife = false;
        for (const auto& c : day.commemorations)
            hasLife = hasLife || !c.paragraphs.empty();
        EXPECT_TRUE(hasLife) << "no life on " << day.key;
    }
    for (const Day& day : year.hymns) {
        EXPECT_FALSE(day.placeholder) << "hymns " << day.key;
        bool hasHymn = false;
        for (const auto& c : day.commemorations)
            hasHymn = hasHymn || !c.hymns.empty();
        EXPECT_TRUE(hasHymn) << "no hymn on " << day.key;
    }
}

// For each lives day, the hymns library must hold the same key with the same commemoration titles
// in the same order, and no title may appear twice within a day.
TEST(WholeContent, HymnsAndLivesKeepTheSameCommemorations)
{
    const auto& year = contenttest::SourceYear();
    for (const Day& lives : year.lives) {
        const Day* hymns = FindDay(year.hymns, lives.key);
        // ASSERT stops the test here, before the dereference of a day that is missing from the
        // hymns.
        ASSERT_NE(hymns, nullptr);
        if (lives.placeholder || hymns->placeholder)
            continue;   // reported by the test above
        std::vector<std::string> a, b;
        for (const auto& c : lives.commemorations)
            a.push_back(c.title);
        for (const auto& c : hymns->commemorations)
            b.push_back(c.title);
        // Keys above 10000 are tagged " new" in the failure message.
        EXPECT_EQ(a, b) << contentsrc::KeyText(lives.key) << (lives.key > 10000 ? " new" : "");
        // Putting the titles into a set shrinks the count only when a title repeats.
        EXPECT_EQ(std::set<std::string>(a.begin(), a.end()).size(), a.size()) << lives.key;
    }
}

TEST(WholeContent, FeastPeriodsLeadWithTheFeastsOrTheForefeastsOwnHymns)
{
    // Days first to last lead with `title`, singing the feast day's troparion and kontakion (none: the forefeast's own).
    const struct { uint16_t first, last, feast; const char* title; } periods[] = {
        {907, 907, 0, "Forefeast of the Nativity of the Theotokos"}, {909, 911, 908, "Afterfeast of the Nativity of the Theotokos"},
        {912, 912, 908, "Leavetaking of the Nativity of the Theotokos"}, {913, 913, 0, "Forefeast of the Exaltation"},
        {915, 920, 914, "Afterfeast of the Exaltation"}, {921, 921, 914, "Leavetaking of the Exaltation"},
        {1120, 1120, 0, "Forefeast of the Entry of the Theotokos"}, {1122, 1124, 1121, "Afterfeast of the Entry of the Theotokos"},
        {1125, 1125, 1121, "Leavetaking of the Entry"}, {1220, 1223, 0, "Forefeast of the Nativity of Christ"},
        {1224, 1224, 0, "Eve of the Nativity of Christ"}, {1226, 1230, 1225, "Afterfeast of the Nativity of Christ"},
        {1231, 1231, 1225, "Leavetaking of the Nativity"}, {102, 104, 0, "Forefeast of Theophany"}, {105, 105, 0, "Eve of Theophany"},
        {107, 113, 106, "Afterfeast of Theophany"}, {114, 114, 106, "Leavetaking of Theophany"}, {201, 201, 0, "Forefeast of the Meeting"},
        {203, 208, 202, "Afterfeast of the Meeting"}, {209, 209, 202, "Leavetaking of Meeting"}, {324, 324, 0, "Forefeast of Annunciation"},
        {326, 326, 325, "Leavetaking of Annunciation"}, {805, 805, 0, "Forefeast of the Transfiguration"},
        {807, 812, 806, "Afterfeast of the Transfiguration"}, {813, 813, 806, "Leavetaking of the Transfiguration"},
        {814, 814, 0, "Forefeast of the Dormition"}, {816, 822, 815, "Afterfeast of the Dormition"}, {823, 823, 815, "Leavetaking of the Dormition"},
    };
    // Keys are month × 100 + day, and each period stays within one month, so first to last runs
    // through consecutive days, such as 1226 to 1230.
    const auto& year = contenttest::SourceYear().hymns;
    for (const auto& period : periods)
        for (uint16_t key = period.first; key <= period.last; ++key) {
            // The lead is the day's first commemoration, and its two hymns are taken as troparion
            // (index 0) and kontakion (index 1).
            const auto& lead = FindDay(year, key)->commemorations.front();
            EXPECT_EQ(lead.title, period.title) << key;
            ASSERT_EQ(lead.hymns.size(), 2u) << key;
            for (size_t i = 0; i < 2; ++i) {
                const std::string kind = i ? "Kontakion" : "Troparion";
                if (!period.feast) {
                    // rfind with position 0 can only match at the start, so a result of 0 means
                    // the heading begins with this prefix.
                    EXPECT_EQ(lead.hymns[i].heading.rfind(kind + " of the Forefeast, Tone ", 0), 0u) << key;
                    continue;
                }
                const auto& feast = FindDay(year, period.feast)->commemorations.front().hymns.at(i);
                // The lead's heading must be the feast's heading with its first word replaced by
                // "<kind> of the Feast". A feast heading "Troparion, Tone 4" loses its first 9
                // characters and becomes "Troparion of the Feast, Tone 4". The words of the hymn
                // must also match the feast's word for word.
                EXPECT_EQ(lead.hymns[i].heading, kind + " of the Feast" + feast.heading.substr(kind.size())) << key;
                EXPECT_EQ(lead.hymns[i].paragraphs, feast.paragraphs) << key;
            }
        }
}

TEST(WholeContent, SaintsOfRecentTimesStandOnTheDayOfTheChurchThatKeepsThem)
{
    // Such a saint stands once, where the calendar of the church that glorified him shows his civil
    // day (St John (Maximovich) in both modes); the departed not glorified get no saint's hymn.
    enum { Old = 1, New = 2 };
    // title is matched as a substring of commemoration titles, and civilDays lists the civil dates
    // (month × 100 + day) of 2001 on which the saint must appear. modes is a bit set of the
    // calendars to check, and glorified chooses whether the saint's hymns must avoid or carry "for
    // the Departed".
    const struct {
        const char* title;
        std::set<int> civilDays;
        int modes;
        bool glorified = true;
    } saints[] = {
        {"(Maximovich)", {702}, Old | New}, {"Velimirovic", {318}, Old}, {"Seraphim of Vyritsa", {403}, Old},
        {"Popovic", {614}, Old}, {"Matrona (the Blind)", {502}, Old}, {"Luke, Archbishop of Simferopol", {611}, Old},
        {"Seraphim (Rose)", {902}, Old, false}, {"Gorazd", {904}, Old}, {"Sandovich", {906}, Old},
        {"Jonah, Bishop of Manchuria", {1020}, Old}, {"Tikhon, Patriarch of Moscow", {407, 1009}, Old},
        {"Innocent, Metropolitan of Moscow", {413, 1006}, Old}, {"Royal Martyrs", {717}, Old},
        {"Kochurov", {1113}, Old}, {"of Japan", {216}, Old}, {"Herman of Alaska", {809, 1213}, New},
        {"Gagastathis", {129}, New}, {"Raphael, Bishop of Brooklyn", {227}, New}, {"Gavrilia", {328}, New},
        {"Kalymnos", {407}, New}, {"Alexis Toth", {507}, New}, {"Sophrony of Essex", {711}, New},
        {"Païsios of the Holy Mountain", {712}, New}, {"Kontoglou", {713}, New, false},
        {"Florovsky", {811}, New, false}, {"Joseph the Hesychast", {816}, New}, {"Silouan", {924}, New},
        {"Lazarus (Moore)", {1127}, New, false}, {"Porphyrios of Kavsokalyvia", {1202}, New},
    };
    const auto& year = contenttest::SourceYear();
    for (const auto& saint : saints)
        for (const int mode : {Old, New}) {
            if (!(saint.modes & mode)) continue;
            std::set<int> shown;
            // 2001 is not a leap year, so the loop visits each of its 365 civil days once.
            for (QDate civil(2001, 1, 1); civil.year() == 2001; civil = civil.addDays(1)) {
                // The old calendar shows the Julian date, the new one 06/19 and 07/02 from own documents.
                const QDate date = mode == Old ? civil.addDays(-13) : civil;
                // On the old calendar, civil 2001-07-15 becomes 07-02, key 702. On the new
                // calendar, civil 07-02 becomes 702 + 10000 = 10702, the key of its own document.
                uint16_t key = date.month() * 100 + date.day();
                key += mode == New && (key == 619 || key == 702) ? 10000 : 0;
                // Each lives commemoration that matches records the civil date. A second match on
                // the same date cannot be inserted, and that is reported as the saint standing
                // twice on one day.
                for (const auto& c : FindDay(year.lives, key)->commemorations)
                    if (c.title.find(saint.title) != std::string::npos && !shown.insert(civil.month() * 100 + civil.day()).second)
                        ADD_FAILURE() << saint.title << " twice on " << key;
                // For each matching commemoration, each hymn heading must hold "for the Departed"
                // exactly when the saint is not glorified.
                for (const auto& c : FindDay(year.hymns, key)->commemorations)
                    for (const auto& hymn : c.hymns)
                        EXPECT_TRUE(c.title.find(saint.title) == std::string::npos ||
                                    (hymn.heading.find("for the Departed") == std::string::npos) == saint.glorified)
                            << saint.title;
            }
            // An exact set comparison: the saint must appear on every listed civil date and on no
            // other date under this calendar.
            EXPECT_EQ(shown, saint.civilDays) << saint.title << (mode == Old ? ", old calendar" : ", new calendar");
        }
}

TEST(WholeContent, TheFiguresScriptCountsEachLifeOnceAndWhoseHymnsEachSings)
{
    int lives = 0, feast = 0;
    // Keys at or above 10000 are left out, so only commemorations on keys below 10000 are counted.
    for (const Day& day : contenttest::SourceYear().lives) lives += day.key < 10000 ? day.commemorations.size() : 0;
    for (const Day& day : contenttest::SourceYear().hymns)
        for (const auto& c : day.commemorations)
            feast += day.key < 10000 && !c.hymns.empty() && c.hymns[0].heading.find(" of the Feast, ") != std::string::npos;
    // An empty table of ranks: the script reports the lives alone.
    const std::string levels = testing::TempDir() + "selv_levels_" + std::to_string(getpid()) + ".tsv";
    // Writes only the header row of the table.
    std::ofstream(levels) << "month\tday\ttitle\tlevel\tlevel_name\tkind\ttradition\n";
    // SELV_PYTHON and SELV_SOURCE_DIR are string literals joined at compile time. Each path is
    // quoted so that spaces survive the shell.
    FILE* pipe = popen(("\"" SELV_PYTHON "\" \"" SELV_SOURCE_DIR "/tools/contentgen/content_figures.py\" --levels \"" + levels + "\"").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out(65536, '\0');
    // A single fread of at most 65536 bytes; the resize trims the buffer to what was actually
    // read.
    out.resize(std::fread(out.data(), 1, out.size(), pipe));
    // pclose returns the script's exit status, which must be 0.
    EXPECT_EQ(pclose(pipe), 0);
    std::remove(levels.c_str());
    // The text before the first newline must read "lives: N", where N is the count worked out
    // above.
    EXPECT_EQ(out.substr(0, out.find('\n')), "lives: " + std::to_string(lives));
    // Own hymns are counted apart from an order's common hymns and from the feast's sung after it.
    const auto figure = [&out](const std::string& kind) {
        // A figure is a line that starts with two spaces, "kind: " and a number. The number begins
        // kind.size() + 5 characters after the newline: the newline, two spaces, colon and space.
        // For "own hymns" (9 characters), that is 14. A figure missing from the output reads as
        // -1.
        const auto at = out.find("\n  " + kind + ": ");
        return at == std::string::npos ? -1 : std::atoi(out.c_str() + at + kind.size() + 5);
    };
    // The four figures must split the lives between them with nothing left over, so together they
    // add up to the lives count.
    EXPECT_EQ(figure("own hymns") + figure("common hymns of their order") + figure("the feast's hymns") + figure("no hymns"), lives);
    EXPECT_EQ(figure("the feast's hymns"), feast);
    EXPECT_GE(figure("own hymns"), 476);
}

// Each document in both libraries must load, be well-formed RTF, hold no "PLACEHOLDER" text, and
// contain each commemoration title in capitals, RTF-escaped.
TEST(WholeContent, EveryDocumentIsSoundRtfAndNamesItsDay)
{
    const auto& year = contenttest::SourceYear();
    // Pairs each library's source days with the loader that reads its documents by key.
    const std::pair<const std::vector<Day>*, const char* (*)(uint16_t)> libraries[] = {
        {&year.lives, LoadLivesFromResource}, {&year.hymns, LoadTropFromResource}};
    for (const auto& [days, load] : libraries) {
        for (const Day& day : *days) {
            const char* document = load(day.key);
            // ASSERT stops the test before a null document would be used to build the string.
            ASSERT_NE(document, nullptr) << day.key;
            const std::string text(document);
            EXPECT_TRUE(contenttest::IsWellFormedRtf(text)) << day.key;
            EXPECT_EQ(text.find("PLACEHOLDER"), std::string::npos) << day.key;
            for (const auto& c : day.commemorations)
                EXPECT_NE(text.find(contentsrc::RtfEscape(contentsrc::Upper(c.title))), std::string::npos)
                    << day.key << ": " << c.title;
        }
    }
    const std::string lives = LoadLivesFromResource(101);
    EXPECT_NE(lives.find("Times New Roman"), std::string::npos);
    // \fs24 is the RTF font size in half-points, which makes 12 points.
    EXPECT_NE(lives.find("\\fs24"), std::string::npos);
}
