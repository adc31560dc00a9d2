/*
 * Checks the RTF reader LoadRtf and the writer SaveRtf against QTextDocument. Reader tests feed
 * hand-written RTF, mostly wrapped by Rtf() in a header with four fonts of different charsets and
 * a two-colour table. They then inspect the plain text, the character formats found through
 * FormatAt and PosOf, block formats and lists. Writer tests save a document, load the bytes back,
 * and compare both through Describe, which flattens each block and its fragments into Para and Run
 * values that gtest can print on a mismatch. main picks the offscreen platform when none is set
 * and creates a QGuiApplication before any test, since fonts need one.
 */
#include "rtf.h"

#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <gtest/gtest.h>
#include <ostream>

namespace {

QString Load(QTextDocument& doc, const QByteArray& rtf) {
    // The result of LoadRtf is dropped here; tests that check it call LoadRtf directly.
    LoadRtf(doc, rtf);
    return doc.toPlainText();
}

QString Text(const QByteArray& rtf) {
    QTextDocument doc;
    return Load(doc, rtf);
}

// The character format of the character at `pos` of the plain text.
QTextCharFormat FormatAt(const QTextDocument& doc, int pos) {
    // The const_cast is only there because QTextCursor takes a non-const document; the cursor only
    // reads.
    QTextCursor c(const_cast<QTextDocument*>(&doc));
    // A cursor's charFormat() is that of the character before its position, so pos + 1 yields the
    // format of the character at pos.
    c.setPosition(pos + 1);
    return c.charFormat();
}

int PosOf(const QTextDocument& doc, const QString& needle) {
    return int(doc.toPlainText().indexOf(needle));
}

QByteArray Rtf(const QByteArray& body) {
    // Fonts 0 to 3 carry charsets 0, 204, 2 and 161, and font 3's name follows a nested \panose
    // group. The colour table starts with an empty auto entry, so \cf1 is 255,0,0 and \cf2 is
    // 0,0,128.
    return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\froman\\fcharset204 Times New Roman;}"
           "{\\f2\\fnil\\fcharset2 Symbol;}{\\f3\\fnil\\fcharset161{\\*\\panose 0}Greek Font;}}"
           "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue128;}\n" + body + "}";
}

TEST(RtfReaderTest, TextWithoutRtfHeaderLoadsAsPlainText) {
    QTextDocument doc;
    // Input without an {\rtf header makes LoadRtf return false and loads as plain text: control
    // words and braces stay literal, and CR LF ends a block.
    EXPECT_FALSE(LoadRtf(doc, "first line\r\nsecond \\b line{x}"));
    EXPECT_EQ(doc.toPlainText(), "first line\nsecond \\b line{x}");
    EXPECT_EQ(doc.blockCount(), 2);
    EXPECT_EQ(Text("caf\xe9 \x93quoted\x94"), QString::fromUtf8("café “quoted”"));   // Windows-1252
    EXPECT_EQ(Text("caf\xc3\xa9"), QString::fromUtf8("café"));                      // UTF-8
    // Blanks and line ends before the header still count as RTF.
    EXPECT_TRUE(LoadRtf(doc, "  \r\n{\\rtf1 x}"));
}

TEST(RtfReaderTest, ReadingStopsAtNul) {
    // The explicit lengths keep the NUL inside the QByteArray. Everything from the NUL on is
    // ignored, with or without a header, and the missing closing brace does no harm.
    EXPECT_EQ(Text(QByteArray("{\\rtf1 before\0after}", 20)), "before");
    EXPECT_EQ(Text(QByteArray("plain\0rest", 10)), "plain");
}

