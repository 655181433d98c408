// The model files at their largest beside bare baselines that do the same work: saving and opening a
// project and a quick save of two full parts (23000 points and 7700 faces each) beside the same lines
// written with std::to_chars and read with std::from_chars; the OBJ triangle import (with its two
// record files written in the program folder, as the program writes them) beside the same lines
// parsed with std::from_chars into the same records; the DXF 3DFACE reading of "Import (tri)"
// beside a bare pair reader of the same lines. The imports run at three sizes to show that their time
// grows with the file.
//
// The side-by-side cases run both sides in one benchmark, interleaved repetition by repetition, and
// report each side's median and their ratio (program / baseline) as counters.
#include <benchmark/benchmark.h>

#include <QFile>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "SideBySide.h"
#include "core/FileRules.h"
#include "core/Numbers.h"
#include "core/Platform.h"
#include "core/ProgramFolder.h"
#include "core/Random.h"
#include "exchange/DxfImports.h"
#include "exchange/Face3dDxf.h"
#include "exchange/ObjTempFiles.h"
#include "exchange/ObjTriangleImport.h"
#include "files/ObjPartFile.h"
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

// The program folder of the run, made as the program makes it at start, below the bench's folder:
// the readings write their record files there as they do in the program.
void useProgramFolder() {
    static const bool made = [] {
        setenv("XDG_DATA_HOME", (folder() + "/data").c_str(), 1);
        return vx::EnsureProgramFolder();
    }();
    (void)made;
}

// ---- Side by side -------------------------------------------------------------------------------

// Runs `program` and `baseline` in turn `repetitions` times and reports the medians in milliseconds
// and their ratio.
void SideBySide(benchmark::State& state, int repetitions, const std::function<void()>& program,
                const std::function<void()>& baseline) {
    vxbench::SideBySide(state, repetitions, {{"program", program}, {"baseline", baseline}});
}

// ---- OBJ triangle import --------------------------------------------------------------------------

// The first `faces` faces of part 0 of the full model and the points they name, as an OBJ file the
// way the part writers write it (vertex lines x, z, y rounded to 3 decimals, then face lines).
std::string objFile(int faces) {
    const std::string path = folder() + "/faces" + std::to_string(faces) + ".obj";
    vx::TextWriter out;
    const vx::ModelStore& s = fullStore();
    int points = 0;  // as many as the faces name
    for (int f = 1; f <= faces; ++f)
        for (int c = 0; c < 3; ++c) points = std::max(points, static_cast<int>(s.face(0, f).corner(c)));
    for (int n = 1; n <= points; ++n) {
        const vx::PointRecord& p = s.point(0, n);
        out.line("v " + vx::ObjPartCoordinateText(p.X, vx::ObjPartScale::Model) + " " +
                 vx::ObjPartCoordinateText(p.Z, vx::ObjPartScale::Model) + " " +
                 vx::ObjPartCoordinateText(p.Y, vx::ObjPartScale::Model));
    }
    for (int f = 1; f <= faces; ++f) {
        const vx::FaceRecord& r = s.face(0, f);
        out.line("f " + vx::IntText(r.corner1pt) + " " + vx::IntText(r.corner2pt) + " " + vx::IntText(r.corner3pt));
    }
    std::ofstream(path, std::ios::binary | std::ios::trunc) << out.str();
    return path;
}

std::string wholeFile(const std::string& path) {
    std::string bytes;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return bytes;
    std::fseek(f, 0, SEEK_END);
    bytes.resize(static_cast<size_t>(std::ftell(f)));
    std::fseek(f, 0, SEEK_SET);
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), f));
    std::fclose(f);
    return bytes;
}

