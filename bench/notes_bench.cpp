// Opening notes files as the notes window does: the file read into a document (or refused), then the
// document laid out at the text box's width, as the window lays it out when it shows it. Each case
// reports whether the file was accepted, the characters shown and the peak memory the opening took.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QAbstractTextDocumentLayout>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>
#include <fstream>
#include <functional>
#include <string>

#include "app/Notes.h"

namespace {

// The width the notes window's text box gives its text, in pixels.
constexpr qreal kTextBoxWidth = 245;

// Laying text out needs the fonts of a GUI application; the benchmark makes one without a display.
void ensureGuiApplication() {
    static QGuiApplication* app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "vextorin_bench";
        static char* argv[] = {name, nullptr};
        return new QGuiApplication(argc, argv);
    }();
    (void)app;
}

long statusKb(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0) return std::stol(line.substr(key.size()));
    return 0;
}

// The peak resident memory since the last reset, above what was resident at the reset, in MB.
// Resetting the peak needs /proc/self/clear_refs; without it the figure is the process's peak.
struct PeakMemory {
    long baseKb;
    PeakMemory() {
        malloc_trim(0);  // memory freed earlier no longer counts as resident
        std::ofstream("/proc/self/clear_refs") << "5";
        baseKb = statusKb("VmRSS");
    }
    double megabytes() const { return (statusKb("VmHWM") - baseKb) / 1024.0; }
};

QString writeInput(const char* name, const std::function<QByteArray()>& make) {
    const QString folder = QDir::tempPath() + "/vextorin_notes_bench";
    QDir().mkpath(folder);
    const QString path = folder + "/" + name;
    if (!QFile::exists(path)) {
        QFile f(path);
        if (f.open(QIODevice::WriteOnly)) f.write(make());
    }
    return path;
}

void openNotes(benchmark::State& state, const QString& path) {
    ensureGuiApplication();
    double peak = 0;
    bool accepted = false;
    qsizetype characters = 0;
    for (auto _ : state) {
        state.PauseTiming();
        PeakMemory memory;
        state.ResumeTiming();
        QTextDocument doc;
        const vx::NotesReading reading = vx::ReadNotesFile(path, doc);
        if (reading.ok) {
            QTextOption option = doc.defaultTextOption();
            option.setWrapMode(reading.wrapAnywhere ? QTextOption::WrapAnywhere
                                                    : QTextOption::WrapAtWordBoundaryOrAnywhere);
            doc.setDefaultTextOption(option);
            doc.setTextWidth(kTextBoxWidth);
            benchmark::DoNotOptimize(doc.documentLayout()->documentSize());
            characters = doc.characterCount() - 1;
        }
        accepted = reading.ok;
        peak = std::max(peak, memory.megabytes());
    }
    state.counters["accepted"] = accepted ? 1 : 0;
    state.counters["characters"] = static_cast<double>(characters);
    state.counters["peak_MB"] = peak;
}

constexpr qsizetype kMegabyte = 1024 * 1024;

QByteArray repeated(const QByteArray& piece, qsizetype total) {
    QByteArray out;
    out.reserve(total + piece.size());
    while (out.size() < total) out += piece;
    return out;
}

// An RTF font table of n fonts, then runs of `runText` that differ only in their font, 50 to a
// paragraph, up to `total` bytes.
QByteArray fontRuns(int fonts, qsizetype total, const QByteArray& runText = "ab") {
    QByteArray out = "{\\rtf1\\ansi{\\fonttbl";
    for (int f = 0; f < fonts; ++f)
        out += "{\\f" + QByteArray::number(f) + " Family " + QByteArray::number(f) + ";}";
    out += "}";
    for (int f = 0, run = 1; out.size() < total; f = (f + 1) % fonts, ++run) {
        out += "{\\f" + QByteArray::number(f) + " " + runText + "}";
        if (run % 50 == 0) out += "\\par ";
    }
    return out + "}";
}

