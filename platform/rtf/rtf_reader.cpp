/*
 * Loads an RTF page into a QTextDocument, or loads plain text when the data does not start as RTF.
 * Reader walks the bytes once. Braces push and pop a stack of State, each holding a destination
 * and the character and paragraph properties a group inherits from its parent. Control words
 * change the top State or the table being read. Text gathers into runs of one CharProps each,
 * which wait until a paragraph mark inserts the whole paragraph with its block format and, for a
 * list paragraph, adds its block to a QTextList.
 */
#include "rtf.h"

#include "code_pages.h"

#include <QColor>
#include <QHash>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <string_view>
#include <vector>

namespace {

// Twips (1/1440 inch) to document pixels at 96 per inch, and back in the writer.
constexpr double kTwipsPerPixel = 15.0;
// Groups nested deeper than this (no page comes near it) are read as part of the group at
// this depth, so that hostile nesting costs no memory.
constexpr size_t kMaxGroupDepth = 256;

// Where the bytes and words of the current group go. A group starts with its parent's destination
// and keeps it until its closing brace.
enum class Destination {
    Text,        // shown text
    Skip,        // everything up to the group's end is dropped
    FontTable,
    ColorTable,
    ListTable,
    ListOverrideTable,
    OldBullet,   // {\*\pn ...}: the paragraph's old-style bullet or number
};

enum class ListKind { None, Bullet, Number };

// Compared whole with == to end a run of text: any change of property starts a new run.
struct CharProps {
    int font = -1;        // font number, -1: the document's default
    int halfPoints = 0;   // 0: the document's default size
    bool bold = false, italic = false, underline = false, strike = false;
    int weight = 0;       // a weight of our own word, 0: as bold says
    int stretch = 0;      // \charscalex percent, 0: normal
    int color = 0;        // colour-table index, 0: automatic
    int highlight = 0;    // colour-table index, 0: none
    QTextCharFormat::VerticalAlignment vertical = QTextCharFormat::AlignNormal;
    bool operator==(const CharProps&) const = default;
};

// Read from the top State when the paragraph's mark comes, not when its text starts.
struct ParaProps {
    Qt::Alignment alignment = Qt::AlignLeft;   // an explicit \ql or \qr is absolute
    bool inTable = false;                      // \intbl: a paragraph mark only breaks the line
    int left = 0, right = 0, first = 0;   // twips
    int before = 0, after = 0;            // space around the paragraph, twips
    ListKind list = ListKind::None;
    int listId = 0;                       // \ls number, 0 for old-style bullets
    int level = 0;
};

// Each group gets a copy of its parent's State, so the '}' that pops it restores the parent's
// properties.
struct State {
    Destination dest = Destination::Text;
    CharProps chars;
    ParaProps para;
    int skipAfterUnicode = 1;   // \uc
    bool starred = false;       // "\*" seen at the group's start
};

// The code page decodes bytes in text set in this font and in the font's own name.
struct Font {
    QString family;
    int codePage = 1252;
};

class Reader {
public:
    Reader(QTextDocument& doc, const QByteArray& data) : doc_(doc), data_(data), cursor_(&doc) {}