// The baseline: the file read whole, its "v " and "f " lines parsed with std::from_chars into the
// same records (points as x, z, y; faces' three corners); nothing checked, nothing recorded.
struct BareObj {
    std::vector<vx::Point3> points;
    std::vector<std::array<int32_t, 3>> corners;
};
BareObj BareObjReader(const std::string& path) {
    const std::string bytes = wholeFile(path);
    BareObj out;
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    const auto skipBlanks = [&] {
        while (p < end && *p == ' ') ++p;
    };
    while (p < end) {
        const char* lineEnd = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
        if (!lineEnd) lineEnd = end;
        if (lineEnd - p > 2 && p[1] == ' ' && (p[0] == 'v' || p[0] == 'f')) {
            const char tag = p[0];
            p += 2;
            if (tag == 'v') {
                double v[3] = {0, 0, 0};
                for (double& x : v) {
                    skipBlanks();
                    p = std::from_chars(p, lineEnd, x).ptr;
                }
                out.points.push_back({v[0], v[2], v[1]});
            } else {
                std::array<int32_t, 3> c{};
                for (int32_t& x : c) {
                    skipBlanks();
                    p = std::from_chars(p, lineEnd, x).ptr;
                }
                out.corners.push_back(c);
            }
        }
        p = lineEnd + 1;
    }
    return out;
}

void ObjImportVsBare(benchmark::State& state, int faces) {
    const std::string path = objFile(faces);
    useProgramFolder();
    QFile::remove(vx::ObjFaceRecordPath(""));
    NoMessages messages;
    static vx::ModelStore* target = [] {
        auto* s = new vx::ModelStore;
        vx::Random rng;
        vx::applyModelDefaults(*s, rng);
        return s;
    }();
    size_t read = 0, bare = 0;
    SideBySide(
        state, 15,
        [&] {
            const auto staged =
                vx::LoadObjTriangles(*target, 0, path, vx::ObjTriangleImportSettings{}, messages);
            read = staged ? staged->corners.size() : 0;
        },
        [&] { bare = BareObjReader(path).corners.size(); });
    if (read != static_cast<size_t>(faces) || bare != static_cast<size_t>(faces))
        state.SkipWithError("not every face was read");
    if (!QFile::exists(vx::ObjFaceRecordPath(""))) state.SkipWithError("the record files were not written");
    state.counters["program_us_per_face"] = state.counters["program_ms"] * 1000 / faces;
}
void BM_ObjImportVsBareReader(benchmark::State& state) { ObjImportVsBare(state, static_cast<int>(state.range(0))); }
BENCHMARK(BM_ObjImportVsBareReader)->Arg(1000)->Arg(4000)->Arg(7700)->Unit(benchmark::kMillisecond)->Iterations(1);

// ---- Project and quick save -----------------------------------------------------------------------

// A line of a model file as the baselines take it: its numbers, or its text when it holds a name.
struct PlainLine {
    std::vector<double> numbers;
    std::string text;
    bool isText = false;
};

std::vector<PlainLine> linesOf(const std::string& text) {
    std::vector<PlainLine> result;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find("\r\n", start);
        const std::string_view line = std::string_view(text).substr(start, end - start);
        vx::ItemReader items(line);
        PlainLine plain;
        try {
            while (!items.atEnd()) plain.numbers.push_back(items.number());
        } catch (...) {  // a name line
            plain.numbers.clear();
            plain.isText = true;
            plain.text = std::string(line);
        }
        result.push_back(std::move(plain));
        start = end + 2;
    }
    return result;
}

const std::vector<PlainLine>& modelLines(vx::LineForm form) {
    static std::map<int, std::vector<PlainLine>> cache;
    auto it = cache.find(static_cast<int>(form));
    if (it == cache.end()) {
        vx::TextWriter out;
        vx::ProjectFile::write(fullStore(), out, form);
        it = cache.emplace(static_cast<int>(form), linesOf(out.str())).first;
    }
    return it->second;
}

// The baseline save: the same lines, numbers written with std::to_chars, gathered into one text and
// saved as durably as the program saves (a temporary file committed over the old one).
void BareSave(const std::vector<PlainLine>& lines, const std::string& path) {
    std::string text;
    text.reserve(8 << 20);
    char buf[32];
    for (const PlainLine& l : lines) {
        if (l.isText) {
            text += l.text;
        } else {
            for (size_t k = 0; k < l.numbers.size(); ++k) {
                if (k) text += ' ';
                text.append(buf, static_cast<size_t>(std::to_chars(buf, buf + sizeof buf, l.numbers[k]).ptr - buf));
            }
        }
        text += "\r\n";
    }
    vx::AtomicWrite(QString::fromStdString(path), QByteArray::fromRawData(text.data(), static_cast<qsizetype>(text.size())));
}

