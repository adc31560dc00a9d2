/*
 * Names the documents and personalized files of the day a page shows. A table holds one kind per
 * page, in the order of the enumeration; the lookups below index it by page. The content key finds
 * a day's document, and the library key moves civil June 19 and July 2 to documents of their own.
 * The file title is built from the same day input and ends with the extension its kind and
 * calendar call for.
 */
#include "day_page_names.h"

#include <iterator>

#include "content_api.h"

namespace {

constexpr TPageKind Kinds[] = {
    {.page = TDayPage::TroparionKontakion,
     .itemName = "MTroparionKontakion",
     .buttonName = "MTBSelvarion",
     .caption = "&Selvarion",
     .hint = "Troparia and Kontakia|Displays the troparia and kontakia for the selected date",
     .key = "F8",
     .ending = ".trp",
     .otherEnding = ".ntr",
     .yearly = false,
     .loadDocument = LoadTropFromResource,
     .findSaint = SearchTropLookupTable,
     .shows = "troparia and kontakia",
     .fileHolds = "troparia and kontakia",
     .findSaintCaption = "Find &Saint...",
     .findSaintHint = "Finds the specified saint|Finds the specified saint, and goes to that page",
     .startFindSaintHint = nullptr,
     .findSaintTitle = "Find Saint",
     .findSaintDialogTopic = "refdlg/findsaintdlg",
     .findSaintPopupTopic = "popsearch/findsaint"},
    {.page = TDayPage::DailyBibleReadings,
     .itemName = "MDailyBibleReadings",
     .buttonName = "MTBBibleReadings",
     .caption = "&Bible Readings",
     .hint = "Bible Readings|Displays the bible readings for the selected date",
     .key = "F9",
     .ending = ".nbl",
     .otherEnding = ".obl",
     .yearly = true,
     .loadDocument = nullptr,
     .findSaint = nullptr,
     .shows = "bible verses",
     .fileHolds = "bible readings",
     .findSaintCaption = "Find &Bible Verses...",
     .findSaintHint =
         "Finds the specified bible verses|Finds the specified bible verses, and displays them in the text editor",
     .startFindSaintHint =
         "Finds the specified bible verses|Finds the specified bible verses, and displays them in the editor window",
     .findSaintTitle = "Find Life of Saint",
     .findSaintDialogTopic = "refdlg/findlifeofsaintdlg",
     .findSaintPopupTopic = "popsearch/findbible"},
    {.page = TDayPage::LivesSaints,
     .itemName = "MLivesSaints",
     .buttonName = "MTBLivesSaints",
     .caption = "&Synaxarion",
     .hint = "Lives of Saints|Displays the lives of saints for the selected date",
     .key = "F10",
     .ending = ".lvs",
     .otherEnding = ".nlv",
     .yearly = false,
     .loadDocument = LoadLivesFromResource,
     .findSaint = SearchLivesLookupTable,
     .shows = "lives of saints",
     .fileHolds = "lives of saints",
     .findSaintCaption = "Find &Life of Saint...",
     .findSaintHint = "Finds the life of the specified saint|Finds the life of the specified saint, and goes to that page",
     .startFindSaintHint =
         "Finds the life of the specified saint|Finds the life of the specified saint, and goes to that page",
     .findSaintTitle = "Find Life of Saint",
     .findSaintDialogTopic = "refdlg/findlifeofsaintdlg",
     .findSaintPopupTopic = "popsearch/findlifeofsaint"},
};

// PageKindOf finds a kind at the place of its page in the enumeration.
constexpr bool InOrderOfPages()
{
    for (size_t i = 0; i < std::size(Kinds); ++i)
        if (static_cast<size_t>(Kinds[i].page) != i)
            return false;
    return true;
}
// Adding or reordering a kind out of the enumeration's order stops the build here instead of
// showing the wrong page's texts.
static_assert(InOrderOfPages());

// June 19 and July 2 of the civil calendar carry second documents and their own files.
bool IsSecondDocumentDay(const TDayNameInput& in)
{
    if (in.civilMonth == 6 && in.civilDay == 19)
        return true;
    // June 19 counts in either calendar mode, July 2 only in new-calendar mode.
    return !in.oldCalendar && in.civilMonth == 7 && in.civilDay == 2;
}

} // namespace

uint16_t ContentKeyOf(const TDayNameInput& in)
{
    // For example, month 3 and day 25 give key 325.
    return static_cast<uint16_t>(in.keyMonth * 100 + in.keyDay);
}

uint16_t LibraryKeyOf(const TDayNameInput& in)
{
    const uint16_t key = ContentKeyOf(in);
    // In new-calendar mode key 619 becomes 10619 and 702 becomes 10702; in old-calendar mode both
    // stay as they are.
    if (!in.oldCalendar && (key == 619 || key == 702))
        return static_cast<uint16_t>(key + 10000);
    return key;
}

std::span<const TPageKind> PageKinds()
{
    return Kinds;
}

const TPageKind& PageKindOf(TDayPage page)
{
    // The index is the page's value in the enumeration, which the static check above keeps equal
    // to its place in the table.
    return Kinds[static_cast<size_t>(page)];
}

std::string PersonalExtension(const TDayNameInput& in)
{
    const TPageKind& kind = PageKindOf(in.page);
    // A yearly readings page in old-calendar mode takes ".obl"; a troparia page for civil July 2
    // in new-calendar mode takes ".ntr".
    return (kind.yearly ? in.oldCalendar : IsSecondDocumentDay(in)) ? kind.otherEnding : kind.ending;
}

bool HasPersonalExtension(const std::string& fileName)
{
    // A name that is only an ending, such as ".trp", does not count: something must stand before
    // it.
    for (const TPageKind& kind : Kinds)
        for (const std::string extension : {kind.ending, kind.otherEnding})
            if (fileName.size() > extension.size() && fileName.ends_with(extension))
                return true;
    return false;
}

std::string PersonalFileTitle(const TDayNameInput& in)
{
    const std::string month = std::to_string(in.keyMonth);
    std::string day = std::to_string(in.keyDay);
    // For example, troparia for month 3 day 5 give "3-5.trp".
    if (!PageKindOf(in.page).yearly)
        return month + "-" + day + PersonalExtension(in);
    // With year 2000, month 11 day 1 gives "11012000", while month 1 day 11 gives "1112000".
    if (in.keyMonth >= 11 && in.keyDay <= 9)
        day = "0" + day;
    std::string year = std::to_string(in.year);
    // Year 800 is written "0800".
    if (year.size() < 4)
        year.insert(0, 4 - year.size(), '0');
    return month + day + year + PersonalExtension(in);
}
