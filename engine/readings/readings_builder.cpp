// Page assembly: the readings files check, the page order, the reading fetch,
// the Matins Gospel, the Matins of Great Saturday, the Royal Hours and the
// Hours and Vespers of the moveable cycle.
#include "readings_builder.h"

#include "lectionary.h"
#include "readings_text.h"

#include <algorithm>
#include <utility>
#include <vector>

using namespace readings_text;

// Only references are stored, so the calendar, reader, settings and message sink must outlive the
// builder.
TReadingsBuilder::TReadingsBuilder(const TCalendarEngine& calendar, TBibleReader& reader,
                                   const ILiveSettings& settings, IMessageSink& messages)
    : FCalendar(calendar), FReader(reader), FSettings(settings), FMessages(messages)
{
}

std::string BuildBibleReadingsPage(const TCalendarEngine& calendar, TBibleReader& reader,
                                   const ILiveSettings& settings, IMessageSink& messages)
{
    // Each call builds a fresh builder, so no day state carries over from an earlier page.
    return TReadingsBuilder(calendar, reader, settings, messages).BuildBibleReadingsPage();
}

std::string TReadingsBuilder::MissingFilesMessage()
{
    // The three file names are checked in order. A name already listed is skipped, so a file
    // shared by two parts is reported once. builtIn and installed record where the missing files
    // live, which picks the advice given.
    std::vector<std::string> missing;
    bool builtIn = false, installed = false;
    for (const std::string* name :
         {&FReader.FOldTReadingsFile, &FReader.FNewTReadingsFile, &FReader.FApocReadingsFile}) {
        if (std::find(missing.begin(), missing.end(), *name) != missing.end() || FReader.BibleFileReadable(*name))
            continue;
        missing.push_back(*name);
        (TBibleReader::InProgramFolder(*name) ? builtIn : installed) = true;
    }
    // An empty string tells the caller that every readings file can be read.
    if (missing.empty()) return {};

    std::string text;
    if (missing.size() == 1)
        text = "The file \"" + missing[0] + "\" is";
    else if (missing.size() == 2)
        text = "The files \"" + missing[0] + "\" and \"" + missing[1] + "\" are";
    else
        text = "The files \"" + missing[0] + "\", \"" + missing[1] + "\" and \"" + missing[2] +
               "\" are";
    // Advice follows where the missing files are. With none outside the program folder, reinstall
    // the program; with none inside it, use the Preferences dialog; with some in each place, give
    // both.
    if (!installed)
        text += " damaged or missing from the application"
                " directory. Please manually replace the file(s) or reinstall the"
                " Selvarion program.";
    else if (!builtIn)
        text += " damaged or missing from the"
                " application data directory. Please replace the file(s) or try"
                " uninstalling and then reinstalling the file(s) from the Bible"
                " Files page of the Preferences dialog box.";
    else
        text += " damaged or missing from the application"
                " data directory and/or the application directory. Please replace the"
                " file(s) or try uninstalling and then reinstalling the file(s) from"
                " the Bible Files page of the Preferences dialog box. If one or more"
                " of the files has a \".dat\" extension, then it may be necessary to"
                " manually replace the file(s) or reinstall the Selvarion program.";
    return text;
}

void TReadingsBuilder::MapPart(int part)
{
    // Any part other than 0 or 1 opens the Apocrypha file.
    const std::string& name = part == 0   ? FReader.FOldTReadingsFile
                              : part == 1 ? FReader.FNewTReadingsFile
                                          : FReader.FApocReadingsFile;
    FReader.MapBibleFile(name);
    // UnboundSearchForVerses reads FMappedTestament to turn a book index into a book number when
    // no search is active. It must therefore change whenever the mapped file does.
    FReader.FMappedTestament = part;
}

void TReadingsBuilder::SetDay()
{
    // The date key follows the shifted date when Old() holds, but the weekday always comes from
    // the civil date. Qt numbers Monday 1 to Sunday 7, so Sunday gives 7 % 7 + 1 = 1, Monday 2,
    // and Saturday 6 % 7 + 1 = 7.
    const QDate shown = Old() ? FCalendar.FOldDateShifted : FCalendar.FCivilDate;
    FDateKey = DateKey(shown);
    FWeekday = FCalendar.FCivilDate.dayOfWeek() % 7 + 1;
    FCycleDay = FCalendar.GetCycleDay();
}

