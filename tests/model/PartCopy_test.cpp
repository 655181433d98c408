// Copies between part slots: the copy buffer and the slot tools.
#include "model/PartCopy.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "PartFixture.h"
#include "support/CaseNames.h"

using namespace vx;

namespace vxtest {
namespace {

// Checks copying point, face and header records from one part slot to another, either over the
// target's records or after them. The tests fill slots with values that depend on the slot number,
// run one or more copies and look at which slot a value came from. Appended faces must refer to
// the appended points, so their corners shift by the target's old point count. Texture fields and
// records above the copied ones keep the target's values, and a copy that would pass the capacity
// is refused before anything is written.
struct PartCopyTest : StoreTest {
    // A part of `points` points and `faces` faces whose every field tells where it came from.
    void makePart(int part, int points, int faces, const std::string& name) {
        PartHeader& h = store.header(part);
        h.maxpoints = static_cast<int16_t>(points);
        h.maxfaces = static_cast<int16_t>(faces);
        h.minpoints = static_cast<int16_t>(2 + part);
        h.minfaces = static_cast<int16_t>(3 + part);
        h.PartName = name;
        h.PtsPerLayerMinus1 = static_cast<int16_t>(10 + part);
        h.LayerCount = static_cast<int16_t>(20 + part);
        h.UvCount = static_cast<int16_t>(30 + part);
        h.UvFaceCount = static_cast<int16_t>(40 + part);
        for (int n = 1; n <= points; ++n) {
            PointRecord& p = store.point(part, n);
            p.X = 1000 * part + n;
            p.Y = -n;
            p.Z = 0.5 * n;
            p.OnFlag = static_cast<int16_t>(n % 2);
            p.U = 100 + part;
            p.V = 200 + part;
            store.selection(part, n) = static_cast<int16_t>(n % 3 == 0 ? 0 : 1);
        }
        for (int f = 1; f <= faces; ++f) {
            FaceRecord& r = store.face(part, f);
            r.corner1pt = f;
            r.corner2pt = f + 1;
            r.corner3pt = f + 2;
            r.OnFlag = static_cast<int16_t>(f % 2);
            r.group = static_cast<int16_t>(f % 40);
            r.CornerCoords[4] = 7.5 * f + part;
            r.UvCorner1 = static_cast<int16_t>(50 + part);
        }
    }
};

TEST_F(PartCopyTest, PasteIntoAppendsTheBufferAfterThePart) {
    makePart(0, 100, 50, "base");
    makePart(PartCopyBuffer, 10, 5, "buffer");
    // The part's texture layout reaches past its faces and points.
    for (int k = 51; k <= 55; ++k) store.face(0, k).UvCorner1 = 50;
    for (int k = 101; k <= 110; ++k) store.point(0, k).U = 100;
    // With the last field true, PtsPerLayerMinus1 is carried over too; with false the target keeps
    // its own.
    ASSERT_TRUE(CopyPartRecords(store, PartCopy{PartCopyBuffer, 0, CopyPlacement::Append, true}));

    const PartHeader& h = store.header(0);
    EXPECT_EQ(h.maxpoints, 110);
    EXPECT_EQ(h.maxfaces, 55);
    // The header fields the copy carries arrive from the buffer ...
    EXPECT_EQ(h.PartName, "buffer");
    EXPECT_EQ(h.minpoints, 2 + PartCopyBuffer);
    EXPECT_EQ(h.minfaces, 3 + PartCopyBuffer);
    EXPECT_EQ(h.PtsPerLayerMinus1, 10 + PartCopyBuffer);
    // ... the texture and layer counts stay the part's.
    EXPECT_EQ(h.LayerCount, 20);
    EXPECT_EQ(h.UvCount, 30);
    EXPECT_EQ(h.UvFaceCount, 40);

    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        const FaceRecord& r = store.face(0, 50 + k);
        const FaceRecord& b = store.face(PartCopyBuffer, k);
        // The part had 100 points, so buffer face 1 with corners (1, 2, 3) becomes face 51 with
        // (101, 102, 103).
        EXPECT_EQ(corners(0, 50 + k), (Corners{b.corner1pt + 100, b.corner2pt + 100, b.corner3pt + 100}));
        EXPECT_EQ(r.OnFlag, b.OnFlag);
        EXPECT_EQ(r.group, b.group);
        EXPECT_EQ(r.CornerCoords[4], b.CornerCoords[4]);
        EXPECT_EQ(r.UvCorner1, 50) << "texture corners stay";
    }
    EXPECT_EQ(corners(0, 50), (Corners{50, 51, 52})) << "the part's own faces keep their numbers";
    for (int k = 1; k <= 10; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(at(0, 100 + k), at(PartCopyBuffer, k));
        EXPECT_EQ(store.point(0, 100 + k).OnFlag, store.point(PartCopyBuffer, k).OnFlag);
        EXPECT_EQ(store.selection(0, 100 + k), store.selection(PartCopyBuffer, k));
        EXPECT_EQ(store.point(0, 100 + k).U, 100) << "texture coordinates stay";
    }
}

TEST_F(PartCopyTest, CopyThenPasteReplacesThePartAndKeepsTheRecordsAboveIt) {
    makePart(0, 12, 10, "zero");
    makePart(1, 30, 50, "one");
    // The part travels through the buffer, so both copies must carry the fields: a value lost on
    // the way in cannot reach part 1.
    ASSERT_TRUE(CopyPartRecords(store, PartCopy{0, PartCopyBuffer, CopyPlacement::Replace, true}));
    ASSERT_TRUE(CopyPartRecords(store, PartCopy{PartCopyBuffer, 1, CopyPlacement::Replace, true}));

    const PartHeader& h = store.header(1);
    EXPECT_EQ(h.maxpoints, 12);
    EXPECT_EQ(h.maxfaces, 10);
    EXPECT_EQ(h.minpoints, 2);
    EXPECT_EQ(h.minfaces, 3);
    EXPECT_EQ(h.PartName, "zero");
    EXPECT_EQ(h.PtsPerLayerMinus1, 10);
    EXPECT_EQ(h.UvCount, 31);
    EXPECT_EQ(store.point(1, 5).U, 101);
    EXPECT_EQ(at(1, 5), at(0, 5));
    EXPECT_EQ(store.selection(1, 6), 0);
    EXPECT_EQ(store.face(1, 7).CornerCoords[4], store.face(0, 7).CornerCoords[4]);
    EXPECT_EQ(store.face(1, 11).CornerCoords[4], 7.5 * 11 + 1) << "face 11 keeps part 1's record";
    EXPECT_EQ(at(1, 13).x, 1013) << "point 13 keeps part 1's record";
}

TEST_F(PartCopyTest, SlotToolsLeaveThePointsPerLayerValue) {
    makePart(0, 12, 10, "zero");
    makePart(1, 30, 20, "one");
    ASSERT_TRUE(CopyPartRecords(store, PartCopy{0, 1, CopyPlacement::Append, false}));
    const PartHeader& h = store.header(1);
    EXPECT_EQ(h.maxfaces, 30);
    EXPECT_EQ(h.maxpoints, 42);
    EXPECT_EQ(h.PartName, "zero");
    EXPECT_EQ(h.PtsPerLayerMinus1, 11);
    // Part 0's face 1 arrives as face 21, after the 20 faces of part 1, with its corners moved by
    // part 1's 30 points.
    EXPECT_EQ(corners(1, 21), (Corners{31, 32, 33}));
}

TEST_F(PartCopyTest, AppendingAPartToItselfDoublesIt) {
    makePart(0, 12, 10, "zero");
    // Source and target are one slot here, so the counts of 12 points and 10 faces must be taken
    // before the copy raises them; otherwise the corner shift or the length of the copy would
    // follow the new counts.
    ASSERT_TRUE(CopyPartRecords(store, PartCopy{0, 0, CopyPlacement::Append, false}));
    EXPECT_EQ(store.header(0).maxfaces, 20);
    EXPECT_EQ(store.header(0).maxpoints, 24);
    for (int f = 1; f <= 10; ++f) {
        const Corners c = corners(0, f);
        EXPECT_EQ(corners(0, 10 + f), (Corners{c[0] + 12, c[1] + 12, c[2] + 12}));
    }
    for (int n = 1; n <= 12; ++n) EXPECT_EQ(at(0, 12 + n), at(0, n));

    ASSERT_TRUE(CopyPartRecords(store, PartCopy{0, 0, CopyPlacement::Replace, false}));
    EXPECT_EQ(store.header(0).maxfaces, 20) << "a copy onto itself changes nothing";
}

// Sizes of the part and of the buffer pasted after it, measured against the limits of 23000 points
// and 7700 faces. The case that fits reaches both exactly: 22990 + 10 points and 7690 + 10 faces.
struct Capacity {
    const char* name;
    int partPoints, partFaces, bufferPoints, bufferFaces;
    bool fits;
};
std::ostream& operator<<(std::ostream& os, const Capacity& c) { return os << c.name; }

class PasteCapacity : public PartCopyTest, public ::testing::WithParamInterface<Capacity> {};

TEST_P(PasteCapacity, APasteThatWouldPassTheCapacityChangesNothing) {
    const Capacity& c = GetParam();
    makePart(0, c.partPoints, c.partFaces, "base");
    makePart(PartCopyBuffer, c.bufferPoints, c.bufferFaces, "buffer");
    const PartCopy paste{PartCopyBuffer, 0, CopyPlacement::Append, true};
    // These are the last records of the slot. A paste that stopped at the limit instead of
    // refusing could overwrite them, so their contents are taken beforehand.
    const XYZ lastPoint = at(0, 23000);
    const Corners lastFace = corners(0, 7700);
    // Ask before copying: in the case that fits, the copy itself fills the part, and the same
    // paste would then no longer fit.
    EXPECT_EQ(PartCopyFits(store, paste), c.fits);
    EXPECT_EQ(CopyPartRecords(store, paste), c.fits);
    if (c.fits) return;
    EXPECT_EQ(store.header(0).maxpoints, c.partPoints);
    EXPECT_EQ(store.header(0).maxfaces, c.partFaces);
    EXPECT_EQ(store.header(0).PartName, "base");
    EXPECT_EQ(at(0, 23000), lastPoint);
    EXPECT_EQ(corners(0, 7700), lastFace);
    // With 100 points and 7691 faces the points alone would fit, so this shows that both sums are
    // checked before the first point is written.
    EXPECT_EQ(at(0, c.partPoints + 1), XYZ({1, 1, 1})) << "no point was appended";
}

// Stored in an int16_t, 40000 would read as -25536 and look smaller than the limit, which is why
// the sum needs a wider type.
INSTANTIATE_TEST_SUITE_P(Sizes, PasteCapacity,
                         ::testing::Values(Capacity{"exactly full", 22990, 7690, 10, 10, true},
                                           Capacity{"one point too many", 22991, 100, 10, 5, false},
                                           Capacity{"one face too many", 100, 7691, 10, 10, false},
                                           // 20000 + 20000 wraps round in 16 bits; the check must not.
                                           Capacity{"sum past 16 bits", 20000, 10, 20000, 10, false}),
                         PrintedName());

}  // namespace
}  // namespace vxtest