    void Run() {
        // A loaded page starts with an empty undo history; recording each insert would only cost time.
        const bool undo = doc_.isUndoRedoEnabled();
        doc_.setUndoRedoEnabled(false);
        Read();
        doc_.setUndoRedoEnabled(undo);
    }

private:
    void Read() {
        // One edit for the whole load, the clearing included: the document lays nothing out
        // while it grows, and afterwards, as a new document does, only as far as it is shown.
        cursor_.beginEditBlock();
        // clear() leaves one empty block. EndParagraph's first call formats that block instead of
        // inserting a new one.
        doc_.clear();
        // The bottom State is never popped (PopGroup stops at one), so S() always has a top.
        stack_.push_back(State{});
        while (pos_ < data_.size()) {
            const char c = data_[pos_];
            if (c == '{') {
                ++pos_;
                unicodeSkip_ = 0;
                // Text before the brace is flushed with the properties it had, before the new
                // group can change them.
                FlushText();
                // Beyond the depth limit, braces only count in excessDepth_. Words inside act on
                // the group at the limit, whose State stays on top.
                if (stack_.size() >= kMaxGroupDepth) {
                    ++excessDepth_;
                    continue;
                }
                // The new group starts with its parent's destination and properties. Only the star
                // is not inherited.
                State inner = stack_.back();
                inner.starred = false;
                stack_.push_back(inner);
            } else if (c == '}') {
                ++pos_;
                unicodeSkip_ = 0;
                // A '}' first closes the uncounted groups, so pushed states pop only once the
                // nesting is back at the limit.
                if (excessDepth_ > 0) {
                    FlushText();
                    --excessDepth_;
                    continue;
                }
                PopGroup();
                // After the document's own {\rtf group closes, anything that follows is ignored. A
                // '}' seen before \rtf keeps the loop going.
                if (stack_.size() == 1 && sawRtfGroup_) break;   // end of the document's group
            } else if (c == '\\') {
                ++pos_;
                ControlWord();
            } else if (c == '\r' || c == '\n') {
                ++pos_;
            } else {
                ++pos_;
                // Any other byte is text in the current font's code page, or part of a table
                // entry.
                Byte(static_cast<unsigned char>(c));
            }
        }
        // Flushing sets paragraphOpen_ when text remains, so the check below sees that text.
        FlushText();
        // Text after the last paragraph mark makes the last paragraph; the mark itself
        // opens no empty one.
        if (paragraphOpen_) EndParagraph(false);
        cursor_.endEditBlock();
    }

    State& S() { return stack_.back(); }

    void PopGroup() {
        FlushText();
        if (stack_.size() <= 1) return;   // unbalanced: ignore
        const State closed = stack_.back();
        stack_.pop_back();
        // An old-style bullet group passes its kind to the group around it. listId 0 keeps it
        // apart from \ls lists when EndParagraph matches lists.
        if (closed.dest == Destination::OldBullet && closed.para.list != ListKind::None) {
            S().para.list = closed.para.list;
            S().para.listId = 0;
        }
        // The font table's last entry may lack its ';'. It is committed when the table's own group
        // closes, not when a subgroup inside the table closes.
        if (closed.dest == Destination::FontTable && S().dest != Destination::FontTable) CommitFont();
        // In the same way, the last colour is committed with semicolon false, so a table that ends
        // with ';' gains no extra entry.
        if (closed.dest == Destination::ColorTable && S().dest != Destination::ColorTable) CommitColorEntry(false);
    }

    // ---- control words ----

    void ControlWord() {
        // A backslash at the very end of the data is dropped.
        if (pos_ >= data_.size()) return;
        const char c = data_[pos_];
        // A non-letter after the backslash makes a one-character control symbol.
        if (!isalpha(static_cast<unsigned char>(c))) {
            ++pos_;
            ControlSymbol(c);
            return;
        }
        // At most 32 letters make the word. Any letters beyond that are then read as text.
        const qsizetype start = pos_;
        while (pos_ < data_.size() && isalpha(static_cast<unsigned char>(data_[pos_])) && pos_ - start < 32) ++pos_;
        // A view into the data: a word is told from the others by its length first.
        const std::string_view word(data_.constData() + start, static_cast<size_t>(pos_ - start));
        bool hasParam = false;
        long long param = 0;
        bool negative = false;
        // A '-' is a sign only when a digit follows it. Otherwise it stays in the data as text.
        if (pos_ < data_.size() && data_[pos_] == '-' && pos_ + 1 < data_.size() && isdigit(static_cast<unsigned char>(data_[pos_ + 1]))) {
            negative = true;
            ++pos_;
        }
        while (pos_ < data_.size() && isdigit(static_cast<unsigned char>(data_[pos_]))) {
            hasParam = true;
            // Digits after the value reaches 100000000 are consumed but not added, so the value
            // stays below 10^9 and fits int. For example, \li12345678901 gives 123456789.
            if (param < 100000000) param = param * 10 + (data_[pos_] - '0');
            ++pos_;
        }
        // One space after the word is its delimiter and is consumed. A second space is text.
        if (pos_ < data_.size() && data_[pos_] == ' ') ++pos_;
        Word(word, hasParam, static_cast<int>(negative ? -param : param));
    }