std::string TReadingsBuilder::BuildBibleReadingsPage()
{
    // The files are checked both before and after the page is read. If either check finds a
    // problem, the page is discarded and only the message is shown.
    std::string missing = MissingFilesMessage();
    if (missing.empty()) {
        std::string page = ReadPage();
        // A file that changed while the page was read is told as one found changed before.
        missing = MissingFilesMessage();
        if (missing.empty()) return page;
    }
    FMessages.ShowMessage(missing);
    return {};
}

std::string TReadingsBuilder::ReadPage()
{
    // The reader shows one message of the whole page. The page is read from the New Testament
    // file, as it now stands, unless a section opens another.
    const TBibleReader::TRequest request(FReader);
    // Sections that open another part map part 1 back before returning, so each section starts
    // from the New Testament file.
    MapPart(1);

    SetDay();
    const std::string& k = FDateKey;
    const int w = FWeekday;
    const int ch = FCycleDay;
    // Such a day shows nothing but its fixed feast readings.
    if (IsFixedReadingsOnlyDay()) return GetFixedInfo(GetSundayFeastKey());

    std::string page;
    if (IsFixedReadingsFirstDay()) page += GetFixedInfo(GetSundayFeastKey()) + CRLF3;
    // A Saturday that falls on one of these eves gets no day title.
    const bool eveOnSaturday = w == 7 && OneOf(k, {"01/05", "09/08", "12/24"});
    if (!eveOnSaturday) page += GetDayTitle() + CRLF2;
    if (ch == 70) page += GetHoursAndVespersReadings() + CRLF3;
    if (ch == 76) page += GetMatinsReadings() + CRLF2;
    if ((ch % 7 == 0 || (ch >= 71 && ch <= 76)) && !OneOf(ch, {77, 119, 126, 133}))
        page += GetMatinsGospelVerses() + CRLF3;
    if (ch == 75) page += GetRoyalHoursReadings() + CRLF3;
    const bool lenten = IsLentenWeekday(ch);
    if (lenten || (ch >= 71 && ch <= 76) || OneOf(ch, {101, 116, 119, 126, 133}))
        page += GetHoursAndVespersReadings() + CRLF3;
    if (OneOf(ch, {116, 119, 126, 133})) page += GetMatinsGospelVerses() + CRLF3;

    // The fixed section already holds the Liturgy on these days.
    const bool fixedLiturgy = (w == 7 && k == "09/08") ||
                              ((w == 1 || w == 7) && OneOf(k, {"12/24", "01/05"})) ||
                              (w == 1 && k == "01/01");
    // On Lenten weekdays and day 75 only a Liturgy heading is written, not daily readings. The
    // Meeting on 02/02 (cycle days 24, 26, 29) and 03/25 get no heading. A daily row of 0 falls
    // back to "Liturgy".
    if (lenten || ch == 75) {
        const bool meeting = OneOf(ch, {24, 26, 29}) && k == "02/02";
        if (!meeting && k != "03/25") {
            const int row = FindDailyRecord(FCycleDay);
            std::string heading = UpperCase(row ? std::string(DailyRow(row).Note) : "Liturgy");
            if (IsNoLiturgyLentenDay(ch) && OneOf(k, {"02/24", "03/09"}))
                heading = "LITURGY OF THE PRESANCTIFIED GIFTS";
            page += heading;
        }
    } else if (!fixedLiturgy) {
        page += GetDailyInfo();
    }

    if (IsSaturdaySundayFixedDay()) {
        // When the fixed section already holds the Liturgy, no daily text precedes it, so no
        // separator is added.
        if (!fixedLiturgy) page += CRLF3;
        page += GetFixedInfo(GetSaturdaySundayFeastKey());
    }

    const bool next = IsReadingsFromNextDay();
    if (next || IsReadingsFromPreviousDay()) {
        const QDate other = FCalendar.FCivilDate.addDays(next ? 1 : -1);
        page += CRLF2 + (next ? "For " : "From ") + WeekdayName(other) + ":" + CRLF2;
        // The cycle day is moved by one before GetDailyInfo runs again, so the appended readings
        // are those of the other day.
        FCycleDay = static_cast<uint16_t>(next ? FCycleDay + 1 : FCycleDay - 1);
        page += GetDailyInfo();
    }
    return page;
}

