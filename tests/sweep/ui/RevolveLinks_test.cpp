// What setting the revolve window's shared sliders does to the face builder, the profile grid and
// the part, and the re-revolve that "Auto Revolve" makes of each change.
#include "profile/ui/ProfileWindowFixture.h"

using namespace vx;
using namespace vxtest;

namespace {

// The tests reach the other windows through form() and options(), because a slider of this window
// writes through to them.
struct RevolveLinks : ProfileWindowFixture {
    RevolveWindow& rp() { return form<RevolveWindow>(); }
};

}  // namespace

TEST_F(RevolveLinks, SectionsSetTheFaceBuilderAndThePointsPerLayer) {
    // Makes profile 7 current, and the next line part 1. The headers checked in the loop are those
    // two, with profile 0 as the one that must stay unchanged.
    options().HScroll3->setValue(7);
    options().HScroll4->setValue(1);
    struct Case {
        int sections;
        int ptsPerLayer;
        int faces;
        const char* degrees;
    };
    // The degrees are 360 / sections and the faces sections - 2. The points per layer are sections
    // + 1 but stop at 35, so 31 gives 32 while 35 and 36 both give 35.
    for (const Case& c : {Case{3, 4, 1, "120"}, Case{31, 32, 29, "11.6129032258065"},
                          Case{35, 35, 33, "10.2857142857143"}, Case{36, 35, 34, "10"}}) {
        SCOPED_TRACE(c.sections);
        // Setting a slider to the value it already has runs no handler, so it is moved away first.
        if (rp().HScroll10->Value() == c.sections) rp().HScroll10->setValue(c.sections == 3 ? 4 : 3);
        rp().HScroll10->setValue(c.sections);
        EXPECT_EQ(rp().Text8->Text(), std::to_string(c.sections));
        EXPECT_EQ(rp().Text9->Text(), c.degrees);
        EXPECT_EQ(rp().HScroll9->Value(), c.sections);
        EXPECT_EQ(rp().Text6->Text(), std::to_string(c.sections));
        EXPECT_EQ(form<FaceBuilderWindow>().HScroll11->Value(), c.ptsPerLayer);
        EXPECT_EQ(form<FaceBuilderWindow>().HScroll2->Value(), c.faces);
        EXPECT_EQ(program().store.profileHeader(7).PtsPerLayerMinus1, c.sections);
        EXPECT_EQ(program().store.header(1).PtsPerLayerMinus1, c.sections);
        EXPECT_EQ(program().store.profileHeader(0).PtsPerLayerMinus1, 31) << "only the current profile";
    }
}

TEST_F(RevolveLinks, EverySharedSliderRevolvesAgainOnlyWithAutoRevolve) {
    options().HScroll3->setValue(2);
    int revolves = 0;
    rp().Command15->onClick = [&revolves] { ++revolves; };  // the presses, not the revolves they run
    struct Case {
        const char* name;
        HScrollBar* slider;
        int value;
    };
    const Case cases[] = {{"sections", rp().HScroll10, 12},
                          {"layer limit", rp().HScroll22, 9},
                          {"layer start", rp().HScroll6, 4},
                          {"layer end", rp().HScroll3, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each slider is moved once under "Manual Revolve" and once under "Auto Revolve", with the
        // counter set back to 0 at the end of the round.
        rp().Option4->setValue(true);
        c.slider->setValue(c.value);
        EXPECT_EQ(revolves, 0) << "Manual Revolve";
        rp().Option2->setValue(true);
        c.slider->setValue(c.value + 1);
        EXPECT_EQ(revolves, 1);
        c.slider->setValue(c.value + 1);
        EXPECT_EQ(revolves, 1) << "an unchanged value runs nothing";
        revolves = 0;
    }
    // The second value of each round is the one left behind: 9 + 1 = 10 for the limit, 4 + 1 = 5
    // for the start and 30 + 1 = 31 for the end.
    EXPECT_EQ(rp().Label56->Caption(), "10");
    EXPECT_EQ(program().store.profileHeader(2).NumberOfLayers, 10);
    EXPECT_EQ(rp().Text33->Text(), "5");
    EXPECT_EQ(rp().Text34->Text(), "31");
}
