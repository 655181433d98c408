// Windows whose design size is given keep it, border included, and their controls fit inside it:
// nothing needs scrolling.
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

#include "ShellFixture.h"
#include "app/ui/AboutBox.h"
#include "app/ui/NotesWindow.h"
#include "effects/ui/GrayLevelsWindow.h"
#include "faces/ui/FaceInfoWindow.h"
#include "view/ui/ViewPictureFilesWindow.h"

using namespace vx;

namespace vxtest {
namespace {

class WindowSizesTest : public ShellTest {};

TEST_F(WindowSizesTest, DesignSizedWindowsKeepTheirSizeAndFitTheirControls) {
    startProgram();
    const struct {
        const char* name;
        Form& (*open)();
        int widthTwips, heightTwips;
    } cases[] = {
        {"helpme", []() -> Form& { return form<NotesWindow>(); }, 4065, 10545},
        {"frmAbout", []() -> Form& { return form<AboutBox>(); }, 5730, 4155},
        {"Form47", []() -> Form& { return form<ViewPictureFilesWindow>(); }, 5595, 1575},
        {"Specialeffects3", []() -> Form& { return form<GrayLevelsWindow>(); }, 4200, 10245},
        {"editbyface", []() -> Form& { return form<FaceInfoWindow>(); }, 4305, 10020},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form& f = c.open();
        f.move(0, 10);
        f.showForm();
        QCoreApplication::processEvents();
        // Placed in the column beside the view window, a window stops at the column's edge.
        const int column = Form::ToolColumnTwips / 15;
        EXPECT_EQ(f.frameWidget()->size(), QSize(std::min(c.widthTwips / 15, column), c.heightTwips / 15));
        auto* area = f.frameWidget()->findChild<QScrollArea*>(f.objectName() + "_area");
        ASSERT_NE(area, nullptr);
        EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0)
            << "controls " << f.minimumSizeHint().width() << " wide in " << area->viewport()->width();
        EXPECT_EQ(area->verticalScrollBar()->maximum(), 0)
            << "controls " << f.minimumSizeHint().height() << " high in " << area->viewport()->height();
    }
}

}  // namespace
}  // namespace vxtest
