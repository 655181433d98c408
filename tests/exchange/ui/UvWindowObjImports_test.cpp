// The UV window's hidden OBJ imports: vertex and plain-face OBJ (Command25), slash-group OBJ
// (Command1, with the texture import after it under Check6) and OBJ texture coordinates (Command6),
// each on the file named in the window's file box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/FileRules.h"
#include "core/Numbers.h"
#include "exchange/ui/ExchangeWindowFixture.h"
#include "exchange/ui/UvExchangeWindow.h"
#include "model/PartSnapshot.h"
#include "support/CaseNames.h"
#include "view/ui/ViewWindowFixture.h"

using namespace vx;
using namespace vxtest;

namespace {

// Four points, three texture rows, a normal, and faces of slash groups: a triangle, a quad of
// relative corners, and a face that is off in an export.
const char* const kSlashFile =
    "# made elsewhere\n"
    "v 1 2 3\nv 4 5 6\nv 7 8 9\nv 10 11 12\n"
    "vt 0 0\nvt 0.5 0\nvt 0.5 1\nvn 0 0 1\n"
    "f 1/1/1 2/2/1 3/3/1\n"
    "f -4/-3 -3/-2 -2/-1 -1/-1\n"
    "#f 3/3 2/2 1/1\n";

class UvObjImportTest : public ExchangeWindowTest {
protected:
    // The window is fetched anew on each call and no reference is kept in the class, so the tests
    // and press work on the same form.
    static UvExchangeWindow& uvs() { return form<UvExchangeWindow>(); }
    // The file box names `path`; the button is pressed.
    void press(CommandButton* button, const std::string& path) {
        uvs().Text13->setText(path);
        button->press();
    }
};

}  // namespace

TEST_F(UvObjImportTest, TheImportControlsAreNeverShown) {
    // The captions and the start value of Check6 are checked although the controls stay hidden,
    // because the tests below drive the imports through these very controls.
    UvExchangeWindow& w = uvs();
    EXPECT_EQ(w.Frame4->Caption(), "Import");
    EXPECT_EQ(w.Command1->Caption(), "Import Bryce obj ");
    EXPECT_EQ(w.Command1->toolTip().toStdString(),
              "Imports an obj that contains texture and or normals info as well as vertex info");
    EXPECT_EQ(w.Check6->text().toStdString(), "Import texture uvs");
    EXPECT_EQ(w.Check6->Value(), 0);
    EXPECT_EQ(w.Command25->Caption(), "Import");
    EXPECT_EQ(w.Command6->Caption(), "imports texture uvs");
    EXPECT_EQ(w.Label1->Caption(), "");
    // Children of a window that is not shown are invisible anyway, so the checks that follow mean
    // something only once the form is up.
    w.showForm();
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{w.Frame4, w.Command1, w.Check6, w.Command25, w.Label1, w.Command6})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
}

// Both geometry imports read the same groups, relative corners and fans; the vertex-only import
// switches every face it read on, the slash import only the faces of the face range.
TEST_F(UvObjImportTest, GeometryImportsGiveThePartsTriangles) {
    // Three faces whose corners are all point 1, so the corner numbers found later can only come
    // from the file.
    lay(0, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}});
    options().HScroll5->setMax(3);
    options().HScroll5->setValue(3);
    options().HScroll7->setMax(3);
    // The face range is now 2 to 3. It leaves out face 1, which is what separates the two buttons:
    // Command25 switches face 1 on, Command1 leaves it off.
    options().HScroll7->setValue(2);
    // The pivot is where point 1 lands as read, so the placement offset is zero and the points
    // keep the values of the file with y and z exchanged.
    pivotAt("1", "3", "2");
    const std::string file = put("slash.obj", kSlashFile);
    for (CommandButton* button : {uvs().Command1, uvs().Command25}) {
        SCOPED_TRACE(button->objectName().toStdString());
        // Both passes use the same slot, and the first one switches faces on. Without the reset
        // the second button could pass on flags left by the first.
        for (int f = 1; f <= 3; ++f) store().face(0, f).OnFlag = 0;
        press(button, file);
        EXPECT_TRUE(fake.messages.shown.empty());
        const PartHeader& h = store().header(0);
        EXPECT_EQ(h.maxpoints, 4);
        EXPECT_EQ(h.maxfaces, 3);
        EXPECT_EQ(corners(0, 1), (std::array<int, 3>{1, 2, 3}));
        // The corners -4 to -1 count back from the last of four points and give 1, 2, 3, 4. The
        // quad is split from its first corner into 1 2 3 and 1 3 4. The "#f" line adds no face, so
        // the total is 3.
        EXPECT_EQ(corners(0, 2), (std::array<int, 3>{1, 2, 3}));
        EXPECT_EQ(corners(0, 3), (std::array<int, 3>{1, 3, 4}));
        EXPECT_EQ(pointAt(0, 1), (XYZ{1, 3, 2})) << "\"v 1 2 3\" gives x 1, y 3, z 2";
        EXPECT_EQ(pointAt(0, 2), (XYZ{4, 6, 5}));
        EXPECT_EQ(options().FaceRangeStart(), 2);
        EXPECT_EQ(store().face(0, 1).OnFlag, button == uvs().Command25 ? 1 : 0);
        EXPECT_EQ(store().face(0, 3).OnFlag, 1);
    }
}