    void ControlSymbol(char c) {
        switch (c) {
        // Escaped braces and backslashes are literal text.
        case '\\': case '{': case '}': Text(QChar::fromLatin1(c)); break;
        // \~, \_ and \- give the no-break space, the non-breaking hyphen and the soft hyphen.
        case '~': Text(QChar(0x00A0)); break;
        case '_': Text(QChar(0x2011)); break;
        case '-': Text(QChar(0x00AD)); break;
        case '\'': Hex(); break;
        // \* marks the group's destination as optional. The next word, in Word, decides whether
        // the group is read or skipped.
        case '*': S().starred = true; break;
        // A backslash before a line end is a paragraph mark.
        case '\r': case '\n': Paragraph(false); break;
        case '\t': Text(QChar('\t')); break;
        default: break;   // unknown symbols are ignored
        }
    }

    void Hex() {
        auto digit = [&](qsizetype i) { return i < data_.size() && isxdigit(static_cast<unsigned char>(data_[i])); };
        // With only one hex digit, that digit is consumed. With none, nothing is consumed.
        if (!digit(pos_) || !digit(pos_ + 1)) {   // a cut-off escape is dropped
            if (digit(pos_)) ++pos_;
            return;
        }
        // Two hex digits give one byte, which is handled exactly as if it stood in the data.
        const int value = data_.mid(pos_, 2).toInt(nullptr, 16);
        pos_ += 2;
        Byte(static_cast<unsigned char>(value));
    }

