/*
 * Tests the date box and the main window it drives. Windows are built with the OldCalendar option
 * set first, and days are shown through the shared environment. Helpers write files into the data
 * directory and scan a document for centred blocks and bold runs that are not blank, to show that
 * loading kept the formatting. Tests check the captions, hints, personal file name per page and
 * calendar, page text against the library's document, the tint and Delete File of personalized
 * pages, the range messages at each calendar's ends, the editor layout and the status bar text.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QScrollBar>
#include <QStatusTipEvent>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>

#include "app_windows.h"
#include "content_api.h"
#include "custom_calendar.h"
#include "fifo_watch.h"
#include "rtf.h"
#include "rz_panel.h"

namespace {

// The exact text expected each time an old calendar step would leave the supported range.
const QString RangeMessage = QStringLiteral(
    "This implementation of the Old Calendar is only accurate from March 1, 1900 to February 28, 2084");

// A failed open fails the assertion and ends only this helper. The file is closed when the QFile
// goes out of scope, so the data is written before the caller goes on.
void WriteFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(data);
}

// Any block whose alignment includes the horizontal centre bit counts, AlignCenter as well as
// AlignHCenter.
bool HasCentredBlock(const QTextDocument& doc)
{
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        if (b.blockFormat().alignment() & Qt::AlignHCenter)
            return true;
    return false;
}

// A fragment counts only if its weight is at least Bold and it has non-blank text, so bold spaces
// alone do not pass.
bool HasBoldRun(const QTextDocument& doc)
{
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().fontWeight() >= QFont::Bold && !it.fragment().text().trimmed().isEmpty())
                return true;
    return false;
}

class DateBoxTest : public ::testing::Test {
protected:
    // The option must be set before Create so that the windows start in the requested calendar.
    void CreateWindows(bool oldCalendar)
    {
        env.SetOption(QStringLiteral("OldCalendar"), oldCalendar);
        env.Create();
    }
    // The editor's Base colour, which is tinted for a personalized page and matches the main
    // window's palette otherwise.
    QColor PageColour() const { return env.main->MainRichEdit->palette().color(QPalette::Base); }
    QTextDocument& Page() const { return *env.main->MainRichEdit->document(); }
    TDateBox& Box() const { return *env.dateBox; }

    TAppWindows env;
};

} // namespace

TEST_F(DateBoxTest, ChristmasOnTheNewCalendarFillsBarsCaptionsAndPage)
{
    CreateWindows(false);
    env.ShowDate(QDate(2024, 12, 25));
    EXPECT_EQ(env.main->DateBar->Caption(), "Wednesday, December 25, 2024");
    EXPECT_EQ(env.main->InfoBar->Caption().toStdString(), Box().GetDayDescription());
    EXPECT_FALSE(env.main->InfoBar->Caption().isEmpty());
    EXPECT_EQ(Box().Month->Caption(), "December");
    EXPECT_EQ(Box().Year->Caption(), "2024");
    EXPECT_EQ(env.main->Hint(), "Viewing troparia and kontakia for December 25");
    EXPECT_EQ(env.main->StatusPanel1->text(), env.main->Hint());
    // The personal file name is month-day with the page's extension, here 12-25.trp in the data
    // directory.
    EXPECT_EQ(env.main->FPersonalFileName, env.DataDir() + "12-25.trp");

    // The library's document, with its formatting.
    QTextDocument expected;
    // The resource key is month and day written together, 1225 here; the test requires the
    // document to exist.
    const char* document = LoadTropFromResource(1225);
    ASSERT_NE(document, nullptr);
    LoadRtf(expected, QByteArray(document));
    EXPECT_EQ(Page().toPlainText(), expected.toPlainText());
    EXPECT_FALSE(Page().toPlainText().trimmed().isEmpty());
    EXPECT_TRUE(HasBoldRun(Page()));
    EXPECT_TRUE(HasCentredBlock(Page()));
    EXPECT_FALSE(Page().isModified());
    // The page opens with the cursor at its start and is not marked modified.
    EXPECT_EQ(env.main->MainRichEdit->textCursor().position(), 0);
    EXPECT_EQ(PageColour(), env.main->palette().color(QPalette::Base));
    EXPECT_FALSE(env.main->MDeleteFile->isVisible());
    EXPECT_FALSE(env.main->N3->isVisible());
}

TEST_F(DateBoxTest, PersonalizedPageIsShownTintedWithDeleteFile)
{
    CreateWindows(false);
    // A small RTF file in the personal file's place makes the day personalized.
    WriteFile(env.DataDir() + "12-25.trp", "{\\rtf1\\ansi {\\b My own Christmas page}\\par}");
    env.ShowDate(QDate(2024, 12, 25));
    EXPECT_EQ(Page().toPlainText().trimmed(), "My own Christmas page");
    EXPECT_EQ(PageColour(), QColor(255, 255, 239));
    EXPECT_TRUE(env.main->MDeleteFile->isVisible());
    EXPECT_TRUE(env.main->MDeleteFile->isEnabled());
    EXPECT_TRUE(env.main->N3->isVisible());
    EXPECT_EQ(env.main->Hint(), "Viewing personalized troparia and kontakia for December 25");

    // Not to be loaded: the library text, a hint that says so, no Delete File.
    env.options->LoadOriginal->click();
    EXPECT_NE(Page().toPlainText().trimmed(), "My own Christmas page");
    EXPECT_TRUE(env.main->Hint().startsWith("Personalized file not loaded. Viewing troparia and kontakia for "));
    EXPECT_FALSE(env.main->MDeleteFile->isVisible());
    EXPECT_EQ(PageColour(), env.main->palette().color(QPalette::Base));

    // After a save the file shows once whatever the setting says.
    Box().FForcePersonalized = true;
    Box().ShowDayPage(false);
    EXPECT_EQ(Page().toPlainText().trimmed(), "My own Christmas page");
    EXPECT_TRUE(env.main->MDeleteFile->isVisible());
    EXPECT_FALSE(Box().FForcePersonalized);
    Box().ShowDayPage(false);
    EXPECT_FALSE(env.main->MDeleteFile->isVisible());
}

TEST_F(DateBoxTest, DamagedPersonalizedFileLoadsAsFarAsItCan)
{
    CreateWindows(false);
    // Bytes that cannot be parsed are appended after readable RTF.
    static const char damagedTail[] = "\0\xff\xfe{{{\\bin999999 ";
    WriteFile(env.DataDir() + "12-25.trp",
              QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Times;}}\\f0 Kept text\\par {\\b\\'e9 broken") +
                  QByteArray(damagedTail, sizeof damagedTail - 1));
    env.ShowDate(QDate(2024, 12, 25));
    // The text before the damage is still loaded and the page is tinted as personalized.
    EXPECT_TRUE(Page().toPlainText().startsWith("Kept text"));
    EXPECT_EQ(PageColour(), QColor(255, 255, 239));
    // An unreadable file is reported and the library text shows instead.
    const QString unreadable = env.DataDir() + "12-26.trp";
    QDir().mkpath(unreadable);   // a folder where the file should be
    env.ShowDate(QDate(2024, 12, 26));
    // The folder cannot be read as a file, so one message is recorded and the page is not tinted.
    EXPECT_EQ(env.messages.size(), 1);
    EXPECT_EQ(PageColour(), env.main->palette().color(QPalette::Base));
    // A FIFO in its place is refused at once rather than waited on.
    const TFifo fifo((env.DataDir() + "12-27.trp").toStdString());
    env.ShowDate(QDate(2024, 12, 27));
    EXPECT_FALSE(fifo.Waited());
    ASSERT_EQ(env.messages.size(), 2);
    EXPECT_TRUE(env.messages.back().contains("Not a regular file")) << env.messages.back().toStdString();
}

TEST_F(DateBoxTest, SettingTheSameDateAgainRunsTheWholeChange)
{
    CreateWindows(false);
    env.ShowDate(QDate(2024, 12, 25));
    // The file appears after the first show, so the same date shown again must reload the page and
    // not skip the change.
    WriteFile(env.DataDir() + "12-25.trp", "{\\rtf1 Mine\\par}");
    env.ShowDate(QDate(2024, 12, 25));
    EXPECT_EQ(PageColour(), QColor(255, 255, 239));
}

TEST_F(DateBoxTest, JuneNineteenthAndJulySecondNamesAndKeys)
{
    CreateWindows(true);
    // Old calendar: civil June 19 is old June 6.
    Box().MoveToCivilDate(QDate(2024, 6, 19));
    // In the old calendar the new-calendar style name 6-6.ntr is used for old June 6.
    EXPECT_EQ(env.main->FPersonalFileName, env.DataDir() + "6-6.ntr");
    // Civil July 2 is old June 19: the ordinary document 619.
    Box().MoveToCivilDate(QDate(2024, 7, 2));
    EXPECT_EQ(env.main->FPersonalFileName, env.DataDir() + "6-19.trp");
    QTextDocument ordinary;
    // If the resource were missing, the expected text would stay empty and the comparison would
    // then fail against the loaded page.
    if (const char* doc = LoadTropFromResource(619))
        LoadRtf(ordinary, QByteArray(doc));
    EXPECT_EQ(Page().toPlainText(), ordinary.toPlainText());

    // The calendar switch keeps the civil date, so the name becomes 7-2.ntr.
    env.main->MNewCalendar->trigger();
    EXPECT_EQ(env.main->FPersonalFileName, env.DataDir() + "7-2.ntr");
    Box().MoveToCivilDate(QDate(2024, 6, 19));
    EXPECT_EQ(env.main->FPersonalFileName, env.DataDir() + "6-19.ntr");
    EXPECT_FALSE(Box().FIconFound);
    QTextDocument second;
    if (const char* doc = LoadTropFromResource(10619))
        LoadRtf(second, QByteArray(doc));
    EXPECT_EQ(Page().toPlainText(), second.toPlainText());
    // Each page has its own extension, and the readings file also carries the year: 6192024.nbl.
    env.main->MLivesSaints->trigger();
    EXPECT_EQ(env.main->FPersonalFileName, env.DataDir() + "6-19.nlv");
    env.main->MDailyBibleReadings->trigger();
    EXPECT_EQ(env.main->FPersonalFileName, env.DataDir() + "6192024.nbl");
    EXPECT_TRUE(env.main->Hint().startsWith("Viewing bible verses for June 19"));
}

TEST_F(DateBoxTest, StatusPanelZeroInEachMode)
{
    CreateWindows(true);
    // The date given here is in the old calendar's stored form; the civil date, captions and short
    // title below follow from it.
    env.ShowDate(QDate(2040, 12, 31));   // stored old date
    EXPECT_EQ(Box().FCivilDate, QDate(2025, 1, 13));
    EXPECT_EQ(env.main->StatusPanel0->text(), "Today's Date: January 13, 2025");
    // Panel 0 is wide enough to show today's old and civil date in old calendar mode.
    EXPECT_GT(env.main->StatusPanel0->width(), 10);
    EXPECT_EQ(env.main->DateBar->Caption(), "Monday, December 31, 2024");
    EXPECT_EQ(Box().Year->Caption(), "2024");
    EXPECT_EQ(env.main->GetShortDateTitle(), "December 31/January 13");

    env.main->MNewCalendar->trigger();
    // The new calendar empties panel 0 and collapses it to zero width, while the grid keeps the
    // civil date.
    EXPECT_EQ(env.main->StatusPanel0->text(), "");
    EXPECT_EQ(env.main->StatusPanel0->width(), 0);
    EXPECT_EQ(Box().Calendar->CalendarDate(), QDate(2025, 1, 13));
    EXPECT_EQ(env.main->windowTitle(), "Selvarion - New Calendar");
}

TEST_F(DateBoxTest, OldCalendarArrowsStopAtTheEndsOfTheRange)
{
    CreateWindows(true);
    // March 10, 1916 in stored form sits at the range's start, so a month back is refused with the
    // message and the date stays.
    env.ShowDate(QDate(1916, 3, 10));
    Box().DecMonthClick();
    EXPECT_EQ(env.messages, QStringList{RangeMessage});
    EXPECT_EQ(Box().FOldDateShifted, QDate(1916, 3, 10));
    // From April 30 a month back gives March 30, which is still inside the range.
    env.ShowDate(QDate(1916, 4, 30));
    Box().DecMonthClick();
    EXPECT_EQ(Box().FOldDateShifted, QDate(1916, 3, 30));
    EXPECT_EQ(Box().Calendar->CalendarDate(), QDate(1916, 3, 30));
    // A year back from there would leave the range, so a second message is recorded and the date
    // is unchanged.
    Box().DecYearClick();
    EXPECT_EQ(env.messages.size(), 2);
    EXPECT_EQ(Box().FOldDateShifted, QDate(1916, 3, 30));

    // January 31 plus a month is clamped to February 28, the range's last day, which is civil
    // March 12, 2084.
    env.ShowDate(QDate(2100, 1, 31));
    Box().IncMonthClick();
    EXPECT_EQ(Box().FOldDateShifted, QDate(2100, 2, 28));
    EXPECT_EQ(Box().FCivilDate, QDate(2084, 3, 12));
    Box().IncMonthClick();
    EXPECT_EQ(env.messages.size(), 3);
    EXPECT_EQ(Box().FOldDateShifted, QDate(2100, 2, 28));
    // A year forward from March 1 would pass the end and is refused; from February 28 it lands
    // exactly on the last day.
    env.ShowDate(QDate(2099, 3, 1));
    Box().IncYearClick();
    EXPECT_EQ(env.messages.size(), 4);
    env.ShowDate(QDate(2099, 2, 28));
    Box().IncYearClick();
    EXPECT_EQ(Box().FOldDateShifted, QDate(2100, 2, 28));
}

TEST_F(DateBoxTest, NewCalendarArrowsClampTheDayToTheMonth)
{
    CreateWindows(false);
    env.ShowDate(QDate(2025, 3, 31));
    // March 31 minus a month is clamped to February 28 in a common year, and to February 29 in the
    // leap year 2024.
    Box().DecMonthClick();
    EXPECT_EQ(Box().FCivilDate, QDate(2025, 2, 28));
    env.ShowDate(QDate(2024, 3, 30));
    Box().DecMonthClick();
    EXPECT_EQ(Box().FCivilDate, QDate(2024, 2, 29));
    // A year forward from February 29, 2024 clamps to February 28, 2025.
    Box().IncYearClick();
    EXPECT_EQ(Box().FCivilDate, QDate(2025, 2, 28));
    env.ShowDate(QDate(2024, 12, 31));
    // A month forward from December crosses the year, and a year back then moves the grid and
    // month caption with it.
    Box().IncMonthClick();
    EXPECT_EQ(Box().FCivilDate, QDate(2025, 1, 31));
    Box().DecYearClick();
    EXPECT_EQ(Box().Calendar->CalendarDate(), QDate(2024, 1, 31));
    EXPECT_EQ(Box().Month->Caption(), "January");
    EXPECT_TRUE(env.messages.isEmpty());
}

TEST_F(DateBoxTest, NewCalendarStepsStopAtTheYearsTheEngineAccepts)
{
    CreateWindows(false);
    const QString newRange = QStringLiteral(
        "This implementation of the New Calendar is only accurate from January 1, 1700 to December 31, 3046");
    const QDate last(3046, 12, 31);
    const QDate first(1700, 1, 1);
    // From the last day, each of the four forward commands is refused with the same message and
    // the date stays put.
    env.ShowDate(last);
    env.main->MNextDayClick();
    Box().IncYearClick();
    Box().IncMonthClick();
    env.main->MNextYearClick();
    EXPECT_EQ(env.messages, QStringList(4, newRange));
    EXPECT_EQ(Box().Calendar->CalendarDate(), last);
    // A month forward from January 31 of the last year still clamps to February 28 inside the
    // range.
    env.ShowDate(QDate(3046, 1, 31));
    Box().IncMonthClick();
    EXPECT_EQ(Box().FCivilDate, QDate(3046, 2, 28));
    env.ShowDate(first);
    env.main->MPreviousDayClick();
    Box().DecMonthClick();
    Box().DecYearClick();
    env.main->MPreviousYearClick();
    // The four backward commands from the first day add four more messages, eight in all.
    EXPECT_EQ(env.messages.size(), 8);
    EXPECT_EQ(Box().FCivilDate, first);
    env.ShowDate(QDate(1700, 12, 31));
    // A year back from the end of 1700 would leave the range, so it is refused even though the
    // month and day are valid.
    Box().DecYearClick();
    EXPECT_EQ(Box().FCivilDate, QDate(1700, 12, 31));
    EXPECT_EQ(env.messages.size(), 9);
    // The grid set past the range shows the nearest day the engine accepts.
    env.ShowDate(QDate(1, 6, 1));
    EXPECT_EQ(Box().FCivilDate, first);
    EXPECT_FALSE(env.main->DateBar->Caption().isEmpty());
}

TEST_F(DateBoxTest, MainWindowDayAndYearCommands)
{
    CreateWindows(false);
    // A year step from a leap day clamps to February 28 in either direction.
    env.ShowDate(QDate(2024, 2, 29));
    env.main->MPreviousYearClick();
    EXPECT_EQ(Box().FCivilDate, QDate(2023, 2, 28));
    env.ShowDate(QDate(2024, 2, 29));
    env.main->MNextYearClick();
    EXPECT_EQ(Box().FCivilDate, QDate(2025, 2, 28));
    env.main->MNextDayClick();
    EXPECT_EQ(Box().FCivilDate, QDate(2025, 3, 1));
    env.main->MPreviousDayClick();
    env.main->MPreviousDayClick();
    EXPECT_EQ(Box().FCivilDate, QDate(2025, 2, 27));
    env.main->MTodayClick();
    // Today follows the clock, and the status panel then shows the page hint.
    EXPECT_EQ(Box().FCivilDate, QDate::currentDate());
    EXPECT_EQ(env.main->StatusPanel1->text(), env.main->Hint());

    env.main->MOldCalendar->trigger();
    // March 1, 1916 in stored form is the old range's first day, so a day back is refused and a
    // day forward is accepted.
    env.ShowDate(QDate(1916, 3, 1));
    env.main->MPreviousDayClick();
    EXPECT_EQ(env.messages, QStringList{RangeMessage});
    env.main->MNextDayClick();
    EXPECT_EQ(Box().FOldDateShifted, QDate(1916, 3, 2));
    // A year back from February 10, 1917 would fall before March 1, 1916, so it is refused.
    env.ShowDate(QDate(1917, 2, 10));
    env.main->MPreviousYearClick();
    EXPECT_EQ(env.messages.size(), 2);
    env.ShowDate(QDate(1917, 3, 1));
    env.main->MPreviousYearClick();
    EXPECT_EQ(Box().FOldDateShifted, QDate(1916, 3, 1));
    // A year's step keeps the old date; February 29 becomes February 28 in a common year.
    env.ShowDate(QDate(2045, 2, 28));
    env.main->MPreviousYearClick();
    EXPECT_EQ(Box().FOldDateShifted, QDate(2044, 2, 28));
    env.ShowDate(QDate(2043, 2, 28));
    env.main->MNextYearClick();
    EXPECT_EQ(Box().FOldDateShifted, QDate(2044, 2, 28));
    env.ShowDate(QDate(2044, 2, 29));
    env.main->MNextYearClick();
    EXPECT_EQ(Box().FOldDateShifted, QDate(2045, 2, 28));
}

TEST_F(DateBoxTest, SwitchingToTheOldCalendarClampsTheDate)
{
    CreateWindows(false);
    env.ShowDate(QDate(2090, 5, 5));
    // Switching calendars clamps a civil date outside the old range to its nearest end: a late
    // date goes to the last day, an early one to the first.
    env.main->MOldCalendar->trigger();
    EXPECT_EQ(Box().FOldDateShifted, QDate(2100, 2, 28));
    EXPECT_EQ(Box().FCivilDate, QDate(2084, 3, 12));
    EXPECT_EQ(env.main->windowTitle(), "Selvarion - Old Calendar");
    env.main->MNewCalendar->trigger();
    env.ShowDate(QDate(1850, 1, 1));
    env.main->MOldCalendar->trigger();
    EXPECT_EQ(Box().FOldDateShifted, QDate(1916, 3, 1));
    EXPECT_EQ(Box().FCivilDate, QDate(1900, 3, 14));
}

TEST_F(DateBoxTest, ReadingsPageIsGeneratedAndPagesSwitchTheirCaptions)
{
    CreateWindows(false);
    env.ShowDate(QDate(2024, 12, 25));
    // Clicking the toolbar button checks the menu action and renames the find command for verses.
    env.main->MTBBibleReadings->click();
    EXPECT_TRUE(env.main->MDailyBibleReadings->isChecked());
    EXPECT_EQ(env.main->MTBFindSaint->text(), "Find Bible Verses...");
    EXPECT_EQ(env.main->Hint(), "Viewing bible verses for December 25");
    // The status bar follows the page at once, not only when the mouse next moves.
    EXPECT_EQ(env.main->StatusPanel1->text(), "Viewing bible verses for December 25");
    EXPECT_EQ(env.main->FPersonalFileName, env.DataDir() + "12252024.nbl");
    EXPECT_TRUE(env.main->MShowVerseNumbers->isEnabled());
    // The page is rebuilt independently; carriage returns are stripped because the editor's plain
    // text has none.
    const QString built = QString::fromStdString(env.bible->BuildBibleReadingsPage());
    EXPECT_TRUE(built.contains(QStringLiteral("MATINS")));
    EXPECT_EQ(Page().toPlainText(), QString(built).remove(QLatin1Char('\r')));
    env.main->MTroparionKontakion->trigger();
    EXPECT_TRUE(env.main->MTBSelvarion->isChecked());
    EXPECT_EQ(env.main->MFindSaint->text(), "Find &Saint...");
}

// The page on screen is laid out at the editor's width at the end of each change, whether
// the day's icon leaves its column as wide as before or not, and after a page switch; a new
// page is shown from its top, however far down the old one was read.
TEST_F(DateBoxTest, PageIsLaidOutAtTheEditorsWidthAndShownFromItsTop)
{
    CreateWindows(false);
    env.main->setWindowState(Qt::WindowNoState);
    env.main->resize(900, 650);
    env.main->show();
    // Laid out means the document width equals the viewport width and the first block already has
    // lines.
    const auto laidOut = [this] {
        return Page().pageSize().width() == env.main->MainRichEdit->viewport()->width() &&
               Page().begin().layout()->lineCount() > 0;
    };
    env.ShowDate(QDate(2024, 12, 25));
    EXPECT_TRUE(laidOut());
    const int column = env.main->ContainerPanel->width();
    env.ShowDate(QDate(2024, 12, 25));
    EXPECT_EQ(env.main->ContainerPanel->width(), column);
    EXPECT_TRUE(laidOut());
    env.ShowDate(QDate(2024, 1, 6));
    EXPECT_EQ(env.main->ContainerPanel->width(), column);   // all icons have one width
    EXPECT_TRUE(laidOut());
    env.main->MDailyBibleReadings->trigger();
    EXPECT_TRUE(laidOut());

    // On the lives page each new day is shown after scrolling the old one to its bottom, and must
    // open scrolled to its top.
    env.main->MLivesSaints->trigger();
    QScrollBar& scroll = *env.main->MainRichEdit->verticalScrollBar();
    for (QDate day(2024, 3, 1); day < QDate(2024, 3, 9); day = day.addDays(1)) {
        scroll.setValue(scroll.maximum());
        env.ShowDate(day);
        EXPECT_EQ(scroll.value(), 0) << day.toString(Qt::ISODate).toStdString();
    }
}

TEST_F(DateBoxTest, MainWindowScreenshot)
{
    CreateWindows(false);
    env.main->setWindowState(Qt::WindowNoState);
    env.main->resize(900, 650);
    env.ShowDate(QDate(2024, 12, 25));
    env.main->show();
    QApplication::processEvents();
    const QImage shot = env.main->grab().toImage();
    // Images are written under the tests folder beside the program directory; the window's grab
    // must keep the 900 by 650 size.
    const QString path = QStringLiteral(SELV_PROGRAM_DIR "/../tests/main_window_2024-12-25.png");
    EXPECT_TRUE(shot.save(path)) << path.toStdString();
    EXPECT_EQ(shot.size(), QSize(900, 650));
    env.dateBox->show();
    QApplication::processEvents();
    EXPECT_TRUE(env.dateBox->grab().save(QStringLiteral(SELV_PROGRAM_DIR "/../tests/select_date_2024-12-25.png")));
}

TEST_F(DateBoxTest, StatusPanelShowsHintsAndFallsBackToThePageStatus)
{
    CreateWindows(false);
    env.ShowDate(QDate(2024, 12, 25));
    // A status tip sets panel 1 while hovering, and an empty tip makes the panel fall back to the
    // page's hint.
    QStatusTipEvent hovering(QStringLiteral("Selects the readings for the next day"));
    QApplication::sendEvent(env.main.get(), &hovering);
    EXPECT_EQ(env.main->StatusPanel1->text(), "Selects the readings for the next day");
    QStatusTipEvent left{QString()};
    QApplication::sendEvent(env.main.get(), &left);
    EXPECT_EQ(env.main->StatusPanel1->text(), "Viewing troparia and kontakia for December 25");
    EXPECT_EQ(env.main->MNextDay->statusTip(), "Selects the readings for the next day");
    EXPECT_EQ(env.main->MNextDay->toolTip(), "Next Day");
    EXPECT_EQ(env.main->MFile->menuAction()->statusTip(),
              "Select date, save, print active document or quit selvarion");
    EXPECT_EQ(env.main->MOptions->menuAction()->statusTip(), "Select user interface preferences");

    // With hints off no tooltip reaches any control.
    env.main->SetHintsShown(false);
    // With hints off the filter returns true and so swallows the tooltip event; with hints on it
    // returns false and passes it on.
    QHelpEvent tip(QEvent::ToolTip, QPoint(1, 1), QPoint(1, 1));
    EXPECT_TRUE(env.main->eventFilter(env.main->MTBFindSaint, &tip));
    env.main->SetHintsShown(true);
    EXPECT_FALSE(env.main->eventFilter(env.main->MTBFindSaint, &tip));
}