TEST(RtfReaderTest, CharsetsChooseTheCodePageOfHexBytes) {
    QTextDocument doc;
    // Each \'hh byte is decoded with the code page of the current font's charset. The same bytes
    // \'e1\'e2 give different letters under \f1 and \f3, as the expected text shows.
    Load(doc, Rtf("\\f0 caf\\'e9 \\'93q\\'94 \\f1 \\'c0\\'e1\\'e2 \\f2 \\'61\\'b7 \\f3 \\'e1\\'e2"));
    EXPECT_EQ(doc.toPlainText(), QString::fromUtf8("café “q” Абв a\u00b7 αβ"));
    const QTextCharFormat cyr = FormatAt(doc, PosOf(doc, QString::fromUtf8("А")));
    // The run's font is the font table entry's name, without the family keyword in front of it.
    EXPECT_EQ(cyr.fontFamilies().toStringList(), QStringList{"Times New Roman"});
    EXPECT_EQ(FormatAt(doc, PosOf(doc, QString::fromUtf8("α"))).fontFamilies().toStringList(), QStringList{"Greek Font"});
    // \ansicpg is the code page of fonts with the default charset, and \deff the font of unmarked text.
    EXPECT_EQ(Text("{\\rtf1\\ansi\\ansicpg1251\\deff1{\\fonttbl{\\f0\\fcharset0 A;}{\\f1\\fcharset1 B;}}\\'c4\\'e0}"),
              QString::fromUtf8("Да"));
    EXPECT_EQ(Text("{\\rtf1\\ansi\\ansicpg1250{\\fonttbl{\\f0\\fcharset238 EE;}}\\'8a\\'9f}"), QString::fromUtf8("Šź"));
    // Raw high bytes follow the same code page.
    EXPECT_EQ(Text("{\\rtf1{\\fonttbl{\\f0\\fcharset204 R;}}\xc0}"), QString::fromUtf8("А"));
}

