// The TUV window: its opening state, the conversion of a layout into a flat part with everything it
// sets in the other windows or leaves alone when it refuses, and the hidden writer and conversion.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <array>
#include <string>
#include <vector>

#include "core/FileRules.h"
#include "core/Numbers.h"
#include "core/ProgramFolder.h"
#include "exchange/ui/ExchangeWindowFixture.h"
#include "exchange/ui/TuvImportWindow.h"
#include "model/PartSnapshot.h"
#include "model/Refresh.h"
#include "support/CaseNames.h"
#include "view/ui/ViewWindowFixture.h"

using namespace vx;
using namespace vxtest;

namespace {

const std::string kHeader = "TUV\r\n1\r\n0\r\n512\r\n";
// The record of the corners (0, 0), (1, 0), (0, 1).
const std::string kRecord = "3\r\n0 0\r\n1 0\r\n0 1\r\n";

class TuvWindowTest : public ExchangeWindowTest {
protected:
    static TuvImportWindow& tuv() { return form<TuvImportWindow>(); }
    // The line ends stay in the returned text: the strings it is compared with spell out \r\n, so
    // a writer that used other line ends would fail those checks.
    std::string fileText(const std::string& path) const {
        return contentsOf(QString::fromStdString(path)).toStdString();
    }
};

}  // namespace

TEST_F(TuvWindowTest, OpensWithItsDesignValues) {
    TuvImportWindow& w = tuv();
    EXPECT_EQ(w.Caption(), "convert ultimate unwrap3d tuv files (Import)");
    EXPECT_FALSE(w.isMdiChild());
    EXPECT_EQ(w.windowType(), Qt::Tool);
    EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(w.size(), QSize(351, 92));
    EXPECT_EQ(w.Command1->Caption(), "Import (Convert)");
    EXPECT_EQ(w.Command1->toolTip().toStdString(), "import tuv file into a model obj part#");
    EXPECT_EQ(w.Label1->Caption(), "");
    EXPECT_EQ(w.HScroll1->Min(), 1);
    EXPECT_EQ(w.HScroll1->Max(), 600);
    EXPECT_EQ(w.HScroll1->Value(), 1);
    EXPECT_EQ(w.Text1->Text(), "1");
    EXPECT_EQ(w.Label2->Caption(), "Scale");
    EXPECT_EQ(w.Label2->toolTip().toStdString(), "scale up the incoming object");
    EXPECT_EQ(w.Text2->Text(), "");
    EXPECT_EQ(w.Command2->Caption(), "Export TUV ");
    EXPECT_EQ(w.Command3->Caption(), "Command3");
    EXPECT_EQ(w.File1->Pattern(), "*.tuv");
    EXPECT_EQ(w.Dir1->Path(), QDir(ProgramFolder()).absolutePath().toStdString());
    EXPECT_EQ(w.CommonDialog1.InitDir, ProgramFolder().toStdString());

    // A child widget counts as visible only while its window is shown as well, so the form has to
    // be shown first. Without this the checks for the shown controls would fail, and those for the
    // hidden ones would pass whatever the design says.
    w.showForm();
    for (QWidget* shown :
         std::initializer_list<QWidget*>{w.Command1, w.Label1, w.HScroll1, w.Text1, w.Label2})
        EXPECT_TRUE(shown->isVisible()) << shown->objectName().toStdString();
    for (QWidget* hidden : std::initializer_list<QWidget*>{w.Command2, w.Command3, w.Text2, w.Dir1, w.File1})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    // The contents must not ask for more room than the design size of 351 by 92, or a layout could
    // make the window larger than designed.
    EXPECT_LE(w.minimumSizeHint().width(), 351);
    EXPECT_LE(w.minimumSizeHint().height(), 92);

    // The bar already stands at 1, so setting 1 first would change nothing. Going to 2, up to the
    // maximum of 600 and back to 1 makes each step a real change that the scale box has to follow.
    for (int v : {2, 600, 1}) {
        w.HScroll1->setValue(v);
        EXPECT_EQ(w.Text1->Text(), IntText(v));
    }

    // A click in the file list names the file in the file box.
    put("a.tuv", "");
    // This name does not match *.tuv, and the count of 1 below shows that the pattern keeps it
    // out. Both files are written before Dir1 is pointed at their folder, so they are there when
    // the list is filled.
    put("b.uvs", "");
    w.Dir1->setPath(dir);
    // Stops the test at once if the list is not as expected, because the next line needs an item
    // at index 0.
    ASSERT_EQ(w.File1->ListCount(), 1);
    w.File1->setListIndex(0);
    EXPECT_EQ(w.Text2->Text(), w.Dir1->Path() + "/a.tuv");
}

