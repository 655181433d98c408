#pragma once
// Timing of the program's work beside baselines in one benchmark: every form runs once per
// repetition, in turn, so a load on the machine falls on all of them alike; each form reports the
// median of its times in milliseconds and the program its ratio over each baseline.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace vxbench {

inline double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

inline double Milliseconds(const std::function<void()>& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

struct TimedForm {
    std::string name;
    std::function<void()> run;
};

// The program's form first, then its baselines; `repetitions` rounds per benchmark iteration. The
// counters: "<name>_ms" for each form, "ratio_<name>" for the program over each baseline, and "ratio"
// over the first baseline.
inline void SideBySide(benchmark::State& state, int repetitions, const std::vector<TimedForm>& forms) {
    std::vector<std::vector<double>> times(forms.size());
    for (auto _ : state)
        for (int r = 0; r < repetitions; ++r)
            for (size_t k = 0; k < forms.size(); ++k) times[k].push_back(Milliseconds(forms[k].run));
    std::vector<double> medians;
    for (size_t k = 0; k < forms.size(); ++k) {
        medians.push_back(Median(times[k]));
        state.counters[forms[k].name + "_ms"] = medians.back();
    }
    for (size_t k = 1; k < forms.size(); ++k) {
        const double ratio = medians[k] > 0 ? medians[0] / medians[k] : 0;
        state.counters["ratio_" + forms[k].name] = ratio;
        if (k == 1) state.counters["ratio"] = ratio;
    }
}

}  // namespace vxbench
