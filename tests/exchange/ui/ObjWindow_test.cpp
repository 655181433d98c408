// The OBJ window: its opening state and small handlers, the export through its dialog, and the
// triangle import with everything it sets in the other windows, or leaves alone when it refuses.
#include "exchange/ui/ObjWindow.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <string>
#include <vector>

#include "core/FileRules.h"
#include "core/Numbers.h"
#include "core/Platform.h"
#include "edit/ui/EditGeometryWindow.h"
#include "edit/ui/PreciseEditWindow.h"
#include "exchange/ui/ExchangeWindowFixture.h"
#include "faces/ui/FaceInfoWindow.h"
#include "model/PartSnapshot.h"
#include "model/ui/ModelWindowFixture.h"
#include "support/CaseNames.h"
#include "support/FileHelpers.h"
#include "support/TestFolder.h"
#include "view/ui/ViewOptionsWindow.h"
#include "view/ui/ViewWindowFixture.h"

using namespace vx;
using namespace vxtest;

namespace {

// Adds to the exchange fixture a short way to the window and a check of an imported part's header.
// The import tests share one pattern: lay a part with marker values, choose a file in the fake
// dialog, then compare the store, the other windows' selectors, the status line and the number of
// redraws with what the import may change. The refusal tests run the same path and expect a
// snapshot of the part to be unchanged.
class ObjWindowTest : public ExchangeWindowTest {
protected:
    static ObjWindow& obj() { return form<ObjWindow>(); }
    // The counts and name of an imported part.
    static void expectImported(int part, const std::string& name, int points, int faces) {
        // The minima are checked along with the counts because an imported part is numbered from 1
        // whatever the slot held before.
        const PartHeader& h = store().header(part);
        EXPECT_EQ(h.PartName, name);
        EXPECT_EQ(h.maxpoints, points);
        EXPECT_EQ(h.maxfaces, faces);
        EXPECT_EQ(h.minpoints, 1);
        EXPECT_EQ(h.minfaces, 1);
    }
};

}  // namespace

TEST_F(ObjWindowTest, OpensWithItsDesignValues) {
    ObjWindow& w = obj();
    EXPECT_EQ(w.Caption(), "Import/Export Obj  (.obj)");
    EXPECT_FALSE(w.isMdiChild());
    EXPECT_EQ(w.windowType(), Qt::Tool);
    EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(w.Text4->Text(), "1");
    // The slider counts in tenths, so 10 here and the text "1" above are the same scale.
    EXPECT_EQ(w.HScroll2->Value(), 10);
    EXPECT_EQ(w.HScroll2->Min(), -8000);
    EXPECT_EQ(w.HScroll2->Max(), 8000);
    for (CheckBox* c : {w.Check7, w.Check13, w.Check1, w.Check5, w.Check3, w.Check12, w.Check4})
        EXPECT_EQ(c->Value(), 0) << c->objectName().toStdString();
    EXPECT_EQ(w.Check2->Value(), 1);
    EXPECT_TRUE(w.Option1->Value());
    EXPECT_FALSE(w.Option2->Value());
    EXPECT_EQ(w.Label1->Caption(), "");
    EXPECT_EQ(w.Text13->Text(), ProgramPath("obj1.obj").toStdString());
    EXPECT_EQ(w.CommonDialog1.FileName, "*.obj");
    EXPECT_EQ(w.CommonDialog1.InitDir, ProgramFolder().toStdString());
    EXPECT_EQ(w.File1->Pattern(), "*.obj");

    // A child counts as visible only while its window is shown, so both visibility lists need this
    // call first.
    w.showForm();
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             w.Label12, w.Check2, w.Check4, w.Text13, w.Dir1, w.File1, w.Frame1, w.Command10, w.Command11,
             w.Command12, w.Command13, w.Command14, w.Command15, w.Command18, w.Command8, w.Command9})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    for (QWidget* disabled :
         std::initializer_list<QWidget*>{w.Command11, w.Command13, w.Command15, w.Command18, w.Command8})
        EXPECT_FALSE(disabled->isEnabled()) << disabled->objectName().toStdString();
    for (const char* name :
         {"Frame4",  "Shape4", "Command1", "Command25", "HScroll2", "Text4",     "Label9",
          "Check7",  "Label1", "Frame16",  "Shape5",    "Shape1",   "Command26", "Check13",
          "Check1",  "Check5", "Check3",   "Option1",   "Option2",  "Check12",   "Label10",
          "Label11", "Frame2", "Command6", "Command7",  "Line1",    "Command17", "Command16"}) {
        auto* c = w.findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(c, nullptr) << name;
        EXPECT_TRUE(c->isVisible()) << name;
    }
    // The controls fit the window's design size, 7260 x 4635 twips.
    EXPECT_EQ(w.size(), QSize(484, 309));
    // A layout that asked for more than the design size would make the window grow, so the
    // smallest size it accepts is held to 484 by 309 as well.
    EXPECT_LE(w.minimumSizeHint().width(), 484);
    EXPECT_LE(w.minimumSizeHint().height(), 309);
}

TEST_F(ObjWindowTest, TheScaleSliderWritesATenthOfItsValue) {
    struct {
        int value;
        const char* text;
    } cases[] = {{15, "1.5"}, {-15, "-1.5"}, {-8000, "-800"}, {8000, "800"}, {0, "0"}, {10, "1"}};
    for (const auto& c : cases) {
        obj().HScroll2->setValue(c.value);
        EXPECT_EQ(obj().Text4->Text(), c.text) << c.value;
        // The scale is read from the text the slider has just written, so the expected number is
        // parsed from that same text.
        EXPECT_EQ(obj().ImportScale(), Val(c.text));
    }
    obj().Text4->setText("about two");
    EXPECT_EQ(obj().ImportScale(), 0) << "text without a leading number scales by 0";
}

TEST_F(ObjWindowTest, ReopeningStartsFromTheDesignValues) {
    // Each kind of control is moved off its design value, so that any state carried over to the
    // new window would show.
    ObjWindow& w = obj();
    w.Text4->setText("2.5");
    w.HScroll2->setValue(-3);
    w.Check3->setValue(1);
    w.Check7->setValue(1);
    w.Option2->setValue(true);
    w.Label1->setCaption("faces 1 points 3");
    w.Text13->setText("/somewhere/else.obj");
    w.CommonDialog1.FileName = "/somewhere/else.obj";
    unloadForm<ObjWindow>();
    // No event loop runs between the two windows, so the deferred deletion is carried out by hand.
    // From here w dangles, and the next obj() makes a new window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ObjWindow& again = obj();
    EXPECT_EQ(again.Text4->Text(), "1");
    EXPECT_EQ(again.HScroll2->Value(), 10);
    EXPECT_EQ(again.Check3->Value(), 0);
    EXPECT_EQ(again.Check7->Value(), 0);
    EXPECT_TRUE(again.Option1->Value());
    EXPECT_EQ(again.Label1->Caption(), "");
    EXPECT_EQ(again.Text13->Text(), ProgramPath("obj1.obj").toStdString());
    EXPECT_EQ(again.CommonDialog1.FileName, "*.obj");
}

