// Opening the Custom Filter dialog on a settings file that holds the most filters it lists: 9,999
// stored names, as the dialog's load step reads them into its name list. One row with short names,
// one with names padded to a settings file of about 9.9 MB. Each must open in well under a second.
// Run it on a display (scripts/dev bench runs it on a private one).
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "WindowBenchMain.h"
#include "controls/Form.h"
#include "core/RegistryStore.h"
#include "imaging/CustomFilterStore.h"
#include "imaging/ui/CustomFilterDialog.h"

namespace {

// A settings file of `count` stored filters whose names are `nameLength` characters long, in the
// layout the program's registry writes (keys "k" + name, values "v" + name, "<type>:<text>").
QString WriteSettingsFile(const QString& folder, int count, int nameLength) {
    const QString path = folder + QStringLiteral("/registry-%1-%2.ini").arg(count).arg(nameLength);
    QFile::remove(path);
    QSettings settings(path, QSettings::IniFormat);
    const QString section = QStringLiteral("kSoftware/kCorvalane/kFiltrexo/");
    for (const char* key : {"kSoftware", "kSoftware/kCorvalane", "kSoftware/kCorvalane/kFiltrexo"})
        settings.setValue(QString::fromLatin1(key) + QStringLiteral("/exists"), 1);
    settings.setValue(section + QStringLiteral("vCustomFilters"), QStringLiteral("4:%1").arg(count));
    for (int n = 1; n <= count; ++n) {
        QString name = QStringLiteral("Filter number %1 ").arg(n);
        name = name.leftJustified(nameLength, QLatin1Char('x'));
        settings.setValue(section + QStringLiteral("vFilter%1").arg(n), QStringLiteral("1:") + name);
    }
    settings.sync();
    return path;
}

void OpenDialog(benchmark::State& state, int nameLength) {
    static QTemporaryDir folder;
    const QString path = WriteSettingsFile(folder.path(), vx::MaxListedCustomFilters, nameLength);
    vx::SettingsFileStore store(path);
    vx::setUserRegistry(&store);
    int listed = 0;
    for (auto _ : state) {
        vx::CustomFilterDialog& dialog = vx::form<vx::CustomFilterDialog>();
        listed = dialog.cboName->ListCount();
        vx::unloadForm<vx::CustomFilterDialog>();
    }
    vx::setUserRegistry(nullptr);
    state.counters["names listed"] = listed;
    state.counters["file MB"] = static_cast<double>(QFileInfo(path).size()) / 1e6;
    if (listed != vx::MaxListedCustomFilters) state.SkipWithError("not every stored name was listed");
}

void BM_OpenCustomFilter_9999Names(benchmark::State& state) { OpenDialog(state, 24); }
void BM_OpenCustomFilter_9999Names_9_9MB(benchmark::State& state) { OpenDialog(state, 960); }

BENCHMARK(BM_OpenCustomFilter_9999Names)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_OpenCustomFilter_9999Names_9_9MB)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) { return RunWindowBenchmarks<benchmark::ConsoleReporter>(argc, argv); }