// The layout's example at scale 2: the scale acts once, the points stand on the pivot's plane.
TEST_F(TuvWindowTest, ConvertsARecordIntoAFlatFaceOnThePivot) {
    pivotAt("10", "20", "5");
    // The record will overwrite points 1 to 3 and face 1, while point 4 and face 2 lie beyond the
    // new counts. The odd values set next (face 1 off and in group 6, point 4 off, a part name)
    // let the checks tell what the import sets from what it leaves alone.
    lay(0, {{7, 7, 7}, {8, 8, 8}, {9, 9, 9}, {4, 4, 4}}, {{1, 2, 3}, {3, 2, 1}});
    store().face(0, 1).OnFlag = 0;
    store().face(0, 1).group = 6;
    store().selection(0, 4) = 0;
    store().header(0).PartName = "old";
    tuv().Text1->setText("2");
    const std::string file = put("one.tuv", kHeader + kRecord);
    RedrawCounter redraws;
    choose(tuv().Command1, file);
    EXPECT_TRUE(fake.messages.shown.empty());
    EXPECT_GT(redraws.take(), 0);
    EXPECT_EQ(tuv().Text2->Text(), file);

    // The record is doubled to (0, 0), (2, 0), (0, 2) and stands at z 1, so the offset from point
    // 1 to the pivot is (10, 20, 4). That takes (2, 0, 1) to (12, 20, 5). If the scale acted again
    // during the placement, x would be 14.
    EXPECT_EQ(pointAt(0, 1), (XYZ{10, 20, 5}));
    EXPECT_EQ(pointAt(0, 2), (XYZ{12, 20, 5}));
    EXPECT_EQ(pointAt(0, 3), (XYZ{10, 22, 5}));
    // This point is left over from the setup at (4, 4, 4). The offset (10, 20, 4) brings it to
    // (14, 24, 8), so the placement also moves records past maxpoints.
    EXPECT_EQ(pointAt(0, 4), (XYZ{14, 24, 8})) << "moved with the slot, pivot - (0, 0, 1)";
    EXPECT_EQ(store().selection(0, 4), 0) << "point 4 is neither counted nor switched on";
    // A reference, not a copy: the same name is read again after the second import below and must
    // show the new counts then.
    const PartHeader& h = store().header(0);
    EXPECT_EQ(h.maxfaces, 1);
    EXPECT_EQ(h.maxpoints, 3);
    EXPECT_EQ(h.minfaces, 1);
    EXPECT_EQ(h.minpoints, 1);
    EXPECT_EQ(h.PartName, "");
    EXPECT_EQ(corners(0, 1), (std::array<int, 3>{1, 2, 3}));
    EXPECT_EQ(store().face(0, 1).OnFlag, 1);
    EXPECT_EQ(store().face(0, 1).group, 6);
    // The copies lie as x, y, z for one corner after the other, so index 3 is the x of corner 2: 2
    // from the scaled record plus 10 from the pivot. A copy taken before the placement would still
    // hold 2.
    EXPECT_EQ(store().face(0, 1).CornerCoords[3], 12) << "corner copies follow the placed points";
    EXPECT_EQ(tuv().Label1->Caption(), "faces 1 points 3");
    EXPECT_EQ(options().Label3->Caption(), "faces 1 points 3");
    EXPECT_EQ(options().FaceRangeEnd(), 1);
    EXPECT_EQ(options().FaceRangeStart(), 1);
    EXPECT_EQ(precise().PointRangeEnd(), 3);
    EXPECT_EQ(form<EditGeometryWindow>().HScroll4->Value(), 1);
    EXPECT_EQ(form<FaceInfoWindow>().VScroll1->Value(), 1);
    EXPECT_EQ(form<FaceInfoWindow>().Text10->Text(), "1");

    // The temporary file holds the scaled layout.
    EXPECT_NE(fileText(ProgramPath("3dfacedxf.dxf").toStdString())
                  .find("flatpattern\r\n62\r\n2\r\n10\r\n0\r\n20\r\n0\r\n30\r\n1\r\n11\r\n2\r\n"),
              std::string::npos);

    // At scale 1 the points keep the file's spacing.
    tuv().Text1->setText("1");
    // Each record brings three points of its own, so the second one starts at point 4 and its last
    // corner (0.25, 3) is point 6. The first corner of the file is (0, 0), hence 10 + 0.25 and 20
    // + 3.
    choose(tuv().Command1, put("two.tuv", kHeader + kRecord + "3\r\n0.25 0.5\r\n2 0.5\r\n0.25 3\r\n"));
    EXPECT_EQ(h.maxfaces, 2);
    EXPECT_EQ(h.maxpoints, 6);
    EXPECT_EQ(pointAt(0, 2), (XYZ{11, 20, 5}));
    EXPECT_EQ(pointAt(0, 6), (XYZ{10.25, 23, 5}));
    EXPECT_EQ(corners(0, 2), (std::array<int, 3>{4, 5, 6}));
}