// A 2 MB file of binary data (as a picture or a program is).
void BM_NotesOpenBinary2MB(benchmark::State& state) {
    openNotes(state, writeInput("binary.bin", [] {
                  QByteArray bytes(2000000, '\0');
                  QRandomGenerator generator(8);
                  for (char& b : bytes) b = static_cast<char>(generator.bounded(256));
                  return bytes;
              }));
}
BENCHMARK(BM_NotesOpenBinary2MB)->Unit(benchmark::kMillisecond)->Iterations(3);

// 2 MB of text in one line without a blank.
void BM_NotesOpenOneLine2MB(benchmark::State& state) {
    openNotes(state, writeInput("oneline2.txt", [] { return QByteArray(2000000, 'x'); }));
}
BENCHMARK(BM_NotesOpenOneLine2MB)->Unit(benchmark::kMillisecond)->Iterations(3);

// 1 MB of text in one line without a blank: as many characters as a note may hold, in one run.
void BM_NotesOpenOneLine1MB(benchmark::State& state) {
    openNotes(state, writeInput("oneline1.txt", [] { return QByteArray(kMegabyte, 'x'); }));
}
BENCHMARK(BM_NotesOpenOneLine1MB)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_NotesOpenRtf630000Paragraphs(benchmark::State& state) {
    openNotes(state,
              writeInput("pars630k.rtf", [] { return "{\\rtf1 " + repeated("\\par ", 5 * 630000) + "}"; }));
}
BENCHMARK(BM_NotesOpenRtf630000Paragraphs)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_NotesOpenRtf32MBParagraphs(benchmark::State& state) {
    openNotes(state, writeInput("pars32m.rtf",
                                [] { return "{\\rtf1 " + repeated("\\par ", 32 * kMegabyte) + "}"; }));
}
BENCHMARK(BM_NotesOpenRtf32MBParagraphs)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_NotesOpenRtf8MBFontRuns4096Fonts(benchmark::State& state) {
    openNotes(state, writeInput("fonts4096.rtf", [] { return fontRuns(4096, 8 * kMegabyte); }));
}
BENCHMARK(BM_NotesOpenRtf8MBFontRuns4096Fonts)->Unit(benchmark::kMillisecond)->Iterations(3);

// A rich text at every bound at once: as many fonts as a note may name, as many paragraphs and
// characters as it may hold, and as many format changes, each paragraph in two runs of two fonts.
void BM_NotesOpenRtfAtTheBounds(benchmark::State& state) {
    openNotes(state, writeInput("rtfbounds.rtf", [] {
                  const int fonts = vx::NotesMaxFonts;
                  const int paragraphs = std::min(vx::NotesMaxParagraphs, vx::NotesMaxFormatChanges);
                  const QByteArray run(vx::NotesMaxCharacters / paragraphs / 2, 'a');
                  QByteArray rtf = fontRuns(fonts, 0);
                  rtf.chop(1);
                  for (int p = 0; p < paragraphs; ++p) {
                      // The second run's font is the next paragraph's first: one change a paragraph.
                      rtf += "{\\f" + QByteArray::number(p % fonts) + " " + run + "}{\\f" +
                             QByteArray::number((p + 1) % fonts) + " " + run + "}\\par ";
                  }
                  return rtf + "}";
              }));
}
BENCHMARK(BM_NotesOpenRtfAtTheBounds)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_NotesOpenPlain4MBShortLines(benchmark::State& state) {
    openNotes(state, writeInput("lines4m.txt", [] { return repeated("short line\r\n", 4 * kMegabyte); }));
}
BENCHMARK(BM_NotesOpenPlain4MBShortLines)->Unit(benchmark::kMillisecond)->Iterations(3);

// As many lines as a note may hold, long enough to make up the characters it may hold.
void BM_NotesOpenPlainAtTheBounds(benchmark::State& state) {
    openNotes(
        state, writeInput("linesbound.txt", [] {
            const qsizetype length = vx::NotesMaxCharacters / vx::NotesMaxParagraphs;  // with its line end
            QByteArray text = repeated(QByteArray("some words in a line of text").left(length - 1) + "\n",
                                       length * vx::NotesMaxParagraphs);
            text.chop(1);  // the last line has no line end: no empty paragraph after it
            return text;
        }));
}
BENCHMARK(BM_NotesOpenPlainAtTheBounds)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