// Every dialog of the window proposes "*.obj": the export never offers the file just imported, nor an
// import the file just exported.
TEST_F(ObjWindowTest, TheDialogAlwaysProposesStarObj) {
    const std::string file = put("tri.obj", "v 1 2 3\nv 4 5 6\nv 7 8 9\nf 1 2 3\n");
    choose(obj().Command25, file);
    ASSERT_EQ(fake.files.requests.size(), 1u);
    // A reference into the list of requests. The next press may move the list, so the checks of
    // this dialog are finished before it; the same holds for the save dialog below.
    const FileDialogRequest& open = fake.files.requests[0];
    EXPECT_EQ(open.defaultName, "*.obj");
    EXPECT_EQ(open.title, "Open");
    EXPECT_EQ(open.filter, "All Files (*.obj)|*.obj");
    EXPECT_EQ(open.startFolder, ProgramPath("objs").toStdString());
    EXPECT_FALSE(open.save);

    obj().Command26->press();  // cancelled
    ASSERT_EQ(fake.files.requests.size(), 2u);
    const FileDialogRequest& save = fake.files.requests[1];
    EXPECT_EQ(save.defaultName, "*.obj");
    // The wildcard is a pattern and not a file, so the dialog starts in the folder alone without
    // proposing a name.
    EXPECT_EQ(fileDialogStartPath(save), ProgramPath("objs").toStdString());
    EXPECT_EQ(save.title, "Export wavefront format obj");
    EXPECT_EQ(save.filter, "All Files (*.obj*)|*.obj*");
    EXPECT_EQ(save.startFolder, ProgramPath("objs").toStdString());
    EXPECT_TRUE(save.save);

    const std::string exported = dir + "/out.obj";
    // The export leaves out.obj in the path box, but the import pressed next still proposes the
    // pattern.
    choose(obj().Command26, exported);
    obj().Command25->press();  // cancelled
    EXPECT_EQ(fake.files.requests.back().defaultName, "*.obj");
    EXPECT_EQ(obj().Text13->Text(), exported) << "a cancel leaves the path";
    EXPECT_TRUE(fake.messages.shown.empty());
}

TEST_F(ObjWindowTest, ExportWritesTheChosenSettings) {
    // The first point has five decimals, to show rounding, and three different coordinates, to
    // show which axes change places.
    lay(0, {{1.23456, 2, 3}, {4, 5, 6}, {7, 8, 9}}, {{1, 2, 3}, {3, 2, 1}});
    store().header(0).UvCount = 1;
    // Both the row count and the corner numbers are needed for texture output: the one row is
    // named by all three corners of face 1.
    store().face(0, 1).UvCorner1 = store().face(0, 1).UvCorner2 = store().face(0, 1).UvCorner3 = 1;
    store().material(0).UseMapKd = 1;
    ObjWindow& w = obj();
    const std::string plain = dir + "/plain.obj";
    choose(w.Command26, plain);
    const QByteArray plainText = contentsOf(QString::fromStdString(plain));
    // The second and third coordinates change places, and 1.23456 is rounded to three decimals as
    // 1.235.
    EXPECT_TRUE(plainText.startsWith("v 1.235 3 2\r\n")) << plainText.left(40).toStdString();
    for (const char* absent : {"mtllib", "usemtl", "g ", "vt ", "/"})
        EXPECT_FALSE(plainText.contains(absent)) << absent;
    // The material library is written beside the model even though the plain model has no line
    // that refers to it.
    EXPECT_TRUE(
        contentsOf(QString::fromStdString(plain + "_materialfile.mtl")).contains("map_Kd mtl0_diffuse.bmp"));

    // The same part is exported again with these options on together, so the differences from the
    // plain file come from the settings alone. Coordinates are now a thousandth with four
    // decimals: 1.23456 becomes 0.0012, and 3 becomes 0.003.
    for (CheckBox* c : {w.Check3, w.Check12, w.Check5, w.Check13, w.Check1}) c->setValue(1);
    w.Option2->setValue(true);
    const std::string full = dir + "/full.obj";
    choose(w.Command26, full);
    EXPECT_EQ(w.Text13->Text(), full);
    const QByteArray fullText = contentsOf(QString::fromStdString(full));
    for (const std::string& present :
         {"mtllib " + full + "_materialfile.mtl\r\n", std::string("v 0.0012 0.003 0.002\r\n"),
          std::string("vt 1 1\r\n"), std::string("g part_0\r\n"), std::string("usemtl material_0\r\n"),
          std::string("f 1/1 2/1 3/1\r\n")})
        EXPECT_TRUE(fullText.contains(present.c_str())) << present;
    // The second option button changes the extension of the image named in the library, from bmp
    // to psd.
    EXPECT_TRUE(
        contentsOf(QString::fromStdString(full + "_materialfile.mtl")).contains("map_Kd mtl0_diffuse.psd"));
    EXPECT_TRUE(fake.messages.shown.empty());
}

TEST_F(ObjWindowTest, ACancelledExportWritesAndShowsNothing) {
    ObjWindow& w = obj();
    const std::string before = w.Text13->Text();
    w.Command26->press();
    EXPECT_EQ(w.Text13->Text(), before);
    EXPECT_EQ(w.CommonDialog1.FileName, "*.obj");
    EXPECT_TRUE(fake.messages.shown.empty());
    // Folders are listed along with files, so a temporary file or folder left behind by the
    // cancelled export would be found too.
    EXPECT_TRUE(QDir(QString::fromStdString(dir))
                    .entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)
                    .isEmpty());
    EXPECT_TRUE(QDir(ProgramPath("objs")).entryList(QDir::Files).isEmpty());
}

TEST_F(ObjWindowTest, AFailedExportKeepsTheEarlierFileAndSaysSoOnce) {
    const std::string file = put("kept.obj", "v 1 2 3\r\nthe earlier model\r\n");
    // A folder that bears the library's name makes it impossible to open a file there, which fails
    // the export whatever the rights of the user running the test.
    QDir().mkpath(QString::fromStdString(ObjLibraryPath(file)));  // the library cannot be written
    choose(obj().Command26, file);
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    // A prefix test: the message starts with the fixed words for the library's path and goes on
    // with a reason that is not compared.
    EXPECT_EQ(fake.messages.shown[0].text.rfind(WriteFailureMessage(ObjLibraryPath(file), ""), 0), 0u)
        << fake.messages.shown[0].text;
    EXPECT_EQ(contentsOf(QString::fromStdString(file)), "v 1 2 3\r\nthe earlier model\r\n");
    // The path box is set from the dialog before the writing starts to matter, so it shows the
    // chosen name even though the export failed.
    EXPECT_EQ(obj().Text13->Text(), file);
}

