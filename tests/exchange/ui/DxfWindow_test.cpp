// The DXF window driven through its named controls: its design state after start-up, the setting
// mirrors, the part slider, reopening, the shared file dialog of the exports, the files they write,
// a failed write, the hidden profile-grid writer and the procedures no event reaches.
#include "exchange/ui/DxfWindow.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <string>
#include <vector>

#include "app/ui/ShellFixture.h"
#include "core/Command.h"
#include "core/FileRules.h"
#include "core/Numbers.h"
#include "core/ProgramFolder.h"
#include "edit/ui/EditGeometryWindow.h"
#include "edit/ui/PreciseEditWindow.h"
#include "exchange/DxfWriter.h"
#include "faces/ui/FaceInfoWindow.h"
#include "faces/ui/UnfoldWindow.h"
#include "model/PartFixture.h"
#include "model/PartSnapshot.h"
#include "model/Refresh.h"
#include "support/CaseNames.h"
#include "support/FileHelpers.h"
#include "support/TestFolder.h"
#include "view/ui/Redraw.h"
#include "view/ui/ViewOptionsWindow.h"

using namespace vx;

namespace vxtest {
namespace {

// Each test gets a freshly started program, so the window begins in its start-up state and the
// store holds what the start put there. The helpers look windows and store up at each call and
// keep no reference of their own.
class DxfWindowTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        frame = &startProgram();
    }
    // Runs the main menu's "Import/Export dxf".
    void menuEntry() {
        auto* a = frame->findChild<QAction*>("dxfsave");
        // A fatal assertion in a helper leaves the helper and not the calling test. It keeps
        // trigger from being called on a null action.
        ASSERT_NE(a, nullptr);
        a->trigger();
    }
    MainFrame* frame = nullptr;
    // The window can be closed and created again within one test, so it is looked up at each call.
    // A reference taken before the close must not be used after it.
    static DxfWindow& dxf() { return form<DxfWindow>(); }
    static ModelStore& store() { return program().store; }
    static std::string path(const char* name) { return ProgramPath(QString::fromLatin1(name)).toStdString(); }
    // A DXF file puts each group code and each value on a line of its own, so an entity kind has a
    // fixed number of lines and the line count tells how many entities were written.
    static int lineCount(const std::string& file) {
        return static_cast<int>(contentsOf(QString::fromStdString(file)).count("\r\n"));
    }
    // Part 0: faces 1 and 2 on; part 1: one face on, one off.
    static void layParts() {
        // Point 4 lies well away from the others at (9, 9, 9), so the second face is easy to tell
        // from the first after a round trip.
        layPoints(store(), 0, {{0, 0, 0}, {3, 0, 0}, {0, 4, 0}, {9, 9, 9}});
        layFaces(store(), 0, {{1, 2, 3}, {2, 4, 3}});
        layPoints(store(), 1, {{5, 5, 5}, {6, 5, 5}, {5, 6, 5}});
        layFaces(store(), 1, {{1, 2, 3}, {1, 3, 2}});
        store().face(1, 2).OnFlag = 0;
        for (int p : {0, 1}) {
            // Starting at 1 keeps face 0 out of the part's range. The refresh must follow the
            // laying of points and faces, because each face carries copies of its corner
            // coordinates.
            store().header(p).minfaces = 1;
            RefreshFaceCornersOf(store(), p);
        }
    }
};

TEST_F(DxfWindowTest, StartUpCreatesTheWindowHiddenWithItsDesignValues) {
    ASSERT_TRUE(isOpen<DxfWindow>());
    DxfWindow& w = dxf();
    EXPECT_FALSE(w.isShown());
    EXPECT_EQ(w.Caption(), "Import/Export  Dxf  (.dxf)");
    EXPECT_TRUE(w.windowFlags() & Qt::Tool);
    // The design sizes are divided by 15 to give pixels, so the window is 490 by 333.
    EXPECT_EQ(w.size(), QSize(7350 / 15, 4995 / 15));
    EXPECT_EQ(w.DxfColour(), 1);
    EXPECT_EQ(w.Text1->Text(), "1");
    EXPECT_FALSE(w.Text1->isEnabled()) << "the colour changes only through its slider";
    EXPECT_EQ(w.DxfGroup(), 0);
    EXPECT_EQ(w.Text5->Text(), "0");
    EXPECT_EQ(w.DxfThickness(), "0");
    // The slider counts in tenths: its 10 is the scale 1 shown in the box beside it.
    EXPECT_EQ(w.HScroll5->Value(), 10);
    EXPECT_EQ(w.Text4->Text(), "1");
    EXPECT_EQ(w.DxfImportScale(), 1.0);
    EXPECT_EQ(w.HScroll6->Min(), 0);
    EXPECT_EQ(w.HScroll6->Max(), 1);
    EXPECT_EQ(w.HScroll6->Value(), 0);
    EXPECT_EQ(w.Text7->Text(), "0");
    EXPECT_EQ(w.DxfFilePath(), path("obj1.dxf"));
    EXPECT_EQ(w.Label1->Caption(), "");
    EXPECT_EQ(w.CommonDialog1.FileName, "*.dxf");
    EXPECT_EQ(w.File1->Pattern(), "*.dxf");
    EXPECT_EQ(w.File1->FileName(), "") << "no file is selected";

    // Qt reports a child of a hidden window as not visible, so the window must be shown first.
    // Without this the second loop would pass for the wrong reason.
    w.showForm();
    for (QWidget* c :
         std::initializer_list<QWidget*>{w.Command32, w.Command4, w.Command1, w.Command5, w.Command6,
                                         w.Command7, w.HScroll3, w.Text3, w.HScroll4, w.Label3})
        EXPECT_TRUE(c->isVisible()) << c->objectName().toStdString();
    for (QWidget* c :
         std::initializer_list<QWidget*>{w.HScroll2, w.Text2, w.Label2, w.Command9, w.Text6, w.Dir1, w.File1})
        EXPECT_FALSE(c->isVisible()) << c->objectName().toStdString();
    EXPECT_EQ(w.Command7->geometry(), QRect(240 / 15, 2400 / 15, 1335 / 15, 735 / 15))
        << "at its design place";
    EXPECT_EQ(w.Command7->Caption(), "Export as DXF Solid (Planar object)");
}

// Slider and box are given by object name and looked up with findChild when the case runs.
struct Mirror {
    const char* slider;
    int value;
    const char* box;
    const char* shown;
};
void PrintTo(const Mirror& m, std::ostream* os) { *os << m.slider << " " << m.value; }