    void Word(std::string_view w, bool hasParam, int p) {
        State& s = S();
        // \bin is handled before any destination check because its bytes may hold braces. They are
        // skipped by count: \bin4 skips four bytes.
        if (w == "bin") {   // binary data, also inside skipped groups
            pos_ += qMax(0, p);
            return;
        }
        if (s.dest == Destination::Skip) return;
        // A starred group whose first word is not one we read is dropped whole.
        if (s.starred) {
            s.starred = false;
            if (w == "pn") {
                s.dest = Destination::OldBullet;
                return;
            }
            if (w == "listtable") { s.dest = Destination::ListTable; return; }
            if (w == "listoverridetable") { s.dest = Destination::ListOverrideTable; return; }
            s.dest = Destination::Skip;
            return;
        }
        // Inside a table, each word goes to that table's reader. The text and format words below
        // never apply there.
        if (s.dest == Destination::FontTable) return FontTableWord(w, p);
        if (s.dest == Destination::ColorTable) return ColorTableWord(w, p);
        if (s.dest == Destination::ListTable || s.dest == Destination::ListOverrideTable) return ListTableWord(w, p);
        if (s.dest == Destination::OldBullet) {
            // Only the bullet's kind is kept. Its text subgroups (\pntxtb, \pntxta) are skipped.
            if (w == "pnlvlblt") s.para.list = ListKind::Bullet;
            else if (w == "pnlvlbody" || w == "pnlvlcont") s.para.list = ListKind::Number;
            else if (w == "pntxtb" || w == "pntxta") s.dest = Destination::Skip;
            return;
        }
        // A toggle word without a number turns the property on: \b acts as \b1, and \b0 turns it
        // off.
        const int v = hasParam ? p : 1;
        // \rtf marks the document's group, whose closing ends the read.
        if (w == "rtf") { sawRtfGroup_ = true; return; }
        if (w == "ansicpg") { ansiCodePage_ = p; return; }
        if (w == "deff") { defaultFont_ = p; return; }
        // A new font table starts with no pending entry.
        if (w == "fonttbl") { s.dest = Destination::FontTable; font_ = {}; fontNumber_ = -1; return; }
        if (w == "colortbl") { s.dest = Destination::ColorTable; return; }
        if (w == "listtable") { s.dest = Destination::ListTable; return; }
        if (w == "listoverridetable") { s.dest = Destination::ListOverrideTable; return; }
        if (w == "stylesheet" || w == "info" || w == "pict" || w == "object" || w == "header" ||
            w == "headerl" || w == "headerr" || w == "headerf" || w == "footer" || w == "footerl" ||
            w == "footerr" || w == "footerf" || w == "pntext" || w == "listtext" || w == "fldinst" ||
            w == "footnote" || w == "xe" || w == "tc" || w == "nonshppict" || w == "themedata" ||
            w == "colorschememapping" || w == "latentstyles" || w == "datastore" || w == "xmlnstbl") {
            s.dest = Destination::Skip;
            return;
        }
        if (w == "pn") { s.dest = Destination::OldBullet; return; }
        // characters
        if (w == "par") return s.para.inTable ? Text(QChar(QChar::LineSeparator)) : Paragraph(false);
        // A table's row becomes one paragraph, its cells separated by tabs.
        if (w == "cell") return EndCell();
        // The end of a row ends the paragraph that holds its cells.
        if (w == "row") return Paragraph(false);
        // The break goes before the next paragraph: EndParagraph stores it in pageBreakNext_.
        if (w == "page") return Paragraph(true);
        if (w == "line") return Text(QChar(QChar::LineSeparator));
        if (w == "tab") return Text(QChar('\t'));
        if (w == "emdash") return Text(QChar(0x2014));
        if (w == "endash") return Text(QChar(0x2013));
        if (w == "emspace") return Text(QChar(0x2003));
        if (w == "enspace") return Text(QChar(0x2002));
        if (w == "lquote") return Text(QChar(0x2018));
        if (w == "rquote") return Text(QChar(0x2019));
        if (w == "ldblquote") return Text(QChar(0x201C));
        if (w == "rdblquote") return Text(QChar(0x201D));
        if (w == "bullet") return Text(QChar(0x2022));
        if (w == "u" && hasParam) {
            Text(QChar(static_cast<char16_t>(p < 0 ? p + 65536 : p)));
            unicodeSkip_ = s.skipAfterUnicode;
            return;
        }
        if (w == "uc") { s.skipAfterUnicode = qMax(0, p); return; }
        // character formats
        CharProps& c = s.chars;
        // \plain resets only character properties, not paragraph ones.
        if (w == "plain") { c = CharProps{}; return; }
        if (w == "b") {
            c.bold = v != 0;
            // \b clears any \selvweight weight, so bold decides the weight again.
            c.weight = 0;
            return;
        }
        if (w == "selvweight") { c.weight = qBound(0, p, 1000); return; }
        if (w == "charscalex") { c.stretch = qBound(0, p, 4000); return; }
        if (w == "i") { c.italic = v != 0; return; }
        if (w == "ul" || w == "uld" || w == "uldb" || w == "ulw" || w == "uldash" || w == "ulth") { c.underline = v != 0; return; }
        if (w == "ulnone") { c.underline = false; return; }
        if (w == "strike") { c.strike = v != 0; return; }
        if (w == "f") { c.font = p; return; }
        // \fs counts half points: \fs24 becomes 12 points in Format.
        if (w == "fs") { c.halfPoints = qBound(0, p, 3276); return; }
        // Negative indexes become 0, which Format treats as automatic.
        if (w == "cf") { c.color = qMax(0, p); return; }
        if (w == "highlight") { c.highlight = qMax(0, p); return; }
        if (w == "super") { c.vertical = QTextCharFormat::AlignSuperScript; return; }
        if (w == "sub") { c.vertical = QTextCharFormat::AlignSubScript; return; }
        if (w == "nosupersub") { c.vertical = QTextCharFormat::AlignNormal; return; }
        // paragraph formats
        ParaProps& para = s.para;
        // \pard resets all paragraph properties, list membership included.
        if (w == "pard") { para = ParaProps{}; return; }
        // An explicit left or right carries AlignAbsolute, so it does not mirror in right-to-left
        // text.
        if (w == "ql") { para.alignment = Qt::AlignLeft | Qt::AlignAbsolute; return; }
        if (w == "qc") { para.alignment = Qt::AlignHCenter; return; }
        if (w == "qr") { para.alignment = Qt::AlignRight | Qt::AlignAbsolute; return; }
        // \intbl turns \par into a line break, so a table row stays one paragraph.
        if (w == "intbl") { para.inTable = true; return; }
        if (w == "qj") { para.alignment = Qt::AlignJustify; return; }
        if (w == "li") { para.left = p; return; }
        if (w == "ri") { para.right = p; return; }
        if (w == "fi") { para.first = p; return; }
        if (w == "sb") { para.before = p; return; }
        if (w == "sa") { para.after = p; return; }
        // \ls resolves through the override table to a \listid and then to a kind. An \ls or list
        // id not yet seen counts as a bullet list.
        if (w == "ls") {
            para.listId = p;
            para.list = listBullets_.value(listOverrides_.value(p, -1), true) ? ListKind::Bullet : ListKind::Number;
            return;
        }
        // Levels run from 0 to 8. EndParagraph indents the list by level + 1.
        if (w == "ilvl") { para.level = qBound(0, p, 8); return; }
        // anything else is ignored
    }

    // ---- tables ----

