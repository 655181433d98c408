// The part library windows through their controls: ".obj parts" (shapes), "TXT Parts" (shapes2) and
// "Preset Parts" (Dialog): the folders and the path box, loading a part onto the edit pivot, the TXT
// loads and saves, the refusals, and the hidden buttons.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <functional>
#include <string>

#include "core/ProgramFolder.h"
#include "edit/ui/PreciseEditWindow.h"
#include "faces/ui/FaceInfoWindow.h"
#include "files/ui/ObjPartsWindow.h"
#include "files/ui/PresetPartsWindow.h"
#include "files/ui/TxtPartsWindow.h"
#include "model/ui/ModelWindowFixture.h"
#include "support/CaseNames.h"
#include "support/FileHelpers.h"
#include "view/ui/Redraw.h"
#include "view/ui/ViewOptionsWindow.h"

using namespace vx;
using namespace vxtest;

namespace {

// Four points (x, z, y in the file, at one hundredth) and three faces.
const char* const PartFileText =
    "v 1 3 2\r\nv 1.5 3 2\r\nv 1 3 2.5\r\nv 2 2 2\r\nf 1 2 3\r\nf 1 3 4\r\nf 2 3 4\r\n";

// Gives the full path as std::string, the form in which the windows' Path() and Text() are
// compared below.
std::string partsPath(const std::string& relative) {
    return ProgramPath(QString::fromStdString(relative)).toStdString();
}

// Moves the slider that holds the current part, so a test changes it the way a user would,
// independently of the part sliders in the library windows.
void setCurrentPart(int part) { form<ViewOptionsWindow>().HScroll4->setValue(part); }

// Picks the file in the window's list, as a click does.
void pickFile(PartLibraryWindow& w, const std::string& name) {
    // A name that is not listed selects nothing and reports nothing, so a test that depends on the
    // pick has to check the path box or the loaded part afterwards.
    for (int i = 0; i < w.File1->ListCount(); ++i)
        if (w.File1->List(i) == name) w.File1->setListIndex(i);
}

// Starts every test with two small parts: slots 0 and 1 each hold two points and one face, with
// different coordinates so that a mix-up shows. The three texts put the edit pivot at X 10, Y 20,
// Z 30, where a loaded part's first point is expected to land. The same wing.obj is written twice
// because the ".obj parts" and TXT windows fetch it from parts2, while the preset list reads from
// parts0.
struct PartLibraryFixture : ModelWindowFixture {
    void SetUp() override {
        ModelWindowFixture::SetUp();
        lay(0, {{7, 7, 7}, {8, 8, 8}}, {{1, 2, 1}});
        lay(1, {{9, 9, 9}, {1, 1, 1}}, {{2, 1, 2}});
        PreciseEditWindow& pe = form<PreciseEditWindow>();
        pe.Text5->setText("10");
        pe.Text9->setText("20");
        pe.Text3->setText("30");
        writeRaw(ProgramPath("parts2/wing.obj"), PartFileText);
        writeRaw(ProgramPath("parts0/wing.obj"), PartFileText);
    }

    // Face Info/Edit's face display as it will be with "This Face's Points only": the face range
    // narrowed to the face shown.
    static void narrowFaceRangeOnFaceDisplay() {
        // The replaced handler sets both ends of the face range to the face on display, so a load
        // that moves the display to face 1 also shrinks the range to 1..1. The display starts on
        // face 2 so that showing face 1 is a real change of the slider. A load that restores the
        // range afterwards ends at 3 for wing.obj; one that does not ends at 1.
        FaceInfoWindow& fe = form<FaceInfoWindow>();
        fe.VScroll2->onChange = [] {
            const int f = form<FaceInfoWindow>().VScroll2->Value();
            form<ViewOptionsWindow>().HScroll5->setValue(f);
            form<ViewOptionsWindow>().HScroll7->setValue(f);
        };
        fe.VScroll2->setMax(70);
        fe.VScroll2->showValue(2);
    }
};

// One way of loading wing.obj, with the two results that differ between the ways; everything else
// the test checks has to come out the same for each of them.
struct LoadCase {
    const char* name;
    int part;                            // the part the load goes into
    std::function<void(int part)> load;  // loads wing.obj into `part`
    int faceRangeEnd;                    // the face-range end afterwards
    const char* partName;
};
// googletest finds this overload through the argument's namespace and prints the case name on a
// failure instead of the raw bytes of the struct.
void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

class PartLoadTest : public PartLibraryFixture, public ::testing::WithParamInterface<LoadCase> {};

// "Get Shape" of the file picked in the list; the TXT window lists no OBJ files, so there the name
// is typed into the path box and the part takes no name from the list.
void getShapeWith(PartLibraryWindow& w, int part) {
    // The target slot is chosen first. The folder button has to come before the file name, because
    // it overwrites the path box with the folder's pattern; a name entered earlier would be lost.
    w.HScroll2->setValue(part);
    w.Command12->press();
    if (w.kind() == PartLibraryKind::Obj)
        pickFile(w, "wing.obj");
    else
        w.Text11->setText(w.File1->Path() + "/wing.obj");
    w.Command2->press();
}

}  // namespace