// Point 1 of the file, (1, 2, 3) as x, z, y, lands on the pivot; the others lie at twice their
// distance from it; the quad gives two faces.
TEST_F(ObjWindowTest, ImportScalesAndPlacesTheFileIntoTheCurrentPart) {
    // Part 0 is laid only to be compared later; the import goes to part 1, which is made current
    // below.
    lay(0, {{5, 5, 5}, {6, 6, 6}, {7, 7, 7}}, {{1, 2, 3}});
    const PartSnapshot part0 = PartSnapshot::of(0);
    options().HScroll4->setValue(1);
    // Groups are set before the import because it does not write them: the new faces must still
    // carry 7 afterwards.
    for (int f = 1; f <= 3; ++f) store().face(1, f).group = 7;
    options().Option1->setValue(true);  // Draw/Edit  Profile
    PreciseEditWindow& pe = pivotAt10_20_30();
    ObjWindow& w = obj();
    w.Text4->setText("2");
    const std::string file = put("quad.obj", "v 1 2 3\nv 2 2 3\nv 1 4 3\nv 1 2 7\nf 1 2 3\nf 1 2 3 4\n");
    // Created after the set-up, so that only redraws caused by the import are counted.
    RedrawCounter redraws;
    choose(w.Command25, file);
    EXPECT_TRUE(fake.messages.shown.empty());
    EXPECT_GT(redraws.take(), 0);

    EXPECT_EQ(w.Text13->Text(), file);
    expectImported(1, file, 4, 3);
    const auto at = [](int n) { return pointAt(1, n); };
    // The first point is (1, 3, 2) in the program's order and (2, 6, 4) after scaling, so the
    // offset to the pivot is (8, 14, 26). Point 2 scales to (4, 6, 4) and lands on (12, 20, 30);
    // point 4 scales to (2, 14, 4) and lands on (10, 28, 30).
    EXPECT_EQ(at(1), (XYZ{10, 20, 30}));
    EXPECT_EQ(at(2), (XYZ{12, 20, 30}));
    EXPECT_EQ(at(3), (XYZ{10, 20, 34}));
    EXPECT_EQ(at(4), (XYZ{10, 28, 30}));
    // Every other record of the slot moves by the same offset, pivot - 2 x (1, 3, 2).
    EXPECT_EQ(at(5), (XYZ{9, 15, 27}));
    // The last record of the slot. It held (1, 1, 1) like record 5, is not scaled and moves by the
    // offset alone.
    EXPECT_EQ(at(23000), (XYZ{9, 15, 27}));
    EXPECT_EQ(corners(1, 1), (std::array<int, 3>{1, 2, 3}));
    EXPECT_EQ(corners(1, 2), (std::array<int, 3>{1, 2, 3}));
    // The quad 1 2 3 4 is split from its first corner into 1 2 3 and 1 3 4, which with the
    // triangle before it makes three faces.
    EXPECT_EQ(corners(1, 3), (std::array<int, 3>{1, 3, 4}));
    for (int f = 1; f <= 3; ++f) {
        EXPECT_EQ(store().face(1, f).group, 7) << f;
        EXPECT_EQ(store().face(1, f).OnFlag, 1) << f;
    }
    // A face keeps nine numbers, three for each corner. Indices 6 and 7 are x and y of the third
    // corner, which is point 4 at (10, 28, 30).
    EXPECT_EQ(store().face(1, 3).CornerCoords[6], 10) << "corner copies follow the placed points";
    EXPECT_EQ(store().face(1, 3).CornerCoords[7], 28);
    EXPECT_TRUE(PartSnapshot::of(0) == part0) << "part 0 is untouched";

    EXPECT_EQ(w.Label1->Caption(), "faces 3 points 4");
    EXPECT_EQ(options().Label3->Caption(), "faces 3 points 4");
    EXPECT_TRUE(options().Option4->Value()) << "the profile mode turns into View 3D";
    EXPECT_EQ(options().HScroll5->Max(), 3);
    EXPECT_EQ(options().FaceRangeEnd(), 3);
    EXPECT_EQ(options().HScroll7->Max(), 3);
    EXPECT_EQ(pe.HScroll25->Max(), 4);
    EXPECT_EQ(pe.HScroll20->Max(), 4);
    EXPECT_EQ(pe.PointRangeEnd(), 4);
    EditGeometryWindow& eg = form<EditGeometryWindow>();
    EXPECT_EQ(eg.HScroll5->Max(), 3);
    EXPECT_EQ(eg.HScroll4->Max(), 3);
    EXPECT_EQ(eg.HScroll4->Value(), 3);
    FaceInfoWindow& fe = form<FaceInfoWindow>();
    EXPECT_EQ(fe.VScroll1->Max(), 4);
    // This import leaves the vertex selector on point 1; the layout and slash-group imports leave
    // it on 0.
    EXPECT_EQ(fe.VScroll1->Value(), 1);
    EXPECT_EQ(fe.Text9->Text(), "4");
    EXPECT_EQ(fe.VScroll2->Max(), 3);
    EXPECT_EQ(fe.VScroll2->Value(), 1);
    EXPECT_EQ(fe.Text10->Text(), "3");
}