    void FontTableWord(std::string_view w, int p) {
        // Each \f in the table starts an entry. The entry before it is committed first.
        if (w == "f") {
            CommitFont();
            fontNumber_ = p;
        } else if (w == "fcharset") {
            // The entry's code page comes from its charset, through CodePageOfCharset with the
            // document's \ansicpg.
            font_.codePage = CodePageOfCharset(p, ansiCodePage_);
        } else if (w == "u" && fontNumber_ >= 0) {
            font_.family += QChar(static_cast<char16_t>(p < 0 ? p + 65536 : p));
            unicodeSkip_ = S().skipAfterUnicode;
        } else if (w == "cpg") {
            // \cpg and \fcharset both set the code page, and whichever comes later in the entry
            // wins.
            font_.codePage = p;
        } else if (w == "panose" || w == "falt" || w == "fname") {
            // Only the top State is set to Skip. When the word opens a subgroup, the table resumes
            // at that subgroup's '}'.
            S().dest = Destination::Skip;
        }
    }

    void CommitFont() {
        if (fontNumber_ >= 0) {
            // The family ends at its ';': "Times New Roman;" is stored as "Times New Roman".
            QString family = font_.family.trimmed();
            if (family.endsWith(QLatin1Char(';'))) family.chop(1);
            font_.family = family;
            // A font number listed twice keeps its later entry.
            fonts_.insert(fontNumber_, font_);
        }
        // Bytes after the entry, up to the next \f, belong to no family.
        fontNumber_ = -1;
        font_ = {};
    }

    void ColorTableWord(std::string_view w, int p) {
        // Colour components are clamped to 0..255.
        const int v = qBound(0, p, 255);
        if (w == "red") { color_.setRed(v); colorSet_ = true; }
        else if (w == "green") { color_.setGreen(v); colorSet_ = true; }
        else if (w == "blue") { color_.setBlue(v); colorSet_ = true; }
    }

    // `semicolon` is false at the end of the table's group: an entry without its ";" still counts.
    void CommitColorEntry(bool semicolon) {
        // At the table's close, an entry with no colour words is not added. An entry cut off
        // before its ';' still is added.
        if (!semicolon && !colorSet_) return;
        // A bare ';' gives an invalid QColor, the automatic colour. In \colortbl;\red255; index 0
        // is automatic and index 1 is red.
        colors_.push_back(colorSet_ ? color_ : QColor());
        // Components not named in the next entry start at 0.
        color_ = QColor(0, 0, 0);
        colorSet_ = false;
    }

    void ListTableWord(std::string_view w, int p) {
        if (S().dest == Destination::ListTable) {
            // A new \list counts as a bullet list until its first \levelnfc says otherwise.
            if (w == "list") { listLevelSeen_ = false; currentListId_ = -1; listIsBullet_ = true; }
            else if (w == "listid") { currentListId_ = p; listBullets_.insert(p, listIsBullet_); }
            else if (w == "levelnfc" && !listLevelSeen_) {
                // Only the first \levelnfc of a list decides its kind, by the test below. Later
                // levels are ignored.
                listLevelSeen_ = true;
                listIsBullet_ = p == 23 || p == 255;
                // The \listid may come before the levels. The entry stored with the default is
                // overwritten here.
                if (currentListId_ >= 0) listBullets_.insert(currentListId_, listIsBullet_);
            }
        } else {
            // In the override table, each \ls maps to the \listid read before it.
            if (w == "listid") overrideListId_ = p;
            else if (w == "ls") listOverrides_.insert(p, overrideListId_);
        }
    }

    // ---- text ----

    void Byte(unsigned char b) {
        State& s = S();
        // Plain bytes in these destinations are not text.
        if (s.dest == Destination::Skip || s.dest == Destination::OldBullet ||
            s.dest == Destination::ListTable || s.dest == Destination::ListOverrideTable)
            return;
        if (s.dest == Destination::FontTable) {
            if (unicodeSkip_ > 0) {
                --unicodeSkip_;
            } else if (b == ';') {
                // The ';' is appended first so that CommitFont's chop removes exactly that
                // character.
                font_.family += QLatin1Char(';');
                CommitFont();
            } else if (fontNumber_ >= 0) {
                // Name bytes decode in the entry's own code page, as set so far by \fcharset or
                // \cpg.
                font_.family += DecodeByte(b, font_.codePage);
            }
            return;
        }
        if (s.dest == Destination::ColorTable) {
            // Only ';' matters in the colour table. Other bytes are ignored.
            if (b == ';') CommitColorEntry(true);
            return;
        }
        // Text bytes decode in the code page of the current font.
        Text(DecodeByte(b, CodePageOf(s.chars.font)));
    }

