// Saving and opening a project with two full parts (23000 points and 7700 faces each), beside a plain
// stream pass that writes and reads the same numbers with the same line breaks; reading a DXF file of
// 7,600 3DFACE triangles as "Import (tri)" reads it, beside a bare pair reader of the same lines.
//
// The side-by-side cases run both sides in one benchmark, interleaved repetition by repetition, and
// report each side's median and their ratio (program / baseline) as counters.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/FileRules.h"
#include "core/Numbers.h"
#include "core/Platform.h"
#include "core/Random.h"
#include "exchange/DxfImports.h"
#include "exchange/Face3dDxf.h"
#include "files/ProjectFile.h"
#include "model/Store.h"

namespace {

class NoMessages : public vx::MessageService {
public:
    void show(const std::string& text, const std::string&, vx::MessageIcon) override {
        std::fprintf(stderr, "%s\n", text.c_str());
    }
};

// Two full parts shaped as a revolve leaves them: rings of 150 points, 154 rings stacked, two
// faces over each quad of neighbouring rings (7700 faces), texture coordinates along the rings.
vx::ModelStore& fullStore() {
    static vx::ModelStore* store = [] {
        constexpr int Ring = 150;
        auto* s = new vx::ModelStore;
        vx::Random rng;
        vx::applyModelDefaults(*s, rng);
        for (int part = 0; part <= 1; ++part) {
            vx::PartHeader& h = s->header(part);
            h.maxpoints = vx::MaxPointNumber;
            h.maxfaces = vx::MaxFaceNumber;
            for (int n = 1; n <= vx::MaxPointNumber; ++n) {
                const int ring = (n - 1) / Ring, step = (n - 1) % Ring;
                const double radius = 40 + 15 * std::sin(ring * 0.1) + part * 5;
                const double angle = step * vx::DegToRad * 360.0 / Ring;
                vx::PointRecord& p = s->point(part, n);
                p = vx::PointRecord{radius * std::cos(angle),
                                    radius * std::sin(angle),
                                    ring * 2.5,
                                    1,
                                    step / double(Ring - 1),
                                    ring / 153.0};
            }
            for (int f = 1; f <= vx::MaxFaceNumber; f += 2) {
                const int quad = (f - 1) / 2, ring = quad / (Ring - 1), step = quad % (Ring - 1);
                const int a = ring * Ring + step + 1, b = a + 1, c = a + Ring, d = c + 1;
                const int corners[2][3] = {{a, b, d}, {a, d, c}};
                for (int t = 0; t < 2 && f + t <= vx::MaxFaceNumber; ++t) {
                    vx::FaceRecord& r = s->face(part, f + t);
                    r.corner1pt = corners[t][0];
                    r.corner2pt = corners[t][1];
                    r.corner3pt = corners[t][2];
                    r.group = static_cast<int16_t>(ring % 41);
                    for (int k = 0; k < 3; ++k) {
                        const vx::PointRecord& p = s->point(part, corners[t][k]);
                        r.CornerCoords[k * 3] = p.X;
                        r.CornerCoords[k * 3 + 1] = p.Y;
                        r.CornerCoords[k * 3 + 2] = p.Z;
                    }
                }
            }
        }
        return s;
    }();
    return *store;
}

std::string folder() {
    static const std::string dir = [] {
        const auto d = std::filesystem::temp_directory_path() / "vextorin-files-bench";
        std::filesystem::create_directories(d);
        return d.string();
    }();
    return dir;
}

// The numbers of the project file, line by line, as the plain pass writes and reads them.
const std::vector<std::vector<double>>& projectNumbers() {
    static const std::vector<std::vector<double>> lines = [] {
        vx::TextWriter out;
        vx::ProjectFile::write(fullStore(), out);
        std::vector<std::vector<double>> result;
        const std::string& text = out.str();
        size_t start = 0;
        while (start < text.size()) {
            const size_t end = text.find("\r\n", start);
            vx::ItemReader line(std::string_view(text).substr(start, end - start));
            std::vector<double> values;
            try {
                while (!line.atEnd()) values.push_back(line.number());
            } catch (...) {  // a name line
                values.clear();
            }
            result.push_back(std::move(values));
            start = end + 2;
        }
        return result;
    }();
    return lines;
}

void BM_ProjectSave(benchmark::State& state) {
    NoMessages messages;
    const std::string path = folder() + "/full.prj";
    for (auto _ : state) {
        if (vx::SaveProjectFile(fullStore(), path, messages) != vx::FileOutcome::Done)
            state.SkipWithError("save");
    }
}
BENCHMARK(BM_ProjectSave)->Unit(benchmark::kMillisecond);

void BM_PlainStreamWrite(benchmark::State& state) {
    const std::string path = folder() + "/plain.txt";
    const auto& lines = projectNumbers();
    for (auto _ : state) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.precision(15);
        for (const auto& line : lines) {
            for (size_t k = 0; k < line.size(); ++k) {
                if (k) out << ' ';
                out << line[k];
            }
            out << "\r\n";
        }
    }
}
BENCHMARK(BM_PlainStreamWrite)->Unit(benchmark::kMillisecond);

