// The project window's hidden "Export Obj  info" buttons, pressed by name: the files they write through
// Text1 and Text2, the listings they share, and the reads that change nothing unless they are whole.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <sstream>
#include <string>

#include "core/FileRules.h"
#include "core/Numbers.h"
#include "edit/ui/PreciseEditWindow.h"
#include "files/ui/ProjectFilesWindow.h"
#include "model/ui/ModelWindowFixture.h"
#include "support/FileHelpers.h"
#include "support/TestFolder.h"
#include "view/ui/ViewOptionsWindow.h"

using namespace vx;
using namespace vxtest;

namespace {

// Gives each test a folder of its own and a profile grid whose values tell where they belong.
class HiddenInfoCommands : public ModelWindowFixture {
protected:
    void SetUp() override {
        ModelWindowFixture::SetUp();
        dir = makeTempDir("projectinfo");
        // Both bounds are inclusive. X encodes the position: point 20 of profile 30 gets 20 * 100
        // + 30 + 0.125 = 2030.125. The fraction 0.125 is exact in binary, so it can be compared
        // with == after a round trip, and it lies halfway between two 2-decimal values, which
        // exposes rounding.
        for (int k = 0; k <= MaxProfilePoint; ++k)
            for (int j = 0; j <= MaxProfileNumber; ++j) {
                ProfilePoint& p = store().profilePoint(k, j);
                p.X = k * 100 + j + 0.125;
                p.Y = -j;
                p.Z = k;
            }
    }
    std::string path(const std::string& name) const { return dir + "/" + name; }
    static std::string text(const std::string& name) {
        return contentsOf(QString::fromStdString(name)).toStdString();
    }
    // Counts "\r\n" pairs, stepping 2 characters past each one found; a last line without a line
    // end is not counted.
    static size_t lineCount(const std::string& name) {
        const std::string t = text(name);
        size_t n = 0;
        for (size_t i = t.find("\r\n"); i != std::string::npos; i = t.find("\r\n", i + 2)) ++n;
        return n;
    }
    std::string dir;
};

// The frame holding these buttons is hidden, which is why the tests press them from code.
TEST_F(HiddenInfoCommands, TheFrameIsHiddenAndTheSecondNameBoxStartsInTheProgramFolder) {
    ProjectFilesWindow& w = form<ProjectFilesWindow>();
    EXPECT_EQ(w.Frame1->Caption(), "Export Obj  info");
    EXPECT_TRUE(w.Frame1->isHidden());
    EXPECT_EQ(w.Check1->Value(), 1);
    EXPECT_EQ(w.Check2->Value(), 1);
    EXPECT_EQ(QFileInfo(QString::fromStdString(w.Text2->Text())).fileName(), "objinfo1.txt");
}

// The grid has 37 * 37 = 1369 points and the file one line for each. Cutting off the last 30
// characters makes it incomplete, and the marker 777 then shows whether values were stored before
// the whole file had been read.
TEST_F(HiddenInfoCommands, ProfileCoordinatesRoundTripAndATruncatedFileChangesNothing) {
    ProjectFilesWindow& w = form<ProjectFilesWindow>();
    const std::string name = path("xyz.txt");
    w.Text1->setText(name);
    w.Command5->press();
    ASSERT_EQ(lineCount(name), 1369u);
    const ProfilePoint saved = store().profilePoint(20, 30);
    // Changes the store after the save, so that the matching value below can only come from the
    // file.
    store().profilePoint(20, 30).X = -5;
    w.Command6->press();
    EXPECT_EQ(store().profilePoint(20, 30).X, saved.X);
    EXPECT_TRUE(fake.messages.shown.empty());

    const std::string whole = text(name);
    writeRaw(QString::fromStdString(name), QByteArray::fromStdString(whole.substr(0, whole.size() - 30)));
    store().profilePoint(0, 0).X = 777;
    w.Command6->press();
    EXPECT_EQ(store().profilePoint(0, 0).X, 777);
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    EXPECT_EQ(fake.messages.shown[0].text.rfind("Could not read " + name + ": ", 0), 0u);
}

// The ranges are set on the other window's sliders, and the export follows them from there. The
// first line belongs to point 0 of profile 0, whose X of 0.125 is written as 0.12 because a tie
// goes to the even digit.
TEST_F(HiddenInfoCommands, QuadCornersFollowPreciseEditsRanges) {
    ProjectFilesWindow& w = form<ProjectFilesWindow>();
    PreciseEditWindow& pe = form<PreciseEditWindow>();
    setBar(*pe.HScroll1, 0);
    setBar(*pe.HScroll2, 2);
    setBar(*pe.HScroll20, 0);
    setBar(*pe.HScroll25, 2);
    w.Text1->setText(path("quads.txt"));
    w.Command8->press();
    EXPECT_EQ(lineCount(path("quads.txt")), 24u);
    EXPECT_EQ(text(path("quads.txt")).substr(0, text(path("quads.txt")).find("\r\n")),
              ZonedNumbers({0.12, 0, 0}))
        << "0.125 rounds half to even";
}

TEST_F(HiddenInfoCommands, CalcWritesTheListingThatExportWrites) {
    ProjectFilesWindow& w = form<ProjectFilesWindow>();
    ViewOptionsWindow& vo = form<ViewOptionsWindow>();
    store().header(0).maxfaces = 3;
    for (int f = 1; f <= 3; ++f) {
        store().face(0, f).corner1pt = f;
        // Corners overlap from face to face, 1 2 3, then 2 3 4, then 3 4 5, so faces listed in the
        // wrong order would change the text.
        store().face(0, f).corner2pt = f + 1;
        store().face(0, f).corner3pt = f + 2;
    }
    // The maxima come first, so that an end value of 3 lies inside the slider's range.
    vo.HScroll5->setMax(3);
    vo.HScroll7->setMax(3);
    vo.HScroll5->setValue(3);
    vo.HScroll7->setValue(1);
    w.Text2->setText(path("listing.txt"));
    w.Command1->press();
    const std::string exported = text(path("listing.txt"));
    // One line for the whole listing and six for each of the 3 faces, 19 in total.
    EXPECT_EQ(lineCount(path("listing.txt")), 1u + 3 * 6);
    // Without the removal, a Command2 that wrote nothing would pass by leaving the first listing
    // in place.
    QFile::remove(QString::fromStdString(path("listing.txt")));
    w.Command2->press();
    EXPECT_EQ(text(path("listing.txt")), exported);

    EXPECT_TRUE(fake.messages.shown.empty());
}

// Builds a file of triangles, one per group. The corners' X values run on across groups, from 1 to
// 3 * groups, so a loaded value tells which corner it came from.
std::string separateFaces(int groups) {
    std::ostringstream s;
    s << "faces\r\n";
    for (int g = 0; g < groups; ++g) {
        s << "group\r\nxyz\r\n";
        for (int c = 1; c <= 3; ++c) s << 3 * g + c << " 2 3\r\n";
        s << "end\r\n";
    }
    return s.str();
}

// 12 groups have 36 corners and fit; 13 have 39 and are refused as a whole, leaving the marker 9
// in face 2. After the good load, face 2 starts at corner 3 * 1 + 1 = 4, and profile point 36 has
// X 36 instead of the fixture's 36.125.
TEST_F(HiddenInfoCommands, SeparateFacesAreReadWholeOrNotAtAll) {
    ProjectFilesWindow& w = form<ProjectFilesWindow>();
    w.Text2->setText(path("sep.txt"));
    writeRaw(QString::fromStdString(path("sep.txt")), QByteArray::fromStdString(separateFaces(13)));
    store().face(0, 2).corner1pt = 9;
    w.Command3->press();
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    EXPECT_EQ(fake.messages.shown[0].text, TooLargeMessage(path("sep.txt")));
    EXPECT_EQ(store().face(0, 2).corner1pt, 9);

    writeRaw(QString::fromStdString(path("sep.txt")), QByteArray::fromStdString(separateFaces(12)));
    w.Command3->press();
    // Still the one message of the refused load; the complete file adds none.
    EXPECT_EQ(fake.messages.shown.size(), 1u);
    EXPECT_EQ(store().face(0, 2).corner1pt, 4);
    EXPECT_EQ(store().profilePoint(0, 36).X, 36);
}

// Both name boxes hold usable paths, so a command that did write would leave a file here.
TEST_F(HiddenInfoCommands, ButtonsWithoutACommandDoNothing) {
    ProjectFilesWindow& w = form<ProjectFilesWindow>();
    w.Text1->setText(path("none.txt"));
    w.Text2->setText(path("none2.txt"));
    const ProfilePoint before = store().profilePoint(3, 3);
    w.Command7->press();
    w.Command10->press();
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(path("none.txt"))));
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(path("none2.txt"))));
    EXPECT_EQ(store().profilePoint(3, 3).X, before.X);
    EXPECT_TRUE(fake.messages.shown.empty());
}

}  // namespace
