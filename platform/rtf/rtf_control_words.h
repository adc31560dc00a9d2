#pragma once
// The control words the RTF reader acts on, looked up in one table. A word means what its
// group's destination makes of it: \f names a font in the font table and chooses one in text.
#include <QByteArrayView>
#include <cstdint>

enum class RtfControl : uint8_t {
    Unknown,   // a word the reader ignores
    // the document and its destinations
    Rtf, AnsiCodePage, DefaultFont, FontTable, ColorTable, ListTable, ListOverrideTable,
    OldBullet, SkippedGroup,
    // text
    Par, Cell, Row, Page, Character, Unicode, UnicodeSkip,
    // character formats
    Plain, Bold, Weight, Stretch, Italic, Underline, UnderlineNone, Strike, Font, FontSize,
    Color, Highlight, Vertical,
    // paragraph formats
    Pard, Alignment, InTable, LeftIndent, RightIndent, FirstIndent, SpaceBefore, SpaceAfter,
    ListOverride, ListLevel,
    // inside the font table
    FontCharset, FontCodePage, FontSubgroup,
    // inside the colour table
    Red, Green, Blue,
    // inside the list tables
    List, ListId, LevelNumbering,
    // inside an old-style bullet
    BulletLevel, NumberLevel, BulletText,
};

struct RtfControlWord {
    RtfControl control = RtfControl::Unknown;
    // What the word stands for where one control covers several words: the character of
    // Character, the Qt::Alignment of Alignment, the QTextCharFormat::VerticalAlignment of
    // Vertical.
    int value = 0;
};

RtfControlWord FindControlWord(QByteArrayView word);