void BM_ProjectOpen(benchmark::State& state) {
    NoMessages messages;
    const std::string path = folder() + "/full-open.prj";
    vx::SaveProjectFile(fullStore(), path, messages);
    static vx::ModelStore* target = new vx::ModelStore;
    for (auto _ : state) {
        if (vx::LoadProjectFile(*target, path, messages) != vx::FileOutcome::Done)
            state.SkipWithError("open");
    }
}
BENCHMARK(BM_ProjectOpen)->Unit(benchmark::kMillisecond);

void BM_PlainStreamRead(benchmark::State& state) {
    const std::string path = folder() + "/plain-read.txt";
    size_t count = 0;
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.precision(15);
        for (const auto& line : projectNumbers()) {
            for (double v : line) out << v << ' ';
            out << "\r\n";
            count += line.size();
        }
    }
    std::vector<double> values(count);
    for (auto _ : state) {
        std::ifstream in(path, std::ios::binary);
        for (double& v : values) in >> v;
        benchmark::DoNotOptimize(values.data());
    }
}
BENCHMARK(BM_PlainStreamRead)->Unit(benchmark::kMillisecond);

// ---- Side by side -------------------------------------------------------------------------------

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Runs `program` and `baseline` in turn `repetitions` times and reports the medians in milliseconds
// and their ratio.
void SideBySide(benchmark::State& state, int repetitions, const std::function<void()>& program,
                const std::function<void()>& baseline) {
    std::vector<double> a, b;
    const auto timed = [](const std::function<void()>& f) {
        const auto start = std::chrono::steady_clock::now();
        f();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    for (auto _ : state) {
        for (int r = 0; r < repetitions; ++r) {
            a.push_back(timed(program));
            b.push_back(timed(baseline));
        }
    }
    state.counters["program_ms"] = median(a);
    state.counters["baseline_ms"] = median(b);
    state.counters["ratio"] = median(a) / median(b);
}

// ---- DXF 3DFACE reading ---------------------------------------------------------------------------

// The first `faces` faces of part 0 of the full model as 3DFACE triangles, written by the program.
std::string dxfFile(int faces) {
    const std::string path = folder() + "/faces" + std::to_string(faces) + ".dxf";
    vx::TextWriter out;
    vx::WriteFace3dHeader(out);
    for (int f = 1; f <= faces; ++f) {
        const double* c = fullStore().face(0, f).CornerCoords;
        vx::WriteFace3dEntity(out, "modelobj0", 1, {c[0], c[1], c[2]}, {c[3], c[4], c[5]}, {c[6], c[7], c[8]});
    }
    vx::WriteFace3dTrailer(out);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << out.str();
    return path;
}

// The baseline: the file read whole, its lines taken two at a time, a code 0 opening an entity, the
// corner values of 3DFACE entities read with std::from_chars; nothing checked.
std::vector<vx::Face3dQuad> BarePairReader(const std::string& path) {
    std::string bytes;
    {
        std::FILE* f = std::fopen(path.c_str(), "rb");
        std::fseek(f, 0, SEEK_END);
        bytes.resize(static_cast<size_t>(std::ftell(f)));
        std::fseek(f, 0, SEEK_SET);
        const size_t read = std::fread(bytes.data(), 1, bytes.size(), f);
        bytes.resize(read);
        std::fclose(f);
    }
    std::vector<vx::Face3dQuad> quads;
    size_t pos = 0;
    const auto line = [&]() {
        const size_t end = bytes.find('\n', pos);
        size_t a = pos, b = end == std::string::npos ? bytes.size() : end;
        pos = b + 1;
        while (a < b && bytes[a] == ' ') ++a;
        if (b > a && bytes[b - 1] == '\r') --b;
        return std::string_view(bytes.data() + a, b - a);
    };
    bool inFace = false;
    while (pos < bytes.size()) {
        const std::string_view codeText = line();
        const std::string_view value = line();
        int code = 0;
        std::from_chars(codeText.data(), codeText.data() + codeText.size(), code);
        if (code == 0) {
            inFace = value == "3DFACE";
            if (inFace) quads.emplace_back();
        } else if (inFace && code >= 10 && code <= 33) {
            vx::Point3& p = quads.back().corner[code % 10];
            double* axis = code < 20 ? &p.X : code < 30 ? &p.Y : &p.Z;
            std::from_chars(value.data(), value.data() + value.size(), *axis);
        }
    }
    return quads;
}

// "Import (tri)"'s reading of 7,600 triangles (the file read and checked, the entities staged) beside
// the bare pair reader.
void BM_DxfTriangleReadVsPairReader(benchmark::State& state) {
    const std::string path = dxfFile(7600);
    NoMessages messages;
    size_t read = 0, bare = 0;
    SideBySide(
        state, 15,
        [&] {
            const auto quads = vx::LoadFace3dQuads(path, vx::Face3dCorners123, 1, vx::Face3dMaxFaces, messages);
            read = quads ? quads->size() : 0;
        },
        [&] { bare = BarePairReader(path).size(); });
    if (read != 7600 || bare != 7600) state.SkipWithError("not every face was read");
}
BENCHMARK(BM_DxfTriangleReadVsPairReader)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