    int CodePageOf(int font) const {
        const auto it = fonts_.find(font < 0 ? defaultFont_ : font);
        // An unknown font, or a font read before any table, falls back to charset 1 with the
        // document's \ansicpg.
        return it != fonts_.end() ? it->codePage : CodePageOfCharset(1, ansiCodePage_);
    }

    void Text(QChar ch) {
        if (S().dest != Destination::Text) return;
        if (unicodeSkip_ > 0) {   // a fallback character after \uN
            --unicodeSkip_;
            return;
        }
        if (cellEnded_) {   // the tab between a cell and the next
            cellEnded_ = false;
            Text(QChar('\t'));
        }
        // A change of character properties closes the run: bold text after plain text makes two
        // runs.
        if (!pendingText_.isEmpty() && !(pendingProps_ == S().chars)) FlushText();
        // The run takes the properties current at its first character.
        if (pendingText_.isEmpty()) pendingProps_ = S().chars;
        pendingText_ += ch;
    }

    // The paragraph's runs wait for its mark, which brings the paragraph's format: each
    // paragraph is then inserted once, with its format.
    void FlushText() {
        if (pendingText_.isEmpty()) return;
        // The format is built at flush time, from the font and colour tables as read so far.
        runs_.push_back({pendingText_, Format(pendingProps_)});
        pendingText_.clear();
        paragraphOpen_ = true;
    }

    QTextCharFormat Format(const CharProps& c) const {
        QTextCharFormat f;
        const auto font = fonts_.find(c.font < 0 ? defaultFont_ : c.font);
        // A font without a family name leaves the family unset.
        if (font != fonts_.end() && !font->family.isEmpty()) f.setFontFamilies({font->family});
        if (c.halfPoints > 0) f.setFontPointSize(c.halfPoints / 2.0);
        // A \selvweight weight above 0 wins over \b: \selvweight600 gives 600 even under \b0.
        f.setFontWeight(c.weight > 0 ? c.weight : c.bold ? QFont::Bold : QFont::Normal);
        // 100 percent is the normal width, so it is left unset.
        if (c.stretch > 0 && c.stretch != 100) f.setFontStretch(c.stretch);
        f.setFontItalic(c.italic);
        f.setFontUnderline(c.underline);
        f.setFontStrikeOut(c.strike);
        // Index 0, an index past the table and an automatic entry all leave the colour unset.
        if (c.color > 0 && c.color < int(colors_.size()) && colors_[c.color].isValid())
            f.setForeground(colors_[c.color]);
        if (c.highlight > 0 && c.highlight < int(colors_.size()) && colors_[c.highlight].isValid())
            f.setBackground(colors_[c.highlight]);
        if (c.vertical != QTextCharFormat::AlignNormal) f.setVerticalAlignment(c.vertical);
        return f;
    }

    // The end of a cell: a tab follows when anything of the row follows.
    void EndCell() {
        if (S().dest != Destination::Text) return;
        if (cellEnded_) {   // the cell was empty: the tab after the one before it
            cellEnded_ = false;
            Text(QChar('\t'));
        }
        // The tab is written only when more of the row follows (see Text). The last cell of a row
        // adds none.
        cellEnded_ = true;
    }

    void Paragraph(bool pageBreak) {
        // Marks inside tables and skipped groups are ignored.
        if (S().dest != Destination::Text) return;
        FlushText();
        EndParagraph(pageBreak);
    }

