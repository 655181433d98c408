// How fast the view answers, each beside a baseline that does the bare work, in one run:
//  - wireframe redraws (top view and tri view of two full parts) against the same lines drawn with one
//    QPainter::drawLines call into a 969 x 641 image, warm (everything reused) and from a fresh heap
//    (the memory of the drawing newly taken from the system, as in a newly started program);
//  - the shaded view's colour pick on an unchanged frame against one pixel read from an image;
//  - process start to the splash on the screen against a bare window of the same size.
// Run it on a display (scripts/dev bench runs it on a private one); the ratios follow the table.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FullParts.h"
#include "WindowBenchMain.h"
#include "app/ui/MainFrame.h"
#include "app/ui/StartProgram.h"
#include "controls/PictureBox.h"
#include "model/Program.h"
#include "view/Renderers.h"
#include "view/ui/Redraw.h"
#include "view/ui/ViewOptionsWindow.h"
#include "view/ui/ViewWindow.h"
#include "view/ui/WireframeCanvas.h"

extern char** environ;

namespace {

constexpr int kWidth = vx::ViewWindow::PictureWidth;
constexpr int kHeight = vx::ViewWindow::PictureHeight;

vx::ViewParams ParamsFor(vx::ViewMode mode) {
    vx::ViewParams p;
    p.viewMode = mode;
    return p;
}

// ---- Wireframe ------------------------------------------------------------------------------------

// The view picture at its design size and user scale (y up).
std::unique_ptr<vx::PictureBox> NewViewPicture() {
    auto p = std::make_unique<vx::PictureBox>();
    p->resize(kWidth, kHeight);
    p->setBackColor(vx::ViewBackgroundColour);
    p->setScale(0, 0, kWidth, -kHeight);
    return p;
}

// The lines of the view mode's drawing in pixels, for the baseline to draw in one call.
std::vector<QLineF> BaselineLines(vx::ViewMode mode) {
    vx::DrawList list;
    vx::RenderWireframe(vxbench::FullStore(), ParamsFor(mode), list);
    std::vector<QLineF> lines;
    for (const vx::DrawOp& op : list)
        if (op.kind == vx::DrawOp::Line) lines.emplace_back(op.x1, -op.y1, op.x2, -op.y2);
    return lines;
}

void DrawBaseline(QImage& image, const std::vector<QLineF>& lines) {
    image.fill(QColor(64, 64, 64));
    QPainter p(&image);
    p.setPen(QPen(QColor(200, 120, 40), 0));
    p.drawLines(lines.data(), static_cast<int>(lines.size()));
}

void BM_Baseline_Lines_Warm(benchmark::State& state, vx::ViewMode mode) {
    const std::vector<QLineF> lines = BaselineLines(mode);
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        DrawBaseline(image, lines);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["lines"] = static_cast<double>(lines.size());
}

void BM_Wireframe_Warm(benchmark::State& state, vx::ViewMode mode) {
    const vx::ModelStore& store = vxbench::FullStore();
    const vx::ViewParams params = ParamsFor(mode);
    const auto picture = NewViewPicture();
    vx::WireframeCanvas canvas(*picture);
    for (auto _ : state) {
        const vx::DrawList& list = canvas.redraw(store, params);
        benchmark::DoNotOptimize(list.size());
    }
}

// Before each measured redraw the previous one's memory is given back and the heap trimmed, so every
// page the redraw writes is newly faulted in.
void BM_Baseline_Lines_FreshHeap(benchmark::State& state, vx::ViewMode mode) {
    const std::vector<QLineF> lines = BaselineLines(mode);
    std::optional<QImage> image;
    for (auto _ : state) {
        state.PauseTiming();
        image.reset();
        malloc_trim(0);
        state.ResumeTiming();
        image.emplace(kWidth, kHeight, QImage::Format_RGB32);
        DrawBaseline(*image, lines);
        benchmark::DoNotOptimize(image->constBits());
    }
}

void BM_Wireframe_FreshHeap(benchmark::State& state, vx::ViewMode mode) {
    const vx::ModelStore& store = vxbench::FullStore();
    const vx::ViewParams params = ParamsFor(mode);
    std::unique_ptr<vx::PictureBox> picture;
    std::unique_ptr<vx::WireframeCanvas> canvas;
    for (auto _ : state) {
        state.PauseTiming();
        canvas.reset();
        picture.reset();
        malloc_trim(0);
        state.ResumeTiming();
        picture = NewViewPicture();
        canvas = std::make_unique<vx::WireframeCanvas>(*picture);
        benchmark::DoNotOptimize(canvas->redraw(store, params).size());
    }
}

// The view window's own redraw, controls read included.
void UseFullPartsInTheProgram() {
    static const bool done = [] {
        vx::resetProgram();
        vxbench::FillTwoFullParts(vx::program().store);
        return true;
    }();
    (void)done;
}

void BM_ViewWindow_Redraw(benchmark::State& state, vx::OptionButton* vx::ViewOptionsWindow::*mode) {
    UseFullPartsInTheProgram();
    (vx::form<vx::ViewOptionsWindow>().*mode)->setValue(true);
    for (auto _ : state) vx::RedrawView();
}

BENCHMARK_CAPTURE(BM_Baseline_Lines_Warm, Top, vx::ViewMode::Top)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Wireframe_Warm, Top, vx::ViewMode::Top)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Baseline_Lines_Warm, Tri, vx::ViewMode::TriView)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Wireframe_Warm, Tri, vx::ViewMode::TriView)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Baseline_Lines_FreshHeap, Top, vx::ViewMode::Top)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Wireframe_FreshHeap, Top, vx::ViewMode::Top)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Baseline_Lines_FreshHeap, Tri, vx::ViewMode::TriView)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Wireframe_FreshHeap, Tri, vx::ViewMode::TriView)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ViewWindow_Redraw, Top, &vx::ViewOptionsWindow::Option5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ViewWindow_Redraw, Tri, &vx::ViewOptionsWindow::Option16)->Unit(benchmark::kMillisecond);