TEST_P(PartLoadTest, TheLoadedPartLandsOnThePivotWithEverythingOn) {
    const LoadCase& c = GetParam();
    // Has to run before the load: the expected range end of 3 or 1 tells the cases apart only if
    // the handler is already in place when the load moves the face display.
    narrowFaceRangeOnFaceDisplay();
    c.load(c.part);

    const int p = c.part;
    EXPECT_EQ(form<ViewOptionsWindow>().CurrentPart(), p);
    const PartHeader& h = store().header(p);
    EXPECT_EQ(h.maxpoints, 4);
    EXPECT_EQ(h.maxfaces, 3);
    EXPECT_EQ(h.PartName, c.partName);
    const PointRecord& first = store().point(p, 1);
    // The whole part is shifted so that its first point meets the pivot, and file units count a
    // hundredfold. Point 2 is 0.5 further along x in the file, so it lands at 10 + 0.5 * 100 = 60
    // with Y and Z unchanged.
    EXPECT_EQ((XYZ{first.X, first.Y, first.Z}), (XYZ{10, 20, 30})) << "point 1 on the edit pivot";
    const PointRecord& second = store().point(p, 2);
    EXPECT_EQ((XYZ{second.X, second.Y, second.Z}), (XYZ{60, 20, 30}));
    // Looks at the slot numbered MaxPointNumber, far past the four loaded points: a load switches
    // on the slots up to the limit, not just those it fills.
    EXPECT_EQ(store().selection(p, MaxPointNumber), 1);
    EXPECT_EQ(store().point(p, MaxPointNumber).OnFlag, 1);
    EXPECT_EQ(faceOnFlagsOf(store(), p, 3), (std::vector<int>{1, 1, 1}));
    // The loaded faces take the part number as their group, so a load into part 1 gives 1, 1, 1.
    EXPECT_EQ(faceGroupsOf(store(), p, 3), (std::vector<int>{p, p, p}));
    EXPECT_EQ(form<FaceInfoWindow>().VScroll1->Value(), 1);
    EXPECT_EQ(form<FaceInfoWindow>().Text9->Text(), "4");
    EXPECT_EQ(form<FaceInfoWindow>().Text10->Text(), "3");
    EXPECT_EQ(form<ViewOptionsWindow>().FaceRangeEnd(), c.faceRangeEnd);
    EXPECT_EQ(form<PreciseEditWindow>().HScroll25->Value(), 4);
    EXPECT_EQ(form<ViewOptionsWindow>().Label3->Caption(), "faces 3 points 4");
    // 1 - p names the other of slots 0 and 1, so the cases may only load into these two.
    EXPECT_EQ(store().header(1 - p).maxpoints, 2) << "the other part is untouched";
    EXPECT_TRUE(fake.messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PartLoadTest,
    ::testing::Values(LoadCase{"get shape part 0", 0, [](int p) { getShapeWith(form<ObjPartsWindow>(), p); },
                               3, "wing.obj"},
                      LoadCase{"get shape part 1", 1, [](int p) { getShapeWith(form<ObjPartsWindow>(), p); },
                               3, "wing.obj"},
                      // The TXT window's hidden "Get Shape" does not restore the face range.
                      LoadCase{"txt window get shape", 1,
                               [](int p) { getShapeWith(form<TxtPartsWindow>(), p); }, 1, ""},
                      LoadCase{"preset part 1 while its slider shows 0", 1,
                               [](int p) {
                                   // Only the current part is set to 1 and the window's own slider
                                   // is left alone, which shows that a preset load follows the
                                   // current part. Selecting the newly added last entry is what
                                   // starts the load; no button is pressed.
                                   PresetPartsWindow& d = form<PresetPartsWindow>();
                                   setCurrentPart(p);
                                   d.List1->AddItem("wing");
                                   d.List1->setListIndex(d.List1->ListCount() - 1);
                               },
                               3, "wing"}),
    PrintedName());

TEST_F(PartLibraryFixture, TheScaleBoxShowsATenthOfTheSliderAndGetShapeUsesIt) {
    ObjPartsWindow& s = form<ObjPartsWindow>();
    for (const auto& [value, text] :
         std::vector<std::pair<int, std::string>>{{0, "0"}, {-4000, "-400"}, {1000, "100"}}) {
        // The box shows the slider value divided by ten, sign included: -4000 gives -400.
        s.HScroll1->setValue(value);
        EXPECT_EQ(s.Text12->Text(), text) << value;
    }
    // A scale of 0 multiplies each point's distance from the first one by nothing, so point 2,
    // which otherwise lands on X 60, stays at the pivot's 10.
    s.HScroll1->setValue(0);
    getShapeWith(s, 0);
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(store().point(0, n).X, 10) << "scale 0 puts every point on the pivot";
}

TEST_F(PartLibraryFixture, FolderButtonsListTheFolderAndLeaveItsPatternInThePathBox) {
    ObjPartsWindow& s = form<ObjPartsWindow>();
    // A fresh window already stands in parts1, yet its path box is empty; the pattern appears only
    // after a folder button is pressed.
    EXPECT_EQ(s.File1->Path(), partsPath("parts1"));
    EXPECT_EQ(s.Dir1->Path(), partsPath("parts1"));
    EXPECT_EQ(s.Text11->Text(), "");
    s.Command12->press();
    EXPECT_EQ(s.Text11->Text(), partsPath("parts2") + "/*.obj");
    ASSERT_EQ(s.File1->ListCount(), 1);
    pickFile(s, "wing.obj");
    EXPECT_EQ(s.Text11->Text(), partsPath("parts2/wing.obj"));

    // A missing folder changes nothing.
    QDir(ProgramPath("parts10")).removeRecursively();
    // This button leads to the folder just removed. The path box must keep the picked file and the
    // list must stay on parts2, so a failed change of folder loses no selection.
    s.Command20->press();
    EXPECT_EQ(s.Text11->Text(), partsPath("parts2/wing.obj"));
    EXPECT_EQ(s.File1->Path(), partsPath("parts2"));

    // The TXT window lists its own files and still leaves the OBJ pattern.
    writeRaw(ProgramPath("parts2/Part.TXT"), "x");
    TxtPartsWindow& t = form<TxtPartsWindow>();
    t.Command12->press();
    EXPECT_EQ(t.Text11->Text(), partsPath("parts2") + "/*.obj");
    // parts2 now holds wing.obj and Part.TXT, and only the second is counted, so the filter goes
    // by extension and ignores its case.
    ASSERT_EQ(t.File1->ListCount(), 1);
    EXPECT_EQ(t.File1->List(0), "Part.TXT");
}

TEST_F(PartLibraryFixture, WithoutParts1BothListsAndThePathBoxStayEmpty) {
    // The folder has to go before the window is first asked for, because the starting folder is
    // what is being tested.
    QDir(ProgramPath("parts1")).removeRecursively();
    TxtPartsWindow& t = form<TxtPartsWindow>();
    EXPECT_EQ(t.File1->Path(), "");
    EXPECT_EQ(t.Dir1->Path(), "");
    EXPECT_EQ(t.File1->ListCount(), 0);
    EXPECT_EQ(t.Text11->Text(), "");
}

TEST_F(PartLibraryFixture, EachWindowShowsItsOwnCommands) {
    ObjPartsWindow& s = form<ObjPartsWindow>();
    TxtPartsWindow& t = form<TxtPartsWindow>();
    // Both windows must be shown first: Qt reports the children of a hidden window as not visible,
    // which would fail the first checks and let the checks for hidden controls pass without
    // proving anything.
    s.showForm();
    t.showForm();
    for (QWidget* w :
         std::vector<QWidget*>{s.Command2, s.Command8, s.Command7, s.Command9, s.Check2, s.HScroll1})
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    for (QWidget* w :
         std::vector<QWidget*>{s.Command21, s.Command22, s.Command6, s.Check1, s.Command1, s.Frame1})
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    for (QWidget* w : std::vector<QWidget*>{t.Command21, t.Command22, t.HScroll2, t.Text13, t.Label9})
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    for (QWidget* w :
         std::vector<QWidget*>{t.Command2, t.Command8, t.Command9, t.HScroll1, t.Text12, t.Command10})
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
}

TEST_F(PartLibraryFixture, ObjSavesActOnTheCurrentPartAndTxtSavesOnTheSlidersPart) {
    TxtPartsWindow& t = form<TxtPartsWindow>();
    t.HScroll2->setValue(1);
    EXPECT_EQ(form<ViewOptionsWindow>().CurrentPart(), 1) << "the slider makes its part the current part";
    setCurrentPart(0);  // changed elsewhere: the TXT slider still shows 1
    // Only part 1 gets this name, so finding it on the second line of the saved file proves which
    // slot was written.
    store().header(1).PartName = "one";

    t.Text11->setText(partsPath("parts1/one.txt"));
    t.Command21->press();
    const std::vector<std::string> lines = linesOf(contentsOf(ProgramPath("parts1/one.txt")).toStdString());
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[1], "one");
    EXPECT_EQ(t.File1->ListCount(), 0) << "the list is not refilled by a save";
    // Pressing the folder button again reads parts1 afresh, and only now does the new file appear.
    t.Command11->press();
    EXPECT_EQ(t.File1->ListCount(), 1);

    ObjPartsWindow& s = form<ObjPartsWindow>();
    s.Text11->setText(partsPath("parts3/current.obj"));
    // Part 0 is current, so its points are written at one hundredth: 7 becomes 0.07 and 8 becomes
    // 0.08, followed by its one face.
    s.Command8->press();
    EXPECT_EQ(contentsOf(ProgramPath("parts3/current.obj")),
              "v 0.07 0.07 0.07\r\nv 0.08 0.08 0.08\r\nf 1 2 1\r\n");
    s.Text11->setText(partsPath("parts3/all.obj"));
    s.Command7->press();
    // Both parts go into the one file: two points and one face each, 2 * 3 = 6 lines.
    EXPECT_EQ(linesOf(contentsOf(ProgramPath("parts3/all.obj")).toStdString()).size(), 6u);
    EXPECT_TRUE(fake.messages.shown.empty());
}

