#pragma once
// A fresh program with the extrude window's neighbours unloaded and the EditPivot at the origin, for
// the tests of the extrude window: the window and its neighbours by name, the extrudes that setting
// changes run, and bit-for-bit images of the profile grid and of a part for the refusals.
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "core/Command.h"
#include "effects/ui/specialeffects1.h"
#include "model/PartFixture.h"
#include "profile/ui/ProfileWindowFixture.h"

namespace vxtest {

using namespace vx;

struct ExtrudeWindow : ProfileWindowFixture {
    void SetUp() override {
        unloadForm<specialeffects1>();
        ProfileWindowFixture::SetUp();
        for (TextBox* pivot : {form<Form5>().Text5, form<Form5>().Text9, form<Form5>().Text3})
            pivot->setText("0");
    }
    void TearDown() override {
        unloadForm<specialeffects1>();
        ProfileWindowFixture::TearDown();
    }

    static Form55& ex() { return form<Form55>(); }
    static revolveprof& rp() { return form<revolveprof>(); }
    static Form5& pe() { return form<Form5>(); }
    static ModelStore& store() { return program().store; }

    static void profile(std::initializer_list<XYZ> points, int j = 0) { layProfile(store(), j, points); }
    static void fourPoints(int j = 0) { profile({{10, 0, 0}, {0, 0, 10}, {-10, 0, 0}, {0, 0, -10}}, j); }

    // Presses "Extrude" as the user does; false when the command failed.
    static bool extrude() {
        clearLastCommandFailure();
        return runCommand([] { ex().Command30->press(); });
    }

    // Counts the extrudes that setting changes run, without running them.
    static int* countExtrudes() {
        static int runs;
        runs = 0;
        ex().Command30->onClick = [] { ++runs; };
        return &runs;
    }

    // Every number of the profile grid, bit for bit.
    static std::vector<uint64_t> gridBits() {
        std::vector<uint64_t> out;
        auto add = [&out](const void* p, size_t n) {
            std::vector<uint64_t> words((n + 7) / 8);
            std::memcpy(words.data(), p, n);
            out.insert(out.end(), words.begin(), words.end());
        };
        for (int j = 0; j <= MaxProfileNumber; ++j) {
            add(&store().profileHeader(j), sizeof(ProfileHeader));
            for (int k = 0; k <= MaxProfilePoint; ++k) add(&store().profilePoint(k, j), sizeof(ProfilePoint));
        }
        return out;
    }

    // Everything of a part, bit for bit.
    static std::vector<uint64_t> partBits(int part) {
        std::vector<uint64_t> out;
        auto add = [&out](double v) {
            uint64_t b;
            std::memcpy(&b, &v, sizeof b);
            out.push_back(b);
        };
        for (int n = 0; n <= 200; ++n) {
            const PointRecord& p = store().point(part, n);
            for (double v : {p.X, p.Y, p.Z}) add(v);
            out.push_back(static_cast<uint64_t>(store().selection(part, n)));
        }
        for (int f = 0; f <= 200; ++f) {
            const FaceRecord& r = store().face(part, f);
            for (int32_t c : {r.corner1pt, r.corner2pt, r.corner3pt}) out.push_back(static_cast<uint64_t>(c));
        }
        const PartHeader& h = store().header(part);
        for (int16_t v :
             {h.minfaces, h.maxfaces, h.maxpoints, h.minpoints, h.LayerCount, h.PtsPerLayerMinus1})
            out.push_back(static_cast<uint64_t>(v));
        return out;
    }
};

}  // namespace vxtest
