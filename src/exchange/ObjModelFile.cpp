/*
 * Turns the model store into OBJ text and an MTL library, and also rounds the profile grid in
 * place. An export runs through saveLibraryThenModel, which checks the model name, writes the
 * library, then writes the model through a callback. Both model writers share the point lines and
 * the face line text, and differ in their group lines, material numbers and treatment of faces
 * that are off. CornerOffsets carries the running point and texture counts from part to part, so
 * parts must be written in the same order in the point and face loops.
 */
#include "exchange/ObjModelFile.h"

#include <functional>

#include "core/Numbers.h"
#include "core/Platform.h"

namespace vx {

namespace {

constexpr int ExportedParts = 2;  // the user's parts 0 and 1

// The material a face group selects; a group outside the library's materials selects material 0.
int materialOf(int group) { return group >= 0 && group <= MaxUserMaterial ? group : 0; }

// Taking the array by reference keeps its length of three, which the range loop needs; a plain
// pointer would not compile there.
std::string colourLine(const char* name, const double (&c)[3]) {
    std::string s = std::string("    ") + name;
    for (const double v : c) s += "  " + NumberText(v);
    return s;
}

// Point 5 with texture 7 gives "5/7", or "5" when withTexture is false, in which case the texture
// number is ignored.
std::string cornerText(long long point, bool withTexture, long long texture) {
    std::string s = IntText(point);
    if (withTexture) s += "/" + IntText(texture);
    return s;
}

}  // namespace

std::string ObjLibraryPath(const std::string& objPath) { return objPath + "_materialfile.mtl"; }

// Rounding comes before the text is made, so at 0 decimals 2.5 gives 2 and 3.5 gives 4.
std::string ObjNumber(double value, int decimals) { return NumberText(RoundHalfEven(value, decimals)); }

void WriteObjMaterialLibrary(const ModelStore& store, const ObjExportSettings& settings, TextWriter& out) {
    const std::string& ext = settings.mapExtension;
    for (int i = 0; i <= MaxUserMaterial; ++i) {
        const MaterialRecord& m = store.material(i);
        const std::string n = IntText(i);
        out.line("newmtl material_" + n);
        out.line("    " + settings.shininessKey + NumberText(m.Ns));
        out.line("    d " + NumberText(m.d));
        out.line("    illum " + IntText(m.illum));
        out.line("    #bump_amt " + NumberText(m.bump_amt));
        out.line("    #refl_amt " + NumberText(m.refl_amt));
        out.line("    #amb_amt " + NumberText(m.amb_amt));
        out.line("    #dif_amt " + NumberText(m.dif_amt));
        out.line("    #spec_amt " + NumberText(m.spec_amt));
        out.line(colourLine("Ka", m.Ka));
        out.line(colourLine("Kd", m.Kd));
        out.line(colourLine("Ks", m.Ks));
        out.line(colourLine("Tf", m.Tf));
        // A map line needs its flag to be exactly 1; any other value leaves it out. The map's file
        // name comes from the material number, so material 3 names "mtl3_bumpmap" plus the
        // extension.
        if (m.UseMapBump == 1) out.line("    map_Bump mtl" + n + "_bumpmap" + ext);
        if (m.UseMapKa == 1) out.line("    map_Ka mtl" + n + "_ambiant" + ext);
        if (m.UseMapKd == 1) out.line("    map_Kd mtl" + n + "_diffuse" + ext);
        if (m.UseMapKs == 1) out.line("    map_Ks mtl" + n + "_specular" + ext);
    }
}

namespace {

// The "v" lines of parts 0 and 1 and, with textures, their "vt" lines.
void writePointLines(const ModelStore& store, const ObjExportSettings& settings, TextWriter& out) {
    // Scaled coordinates get one more decimal because they are a thousand times smaller: 1234.56
    // becomes 1.23456 and is written as 1.2346.
    const double factor = settings.scaleDown ? 0.001 : 1.0;
    const int decimals = settings.scaleDown ? 4 : 3;
    for (int part = 0; part < ExportedParts; ++part) {
        for (int k = 1; k <= store.header(part).maxpoints; ++k) {
            const PointRecord& p = store.point(part, k);
            // Y and Z change places: the point X 1, Y 2, Z 3 is written as "v 1 3 2".
            out.line("v " + ObjNumber(p.X * factor, decimals) + " " + ObjNumber(p.Z * factor, decimals) +
                     " " + ObjNumber(p.Y * factor, decimals));
        }
    }
    if (settings.textures) {
        for (int part = 0; part < ExportedParts; ++part) {
            // Texture rows have their own count, UvCount, which may differ from maxpoints; that is
            // why the two numberings need separate offsets.
            for (int k = 1; k <= store.header(part).UvCount; ++k) {
                const PointRecord& p = store.point(part, k);
                out.line("vt " + NumberText(p.U) + " " + NumberText(p.V));
            }
        }
    }
}

// Part 1's numbers continue after part 0's points and texture rows.
struct CornerOffsets {
    long long points = 0, textures = 0;
    // Call this once a part's faces are written, even if it wrote none, since its points and
    // texture rows are in the file anyway. With 100 points in part 0, corner 5 of part 1 becomes
    // 105.
    void after(const PartHeader& h) {
        points += h.maxpoints;
        textures += h.UvCount;
    }
};

// A face line: the tag, then each corner as "p" or with textures "p/t".
std::string faceLine(const char* tag, const FaceRecord& r, bool withTextures, const CornerOffsets& o) {
    std::string line = tag;
    const long long points[3] = {r.corner1pt, r.corner2pt, r.corner3pt};
    const long long textures[3] = {r.UvCorner1, r.UvCorner2, r.UvCorner3};
    // The texture sum is worked out even without textures; cornerText then drops it.
    for (int c = 0; c < 3; ++c) line += " " + cornerText(points[c] + o.points, withTextures, textures[c] + o.textures);
    return line;
}

}  // namespace

void WriteObjModel(const ModelStore& store, const ObjExportSettings& settings, const std::string& objPath,
                   TextWriter& out) {
    if (settings.materials) out.line("mtllib " + ObjLibraryPath(objPath));
    writePointLines(store, settings, out);

    CornerOffsets offsets;
    for (int part = 0; part < ExportedParts; ++part) {
        const PartHeader& h = store.header(part);
        // A part with a single face gets no header lines here, but its face still goes through the
        // loop below.
        if (h.maxfaces > 1) {
            if (settings.mainGroups) out.line("g " + h.PartName);
            if (settings.materials)
                out.line("usemtl material_" + IntText(materialOf(store.face(part, 1).group)));
        }
        for (int f = h.minfaces; f <= h.maxfaces; ++f) {
            const FaceRecord& r = store.face(part, f);
            const int material = materialOf(r.group);
            if (settings.subGroups) out.line("g " + store.material(material).GroupName);
            if (settings.subGroups && settings.materials) out.line("usemtl material_" + IntText(material));
            // This test stands after the group lines, so a face whose flag is neither 0 nor 1, or
            // the face 0 of a part with maxfaces 0, still writes those lines but no face line.
            if (h.maxfaces == 0 || (r.OnFlag != 0 && r.OnFlag != 1)) continue;
            out.line(faceLine(r.OnFlag == 1 ? "f" : "#f", r, settings.textures, offsets));
        }
        offsets.after(h);
    }
}

void WriteFixedLibraryObjModel(const ModelStore& store, const ObjExportSettings& settings, TextWriter& out) {
    if (settings.materials) out.line(std::string("mtllib ") + FixedObjLibraryName);
    writePointLines(store, settings, out);

    CornerOffsets offsets;
    for (int part = 0; part < ExportedParts; ++part) {
        const PartHeader& h = store.header(part);
        // No space separates the number and the name: part 0 named "Hull" gives "g part0Hull".
        if (settings.mainGroups) out.line("g part" + IntText(part) + h.PartName);
        // Written whatever the part's face count, and with the stored group number as it is, not
        // passed through materialOf.
        if (settings.materials) out.line("usemtl material_" + IntText(store.face(part, 1).group));
        for (int f = h.minfaces; f <= h.maxfaces; ++f) {
            const FaceRecord& r = store.face(part, f);
            if (settings.subGroups) out.line("g bone_" + IntText(r.group));
            if (settings.subGroups && settings.materials) out.line("usemtl material_" + IntText(r.group));
            if (h.maxfaces != 0 && r.OnFlag == 1) out.line(faceLine("f", r, settings.textures, offsets));
        }
        offsets.after(h);
    }
}

namespace {

// The library first: when it cannot be written, the model file is not written either. A model name
// that is no file name writes neither.
FileOutcome saveLibraryThenModel(const std::string& objPath, const std::string& libraryPath, MessageService& messages,
                                 const std::function<void(TextWriter&)>& library,
                                 const std::function<void(TextWriter&)>& model) {
    // The model name is checked before anything is written, so a cancelled or unusable name leaves
    // the library on disk untouched.
    const SaveNameCheck check = CheckSaveName(objPath);
    if (check == SaveNameCheck::Cancelled) return FileOutcome::Cancelled;
    if (check == SaveNameCheck::NotAFileName) {
        messages.show(WriteFailureMessage(objPath, NotAFileNameReason));
        return FileOutcome::Failed;
    }
    // Any outcome but Done counts as a failure here, so a Cancelled from the library step is also
    // returned as Failed.
    if (SaveLinesFile(libraryPath, messages, library) != FileOutcome::Done) return FileOutcome::Failed;
    return SaveLinesFile(objPath, messages, model);
}

}  // namespace

FileOutcome ExportObjFiles(const ModelStore& store, const ObjExportSettings& settings,
                           const std::string& objPath, MessageService& messages) {
    // The library is written even when settings.materials is off; that setting governs the lines
    // in the model file. Both callbacks hold references to this call's arguments and must not
    // outlive it.
    return saveLibraryThenModel(
        objPath, ObjLibraryPath(objPath), messages,
        [&](TextWriter& out) { WriteObjMaterialLibrary(store, settings, out); },
        [&](TextWriter& out) { WriteObjModel(store, settings, objPath, out); });
}

FileOutcome ExportObjWithFixedLibrary(const ModelStore& store, const ObjExportSettings& settings,
                                      const std::string& objPath, const std::string& libraryFolder,
                                      MessageService& messages) {
    // The folder decides where the library is saved, while the model's "mtllib" line gives its
    // bare file name.
    return saveLibraryThenModel(
        objPath, libraryFolder + "/" + FixedObjLibraryName, messages,
        [&](TextWriter& out) { WriteObjMaterialLibrary(store, settings, out); },
        [&](TextWriter& out) { WriteFixedLibraryObjModel(store, settings, out); });
}

void RoundProfileGridTo3Decimals(ModelStore& store) { RoundProfileGridCoordinates(store, 3); }

void RoundProfileGridCoordinates(ModelStore& store, int decimals) {
    for (int j = 0; j <= MaxProfileNumber; ++j) {
        for (int k = 0; k <= MaxProfilePoint; ++k) {
            // The point number comes first and the profile number second. The reference changes
            // the stored point itself, so the digits rounded away are lost from the store.
            ProfilePoint& p = store.profilePoint(k, j);
            p.X = RoundHalfEven(p.X, decimals);
            p.Y = RoundHalfEven(p.Y, decimals);
            p.Z = RoundHalfEven(p.Z, decimals);
        }
    }
}

}  // namespace vx