TEST(RtfReaderTest, CharacterFormatsSwitchOnAndOff) {
    QTextDocument doc;
    // \fs counts half-points: \fs20 gives 10 pt and \fs28 gives 14 pt, as checked below.
    Load(doc, Rtf("\\f0\\fs20 n {\\b B}{\\i I}{\\ul U\\ulnone u}{\\strike S} \\b x\\b0 y \\cf1 R\\cf2 N\\cf0 K "
                  "\\fs28\\b\\i\\ul\\strike P\\plain Q {\\f1 T}"));
    auto at = [&](const QString& s) { return FormatAt(doc, PosOf(doc, s)); };
    EXPECT_EQ(at("n").fontPointSize(), 10.0);
    EXPECT_EQ(at("n").fontWeight(), QFont::Normal);
    EXPECT_EQ(at("B").fontWeight(), QFont::Bold);
    EXPECT_TRUE(at("I").fontItalic());
    EXPECT_FALSE(at("B").fontItalic());
    EXPECT_TRUE(at("U").fontUnderline());
    EXPECT_FALSE(at("u").fontUnderline());
    EXPECT_TRUE(at("S").fontStrikeOut());
    EXPECT_EQ(at("x").fontWeight(), QFont::Bold);
    EXPECT_EQ(at("y").fontWeight(), QFont::Normal);
    EXPECT_EQ(at("R").foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(at("N").foreground().color(), QColor(0, 0, 128));
    // \cf0 removes the foreground rather than setting black, so K carries no colour property at
    // all.
    EXPECT_FALSE(at("K").hasProperty(QTextFormat::ForegroundBrush));
    const QTextCharFormat p = at("P");
    EXPECT_TRUE(p.fontWeight() == QFont::Bold && p.fontItalic() && p.fontUnderline() && p.fontStrikeOut());
    EXPECT_EQ(p.fontPointSize(), 14.0);
    const QTextCharFormat q = at("Q");
    // \plain clears bold, italic, underline, strike-out and colour in one word.
    EXPECT_FALSE(q.fontWeight() == QFont::Bold || q.fontItalic() || q.fontUnderline() || q.fontStrikeOut());
    EXPECT_FALSE(q.hasProperty(QTextFormat::ForegroundBrush));
    EXPECT_EQ(q.fontFamilies().toStringList(), QStringList{"Arial"});   // \plain goes back to \deff
    EXPECT_EQ(at("T").fontFamilies().toStringList(), QStringList{"Times New Roman"});
    // Group ends restore the formats of before.
    EXPECT_EQ(at("y").fontFamilies().toStringList(), QStringList{"Arial"});
}

TEST(RtfReaderTest, ParagraphFormats) {
    QTextDocument doc;
    Load(doc, Rtf("\\pard\\qc centred\\par \\qr right\\par \\qj just\\par "
                  "\\pard\\li720\\ri1440\\fi-360\\sb240\\sa120 indented\\par \\pard plain\\tab tab\\line next\\page after\\par"));
    ASSERT_EQ(doc.blockCount(), 6);
    // Alignment is masked to its horizontal bits; \qr also sets AlignAbsolute, so right stays
    // right whatever the layout direction.
    EXPECT_EQ(doc.findBlockByNumber(0).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(doc.findBlockByNumber(1).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight | Qt::AlignAbsolute);
    EXPECT_EQ(doc.findBlockByNumber(2).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignJustify);
    const QTextBlockFormat ind = doc.findBlockByNumber(3).blockFormat();
    // Twips become pixels at 15 per pixel: \li720 gives 48, \ri1440 gives 96, \fi-360 gives -24,
    // \sb240 gives 16 and \sa120 gives 8.
    EXPECT_EQ(ind.leftMargin(), 48);
    EXPECT_EQ(ind.rightMargin(), 96);
    EXPECT_EQ(ind.textIndent(), -24);
    EXPECT_EQ(ind.topMargin(), 16);
    EXPECT_EQ(ind.bottomMargin(), 8);
    const QTextBlock plain = doc.findBlockByNumber(4);
    // \pard restores left alignment and zero margins rather than keeping the previous paragraph's
    // alignment and indents.
    EXPECT_EQ(plain.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);   // \pard reset
    EXPECT_EQ(plain.blockFormat().leftMargin(), 0);
    // \tab becomes a tab character, and \line a line separator inside the block, not a new
    // paragraph.
    EXPECT_EQ(plain.text(), QString("plain\ttab") + QChar(QChar::LineSeparator) + "next");
    // \page starts a new block marked to break before it, here the 'after' block; the block before
    // it carries no break.
    EXPECT_TRUE(doc.findBlockByNumber(5).blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);
    EXPECT_FALSE(plain.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);
    // The last paragraph mark leaves no empty paragraph; text after it makes one.
    EXPECT_EQ(doc.findBlockByNumber(5).text(), "after");
    EXPECT_EQ(Text("{\\rtf1 a\\par b}"), "a\nb");
    // Two \par at the end leave one empty paragraph after 'a', since only the final mark is
    // dropped.
    EXPECT_EQ(Text("{\\rtf1 a\\par\\par}"), "a\n");
}

TEST(RtfReaderTest, TablesOfOtherWritersBecomeATabbedParagraphPerRow) {
    QTextDocument doc;
    // Each \row ends one paragraph, and \cell becomes a tab between cells, empty cells included. A
    // \par inside a cell becomes a line separator, giving "A", separator, "B", two tabs, "C".
    Load(doc, Rtf("\\pard before\\par\\trowd\\cellx1000\\cellx2000\\cellx3000 \\pard\\intbl A\\par B\\cell \\cell C\\cell\\row"
                  "\\trowd\\cellx1000\\cellx2000\\cellx3000 \\pard\\intbl\\cell D\\cell E\\cell\\row\\pard after\\par"));
    QStringList blocks;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) blocks << b.text();
    EXPECT_EQ(blocks, (QStringList{"before", "A" + QString(QChar::LineSeparator) + "B\t\tC", "\tD\tE", "after"}));
}

TEST(RtfReaderTest, OldStyleBulletsMakeAListAndDropTheirBulletText) {
    QTextDocument doc;
    // The \pntext groups hold the literal bullet or number and are dropped. The \*\pn group
    // decides the list style: \pnlvlblt gives a disc list, and \pnlvlbody with \pndec a decimal
    // one.
    Load(doc, Rtf("intro\\par\\pard{\\pntext\\f2\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf2\\pnindent0{\\pntxtb\\'b7}}"
                  "\\fi-360\\li720 one\\par{\\pntext\\f2\\'b7\\tab}two\\par\\pard after\\par"
                  "{\\pntext 1.\\tab}{\\*\\pn\\pnlvlbody\\pndec\\pnstart1{\\pntxta .}}numbered\\par"));
    EXPECT_EQ(doc.toPlainText(), "intro\none\ntwo\nafter\nnumbered");
    const QTextList* list = doc.findBlockByNumber(1).textList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->format().style(), QTextListFormat::ListDisc);
    // Consecutive bulleted paragraphs share one QTextList; \pard ends it, so 'after' stands
    // outside any list.
    EXPECT_EQ(doc.findBlockByNumber(2).textList(), list);
    EXPECT_EQ(list->count(), 2);
    EXPECT_EQ(doc.findBlockByNumber(0).textList(), nullptr);
    EXPECT_EQ(doc.findBlockByNumber(3).textList(), nullptr);
    ASSERT_NE(doc.findBlockByNumber(4).textList(), nullptr);
    EXPECT_EQ(doc.findBlockByNumber(4).textList()->format().style(), QTextListFormat::ListDecimal);
}