TEST_F(DxfWindowTest, SlidersWriteTheirBoxes) {
    const std::vector<Mirror> mirrors = {
        {"HScroll5", 15, "Text4", "1.5"}, {"HScroll5", -2000, "Text4", "-200"},
        {"HScroll5", 3, "Text4", "0.3"},  {"HScroll3", 37, "Text3", "37"},
        {"HScroll4", 40, "Text5", "40"},  {"HScroll1", 255, "Text1", "255"},
        {"HScroll2", 59, "Text2", "59"},
    };
    DxfWindow& w = dxf();
    // The scale slider's last case is 3, and the cases after it move other sliders, so the scale
    // is still 0.3 after the loop.
    for (const Mirror& m : mirrors) {
        SCOPED_TRACE(::testing::PrintToString(m));
        auto* bar = w.findChild<HScrollBar*>(m.slider);
        auto* box = w.findChild<TextBox*>(m.box);
        // findChild gives null for an unknown name, so both pointers are checked before use.
        ASSERT_TRUE(bar && box);
        bar->setValue(m.value);
        EXPECT_EQ(box->Text(), m.shown);
    }
    EXPECT_EQ(w.DxfImportScale(), 0.3);
    w.Text4->setText("2.5");
    EXPECT_EQ(w.DxfImportScale(), 2.5) << "a typed scale holds until the slider moves";
}

TEST_F(DxfWindowTest, PartSliderMakesThePartCurrentEverywhereWithoutFollowingViewOptions) {
    layParts();
    DxfWindow& w = dxf();
    // The slider acts outwards: moving it changes the current part, and the other windows take
    // over part 1's 2 faces and 3 points. Setting View Options back to part 0 afterwards leaves
    // this slider and its box at 1.
    w.HScroll6->setValue(1);
    EXPECT_EQ(w.Text7->Text(), "1");
    ViewOptionsWindow& vo = form<ViewOptionsWindow>();
    EXPECT_EQ(vo.CurrentPart(), 1);
    EXPECT_EQ(vo.FaceRangeEnd(), 2) << "View Options follows part 1's counts";
    EXPECT_EQ(form<PreciseEditWindow>().PointRangeEnd(), 3) << "Precise Edit follows part 1's counts";
    vo.HScroll4->setValue(0);
    EXPECT_EQ(w.HScroll6->Value(), 1);
    EXPECT_EQ(w.Text7->Text(), "1");
}

TEST_F(DxfWindowTest, ReopeningShowsTheDesignValuesAgain) {
    layParts();
    DxfWindow* w = &dxf();
    // Settings are moved off their design values first, and a file is chosen, so that a value left
    // over from the old window would show after reopening.
    w->HScroll1->setValue(9);
    w->HScroll5->setValue(25);
    w->HScroll3->setValue(4);
    w->HScroll4->setValue(3);
    w->HScroll6->setValue(1);
    fake.files.answers = {path("dxf/a.dxf")};
    w->Command32->press();
    ASSERT_EQ(w->CommonDialog1.FileName, path("dxf/a.dxf"));
    w->close();
    // Closing leaves the deletion to the event loop, so it must be run before the window counts as
    // gone.
    processDeletes();
    ASSERT_FALSE(isOpen<DxfWindow>());

    menuEntry();
    // The old pointer names a destroyed window, so it is taken anew from the one the menu created.
    w = &dxf();
    EXPECT_TRUE(w->isShown());
    EXPECT_EQ(w->Text1->Text(), "1");
    EXPECT_EQ(w->Text4->Text(), "1");
    EXPECT_EQ(w->HScroll5->Value(), 10);
    EXPECT_EQ(w->Text3->Text(), "0");
    EXPECT_EQ(w->Text5->Text(), "0");
    EXPECT_EQ(w->HScroll6->Value(), 0) << "even though part 1 is current";
    EXPECT_EQ(form<ViewOptionsWindow>().CurrentPart(), 1);
    EXPECT_EQ(w->DxfFilePath(), path("obj1.dxf"));
    EXPECT_EQ(w->CommonDialog1.FileName, "*.dxf");
}

struct DialogCase {
    const char* button;
    const char* folder;
    const char* title;
    const char* filter;
    bool presetName;
};
void PrintTo(const DialogCase& c, std::ostream* os) { *os << c.button; }

class DxfExportDialogs : public DxfWindowTest, public ::testing::WithParamInterface<DialogCase> {};

// A cancel changes nothing; a chosen name is written and held by the dialog, which still offers
// "*.dxf" at its next use, whatever name it held.
TEST_P(DxfExportDialogs, CancelChangesNothingAndAChosenNameIsWritten) {
    const DialogCase& c = GetParam();
    layParts();
    DxfWindow& w = dxf();
    auto* b = w.findChild<CommandButton*>(c.button);
    ASSERT_NE(b, nullptr);
    // An earlier name is put into the dialog to show that the request still offers "*.dxf".
    w.CommonDialog1.FileName = path("dxf/earlier.dxf");
    const std::string before = w.DxfFilePath();
    // Any file at the current path is removed, so its absence after the cancel proves that nothing
    // was written.
    QFile::remove(QString::fromStdString(before));
    store().profileHeader(0).PointCount = 3;  // two lines for the wireframe

    // No answer is queued, and the fake dialog takes that as a cancel. The request is recorded all
    // the same, which lets its folder, title and filter be checked.
    b->press();  // cancelled
    ASSERT_EQ(fake.files.requests.size(), 1u);
    const FileDialogRequest& r = fake.files.requests[0];
    EXPECT_EQ(r.startFolder, path(c.folder));
    EXPECT_EQ(r.title, c.title);
    EXPECT_EQ(r.filter, c.filter);
    EXPECT_EQ(r.defaultName, "*.dxf");
    EXPECT_TRUE(r.save);
    EXPECT_EQ(w.DxfFilePath(), before);
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(before)));
    EXPECT_TRUE(fake.messages.shown.empty());

    const std::string chosen = path(c.folder) + "/out.dxf";
    fake.files.answers = {chosen};
    b->press();
    EXPECT_EQ(w.DxfFilePath(), chosen);
    EXPECT_EQ(w.CommonDialog1.FileName, chosen);
    // Header and trailer alone make 8 lines, so more than 8 means that at least part of an entity
    // was written.
    EXPECT_GT(lineCount(chosen), 8) << "the file holds entities";
    EXPECT_TRUE(contentsOf(QString::fromStdString(chosen)).endsWith("ENDSEC\r\n0\r\nEOF\r\n"));
    EXPECT_TRUE(fake.messages.shown.empty());
    b->press();  // cancelled
    EXPECT_EQ(fake.files.requests.back().defaultName, "*.dxf");
}