// ---- Shaded pick ----------------------------------------------------------------------------------

// The shaded view of the two full parts, prepared and drawn once.
vx::ViewWindow& ShadedView() {
    UseFullPartsInTheProgram();
    vx::ViewOptionsWindow& options = vx::form<vx::ViewOptionsWindow>();
    options.Option11->setValue(true);
    vx::ViewWindow& view = vx::form<vx::ViewWindow>();
    view.PrepareShadedContext();
    vx::RedrawView();
    return view;
}

void BM_Baseline_PixelRead(benchmark::State& state) {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    for (auto _ : state) benchmark::DoNotOptimize(image.pixel(400, 300));
}

void BM_ShadedPick_UnchangedFrame(benchmark::State& state) {
    vx::ViewWindow& view = ShadedView();
    if (!view.shadedViewShown()) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    benchmark::DoNotOptimize(view.ViewPixel(400, -300));  // the first pick after the redraw reads back
    for (auto _ : state) benchmark::DoNotOptimize(view.ViewPixel(400, -300));
}

// A turn of the view before every pick: the pick renders the new frame once.
void BM_ShadedPick_ChangedFrame(benchmark::State& state) {
    vx::ViewWindow& view = ShadedView();
    if (!view.shadedViewShown()) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        vx::program().shaded.angles[2] += 1;
        vx::RedrawView();
        state.ResumeTiming();
        benchmark::DoNotOptimize(view.ViewPixel(400, -300));
    }
}

BENCHMARK(BM_Baseline_PixelRead);
BENCHMARK(BM_ShadedPick_UnchangedFrame);
BENCHMARK(BM_ShadedPick_ChangedFrame)->Unit(benchmark::kMillisecond);

// ---- Start-up --------------------------------------------------------------------------------------