TEST(RtfReaderTest, ListTableBullets) {
    QTextDocument doc;
    // Word-style lists: \lsN leads through the override table to a \listid, whose level's
    // \levelnfc decides the style (23 gives a disc and 0 a decimal list, as checked below). The
    // \listtext groups hold the drawn markers and are dropped.
    Load(doc, "{\\rtf1{\\*\\listtable{\\list\\listtemplateid1{\\listlevel\\levelnfc23{\\leveltext\\'01\\'b7;}}\\listid10}"
              "{\\list{\\listlevel\\levelnfc0{\\leveltext\\'02\\'00.;}{\\levelnumbers\\'01;}}\\listid20}}"
              "{\\*\\listoverridetable{\\listoverride\\listid10\\listoverridecount0\\ls1}"
              "{\\listoverride\\listid20\\listoverridecount0\\ls2}}"
              "\\pard\\ls1{\\listtext\\'b7\\tab}dot\\par\\pard\\ls2{\\listtext 1.\\tab}num\\par\\pard\\ls9 unknown\\par}");
    EXPECT_EQ(doc.toPlainText(), "dot\nnum\nunknown");
    ASSERT_NE(doc.findBlockByNumber(0).textList(), nullptr);
    EXPECT_EQ(doc.findBlockByNumber(0).textList()->format().style(), QTextListFormat::ListDisc);
    ASSERT_NE(doc.findBlockByNumber(1).textList(), nullptr);
    EXPECT_EQ(doc.findBlockByNumber(1).textList()->format().style(), QTextListFormat::ListDecimal);
    ASSERT_NE(doc.findBlockByNumber(2).textList(), nullptr);
    // An \ls number with no override still makes a list, a disc one.
    EXPECT_EQ(doc.findBlockByNumber(2).textList()->format().style(), QTextListFormat::ListDisc);
}

TEST(RtfReaderTest, UnicodeAndFallbacks) {
    EXPECT_EQ(Text("{\\rtf1 a\\u1041?b}"), QString::fromUtf8("aБb"));
    EXPECT_EQ(Text("{\\rtf1\\uc2 \\u1041\\'3f\\'3fb}"), QString::fromUtf8("Бb"));
    EXPECT_EQ(Text("{\\rtf1\\uc0 \\u1041 b}"), QString::fromUtf8("Бb"));
    // For example -3913 + 65536 = 61623, which is 0xF0B7.
    EXPECT_EQ(Text("{\\rtf1 \\u-3913?}"), QString(QChar(0xF0B7)));                          // negative: + 65536
    // -10179 + 65536 = 0xD83D and -8704 + 65536 = 0xDE00: a high and a low surrogate that join
    // into one character.
    EXPECT_EQ(Text("{\\rtf1 \\u-10179?\\u-8704?}"), QString::fromUtf8("\U0001F600"));       // surrogate pair
    EXPECT_EQ(Text("{\\rtf1 {\\uc3 \\u1041}xyz}"), QString::fromUtf8("Бxyz"));           // skipping ends with the group
}