INSTANTIATE_TEST_SUITE_P(
    DxfWindow, DxfExportDialogs,
    ::testing::Values(
        DialogCase{"Command32", "dxf", "Export Dxf Tri", "All Files (*.dxf*)|*.dxf*", true},
        DialogCase{"Command1", "dxf", "Export Dxf Tri", "All Files (*.dxf*)|*.dxf*", true},
        DialogCase{"Command4", "dxf", "Export Subdevided", "All Files (*.dxf*)|*.dxf*", true},
        DialogCase{"Command5", "dxfpoints", "Export Dxf Tri", "All Files (*.dxf*)|*.dxf*", true},
        DialogCase{"Command6", "dxfwireframe", "Save Dxf Wireframe", "All Files (*.dxf)|*.dxf", false},
        DialogCase{"Command7", "dxfsolids", "Export Dxf Tri", "All Files (*.dxf*)|*.dxf*", true}),
    [](const ::testing::TestParamInfo<DialogCase>& info) { return std::string(info.param.button); });

TEST_F(DxfWindowTest, ExportsReadTheWindowsSettingsWhenTheyRun) {
    layParts();
    DxfWindow& w = dxf();
    // Colour, thickness and part are changed after the window opened and before the button is
    // pressed, so the file shows whether they are read at the time of the export.
    w.HScroll1->setValue(7);
    w.Text3->setText("2.5");
    form<ViewOptionsWindow>().HScroll4->setValue(1);
    const std::string solids = path("dxfsolids/s.dxf");
    fake.files.answers = {solids};
    w.Command7->press();
    const QByteArray text = contentsOf(QString::fromStdString(solids));
    // One solid takes 40 lines and the frame 8, so the file has 48. Part 1's second face would add
    // another 40 if its off flag were ignored.
    EXPECT_EQ(lineCount(solids), 8 + 40) << "part 1's one face that is on";
    EXPECT_TRUE(text.contains("SOLID\r\n8\r\nmodelobj1\r\n62\r\n7\r\n"));
    EXPECT_TRUE(text.contains("39\r\n2.5\r\n"));

    w.HScroll4->setValue(0);
    // Moving this face to group 5 takes it out of the group 0 export. One face of each part
    // remains, 8 + 2 * 30 = 68 lines.
    store().face(0, 2).group = 5;
    store().face(1, 1).group = 0;
    const std::string group = path("dxf/g.dxf");
    fake.files.answers = {group};
    w.Command1->press();
    EXPECT_EQ(lineCount(group), 8 + 30 * 2) << "group 0: face 1 of part 0 and face 1 of part 1";
}

TEST_F(DxfWindowTest, FailedWriteKeepsTheEarlierFileAndShowsTheWriteMessageOnce) {
    layParts();
    const std::string name = path("dxf/kept.dxf");
    // The earlier contents let the check below tell a file that was kept from one that was emptied
    // or half written.
    writeRaw(QString::fromStdString(name), "earlier contents\r\n");
    // A count beyond the slot's capacity fails the writer part-way through part 1.
    store().header(1).maxfaces = MaxFaceNumber + 1;
    fake.files.answers = {name};
    dxf().Command32->press();
    EXPECT_EQ(contentsOf(QString::fromStdString(name)), QByteArray("earlier contents\r\n"));
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    // rfind with position 0 can match at the very start alone, so this asks whether the message
    // begins with the text for this file, whatever reason follows it.
    EXPECT_EQ(fake.messages.shown[0].text.rfind(WriteFailureMessage(name, ""), 0), 0u)
        << fake.messages.shown[0].text;

    // A typed wildcard is no file name: refused with the same message, nothing written.
    fake.messages.shown.clear();
    // The count is put back in range so that the file name is the one thing left to refuse.
    store().header(1).maxfaces = 1;
    fake.files.answers = {path("dxf") + "/*.dxf"};
    dxf().Command32->press();
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    EXPECT_EQ(fake.messages.shown[0].text, WriteFailureMessage(path("dxf") + "/*.dxf", NotAFileNameReason));
}

TEST_F(DxfWindowTest, HiddenWriterWritesTheProfileGridFacesToTheFilePathWithoutADialog) {
    DxfWindow& w = dxf();
    PreciseEditWindow& pe = form<PreciseEditWindow>();
    pe.HScroll2->setValue(36);
    pe.HScroll1->setValue(34);  // points 34..35 of each profile
    // The maximum is raised before the value, because a value outside the bar's range would be
    // taken into it.
    pe.HScroll25->setMax(23000);
    pe.HScroll25->setValue(23000);
    pe.HScroll20->setValue(35);  // profile 35 only
    // The ranges are confirmed before the writer runs, since it takes them from the Precise Edit
    // window and the line count below depends on them.
    ASSERT_EQ(pe.LayerRangeStart(), 34);
    ASSERT_EQ(pe.PointRangeStart(), 35);
    w.Command9->press();
    EXPECT_TRUE(fake.files.requests.empty());
    const std::string name = w.DxfFilePath();
    // Points 34 and 35 of profile 35 start one cell each, and a cell gives two triangles of 30
    // lines: 8 + 4 * 30 = 128.
    EXPECT_EQ(lineCount(name), 8 + 30 * 4) << "two cells of two triangles, none beyond the grid";
    EXPECT_TRUE(contentsOf(QString::fromStdString(name)).contains("3DFACE\r\n8\r\nobj\r\n62\r\n1\r\n"));
}

TEST_F(DxfWindowTest, ProceduresNoEventReachesWorkOnTheirArguments) {
    DxfWindow& w = dxf();
    // These procedures are called directly, with the box to write passed in, since no control
    // leads to them.
    w.ShowValueInGroupBox(12);
    EXPECT_EQ(w.Text5->Text(), "12");
    w.ShowValue(3, *w.Text2);
    EXPECT_EQ(w.Text2->Text(), "3");
    PreciseEditWindow& pe = form<PreciseEditWindow>();
    pe.HScroll2->setValue(36);
    w.ShowValueAndSetLayerStart(4, *w.Text3);
    EXPECT_EQ(w.Text3->Text(), "4");
    EXPECT_EQ(pe.LayerRangeStart(), 4);
    w.ShowValueAndSetPointStart(0, *w.Text3);
    EXPECT_EQ(w.Text3->Text(), "0");
    EXPECT_EQ(pe.PointRangeStart(), 0);

    // The file lists: a folder shown by the folder list, a file picked in the file list.
    const QString folder = ProgramPath("dxf/lists");
    ASSERT_TRUE(QDir().mkpath(folder));
    writeRaw(folder + "/picked.dxf", "0\r\n");
    writeRaw(folder + "/other.txt", "0\r\n");
    // Showing the folder fills the file list, where the pattern leaves out other.txt. Picking the
    // entry then sets the full path, while ShowChosenFile writes the bare name.
    w.Dir1->setPath(folder.toStdString());
    ASSERT_EQ(w.File1->ListCount(), 1) << "only *.dxf";
    w.File1->setListIndex(0);
    EXPECT_EQ(w.DxfFilePath(), (folder + "/picked.dxf").toStdString());
    w.ShowChosenFile(*w.Text2);
    EXPECT_EQ(w.Text2->Text(), "picked.dxf");

    // Opening the file the group box names: a missing file ends the command, an existing one does not.
    w.Text5->setText((folder + "/missing.dxf").toStdString());
    // runCommand tells by its result whether the procedure ran to its end: false when the missing
    // file ended it, true when the file could be opened.
    EXPECT_FALSE(runCommand([&w] { w.OpenGroupBoxFile(); }));
    w.Text5->setText((folder + "/picked.dxf").toStdString());
    EXPECT_TRUE(runCommand([&w] { w.OpenGroupBoxFile(); }));
}

