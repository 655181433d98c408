/*
 * Rebuilds parts by writing chosen faces as 3DFACE text and storing what parsing that text gives.
 * Each rebuild lists its faces, refuses them if they would not fit, adds them to a RoundTrip and
 * calls finish, which stores the new faces and points. All corners are copied into the text before
 * finish changes the store, so a rebuild may write into a part it reads from.
 */
#include "exchange/FaceRoundTrips.h"

#include <vector>

#include "core/FileRules.h"
#include "core/Numbers.h"
#include "exchange/Face3dDxf.h"

namespace vx {

namespace {

// The entities of one rebuild and the group each one's face will carry.
class RoundTrip {
public:
    // The header goes out here and the trailer in finish, so every add must come before finish,
    // and finish may run only once.
    RoundTrip() { WriteFace3dHeader(text_); }

    void add(const std::string& layer, int colour, const Point3& a, const Point3& b, const Point3& c,
             int16_t group) {
        WriteFace3dEntity(text_, layer, colour, a, b, c);
        groups_.push_back(group);
    }
    // Writes the file, reads the entities back into `target` and gives each face its group.
    RoundTripOutcome finish(ModelStore& store, int target, const QString& tempFile) {
        WriteFace3dTrailer(text_);
        if (!tempFile.isEmpty())
            ScratchWrite(tempFile, text_.str());
        const Face3dEntities read = ParseFace3dDxf(std::string_view(text_.str()), 1.0);
        StoreFace3dFaces(store, target, read.triangles);
        // Order alone links the two lists: the entities come back as they were added, so
        // groups_[k] belongs to triangle k, stored as face k + 1.
        for (size_t k = 0; k < read.triangles.size(); ++k)
            store.face(target, static_cast<long>(k) + 1).group = groups_[k];
        const PartHeader& h = store.header(target);
        return RoundTripOutcome{true, h.maxfaces, h.maxpoints};
    }

private:
    TextWriter text_;
    std::vector<int16_t> groups_;
};

Point3 cornerCopy(const FaceRecord& f, int k) {
    // Corner 2 is read from the elements 6, 7 and 8.
    return Point3{f.CornerCoords[3 * k], f.CornerCoords[3 * k + 1], f.CornerCoords[3 * k + 2]};
}

// The faces 1..maxfaces of a part that pass the test, in order.
template <class Test>
std::vector<int> facesOf(const ModelStore& store, int part, Test test) {
    std::vector<int> faces;
    // Counting starts at 1 whatever minfaces says, so a face 0 is left out.
    const int count = store.header(part).maxfaces;
    for (int f = 1; f <= count; ++f)
        if (test(store.face(part, f))) faces.push_back(f);
    return faces;
}

bool isOn(const FaceRecord& f) { return f.OnFlag == 1; }

// Whether `faces` new faces of three points each fit a slot.
bool fits(size_t faces) { return faces <= static_cast<size_t>(Face3dMaxFaces); }

}  // namespace

RoundTripOutcome DisjoinPartFaces(ModelStore& store, int source, int target, const QString& tempFile) {
    store.header(target);  // a bad target fails before anything is written
    const std::vector<int> faces = facesOf(store, source, isOn);
    // A refusal returns zero counts, not those the part still has.
    if (!fits(faces.size())) return {};
    RoundTrip trip;
    for (int f : faces) {
        const FaceRecord& r = store.face(source, f);
        trip.add("3dface", 2, cornerCopy(r, 0), cornerCopy(r, 1), cornerCopy(r, 2), r.group);
    }
    return trip.finish(store, target, tempFile);
}

RoundTripOutcome SubdividePartFaces(ModelStore& store, int part, const Point3& pivot,
                                    const QString& tempFile) {
    const std::vector<int> faces = facesOf(store, part, isOn);
    // Each face becomes three: 2555 on faces make 7665 and fit under 7666, while 2556 make 7668
    // and are refused.
    if (!fits(3 * faces.size())) return {};
    RoundTrip trip;
    const std::string firstLayer = "modelobj" + IntText(part);
    for (int f : faces) {
        const FaceRecord& r = store.face(part, f);
        const Point3 c1 = cornerCopy(r, 0), c2 = cornerCopy(r, 1), c3 = cornerCopy(r, 2);
        // Corners (0, 0, 0), (3, 0, 0) and (0, 3, 0) give g = (1, 1, 0).
        const Point3 g{(c2.X + c1.X + c3.X) / 3, (c2.Y + c1.Y + c3.Y) / 3, (c2.Z + c1.Z + c3.Z) / 3};
        trip.add(firstLayer, 1, c1, c2, g, r.group);
        trip.add("3dface", 1, c2, c3, g, r.group);
        trip.add("3dface", 1, c3, c1, g, r.group);
    }
    const RoundTripOutcome outcome = trip.finish(store, part, tempFile);

    // Must follow finish, because the move is measured from point 1, which is by then the first
    // corner of the first on face. Without on faces no point was rewritten, and the old point 1
    // counts.
    CenterPartOnRounded(store, part, pivot);
    return outcome;
}

RoundTripOutcome ExtractGroupFaces(ModelStore& store, int part, int group, int colour,
                                   const QString& tempFile) {
    store.header(part);
    auto inGroup = [group](const FaceRecord& f) { return f.group == group && f.OnFlag == 1; };
    const std::vector<int> faces[2] = {facesOf(store, 0, inGroup), facesOf(store, 1, inGroup)};
    if (!fits(faces[0].size() + faces[1].size())) return {};
    RoundTrip trip;
    for (int q = 0; q < 2; ++q) {
        const std::string layer = "modelobj" + IntText(q);
        for (int f : faces[q]) {
            const FaceRecord& r = store.face(q, f);
            trip.add(layer, colour, cornerCopy(r, 0), cornerCopy(r, 1), cornerCopy(r, 2), r.group);
        }
    }
    // Set only after the size test, so a refused extraction keeps the old name.
    store.header(part).PartName = "group" + IntText(group);
    return trip.finish(store, part, tempFile);
}

}  // namespace vx