TEST(RtfReaderTest, NamedCharactersAndEscapes) {
    QTextDocument doc;
    LoadRtf(doc, "{\\rtf1 \\~}");
    EXPECT_EQ(doc.toRawText(), QString(QChar(0x00A0)));   // toPlainText would show a blank
    EXPECT_EQ(Text("{\\rtf1 \\emdash\\endash\\lquote\\rquote\\ldblquote\\rdblquote\\bullet\\_\\-|\\{\\}\\\\}"),
              QString::fromUtf8("—–‘’“”•\u2011\u00ad|{}\\"));
}

TEST(RtfReaderTest, SkipsDestinationsAndUnknownWords) {
    // None of these destinations may show: style sheet, info, headers and footers, \* groups with
    // nested braces, picture data whose \bin4 takes the four braces after it as bytes, and object
    // data. Only \result and \fldrslt show.
    const QByteArray rtf = Rtf("{\\stylesheet{\\s0 Normal;}}{\\info{\\title T}{\\author A}}"
                               "{\\header head}{\\footer foot}{\\headerl h}{\\footerf f}"
                               "{\\*\\generator Writer 1.0;}{\\*\\unknowndest {nested} text}"
                               "{\\pict\\wmetafile8 0123abcdef\\bin4 }}}}}"
                               "{\\object\\objemb{\\*\\objdata 0102}{\\result shown}}"
                               "\\madeupword12 visible\\anotherone-5  text {\\field{\\*\\fldinst HYPERLINK x}{\\fldrslt link}}");
    QTextDocument doc;
    EXPECT_TRUE(LoadRtf(doc, rtf));
    // The unknown words vanish together with their numbers and one delimiting space each, so the
    // two blanks after \anotherone-5 leave one.
    EXPECT_EQ(doc.toPlainText(), "visible text link");
}

TEST(RtfReaderTest, DamagedRtfLoadsAsFarAsItCan) {
    // Unclosed groups end with the input, and their text is kept.
    EXPECT_EQ(Text("{\\rtf1 unclosed {\\b group"), "unclosed group");
    // Text after the document's own closing brace is ignored.
    EXPECT_EQ(Text("{\\rtf1 a}}} b}"), "a");
    EXPECT_EQ(Text("{\\rtf1 }}{ a\\b b"), "");   // the document's group has ended
    EXPECT_EQ(Text("{\\rtf1 cut \\'"), "cut ");
    EXPECT_EQ(Text("{\\rtf1 cut \\'4"), "cut ");
    EXPECT_EQ(Text("{\\rtf1 cut \\"), "cut ");
    EXPECT_EQ(Text("{\\rtf1 x\\fs99999999999999999999 y\\u}"), "xy");
    // An unclosed font table takes in the rest of the input, so no text comes out.
    EXPECT_EQ(Text("{\\rtf1{\\fonttbl{\\f0 Unterminated}\\f1 Second"), "");
    // Colour parts out of range, and an index past the table, leave the text readable.
    EXPECT_EQ(Text("{\\rtf1{\\colortbl\\red300\\green-2;}\\cf9 c\\cf1 d}"), "cd");
    // A \bin count larger than the data consumes everything after it.
    EXPECT_EQ(Text("{\\rtf1 \\bin999999 lost}"), "");
}

