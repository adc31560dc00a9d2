/*
 * Maps RTF control words to RtfControl values through one constexpr table that is built and sorted
 * at compile time and searched by FindControlWord. Several words can share one control. The
 * entry's value then tells them apart, as a character code, a Qt alignment or a vertical
 * alignment. A static_assert checks at build time that no word is listed twice, since a binary
 * search would find only one of two equal keys.
 */
#include "rtf_control_words.h"

#include <QTextCharFormat>
#include <algorithm>
#include <array>
#include <string_view>

namespace {

// One row: the word without its backslash, its control, and the value for controls that cover
// several words (0 otherwise).
struct Entry {
    std::string_view word;
    RtfControl control;
    int value = 0;
};

using C = RtfControl;

// The vertical alignments are held as plain ints so that they fit Entry::value beside characters
// and alignments.
constexpr int kSuper = QTextCharFormat::AlignSuperScript;
constexpr int kSub = QTextCharFormat::AlignSubScript;
constexpr int kNormal = QTextCharFormat::AlignNormal;

// Sorted by word when the program is built, for a binary search.
constexpr auto kEntries = [] {
    // std::to_array deduces the count from the list, so a row added here needs no other change.
    auto entries = std::to_array<Entry>({
        {"rtf", C::Rtf}, {"ansicpg", C::AnsiCodePage}, {"deff", C::DefaultFont},
        {"fonttbl", C::FontTable}, {"colortbl", C::ColorTable}, {"listtable", C::ListTable},
        {"listoverridetable", C::ListOverrideTable}, {"pn", C::OldBullet},
        // groups whose contents are not shown
        {"stylesheet", C::SkippedGroup}, {"info", C::SkippedGroup}, {"pict", C::SkippedGroup},
        {"object", C::SkippedGroup}, {"header", C::SkippedGroup}, {"headerl", C::SkippedGroup},
        {"headerr", C::SkippedGroup}, {"headerf", C::SkippedGroup}, {"footer", C::SkippedGroup},
        {"footerl", C::SkippedGroup}, {"footerr", C::SkippedGroup}, {"footerf", C::SkippedGroup},
        {"pntext", C::SkippedGroup}, {"listtext", C::SkippedGroup}, {"fldinst", C::SkippedGroup},
        {"footnote", C::SkippedGroup}, {"xe", C::SkippedGroup}, {"tc", C::SkippedGroup},
        {"nonshppict", C::SkippedGroup}, {"themedata", C::SkippedGroup},
        {"colorschememapping", C::SkippedGroup}, {"latentstyles", C::SkippedGroup},
        {"datastore", C::SkippedGroup}, {"xmlnstbl", C::SkippedGroup},
        // text
        {"par", C::Par}, {"cell", C::Cell}, {"row", C::Row}, {"page", C::Page},
        {"line", C::Character, QChar::LineSeparator}, {"tab", C::Character, '\t'},
        {"emdash", C::Character, 0x2014}, {"endash", C::Character, 0x2013},
        {"emspace", C::Character, 0x2003}, {"enspace", C::Character, 0x2002},
        {"lquote", C::Character, 0x2018}, {"rquote", C::Character, 0x2019},
        {"ldblquote", C::Character, 0x201C}, {"rdblquote", C::Character, 0x201D},
        {"bullet", C::Character, 0x2022}, {"u", C::Unicode}, {"uc", C::UnicodeSkip},
        // character formats
        {"plain", C::Plain}, {"b", C::Bold}, {"selvweight", C::Weight}, {"charscalex", C::Stretch},
        {"i", C::Italic}, {"ul", C::Underline}, {"uld", C::Underline}, {"uldb", C::Underline},
        {"ulw", C::Underline}, {"uldash", C::Underline}, {"ulth", C::Underline},
        {"ulnone", C::UnderlineNone}, {"strike", C::Strike}, {"f", C::Font}, {"fs", C::FontSize},
        {"cf", C::Color}, {"highlight", C::Highlight}, {"super", C::Vertical, kSuper},
        {"sub", C::Vertical, kSub}, {"nosupersub", C::Vertical, kNormal},
        // paragraph formats
        {"pard", C::Pard}, {"ql", C::Alignment, (Qt::AlignLeft | Qt::AlignAbsolute).toInt()},
        {"qc", C::Alignment, Qt::AlignHCenter}, {"qr", C::Alignment, (Qt::AlignRight | Qt::AlignAbsolute).toInt()},
        {"qj", C::Alignment, Qt::AlignJustify}, {"intbl", C::InTable}, {"li", C::LeftIndent},
        {"ri", C::RightIndent}, {"fi", C::FirstIndent}, {"sb", C::SpaceBefore}, {"sa", C::SpaceAfter},
        {"ls", C::ListOverride}, {"ilvl", C::ListLevel},
        // the font table
        {"fcharset", C::FontCharset}, {"cpg", C::FontCodePage}, {"panose", C::FontSubgroup},
        {"falt", C::FontSubgroup}, {"fname", C::FontSubgroup},
        // the colour table
        {"red", C::Red}, {"green", C::Green}, {"blue", C::Blue},
        // the list tables
        {"list", C::List}, {"listid", C::ListId}, {"levelnfc", C::LevelNumbering},
        // old-style bullets
        {"pnlvlblt", C::BulletLevel}, {"pnlvlbody", C::NumberLevel}, {"pnlvlcont", C::NumberLevel},
        {"pntxtb", C::BulletText}, {"pntxta", C::BulletText},
    });
    // The projection sorts by word alone. string_view compares bytewise, which is the same order
    // that lower_bound uses in FindControlWord.
    std::ranges::sort(entries, {}, &Entry::word);
    return entries;
}();

// After sorting, equal words sit next to each other, so adjacent_find finds any duplicate, and the
// build fails on it.
static_assert(std::ranges::adjacent_find(kEntries, {}, &Entry::word) == kEntries.end(), "a word is listed twice");

} // namespace

// A word that is not in the table, an empty one included, gives the default RtfControlWord:
// Unknown with value 0.
RtfControlWord FindControlWord(QByteArrayView word) {
    const std::string_view key(word.data(), size_t(word.size()));
    // lower_bound finds the first entry not less than the key. For example, "uldz" sorts after
    // "uldash" and "uldb" and lands on "ulnone".
    const auto it = std::ranges::lower_bound(kEntries, key, {}, &Entry::word);
    // Only an exact match counts. A prefix such as "fo" lands on "fonttbl" and is rejected, just
    // as "uldz" is rejected at "ulnone".
    if (it == kEntries.end() || it->word != key) return {};
    return {it->control, it->value};
}