TEST_F(PartLibraryFixture, ATxtLoadTakesTheFaceRangeFromItsSlotAndTheRestFromTheCurrentPart) {
    lay(1, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}, {{1, 2, 3}, {3, 2, 1}, {1, 1, 2}, {2, 2, 3}});
    TxtPartsWindow& t = form<TxtPartsWindow>();
    t.HScroll2->setValue(1);
    // Gives the points differing on/off values before the save, so the later load has a pattern to
    // bring back.
    markPoints(store(), 1, {1, 0, 1}, false);
    t.Text11->setText(partsPath("parts1/four.txt"));
    t.Command21->press();

    setCurrentPart(0);  // the load goes into slot 1 all the same
    // Spoils the slot after saving, so the checks below can pass only if the load really restores
    // it. The 5 is neither on nor off, which makes an untouched OnFlag easy to recognise.
    store().header(1).maxfaces = 1;
    for (int n = 1; n <= 3; ++n) store().point(1, n).OnFlag = 5;
    const long redraws = RedrawCount();
    t.Command22->press();

    EXPECT_EQ(store().header(1).maxfaces, 4);
    EXPECT_EQ(pointOnFlagsOf(store(), 1, 3), (std::vector<int>{1, 0, 1}))
        << "OnFlag follows the on/off value";
    ViewOptionsWindow& vo = form<ViewOptionsWindow>();
    // The two sources have different sizes so they can be told apart: the slot loaded has 4 faces
    // and 3 points, the current part 1 face and 2 points. The face range ends at 4, while the
    // point range and the caption show 2 points.
    EXPECT_EQ(vo.HScroll5->Max(), 4);
    EXPECT_EQ(vo.HScroll7->Max(), 4);
    EXPECT_EQ(vo.FaceRangeEnd(), 4);
    EXPECT_EQ(form<PreciseEditWindow>().HScroll25->Max(), 2) << "the point range follows the current part";
    EXPECT_EQ(form<FaceInfoWindow>().VScroll1->Value(), 0);
    EXPECT_EQ(form<FaceInfoWindow>().Text9->Text(), "2");
    EXPECT_EQ(vo.Label3->Caption(), "faces 1 points 2");
    EXPECT_GT(RedrawCount(), redraws);

    // The ".obj parts" window's hidden TXT load leaves OnFlag as it was.
    for (int n = 1; n <= 3; ++n) store().point(1, n).OnFlag = 5;
    ObjPartsWindow& s = form<ObjPartsWindow>();
    s.HScroll2->setValue(1);
    s.Text11->setText(t.Text11->Text());
    s.Command22->press();
    EXPECT_EQ(pointOnFlagsOf(store(), 1, 3), (std::vector<int>{5, 5, 5}));
    EXPECT_TRUE(fake.messages.shown.empty());
}