namespace {

struct ScaleCase {
    const char* what;
    const char* scale;
};

// googletest finds this function through the namespace of its argument, so it has to stay in the
// same namespace as ScaleCase to be used when a parameter is printed.
void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.what; }

class TuvScaleWithoutNumber : public TuvWindowTest, public ::testing::WithParamInterface<ScaleCase> {};

}  // namespace

// Text that is no number acts like a scale of 0: every corner becomes (0, 0) at one common height.
// With point 1 moved to the pivot, the other two points land there as well, and no message is
// shown.
TEST_P(TuvScaleWithoutNumber, PutsEveryNewPointOnThePivot) {
    pivotAt("3", "4", "5");
    tuv().Text1->setText(GetParam().scale);
    choose(tuv().Command1, put("one.tuv", kHeader + kRecord));
    EXPECT_TRUE(fake.messages.shown.empty());
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(pointAt(0, k), (XYZ{3, 4, 5})) << k;
}

INSTANTIATE_TEST_SUITE_P(Scales, TuvScaleWithoutNumber,
                         ::testing::Values(ScaleCase{"zero", "0"}, ScaleCase{"no number", "big"}),
                         PrintedName());

TEST_F(TuvWindowTest, AHeaderOnlyFileGivesAnEmptyPartPlacedOnThePivot) {
    pivotAt("1", "2", "3");
    lay(0, {{7, 7, 7}, {8, 8, 8}, {9, 9, 9}}, {{1, 2, 3}});
    // The maximum goes up before the value, so that 1 lies inside the range when it is set. The
    // range then has an end of 1 that the empty part must bring down to 0.
    options().HScroll5->setMax(1);
    options().HScroll5->setValue(1);
    choose(tuv().Command1, put("empty.tuv", kHeader));
    EXPECT_TRUE(fake.messages.shown.empty());
    EXPECT_EQ(store().header(0).maxfaces, 0);
    EXPECT_EQ(store().header(0).maxpoints, 0);
    EXPECT_EQ(tuv().Label1->Caption(), "faces 0 points 0");
    EXPECT_EQ(options().FaceRangeEnd(), 0);
    EXPECT_EQ(options().FaceRangeStart(), 0);
    // The file brings no points, so the old point 1 at (7, 7, 7) is the one put on the pivot. The
    // offset is (-6, -6, -6), and the old point 2 at (8, 8, 8) goes to (2, 3, 4).
    EXPECT_EQ(pointAt(0, 1), (XYZ{1, 2, 3}));
    EXPECT_EQ(pointAt(0, 2), (XYZ{2, 3, 4}));
}