// ---- Imports ----

// A DXF file of 3DFACE entities: "f" gives the corners of each entity, all four written.
std::string face3dFile(const std::vector<std::vector<XYZ>>& entities, int colour = 1) {
    TextWriter w;
    WriteDxfHeader(w);
    for (const auto& e : entities) {
        WriteDxfEntityStart(w, "3DFACE", "0", colour);
        for (int k = 0; k < 4; ++k) {
            // An entity given with three corners gets its third again as the fourth, the usual DXF
            // form of a triangle. Each entity needs at least one corner, since size() - 1 wraps
            // round for an empty one. An empty list of entities is allowed and gives the 8 lines
            // of header and trailer.
            const XYZ& c = e[std::min<size_t>(static_cast<size_t>(k), e.size() - 1)];
            WriteDxfPoint(w, k, Point3{c.x, c.y, c.z});
        }
        WriteDxfEntityEnd(w);
    }
    WriteDxfTrailer(w);
    return w.str();
}

class DxfImportTest : public DxfWindowTest {
protected:
    // The full path is returned so that writing a file and choosing it fit into one call.
    std::string put(const char* name, const std::string& text) {
        const std::string file = path(name);
        writeRaw(QString::fromStdString(file), QByteArray::fromStdString(text));
        return file;
    }
    // Chooses `file` in the next dialog and presses the button.
    void choose(CommandButton* b, const std::string& file) {
        fake.files.answers.push_back(file);
        b->press();
    }
    // The pivot is read from the Precise Edit boxes, so it is set as text, the way a user would
    // type it. It must be set before the import is started.
    void pivot(double x, double y, double z) {
        PreciseEditWindow& pe = form<PreciseEditWindow>();
        pe.Text5->setText(NumberText(x));
        pe.Text9->setText(NumberText(y));
        pe.Text3->setText(NumberText(z));
    }
    static XYZ at(int part, int n) {
        const PointRecord& r = store().point(part, n);
        return XYZ{r.X, r.Y, r.Z};
    }
    static Corners cornersOf(int part, int f) {
        const FaceRecord& r = store().face(part, f);
        return Corners{r.corner1pt, r.corner2pt, r.corner3pt};
    }
    // Logs each change of the bar: its name, its value and its maximum then.
    void watch(ScrollBar* bar, const std::string& name) {
        // The bar's own handler is kept and called after the entry is logged, so the window
        // behaves as usual and a change that sets off others is logged ahead of them. A bar may
        // have no handler, hence the check. The fixture must outlive the handler, which writes to
        // its log.
        Handler original = bar->onChange;
        bar->onChange = [this, bar, name, original] {
            log.push_back(name + " " + std::to_string(bar->Value()) + "/" + std::to_string(bar->Max()));
            if (original) original();
        };
    }
    std::vector<std::string> log;
};

// Export Tri of a two-part model read back at scale 1: the on faces of both parts in one part,
// part 0's first, three points each, moved so that the first corner lies on the pivot and rounded
// to 2 decimals; the counts texts follow; the part takes the name chosen in the file list.
TEST_F(DxfImportTest, AnExportedModelComesBackAsOnePartOnThePivot) {
    layParts();
    store().point(1, 2).X = 6.125;  // 6.125 - 0 + 0.5 rounds to even
    // Without the refresh the face's corner copies would still hold the X of 6 laid before.
    RefreshFaceCornersOf(store(), 1);
    const std::string file = path("dxf/two.dxf");
    fake.files.answers = {file};
    dxf().Command32->press();

    pivot(0.5, 0, 0);
    // The target is one of the two exported parts, so its own points and faces are replaced by
    // what the file holds.
    form<ViewOptionsWindow>().HScroll4->setValue(1);
    form<ViewOptionsWindow>().Option1->setValue(true);
    const long redraws = RedrawCount();
    choose(dxf().Command12, file);
    EXPECT_TRUE(fake.messages.shown.empty());
    const PartHeader& h = store().header(1);
    // Two faces of part 0 and the one of part 1 that is on make 3. Points are not shared between
    // faces, so 3 faces bring 9 points, and face f has the corners 3f - 2 to 3f.
    EXPECT_EQ(h.maxfaces, 3);
    EXPECT_EQ(h.maxpoints, 9);
    EXPECT_EQ(h.minfaces, 1);
    EXPECT_EQ(h.PartName, "") << "no file is selected in the file list";
    EXPECT_EQ(at(1, 1), (XYZ{0.5, 0, 0}));
    EXPECT_EQ(at(1, 2), (XYZ{3.5, 0, 0}));
    EXPECT_EQ(at(1, 5), (XYZ{9.5, 9, 9})) << "part 0's second face";
    EXPECT_EQ(at(1, 7), (XYZ{5.5, 5, 5})) << "part 1's face after part 0's";
    EXPECT_EQ(at(1, 8), (XYZ{6.62, 5, 5})) << "6.625 rounds to even";
    EXPECT_EQ(cornersOf(1, 3), (Corners{7, 8, 9}));
    EXPECT_EQ(dxf().DxfFilePath(), file);
    EXPECT_EQ(dxf().Label1->Caption(), "faces 3 points 9");
    EXPECT_EQ(form<ViewOptionsWindow>().Label3->Caption(), "faces 3 points 9");
    EXPECT_TRUE(form<ViewOptionsWindow>().Option4->Value()) << "the profile view gives way to the 3D view";
    EXPECT_GT(RedrawCount(), redraws);
    // The copies run x, y, z for corner after corner, so index 3 is the X of the second corner,
    // here point 8.
    EXPECT_EQ(store().face(1, 3).CornerCoords[3], 6.62) << "the corner copies follow the placement";

    // A file picked in the file list names the part.
    const QString folder = ProgramPath("dxf");
    dxf().Dir1->setPath(folder.toStdString());
    // The folder may list other files too, so the entry is found by name and not by a fixed index.
    for (int i = 0; i < dxf().File1->ListCount(); ++i) {
        dxf().File1->setListIndex(i);
        if (dxf().File1->FileName() == "two.dxf") break;
    }
    choose(dxf().Command12, file);
    EXPECT_EQ(store().header(1).PartName, "two.dxf");
}