// The baseline open: the file read whole, each number line's numbers read with std::from_chars into
// one list, each name line copied.
size_t BareOpen(const std::vector<PlainLine>& lines, const std::string& path, std::vector<double>& numbers,
                std::vector<std::string>& names) {
    const std::string bytes = wholeFile(path);
    numbers.clear();
    names.clear();
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    for (const PlainLine& l : lines) {
        const char* lineEnd = static_cast<const char*>(std::memchr(p, '\r', static_cast<size_t>(end - p)));
        if (!lineEnd) lineEnd = end;
        if (l.isText) {
            names.emplace_back(p, lineEnd);
        } else {
            for (size_t k = 0; k < l.numbers.size(); ++k) {
                while (p < lineEnd && *p == ' ') ++p;
                double v = 0;
                p = std::from_chars(p, lineEnd, v).ptr;
                numbers.push_back(v);
            }
        }
        p = lineEnd + 2;
    }
    return numbers.size();
}

void SaveVsBare(benchmark::State& state, vx::LineForm form, const char* name) {
    NoMessages messages;
    const std::string path = folder() + "/" + name, plain = folder() + "/plain-" + name;
    const auto& lines = modelLines(form);
    SideBySide(
        state, 9,
        [&] {
            if (vx::SaveProjectFile(fullStore(), path, messages, form) != vx::FileOutcome::Done)
                state.SkipWithError("save");
        },
        [&] { BareSave(lines, plain); });
}

void OpenVsBare(benchmark::State& state, vx::LineForm form, const char* name) {
    NoMessages messages;
    const std::string path = folder() + "/" + name, plain = folder() + "/plain-" + name;
    const auto& lines = modelLines(form);
    vx::SaveProjectFile(fullStore(), path, messages, form);
    BareSave(lines, plain);
    static vx::ModelStore* target = new vx::ModelStore;
    std::vector<double> numbers;
    std::vector<std::string> names;
    SideBySide(
        state, 9,
        [&] {
            if (vx::LoadProjectFile(*target, path, messages) != vx::FileOutcome::Done)
                state.SkipWithError("open");
        },
        [&] { BareOpen(lines, plain, numbers, names); });
}

void BM_ProjectSaveVsBare(benchmark::State& state) { SaveVsBare(state, vx::LineForm::Joined, "full.prj"); }
BENCHMARK(BM_ProjectSaveVsBare)->Unit(benchmark::kMillisecond)->Iterations(1);
void BM_ProjectOpenVsBare(benchmark::State& state) { OpenVsBare(state, vx::LineForm::Joined, "full.prj"); }
BENCHMARK(BM_ProjectOpenVsBare)->Unit(benchmark::kMillisecond)->Iterations(1);
void BM_QuickSaveVsBare(benchmark::State& state) { SaveVsBare(state, vx::LineForm::QuickSave, "qsave.txt"); }
BENCHMARK(BM_QuickSaveVsBare)->Unit(benchmark::kMillisecond)->Iterations(1);
void BM_QuickReadVsBare(benchmark::State& state) { OpenVsBare(state, vx::LineForm::QuickSave, "qsave.txt"); }
BENCHMARK(BM_QuickReadVsBare)->Unit(benchmark::kMillisecond)->Iterations(1);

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
    const std::string bytes = wholeFile(path);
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

// "Import (tri)"'s reading (the file read and checked, the entities staged) beside the bare pair
// reader, for 1,000, 4,000 and 7,600 triangles.
void BM_DxfTriangleReadVsPairReader(benchmark::State& state) {
    const int faces = static_cast<int>(state.range(0));
    const std::string path = dxfFile(faces);
    NoMessages messages;
    size_t read = 0, bare = 0;
    SideBySide(
        state, 15,
        [&] {
            const auto quads = vx::LoadFace3dQuads(path, vx::Face3dCorners123, 1, vx::Face3dMaxFaces, messages);
            read = quads ? quads->size() : 0;
        },
        [&] { bare = BarePairReader(path).size(); });
    if (read != static_cast<size_t>(faces) || bare != static_cast<size_t>(faces))
        state.SkipWithError("not every face was read");
    state.counters["program_us_per_face"] = state.counters["program_ms"] * 1000 / faces;
}
BENCHMARK(BM_DxfTriangleReadVsPairReader)->Arg(1000)->Arg(4000)->Arg(7600)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