TEST(RtfReaderTest, RandomDamageNeverCrashes) {
    // Each of 2000 rounds makes one to eight random edits to this sample. An edit replaces a byte
    // with one from pieces (NUL and 0xff included), deletes one to five bytes, or cuts off the
    // rest. Passing only means LoadRtf returned.
    const QByteArray sample = Rtf("{\\*\\pn\\pnlvlblt{\\pntxtb\\'b7}}\\b bold\\b0\\par \\u1041?\\'e9{\\pict\\bin3 abc}"
                                  "\\pard\\ls1\\qc\\li300 x\\tab y\\line z\\page");
    // The fixed seed makes every run try the same damaged inputs, so a crash can be reproduced.
    QRandomGenerator rng(1234);
    const char pieces[] = {'{', '}', '\\', '\'', ' ', '0', '9', '-', 'b', 'u', '\0', '\xff', ';'};
    for (int round = 0; round < 2000; ++round) {
        QByteArray data = sample;
        const int edits = 1 + rng.bounded(8);
        for (int e = 0; e < edits; ++e) {
            const int pos = rng.bounded(int(data.size()));
            switch (rng.bounded(3)) {
            case 0: data[pos] = pieces[rng.bounded(int(sizeof pieces))]; break;
            case 1: data.remove(pos, 1 + rng.bounded(5)); break;
            default: data.truncate(pos); break;
            }
            // bounded() needs a positive bound for the next position, so emptied data gets one
            // brace back.
            if (data.isEmpty()) data = "{";
        }
        QTextDocument doc;
        LoadRtf(doc, data);
        SUCCEED();
    }
}

// ---- writer ----

struct Run {
    // One fragment's text and character format, reduced to the compared properties. The defaulted
    // == compares every field, text included, so equal runs also mean identical fragment splits.
    QString text;
    QString family;
    double size;
    bool bold, italic, underline, strike;
    QColor color;
    bool operator==(const Run&) const = default;
};

// One block: its text, horizontal alignment, five margins in pixels, list style (0 outside a list)
// and runs.
struct Para {
    QString text;
    Qt::Alignment alignment;
    qreal left, right, indent, before, after;
    int listStyle;
    std::vector<Run> runs;
    bool operator==(const Para&) const = default;
};

// Lets gtest print a differing Run or Para field by field instead of as raw bytes.
std::ostream& operator<<(std::ostream& os, const Run& r) {
    return os << "\n    [" << r.text.toStdString() << "] " << r.family.toStdString() << " " << r.size << (r.bold ? " b" : "")
              << (r.italic ? " i" : "") << (r.underline ? " u" : "") << (r.strike ? " s" : "") << " "
              << r.color.name().toStdString();
}

std::ostream& operator<<(std::ostream& os, const Para& p) {
    os << "\n  {" << p.text.toStdString() << "} align " << int(p.alignment) << " " << p.left << "/" << p.right << "/"
       << p.indent << "/" << p.before << "/" << p.after << " list " << p.listStyle;
    for (const Run& r : p.runs) os << r;
    return os;
}

std::vector<Para> Describe(const QTextDocument& doc) {
    std::vector<Para> out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QTextBlockFormat f = b.blockFormat();
        // Left-to-right texts only: left and right are the same, absolute or not.
        Para p{b.text(), f.alignment() & Qt::AlignHorizontal_Mask & ~Qt::AlignAbsolute, f.leftMargin(), f.rightMargin(), f.textIndent(), f.topMargin(), f.bottomMargin(),
               b.textList() ? int(b.textList()->format().style()) : 0, {}};
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat c = it.fragment().charFormat();
            const QStringList fam = c.fontFamilies().toStringList();
            // Only the first font family is kept.
            p.runs.push_back({it.fragment().text(), fam.isEmpty() ? QString() : fam.first(), c.fontPointSize(),
                              c.fontWeight() >= QFont::Bold, c.fontItalic(), c.fontUnderline(), c.fontStrikeOut(),
                              c.hasProperty(QTextFormat::ForegroundBrush) ? c.foreground().color() : QColor()});
        }
        out.push_back(p);
    }
    return out;
}