TEST_F(PartLibraryFixture, ThePathBoxPatternIsNoFileNameAndAnEmptyBoxIsACancel) {
    TxtPartsWindow& t = form<TxtPartsWindow>();
    ObjPartsWindow& s = form<ObjPartsWindow>();
    // The folder buttons put the pattern into both path boxes, which is the text the four commands
    // below have to refuse.
    t.Command11->press();
    s.Command11->press();
    const std::string pattern = partsPath("parts1") + "/*.obj";
    ASSERT_EQ(t.Text11->Text(), pattern);

    long redraws = RedrawCount();
    t.Command21->press();
    EXPECT_GT(RedrawCount(), redraws) << "Save Shape still redraws";
    s.Command8->press();
    s.Command2->press();
    t.Command22->press();
    // The messages come in the order of the presses: two saves, then two loads.
    ASSERT_EQ(fake.messages.shown.size(), 4u);
    EXPECT_EQ(fake.messages.shown[0].text, "Could not write " + pattern + ": not a file name");
    EXPECT_EQ(fake.messages.shown[1].text, "Could not write " + pattern + ": not a file name");
    EXPECT_EQ(fake.messages.shown[2].text, "Could not read " + pattern + ": not a file name");
    EXPECT_EQ(fake.messages.shown[3].text, "Could not read " + pattern + ": not a file name");
    // Some file systems accept an asterisk in a name, so the test also makes sure no file with
    // that literal name was created.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(pattern)));

    fake.messages.shown.clear();
    const std::string name = store().header(0).PartName;
    t.Text11->setText("");
    s.Text11->setText("");
    redraws = RedrawCount();
    // Save Shape redraws even when the empty box cancels it; no message appears and the part stays
    // as it was.
    t.Command21->press();
    EXPECT_GT(RedrawCount(), redraws);
    for (CommandButton* b : {s.Command2, s.Command8, s.Command7, t.Command22}) b->press();
    EXPECT_TRUE(fake.messages.shown.empty());
    EXPECT_EQ(store().header(0).maxpoints, 2);
    EXPECT_EQ(store().header(0).PartName, name);
}

