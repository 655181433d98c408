// One step of the unfolding on the largest part beside the bare work it repeats: moving the Unfold
// window's "Face #" with "Auto Flatten" in pair mode (select the pair, lay it flat, turn it into line
// with the automatic spin) on a disjoined full part (7,666 faces over 22,998 points of their own),
// against one RefreshFaceCorners of the same part. The view's drawing is skipped, its redraws
// counted. The step refreshes the corner copies three times, selects points three times and turns
// twice; it should cost no more than about ten refreshes. Run it on a display (scripts/dev bench
// runs it on a private one); the ratio follows the table.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "FullParts.h"
#include "WindowBenchMain.h"
#include "app/ui/MainFrame.h"
#include "app/ui/StartProgram.h"
#include "controls/Form.h"
#include "edit/ui/PreciseEditWindow.h"
#include "faces/ui/UnfoldWindow.h"
#include "model/Program.h"
#include "model/ui/Refresh.h"
#include "view/ui/Redraw.h"
#include "view/ui/ViewOptionsWindow.h"

namespace {

constexpr int kFaces = 7666;

// Part 0 of the full parts, disjoined as "Disjoin Faces" leaves it: faces 1..7666 each on three points
// of their own at the positions of its corners.
void UseDisjoinedFullPart() {
    static const bool done = [] {
        vx::resetProgram();
        vx::ModelStore& s = vx::program().store;
        vxbench::FillTwoFullParts(s);
        for (int f = 1; f <= kFaces; ++f) {
            vx::FaceRecord& r = s.face(0, f);
            r.OnFlag = 1;
            for (int k = 0; k < 3; ++k) {
                const int n = 3 * f - 2 + k;
                vx::PointRecord& p = s.point(0, n);
                p.X = r.CornerCoords[3 * k];
                p.Y = r.CornerCoords[3 * k + 1];
                p.Z = r.CornerCoords[3 * k + 2] + (f % 7);
                s.selection(0, n) = 1;
            }
            r.corner1pt = 3 * f - 2;
            r.corner2pt = 3 * f - 1;
            r.corner3pt = 3 * f;
        }
        vx::PartHeader& h = s.header(0);
        h.minfaces = 1;
        h.maxfaces = kFaces;
        h.minpoints = 1;
        h.maxpoints = 3 * kFaces;
        vx::SetRedrawDrawing(false);
        vx::RefreshPartCounters();
        vx::RefreshFaceCorners();
        vx::UnfoldWindow& w = vx::form<vx::UnfoldWindow>();
        w.UpdateUnfoldLimits();
        w.Check1->setValue(1);  // Auto Flatten, pairs
        return true;
    }();
    (void)done;
}

void BM_Baseline_RefreshFaceCorners(benchmark::State& state) {
    UseDisjoinedFullPart();
    for (auto _ : state) vx::RefreshFaceCorners();
}

// Each iteration moves "Face #" on by a pair, through the middle of the part.
void BM_UnfoldStep_AutoFlattenPair(benchmark::State& state) {
    UseDisjoinedFullPart();
    vx::UnfoldWindow& w = vx::form<vx::UnfoldWindow>();
    int n = 3001;
    const long redrawsBefore = vx::RedrawCount();
    long steps = 0;
    for (auto _ : state) {
        n = n >= 4999 ? 3001 : n + 2;
        w.VScroll2->setValue(n);
        ++steps;
    }
    state.counters["redraws per step"] = static_cast<double>(vx::RedrawCount() - redrawsBefore) / steps;
}

BENCHMARK(BM_Baseline_RefreshFaceCorners)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UnfoldStep_AutoFlattenPair)->Unit(benchmark::kMicrosecond);

// The table as usual, then the step's time in refreshes.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (!r.error_occurred) seconds_[r.benchmark_name()] = r.GetAdjustedRealTime();
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const auto base = seconds_.find("BM_Baseline_RefreshFaceCorners");
        const auto step = seconds_.find("BM_UnfoldStep_AutoFlattenPair");
        if (base == seconds_.end() || step == seconds_.end() || base->second <= 0) return;
        const double ratio = step->second / base->second;
        std::printf(
            "\nOne \"Face #\" step with Auto Flatten = %.1f refreshes of the part (aim: about 10 or "
            "less)%s\n",
            ratio, ratio <= 10 ? "" : "  ** above the aim **");
    }

private:
    std::map<std::string, double> seconds_;
};

}  // namespace

int main(int argc, char** argv) { return RunWindowBenchmarks<RatioReporter>(argc, argv); }
