#pragma once
// The kinds of page a day shows, and the names of the shown day's documents: the content key
// that finds the day's document in the text libraries, and the personalized file that keeps
// the user's copy of a page.
#include <cstdint>
#include <span>
#include <string>

enum class TDayPage { TroparionKontakion, DailyBibleReadings, LivesSaints };

// What a kind of page is, to the windows that show it, switch to it, save it or search it.
struct TPageKind {
    TDayPage page;
    // Its menu item and toolbar button (which shows the caption without its accelerator):
    // names, caption, hint ("short|long") and key.
    const char* itemName;
    const char* buttonName;
    const char* caption;
    const char* hint;
    const char* key;
    // The endings of its personalized files. A yearly page is built for the date in its year
    // and calendar: its file names carry the year, and `otherEnding` marks the old calendar.
    // Otherwise `otherEnding` marks the second document of civil June 19 and July 2.
    const char* ending;
    const char* otherEnding;
    bool yearly;
    // The day's document in its text library, by library key; none for a page built from
    // the Bible text.
    const char* (*loadDocument)(uint16_t key);
    // The key of the next day whose document names a saint, from a day's key; none where the
    // Find Saint command looks up Bible verses instead.
    uint16_t (*findSaint)(const char* name, uint16_t fromKey);
    // What the page shows, in the status text "Viewing ... for", and what its personalized
    // file holds, in the question before the file is deleted.
    const char* shows;
    const char* fileHolds;
    // The Find Saint command on this page: its menu caption (the button's without the
    // accelerator) and hint; the hint it takes when the window starts on this page (none:
    // it keeps the texts it was built with); the title and help topic of the Find dialog
    // looking for a saint, and the help topic of the command.
    const char* findSaintCaption;
    const char* findSaintHint;
    const char* startFindSaintHint;
    const char* findSaintTitle;
    const char* findSaintDialogTopic;
    const char* findSaintPopupTopic;
};

// Every kind, in the order of the menu.
std::span<const TPageKind> PageKinds();
const TPageKind& PageKindOf(TDayPage page);

struct TDayNameInput {
    TDayPage page = TDayPage::TroparionKontakion;
    bool oldCalendar = false;
    uint16_t keyMonth = 1, keyDay = 1;      // the date as displayed (old date in old-calendar mode)
    uint16_t civilMonth = 1, civilDay = 1;  // the civil date of the same day
    int year = 2000;                        // old year in old-calendar mode, else the civil year
};

// Month times 100 plus day of the date as displayed.
uint16_t ContentKeyOf(const TDayNameInput& in);

// The key under which the text libraries hold the day's document: civil June 19 and
// July 2 have documents of their own in new-calendar mode (key + 10000).
uint16_t LibraryKeyOf(const TDayNameInput& in);

// The ending of the day's personalized file: one of the two of its page's kind.
std::string PersonalExtension(const TDayNameInput& in);
// Whether `fileName` ends with one of the endings of any kind: a file the program reads as a
// page.
bool HasPersonalExtension(const std::string& fileName);

// The file name (without folder) of the day's personalized page. Troparia and lives pages
// are "month-day.ext"; readings pages are month, day and year run together. November and
// December days 1 to 9 write their day with two digits there and years below 1000 are
// written with four digits, so that no two days share a name (November 1 would otherwise
// read like January 11).
std::string PersonalFileTitle(const TDayNameInput& in);