TEST_F(PartLibraryFixture, PresetNamesOutsideParts0AreRefused) {
    PresetPartsWindow& d = form<PresetPartsWindow>();
    setCurrentPart(0);
    // One name climbs out of the folder, the other is a full path. The second would lead to an
    // existing wing.obj, so its refusal cannot be mistaken for a missing file.
    for (const std::string& name : std::vector<std::string>{"../x", partsPath("parts2/wing")}) {
        fake.messages.shown.clear();
        d.List1->AddItem(name);
        d.List1->setListIndex(d.List1->ListCount() - 1);
        ASSERT_EQ(fake.messages.shown.size(), 1u);
        EXPECT_EQ(fake.messages.shown[0].text, "Could not read " + name + ": not a file name");
    }
    EXPECT_EQ(store().header(0).maxpoints, 2);
    EXPECT_EQ(store().point(0, 1).X, 7);

    fake.messages.shown.clear();
    d.List1->AddItem("missing");
    d.List1->setListIndex(d.List1->ListCount() - 1);
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    // Checks only the start of the message, since the reason after the colon comes from the failed
    // read. Unlike a refused name, a missing preset is reported with its full path and the added
    // extension.
    EXPECT_EQ(
        fake.messages.shown[0].text.rfind("Could not read " + partsPath("parts0/missing.obj") + ": ", 0), 0u);
    EXPECT_EQ(store().header(0).maxpoints, 2);
}

