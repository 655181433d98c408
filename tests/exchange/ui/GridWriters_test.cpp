// The OBJ window's hidden profile-grid buttons, pressed by name: each writes the file named in Text13
// from Precise Edit's layer and point ranges.
#include <gtest/gtest.h>

#include <string>

#include "core/Numbers.h"
#include "edit/ui/PreciseEditWindow.h"
#include "exchange/ui/ObjWindow.h"
#include "model/ui/ModelWindowFixture.h"
#include "support/FileHelpers.h"
#include "support/TestFolder.h"

using namespace vx;
using namespace vxtest;

namespace {

// Fills the whole profile grid with values that differ from point to point and sets Precise Edit
// to layers 0 to 1 and points 1 to 2, which is one cell. Each test presses one hidden button and
// compares the written text with lines that v() builds from the store, so an expectation follows
// the grid's current values, rounded or not.
class GridWriters : public ModelWindowFixture {
protected:
    void SetUp() override {
        ModelWindowFixture::SetUp();
        dir = makeTempDir("gridwriters");
        for (int k = 0; k <= MaxProfilePoint; ++k)
            for (int j = 0; j <= MaxProfileNumber; ++j) {
                ProfilePoint& p = store().profilePoint(k, j);
                // The third decimal makes rounding to two decimals visible: 1.005 becomes 1.0.
                p.X = j + 0.005;
                p.Y = k * 2 + 0.333;
                p.Z = k;
            }
        PreciseEditWindow& pe = form<PreciseEditWindow>();
        setBar(*pe.HScroll1, 0);
        setBar(*pe.HScroll2, 1);
        setBar(*pe.HScroll20, 1);
        setBar(*pe.HScroll25, 2);
        form<ObjWindow>().Text13->setText(dir + "/grid.obj");
    }
    std::string written() const {
        return contentsOf(QString::fromStdString(dir + "/grid.obj")).toStdString();
    }
    // The file's order is x, negated z, y, so the grid's depth becomes the second number with its
    // sign turned.
    static std::string v(int L, int P) {
        const ProfilePoint& p = store().profilePoint(L, P);
        return "v " + NumberText(p.X) + " " + NumberText(-p.Z) + " " + NumberText(p.Y) + "\r\n";
    }
    std::string dir;
};

TEST_F(GridWriters, ExportStoredWritesOneQuadOfTheGrid) {
    form<ObjWindow>().Command14->press();
    // The cell is cut into two triangles that each write their own three vertices, so the corners
    // shared between them appear twice. The negative numbers count back from the last vertex
    // written.
    EXPECT_EQ(written(), "g layer0\r\n" + v(0, 1) + v(0, 2) + v(1, 1) + "f -3 -2 -1\r\n" + v(0, 2) + v(1, 2) +
                             v(1, 1) + "f -3 -2 -1\r\n");
    EXPECT_EQ(v(0, 1), "v 1.005 0 0.333\r\n") << "the negated z of 0 is written as 0";
    EXPECT_TRUE(fake.messages.shown.empty());
}

TEST_F(GridWriters, SaveRoundsTheWholeGridToTwoDecimalsFirst) {
    form<ObjWindow>().Command11->press();
    for (int k : {0, 17, 36})
        for (int j : {0, 5, 36}) {
            const ProfilePoint& p = store().profilePoint(k, j);
            EXPECT_EQ(p.X, RoundHalfEven(j + 0.005, 2));
            EXPECT_EQ(p.Y, RoundHalfEven(k * 2 + 0.333, 2));
        }
    EXPECT_EQ(store().profilePoint(0, 1).X, 1.0);
    // This writer lists the corners in the opposite direction to the stored export, hence the
    // check that the other order is absent.
    EXPECT_NE(written().find("f -1 -2 -3\r\n"), std::string::npos);
    EXPECT_EQ(written().find("f -3 -2 -1"), std::string::npos);
}

TEST_F(GridWriters, VerticesOnlyAndTheEmptyFile) {
    ObjWindow& w = form<ObjWindow>();
    w.Command12->press();
    // Twelve vertices are two cells: points 1 to 2 and also 2 to 3.
    EXPECT_EQ(written(), v(0, 1) + v(0, 2) + v(1, 1) + v(0, 2) + v(1, 2) + v(1, 1) + v(0, 2) + v(0, 3) +
                             v(1, 2) + v(0, 3) + v(1, 3) + v(1, 2))
        << "profiles run to the range end itself";
    w.Command13->press();
    EXPECT_EQ(written(), "");
}

// The top cap of the point range 1..3 is the one vertex of profile 2, which its face line names.
TEST_F(GridWriters, ExportWithCapsAddsTheTopCapWhenTexturesAreChecked) {
    ObjWindow& w = form<ObjWindow>();
    setBar(*form<PreciseEditWindow>().HScroll25, 3);
    w.Check5->setValue(1);
    w.Command10->press();
    const std::string t = written();
    const std::string caps = v(1, 2) + "f -1\r\n";
    // Keeps the subtraction below from wrapping round when the text is shorter than the cap.
    ASSERT_GE(t.size(), caps.size());
    EXPECT_EQ(t.substr(t.size() - caps.size()), caps);
}

}  // namespace
