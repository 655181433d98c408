/*
 * Moves part geometry between the store and OBJ text, and joins two parts into one. Loading and
 * merging both build their result aside first and touch the store only in the Commit functions, so
 * a refusal leaves the model unchanged. Export and merge share the same face filter and the same
 * corner shift, which keeps their numbering alike. The geometry commits leave the counts to
 * CommitPartCounts, which has to follow before the part's header matches its new records.
 */
#include "files/ObjPartFile.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/Errors.h"
#include "core/Numbers.h"
#include "core/ProgramFolder.h"
#include "model/Refresh.h"

namespace vx {

namespace {

// A part's point count as far as the slot holds points (a count beyond it is refused by callers).
int pointCount(const ModelStore& store, int part) { return std::max<int>(store.header(part).maxpoints, 0); }

// Y and Z change places on the way out: the point (1, 2, 3) is written in the order 1, 3, 2.
std::string vertexLine(double x, double y, double z, ObjPartScale scale) {
    return "v " + ObjPartCoordinateText(x, scale) + " " + ObjPartCoordinateText(z, scale) + " " +
           ObjPartCoordinateText(y, scale);
}

std::string faceLine(int64_t a, int64_t b, int64_t c) {
    return "f " + IntText(a) + " " + IntText(b) + " " + IntText(c);
}

// A corner plus an offset as a 32-bit number (a sum beyond it stays at the range's end).
int32_t offsetCorner(int32_t corner, int offset) {
    // Added in 64 bits because a 32-bit sum past the range would be undefined behaviour before it
    // could be clamped.
    const int64_t sum = static_cast<int64_t>(corner) + offset;
    return static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// The faces of a part that a file or a merge takes: minfaces..maxfaces, only those that are on
// unless every face is asked for, none when maxfaces is 0. A face that names point 0 (the empty
// face 0 of a part whose faces start at 0) is no face of an OBJ text, whose points count from 1.
template <class Take>
void forPartFaces(const ModelStore& store, int part, MergeFaces which, const Take& take) {
    const PartHeader& h = store.header(part);
    if (which == MergeFaces::OnOnly && h.maxfaces == 0) return;
    const FaceSpan span = faceSpan(store, part);
    for (int f = span.first; f <= span.last; ++f) {
        const FaceRecord& r = store.face(part, f);
        // Just the value 1 counts as on; another nonzero flag leaves the face out.
        if (which == MergeFaces::OnOnly && r.OnFlag != 1) continue;
        if (r.corner1pt == 0 || r.corner2pt == 0 || r.corner3pt == 0) continue;
        take(r);
    }
}

}  // namespace

std::string ObjPartCoordinateText(double value, ObjPartScale scale) {
    // Rounding comes before scaling, so a hundredth-scale file keeps up to five decimals: 12.3456
    // becomes 12.346 and then 0.12346. Scaling first would leave 0.123.
    double v = RoundHalfEven(value, 3);
    if (scale == ObjPartScale::Hundredth) v *= 0.01;
    return NumberText(v + 0.0);  // + 0.0 turns -0 into 0
}

void WriteObjPartLines(const ModelStore& store, const std::vector<int>& parts, bool useGroups,
                       ObjPartScale scale, TextWriter& out) {
    // All points go out before the first face, part after part, because OBJ numbers its vertices
    // through the whole file. The offsets below rely on this order.
    for (int part : parts)
        for (int k = 1; k <= pointCount(store, part); ++k) {
            const PointRecord& p = store.point(part, k);
            out.line(vertexLine(p.X, p.Y, p.Z, scale));
        }
    int offset = 0;
    for (int part : parts) {
        if (useGroups) out.line("g group" + IntText(part));
        forPartFaces(store, part, MergeFaces::OnOnly, [&](const FaceRecord& r) {
            out.line(faceLine(offsetCorner(r.corner1pt, offset), offsetCorner(r.corner2pt, offset),
                              offsetCorner(r.corner3pt, offset)));
        });
        // Grows by the part's points even when none of its faces were written, since its vertex
        // lines are in the file anyway. After a part of 8 points, corner 3 of the next part is
        // written as 11.
        offset += pointCount(store, part);
    }
}

FileOutcome ExportObjPart(const ModelStore& store, const std::string& path, const std::vector<int>& parts,
                          bool useGroups, MessageService& messages) {
    return SaveLinesFile(path, messages, [&](TextWriter& out) {
        WriteObjPartLines(store, parts, useGroups, ObjPartScale::Hundredth, out);
    });
}

ObjReading ObjPartReading() { return ObjTriangleReading(false); }

std::optional<StagedObjPart> LoadObjPart(const ModelStore& store, int part, const std::string& path,
                                         const std::string& name, const ObjPartImportSettings& settings,
                                         MessageService& messages) {
    ObjTriangleImportSettings placement;
    placement.scale = settings.scale;
    placement.pivot = settings.pivot;
    std::optional<StagedObjPart> staged;
    const FileOutcome outcome = LoadObjFile(path, ObjPartReading(), messages, [&](const ObjLines& lines) {
        staged = StageObjTriangles(store, part, lines, placement, name);
        // Raised inside the callback, while LoadObjFile is still running, so that the failure can
        // reach the outcome tested below.
        if (!staged) fail(ErrOverflow, "a coordinate is too large once scaled and placed");
    });
    if (outcome != FileOutcome::Done) return std::nullopt;
    return staged;
}

void CommitObjPartGeometry(ModelStore& store, int part, const StagedObjPart& staged) {
    store.header(part).PartName = staged.name;
    CommitObjTriangleRecords(store, part, staged);
}

void CommitPartCounts(ModelStore& store, int part, int points, int faces) {
    PartHeader& h = store.header(part);
    // The header fields are 16 bits wide and the cast checks nothing, so callers pass counts
    // already held to the part limits.
    h.maxfaces = static_cast<int16_t>(faces);
    h.minfaces = 1;
    h.minpoints = 1;
    h.maxpoints = static_cast<int16_t>(points);
}

void SetLoadedFaceState(ModelStore& store, int part, int first, int last) {
    SwitchOnFaceRange(store, part, first, last);
    // The range is cut to the face slots that exist, and a first above last changes no group. A
    // group that a face had before is overwritten.
    for (int f = std::max(first, 0); f <= std::min(last, MaxFaceNumber); ++f)
        store.face(part, f).group = static_cast<int16_t>(part);
}

void CenterLoadedPart(ModelStore& store, int part, const Point3& pivot) {
    CenterPartOn(store, part, pivot);
    ChangeAllPointFlags(store, part, FlagChange::On);
}

std::optional<MergedPart> MergeParts(const ModelStore& store, int first, int second, MergeFaces faces) {
    const int firstPoints = pointCount(store, first);
    const int secondPoints = pointCount(store, second);
    // Tested before anything is copied. Two parts of 12000 points make 24000 and are refused; a
    // part merged with itself counts twice.
    if (firstPoints + secondPoints > MaxPointNumber) return std::nullopt;

    MergedPart merged;
    merged.points.reserve(static_cast<size_t>(firstPoints + secondPoints));
    for (int part : {first, second})
        for (int k = 1; k <= pointCount(store, part); ++k) {
            const PointRecord& p = store.point(part, k);
            // Rounded here so that the merge file and the store are both given the same
            // coordinates.
            merged.points.push_back(Point3{RoundHalfEven(p.X, 3) + 0.0, RoundHalfEven(p.Y, 3) + 0.0,
                                           RoundHalfEven(p.Z, 3) + 0.0});
        }
    int offset = 0;
    for (int part : {first, second}) {
        bool full = false;
        forPartFaces(store, part, faces, [&](const FaceRecord& r) {
            // The return leaves the lambda only and the walk goes on, so the flag carries the
            // refusal out. Exactly MaxFaceNumber faces still fit; the next one sets it.
            if (merged.faces.size() >= static_cast<size_t>(MaxFaceNumber)) {
                full = true;
                return;
            }
            merged.faces.push_back(
                MergedFace{{offsetCorner(r.corner1pt, offset), offsetCorner(r.corner2pt, offset),
                            offsetCorner(r.corner3pt, offset)},
                           r.group});
        });
        if (full) return std::nullopt;
        offset += pointCount(store, part);
    }
    return merged;
}

void WriteMergedPartLines(const MergedPart& merged, TextWriter& out) {
    for (const Point3& p : merged.points) out.line(vertexLine(p.X, p.Y, p.Z, ObjPartScale::Model));
    // The corners were shifted when the parts were merged, so they are written as they stand.
    for (const MergedFace& f : merged.faces) out.line(faceLine(f.corners[0], f.corners[1], f.corners[2]));
}

QString MergeFilePath(const QString& suffix) { return ProgramPath("parts1/temp" + suffix + ".obj"); }

bool WriteMergeFile(const MergedPart& merged, const QString& suffix) {
    TextWriter text;
    WriteMergedPartLines(merged, text);
    // The record is made only once the merge file is written, and from the text in memory, not
    // from the file on disk.
    if (!ScratchWrite(MergeFilePath(suffix), text.str()).ok) return false;
    // The record of the reading back, as every reading of an OBJ text leaves it.
    ObjReading reading = ObjPartReading();
    reading.recordSuffix = suffix;
    try {
        WriteObjRecordFiles(SortObjLines(text.str(), reading), suffix);
    } catch (const std::exception&) {
        // The record is only a record; the merge itself stands without it.
    }
    return true;
}

void CommitMergedPart(ModelStore& store, int part, const MergedPart& merged) {
    PlaceSelectedPoints(store, part, merged.points);
    // Numbering starts at face 1, so face 0 isn't touched, and faces past the merged ones keep
    // their old records. MergeParts has already held the number of faces to the slots.
    int f = 0;
    for (const MergedFace& m : merged.faces) {
        FaceRecord& r = store.face(part, ++f);
        r.corner1pt = m.corners[0];
        r.corner2pt = m.corners[1];
        r.corner3pt = m.corners[2];
        r.OnFlag = 1;
        r.group = m.group;
    }
}

}  // namespace vx
