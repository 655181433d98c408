#include "model/Store.h"

#include <gtest/gtest.h>

#include "core/Errors.h"
#include "core/Random.h"

using namespace vx;

TEST(ModelStore, IndicesOutsideTheStoreFailTheCommand) {
    ModelStore s;
    EXPECT_THROW(s.point(0, 23001), CommandError);
    EXPECT_THROW(s.point(4, 1), CommandError);
    EXPECT_THROW(s.point(-1, 1), CommandError);
    EXPECT_THROW(s.face(0, 7701), CommandError);
    EXPECT_THROW(s.profilePoint(37, 0), CommandError);
    EXPECT_THROW(s.profileHeader(37), CommandError);
    EXPECT_THROW(s.material(42), CommandError);
    EXPECT_NO_THROW(s.material(41));
    EXPECT_NO_THROW(s.point(3, 23000));
}

// A part's records are set to their defaults wherever they stand: records already written keep the
// fields the defaults leave alone, records never reached read as the defaults, and a slot nobody
// set stays all zero, to its last record.
TEST(ModelStore, PartDefaultsReachEveryRecordWrittenOrNot) {
    ModelStore s;
    s.face(1, 10).CornerCoords[4] = 7.5;
    s.face(1, 10).UvCorner2 = 3;
    s.point(1, 600).X = -4;
    s.selection(1, 22999) = 0;
    applyPartDefaults(s, 1);

    EXPECT_EQ(s.face(1, 10).corner1pt, 1);
    EXPECT_EQ(s.face(1, 10).group, 1);
    EXPECT_DOUBLE_EQ(s.face(1, 10).CornerCoords[4], 7.5) << "left alone by the defaults";
    EXPECT_EQ(s.face(1, 10).UvCorner2, 3);
    for (long n : {0L, 1L, 511L, 512L, 600L, 23000L}) {
        const PointRecord& p = s.point(1, n);
        EXPECT_DOUBLE_EQ(p.X, 1.0) << n;
        EXPECT_DOUBLE_EQ(p.V, 1.0) << n;
        EXPECT_EQ(p.OnFlag, 1) << n;
        EXPECT_EQ(s.selection(1, n), 1) << n;
    }
    EXPECT_EQ(s.selection(1, 22999), 1);
    for (long f : {0L, 7699L, 7700L}) {
        EXPECT_EQ(s.face(1, f).corner3pt, 1) << f;
        EXPECT_DOUBLE_EQ(s.face(1, f).CornerCoords[0], 0) << f;
    }

    // Written after the defaults, a record keeps what was written next to the defaults around it.
    s.point(1, 700).Z = 9;
    EXPECT_DOUBLE_EQ(s.point(1, 700).Z, 9);
    EXPECT_DOUBLE_EQ(s.point(1, 701).Z, 1.0);
    // A reference handed out by a read refers to the record itself.
    const ModelStore& view = s;
    const PointRecord& seen = view.point(1, 20000);
    s.point(1, 20000).Y = 2;
    EXPECT_DOUBLE_EQ(seen.Y, 2);

    for (long slot : {0L, 2L, 3L}) {
        EXPECT_DOUBLE_EQ(s.point(slot, 23000).X, 0) << slot;
        EXPECT_EQ(s.face(slot, 7700).corner1pt, 0) << slot;
        EXPECT_EQ(s.selection(slot, 0), 0) << slot;
    }
}