TEST(RtfWriterTest, RoundTripKeepsTextAndFormatting) {
    QTextDocument original;
    // One document with every format the writer must keep: alignments, margins, sizes, styles,
    // colours, two kinds of list, non-ASCII text including a surrogate pair, escaped braces and
    // backslash, and a page break.
    Load(original, Rtf("\\pard\\qc\\f0\\fs32\\b Title \\{x\\} \\\\\\b0\\par"
                       "\\pard\\qj\\li720\\ri360\\fi-240\\sb120\\sa60\\f1\\fs24\\'c0\\'e1 {\\i it}{\\ul ul}{\\strike st}"
                       "\\cf1 red\\cf0\\tab tab\\line line\\par"
                       "\\pard{\\*\\pn\\pnlvlblt{\\pntxtb\\'b7}}\\f0 bullet one\\par bullet two\\par"
                       "\\pard{\\*\\pn\\pnlvlbody\\pndec}numbered\\par"
                       "\\pard\\qr \\u20013?\\u-10179?\\u-8704? \\emdash\\page"
                       "\\pard\\cf2 next page\\par\\par"));
    const QByteArray saved = SaveRtf(original);
    EXPECT_TRUE(saved.startsWith("{\\rtf1"));
    for (char c : saved) EXPECT_LT(static_cast<unsigned char>(c), 0x80);   // non-ASCII goes out as \uN
    QTextDocument copy;
    EXPECT_TRUE(LoadRtf(copy, saved));
    EXPECT_EQ(copy.toPlainText(), original.toPlainText());
    EXPECT_EQ(Describe(copy), Describe(original));
    // Eight blocks: the title, the formatted paragraph, two bullets, the numbered line, the
    // right-aligned line, the page after the break, and the empty block left by the final
    // \par\par.
    EXPECT_EQ(original.blockCount(), 8);
    EXPECT_TRUE(copy.findBlockByNumber(6).blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);
    // Saving again gives the same bytes.
    EXPECT_EQ(SaveRtf(copy), saved);
}

TEST(RtfWriterTest, SeeThroughColoursAreWrittenAsTheyShowOnWhite) {
    // What a pasted web page carries: a transparent background on every span, see-through text.
    QTextDocument doc, copy;
    doc.setHtml("<span style=\"background-color:transparent;color:rgba(0,0,0,0.6)\">grey</span>"
                "<span style=\"background-color:rgba(255,255,0,0.2)\">pale</span>");
    LoadRtf(copy, SaveRtf(doc));
    // The transparent background is dropped, and see-through colours are blended onto white. Black
    // at 0.6 gives 0 × 0.6 + 255 × 0.4 = 102; yellow at 0.2 keeps red and green at 255 and gives
    // blue 255 × 0.8 = 204.
    EXPECT_FALSE(FormatAt(copy, 0).hasProperty(QTextFormat::BackgroundBrush));
    EXPECT_EQ(FormatAt(copy, 0).foreground().color(), QColor(102, 102, 102));
    EXPECT_EQ(FormatAt(copy, 4).background().color(), QColor(255, 255, 204));
}