// Every refused file shows its message and leaves the slot, the status and the selectors.
TEST_F(TuvWindowTest, RefusedFilesChangeNothing) {
    lay(0, {{5, 5, 5}, {6, 6, 6}, {7, 7, 7}}, {{1, 2, 3}});
    store().header(0).PartName = "kept";
    options().HScroll5->setMax(1);
    options().HScroll5->setValue(1);
    // A marker text that no import writes, so a status changed by a refused file would show.
    tuv().Label1->setCaption("before");
    precise();
    const struct {
        const char* name;
        std::string file;  // "<none>": a file that is not there
        const char* reason;  // null: the too-large message
    } cases[] = {
        {"one item short of the last record", kHeader + kRecord + "3\r\n0 0\r\n1 0\r\n0\r\n",
         "the file ends at line 12"},
        {"a stray item after it", kHeader + kRecord + "3\r\n", "the file ends at line 9"},
        {"a quad record", kHeader + "4\r\n0 0\r\n1 0\r\n1 1\r\n0 1\r\n", "the file ends at line 9"},
        {"three items", "a\r\nb\r\nc\r\n", "the file ends at line 3"},
        {"a coordinate that is no number", kHeader + "3\r\n0 0\r\n1 x\r\n0 1\r\n", "line 7 is not a number"},
        {"an unopenable file", "<none>", "file not found"},
        {"7,667 records", kHeader + repeated(kRecord, 7667), nullptr},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file =
            c.file == "<none>" ? dir + "/missing.tuv" : put("bad" + std::to_string(++n) + ".tuv", c.file);
        fake.messages.shown.clear();
        // Taken anew for every file, so a change is reported under the case that made it. The
        // redraw counter starts here as well and counts nothing from the setup.
        const PartSnapshot before = PartSnapshot::of(0);
        RedrawCounter redraws;
        choose(tuv().Command1, file);
        EXPECT_TRUE(showedRefusal(fake.messages, file, c.reason));
        EXPECT_TRUE(PartSnapshot::of(0) == before);
        EXPECT_EQ(redraws.take(), 0);
        EXPECT_EQ(tuv().Label1->Caption(), "before");
        EXPECT_EQ(options().HScroll5->Max(), 1);
    }
    // A cancelled dialog shows and changes nothing.
    fake.messages.shown.clear();
    const PartSnapshot before = PartSnapshot::of(0);
    const std::string named = tuv().Text2->Text();
    // The empty path stands for the cancelled dialog. The file box must keep the name it had
    // before, whatever the last refused file left in it.
    choose(tuv().Command1, "");
    EXPECT_TRUE(fake.messages.shown.empty());
    EXPECT_TRUE(PartSnapshot::of(0) == before);
    EXPECT_EQ(tuv().Text2->Text(), named);
}

// 7,666 records of three corners give 22,998 points, and the last face starts at 3 x 7,665 + 1 =
// 22,996. One record more is refused in the test above, so the two tests together hold both sides
// of the limit.
TEST_F(TuvWindowTest, TheLargestLayoutFillsThePartsPoints) {
    choose(tuv().Command1, put("full.tuv", kHeader + repeated(kRecord, 7666)));
    EXPECT_TRUE(fake.messages.shown.empty());
    EXPECT_EQ(store().header(0).maxfaces, 7666);
    EXPECT_EQ(store().header(0).maxpoints, 22998);
    EXPECT_EQ(corners(0, 7666), (std::array<int, 3>{22996, 22997, 22998}));
}

// The selectors follow in the table's order before the placement; only the profile mode turns
// into View 3D, after the redraw.
TEST_F(TuvWindowTest, TheOtherWindowsFollowInTheTablesOrder) {
    FaceInfoWindow& fe = watchCascade();
    ViewOptionsWindow& vo = options();
    watch(fe.VScroll2, "selected face, vertex box", [&fe] { return fe.Text9->Text(); });
    Handler view3d = vo.Option4->onClick;
    // The wrapper logs before it calls the saved handler, so the entry shows the status and the
    // point as they are when View 3D is about to run. Calling the saved handler keeps the switch
    // itself working.
    vo.Option4->onClick = [&] {
        log.push_back("View 3D, status '" + tuv().Label1->Caption() + "', point 1 z " +
                      NumberText(store().point(1, 1).Z));
        view3d();
    };
    tuv().Text1->setText("2");
    // Two records give 2 faces and 6 points. An entry pairs two values read at the moment of the
    // change: "2 1" means that the face range already ends at 2 while the start selector still has
    // its old maximum of 1, and "6 7700" says the same of the points.
    choose(tuv().Command1, put("two.tuv", kHeader + kRecord + kRecord));
    // The start selectors take their maxima after the ends; the profile mode turns into View 3D once
    // the part is placed. Face Info/Edit showing face 2 of the start-up part put the pivot on (1, 1, 1),
    // where point 1 lands; the pivot stays there.
    EXPECT_EQ(log, (std::vector<std::string>{
                       "face range end, start max 2 1", "point range end, start max 6 7700",
                       "edit face end, start max 2 2", "selected vertex, max 1 6",
                       "selected face, vertex box 1 6", "View 3D, status 'faces 2 points 6', point 1 z 1"}));
    EXPECT_EQ(fe.Text10->Text(), "2");
    EXPECT_EQ(precise().Text3->Text(), "1");

    vo.Option5->setValue(true);  // the top view stays
    choose(tuv().Command1, put("two.tuv", kHeader + kRecord));
    EXPECT_TRUE(vo.Option5->Value());
}

