// The block colour transfers through the image editor: the hidden entries "cyan" and "magenta" and
// the members of the window.
#include <gtest/gtest.h>

#include "imageeditor/EditorPicture.h"
#include "imageeditor/ui/EditorFixture.h"

using namespace vx;
using namespace vxtest;

namespace {

// Red sits in the lowest byte: rgb(1, 60, 60) is 1 + 15360 + 3932160 = 3947521.
constexpr int rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

struct BlockEffects : EditorFixture {};

TEST_F(BlockEffects, TheHiddenEntriesRunTheirTransfersOnceEnabled) {
    const std::pair<const char*, int> cases[] = {{"cyanfast", rgb(1, 60, 60)},
                                                 {"magentafast", rgb(60, 1, 60)}};
    for (const auto& [name, colour] : cases) {
        SCOPED_TRACE(name);
        // Each case needs a fresh window: the second one expects black at (3, 3) again, where the
        // first has just drawn its colour.
        closeEditor();
        ImageEditorWindow& e = editor();
        e.Picture1->canvas().setLoadedPicture(filled(970, 670, rgb(90, 60, 30)));
        QAction* entry = e.menuEntry(name);
        ASSERT_NE(entry, nullptr);
        EXPECT_FALSE(entry->isVisible());
        EXPECT_FALSE(entry->isEnabled());
        entry->trigger();
        EXPECT_EQ(e.Picture5->pixel(3, 3), 0) << "a disabled entry does nothing";
        entry->setEnabled(true);
        entry->trigger();
        EXPECT_EQ(e.Picture5->pixel(3, 3), colour);
    }
}

TEST_F(BlockEffects, CyanThroughTheWindowLeavesTheBackgroundShownAndTheProgressAtTheLastColumn) {
    ImageEditorWindow& e = editor();
    e.HScroll5->setValue(6);
    e.CyanBlockTransfer();
    EXPECT_TRUE(e.Picture5->canvas().Visible());
    EXPECT_FALSE(e.Picture1->canvas().Visible());
    EXPECT_EQ(e.Picture1->DrawWidth(), 1);
    EXPECT_EQ(e.ProgressBar1->Max(), 977);
    // The bar stops at the last column reached, 972, and so ends five short of its maximum of 977.
    EXPECT_EQ(e.ProgressBar1->Value(), 972);
    EXPECT_EQ(e.Picture5->pixel(100, 100), rgb(1, 0, 0));
}

TEST_F(BlockEffects, TheOtherMembersWorkThroughTheCellModule) {
    ImageEditorWindow& e = editor();
    e.Picture1->canvas().setLoadedPicture(filled(970, 670, rgb(90, 60, 30)));
    e.HScroll12->setValue(10);  // to red in the cell module
    e.AdditiveBlockTransfer();
    // Only red moves: 90 + 10 = 100.
    EXPECT_EQ(e.Picture5->pixel(5, 5), rgb(100, 60, 30));
    e.GrayNegativeBlockTransfer();
    // The run reads Picture1 again, not the additive result in Picture5: (90 + 60 + 30) / 3 = 60
    // and 255 - 60 = 195, while the additive result has gray 63 and would give 192.
    EXPECT_EQ(e.Picture5->pixel(5, 5), rgb(195, 195, 195));
    EXPECT_EQ(program().module1.originX, 972);
}

TEST_F(BlockEffects, TheColourReducerOfTheTransfersCutsToTheColorationLevels) {
    ImageEditorWindow& e = editor();
    e.Picture1->canvas().setLoadedPicture(filled(970, 670, rgb(90, 60, 200)));
    e.Check10->setValue(1);
    e.Option17->setValue(true);  // 4 levels: a step of 64
    menu("transfercolor");
    // Each channel drops to a multiple of 64: 90 becomes 64, 60 becomes 0 and 200 becomes 3 x 64 =
    // 192.
    EXPECT_EQ(e.Picture5->pixel(2, 2), rgb(64, 0, 192));
}

}  // namespace