TEST(RtfWriterTest, FormattingTheEditorGivesSurvivesSavingAndLoading) {
    // Right-to-left paragraphs put at the left and at their natural right; a paragraph that left a
    // list (Backspace at its start) keeps the list's indent; weights other than regular and bold
    // in a narrower face.
    const QString hebrew = QString::fromUtf8("\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d");
    QTextDocument doc, copy;
    doc.setPlainText(hebrew + "\n" + hebrew + "\nbullet");
    QTextCursor c(&doc);
    QTextBlockFormat left;
    left.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    // Only the first block gets absolute left; the second keeps its default and must come back as
    // absolute right.
    c.setBlockFormat(left);
    c.movePosition(QTextCursor::End);
    // The last block becomes a list item and leaves the list at once; the reloaded block must keep
    // a left margin of one indentWidth().
    c.createList(QTextListFormat::ListDisc)->remove(c.block());
    const int weights[] = {QFont::ExtraLight, QFont::Light, QFont::Medium, QFont::DemiBold, QFont::Black};
    QTextCharFormat f;
    f.setFontStretch(QFont::Condensed);
    // Five condensed runs of 'w', one per weight, sit right after the six letters of 'bullet', at
    // offsets 6 to 10 from its start.
    for (int weight : weights) {
        f.setFontWeight(weight);
        c.insertText("w", f);
    }
    LoadRtf(copy, SaveRtf(doc));
    EXPECT_EQ(copy.firstBlock().blockFormat().alignment(), Qt::AlignLeft | Qt::AlignAbsolute);
    EXPECT_EQ(copy.findBlockByNumber(1).blockFormat().alignment(), Qt::AlignRight | Qt::AlignAbsolute);
    EXPECT_EQ(copy.lastBlock().blockFormat().leftMargin(), doc.indentWidth());
    for (int i = 0; i < 5; ++i) {
        const QTextCharFormat w = FormatAt(copy, PosOf(copy, "bullet") + 6 + i);
        EXPECT_TRUE(w.fontWeight() == weights[i] && w.fontStretch() == QFont::Condensed) << i;
    }
}

TEST(RtfWriterTest, ControlCharactersSurviveSavingAndLoading) {
    // Every C0 control character except tab, line feed and carriage return, plus DEL, must come
    // back unchanged.
    QString text = "a";
    for (char16_t u = 0; u < 0x20; ++u)
        if (u != '\t' && u != '\n' && u != '\r') text += QChar(u);   // those three are words or paragraphs
    text += "b\x7f";
    QTextDocument doc;
    QTextCursor(&doc).insertText(text);
    QTextDocument copy;
    LoadRtf(copy, SaveRtf(doc));
    EXPECT_EQ(copy.toPlainText(), text);
}

TEST(RtfReaderTest, DeepNestingKeepsTheTextAndReadsOn) {
    // Groups past the depth bound belong to the group at the bound; their text is kept.
    const QByteArray deep = QByteArray(100000, '{') + "deep" + QByteArray(100000, '}');
    // After the deep groups, reading goes on normally: the unknown \* destination is still hidden,
    // and ' b' and ' c' follow the kept text.
    EXPECT_EQ(Text("{\\rtf1 a" + deep + " b{\\*\\unknown hidden} c}"), "adeep b c");
}

TEST(RtfWriterTest, DocumentBuiltInTheEditorRoundTrips) {
    QTextDocument doc;
    QTextCursor c(&doc);
    QTextCharFormat f;
    f.setFontFamilies({"Liberation Serif"});
    f.setFontPointSize(11.5);
    f.setForeground(QColor(10, 20, 30));
    // Non-ASCII text plus braces and a backslash, which the writer must escape.
    c.insertText("Ελληνικά {and} back\\slash", f);
    QTextBlockFormat b;
    b.setAlignment(Qt::AlignRight);
    c.insertBlock(b);
    f.setFontWeight(QFont::Bold);
    c.insertText("bold", f);
    c.insertBlock(QTextBlockFormat());   // an empty last paragraph is kept
    QTextDocument copy;
    LoadRtf(copy, SaveRtf(doc));
    EXPECT_EQ(Describe(copy), Describe(doc));
    // The reader drops a final paragraph mark, so the empty last block must be saved in a way that
    // still loads back as three blocks.
    EXPECT_EQ(copy.blockCount(), 3);
    QTextDocument empty, emptyCopy;
    // An empty document saves and loads back as one empty block.
    LoadRtf(emptyCopy, SaveRtf(empty));
    EXPECT_EQ(emptyCopy.toPlainText(), "");
    EXPECT_EQ(emptyCopy.blockCount(), 1);
}

} // namespace

int main(int argc, char** argv) {
    // Offscreen is chosen only when no platform is set, so a run can still ask for a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // QGuiApplication takes its own arguments out of argv before gtest parses the rest.
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