namespace {

// One extra line and the totals expected once it has been added to a file that has 3 points, 1
// face, 3 texture rows and 1 texture face without it. A line that is not recognized therefore
// leaves 3, 1, 3, 1.
struct LineCase {
    const char* what;
    const char* line;
    int points, faces;    // of the geometry imports
    int rows, uvFaces;    // of the texture import
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.what; }

class UvObjLineTest : public UvObjImportTest, public ::testing::WithParamInterface<LineCase> {};

}  // namespace

// The tag must stand at the very start, in lower case and with a blank after it. A tab, a leading
// blank, a capital letter or a "#" makes the line count for nothing, and none of these lines
// causes a message.
TEST_P(UvObjLineTest, OnlyLinesStartingExactlyWithTheirTagCount) {
    const LineCase& c = GetParam();
    const std::string file =
        put("lines.obj", std::string("v 0 0 0\nv 1 0 0\nv 0 1 0\nvt 0 0\nvt 1 0\nvt 0 1\nf 1/1 2/2 3/3\n") +
                             c.line + "\n");
    for (CommandButton* button : {uvs().Command25, uvs().Command1}) {
        press(button, file);
        EXPECT_EQ(store().header(0).maxpoints, c.points) << button->objectName().toStdString();
        EXPECT_EQ(store().header(0).maxfaces, c.faces) << button->objectName().toStdString();
    }
    // The texture import runs last and on the same file. Its two counts are kept apart from those
    // of the geometry: "v 1 1 1" raises the points to 4 and leaves the rows at 3, while "vt 1 1"
    // does the opposite.
    press(uvs().Command6, file);
    EXPECT_EQ(store().header(0).UvCount, c.rows);
    EXPECT_EQ(store().header(0).UvFaceCount, c.uvFaces);
    EXPECT_TRUE(fake.messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Lines, UvObjLineTest,
                         ::testing::Values(LineCase{"v and a blank", "v 1 1 1", 4, 1, 3, 1},
                                           LineCase{"vt and a blank", "vt 1 1", 3, 1, 4, 1},
                                           LineCase{"f and a blank", "f 3/1 2/2 1/3", 3, 2, 3, 2},
                                           LineCase{"v and a tab", "v\t1 1 1", 3, 1, 3, 1},
                                           LineCase{"upper case V", "V 1 1 1", 3, 1, 3, 1},
                                           LineCase{"an indented v", " v 1 1 1", 3, 1, 3, 1},
                                           LineCase{"vt and a tab", "vt\t1 1", 3, 1, 3, 1},
                                           LineCase{"a face that is off", "#f 3/1 2/2 1/3", 3, 1, 3, 1},
                                           LineCase{"a normal", "vn 0 0 1", 3, 1, 3, 1}),
                         PrintedName());

// At scale 2 point 1 lands on the pivot and every other record of the slot moves by the same
// offset; the status line and the empty name of the file list.
TEST_F(UvObjImportTest, GeometryImportsScaleAndPlaceThePart) {
    uvs().Text4->setText("2");
    pivotAt10_20_30();
    const std::string file = put("tri.obj", "v 1 2 3\nv 2 2 3\nv 1 4 3\nf 1 2 3\n");
    for (CommandButton* button : {uvs().Command25, uvs().Command1}) {
        SCOPED_TRACE(button->objectName().toStdString());
        // Both records are put back to zero for each button, because the placement adds its offset
        // to whatever they hold. Without this the second pass would move the values of the first
        // once more and x would be 16 instead of 8.
        store().point(0, 4) = PointRecord{};
        store().point(0, 23000) = PointRecord{};
        store().header(0).PartName = "before";
        press(button, file);
        // Point 1 is read as (1, 3, 2) and doubled to (2, 6, 4), so the offset to the pivot is (8,
        // 14, 26). Point 3 is read as (1, 3, 4), doubled to (2, 6, 8) and lands on (10, 20, 34).
        EXPECT_EQ(pointAt(0, 1), (XYZ{10, 20, 30}));
        EXPECT_EQ(pointAt(0, 2), (XYZ{12, 20, 30}));
        EXPECT_EQ(pointAt(0, 3), (XYZ{10, 20, 34}));
        // pivot - 2 x (1, 3, 2)
        EXPECT_EQ(pointAt(0, 4), (XYZ{8, 14, 26}));
        EXPECT_EQ(pointAt(0, 23000), (XYZ{8, 14, 26}));
        EXPECT_EQ(uvs().Label1->Caption(), "faces 1 points 3");
        EXPECT_EQ(store().header(0).PartName, "");
        EXPECT_EQ(store().header(0).minfaces, 1);
        EXPECT_EQ(store().header(0).minpoints, 1);
    }
}

namespace {

class UvObjCascade : public UvObjImportTest, public ::testing::WithParamInterface<const char*> {};

}  // namespace

// The selectors follow in the table's order before the placement, also for a file without faces.
TEST_P(UvObjCascade, RunsTheSelectorsInTheTablesOrder) {
    // The parameter is an object name that is looked up in the window. A name that matches no
    // button would give null, so the test stops there before the pointer is used.
    CommandButton* button = uvs().findChild<CommandButton*>(GetParam());
    ASSERT_NE(button, nullptr);
    FaceInfoWindow& fe = watchCascade();
    watch(fe.VScroll2, "selected face, vertex box", [&fe] { return fe.Text9->Text(); });
    ViewOptionsWindow& vo = options();
    Handler view3d = vo.Option4->onClick;
    // The entry is written before the saved handler runs and so holds the status at that moment.
    // Here it is still the old text: these imports write their status only after the switch to
    // View 3D.
    vo.Option4->onClick = [&] {
        log.push_back("View 3D, status '" + uvs().Label1->Caption() + "'");
        view3d();
    };
    // The quad gives two triangles over points 1 to 4, and the fifth point belongs to no face but
    // is counted. In the log, "2 1" is the new end of the face range beside the start selector's
    // old maximum.
    press(button, put("quad.obj", "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nv 2 2 2\nf 1 2 3 4\n"));
    EXPECT_EQ(log,
              (std::vector<std::string>{"face range end, start max 2 1", "point range end, start max 5 5",
                                        "edit face end, start max 2 2", "selected vertex, max 1 5",
                                        "selected face, vertex box 1 5", "View 3D, status ''"}));
    EXPECT_EQ(uvs().Label1->Caption(), "faces 2 points 5");

    // The first import left the window in View 3D. Option1 goes back to a mode that the next
    // import has to turn into View 3D again, otherwise the last entry would not appear.
    vo.Option1->setValue(true);
    fe.VScroll1->setValue(3);
    // Drops the entries of the first import and any that the two settings above have made, so the
    // second comparison sees the second import alone.
    log.clear();
    // Without faces the face selectors go down to 0 and no entry for the selected face's vertex
    // box appears. The status logged is still that of the first file, "faces 2 points 5", and
    // changes to "faces 0 points 3" at the end.
    press(button, put("points.obj", "v 0 0 0\nv 1 0 0\nv 1 1 0\n"));
    EXPECT_EQ(log,
              (std::vector<std::string>{"face range end, start max 0 2", "point range end, start max 3 5",
                                        "edit face end, start max 0 0", "selected vertex, max 1 3",
                                        "View 3D, status 'faces 2 points 5'"}));
    EXPECT_EQ(fe.Text10->Text(), "0");
    EXPECT_EQ(uvs().Label1->Caption(), "faces 0 points 3");
}

INSTANTIATE_TEST_SUITE_P(Buttons, UvObjCascade, ::testing::Values("Command25", "Command1"));

// The texture import takes the rows and the faces' texture numbers, switches on points 1..rows
// and changes no point, face or geometry count.
TEST_F(UvObjImportTest, TextureImportFillsTheTextureTablesOnly) {
    // The part has 2 points and 2 faces, fewer than the 3 rows and 3 texture faces of the file.
    // The texture counts may pass the geometry counts, which must stay at 2.
    lay(0, {{5, 5, 5}, {6, 6, 6}}, {{1, 2, 1}, {2, 1, 2}});
    for (int k = 1; k <= 4; ++k) store().selection(0, k) = 0;
    const std::vector<uint64_t> geometry = PartBits(store(), 0, 40);
    press(uvs().Command6, put("rows.obj", kSlashFile));
    EXPECT_TRUE(fake.messages.shown.empty());
    const PartHeader& h = store().header(0);
    EXPECT_EQ(h.UvCount, 3);
    EXPECT_EQ(h.UvFaceCount, 3);
    EXPECT_EQ(store().point(0, 3).U, 0.5);
    EXPECT_EQ(store().point(0, 3).V, 1);
    EXPECT_EQ(store().face(0, 1).UvCorner3, 3);
    // The relative quad: texture numbers -3, -2, -1, -1 of three rows.
    EXPECT_EQ(store().face(0, 2).UvCorner1, 1);
    EXPECT_EQ(store().face(0, 3).UvCorner2, 3);
    EXPECT_EQ(store().face(0, 3).UvCorner3, 3);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(store().selection(0, k), 1);
    EXPECT_EQ(store().selection(0, 4), 0);
    // The switches of points 1 to 3 are a change the import is meant to make. They go back to 0,
    // as they were when the first bits were taken, so the comparison shows any other change.
    for (int k = 1; k <= 3; ++k) store().selection(0, k) = 0;
    EXPECT_EQ(PartBits(store(), 0, 40), geometry);
    EXPECT_EQ(h.maxpoints, 2);
    EXPECT_EQ(h.maxfaces, 2);
}

// With "Import texture uvs" the texture import runs after the placement and before the corner
// refresh; without it, it does not run.
TEST_F(UvObjImportTest, SlashImportRunsTheTextureImportAfterThePlacement) {
    pivotAt10_20_30();
    std::vector<std::string> seen;
    Handler textures = uvs().Command6->onClick;
    // The wrapper sits on Command6's own click handler, so an entry appears only if the slash
    // import goes through that button. It records the point and the face's copy of it before the
    // texture import starts.
    uvs().Command6->onClick = [&] {
        seen.push_back("point 1 x " + NumberText(store().point(0, 1).X) + ", face 1 copy x " +
                       NumberText(store().face(0, 1).CornerCoords[0]));
        textures();
    };
    const std::string file = put("slash.obj", kSlashFile);
    press(uvs().Command1, file);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(store().header(0).UvCount, 1) << "the start-up rows";

    uvs().Check6->setValue(1);
    press(uvs().Command1, file);
    // The point already stands on the pivot at x 10 while the face still holds the 1 read from the
    // file. That places the texture import between the placement and the corner refresh.
    EXPECT_EQ(seen, (std::vector<std::string>{"point 1 x 10, face 1 copy x 1"}));
    EXPECT_EQ(store().header(0).UvCount, 3);
    EXPECT_EQ(store().face(0, 1).CornerCoords[0], 10) << "refreshed afterwards";
    // Pressed directly, with the file box still naming the slash file and Check6 still on, so only
    // the choice of button keeps the texture import from running.
    uvs().Command25->press();
    EXPECT_EQ(seen.size(), 1u) << "the vertex-only import reads no texture";
}

namespace {

// The reasons are kept apart because the imports look at different lines of the same file: one may
// refuse what the other reads without complaint.
struct RefusalCase {
    const char* what;
    std::string text;       // "<none>": no file at all
    const char* geometry;   // the reason of the geometry imports; null: the too-large message; "-": read
    const char* textures;   // of the texture import
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.what; }

class UvObjRefusal : public UvObjImportTest, public ::testing::WithParamInterface<RefusalCase> {};

}  // namespace

TEST_P(UvObjRefusal, ShowsOneMessageAndLeavesTheSlotAsItWas) {
    const RefusalCase& c = GetParam();
    const std::string file = c.text == "<none>" ? dir + "/missing.obj" : put("bad.obj", c.text);
    precise();
    for (CommandButton* button : {uvs().Command25, uvs().Command1, uvs().Command6}) {
        const char* reason = button == uvs().Command6 ? c.textures : c.geometry;
        // A null reason is valid and means the too-large message, so it is tested before a string
        // is built from the pointer. Building one from null would be undefined.
        if (reason && std::string(reason) == "-") continue;  // this command reads the file
        SCOPED_TRACE(button->objectName().toStdString());
        // The slot is filled again for each button with values an import would replace: geometry,
        // name, texture count, a texture row and a texture corner. The snapshot is taken after
        // that, so it holds all of them.
        lay(0, {{5, 5, 5}, {6, 6, 6}, {7, 7, 7}}, {{1, 2, 3}});
        store().header(0).PartName = "kept";
        store().header(0).UvCount = 2;
        store().point(0, 2).U = 0.75;
        store().face(0, 1).UvCorner2 = 2;
        options().HScroll5->setMax(1);
        options().HScroll5->setValue(1);
        uvs().Label1->setCaption("before");
        fake.messages.shown.clear();
        const PartSnapshot before = PartSnapshot::of(0);
        // Created after the setup, so that only a redraw caused by the refused import can be
        // counted.
        RedrawCounter redraws;
        press(button, file);
        EXPECT_TRUE(showedRefusal(fake.messages, file, reason));
        EXPECT_TRUE(PartSnapshot::of(0) == before);
        EXPECT_EQ(redraws.take(), 0);
        EXPECT_EQ(uvs().Label1->Caption(), "before");
        EXPECT_EQ(options().HScroll5->Max(), 1);
    }
}

// A bad "v" line stops only the geometry imports and a bad "vt" line only the texture import. In
// "9/5" one side finds no point 9, the other no row 5. The group "1//1" is enough for geometry but
// has no texture number. For the limits, 23,001 lines of one kind are too many, and 3,851 quads
// are too many because each gives two triangles, 7,702 in all.
INSTANTIATE_TEST_SUITE_P(
    Refusals, UvObjRefusal,
    ::testing::Values(
        RefusalCase{"a missing file", "<none>", "file not found", "file not found"},
        RefusalCase{"a malformed vertex line", "v 1 2\nvt 0 0\n", "line 1 holds fewer than 3 numbers", "-"},
        RefusalCase{"a malformed texture line", "v 1 2 3\nvt x 0\n", "-", "line 2 holds \"x\""},
        RefusalCase{"a corner naming no line", "v 1 2 3\nv 1 2 3\nvt 0 0\nf 1/1 2/1 9/5\n", "names point 9",
                    "names texture coordinate 5"},
        RefusalCase{"a group without a texture number",
                    "v 1 2 3\nv 1 2 3\nv 1 2 3\nvt 0 0\nf 1//1 2//1 3//1\n", "-",
                    "a corner without a texture number"},
        RefusalCase{"a face of plain numbers and no vertex line", "f 1 2 3\n", "names point 1",
                    "a corner without a texture number"},
        RefusalCase{"comments only", "# nothing\n", "no vertex line", "no texture coordinate line"},
        RefusalCase{"too many vertex lines", repeated("v 0 0 0\n", 23001), nullptr,
                    "no texture coordinate line"},
        RefusalCase{"too many texture lines", "v 0 0 0\n" + repeated("vt 0 0\n", 23001), "-", nullptr},
        RefusalCase{"too many triangles", "v 0 0 0\nvt 0 0\n" + repeated("f 1/1 1/1 1/1 1/1\n", 3851),
                    nullptr, nullptr}),
    PrintedName());