std::string TReadingsBuilder::Reading(const std::string& key, const char* part)
{
    // For example, Reading("76", "M1") looks up the code "76,M1".
    FReadingCode = key + "," + part;
    return GetReadingInfo();
}

std::string TReadingsBuilder::GetReadingInfo()
{
    // A row of 0 means no reading record. The error text then stands in the page where the reading
    // would be.
    const int row = FindReadingRecord(FReadingCode, FCycleDay);
    if (row == 0) return "  An error occured in the GetReadingInfo function";
    const TReadingRecord& reading = ReadingRow(row);
    FReference = reading.Reference;
    FBook = static_cast<uint16_t>(reading.Book);
    std::string text = CRLF2 + FReference + CRLF2 + "    ";

    // Pieces form a chain: the first is "<code>,1" and each names the next in NextPiece. An empty
    // NextPiece ends the reading, so "76,M1" starts at "76,M1,1".
    FPieceCode = FReadingCode + ",1";
    for (;;) {
        const int pieceRow = FindVerseRecord(FPieceCode, FCycleDay);
        if (pieceRow == 0) return "  An error occured in the GetVerseInfo function";
        const TVerseRecord& piece = VerseRow(pieceRow);
        std::string passage = FReader.GetPassageText(
            FBook, std::string(piece.StartChapter), std::string(piece.StartVerse),
            std::string(piece.EndChapter), std::string(piece.EndVerse), false,
            FSettings.ShowVerseNumbers());
        // A piece spanning chapters has its line breaks turned into spaces and its runs of spaces
        // collapsed, so it reads as one paragraph.
        if (piece.StartChapter != piece.EndChapter)
            passage = TBibleReader::CollapseSpaces(TBibleReader::LineBreaksToSpaces(passage));
        text += " ";
        text += TrimLeftBlanks(passage);
        if (piece.NextPiece.empty()) break;
        FPieceCode = FReadingCode + "," + std::string(piece.NextPiece);
    }
    return text;
}

int TReadingsBuilder::MatinsGospelRowOfDay() const
{
    const int ch = FCycleDay;
    // Outside cycle days 70 to 126 the row cycles weekly through rows 1 to 11. Weeks are counted
    // from this year's All Saints Sunday, or the previous one before it is reached. At 30 days the
    // count is 30 / 7 = 4, giving row 5; at 80 days it is 11 % 11 = 0, giving row 1.
    if (ch < 70 || ch > 126) {
        const QDate& d = FCalendar.FCivilDate;
        const QDate& from = d < FCalendar.FAllSaintsSunday ? FCalendar.FAllSaintsSundayPrevious
                                                          : FCalendar.FAllSaintsSunday;
        return static_cast<int>((from.daysTo(d) / 7) % 11) + 1;
    }
    static constexpr std::pair<int, int> rows[] = {
        {70, 12}, {71, 14}, {72, 15}, {73, 16}, {74, 17}, {75, 18}, {76, 30}, {84, 1},
        {91, 3},  {98, 4},  {105, 7}, {112, 8}, {116, 31}, {119, 10}, {126, 32}};
    for (const auto& [day, row] : rows)
        if (day == ch) return row;
    // A cycle day in 70 to 126 that is not in the table gives 0, which the caller shows as an
    // error.
    return 0;
}

std::string TReadingsBuilder::MatinsPassage(int row, bool chapterHeadings)
{
    const TMatinsGospelRecord& r = MatinsGospelRow(row);
    return FReader.GetPassageText(r.Book, std::string(r.StartChapter), std::string(r.StartVerse),
                                  std::string(r.EndChapter), std::string(r.EndVerse),
                                  chapterHeadings, FSettings.ShowVerseNumbers());
}

