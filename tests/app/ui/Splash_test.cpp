// The splash window: a character key or a click opens the main frame; a function key does not.
#include "ShellFixture.h"
#include "app/ui/SplashWindow.h"
#include "view/ui/ViewOptionsWindow.h"

using namespace vx;

namespace vxtest {
namespace {

// Each test puts up the splash alone, feeds it a key, a click or a direct call, and then asks
// through isOpen whether the splash has gone and the main frame has come. showSplash goes through
// form, which opens the window when none is open, so a loop can begin every round with a new
// splash. The fixture resets the program state once per test, not per round; the loops that reach
// the main frame therefore unload the windows themselves.
class SplashTest : public ShellTest {
protected:
    SplashWindow& showSplash() {
        SplashWindow& s = form<SplashWindow>();
        s.showCentered();
        return s;
    }
};

TEST_F(SplashTest, LooksAsDesigned) {
    SplashWindow& s = showSplash();
    EXPECT_FALSE(s.Label6->isHidden()) << "the load step shows the edition label";
    EXPECT_EQ(s.Label6->Caption(), "Trimo");
    EXPECT_EQ(s.Label1->Caption(), "Vextorin2");
    EXPECT_EQ(s.Label5->Caption(), "Create 3d models (ver 2.14)");
    EXPECT_EQ(s.Label2->Caption(), "Click to begin");
    EXPECT_EQ(s.size(), QSize(786, 215));
    EXPECT_EQ(s.palette().color(QPalette::Window), QColor(128, 128, 128));
}

TEST_F(SplashTest, KeysThatTypeNoCharacterLeaveTheSplash) {
    SplashWindow& s = showSplash();
    // None of these keys dismisses the splash, so one window serves all five rounds.
    for (Qt::Key k : {Qt::Key_F5, Qt::Key_F1, Qt::Key_F12, Qt::Key_Shift, Qt::Key_Left}) {
        QTest::keyClick(&s, k);
        EXPECT_TRUE(isOpen<SplashWindow>()) << k;
        EXPECT_FALSE(isOpen<MainFrame>()) << k;
    }
}

TEST_F(SplashTest, CharacterKeysOpenTheMainFrame) {
    for (Qt::Key k : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_A, Qt::Key_Space}) {
        SCOPED_TRACE(k);
        SplashWindow& s = showSplash();
        QTest::keyClick(&s, k);
        EXPECT_FALSE(isOpen<SplashWindow>());
        ASSERT_TRUE(isOpen<MainFrame>());
        MainFrame& frame = form<MainFrame>();
        EXPECT_EQ(frame.Caption(), "Vextorin2 Trimo v2.14");
        EXPECT_TRUE(frame.isVisible());
        EXPECT_TRUE(frame.isMaximized() || frame.windowState().testFlag(Qt::WindowMaximized));
        EXPECT_TRUE(form<ViewOptionsWindow>().isShown());
        // Without this clean-up the next round would find the old main frame still open, and
        // isOpen would pass whatever the key did.
        UnloadAllWindows();
        processDeletes();
    }
}

TEST_F(SplashTest, ClicksOpenTheMainFrame) {
    for (const char* target : {"background", "Label2", "Label1", "Picture1", "Image1"}) {
        SCOPED_TRACE(target);
        SplashWindow& s = showSplash();
        // findChild searches only below the splash, so the splash itself has to be picked
        // separately.
        QWidget* w = std::string(target) == "background" ? static_cast<QWidget*>(&s)
                                                         : s.findChild<QWidget*>(QString::fromLatin1(target));
        ASSERT_NE(w, nullptr);
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        EXPECT_FALSE(isOpen<SplashWindow>());
        EXPECT_TRUE(isOpen<MainFrame>());
        UnloadAllWindows();
        processDeletes();
    }
}

// The splash's procedure that nothing runs does what a click does; run twice, it opens one frame.
TEST_F(SplashTest, UnreachedDismissOpensTheMainFrameOnce) {
    SplashWindow& s = showSplash();
    s.DismissSplashTwin();
    EXPECT_FALSE(isOpen<SplashWindow>());
    ASSERT_TRUE(isOpen<MainFrame>());
    // The address is kept to tell a reused frame from a second one.
    MainFrame* frame = &form<MainFrame>();
    EXPECT_TRUE(frame->isVisible());
    s.DismissSplashTwin();
    EXPECT_EQ(&form<MainFrame>(), frame);
}

}  // namespace
}  // namespace vxtest
