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
