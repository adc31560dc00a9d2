#include "rtf_tokenizer.h"

#include <QtGlobal>
#include <cctype>

namespace {

// Letters after this many end the word; the rest read as text.
constexpr qsizetype kMaxWordLength = 32;
// Digits past this bound add nothing, so that a parameter always fits an int.
constexpr long long kParamBound = 100000000;

bool IsLetter(char c) { return isalpha(static_cast<unsigned char>(c)); }
bool IsDigit(char c) { return isdigit(static_cast<unsigned char>(c)); }
bool IsHexDigit(char c) { return isxdigit(static_cast<unsigned char>(c)); }

} // namespace

// What follows a backslash. End for what gives the reader nothing: a backslash at the end of
// the data, a cut-off hex escape, binary data.
RtfToken RtfTokenizer::Control() {
    if (pos_ >= data_.size()) return {};
    const char c = data_[pos_];
    if (IsLetter(c)) return Word();
    ++pos_;
    if (c == '\'') return Hex();
    RtfToken token(RtfToken::Kind::Symbol);
    token.symbol = c;
    return token;
}

RtfToken RtfTokenizer::Word() {
    const qsizetype start = pos_;
    while (pos_ < data_.size() && IsLetter(data_[pos_]) && pos_ - start < kMaxWordLength) ++pos_;
    RtfToken token(RtfToken::Kind::Word, data_.sliced(start, pos_ - start));
    long long param = 0;
    bool negative = false;
    if (pos_ + 1 < data_.size() && data_[pos_] == '-' && IsDigit(data_[pos_ + 1])) {
        negative = true;
        ++pos_;
    }
    while (pos_ < data_.size() && IsDigit(data_[pos_])) {
        token.hasParam = true;
        if (param < kParamBound) param = param * 10 + (data_[pos_] - '0');
        ++pos_;
    }
    token.param = static_cast<int>(negative ? -param : param);
    if (pos_ < data_.size() && data_[pos_] == ' ') ++pos_;
    if (token.text == "bin") {   // binary data, wherever it stands
        pos_ += qMin(data_.size() - pos_, qsizetype(qMax(0, token.param)));
        return {};
    }
    return token;
}

// \'xx as one byte; a cut-off escape gives nothing.
RtfToken RtfTokenizer::Hex() {
    auto digit = [&](qsizetype i) { return i < data_.size() && IsHexDigit(data_[i]); };
    if (!digit(pos_) || !digit(pos_ + 1)) {
        if (digit(pos_)) ++pos_;
        return {};
    }
    RtfToken token(RtfToken::Kind::Byte);
    token.byte = static_cast<unsigned char>(data_.sliced(pos_, 2).toInt(nullptr, 16));
    pos_ += 2;
    return token;
}