// Shifting by (-1.004, -2, -3) onto the pivot (0, 0, 0), then rounding every record.
TEST_F(DxfImportTest, TheTriangleImportShiftsThenRounds) {
    pivot(0, 0, 0);
    store().point(0, 20000).X = 10;
    // The first point goes to the origin and the others by the same shift: 2 - 1.004 = 0.996
    // rounds to 1, 2.005 - 2 = 0.005 rounds to 0, and 4.2 - 3 gives 1.2.
    choose(dxf().Command12,
           put("dxf/shift.dxf", face3dFile({{{1.004, 2, 3}, {2, 2.005, 3}, {1.004, 2, 4.2}}})));
    EXPECT_EQ(at(0, 1), (XYZ{0, 0, 0}));
    EXPECT_EQ(at(0, 2), (XYZ{1, 0, 0}));
    EXPECT_EQ(at(0, 3), (XYZ{0, 0, 1.2}));
    EXPECT_EQ(store().point(0, 20000).X, 9) << "every record moves: 8.996 rounds to 9";
}

// After reading, the selectors follow step 4's order; after the placement, step 7's, which also
// sets the Unfold window's face maxima.
TEST_F(DxfImportTest, TheSelectorsFollowBothCascades) {
    ViewOptionsWindow& vo = form<ViewOptionsWindow>();
    PreciseEditWindow& pe = form<PreciseEditWindow>();
    FaceInfoWindow& fe = form<FaceInfoWindow>();
    fe.VScroll1->setMax(28800);  // the design limits, as before any reset
    fe.VScroll2->setMax(70);
    // The selector is put on 2 so that its way to 1 is a change and reaches the log. The face
    // start is set to 0 below for the same reason.
    fe.VScroll2->setValue(2);
    watch(vo.HScroll5, "face end");
    watch(vo.HScroll7, "face start");
    watch(pe.HScroll25, "point end");
    watch(form<EditGeometryWindow>().HScroll4, "edit face end");
    watch(fe.VScroll2, "selected face");
    pivot(0, 0, 0);
    vo.HScroll7->setValue(0);
    // Setting up the bars already fires their handlers, so the log is emptied just before the
    // import.
    log.clear();
    choose(dxf().Command12, put("dxf/two.dxf", face3dFile({{{1, 0, 0}, {2, 0, 0}, {1, 1, 0}},
                                                           {{0, 0, 0}, {2, 0, 0}, {1, 1, 0}}})));
    // The whole list is compared, so an extra change or another order fails as well. Each entry
    // shows that the new maximum is already in place when the value changes.
    EXPECT_EQ(log, (std::vector<std::string>{"face end 2/2", "face start 1/2", "point end 6/6",
                                             "edit face end 2/2", "selected face 1/2"}));
    EXPECT_EQ(fe.Text9->Text(), "6");
    EXPECT_EQ(fe.Text10->Text(), "2");
    EXPECT_EQ(fe.VScroll1->Max(), 6);
    UnfoldWindow& u = form<UnfoldWindow>();
    EXPECT_EQ(u.HScroll1->Max(), 2);
    EXPECT_EQ(u.HScroll2->Max(), 2);
    EXPECT_EQ(u.VScroll2->Max(), 2);

    // The quad import sets the point range first and Face Info/Edit's point selector to 1.
    watch(fe.VScroll1, "selected vertex");
    fe.VScroll1->setValue(3);
    log.clear();
    const std::vector<XYZ> square = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    choose(dxf().Command13, put("dxfquad/two.dxf", face3dFile({square, square})));
    // Two quads give four faces of three points each, hence 4 and 12. The face start and the
    // selected face do not appear, because this import does not change them.
    EXPECT_EQ(log, (std::vector<std::string>{"point end 12/12", "face end 4/4", "edit face end 4/4",
                                             "selected vertex 1/12"}));
    EXPECT_EQ(u.HScroll1->Max(), 2) << "the quad import leaves Unfold alone";
}

TEST_F(DxfImportTest, ColourTenAndOtherEntitiesReadRight) {
    layParts();
    // Colour 10 puts a value of 10 into each entity, the same text as the group code of the first
    // X. Reading goes right if codes and values are taken in pairs, and goes wrong if the text is
    // searched for a 10.
    dxf().HScroll1->setValue(10);
    const std::string file = path("dxf/ten.dxf");
    fake.files.answers = {file};
    dxf().Command32->press();
    // A LINE between the entities is passed over.
    QByteArray text = contentsOf(QString::fromStdString(file));
    const int second = text.indexOf("3DFACE", text.indexOf("3DFACE") + 1);
    // The text goes in front of the word "3DFACE", after the 0 that announces it. The LINE
    // therefore uses up that 0, and the inserted text ends with a new one for the 3DFACE.
    // Coordinates of 99 would stand out if the LINE were read as a face.
    text.insert(second,
                "LINE\r\n8\r\n10\r\n62\r\n10\r\n10\r\n99\r\n20\r\n99\r\n30\r\n99\r\n11\r\n99\r\n21\r\n99\r\n"
                "31\r\n99\r\n0\r\n");
    writeRaw(QString::fromStdString(file), text);
    pivot(0, 0, 0);
    choose(dxf().Command12, file);
    EXPECT_EQ(store().header(0).maxfaces, 3);
    EXPECT_EQ(at(0, 2), (XYZ{3, 0, 0}));
    EXPECT_EQ(at(0, 3), (XYZ{0, 4, 0}));
    EXPECT_EQ(at(0, 5), (XYZ{9, 9, 9}));
    EXPECT_EQ(at(0, 7), (XYZ{5, 5, 5}));
}

TEST_F(DxfImportTest, TheEightLineFileGivesAnEmptyPart) {
    layParts();
    // The part held two faces before, so the counts of 0 come from the file and show that an empty
    // file is accepted and empties the part.
    choose(dxf().Command12, put("dxf/empty.dxf", face3dFile({})));
    EXPECT_TRUE(fake.messages.shown.empty());
    EXPECT_EQ(store().header(0).maxfaces, 0);
    EXPECT_EQ(store().header(0).maxpoints, 0);
    EXPECT_EQ(dxf().Label1->Caption(), "faces 0 points 0");
    EXPECT_EQ(form<ViewOptionsWindow>().FaceRangeStart(), 0) << "the start's 1 is taken into its range 0..0";
}

