// The main menu's view-picture entries acting on the view window: "Clear image" and the clipboard.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include "app/ui/MainMenu.h"
#include "core/ProgramFolder.h"
#include "support/ClipboardOffers.h"
#include "view/ui/Redraw.h"
#include "view/ui/ViewWindowFixture.h"

using namespace vx;
using namespace vxtest;

namespace {

struct ViewImageMenu : ViewImagesFixture {};

TEST_F(ViewImageMenu, ClearImageDropsTheLoadedPictureAndAClipboardPictureStaysUnderTheWireframe) {
    writePicture("green.bmp", qRgb(10, 200, 30));
    ViewWindow& v = view();
    options().Check1->setValue(0);
    options().Option5->setValue(true);
    fake.files.answers.push_back(path("green.bmp"));
    form<ViewPictureFilesWindow>().Command3->press();
    ASSERT_EQ(v.Picture1->pixel(3, 3), Rgb(10, 200, 30));

    ClearViewImages();  // "Clear image": the redraw shows no picture any more
    EXPECT_EQ(v.Picture1->pixel(3, 3), Rgb(64, 64, 64));
    RedrawView();
    EXPECT_EQ(v.Picture1->pixel(3, 3), Rgb(64, 64, 64));

    QImage pasted(20, 10, QImage::Format_RGB32);
    pasted.fill(qRgb(200, 0, 100));
    fake.clipboard.setImage(pasted);
    GetViewImagesFromClipboard();  // "Get from Clipboard (to background image)"
    RedrawView();
    EXPECT_EQ(v.Picture1->pixel(3, 3), Rgb(200, 0, 100));
    EXPECT_EQ(v.Picture1->pixel(30, 30), Rgb(64, 64, 64));
}

// "Get from Clipboard" takes another program's picture as the editor does: one past the limits (a
// PNG of 4097 x 4097) is refused from its headers with the too-large message, and the view's
// pictures stay; one within them is taken, also at 16 bits a channel.
TEST_F(ViewImageMenu, AnOfferedPicturePastTheLimitsIsRefusedFromItsHeaders) {
    ViewWindow& v = view();
    options().Check1->setValue(0);
    options().Option5->setValue(true);
    RedrawView();
    const QImage before = v.Picture1->image().copy();
    {
        SystemClipboard clipboard(fake);
        OfferedPicture::offer("image/png", BlackPng(4097, 4097));
        GetViewImagesFromClipboard();
    }
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    EXPECT_EQ(fake.messages.shown[0].text,
              "Could not read the clipboard picture: The picture is too large (4097 x 4097 pixels)");
    RedrawView();
    EXPECT_EQ(v.Picture1->image(), before);
    EXPECT_TRUE(v.Picture1->canvas().loadedPicture().isNull());

    // A PNG of 16 bits a channel within the limits is taken.
    fake.messages.shown.clear();
    {
        SystemClipboard clipboard(fake);
        OfferedPicture::offer("image/png", BlackPng(3000, 3000, 16));
        GetViewImagesFromClipboard();
    }
    EXPECT_TRUE(fake.messages.shown.empty());
    EXPECT_EQ(v.backgroundPicture().size(), QSize(3000, 3000));
}

}  // namespace
