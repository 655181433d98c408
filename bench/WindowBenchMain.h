// The main of a window benchmark: a fresh temporary program folder for the run (and for the probes
// it starts), the program's start-up preparation, the benchmarks reported through the given
// reporter, then the windows unloaded and the folder removed.
#pragma once

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QEvent>
#include <filesystem>
#include <system_error>

#include "app/ui/MainFrame.h"
#include "app/ui/StartProgram.h"

template <class Reporter>
int RunWindowBenchmarks(int argc, char** argv) {
    char folder[] = "/tmp/vextorin-bench-XXXXXX";
    if (!mkdtemp(folder)) return 1;
    setenv("XDG_DATA_HOME", folder, 1);
    setenv("XDG_RUNTIME_DIR", folder, 1);

    vx::PrepareProgramStart();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    vx::UnloadAllWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    return error ? 1 : 0;
}