// Files of another writer (fixtures/dxf, made with ezdxf): every 3DFACE of the ENTITIES section
// comes in, those of a block and every other entity do not, whatever their texts, layers, handles,
// subclass markers, flags and left-out fourth corners. The pivot lies on the first point, so the
// points keep the file's coordinates (rounded to 2 decimals by the triangle import).
struct OtherWriterCase {
    const char* name;
    const char* file;
};
void PrintTo(const OtherWriterCase& c, std::ostream* os) { *os << c.name; }

class DxfOtherWriters : public DxfImportTest, public ::testing::WithParamInterface<OtherWriterCase> {};

TEST_P(DxfOtherWriters, EveryFaceOfTheEntitiesSectionComesIn) {
    const std::string file = std::string(VX_TEST_FIXTURES) + "/dxf/" + GetParam().file;
    // The faces in file order: three triangles, two quads, a triangle without corner 4, and one in
    // paper space.
    const std::vector<std::vector<XYZ>> faces = {
        {{1.5, 2.25, -3}, {4, 5, 6}, {7, 8.5, 9}},        {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}},
        {{-1, -2, -3}, {-4, -5, -6}, {-7, -8, -9.12}},    {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}},
        {{0, 0, 5}, {2, 0, 5}, {2, 3, 5}},                {{3, 3, 3}, {6, 3, 3}, {6, 6, 3}},
        {{20, 20, 0}, {21, 20, 0}, {21, 21, 0}},
    };
    // With the pivot on the file's first corner the shift is zero, which lets the file's own
    // coordinates be compared.
    pivot(1.5, 2.25, -3);
    choose(dxf().Command12, file);
    EXPECT_TRUE(fake.messages.shown.empty());
    EXPECT_EQ(dxf().Label1->Caption(), "faces 7 points 21");
    // Three points belong to each face, so face index 6, corner 0, is point 19. A quad's fourth
    // corner is not compared, because this import keeps the first three.
    for (size_t f = 0; f < faces.size(); ++f)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(at(0, static_cast<int>(3 * f) + c + 1), faces[f][static_cast<size_t>(c)])
                << "face " << f + 1 << " corner " << c + 1;

    // Two faces an entity, (P4, P1, P3) and (P1, P2, P3), in the model's axes (file x, z, y); the
    // triangles' P4 is their P3, also where the file leaves it out. Point 1 is the first P4.
    pivot(7, 9, 8.5);
    // The first entity's P4 is (7, 8.5, 9) in the file and (7, 9, 8.5) in the model's axes, which
    // is the pivot, so again nothing moves.
    choose(dxf().Command13, file);
    EXPECT_TRUE(fake.messages.shown.empty());
    EXPECT_EQ(dxf().Label1->Caption(), "faces 14 points 42");
    EXPECT_EQ(at(0, 1), (XYZ{7, 9, 8.5}));
    EXPECT_EQ(at(0, 4), (XYZ{1.5, -3, 2.25}));
    // An entity takes six points, starting with its P4. The fourth entity therefore starts at 3 *
    // 6 + 1 = 19 and the sixth at 31, where points 31 and 33 are P4 and P3.
    EXPECT_EQ(at(0, 19), (XYZ{0, 0, 10})) << "the first quad's P4";
    EXPECT_EQ(at(0, 31), (XYZ{6, 3, 6})) << "the left-out corner 4 is corner 3";
    EXPECT_EQ(at(0, 33), (XYZ{6, 3, 6}));
}

INSTANTIATE_TEST_SUITE_P(Files, DxfOtherWriters,
                         ::testing::Values(OtherWriterCase{"R12", "other_writer_r12.dxf"},
                                           OtherWriterCase{"R2000", "other_writer_r2000.dxf"}),
                         PrintedName());