TEST_F(ObjWindowTest, OtherViewModesStayAndOffFacesComeInWithTheOption) {
    options().Option5->setValue(true);  // top view
    // With this option a line that starts with "#f" is read as a face. The face comes in switched
    // on, as its line in the file does not set the flag.
    obj().Check7->setValue(1);
    choose(obj().Command25, put("off.obj", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n#f 3 2 1\n"));
    EXPECT_TRUE(options().Option5->Value());
    EXPECT_EQ(store().header(0).maxfaces, 2);
    EXPECT_EQ(corners(0, 2), (std::array<int, 3>{3, 2, 1}));
    EXPECT_EQ(store().face(0, 2).OnFlag, 1);
}

// Each selector's change handler runs in step 9's order and sees the maxima set before it; the view
// mode follows the whole cascade, the status line comes after it.
TEST_F(ObjWindowTest, TheOtherWindowsFollowInTheCascadesOrder) {
    FaceInfoWindow& fe = watchCascade();
    ViewOptionsWindow& vo = options();
    // The shared watch list is extended by the face selector, which this import sets last; its
    // maximum is logged to show that it was set before the value.
    watch(fe.VScroll2, "selected face, max", max(fe.VScroll2));
    // The original handler is kept and called from the wrapper, so the view mode still changes
    // while the moment and the status text at that moment are logged.
    Handler view3d = vo.Option4->onClick;
    vo.Option4->onClick = [&] {
        log.push_back("View 3D, status '" + obj().Label1->Caption() + "'");
        view3d();
    };
    choose(obj().Command25, put("five.obj", "v 0 0 0\nv 1 0 0\nv 0 1 0\nv 1 1 0\nv 2 2 0\nf 1 2 3 4\n"));
    // The two numbers in an entry are the selector's value and the maximum seen at that time. The
    // face range's end is handled while the start's maximum is still 1, whereas the point range's
    // start already has its new maximum of 5. The empty status proves that the counts are written
    // after the view mode changes.
    EXPECT_EQ(log,
              (std::vector<std::string>{"face range end, start max 2 1", "point range end, start max 5 5",
                                        "edit face end, start max 2 2", "selected vertex, max 1 5",
                                        "selected face, max 1 2", "View 3D, status ''"}));
    EXPECT_EQ(obj().Label1->Caption(), "faces 2 points 5");
}

TEST_F(ObjWindowTest, AVertexOnlyFileGivesNoFacesAndRunsTheCascadeToItsEnd) {
    // Sets the pivot's x to -1. The file's first x is 1, so the part moves by -2 and the second
    // point goes from 4 to 2.
    precise().Text5->setText("-1");
    choose(obj().Command25, put("points.obj", "v 1 2 3\nv 4 5 6\n"));
    EXPECT_EQ(store().header(0).maxfaces, 0);
    EXPECT_EQ(store().header(0).maxpoints, 2);
    EXPECT_EQ(obj().Label1->Caption(), "faces 0 points 2");
    EXPECT_EQ(options().FaceRangeEnd(), 0);
    EXPECT_EQ(options().HScroll7->Max(), 0);
    EXPECT_EQ(precise().PointRangeEnd(), 2);
    FaceInfoWindow& fe = form<FaceInfoWindow>();
    EXPECT_EQ(fe.Text9->Text(), "2");
    // With no faces the face selectors come down to 0 and the cascade still goes on to the
    // placement.
    EXPECT_EQ(fe.VScroll2->Max(), 0);
    EXPECT_EQ(fe.Text10->Text(), "0");
    EXPECT_EQ(store().point(0, 1).X, -1) << "placed on the pivot after the cascade";
    EXPECT_EQ(store().point(0, 2).X, 2);
}

// A face range starting at 0 takes in face 0, whose corners may lie outside the store: it is
// skipped and the import still places the part.
TEST_F(ObjWindowTest, AFaceRangeFromZeroSkipsFaceZeroAndStillPlacesThePart) {
    // A corner number that no point record has. Following it would read outside the store, so the
    // import must pass over face 0 when the face range includes it.
    store().face(0, 0).corner1pt = -5;
    store().face(0, 0).OnFlag = 0;
    options().HScroll7->setValue(0);
    precise().Text5->setText("100");
    choose(obj().Command25, put("tri.obj", "v 1 2 3\nv 4 5 6\nv 7 8 9\nf 1 2 3\n"));
    EXPECT_EQ(options().FaceRangeStart(), 0);
    EXPECT_EQ(store().face(0, 0).OnFlag, 0);
    // The offset is 100 - 1 = 99, which takes the third point from 7 to 106; a placement cut short
    // by face 0 would leave the values read from the file.
    EXPECT_EQ(store().point(0, 1).X, 100);
    EXPECT_EQ(store().point(0, 3).X, 106);
}

struct Refusal {
    const char* name;
    std::string text;  // the file's contents; "<none>": no file at all
    const char* scale;
    const char* reason;  // a piece of the read message; null: the too-large message, "" no message
};

void PrintTo(const Refusal& c, std::ostream* os) { *os << c.name; }

// Inherits the window fixture and adds the table row as parameter, so that each refusal runs as a
// test of its own with a freshly started program.
class ObjImportRefusal : public ObjWindowTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(ObjImportRefusal, LeavesThePartAndTheWindowsAsTheyWere) {
    const Refusal& c = GetParam();
    lay(0, {{5, 5, 5}, {6, 6, 6}, {7, 7, 7}}, {{1, 2, 3}});
    // A maximum that fits the old part. A cascade run by mistake would change it, which makes it a
    // marker for the check below.
    options().HScroll5->setMax(1);
    options().HScroll5->setValue(1);
    const PartSnapshot before = PartSnapshot::of(0);
    ObjWindow& w = obj();
    w.Text4->setText(c.scale);
    w.Label1->setCaption("faces 1 points 3");
    // The marker text stands for a path that is not created; the other rows are written to disk
    // first.
    const std::string file = c.text == "<none>" ? dir + "/missing.obj" : put("bad.obj", c.text);
    precise();  // the windows the import reads exist, with their own start-up redraws
    RedrawCounter redraws;
    choose(w.Command25, file);

    EXPECT_EQ(w.Text13->Text(), file) << "the path box takes the chosen name";
    EXPECT_TRUE(PartSnapshot::of(0) == before);
    EXPECT_EQ(redraws.take(), 0);
    EXPECT_EQ(w.Label1->Caption(), "faces 1 points 3");
    EXPECT_EQ(options().HScroll5->Max(), 1) << "no cascade";
    // The null test comes first because a null reason must not be read through; it goes on to the
    // last check, which takes it as the too-large message.
    if (c.reason && !*c.reason) {
        EXPECT_TRUE(fake.messages.shown.empty());
        return;
    }
    EXPECT_TRUE(showedRefusal(fake.messages, file, c.reason));
}

// The rows cover the failures in turn: opening, reading a line, checking corners against the
// points, finding no points, exceeding the capacity and scaling. In the last row the file itself
// is readable; 10 times 1e308 leaves the range of a double, and the import stops without a
// message.
INSTANTIATE_TEST_SUITE_P(
    Refusals, ObjImportRefusal,
    ::testing::Values(Refusal{"a missing file", "<none>", "1", "file not found"},
                      Refusal{"a bad line", "v 1 2 3\nv 1 x 3\n", "1", "line 2 holds \"x\""},
                      Refusal{"a corner beyond the points", "v 1 2 3\nv 4 5 6\nv 7 8 9\nf 1 2 9\n", "1",
                              "names point 9"},
                      Refusal{"no vertex line", "# empty\n", "1", "no vertex line"},
                      Refusal{"too many points",
                              [] {
                                  std::string s;
                                  // One line more than the 23000 point records that a slot takes.
                                  for (int i = 0; i < 23001; ++i) s += "v 1 2 3\n";
                                  return s;
                              }(),
                              "1", nullptr},
                      Refusal{"a scale beyond the doubles", "v 10 0 0\nv 1e308 0 0\n", "1e308", ""}),
    PrintedName());

TEST_F(ObjWindowTest, HiddenCommandsAndUnboundProceduresCalledDirectly) {
    ObjWindow& w = obj();
    // "save -seamless quads": the profile grid rounded to 3 decimals, no file written.
    const std::string named = put("named.obj", "untouched\r\n");
    w.Text13->setText(named);
    // Both values lie halfway at three decimals and go to the even digit: 1.0005 to 1.000 and
    // -2.0015 to -2.002.
    store().profilePoint(4, 2).X = 1.0005;
    store().profilePoint(4, 2).Z = -2.0015;
    w.Command9->press();
    EXPECT_EQ(store().profilePoint(4, 2).X, 1);
    EXPECT_EQ(store().profilePoint(4, 2).Z, -2.002);
    EXPECT_EQ(contentsOf(QString::fromStdString(named)), "untouched\r\n");
    w.Command8->press();  // "cac normals" does nothing

    // The hidden "use Groups" copies its value into both group options.
    w.Check2->setValue(0);
    EXPECT_EQ(w.Check1->Value(), 0);
    // Setting one of the two options by hand first shows that the copy is written to both,
    // whatever they held.
    w.Check1->setValue(1);
    w.Check2->setValue(1);
    EXPECT_EQ(w.Check1->Value(), 1);
    EXPECT_EQ(w.Check13->Value(), 1);

    // The folder list shows its folder's OBJ files; picking one names it in the path box.
    put("a.obj", "");
    put("b.txt", "");
    w.Dir1->setPath(dir);
    EXPECT_EQ(w.File1->Path(), QDir(QString::fromStdString(dir)).absolutePath().toStdString());
    // The two are a.obj and the named.obj written at the start; b.txt does not match the pattern.
    // The list is sorted, so a.obj is entry 0.
    ASSERT_EQ(w.File1->ListCount(), 2);
    EXPECT_EQ(w.File1->List(0), "a.obj");
    w.File1->setListIndex(0);
    EXPECT_EQ(w.Text13->Text(), w.Dir1->Path() + "/a.obj");

    expectUnboundProcedures(w, w.Dir1->Path() + "/a.obj");
}

// ---------------------------------------------------------------------------------------------
// The texture imports

namespace {

// Four rows and two faces, as the export writes one part with its texture numbers.
const char* const kUvFile =
    "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nvt 0 0\nvt 0.5 0\nvt 0.5 0.5\nvt 0 0.5\n"
    "f 1/1 2/2 3/3\n#f 1/4 2/3 3/2\nf 1/1 3/3 4/4\n";

// Three rows and one face.
const char* const kLayoutFile = "vt 0.5 0.5\nvt 1 0.5\nvt 1 1\nf 1/1 2/2 3/3\n";

}  // namespace

// Runs the import on a part that has more faces than the file. The tables must be filled as far as
// the file reaches and keep their old values beyond it, while the geometry, the selectors and the
// view are compared with their state before.
TEST_F(ObjWindowTest, TextureImportFillsTheTextureTablesOnly) {
    lay(0, {{5, 5, 5}, {6, 6, 6}, {7, 7, 7}}, {{1, 2, 3}, {3, 2, 1}, {2, 2, 2}});
    // The selection marks are cleared beforehand, so that the ones found set afterwards come from
    // the import.
    for (int k = 1; k <= 5; ++k) store().selection(0, k) = 0;
    // The file has two face rows, so the third face's corner must keep this marker.
    store().face(0, 3).UvCorner1 = 9;
    store().header(0).PartName = "part";
    obj().Label1->setCaption("status");
    const int faceRangeMax = options().HScroll5->Max();
    RedrawCounter redraws;
    const std::string file = put("exported.obj", kUvFile);
    choose(obj().Command6, file);

    ASSERT_EQ(fake.files.requests.size(), 1u);
    const FileDialogRequest& asked = fake.files.requests[0];
    EXPECT_EQ(asked.title, "Open");
    EXPECT_EQ(asked.startFolder, ProgramPath("objs").toStdString());
    EXPECT_EQ(asked.filter, "All Files (*.obj*)|*.obj*");
    EXPECT_FALSE(asked.save);
    EXPECT_EQ(obj().Text13->Text(), file);
    EXPECT_TRUE(fake.messages.shown.empty());

    const PartHeader& h = store().header(0);
    EXPECT_EQ(h.UvCount, 4);
    EXPECT_EQ(h.UvFaceCount, 2) << "the off face is not a row";
    // Row 3 of the file is (0.5, 0.5) and row 4 is (0, 0.5); they go to the records of points 3
    // and 4, although the part has only three points.
    EXPECT_EQ(store().point(0, 3).U, 0.5);
    EXPECT_EQ(store().point(0, 4).V, 0.5);
    const FaceRecord &r1 = store().face(0, 1), &r2 = store().face(0, 2);
    EXPECT_EQ((Corners{r1.UvCorner1, r1.UvCorner2, r1.UvCorner3}), (Corners{1, 2, 3}));
    EXPECT_EQ((Corners{r2.UvCorner1, r2.UvCorner2, r2.UvCorner3}), (Corners{1, 3, 4}));
    EXPECT_EQ(store().face(0, 3).UvCorner1, 9);
    // The marks follow the number of texture rows, 4, and not the number of points, 3.
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(store().selection(0, k), 1) << k;
    EXPECT_EQ(store().selection(0, 5), 0);

    // Geometry, counts, name, windows and view stay.
    EXPECT_EQ(h.maxpoints, 3);
    EXPECT_EQ(h.maxfaces, 3);
    EXPECT_EQ(h.PartName, "part");
    EXPECT_EQ(store().point(0, 2).X, 6);
    EXPECT_EQ(corners(0, 2), (std::array<int, 3>{3, 2, 1}));
    EXPECT_EQ(obj().Label1->Caption(), "status");
    EXPECT_EQ(options().HScroll5->Max(), faceRangeMax);
    EXPECT_EQ(redraws.take(), 0);
}

// The texture rows become the points of a flat part. The slot is first filled with a larger part
// that carries a group, texture data and a name, to show which of these the import replaces and
// which it leaves.
TEST_F(ObjWindowTest, LayoutImportMakesAFlatPartAtHeightTen) {
    lay(1, {{5, 5, 5}, {6, 6, 6}, {7, 7, 7}, {8, 8, 8}}, {{1, 2, 3}, {3, 2, 1}});
    store().face(1, 1).group = 4;
    store().face(1, 1).UvCorner2 = 3;
    store().point(1, 2).U = 0.75;
    store().header(1).UvCount = 7;
    store().header(1).PartName = "kept";
    // Record 4 lies beyond the three new points, and its other data serve to show that the slot is
    // not cleared as a whole.
    store().selection(1, 4) = 0;
    options().HScroll4->setValue(1);
    options().Option1->setValue(true);  // profile mode
    obj().Text4->setText("100");
    RedrawCounter redraws;
    const std::string file = put("layout.obj", kLayoutFile);
    choose(obj().Command7, file);

    EXPECT_TRUE(fake.messages.shown.empty());
    ASSERT_EQ(fake.files.requests.size(), 1u);
    EXPECT_EQ(fake.files.requests[0].filter, "All Files (*.obj*)|*.obj*");
    EXPECT_EQ(obj().Text13->Text(), file);
    const PartHeader& h = store().header(1);
    EXPECT_EQ(h.maxpoints, 3);
    EXPECT_EQ(h.maxfaces, 1);
    EXPECT_EQ(h.minpoints, 1);
    EXPECT_EQ(h.minfaces, 1);
    std::vector<XYZ> points;
    for (int k = 1; k <= 3; ++k)
        points.push_back(XYZ{store().point(1, k).X, store().point(1, k).Y, store().point(1, k).Z});
    // Scaled by 100 the rows are (50, 50), (100, 50) and (100, 100). The part is then moved so
    // that point 1 lies at (0, 0, 10), which takes 50 from both coordinates of the others.
    EXPECT_EQ(points, (std::vector<XYZ>{{0, 0, 10}, {50, 0, 10}, {50, 50, 10}}));
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(store().selection(1, k), 1) << k;
    EXPECT_EQ(store().point(1, 4).X, 8) << "records beyond the new points stay";
    EXPECT_EQ(corners(1, 1), (std::array<int, 3>{1, 2, 3}));
    EXPECT_EQ(store().face(1, 1).OnFlag, 1);
    // Index 3 is x of the second corner and index 8 is z of the third, so both the scaling and the
    // height have reached the copies.
    EXPECT_EQ(store().face(1, 1).CornerCoords[3], 50) << "corner copies follow the placed points";
    EXPECT_EQ(store().face(1, 1).CornerCoords[8], 10);
    EXPECT_EQ(obj().Label1->Caption(), "faces 1 points 3");
    EXPECT_EQ(options().Label3->Caption(), "faces 1 points 3");
    EXPECT_TRUE(options().Option4->Value()) << "out of profile mode into View 3D";
    EXPECT_GT(redraws.take(), 0);

    // Name, groups and texture tables stay.
    EXPECT_EQ(h.PartName, "kept");
    EXPECT_EQ(h.UvCount, 7);
    EXPECT_EQ(store().face(1, 1).group, 4);
    EXPECT_EQ(store().face(1, 1).UvCorner2, 3);
    EXPECT_EQ(store().point(1, 2).U, 0.75);

    // The selectors follow: face range and point range end at the last, Face Info/Edit shows point 0
    // and face 1.
    EXPECT_EQ(options().FaceRangeEnd(), 1);
    EXPECT_EQ(options().HScroll7->Max(), 1);
    EXPECT_EQ(precise().HScroll25->Value(), 3);
    EXPECT_EQ(precise().HScroll20->Max(), 3);
    EXPECT_EQ(form<EditGeometryWindow>().HScroll4->Value(), 1);
    FaceInfoWindow& fe = form<FaceInfoWindow>();
    // The layout import ends on vertex 0, unlike the geometry import through Command25, while the
    // vertex box shows the count.
    EXPECT_EQ(fe.VScroll1->Value(), 0);
    EXPECT_EQ(fe.Text9->Text(), "3");
    EXPECT_EQ(fe.VScroll2->Value(), 1);
    EXPECT_EQ(fe.Text10->Text(), "1");
}

// The selectors' handlers run in the table's order, each seeing the maxima set before it, while the
// points are scaled but not yet moved; the view mode follows, then the status texts.
TEST_F(ObjWindowTest, TheLayoutImportsCascadeRunsInItsOrder) {
    FaceInfoWindow& fe = watchCascade();
    ViewOptionsWindow& vo = options();
    // The face selector logs the vertex box instead of a maximum, to show that the box already
    // holds 5 when the face selector's handler runs.
    watch(fe.VScroll2, "selected face, vertex box", [&fe] { return fe.Text9->Text(); });
    Handler view3d = vo.Option4->onClick;
    vo.Option4->onClick = [&] {
        // The coordinate is logged with the status because it shows how far the import has come
        // when the view mode changes: scaled, but not yet placed.
        log.push_back("View 3D, status '" + obj().Label1->Caption() + "', point 2 x " +
                      NumberText(store().point(1, 2).X));
        view3d();
    };
    obj().Text4->setText("2");
    choose(obj().Command7, put("quad.obj", "vt 1 0\nvt 2 0\nvt 2 2\nvt 1 2\nvt 0 0\nf 1/1 2/2 3/3 4/4\n"));
    // Point 2 has x 2 in the file and 4 after scaling, which is the value in the last entry. Point
    // 1 scales to 2 and has to end at 0, so the part then moves by -2: point 2 ends at 2, and
    // point 5 goes from 0 to -2.
    EXPECT_EQ(log,
              (std::vector<std::string>{"face range end, start max 2 1", "point range end, start max 5 5",
                                        "edit face end, start max 2 2", "selected vertex, max 0 5",
                                        "selected face, vertex box 1 5", "View 3D, status '', point 2 x 4"}));
    EXPECT_EQ(obj().Label1->Caption(), "faces 2 points 5");
    EXPECT_EQ(store().point(1, 2).X, 2);
    EXPECT_EQ(store().point(1, 5).X, -2);
}

TEST_F(ObjWindowTest, LayoutImportKeepsTheFlagsBelowTheFaceRange) {
    lay(0, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{1, 2, 3}, {1, 2, 3}, {1, 2, 3}});
    store().face(0, 1).OnFlag = 0;
    store().face(0, 2).OnFlag = 0;
    options().HScroll5->setMax(3);
    options().HScroll5->setValue(3);
    // The maxima are raised before the values, as a value above the maximum would be cut down to
    // it. The range becomes 2 to 3.
    options().HScroll7->setMax(3);
    options().HScroll7->setValue(2);
    options().Option5->setValue(true);  // top view stays
    choose(obj().Command7,
           put("layout.obj", "vt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\nf 1/1 2/2 3/3 4/4\nf 1/1 3/3 4/4\n"));
    // The quad gives two faces and the triangle one, so the count stays at 3 and the range set
    // above still fits.
    EXPECT_EQ(store().header(0).maxfaces, 3);
    EXPECT_EQ(options().FaceRangeStart(), 2);
    // Only faces inside the range are switched on. Face 1 was off and lies below the range, while
    // face 2 was off and lies inside it.
    EXPECT_EQ(store().face(0, 1).OnFlag, 0);
    EXPECT_EQ(store().face(0, 2).OnFlag, 1);
    EXPECT_EQ(store().face(0, 3).OnFlag, 1);
    EXPECT_TRUE(options().Option5->Value());
}

namespace {

// A part of three points and one face with texture data, the status line and the face range set.
class ObjRefusalTest : public ObjWindowTest {
protected:
    void SetUp() override {
        ObjWindowTest::SetUp();
        lay(0, {{5, 5, 5}, {6, 6, 6}, {7, 7, 7}}, {{1, 2, 3}});
        // Texture counts, a corner number and an off face give the snapshot something to lose: an
        // import that wrote part of its result before refusing would differ in one of them.
        store().header(0).UvCount = 2;
        store().header(0).UvFaceCount = 1;
        store().face(0, 1).UvCorner3 = 2;
        store().face(0, 1).OnFlag = 0;
        options().HScroll5->setMax(1);
        options().HScroll5->setValue(1);
        obj().Label1->setCaption("faces 1 points 3");
        // Opens the window during set-up, so that its own first redraws are not counted against a
        // refused import.
        precise();
    }
    // Chooses `file` ("": cancels) with the button: the path box takes the name, and the part, the
    // status line and the selectors stay; `shown` is a piece of the one message shown (null: the
    // too-large message; "": none).
    void expectRefusal(CommandButton* button, const std::string& file, const char* shown) {
        ObjWindow& w = obj();
        w.Text13->setText("before");
        const PartSnapshot before = PartSnapshot::of(0);
        // The helper is called several times in one test, so messages of the case before are
        // dropped; the check for a single message depends on it.
        fake.messages.shown.clear();
        RedrawCounter redraws;
        choose(button, file);

        // The path box takes the name as soon as one is chosen, even if the file is then refused.
        // A cancelled dialog leaves the earlier text.
        EXPECT_EQ(w.Text13->Text(), file.empty() ? "before" : file);
        EXPECT_TRUE(PartSnapshot::of(0) == before);
        EXPECT_EQ(redraws.take(), 0);
        EXPECT_EQ(w.Label1->Caption(), "faces 1 points 3");
        EXPECT_EQ(options().HScroll5->Max(), 1);
        // Null has to be told apart before the first character is read. It is passed on to the
        // last check, where it selects the too-large message.
        if (shown && !*shown)
            EXPECT_TRUE(fake.messages.shown.empty());
        else
            EXPECT_TRUE(showedRefusal(fake.messages, file, shown));
    }
};

}  // namespace

// Every refusal of either import leaves the part, the status line and the selectors as they were
// and shows at most one message; cancelling the dialog also keeps the path box.
TEST_F(ObjRefusalTest, TextureImportRefusalsChangeNothing) {
    ObjWindow& w = obj();
    struct Case {
        const char* name;
        std::string file;   // "": the dialog is cancelled
        const char* scale;  // of the layout import
        const char* shown;  // words of the message; null: the too-large message; "": none
    };
    // The files are written while this table is built, so they are in place before the first
    // button is pressed and both buttons read the same ones.
    const std::vector<Case> cases = {
        {"cancelled", "", "1", ""},
        {"a missing file", dir + "/missing.obj", "1", "file not found"},
        {"no texture rows", put("rows.obj", "v 0 0 0\nv 1 1 1\n"), "1", "no texture coordinate line"},
        {"a face without texture numbers", put("plain.obj", "vt 0 0\nvt 1 1\nvt 1 0\nf 1 2 3\n"), "1",
         "a corner without a texture number"},
        {"a texture number beyond the rows", put("beyond.obj", "vt 0 0\nvt 1 1\nf 1/1 2/2 3/3\n"), "1",
         "names texture coordinate 3"},
        {"too many rows", put("many.obj", repeated("vt 0 0\n", 23001)), "1", nullptr},
        {"a scale beyond the doubles", put("huge.obj", kLayoutFile), "1e308", ""},
    };
    for (CommandButton* button : {w.Command6, w.Command7}) {
        for (const Case& c : cases) {
            // The scale only matters to the layout; the texture import reads the huge file.
            if (button == w.Command6 && std::string(c.scale) != "1") continue;
            SCOPED_TRACE(button->objectName().toStdString() + ": " + c.name);
            // Set for each case, because the last one leaves a huge scale behind and the second
            // button starts again with the first case.
            w.Text4->setText(c.scale);
            expectRefusal(button, c.file, c.shown);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The slash-group import and the imports of three-number texture rows

// At scale 0.5 point 1 lands on the pivot and every other record of the slot moves with it; only
// the faces of the FaceRange are switched on; the selectors follow, Face Info/Edit at point 0.
TEST_F(ObjWindowTest, SlashGroupImportScalesPlacesAndCountsThePart) {
    // Watching the cascade makes part 1 current and turns the profile mode on, so the part is laid
    // in slot 1 afterwards.
    FaceInfoWindow& fe = watchCascade();  // part 1, profile mode
    lay(1, {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}, {5, 5, 5}},
        {{1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {3, 4, 5}});
    for (int f = 1; f <= 4; ++f) {
        store().face(1, f).OnFlag = 0;
        store().face(1, f).group = 6;
        store().face(1, f).UvCorner1 = 2;
    }
    store().header(1).UvCount = 9;
    // A value in the last record shows that the placement moves the slot to its very end and that
    // only x differs from the records' usual (1, 1, 1).
    store().point(1, 23000).X = 100;
    options().HScroll5->setMax(4);
    options().HScroll7->setMax(4);
    options().HScroll7->setValue(2);  // faces below 2 keep their flags
    // Moving the sliders during set-up has run the watched handlers, so their entries are removed
    // before the import.
    log.clear();
    pivotAt10_20_30();
    obj().Text4->setText("0.5");
    const std::string file =
        put("bryce.obj",
            "mtllib a.mtl\nv 2 4 6\nv 4 4 6\nvt 0 0\nv 2 8 6\nvn 0 0 1\nv 2 4 10\nusemtl m\n"
            "f 1/1/1 2/1/1 3/1/1 4/1/1\n#f 4/1 3/1 2/1\nf  3//1 2//1 1//1\n");
    RedrawCounter redraws;
    // The file mixes in the lines other programs write: a library, normals, a material, texture
    // rows between the vertices and a double space after "f". None of them may disturb the
    // numbering of the four vertices.
    choose(obj().Command1, file);
    EXPECT_TRUE(fake.messages.shown.empty());
    EXPECT_GT(redraws.take(), 0);

    ASSERT_EQ(fake.files.requests.size(), 1u);
    const FileDialogRequest& asked = fake.files.requests[0];
    EXPECT_EQ(asked.title, "Open");
    EXPECT_EQ(asked.filter, "All Files (*.obj*)|*.obj*");
    EXPECT_EQ(asked.startFolder, ProgramPath("objs").toStdString());
    EXPECT_EQ(obj().Text13->Text(), file);

    expectImported(1, file, 4, 3);  // the quad gives two faces, the off face none
    EXPECT_EQ(store().header(1).UvCount, 9);
    const auto at = [](int n) { return pointAt(1, n); };
    // File points (x, z, y) halved: (1, 3, 2), (2, 3, 2), (1, 3, 4), (1, 5, 2); offset (9, 17, 28).
    EXPECT_EQ(at(1), (XYZ{10, 20, 30}));
    EXPECT_EQ(at(2), (XYZ{11, 20, 30}));
    EXPECT_EQ(at(3), (XYZ{10, 20, 32}));
    EXPECT_EQ(at(4), (XYZ{10, 22, 30}));
    EXPECT_EQ(at(5), (XYZ{14, 22, 33})) << "records beyond the file move by the same offset";
    EXPECT_EQ(at(23000), (XYZ{109, 18, 29})) << "from (100, 1, 1)";
    EXPECT_EQ(corners(1, 1), (std::array<int, 3>{1, 2, 3}));
    EXPECT_EQ(corners(1, 2), (std::array<int, 3>{1, 3, 4}));
    EXPECT_EQ(corners(1, 3), (std::array<int, 3>{3, 2, 1}));
    // Face 4 lies beyond the three new faces and keeps its old corners.
    EXPECT_EQ(corners(1, 4), (std::array<int, 3>{3, 4, 5}));
    EXPECT_EQ(store().face(1, 1).OnFlag, 0) << "below the FaceRange";
    EXPECT_EQ(store().face(1, 2).OnFlag, 1);
    EXPECT_EQ(store().face(1, 3).OnFlag, 1);
    EXPECT_EQ(store().face(1, 4).OnFlag, 0) << "beyond the new faces";
    for (int f = 1; f <= 4; ++f) {
        EXPECT_EQ(store().face(1, f).group, 6) << f;
        EXPECT_EQ(store().face(1, f).UvCorner1, 2) << f;
    }
    // Index 5 is z of the second corner, point 2 at (11, 20, 30). Index 7 in the next face is y of
    // the third corner, point 4 at (10, 22, 30).
    EXPECT_EQ(store().face(1, 1).CornerCoords[5], 30) << "corner copies follow the placed points";
    EXPECT_EQ(store().face(1, 2).CornerCoords[7], 22);

    EXPECT_EQ(obj().Label1->Caption(), "faces 3 points 4");
    EXPECT_EQ(options().Label3->Caption(), obj().Label1->Caption());
    EXPECT_TRUE(options().Option4->Value()) << "out of profile mode into View 3D";
    // The start's maximum is still the old 4 while the end of the face range is handled, and the
    // vertex selector goes to 0. The face selector is not watched here, so it has no entry.
    EXPECT_EQ(log,
              (std::vector<std::string>{"face range end, start max 3 4", "point range end, start max 4 4",
                                        "edit face end, start max 3 3", "selected vertex, max 0 4"}));
    EXPECT_EQ(fe.VScroll1->Value(), 0);
    EXPECT_EQ(fe.Text9->Text(), "4");
    EXPECT_EQ(fe.VScroll2->Value(), 1);
    EXPECT_EQ(fe.Text10->Text(), "3");
}

// Another window's copy of the command runs it with its own settings.
TEST_F(ObjWindowTest, SlashGroupImportTakesItsCallersSettings) {
    Label status(nullptr, "status", "");
    std::vector<std::string> steps;
    ObjSlashFaceImport import;
    import.path = put("named.obj", "v 1 2 3\nv 3 2 1\nv 0 0 0\nf 1/1 2/2 3/3\n");
    import.partName = "";
    import.scale = 2;
    import.status = &status;
    // The standard range steps come first and the two given here are added to them. The import
    // keeps only a pointer to the list, so the list has to live until the last call.
    const std::vector<SelectorStep> cascade =
        ObjRangeCascade({{Selector::SelectedVertex, SelectorSetting::Max, CascadeValue::Points},
                         {Selector::SelectedVertex, SelectorSetting::Value, CascadeValue::One}});
    import.cascade = &cascade;
    import.afterPlacement = [&] {
        // Runs between the placement and the corner refresh. Point 1 scales from 1 to 2 and is
        // placed at 0, while the corner copy still holds the scaled 2.
        steps.push_back("after placement, point 1 x " + NumberText(store().point(0, 1).X) + ", corner copy " +
                        NumberText(store().face(0, 1).CornerCoords[0]));
};
obj().Label1->setCaption("kept");
EXPECT_TRUE(RunObjSlashFaceImport(import));
EXPECT_EQ(steps, (std::vector<std::string>{"after placement, point 1 x 0, corner copy 2"}));
EXPECT_EQ(store().face(0, 1).CornerCoords[0], 0) << "the corner refresh follows";
EXPECT_EQ(store().header(0).PartName, "");
// The third coordinate set aside, point 2 shows both steps in x: 3 scales to 6 and moves by -2 to
// 4.
EXPECT_EQ(store().point(0, 2).X, 4);
EXPECT_EQ(status.Caption(), "faces 1 points 3");
// The counts go to the label handed over, so the window's own status line keeps its text.
EXPECT_EQ(obj().Label1->Caption(), "kept");
EXPECT_EQ(form<FaceInfoWindow>().VScroll1->Value(), 1);
// The path is given in the settings, so the command asks for no file.
EXPECT_TRUE(fake.files.requests.empty());

import.path = dir + "/missing.obj";
EXPECT_FALSE(RunObjSlashFaceImport(import));
// A refused import returns before the hook is reached, so the list has not grown.
EXPECT_EQ(steps.size(), 1u);
EXPECT_TRUE(showedRefusal(fake.messages, import.path, "file not found"));
}

namespace {

// The example of three-number rows.
const char* const kUvwFile =
    "v 9 9 9\nvt 0.25 0.5 0\nvt 0.75 0.5 0\nvt 0.5 1 0\nvn 0 0 1\ng part\nf 7/1 8/2 9/3/5\n";

}  // namespace

// The points are the rows less row 1, times the scale, with 10 added to the height. At scale 100,
// row 2 gives (0.75 - 0.25) x 100 = 50. In the third case the third number goes from 1 to 3, which
// lifts the point to 12; rows of two numbers stay at 10.
TEST_F(ObjWindowTest, ThreeNumberLayoutImportMakesThePartAtScalesOneAndAHundred) {
    struct Case {
        const char* name;
        std::string text;
        const char* scale;
        std::vector<XYZ> points;
    };
    const std::vector<Case> cases = {
        {"scale 1", kUvwFile, "1", {{0, 0, 10}, {0.5, 0, 10}, {0.25, 0.5, 10}}},
        {"scale 100", kUvwFile, "100", {{0, 0, 10}, {50, 0, 10}, {25, 50, 10}}},
        {"a non-zero w",
         "vt 0 0 1\nvt 1 0 3\nvt 1 1 1\nf 1/1 2/2 3/3\n",
         "1",
         {{0, 0, 10}, {1, 0, 12}, {1, 1, 10}}},
        {"rows of two numbers",
         "vt 0 0\nvt 1 0\nvt 1 1\nf 1/1 2/2 3/3\n",
         "2",
         {{0, 0, 10}, {2, 0, 10}, {2, 2, 10}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Laid again for each case, because the import before has replaced the points and the
        // first face.
        lay(0, {{5, 5, 5}, {6, 6, 6}, {7, 7, 7}, {8, 8, 8}}, {{1, 2, 3}, {4, 3, 2}});
        store().face(0, 1).group = 4;
        store().face(0, 1).UvCorner2 = 3;
        store().point(0, 2).U = 0.75;
        store().header(0).UvCount = 7;
        store().header(0).UvFaceCount = 2;
        store().header(0).PartName = "kept";
        obj().Text4->setText(c.scale);
        // Makes the check for exactly one request hold in each round of the loop.
        fake.files.requests.clear();
        const std::string file = put("uvw.obj", c.text);
        choose(obj().Command16, file);
        EXPECT_TRUE(fake.messages.shown.empty());
        ASSERT_EQ(fake.files.requests.size(), 1u);
        EXPECT_EQ(fake.files.requests[0].filter, "All Files (*.obj*)|*.obj*");
        EXPECT_EQ(obj().Text13->Text(), file);

        const PartHeader& h = store().header(0);
        EXPECT_EQ(h.maxpoints, 3);
        EXPECT_EQ(h.maxfaces, 1);
        std::vector<XYZ> points;
        for (int k = 1; k <= 3; ++k)
            points.push_back(XYZ{store().point(0, k).X, store().point(0, k).Y, store().point(0, k).Z});
        EXPECT_EQ(points, c.points);
        EXPECT_EQ(store().point(0, 4).X, 8);
        // The corners come from the number after the slash: "7/1 8/2 9/3/5" gives 1 2 3. The
        // numbers before it name vertices the file does not have and are not used.
        EXPECT_EQ(corners(0, 1), (std::array<int, 3>{1, 2, 3}));
        EXPECT_EQ(corners(0, 2), (std::array<int, 3>{4, 3, 2}));
        // Index 5 is z of the second corner, so the third case proves that the copy takes the
        // raised height of 12.
        EXPECT_EQ(store().face(0, 1).CornerCoords[5], c.points[1].z);
        EXPECT_EQ(obj().Label1->Caption(), "faces 1 points 3");
        EXPECT_EQ(options().Label3->Caption(), "faces 1 points 3");
        EXPECT_EQ(options().FaceRangeEnd(), 1);
        EXPECT_EQ(form<FaceInfoWindow>().VScroll1->Value(), 0);

        // The name, the groups and the texture tables stay.
        EXPECT_EQ(h.PartName, "kept");
        EXPECT_EQ(h.UvCount, 7);
        EXPECT_EQ(h.UvFaceCount, 2);
        EXPECT_EQ(store().face(0, 1).group, 4);
        EXPECT_EQ(store().face(0, 1).UvCorner2, 3);
        EXPECT_EQ(store().point(0, 2).U, 0.75);
    }
}

// The texture import writes the texture tables, their counts and the selection of points 1 to
// UvCount; nothing else changes, no selector's handler runs and nothing is redrawn.
TEST_F(ObjWindowTest, ThreeNumberTextureImportChangesTheTextureTablesOnly) {
    FaceInfoWindow& fe = watchCascade();  // part 1
    watch(fe.VScroll2, "selected face", max(fe.VScroll2));
    lay(1, {{5, 5, 5}, {6, 6, 6}}, {{1, 2, 2}, {2, 1, 1}, {1, 1, 2}});
    for (int k = 1; k <= 5; ++k) store().selection(1, k) = 0;
    store().face(1, 3).UvCorner1 = 9;
    store().point(1, 4).U = 0.125;
    store().header(1).PartName = "part";
    obj().Label1->setCaption("status");
    options().Label3->setCaption("counts");
    const PartSnapshot part0 = PartSnapshot::of(0);
    // The expected state is a snapshot taken before the import with the permitted changes written
    // in by hand. A single comparison then covers each field the snapshot holds, including those
    // nobody thought of naming.
    PartSnapshot expected = PartSnapshot::of(1);
    const std::vector<UvRow> rows = {{0.25, 0.5}, {0.75, 0.5}, {0.5, 1}};
    for (size_t k = 0; k < rows.size(); ++k) {
        // Rows count from 0 in this list and points from 1 in the part, hence the shift by one.
        expected.points[k + 1].U = rows[k].U;
        expected.points[k + 1].V = rows[k].V;
        expected.selection[k + 1] = 1;
    }
    expected.faces[1].UvCorner1 = 1;
    expected.faces[1].UvCorner2 = 2;
    expected.faces[1].UvCorner3 = 3;
    expected.header.UvCount = 3;
    expected.header.UvFaceCount = 1;
    // The set-up has moved watched selectors, so the log starts empty only from here.
    log.clear();
    RedrawCounter redraws;
    const std::string file = put("uvw.obj", kUvwFile);
    choose(obj().Command17, file);

    EXPECT_TRUE(fake.messages.shown.empty());
    ASSERT_EQ(fake.files.requests.size(), 1u);
    EXPECT_EQ(fake.files.requests[0].filter, "All Files (*.obj*)|*.obj*");
    EXPECT_EQ(obj().Text13->Text(), file);
    EXPECT_TRUE(PartSnapshot::of(1) == expected);
    EXPECT_TRUE(PartSnapshot::of(0) == part0);
    EXPECT_EQ(store().point(1, 4).U, 0.125) << "rows beyond the new count keep theirs";
    // The text after the check is evaluated only when the check fails, and the log then has a
    // first entry to show.
    EXPECT_TRUE(log.empty()) << log.front();
    EXPECT_EQ(redraws.take(), 0);
    EXPECT_EQ(obj().Label1->Caption(), "status");
    EXPECT_EQ(options().Label3->Caption(), "counts");
    EXPECT_TRUE(options().Option1->Value()) << "the view mode stays";
}

// A file that cannot be read leaves the part and the windows as they were and says so once.
TEST_F(ObjRefusalTest, SlashAndThreeNumberImportRefusalsChangeNothing) {
    ObjWindow& w = obj();
    struct Case {
        const char* name;
        std::string file;     // "": the dialog is cancelled
        const char* shown;    // words of the message; null: the too-large message; "": none
        const char* slashes;  // the slash-group import's words, when they differ
    };
    const std::vector<Case> cases = {
        {"cancelled", "", "", nullptr},
        {"a missing file", dir + "/missing.obj", "file not found", nullptr},
        {"no lines of its kind", put("none.obj", "g nothing\n# here\n"), "no texture coordinate line",
         "no vertex line"},
        {"faces that name nothing", put("names.obj", "f 1/1 1/1 1/1\n"),
         "which the file does not hold (it holds 0", nullptr},
        {"a bad group", put("bad.obj", "v 0 0 0\nvt 0 0 0\nf 1/1 1/x 1/1\n"),
         "\"1/x\", which is not a corner", nullptr},
        {"a row without a number", put("row.obj", "v 0 0 0\nv 0 0\nvt 0\n"), "line 3 holds fewer than 2",
         "line 2 holds fewer than 3"},
        {"too many vertex and texture lines", put("many.obj", repeated("v 0 0 0\nvt 0 0 0\n", 23001)),
         nullptr, nullptr},
        {"too many faces", put("faces.obj", "v 0 0 0\nvt 0 0 0\n" + repeated("f 1/1 1/1 1/1\n", 7701)),
         nullptr, nullptr},
    };
    for (CommandButton* button : {w.Command1, w.Command17, w.Command16}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(button->objectName().toStdString() + ": " + c.name);
            // The separate words apply to Command1 alone, and only where a case gives them. A null
            // there means that the common words hold, which may themselves be null for the
            // too-large message.
            expectRefusal(button, c.file, button == w.Command1 && c.slashes ? c.slashes : c.shown);
        }
    }
}