TEST_F(PartLibraryFixture, TheTxtWindowsCombineErasesEverySlot) {
    // Fills the slots from 2 upwards as well, so that erasing them can be seen; slots 0 and 1
    // already hold the fixture's points.
    for (int part = 2; part < PartSlotCount; ++part) layPoints(store(), part, {{5, 5, 5}, {6, 6, 6}});
    TxtPartsWindow& t = form<TxtPartsWindow>();
    t.Command9->press();
    EXPECT_EQ(store().header(0).maxpoints, 4) << "both parts merged into the current part";
    // Starts at 1 because slot 0 holds the merged result of 2 + 2 points. An erased slot is left
    // with one point at X 1, not with a count of zero.
    for (int part = 1; part < PartSlotCount; ++part) {
        EXPECT_EQ(store().header(part).maxpoints, 1) << part;
        EXPECT_EQ(store().point(part, 1).X, 1) << part;
    }
}

TEST_F(PartLibraryFixture, TheHiddenCubeAndEditorWriteTheCurrentPart) {
    setCurrentPart(1);
    ObjPartsWindow& s = form<ObjPartsWindow>();
    s.Command1->press();
    EXPECT_EQ(store().header(1).maxfaces, 12);
    EXPECT_EQ(store().face(1, 1).CornerCoords[3], 100) << "the corner copies follow";
    EXPECT_EQ(form<PreciseEditWindow>().Label1->Caption(), "faces 12 points 8");
    EXPECT_EQ(form<ViewOptionsWindow>().FaceRangeEnd(), 12);

    // Moving the slider to point 3 fills the edit boxes from the store; the write button then puts
    // the boxes back into that same point, with Text4 as its on/off value.
    s.VScroll1->setValue(3);
    EXPECT_EQ(s.Text1->Text(), "-100");
    s.Text1->setText("-50.5");
    s.Text4->setText("0");
    s.Command3->press();
    EXPECT_EQ(store().point(1, 3).X, -50.5);
    EXPECT_EQ(store().selection(1, 3), 0);
    // 99999 is above the 16-bit limit of 32767. The whole write is dropped, so the valid 7 in the
    // X box does not reach the point either.
    s.Text4->setText("99999");  // no 16-bit value: nothing is written
    s.Text1->setText("7");
    s.Command3->press();
    EXPECT_EQ(store().point(1, 3).X, -50.5);

    s.VScroll2->setValue(2);
    EXPECT_EQ(s.Text5->Text(), "3");
    // A corner is a whole point number: 2.5 is stored as 2, not rounded up to 3, the value that
    // was there before.
    s.Text5->setText("2.5");
    s.Command4->press();
    EXPECT_EQ(store().face(1, 2).corner1pt, 2);

    // The refused count leaves all 8 points of the cube in place. The next pair, 5 points and 0
    // faces, is accepted, so a part without faces is allowed, and the caption and point range
    // follow at once.
    s.Text9->setText("23001");
    s.Command5->press();
    EXPECT_EQ(store().header(1).maxpoints, 8) << "a count beyond the slot is refused";
    s.Text9->setText("5");
    s.Text10->setText("0");
    s.Command5->press();
    EXPECT_EQ(store().header(1).maxpoints, 5);
    EXPECT_EQ(store().header(1).maxfaces, 0);
    EXPECT_EQ(form<ViewOptionsWindow>().Label3->Caption(), "faces 0 points 5");
    EXPECT_EQ(form<PreciseEditWindow>().HScroll25->Max(), 5);

    // Clears every slot, the current one included, and again leaves a count of one point in each.
    s.Command10->press();
    for (int part = 0; part < PartSlotCount; ++part) EXPECT_EQ(store().header(part).maxpoints, 1) << part;
}