// Every refusal leaves the part identical, its name included, and shows one message.
TEST_F(DxfImportTest, RefusedFilesChangeNothing) {
    layParts();
    store().header(0).PartName = "kept";
    dxf().Label1->setCaption("before");
    const std::string one = face3dFile({{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}});
    const std::string written = face3dFile({{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {1, 1, 1}}});
    struct Case {
        const char* name;
        const char* button;
        std::string file;  // empty: a file that does not exist
        const char* reason;
    };
    std::string many;
    {
        // One triangle more than a part takes: 7667 * 3 = 23001 points, where 7666 give 22998.
        std::vector<std::vector<XYZ>> e(7667, std::vector<XYZ>{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
        many = face3dFile(e);
    }
    // A quad takes six points, so 3834 quads need 23004, and 3833 fit with 22998.
    auto quads = [](int n) {
        return face3dFile(std::vector<std::vector<XYZ>>(
            static_cast<size_t>(n), std::vector<XYZ>{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}));
    };
    // The cut files stop at different places: within an entity, after the last entity but before
    // EOF, or just before a corner's z with a proper ending put back. The last kind is complete as
    // a file, so the refusal must come from the entity itself.
    const std::vector<Case> cases = {
        {"tri, no file", "Command12", "", "file not found"},
        {"tri, no ENTITIES", "Command12", "0\r\nSECTION\r\n2\r\nHEADER\r\n0\r\nENDSEC\r\n0\r\nEOF\r\n",
         "ENTITIES"},
        {"tri, cut inside an entity", "Command12", one.substr(0, one.find("31")), "inside an entity"},
        {"tri, no EOF", "Command12", one.substr(0, one.find("EOF")), "before EOF"},
        {"tri, 7667 entities", "Command12", many, nullptr},
        {"quad, an entity without corner 3's z", "Command13",
         one.substr(0, one.find("32\r\n")) + "0\r\nENDSEC\r\n0\r\nEOF\r\n", "lacks a corner"},
        {"quad, 3834 entities", "Command13", quads(3834), nullptr},
        {"quad, 3851 entities", "Command13", quads(3851), nullptr},
        {"mesh, cut", "Command2", "0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\nPOLYLINE\r\n", "ends early"},
        {"mesh, a 3DFACE file", "Command2", written, "where \"POLYLINE\" belongs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The snapshot is taken anew for each case, so a change made by one case is reported there
        // and does not spread to the next.
        const PartSnapshot before = PartSnapshot::of(0);
        const std::string file = c.file.empty() ? path("dxf/missing.dxf") : put("dxf/bad.dxf", c.file);
        fake.messages.shown.clear();
        choose(dxf().findChild<CommandButton*>(c.button), file);
        EXPECT_TRUE(showedRefusal(fake.messages, file, c.reason));
        // The snapshot, the caption and the path are checked apart, since the path does change: it
        // already names the refused file.
        EXPECT_TRUE(PartSnapshot::of(0) == before);
        EXPECT_EQ(dxf().Label1->Caption(), "before");
        EXPECT_EQ(dxf().DxfFilePath(), file);
    }
}

TEST_F(DxfImportTest, ThePartHolds7666TrianglesOrTwiceThe3833Quads) {
    std::vector<std::vector<XYZ>> e(7666, std::vector<XYZ>{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
    choose(dxf().Command12, put("dxf/full.dxf", face3dFile(e)));
    EXPECT_TRUE(fake.messages.shown.empty());
    EXPECT_EQ(store().header(0).maxpoints, 22998);
    // The last face ends at 3 * 7666 = 22998, which shows that the numbering holds up to the end
    // of the part.
    EXPECT_EQ(cornersOf(0, 7666), (Corners{22996, 22997, 22998}));

    e.assign(3833, std::vector<XYZ>{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    choose(dxf().Command13, put("dxfquad/full.dxf", face3dFile(e)));
    EXPECT_TRUE(fake.messages.shown.empty());
    EXPECT_EQ(store().header(0).maxfaces, 7666);
    EXPECT_EQ(store().header(0).maxpoints, 22998);
}

// P1 (0, 0, 0), P2 (10, 0, 0), P3 (10, 10, 0), P4 (0, 10, 0) with the file's y as the model's z.
TEST_F(DxfImportTest, AQuadBecomesTwoFacesPlacedWithoutRounding) {
    const std::string file =
        put("dxfquad/square.dxf", face3dFile({{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}}));
    // Values that differ from the import's are set first: the group must go from 7 to 1, and point
    // 9, beyond the six points imported, must be turned on along with its selection.
    store().face(0, 1).group = 7;
    store().point(0, 9).OnFlag = 0;
    store().selection(0, 9) = 0;
    // P4 is (0, 10, 0) in the file and (0, 0, 10) in the model, so this pivot leaves the points
    // where they are. Face 1 is then P4, P1, P3 and face 2 is P1, P2, P3.
    pivot(0, 0, 10);
    choose(dxf().Command13, file);
    EXPECT_EQ(store().header(0).maxfaces, 2);
    EXPECT_EQ(store().header(0).maxpoints, 6);
    EXPECT_EQ((std::vector<XYZ>{at(0, 1), at(0, 2), at(0, 3)}),
              (std::vector<XYZ>{{0, 0, 10}, {0, 0, 0}, {10, 0, 10}}));
    EXPECT_EQ((std::vector<XYZ>{at(0, 4), at(0, 5), at(0, 6)}),
              (std::vector<XYZ>{{0, 0, 0}, {10, 0, 0}, {10, 0, 10}}));
    EXPECT_EQ(cornersOf(0, 2), (Corners{4, 5, 6}));
    EXPECT_EQ(store().face(0, 1).group, 1);
    EXPECT_EQ(store().face(0, 2).group, 1);
    EXPECT_EQ(store().point(0, 9).OnFlag, 1) << "every record is turned on";
    EXPECT_EQ(store().selection(0, 9), 1);
    EXPECT_EQ(dxf().Label1->Caption(), "faces 2 points 6");

    // With the pivot at the origin P4 moves down by 10 in z, and P1 goes with it from 0 to -10.
    pivot(0, 0, 0);
    choose(dxf().Command13, file);
    EXPECT_EQ(at(0, 1), (XYZ{0, 0, 0}));
    EXPECT_EQ(at(0, 2), (XYZ{0, 0, -10}));

    // A triangle entity: face 2q - 1 has coinciding first and third corners.
    choose(dxf().Command13, put("dxfquad/tri.dxf", face3dFile({{{0, 0, 0}, {4, 0, 0}, {4, 4, 0}}})));
    EXPECT_EQ(at(0, 1), (XYZ{0, 0, 0}));
    EXPECT_EQ(at(0, 3), (XYZ{0, 0, 0}));
    EXPECT_EQ(at(0, 4), (XYZ{-4, 0, -4}));
}

struct ScaleCase {
    const char* name;
    const char* scale;
    XYZ second;  // point 2 of the one triangle (1, 2, 3), (2, 4, 6), (0, 0, 1), pivot (0, 0, 0)
};
void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }

class DxfImportScales : public DxfImportTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(DxfImportScales, EveryCoordinateIsScaledBeforeThePlacement) {
    const ScaleCase& c = GetParam();
    // The scale is typed as text, so a box that is empty or holds no number can be tried as well.
    // Both count as 0, and the whole triangle shrinks to one point.
    dxf().Text4->setText(c.scale);
    pivot(0, 0, 0);
    choose(dxf().Command13, put("dxfquad/s.dxf", face3dFile({{{1, 2, 3}, {2, 4, 6}, {0, 0, 1}, {1, 2, 3}}})));
    // Face 2 is (P1, P2, P3); point 4 is P1, point 5 P2. Point 1 (P4 = P1) lies on the pivot.
    const XYZ p1 = at(0, 4), p2 = at(0, 5);
    // Taking the difference of two points removes the shift onto the pivot and leaves the scale.
    // P2 - P1 is (1, 2, 3) in the file and (1, 3, 2) in the model, so -2 gives (-2, -6, -4) and
    // 2.5 gives (2.5, 7.5, 5).
    EXPECT_EQ((XYZ{p2.x - p1.x, p2.y - p1.y, p2.z - p1.z}), c.second);
}

INSTANTIATE_TEST_SUITE_P(DxfWindow, DxfImportScales,
                         ::testing::Values(ScaleCase{"empty", "", {0, 0, 0}},
                                           ScaleCase{"not a number", "big", {0, 0, 0}},
                                           ScaleCase{"negative", "-2", {-2, -6, -4}},
                                           ScaleCase{"typed", "2.5", {2.5, 7.5, 5}}),
                         PrintedName());

// A coordinate beyond the doubles after scaling or placing refuses silently.
TEST_F(DxfImportTest, ANonFiniteCoordinateRefusesSilently) {
    layParts();
    const PartSnapshot before = PartSnapshot::of(0);
    // 1e10 times 1e300 is 1e310, past the largest double of about 1.8e308, so this file fails at
    // the scaling.
    dxf().Text4->setText("1e300");
    choose(dxf().Command12, put("dxf/huge.dxf", face3dFile({{{1e10, 0, 0}, {0, 0, 0}, {1, 1, 1}}})));
    dxf().Text4->setText("1");
    // Here each coordinate is finite after scaling. Moving P4 from 1 to 1.5e308 takes P2 to about
    // 3e308, so this file fails at the placement.
    pivot(1.5e308, 0, 0);
    choose(dxf().Command13,
           put("dxfquad/far.dxf", face3dFile({{{-1.5e308, 0, 0}, {1.5e308, 0, 0}, {1, 1, 1}, {1, 0, 0}}})));
    EXPECT_TRUE(fake.messages.shown.empty());
    EXPECT_TRUE(PartSnapshot::of(0) == before);
}

TEST_F(DxfImportTest, APolyfaceMeshGoesOutAndComesBackIntoTheOtherPart) {
    layParts();
    // Point 4 is turned off in the source to show that flags do not travel with the mesh: the same
    // point is on and selected in the target.
    store().point(0, 4).OnFlag = 0;
    store().selection(0, 4) = 0;
    const std::string file = path("dxfmesh/part0.dxf");
    fake.files.answers = {file};
    dxf().Command21->press();
    ASSERT_EQ(fake.files.requests.size(), 1u);
    EXPECT_EQ(fake.files.requests[0].title, "Export Dxf Mesh");
    EXPECT_EQ(fake.files.requests[0].startFolder, path("dxfmesh"));
    EXPECT_EQ(fake.files.requests[0].defaultName, "*.dxf");
    EXPECT_TRUE(fake.files.requests[0].save);
    // The frame takes 26 lines, a point 12 and a face 18, so four points and two faces make 26 +
    // 48 + 36 = 110.
    EXPECT_EQ(lineCount(file), 26 + 12 * 4 + 18 * 2);

    // Into part 1, whose faces keep their flags and groups.
    ViewOptionsWindow& vo = form<ViewOptionsWindow>();
    vo.HScroll4->setValue(1);
    // The target's second face is already off from the laying of the parts. With group 6 it shows
    // that the import replaces corners and leaves flag and group alone.
    store().face(1, 2).group = 6;
    store().header(1).PartName = "target";
    choose(dxf().Command2, file);
    ASSERT_EQ(fake.files.requests.size(), 2u);
    EXPECT_EQ(fake.files.requests[1].title, "Open");
    EXPECT_FALSE(fake.files.requests[1].save);
    EXPECT_EQ(fake.files.requests[1].defaultName, "*.dxf") << "not the name chosen last";
    const PartHeader& h = store().header(1);
    EXPECT_EQ(h.maxpoints, 4);
    EXPECT_EQ(h.maxfaces, 2);
    EXPECT_EQ(h.PartName, "target");
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(at(1, n), at(0, n));
        EXPECT_EQ(store().point(1, n).OnFlag, 1);
        EXPECT_EQ(store().selection(1, n), 1);
    }
    EXPECT_EQ(cornersOf(1, 2), cornersOf(0, 2));
    EXPECT_EQ(store().face(1, 2).OnFlag, 0) << "the target's flag";
    EXPECT_EQ(store().face(1, 2).group, 6);
    EXPECT_EQ(vo.FaceRangeStart(), 0);
    EXPECT_EQ(vo.FaceRangeEnd(), 2);
    EXPECT_EQ(form<PreciseEditWindow>().PointRangeEnd(), 4);
    EXPECT_EQ(form<FaceInfoWindow>().VScroll1->Value(), 0);
    EXPECT_EQ(dxf().Label1->Caption(), "faces 2 points 4");
    // Face 2 has point 4 as its second corner, whose X is 9, where part 1 had a 5 before the
    // import.
    EXPECT_EQ(store().face(1, 2).CornerCoords[3], 9) << "corner copies refreshed";
}

TEST_F(DxfImportTest, TheEmptyPartsMeshIs26LinesAndAFailedExportKeepsTheEarlierFile) {
    store().header(0).maxpoints = 0;
    store().header(0).maxfaces = 0;
    store().header(0).minfaces = 1;
    const std::string file = path("dxfmesh/empty.dxf");
    fake.files.answers = {file};
    dxf().Command21->press();
    EXPECT_EQ(lineCount(file), 26);
    // The part is filled again first, so the zero counts afterwards come from reading the empty
    // mesh.
    layParts();
    choose(dxf().Command2, file);
    EXPECT_EQ(store().header(0).maxfaces, 0);
    EXPECT_EQ(store().header(0).maxpoints, 0);
    EXPECT_EQ(form<ViewOptionsWindow>().FaceRangeEnd(), 0);

    // One point past the limit makes the writer fail. The file still has its 26 lines because the
    // earlier one stays in place.
    store().header(0).maxpoints = MaxPointNumber + 1;
    fake.files.answers = {file};
    dxf().Command21->press();
    EXPECT_EQ(lineCount(file), 26);
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    EXPECT_EQ(fake.messages.shown[0].text.rfind(WriteFailureMessage(file, ""), 0), 0u);
}

// The hidden "Import Mesh" reads DxfFilePath without a dialog: corners 1, 2 and 4, scaled, no
// placement; a bad file changes nothing.
TEST_F(DxfImportTest, HiddenMeshImportAndOlderWriterRunWithoutADialog) {
    DxfWindow& w = dxf();
    EXPECT_TRUE(w.Command3->isHidden());
    // Four different corners are given, so the points tell which were taken: corner 4 becomes
    // point 3, and corner 3 with its 7, 8, 9 is dropped.
    w.Text6->setText(put("dxf/mesh.dxf", face3dFile({{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {0, 1, 0}}})));
    w.Text4->setText("2");
    // A pivot far from the file's points would show at once if this import moved them. At scale 2
    // the first corner is simply (2, 4, 6).
    pivot(50, 50, 50);
    const long redraws = RedrawCount();
    w.Command3->press();
    EXPECT_TRUE(fake.files.requests.empty());
    EXPECT_EQ(store().header(0).maxfaces, 1);
    EXPECT_EQ(store().header(0).maxpoints, 3);
    EXPECT_EQ(at(0, 1), (XYZ{2, 4, 6}));
    EXPECT_EQ(at(0, 3), (XYZ{0, 2, 0}));
    EXPECT_GT(RedrawCount(), redraws);

    const PartSnapshot before = PartSnapshot::of(0);
    // The first 60 characters end within the entity's lines, so the file breaks off before its
    // corners are complete. The part must stay as the good import left it.
    w.Text6->setText(put("dxf/mesh.dxf", face3dFile({{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}}).substr(0, 60)));
    w.Command3->press();
    EXPECT_TRUE(showedRefusal(fake.messages, w.DxfFilePath(), "inside an entity"));
    EXPECT_TRUE(PartSnapshot::of(0) == before);

    w.Text6->setText(path("dxf/old.dxf"));
    w.WriteOldPolyface();
    EXPECT_EQ(lineCount(w.DxfFilePath()), 22);
    EXPECT_TRUE(contentsOf(QString::fromStdString(w.DxfFilePath())).endsWith("71\r\n48\r\n72\r\n2\r\n"));
}

}  // namespace
}  // namespace vxtest
