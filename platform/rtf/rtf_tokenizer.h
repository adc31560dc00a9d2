#pragma once
// RTF bytes as the pieces the reader interprets: group starts and ends, control words with
// their parameters, control symbols, bytes given in hex and runs of plain text.
#include <QByteArrayView>

struct RtfToken {
    enum class Kind {
        End,          // the data is used up
        GroupStart,   // {
        GroupEnd,     // }
        Word,         // a control word: `text` holds its letters
        Symbol,       // a backslash and one character that is not a letter
        Byte,         // \'xx
        Text,         // plain bytes, line breaks left out
    };
    RtfToken() = default;
    explicit RtfToken(Kind kind, QByteArrayView text = {}) : kind(kind), text(text) {}

    Kind kind = Kind::End;
    QByteArrayView text;     // Word and Text; it points into the tokenizer's data
    bool hasParam = false;   // Word: digits followed it
    int param = 0;           // Word: its number, 0 without one
    char symbol = 0;         // Symbol
    unsigned char byte = 0;  // Byte
};

// Reads `data`, which must outlive it, one token at a time. Binary data (\binN and its N
// bytes) is passed over, a cut-off hex escape is dropped, and line breaks outside control
// symbols are not text.
class RtfTokenizer {
public:
    explicit RtfTokenizer(QByteArrayView data) : data_(data) {}

    RtfToken Next();

private:
    // Bytes that end a run of plain text.
    static bool EndsText(char c) { return c == '{' || c == '}' || c == '\\' || c == '\r' || c == '\n'; }

    RtfToken Control();
    RtfToken Word();
    RtfToken Hex();

    QByteArrayView data_;
    qsizetype pos_ = 0;
};

// Inline: the reader takes a token for every brace and run of text.
inline RtfToken RtfTokenizer::Next() {
    while (pos_ < data_.size()) {
        const char c = data_[pos_];
        if (c == '\r' || c == '\n') {
            ++pos_;
        } else if (c == '{' || c == '}') {
            ++pos_;
            return RtfToken(c == '{' ? RtfToken::Kind::GroupStart : RtfToken::Kind::GroupEnd);
        } else if (c == '\\') {
            ++pos_;
            RtfToken token = Control();
            if (token.kind != RtfToken::Kind::End) return token;
        } else {
            const qsizetype start = pos_;
            while (pos_ < data_.size() && !EndsText(data_[pos_])) ++pos_;
            return RtfToken(RtfToken::Kind::Text, data_.sliced(start, pos_ - start));
        }
    }
    return {};
}
