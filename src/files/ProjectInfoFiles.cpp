/*
 * Writes three listings of face and profile coordinates and reads three text layouts back into the
 * model. The writers go straight from the store to the output. The loaders share loadStaged(),
 * which creates a staging object, lets the chosen read method fill it and then applies it. Points
 * are addressed as (k, j), point k of profile j. The layouts carry text items around the numbers,
 * and these must be skipped in exact number for the next value to be found.
 */
#include "files/ProjectInfoFiles.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/Numbers.h"

namespace vx {

namespace {

// The row length of the staged grid: one row per point number k, one column per profile j.
constexpr int GridSide = MaxProfileNumber + 1;

double rounded(double value) { return RoundHalfEven(value, 2); }

void roundedCorner(const ProfilePoint& p, TextWriter& out) {
    out.zoned({rounded(p.X), rounded(p.Y), rounded(p.Z)});
}

double distance(const ProfilePoint& a, const ProfilePoint& b) {
    const double dx = a.X - b.X, dy = a.Y - b.Y, dz = a.Z - b.Z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Takes a long because face corners are 32-bit numbers that can lie far outside the grid. It has
// to be asked before such a number is used as a profile index.
bool isProfileNumber(long n) { return n >= 0 && n <= MaxProfileNumber; }
bool isGridIndex(long n) { return n >= 0 && n <= MaxProfilePoint; }

// With 37 profiles, k = 2 and j = 5 give 2 * 37 + 5 = 79. The readers and applyTo() share this
// formula, so they agree on where a point lies.
size_t gridIndex(int k, int j) { return static_cast<size_t>(k) * GridSide + static_cast<size_t>(j); }

}  // namespace

void WriteFaceDistanceListing(const ModelStore& store, bool listFaces, IndexSpan faces, TextWriter& out) {
    if (!listFaces) return;
    out.line("triangle distances  for ea face of obj  ");
    // Clamping keeps every face number valid for the store. An empty span, such as the default 0
    // to -1, leaves just the heading line.
    const int first = std::max(faces.first, 0);
    const int last = std::min(faces.last, MaxFaceNumber);
    const std::string rule = " " + std::string(71, '\'') + " ";
    for (int f = first; f <= last; ++f) {
        const FaceRecord& face = store.face(0, f);
        // One unusable corner drops the whole block: a face with corners 1, 2 and 40 prints
        // neither distances nor a rule line.
        if (!isProfileNumber(face.corner1pt) || !isProfileNumber(face.corner2pt) ||
            !isProfileNumber(face.corner3pt))
            continue;
        const ProfilePoint& c1 = store.profilePoint(0, face.corner1pt);
        const ProfilePoint& c2 = store.profilePoint(0, face.corner2pt);
        const ProfilePoint& c3 = store.profilePoint(0, face.corner3pt);
        // The sides run 1 to 2, 2 to 3 and 3 to 1. They are measured on the stored coordinates and
        // rounded afterwards, so they can differ slightly from distances worked out from the
        // rounded corners below.
        out.line(" Dist. from ea corner:triangle #" + IntText(f) + "  " +
                 NumberText(rounded(distance(c1, c2))) + "  " + NumberText(rounded(distance(c2, c3))) + "  " +
                 NumberText(rounded(distance(c3, c1))));
        out.line(" X Y Z Location in 3D space  for ea corner of triangle " + IntText(f));
        roundedCorner(c1, out);
        roundedCorner(c2, out);
        roundedCorner(c3, out);
        out.line(rule);
    }
}

void WriteProfileXyz(const ModelStore& store, TextWriter& out) {
    for (int k = 0; k <= MaxProfilePoint; ++k)
        for (int j = 0; j <= MaxProfileNumber; ++j) {
            const ProfilePoint& p = store.profilePoint(k, j);
            out.zoned({p.X, p.Y, p.Z});
        }
}

void WriteProfileQuadCorners(const ModelStore& store, IndexSpan layers, IndexSpan points, TextWriter& out) {
    // The last index serves only as the far edge of a cell. Layers 0 to 2 and points 0 to 3 give 2
    // * 3 = 6 cells and thus 36 lines.
    for (int k = layers.first; k <= layers.last - 1; ++k) {
        if (!isGridIndex(k) || !isGridIndex(k + 1)) continue;
        for (int j = points.first; j <= points.last - 1; ++j) {
            if (!isGridIndex(j) || !isGridIndex(j + 1)) continue;
            // The two triangles share the edge from (k, j + 1) to (k + 1, j) and run round in the
            // same direction. Reordering the corners of one would turn it against the other.
            roundedCorner(store.profilePoint(k, j), out);
            roundedCorner(store.profilePoint(k, j + 1), out);
            roundedCorner(store.profilePoint(k + 1, j), out);
            roundedCorner(store.profilePoint(k, j + 1), out);
            roundedCorner(store.profilePoint(k + 1, j + 1), out);
            roundedCorner(store.profilePoint(k + 1, j), out);
        }
    }
}

void ProfileCoordinates::readXyz(ItemReader& in) {
    for (int k = 0; k <= MaxProfilePoint; ++k)
        for (int j = 0; j <= MaxProfileNumber; ++j)
            for (double& v : xyz_[gridIndex(k, j)]) v = in.number();
}

// The wording of the text items is ignored and only their number counts: two at the top, two
// before and one after each point's three numbers, and three more after each row of profiles.
void ProfileCoordinates::readObjInfo(ItemReader& in) {
    in.text();
    in.text();
    for (int k = 0; k <= MaxProfilePoint; ++k) {
        for (int j = 0; j <= MaxProfileNumber; ++j) {
            in.text();
            in.text();
            for (double& v : xyz_[gridIndex(k, j)]) v = in.number();
            in.text();
        }
        for (int i = 0; i < 3; ++i) in.text();
    }
}

// Only X, Y and Z are assigned, so the angles, moves and multipliers of each point stay. The
// staged values start as zeros, so this must follow a complete read.
void ProfileCoordinates::applyTo(ModelStore& store) const {
    for (int k = 0; k <= MaxProfilePoint; ++k)
        for (int j = 0; j <= MaxProfileNumber; ++j) {
            ProfilePoint& p = store.profilePoint(k, j);
            const auto& v = xyz_[gridIndex(k, j)];
            p.X = v[0];
            p.Y = v[1];
            p.Z = v[2];
        }
}

namespace {

// Only blank lines are left.
bool onlyBlankLinesLeft(ItemReader in) {
    // The reader came in by value, so looking ahead here does not move the caller's position.
    while (!in.atEnd())
        if (in.line().find_first_not_of(" \t") != std::string::npos) return false;
    return true;
}

}  // namespace

void SeparateFaceGroups::read(ItemReader& in) {
    points_.clear();
    in.text();
    // Blank lines at the end would otherwise be taken for the start of another group and fail for
    // lack of items.
    while (!onlyBlankLinesLeft(in)) {
        // Asked before the group is read, so twelve groups, filling profiles 1 to 36, still pass
        // and a thirteenth does not.
        if (groups() == MaxGroups) throw TooLargeError();
        in.text();
        in.text();
        for (int i = 0; i < 3; ++i) {
            std::array<double, 3> p{};
            for (double& v : p) v = in.number();
            points_.push_back(p);
        }
        in.text();
    }
}

void SeparateFaceGroups::applyTo(ModelStore& store) const {
    // All 6000 faces are renumbered however many groups were read: face 2 gets corners 4, 5 and 6,
    // face 6000 ends at 18000. Their corner copies, groups and on flags stay.
    for (int f = 1; f <= SeparateFaceCount; ++f) {
        FaceRecord& face = store.face(0, f);
        face.corner1pt = 3 * f - 2;
        face.corner2pt = 3 * f - 1;
        face.corner3pt = 3 * f;
    }
    for (size_t i = 0; i < points_.size(); ++i) {
        // Index 0 goes to profile 1, which matches corner 1 of face 1. Profile 0 is left alone.
        ProfilePoint& p = store.profilePoint(0, static_cast<long>(i) + 1);
        p.X = points_[i][0];
        p.Y = points_[i][1];
        p.Z = points_[i][2];
    }
}

namespace {

// The read method is a parameter because ProfileCoordinates has two layouts that share one
// applyTo(). Staged needs a default constructor, as staging here starts empty and not from the
// store.
template <class Staged>
FileOutcome loadStaged(ModelStore& store, const std::string& name, MessageService& messages,
                       void (Staged::*read)(ItemReader&)) {
    auto staged = std::make_unique<Staged>();  // large: the whole profile grid
    return LoadItemsFile(
        name, messages, [&](ItemReader& in) { (staged.get()->*read)(in); }, [&] { staged->applyTo(store); },
        ModelFileMaxBytes);
}

}  // namespace

FileOutcome LoadSeparateFaceGroups(ModelStore& store, const std::string& name, MessageService& messages) {
    return loadStaged(store, name, messages, &SeparateFaceGroups::read);
}

FileOutcome LoadObjInfo(ModelStore& store, const std::string& name, MessageService& messages) {
    return loadStaged(store, name, messages, &ProfileCoordinates::readObjInfo);
}

FileOutcome LoadProfileXyz(ModelStore& store, const std::string& name, MessageService& messages) {
    return loadStaged(store, name, messages, &ProfileCoordinates::readXyz);
}

}  // namespace vx
