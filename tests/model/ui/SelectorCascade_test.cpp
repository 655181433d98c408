// The selector cascade with a table of another importer's kind: maxima and values from the counts,
// the Face Info/Edit boxes showing their maxima, the Unfold sliders; a failing step ends it there.
#include "model/ui/SelectorCascade.h"

#include <gtest/gtest.h>

#include "controls/Controls.h"
#include "core/Command.h"
#include "faces/ui/FaceInfoWindow.h"
#include "faces/ui/UnfoldWindow.h"
#include "model/ui/ModelWindowFixture.h"
#include "view/ui/ViewOptionsWindow.h"

using namespace vx;
using namespace vxtest;

TEST_F(ModelWindowFixture, ACascadeAppliesItsStepsInOrder) {
    using S = Selector;
    using T = SelectorSetting;
    using V = CascadeValue;
    FaceInfoWindow& fe = form<FaceInfoWindow>();
    setBar(*fe.VScroll1, 5);
    setBar(*fe.VScroll2, 3);
    std::vector<std::string> seen;
    fe.VScroll1->onChange = [&] { seen.push_back("vertex " + std::to_string(fe.VScroll1->Value())); };
    fe.VScroll2->onChange = [&] { seen.push_back("face " + std::to_string(fe.VScroll2->Value())); };

    ApplySelectorCascade({{S::UnfoldFace1, T::Max, V::Faces},
                          {S::UnfoldFace3, T::Max, V::FaceRangeEndMax},
                          {S::SelectedVertex, T::Max, V::Points},
                          {S::SelectedVertex, T::Value, V::Zero},
                          {S::SelectedVertex, T::ShowMax},
                          {S::SelectedFace, T::Max, V::Faces},
                          {S::SelectedFace, T::Value, V::One},
                          {S::SelectedFace, T::ShowMax}},
                         CascadeCounts{12, 40});
    EXPECT_EQ(form<UnfoldWindow>().HScroll1->Max(), 12);
    EXPECT_EQ(form<UnfoldWindow>().VScroll2->Max(), form<ViewOptionsWindow>().HScroll5->Max());
    EXPECT_EQ(fe.VScroll1->Max(), 40);
    EXPECT_EQ(fe.Text9->Text(), "40");
    EXPECT_EQ(fe.VScroll2->Max(), 12);
    EXPECT_EQ(fe.Text10->Text(), "12");
    EXPECT_EQ(seen, (std::vector<std::string>{"vertex 0", "face 1"}));

    // A value the selector cannot take fails the step; the steps after it do not run.
    fe.Text9->setText("");
    EXPECT_FALSE(runCommand([] {
        ApplySelectorCascade({{S::SelectedVertex, T::Value, V::Faces}, {S::SelectedVertex, T::ShowMax}},
                             CascadeCounts{100, 40});
    }));
    EXPECT_EQ(fe.Text9->Text(), "");
    EXPECT_EQ(fe.VScroll1->Value(), 0);
}
