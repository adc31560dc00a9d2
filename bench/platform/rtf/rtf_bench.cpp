// Speed of loading and saving a large day page.
#include "rtf.h"

#include <QGuiApplication>
#include <QTextDocument>
#include <benchmark/benchmark.h>

namespace {

// About 200 KB of RTF shaped like the content documents: headings, hymn text with
// Cyrillic and Greek bytes, \uN quotes, colours and bullets.
QByteArray LargeDocument() {
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\froman\\fcharset0 Times New Roman;}"
                     "{\\f1\\fnil\\fcharset204 Arial Cyr;}{\\f2\\fnil\\fcharset161 Arial Greek;}{\\f3\\fnil\\fcharset2 Symbol;}}"
                     "{\\colortbl;\\red128\\green0\\blue0;\\red0\\green0\\blue128;}"
                     "{\\stylesheet{\\s0 Normal;}}{\\info{\\title Day}}\\viewkind4\\uc1\n";
    int n = 0;
    // Whole blocks are appended until the size reaches 200 * 1024 bytes, so the result ends
    // slightly past that size. n counts the blocks.
    while (rtf.size() < 200 * 1024) {
        ++n;
        // n % 8 + 1 cycles the tone from 1 to 8. Block 1 gives Tone 2, and block 8 gives Tone 1.
        rtf += "\\pard\\qc\\cf1\\b\\fs28 Troparion of the Feast, Tone " + QByteArray::number(n % 8 + 1) + "\\b0\\cf0\\fs24\\par\n";
        rtf += "\\pard\\qj\\li360\\fi-180 Thy nativity, O Christ our God, hath shone upon the world the light of "
               "knowledge; for thereby they that worshipped the stars were taught by a star to worship Thee, "
               "\\ldblquote the Sun of Righteousness\\rdblquote , and to know Thee. {\\i O Lord, glory be to Thee.}\\par\n";
        // The \' hex bytes are read through the charset that the font table gives \f1 or \f2.
        rtf += "\\pard{\\f1 \\'d2\\'f0\\'ee\\'ef\\'e0\\'f0\\'fc} {\\f2 \\'e1\\'e3\\'e4} \\u1041?\\u1086?\\u1075? \\emdash "
               "{\\ul Kontakion}\\tab {\\strike x}\\line next line\\par\n";
        rtf += "\\pard{\\pntext\\f3\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf3\\pnindent0{\\pntxtb\\'b7}}\\fi-360\\li720 "
               "Readings: Hebrews 1:10-2:3; Matthew 2:13-23\\par\n";
    }
    // Closes the outer group opened by "{\rtf1".
    rtf += "}";
    return rtf;
}

// Loads `rtf` into a fresh document each round.
void LoadEachRound(benchmark::State& state, const QByteArray& rtf) {
    for (auto _ : state) {
        // A new document each round keeps a load from starting on the previous round's content.
        QTextDocument doc;
        LoadRtf(doc, rtf);
        benchmark::DoNotOptimize(doc.characterCount());
    }
    // The processed bytes count the RTF input, so throughput is reported in input bytes per
    // second.
    state.SetBytesProcessed(int64_t(state.iterations()) * rtf.size());
}

void BM_LoadLargeRtf(benchmark::State& state) { LoadEachRound(state, LargeDocument()); }
BENCHMARK(BM_LoadLargeRtf)->Unit(benchmark::kMillisecond);

// Hostile pages: a million nested groups, and a million empty paragraphs.
void BM_LoadDeeplyNestedRtf(benchmark::State& state) {
    // None of the million groups is closed, so the loader reaches the end of input at that depth.
    LoadEachRound(state, "{\\rtf1 " + QByteArray(1000000, '{') + "text");
}
BENCHMARK(BM_LoadDeeplyNestedRtf)->Unit(benchmark::kMillisecond);

void BM_LoadManyEmptyParagraphs(benchmark::State& state) {
    LoadEachRound(state, "{\\rtf1 " + QByteArray("\\par").repeated(1000000) + "}");
}
BENCHMARK(BM_LoadManyEmptyParagraphs)->Unit(benchmark::kMillisecond);

void BM_SaveLargeRtf(benchmark::State& state) {
    QTextDocument doc;
    // The document is loaded once, outside the loop, so only SaveRtf is timed.
    LoadRtf(doc, LargeDocument());
    for (auto _ : state) benchmark::DoNotOptimize(SaveRtf(doc));
}
BENCHMARK(BM_SaveLargeRtf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Offscreen is used only when no platform was chosen, so the benchmarks run without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Created before benchmark::Initialize so Qt removes its own options from argc and argv first.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
