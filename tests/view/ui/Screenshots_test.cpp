// Screenshots of the view window in every view mode, for looking at by eye. Runs only when
// VEXTORIN_SCREENSHOTS names a folder; writes view-<mode>.png there.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QtTest/QTest>
#include <cmath>

#include "view/ui/Redraw.h"
#include "view/ui/ViewWindowFixture.h"

using namespace vx;
using namespace vxtest;

namespace {

constexpr int kRings = 6;
constexpr int kPerRing = 16;

// A small vase made directly in the store: rings of points about the z axis, two faces per quad,
// one material group per band of faces, and its outline as profile 0.
void BuildVase(ModelStore& s) {
    const double colours[6][3] = {{0.8, 0.3, 0.2}, {0.9, 0.6, 0.2}, {0.3, 0.7, 0.3},
                                  {0.2, 0.5, 0.8}, {0.6, 0.3, 0.8}, {0.9, 0.9, 0.4}};
    for (int g = 0; g < 6; ++g) SetKd(s, g, colours[g][0], colours[g][1], colours[g][2]);
    std::vector<std::array<double, 3>> outline;
    int n = 0;
    for (int r = 0; r < kRings; ++r) {
        const double z = 32.0 * r;
        const double radius = 60 + 35 * std::sin(r * 0.9);
        outline.push_back({radius, 0, z});
        for (int k = 0; k < kPerRing; ++k) {
            const double a = 2 * M_PI * k / kPerRing;
            SetPoint(s, 0, ++n, radius * std::cos(a), radius * std::sin(a), z);
        }
    }
    int f = 0;
    for (int r = 0; r + 1 < kRings; ++r) {
        for (int k = 0; k < kPerRing; ++k) {
            const int a = r * kPerRing + k + 1;
            const int b = r * kPerRing + (k + 1) % kPerRing + 1;
            const int c = a + kPerRing;
            const int d = b + kPerRing;
            SetFace(s, 0, ++f, a, b, d, r % 6);
            SetFace(s, 0, ++f, a, d, c, r % 6);
        }
    }
    PartHeader& h = s.header(0);
    h.minfaces = 1;
    h.maxfaces = static_cast<int16_t>(f);
    h.minpoints = 1;
    h.maxpoints = static_cast<int16_t>(n);
    RefreshCorners(s, 0);
    SetProfile(s, 0, outline);
}

struct Screenshots : ViewWindowFixture {};

TEST_F(Screenshots, EveryViewMode) {
    const QByteArray target = qgetenv("VEXTORIN_SCREENSHOTS");
    if (target.isEmpty()) GTEST_SKIP() << "set VEXTORIN_SCREENSHOTS to a folder to take the screenshots";
    const QString folder = QString::fromLocal8Bit(target);
    ASSERT_TRUE(QDir().mkpath(folder));

    ModelStore& s = program().store;
    BuildVase(s);
    PreciseEditWindow& pe = form<PreciseEditWindow>();
    pe.HScroll25->setMax(s.header(0).maxpoints);
    pe.HScroll25->setValue(s.header(0).maxpoints);
    form<FaceInfoWindow>().VScroll2->setValue(7);
    form<FaceInfoWindow>().VScroll1->setValue(20);

    ViewWindow& v = view();
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));

    struct Mode {
        const char* name;
        OptionButton* option;
    } modes[] = {{"profile", options().Option1},   {"front", options().Option2},
                 {"top", options().Option5},       {"side", options().Option6},
                 {"pseudo3d", options().Option4},  {"triview", options().Option16},
                 {"tesselated", options().Option3}};
    for (const Mode& m : modes) {
        m.option->setValue(true);
        RedrawView();
        QTest::qWait(50);
        const QImage shot = v.grab().toImage();
        EXPECT_TRUE(shot.save(folder + "/view-" + m.name + ".png")) << m.name;
    }

    // The shaded view from the start-up position.
    ShadedViewState& st = program().shaded;
    st.angles[0] = 245;
    st.angles[1] = 0;
    st.angles[2] = 45;
    st.offset[0] = -500;
    st.offset[1] = -800;
    st.offset[2] = -100;
    options().Command2->press();
    ASSERT_TRUE(program().shaded.glContextReady);
    QTest::qWait(100);
    EXPECT_TRUE(v.grab().toImage().save(folder + "/view-shaded.png"));
    EXPECT_TRUE(v.grabShadedView().save(folder + "/view-shaded-framebuffer.png"));

    // Turned and moved closer with the buttons, edges of the part drawn too.
    options().Check21->setValue(1);
    for (int i = 0; i < 4; ++i) v.Command12->onMouseDown(1, 0, 0, 0);
    v.Command29->onMouseDown(2, 0, 0, 0);
    QTest::qWait(100);
    EXPECT_TRUE(v.grab().toImage().save(folder + "/view-shaded-turned.png"));
}

}  // namespace