    void EndParagraph(bool pageBreak) {
        const ParaProps& p = S().para;
        QTextBlockFormat f;
        // A break requested by the previous paragraph's \page goes before this one.
        if (pageBreakNext_) f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        f.setAlignment(p.alignment);
        // Twips become pixels: \li720 gives a 48-pixel margin. Negative margins become 0, while
        // the first-line indent may stay negative for a hanging indent.
        f.setLeftMargin(qMax(0, p.left) / kTwipsPerPixel);
        f.setRightMargin(qMax(0, p.right) / kTwipsPerPixel);
        f.setTextIndent(p.first / kTwipsPerPixel);
        f.setTopMargin(qMax(0, p.before) / kTwipsPerPixel);
        f.setBottomMargin(qMax(0, p.after) / kTwipsPerPixel);
        // The document's first paragraph is the block it starts with.
        if (paragraphs_++ == 0)
            cursor_.setBlockFormat(f);
        else
            cursor_.insertBlock(f);
        // The runs go in only now, after the block exists, each with its own character format.
        for (const auto& [text, format] : runs_) cursor_.insertText(text, format);
        runs_.clear();
        // A paragraph without a list ends the current list, so the next list paragraph starts a
        // new one.
        if (p.list == ListKind::None) {
            list_ = nullptr;
        } else {
            const QTextListFormat::Style style = p.list == ListKind::Bullet ? QTextListFormat::ListDisc : QTextListFormat::ListDecimal;
            // The block joins the previous paragraph's list only when the style, list id and level
            // all match. Otherwise a new list is created.
            if (list_ && list_->format().style() == style && listId_ == p.listId && list_->format().indent() == p.level + 1) {
                list_->add(cursor_.block());
            } else {
                QTextListFormat lf;
                lf.setStyle(style);
                lf.setIndent(p.level + 1);
                // createList makes the current block the first item of the new list.
                list_ = cursor_.createList(lf);
                listId_ = p.listId;
            }
        }
        paragraphOpen_ = false;
        // The break is stored for the next paragraph, not applied to this one.
        pageBreakNext_ = pageBreak;
        // A row's last cell end does not carry a tab into the next paragraph.
        cellEnded_ = false;
    }

    QTextDocument& doc_;
    QByteArray data_;
    QTextCursor cursor_;
    qsizetype pos_ = 0;
    std::vector<State> stack_;
    bool sawRtfGroup_ = false;
    int ansiCodePage_ = 1252;
    int defaultFont_ = 0;
    int unicodeSkip_ = 0;

    QHash<int, Font> fonts_;
    // The font-table entry being read. fontNumber_ is -1 when no entry is open.
    Font font_;
    int fontNumber_ = -1;

    // Indexed by the numbers that \cf and \highlight give.
    std::vector<QColor> colors_;
    QColor color_{0, 0, 0};
    bool colorSet_ = false;

    QHash<int, bool> listBullets_;     // \listid -> bullet (else numbered)
    QHash<int, int> listOverrides_;    // \ls -> \listid
    int currentListId_ = -1, overrideListId_ = -1;
    bool listLevelSeen_ = false, listIsBullet_ = true;

    size_t excessDepth_ = 0;   // groups open beyond kMaxGroupDepth

    QString pendingText_;
    CharProps pendingProps_;
    std::vector<std::pair<QString, QTextCharFormat>> runs_;   // the open paragraph's text
    bool paragraphOpen_ = false;   // text went into the open paragraph
    qsizetype paragraphs_ = 0;     // paragraphs inserted
    // Set by \page and consumed by the next EndParagraph.
    bool pageBreakNext_ = false;
    bool cellEnded_ = false;       // a table cell ended; its row goes on
    // Owned by the document. It is the last paragraph's list, and null after a paragraph without a
    // list.
    QTextList* list_ = nullptr;
    int listId_ = 0;
};

bool StartsAsRtf(const QByteArray& data) {
    qsizetype i = 0;
    while (i < data.size() && (data[i] == ' ' || data[i] == '\r' || data[i] == '\n' || data[i] == '\t')) ++i;
    // Spaces, tabs and line ends may come before "{\rtf".
    return data.mid(i, 5) == "{\\rtf";
}

} // namespace

bool LoadRtf(QTextDocument& document, const QByteArray& data) {
    // Everything from the first NUL byte on is ignored, for both RTF and plain text.
    const qsizetype nul = data.indexOf('\0');
    const QByteArray text = nul >= 0 ? data.left(nul) : data;
    if (!StartsAsRtf(text)) {
        QStringDecoder utf8(QStringDecoder::Utf8);
        QString plain = utf8(text);
        // Data that is not valid UTF-8 is decoded again byte by byte in code page 1252.
        if (utf8.hasError()) {
            plain.clear();
            for (char c : text) plain += DecodeByte(static_cast<unsigned char>(c), 1252);
        }
        // Each CR LF pair becomes a single line end, not two.
        plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        document.setPlainText(plain);
        // false means the data was loaded as plain text. The RTF path below always returns true,
        // whatever the reader met.
        return false;
    }
    // The reader clears the document itself before inserting.
    Reader(document, text).Run();
    return true;
}