TEST_F(TuvWindowTest, ExportWritesTheOnFacesOfBothPartsIntoTheFileBox) {
    // Part 1 is the selected part here, yet the faces of part 0 come out as well and come first.
    options().HScroll4->setValue(1);
    lay(0, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}, {{1, 2, 3}, {3, 2, 1}});
    lay(1, {{0.5, 0.25, 0}, {1, 1, 1}, {2, 2, 2}}, {{1, 2, 3}});
    store().face(0, 2).OnFlag = 0;
    for (int part : {0, 1})
        for (int f = 1; f <= 2; ++f) RefreshFaceCorner(store(), part, f);
    // The setup changes points and faces directly, so the corner copies held in the faces are
    // brought up to date for both parts before anything is exported.
    TuvImportWindow& w = tuv();
    w.Command2->press();  // an empty file box: nothing
    EXPECT_TRUE(fake.messages.shown.empty());

    const std::string file = dir + "/out.tuv";
    w.Text2->setText(file);
    w.Command2->press();
    // Only x and y are written: (1, 2, 3) becomes "1 2". Face 2 of part 0 is off and leaves no
    // record, so two records follow the header.
    EXPECT_EQ(fileText(file), kHeader + "3\r\n1 2\r\n4 5\r\n7 8\r\n3\r\n0.5 0.25\r\n1 1\r\n2 2\r\n");

    for (int part : {0, 1})
        for (int f = 1; f <= 2; ++f) store().face(part, f).OnFlag = 0;
    w.Command2->press();
    EXPECT_EQ(fileText(file), kHeader) << "no face on: the header alone";

    // This text is exactly 9 bytes long and the limit below is 9 bytes too. The header alone takes
    // 16, so the write has to fail, and the old text must still be there afterwards.
    writeRaw(QString::fromStdString(file), "earlier\r\n");
    store().face(0, 1).OnFlag = 1;
    {
        const FileSizeLimit fullDisk(9);
        w.Command2->press();
    }
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    // Only the start of the message is compared, because the reason that may follow it is not
    // fixed here.
    EXPECT_EQ(fake.messages.shown[0].text.rfind(WriteFailureMessage(file, ""), 0), 0u)
        << fake.messages.shown[0].text;
    EXPECT_EQ(fileText(file), "earlier\r\n");
}

// What the hidden writer writes, "Import (Convert)" reads back face for face: the header goes first.
TEST_F(TuvWindowTest, AnExportedLayoutImportsAsTheSameFaces) {
    lay(0, {{1, 2, 3}, {4, 5, 6}, {7, 8.5, 9}, {-2, 0.25, 1}}, {{1, 2, 3}, {3, 2, 4}, {4, 1, 2}});
    lay(1, {{10, 20, 0}, {11, 20, 0}, {10, 22, 0}}, {{1, 2, 3}});
    for (int part : {0, 1})
        for (int f = 1; f <= 3; ++f) RefreshFaceCorner(store(), part, f);
    TuvImportWindow& w = tuv();
    const std::string file = dir + "/round.tuv";
    w.Text2->setText(file);
    w.Command2->press();
    EXPECT_TRUE(fake.messages.shown.empty());
    // Collected before the import, which overwrites part 1 and with it one of the exported faces.
    // Each face has x, y, z per corner, so indexes 2, 5 and 8, the z values, are skipped.
    std::vector<std::array<double, 6>> written;  // x and y of the corners of every face written
    for (int part : {0, 1})
        for (int f = 1; f <= store().header(part).maxfaces; ++f) {
            const double* c = store().face(part, f).CornerCoords;
            written.push_back({c[0], c[1], c[3], c[4], c[6], c[7]});
        }

    pivotAt("0", "0", "0");
    options().HScroll4->setValue(1);
    choose(w.Command1, file);
    EXPECT_TRUE(fake.messages.shown.empty());
    const PartHeader& h = store().header(1);
    // Three faces of part 0 and one of part 1 make four records. Points shared between faces are
    // not joined again, so the part gets 12 points.
    ASSERT_EQ(h.maxfaces, static_cast<int>(written.size()));
    EXPECT_EQ(h.maxpoints, 3 * h.maxfaces);
    // Placed with point 1 on the pivot: every corner keeps its offset from the first corner.
    for (int f = 1; f <= h.maxfaces; ++f) {
        const std::array<double, 6>& c = written[static_cast<size_t>(f - 1)];
        for (int k = 0; k < 3; ++k) {
            // Corner k of face f is point 3 x (f - 1) + k + 1, so face 2 begins at point 4. With
            // the pivot at the origin, corner (4, 5) lands on (3, 3), since the first corner
            // written is (1, 2).
            const XYZ p = pointAt(1, 3 * (f - 1) + k + 1);
            EXPECT_DOUBLE_EQ(p.x, c[2 * k] - written[0][0]) << "face " << f << " corner " << k + 1;
            EXPECT_DOUBLE_EQ(p.y, c[2 * k + 1] - written[0][1]) << "face " << f << " corner " << k + 1;
            EXPECT_EQ(p.z, 0);
        }
    }
}