long long MonotonicNanoseconds() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// Starts the probe with `flag` (none, "--bare", "--frame" or "--bare-frame") and returns the numbers
// it prints, one a line: the clock reading of its first paint, or, for the frames, the nanoseconds from
// Return to the frame's first paint and the resident kB a second later.
std::vector<long long> RunProbe(const char* flag, long long& started) {
    int out[2];
    if (pipe(out) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    char path[] = VX_SPLASH_PROBE;
    std::string flagText = flag ? flag : "";
    char* argv[] = {path, flag ? flagText.data() : nullptr, nullptr};
    started = MonotonicNanoseconds();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, path, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string text;
    char buf[256];
    ssize_t n;
    while ((n = read(out[0], buf, sizeof buf)) > 0) text.append(buf, static_cast<std::size_t>(n));
    close(out[0]);
    if (spawned != 0) return {};
    int status = 0;
    waitpid(pid, &status, 0);
    std::vector<long long> numbers;
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = text.find('\n', at);
        numbers.push_back(std::atoll(text.substr(at, end - at).c_str()));
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return numbers;
}

// Return on the splash to the main frame's first paint (or the bare frame's), interleaved with the
// baseline repetition by repetition; the medians, their ratio and the memory a second after the paint.
void BM_ReturnToMainFrameVsBareFrame(benchmark::State& state) {
    long long started = 0;
    RunProbe("--frame", started);  // libraries into the file cache
    std::vector<double> program, bare, programKb, bareKb;
    for (auto _ : state) {
        for (int r = 0; r < 7; ++r) {
            const std::vector<long long> p = RunProbe("--frame", started);
            const std::vector<long long> b = RunProbe("--bare-frame", started);
            if (p.size() < 2 || b.size() < 2) {
                state.SkipWithError("the probe reported no painted frame");
                return;
            }
            program.push_back(static_cast<double>(p[0]) / 1e6);
            programKb.push_back(static_cast<double>(p[1]));
            bare.push_back(static_cast<double>(b[0]) / 1e6);
            bareKb.push_back(static_cast<double>(b[1]));
        }
    }
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    state.counters["program_ms"] = median(program);
    state.counters["baseline_ms"] = median(bare);
    state.counters["ratio"] = median(program) / median(bare);
    state.counters["program_MB"] = median(programKb) / 1024;
    state.counters["baseline_MB"] = median(bareKb) / 1024;
    state.counters["memory_ratio"] = median(programKb) / median(bareKb);
}
BENCHMARK(BM_ReturnToMainFrameVsBareFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

// Starts the probe and returns the seconds from the start to its first painted window; negative when
// the probe did not report.
double StartToFirstPaint(bool bare) {
    int out[2];
    if (pipe(out) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    char path[] = VX_SPLASH_PROBE;
    char bareFlag[] = "--bare";
    char* argv[] = {path, bare ? bareFlag : nullptr, nullptr};
    const long long start = MonotonicNanoseconds();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, path, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string text;
    char buf[256];
    ssize_t n;
    while ((n = read(out[0], buf, sizeof buf)) > 0) text.append(buf, static_cast<std::size_t>(n));
    close(out[0]);
    if (spawned != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    const long long painted = std::atoll(text.c_str());
    if (painted <= start) return -1;
    return static_cast<double>(painted - start) / 1e9;
}

void StartUp(benchmark::State& state, bool bare) {
    StartToFirstPaint(bare);  // libraries into the file cache
    for (auto _ : state) {
        const double seconds = StartToFirstPaint(bare);
        if (seconds < 0) {
            state.SkipWithError("the probe reported no painted window");
            return;
        }
        state.SetIterationTime(seconds);
    }
}

void BM_Baseline_StartToBareWindow(benchmark::State& state) { StartUp(state, true); }
void BM_StartToSplash(benchmark::State& state) { StartUp(state, false); }

BENCHMARK(BM_Baseline_StartToBareWindow)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartToSplash)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// ---- Ratios ---------------------------------------------------------------------------------------

// The console table, then each measured work beside its baseline.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.run_type != Run::RT_Iteration || r.error_occurred) continue;
            seconds_[r.benchmark_name()] =
                r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::FILE* out = stdout;
        std::fprintf(out, "\nRatios against the baselines\n");
        ratio(out, "wireframe top view, warm", "BM_Wireframe_Warm/Top", "BM_Baseline_Lines_Warm/Top", 1.3);
        ratio(out, "wireframe tri view, warm", "BM_Wireframe_Warm/Tri", "BM_Baseline_Lines_Warm/Tri", 1.3);
        ratio(out, "wireframe top view, fresh heap", "BM_Wireframe_FreshHeap/Top",
              "BM_Baseline_Lines_FreshHeap/Top", 2.0);
        ratio(out, "wireframe tri view, fresh heap", "BM_Wireframe_FreshHeap/Tri",
              "BM_Baseline_Lines_FreshHeap/Tri", 2.0);
        ratio(out, "view window top redraw (controls read), warm", "BM_ViewWindow_Redraw/Top",
              "BM_Baseline_Lines_Warm/Top", 0);
        ratio(out, "view window tri redraw (controls read), warm", "BM_ViewWindow_Redraw/Tri",
              "BM_Baseline_Lines_Warm/Tri", 0);
        ratio(out, "shaded pick, unchanged frame (vs one pixel read)", "BM_ShadedPick_UnchangedFrame",
              "BM_Baseline_PixelRead", 0);
        absolute(out, "shaded pick, unchanged frame", "BM_ShadedPick_UnchangedFrame", 0.1e-3);
        absolute(out, "shaded pick after a change (one render)", "BM_ShadedPick_ChangedFrame", 0);
        ratio(out, "process start to splash shown", "BM_StartToSplash", "BM_Baseline_StartToBareWindow", 0);
    }

private:
    // A duration in the unit that suits it.
    static std::string Duration(double seconds) {
        char text[32];
        if (seconds < 1e-6) {
            std::snprintf(text, sizeof text, "%.1f ns", seconds * 1e9);
        } else if (seconds < 1e-3) {
            std::snprintf(text, sizeof text, "%.2f us", seconds * 1e6);
        } else {
            std::snprintf(text, sizeof text, "%.2f ms", seconds * 1e3);
        }
        return text;
    }

    static void verdict(std::FILE* out, bool within) {
        std::fprintf(out, "  %s\n", within ? "within" : "OVER");
    }

    // The first benchmark whose name starts with the given one (names carry their settings after it).
    std::map<std::string, double>::const_iterator find(const std::string& name) const {
        const auto at = seconds_.lower_bound(name);
        if (at == seconds_.end() || at->first.compare(0, name.size(), name) != 0) return seconds_.end();
        return at;
    }

    void ratio(std::FILE* out, const char* what, const std::string& work, const std::string& base,
               double limit) {
        const auto w = find(work);
        const auto b = find(base);
        if (w == seconds_.end() || b == seconds_.end() || b->second <= 0) {
            std::fprintf(out, "  %-52s not measured\n", what);
            return;
        }
        const double r = w->second / b->second;
        std::fprintf(out, "  %-52s %8.2fx  (%s against %s)", what, r, Duration(w->second).c_str(),
                     Duration(b->second).c_str());
        if (limit > 0) {
            std::fprintf(out, "  limit %.1fx", limit);
            verdict(out, r <= limit);
        } else {
            std::fprintf(out, "\n");
        }
    }

    void absolute(std::FILE* out, const char* what, const std::string& work, double limitSeconds) {
        const auto w = find(work);
        if (w == seconds_.end()) {
            std::fprintf(out, "  %-52s not measured\n", what);
            return;
        }
        std::fprintf(out, "  %-52s %9s", what, Duration(w->second).c_str());
        if (limitSeconds > 0) {
            std::fprintf(out, "  limit %s", Duration(limitSeconds).c_str());
            verdict(out, w->second <= limitSeconds);
        } else {
            std::fprintf(out, "\n");
        }
    }

    std::map<std::string, double> seconds_;
};

}  // namespace

int main(int argc, char** argv) { return RunWindowBenchmarks<RatioReporter>(argc, argv); }
