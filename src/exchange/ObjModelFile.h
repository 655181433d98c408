#pragma once
// The Wavefront OBJ files the program writes: the model file of the user's parts 0 and 1 and the MTL
// material library beside it. Every OBJ-like file holds a vertex as x, z, y of the model point.
//
// The model file, in this order:
//  - with materials: "mtllib " and the library's full path;
//  - "v x z y" for points 1..maxpoints of part 0, then of part 1, every point on or off; coordinates
//    rounded to 3 decimals, or scaled by 0.001 and rounded to 4 decimals when scaled down;
//  - with textures: "vt u v" for rows 1..UvCount of part 0, then of part 1, unrounded;
//  - for part 0, then part 1: with main groups and more than one face "g " and the part's name; with
//    materials and more than one face "usemtl material_" and the group of face 1; then for every face
//    minfaces..maxfaces: with subgroups "g " and its material's group name, with subgroups and
//    materials "usemtl material_" and its group, and (unless maxfaces is 0) the face line: "f " when
//    on, "#f " when off (other flags write none), three corners, each "p" or with textures "p/t".
//    Part 1's point numbers continue after part 0's points, its texture numbers after part 0's rows.
// The library holds a block for every material 0..40: "newmtl material_i", then Ns, d, illum, the five
// amounts as comments, Ka, Kd, Ks and Tf, and one map line per map flag that is set.
#include <string>

#include "core/FileRules.h"
#include "model/Store.h"

namespace vx {

class MessageService;

struct ObjExportSettings {
    bool materials = false;             // "Export Material file": the library line and the "usemtl" lines
    bool scaleDown = false;             // the scale-down of the vertex lines (one thousandth)
    bool textures = false;              // "Export texture UV's": "vt" lines and "p/t" corners
    bool mainGroups = false;            // "Use Main Groups": a "g" line per part
    bool subGroups = false;             // "Use Subgroups": a "g" line per face
    std::string mapExtension = ".bmp";  // of the map file names in the library
    std::string shininessKey = "Ns ";   // the library's key of Ns with what stands before the value
};

// The name of the library that the UV window's hidden export writes into its folder list's folder.
constexpr const char* FixedObjLibraryName = "materialfile.mtl";

// The library written beside the model file: the model file's name followed by "_materialfile.mtl".
std::string ObjLibraryPath(const std::string& objPath);

// Number text of a coordinate or setting as the files write it: rounded to `decimals`, halves to
// even, '.' as the point, "0." before a fraction, never "-0".
std::string ObjNumber(double value, int decimals);

void WriteObjMaterialLibrary(const ModelStore& store, const ObjExportSettings& settings, TextWriter& out);
void WriteObjModel(const ModelStore& store, const ObjExportSettings& settings, const std::string& objPath,
                   TextWriter& out);

// The model file of the UV window's hidden export, in this order: with materials "mtllib
// materialfile.mtl"; the "v" and, with textures, "vt" lines as WriteObjModel writes them; for part 0,
// then part 1: with main groups "g part", the part number and its name; with materials "usemtl
// material_" and the group of face 1; then for every face minfaces..maxfaces: with subgroups
// "g bone_" and its group, with subgroups and materials "usemtl material_" and its group, and, when
// the face is on and maxfaces is not 0, its face line with the offsets of WriteObjModel. Faces that
// are off write no face line.
void WriteFixedLibraryObjModel(const ModelStore& store, const ObjExportSettings& settings, TextWriter& out);

// Writes the library, then the model file, each replacing an earlier file only when it was written
// whole. A name that is no file name, or a file that cannot be written, shows the write message once
// and keeps the earlier files; when the library fails the model file is not written. An empty name is
// a cancel.
FileOutcome ExportObjFiles(const ModelStore& store, const ObjExportSettings& settings,
                           const std::string& objPath, MessageService& messages);
// The same for the UV window's hidden export: the library FixedObjLibraryName in `libraryFolder`,
// then WriteFixedLibraryObjModel to `objPath`.
FileOutcome ExportObjWithFixedLibrary(const ModelStore& store, const ObjExportSettings& settings,
                                      const std::string& objPath, const std::string& libraryFolder,
                                      MessageService& messages);

// Rounds x, y and z of every profile point (profiles 0..36, points 0..36) to 3 decimals, halves to
// even: the first step of the hidden "save -seamless quads".
void RoundProfileGridTo3Decimals(ModelStore& store);
// The same to any number of decimals.
void RoundProfileGridCoordinates(ModelStore& store, int decimals);

}  // namespace vx