// Items separated by blanks, in the header and in the records, read as items.
TEST_F(TuvWindowTest, ABlankSeparatedLayoutImports) {
    pivotAt("10", "20", "5");
    for (const std::string& text : {std::string("TUV\r\n1\r\n0\r\n512\r\n3 0 0 1 0 0 1\r\n"),
                                    std::string("TUV 1 0 512\r\n3 0 0 1 0 0 1\r\n")}) {
        SCOPED_TRACE(text);
        // Cleared for each layout, or the 1 left by the first pass would satisfy the check even if
        // the second import did nothing.
        store().header(0).maxfaces = 0;
        choose(tuv().Command1, put("blanks.tuv", text));
        EXPECT_TRUE(fake.messages.shown.empty());
        EXPECT_EQ(store().header(0).maxfaces, 1);
        EXPECT_EQ(tuv().Label1->Caption(), "faces 1 points 3");
        EXPECT_EQ(pointAt(0, 1), (XYZ{10, 20, 5}));
        EXPECT_EQ(pointAt(0, 2), (XYZ{11, 20, 5}));
        EXPECT_EQ(pointAt(0, 3), (XYZ{10, 21, 5}));
    }
}

TEST_F(TuvWindowTest, ReconvertPlacesByTheTextureRows) {
    TuvImportWindow& w = tuv();
    const PartSnapshot before = PartSnapshot::of(0);
    w.Command3->press();  // an empty file box: nothing
    EXPECT_TRUE(PartSnapshot::of(0) == before);
    EXPECT_TRUE(fake.messages.shown.empty());

    // With the start-up rows (1, 1) every record goes to the pivot's x and y; z stays as read back.
    pivotAt("10", "20", "5");
    // The scale of 3 leaves no trace in the points checked below: the texture rows decide x and y,
    // and with equal rows all the points fall together.
    w.Text1->setText("3");
    w.Text2->setText(put("one.tuv", kHeader + kRecord));
    w.Command3->press();
    EXPECT_TRUE(fake.messages.shown.empty());
    EXPECT_EQ(store().header(0).maxfaces, 1);
    EXPECT_EQ(store().header(0).maxpoints, 3);
    EXPECT_EQ(pointAt(0, 1), (XYZ{10, 20, 1}));
    EXPECT_EQ(pointAt(0, 3), (XYZ{10, 20, 1}));
    // The last record of the slot is moved too, far beyond the three points that are counted.
    EXPECT_EQ(pointAt(0, 23000), (XYZ{10, 20, 1}));
    EXPECT_EQ(w.Label1->Caption(), "faces 1 points 3");

    // A refused file changes nothing here either.
    const PartSnapshot converted = PartSnapshot::of(0);
    w.Text2->setText(put("short.tuv", kHeader + "3\r\n0 0\r\n"));
    w.Command3->press();
    EXPECT_TRUE(showedRefusal(fake.messages, w.Text2->Text(), "the file ends at line 6"));
    EXPECT_TRUE(PartSnapshot::of(0) == converted);
}
