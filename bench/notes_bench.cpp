// Opening notes files as the notes window does: the file read into a document (or refused), then the
// document laid out at the text box's width, as the window lays it out when it shows it. Each case
// reports whether the file was accepted, the characters shown and the peak memory the opening took.
#include <benchmark/benchmark.h>

#include <QAbstractTextDocumentLayout>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTextDocument>
#include <QTextOption>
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
        PeakMemory memory;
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

constexpr qsizetype kTwoMegabytes = 2 * 1024 * 1024;

void BM_NotesOpenBinary2MB(benchmark::State& state) {
    openNotes(state, writeInput("binary.bin", [] {
                  QByteArray bytes(kTwoMegabytes, '\0');
                  QRandomGenerator generator(8);
                  for (char& b : bytes) b = static_cast<char>(generator.bounded(256));
                  return bytes;
              }));
}
BENCHMARK(BM_NotesOpenBinary2MB)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_NotesOpenOneLine2MB(benchmark::State& state) {
    openNotes(state, writeInput("oneline.txt", [] { return QByteArray(kTwoMegabytes, 'x'); }));
}
BENCHMARK(BM_NotesOpenOneLine2MB)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