std::string TReadingsBuilder::GetMatinsGospelVerses()
{
    FMatinsGospelRow = static_cast<uint16_t>(MatinsGospelRowOfDay());
    if (FMatinsGospelRow == 0) return "  An error occured in the GetMatinsGospelVerses function";
    const int row = FMatinsGospelRow;
    const std::string heading(MatinsGospelRow(row).Heading);

    // Rows 18 to 29 are the twelve Passion Gospels, each under its own heading. Only the first
    // passage is read with chapter headings.
    if (row == 18) {   // the Twelve Passion Gospels keep their paragraphs
        std::string text = heading + CRLF2 + MatinsPassage(18, true);
        for (int r = 19; r <= 29; ++r)
            text += CRLF2 + std::string(MatinsGospelRow(r).Heading) + CRLF2 + MatinsPassage(r, false);
        return text;
    }
    // Like GetReadingInfo, a passage across chapters is flattened into one paragraph and starts
    // with one space.
    auto flat = [&](int r) {
        std::string passage = MatinsPassage(r, false);
        const TMatinsGospelRecord& rec = MatinsGospelRow(r);
        if (rec.StartChapter != rec.EndChapter)
            passage = TBibleReader::CollapseSpaces(TBibleReader::LineBreaksToSpaces(passage));
        std::string joined = " ";
        joined += TrimLeftBlanks(passage);
        return joined;
    };
    if (row == 12)   // Palm Sunday: two pieces of one chapter under one heading
        return heading + CRLF2 + flat(12) + " " + TrimBlanks(MatinsPassage(13, false));
    return heading + CRLF2 + "    " + flat(row);
}

std::string TReadingsBuilder::GetMatinsReadings()
{
    // Only cycle day 76 has Matins readings. The first comes from the Old Testament file and the
    // next two from the New Testament file.
    if (FCycleDay != 76) return {};
    MapPart(0);
    std::string text = "MATINS" + Reading("76", "M1");
    MapPart(1);
    return text + Reading("76", "M2") + Reading("76", "M3");
}

std::string TReadingsBuilder::GetRoyalHoursReadings()
{
    // Day 75 uses its own codes; otherwise January 3 to 5 use the "TheoRH" codes and any other
    // date uses "NativRH".
    const std::string key = FCycleDay == 75                             ? "75"
                            : OneOf(FDateKey, {"01/03", "01/04", "01/05"}) ? "TheoRH"
                                                                          : "NativRH";
    // On December 22 to 24 the Third Hour's first reading comes from the Apocrypha file.
    const bool baruch = OneOf(FDateKey, {"12/22", "12/23", "12/24"});
    std::string text = "ROYAL HOURS" + CRLF2;
    const char* hours[] = {"FIRST HOUR", "THIRD HOUR", "SIXTH HOUR", "NINTH HOUR"};
    const char* prefixes[] = {"1H", "3H", "6H", "9H"};
    // Each hour reads "<prefix>1" from the Old Testament or Apocrypha file, then "<prefix>2" and
    // "<prefix>3" from the New Testament file, such as "3H1", "3H2", "3H3".
    for (int i = 0; i < 4; ++i) {
        const std::string p = prefixes[i];
        if (i > 0) text += CRLF2;
        MapPart(i == 1 && baruch ? 2 : 0);
        text += hours[i] + Reading(key, (p + "1").c_str());
        MapPart(1);
        text += Reading(key, (p + "2").c_str()) + Reading(key, (p + "3").c_str());
    }
    return text;
}

std::string TReadingsBuilder::GetHoursAndVespersReadings()
{
    const int ch = FCycleDay;
    const std::string day = std::to_string(ch);
    MapPart(0);
    std::string text;
    // Days 24 to 69 and 71 to 73 open with a Sixth Hour reading; day 74 opens with a First Hour
    // reading.
    if ((ch >= 24 && ch <= 69) || (ch >= 71 && ch <= 73))
        text += "SIXTH HOUR" + Reading(day, "6H") + CRLF3;
    else if (ch == 74)
        text += "FIRST HOUR" + Reading(day, "1H") + CRLF3;
    text += "VESPERS" + Reading(day, "V1");
    if (ch == 133 || ch == 140) MapPart(2);
    // Days 24 and 26 have only V1. V3 is left out on Lenten weekdays and on days 71 to 73.
    if (ch != 24 && ch != 26) {
        text += Reading(day, "V2");
        if (!IsLentenWeekday(ch) && !(ch >= 71 && ch <= 73)) text += Reading(day, "V3");
    }
    // On day 76, V4 to V15 come from the part then open, which is the Old Testament file, and V16
    // from the Apocrypha file.
    if (ch == 76) {
        for (int v = 4; v <= 15; ++v) text += Reading(day, NumberedPart("V", v).c_str());
        MapPart(2);
        text += Reading(day, "V16");
    }
    // The New Testament file is left open, as ReadPage and the reader expect after each section.
    MapPart(1);
    return text;
}
