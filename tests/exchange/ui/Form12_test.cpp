// The DXF window driven through its named controls: its design state after start-up, the setting
// mirrors, the part slider, reopening, the shared file dialog of the exports, the files they write,
// a failed write, the hidden profile-grid writer and the procedures no event reaches.
#include "exchange/ui/Form12.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <string>
#include <vector>

#include "app/ui/ShellFixture.h"
#include "core/Command.h"
#include "core/FileRules.h"
#include "core/ProgramFolder.h"
#include "edit/ui/Form5.h"
#include "model/PartFixture.h"
#include "model/Refresh.h"
#include "support/CaseNames.h"
#include "support/FileHelpers.h"
#include "support/TestFolder.h"
#include "view/ui/Form51.h"

using namespace vx;

namespace vxtest {
namespace {

// Starts the program before each test and gives it the window, the store and the file helpers. A
// test sets controls, presses a button and then reads the outcome from the fake dialog's requests,
// the fake messages, the store or the written file. The line counts the tests expect rest on the
// small model of layParts: a frame of 8 lines plus a fixed number of lines for each entity.
class DxfWindowTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        frame = &startProgram();
    }
    // Runs the main menu's "Import/Export dxf".
    void menuEntry() {
        auto* a = frame->findChild<QAction*>("dxfsave");
        // A fatal assertion returns from the function it stands in, so a missing action ends this
        // helper alone and the calling test runs on to its own checks.
        ASSERT_NE(a, nullptr);
        a->trigger();
    }
    MDIForm1* frame = nullptr;
    static Form12& dxf() { return form<Form12>(); }
    static ModelStore& store() { return program().store; }
    static std::string path(const char* name) { return ProgramPath(QString::fromLatin1(name)).toStdString(); }
    // Counts CR LF pairs: a file with bare line feeds gives 0, and a last line without its pair is
    // left out.
    static int lineCount(const std::string& file) {
        return static_cast<int>(contentsOf(QString::fromStdString(file)).count("\r\n"));
    }
    // Part 0: faces 1 and 2 on; part 1: one face on, one off.
    static void layParts() {
        layPoints(store(), 0, {{0, 0, 0}, {3, 0, 0}, {0, 4, 0}, {9, 9, 9}});
        layFaces(store(), 0, {{1, 2, 3}, {2, 4, 3}});
        layPoints(store(), 1, {{5, 5, 5}, {6, 5, 5}, {5, 6, 5}});
        layFaces(store(), 1, {{1, 2, 3}, {1, 3, 2}});
        // The face stays in part 1's counts while it is off, which lets a test tell the number of
        // faces a part has (2) from the number an export writes (1).
        store().face(1, 2).OnFlag = 0;
        for (int p : {0, 1}) {
            store().header(p).minfaces = 1;
            RefreshFaceCornersOf(store(), p);
        }
    }
};

TEST_F(DxfWindowTest, StartUpCreatesTheWindowHiddenWithItsDesignValues) {
    // Asked before the window is fetched, because form<>() can make a window that is not there and
    // the question would then prove nothing about start-up.
    ASSERT_TRUE(isOpen<Form12>());
    Form12& w = dxf();
    EXPECT_FALSE(w.isShown());
    EXPECT_EQ(w.Caption(), "Import/Export  Dxf  (.dxf)");
    EXPECT_TRUE(w.windowFlags() & Qt::Tool);
    // Design sizes are in twips, 15 to the pixel: 7350 / 15 = 490 and 4995 / 15 = 333.
    EXPECT_EQ(w.size(), QSize(7350 / 15, 4995 / 15));
    EXPECT_EQ(w.DxfColour(), 1);
    EXPECT_EQ(w.Text1->Text(), "1");
    EXPECT_FALSE(w.Text1->isEnabled()) << "the colour changes only through its slider";
    EXPECT_EQ(w.DxfGroup(), 0);
    EXPECT_EQ(w.Text5->Text(), "0");
    EXPECT_EQ(w.DxfThickness(), "0");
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

    // Qt reports a child as visible only while its window is, so the window has to be shown before
    // the two lists below mean anything.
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

struct Mirror {
    const char* slider;
    int value;
    const char* box;
    const char* shown;
};
// GoogleTest finds this by the namespace of its argument, so it has to stay beside Mirror; the
// trace in the loop prints through it.
void PrintTo(const Mirror& m, std::ostream* os) { *os << m.slider << " " << m.value; }

TEST_F(DxfWindowTest, SlidersWriteTheirBoxes) {
    // The rows run in this order on one window. HScroll5 counts in tenths (15 gives 1.5, -2000
    // gives -200) and the other sliders copy their value as it is. The last HScroll5 row leaves
    // the scale at 0.3, which the check after the loop needs.
    const std::vector<Mirror> mirrors = {
        {"HScroll5", 15, "Text4", "1.5"}, {"HScroll5", -2000, "Text4", "-200"},
        {"HScroll5", 3, "Text4", "0.3"},  {"HScroll3", 37, "Text3", "37"},
        {"HScroll4", 40, "Text5", "40"},  {"HScroll1", 255, "Text1", "255"},
        {"HScroll2", 59, "Text2", "59"},
    };
    Form12& w = dxf();
    for (const Mirror& m : mirrors) {
        SCOPED_TRACE(::testing::PrintToString(m));
        auto* bar = w.findChild<HScrollBar*>(m.slider);
        auto* box = w.findChild<TextBox*>(m.box);
        ASSERT_TRUE(bar && box);
        bar->setValue(m.value);
        EXPECT_EQ(box->Text(), m.shown);
    }
    EXPECT_EQ(w.DxfImportScale(), 0.3);
    // The scale is read from the box and not from the slider, which still stands at 3 here.
    w.Text4->setText("2.5");
    EXPECT_EQ(w.DxfImportScale(), 2.5) << "a typed scale holds until the slider moves";
}

TEST_F(DxfWindowTest, PartSliderMakesThePartCurrentEverywhereWithoutFollowingViewOptions) {
    layParts();
    Form12& w = dxf();
    w.HScroll6->setValue(1);
    EXPECT_EQ(w.Text7->Text(), "1");
    Form51& vo = form<Form51>();
    EXPECT_EQ(vo.CurrentPart(), 1);
    EXPECT_EQ(vo.FaceRangeEnd(), 2) << "View Options follows part 1's counts";
    EXPECT_EQ(form<Form5>().PointRangeEnd(), 3) << "Precise Edit follows part 1's counts";
    // The link runs one way: View Options goes back to part 0 while this window's slider and box
    // stay at 1.
    vo.HScroll4->setValue(0);
    EXPECT_EQ(w.HScroll6->Value(), 1);
    EXPECT_EQ(w.Text7->Text(), "1");
}

TEST_F(DxfWindowTest, ReopeningShowsTheDesignValuesAgain) {
    layParts();
    Form12* w = &dxf();
    w->HScroll1->setValue(9);
    w->HScroll5->setValue(25);
    w->HScroll3->setValue(4);
    w->HScroll4->setValue(3);
    w->HScroll6->setValue(1);
    // The queued answer is the name the fake dialog returns. The export is run for its side
    // effect, a remembered file name that the reopened window must not show.
    fake.files.answers = {path("dxf/a.dxf")};
    w->Command32->press();
    ASSERT_EQ(w->CommonDialog1.FileName, path("dxf/a.dxf"));
    w->close();
    // The closed window is deleted here, so w dangles from this point until it is fetched again
    // after the menu entry.
    processDeletes();
    ASSERT_FALSE(isOpen<Form12>());

    menuEntry();
    w = &dxf();
    EXPECT_TRUE(w->isShown());
    EXPECT_EQ(w->Text1->Text(), "1");
    EXPECT_EQ(w->Text4->Text(), "1");
    EXPECT_EQ(w->HScroll5->Value(), 10);
    EXPECT_EQ(w->Text3->Text(), "0");
    EXPECT_EQ(w->Text5->Text(), "0");
    EXPECT_EQ(w->HScroll6->Value(), 0) << "even though part 1 is current";
    EXPECT_EQ(form<Form51>().CurrentPart(), 1);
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

TEST_P(DxfExportDialogs, CancelChangesNothingAndAChosenNameIsWrittenAndRemembered) {
    const DialogCase& c = GetParam();
    layParts();
    Form12& w = dxf();
    auto* b = w.findChild<CommandButton*>(c.button);
    ASSERT_NE(b, nullptr);
    // A name that differs from the pattern shows which buttons put "*.dxf" back before they ask
    // and which one offers the remembered name.
    w.CommonDialog1.FileName = path("dxf/earlier.dxf");
    const std::string before = w.DxfFilePath();
    // With the default file gone, its absence after the cancelled press proves that nothing was
    // written there.
    QFile::remove(QString::fromStdString(before));
    store().profileHeader(0).PointCount = 3;  // two lines for the wireframe

    b->press();  // cancelled
    ASSERT_EQ(fake.files.requests.size(), 1u);
    // This refers into the list of requests, which the second press may grow and move, so its
    // checks all stand before that press.
    const FileDialogRequest& r = fake.files.requests[0];
    EXPECT_EQ(r.startFolder, path(c.folder));
    EXPECT_EQ(r.title, c.title);
    EXPECT_EQ(r.filter, c.filter);
    EXPECT_EQ(r.defaultName, c.presetName ? "*.dxf" : path("dxf/earlier.dxf"));
    EXPECT_TRUE(r.save);
    EXPECT_EQ(w.DxfFilePath(), before);
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(before)));
    EXPECT_TRUE(fake.messages.shown.empty());

    const std::string chosen = path(c.folder) + "/out.dxf";
    fake.files.answers = {chosen};
    b->press();
    EXPECT_EQ(w.DxfFilePath(), chosen);
    EXPECT_EQ(w.CommonDialog1.FileName, chosen);
    EXPECT_GT(lineCount(chosen), 8) << "the file holds entities";
    EXPECT_TRUE(contentsOf(QString::fromStdString(chosen)).endsWith("ENDSEC\r\n0\r\nEOF\r\n"));
    EXPECT_TRUE(fake.messages.shown.empty());
}

// Each test is named after its button, so a button may appear once only and its name has to be
// letters and digits. Folders are given relative to the program folder and are resolved by path()
// when the test runs.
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
    Form12& w = dxf();
    w.HScroll1->setValue(7);
    w.Text3->setText("2.5");
    // Makes part 1 the current one through View Options. The solid export follows that choice, not
    // this window's own part slider, which is still at 0.
    form<Form51>().HScroll4->setValue(1);
    const std::string solids = path("dxfsolids/s.dxf");
    fake.files.answers = {solids};
    w.Command7->press();
    const QByteArray text = contentsOf(QString::fromStdString(solids));
    EXPECT_EQ(lineCount(solids), 8 + 40) << "part 1's one face that is on";
    // The value 7 comes from the colour slider, and the thickness below is the text typed into
    // Text3, taken with its fraction although the slider moves in whole steps.
    EXPECT_TRUE(text.contains("SOLID\r\n8\r\nmodelobj1\r\n62\r\n7\r\n"));
    EXPECT_TRUE(text.contains("39\r\n2.5\r\n"));

    w.HScroll4->setValue(0);
    // Moving this face to group 5 leaves one face of group 0 in part 0. The group export goes
    // through both parts although part 1 is current, and part 1's second face is off, so 2
    // entities of 30 lines and the frame give 68 lines.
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
    writeRaw(QString::fromStdString(name), "earlier contents\r\n");
    // A count beyond the slot's capacity fails the writer part-way through part 1.
    store().header(1).maxfaces = MaxFaceNumber + 1;
    fake.files.answers = {name};
    dxf().Command32->press();
    EXPECT_EQ(contentsOf(QString::fromStdString(name)), QByteArray("earlier contents\r\n"));
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    // Searching backwards from position 0 can match at the start only, so this is a prefix test:
    // the reason that follows the fixed words is left open.
    EXPECT_EQ(fake.messages.shown[0].text.rfind(WriteFailureMessage(name, ""), 0), 0u)
        << fake.messages.shown[0].text;

    // A typed wildcard is no file name: refused with the same message, nothing written.
    fake.messages.shown.clear();
    // A valid count again, so that the second refusal can come from the file name alone.
    store().header(1).maxfaces = 1;
    fake.files.answers = {path("dxf") + "/*.dxf"};
    dxf().Command32->press();
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    EXPECT_EQ(fake.messages.shown[0].text, WriteFailureMessage(path("dxf") + "/*.dxf", NotAFileNameReason));
}

TEST_F(DxfWindowTest, HiddenWriterWritesTheProfileGridFacesToTheFilePathWithoutADialog) {
    Form12& w = dxf();
    Form5& pe = form<Form5>();
    // The end of the layer range goes up before its start, so the start does not pass the end on
    // the way to 34.
    pe.HScroll2->setValue(36);
    pe.HScroll1->setValue(34);  // points 34..35 of each profile
    // A scroll bar holds its value within its maximum, so the maximum is raised before the value.
    pe.HScroll25->setMax(23000);
    pe.HScroll25->setValue(23000);
    pe.HScroll20->setValue(35);  // profile 35 only
    ASSERT_EQ(pe.LayerRangeStart(), 34);
    ASSERT_EQ(pe.PointRangeStart(), 35);
    w.Command9->press();
    EXPECT_TRUE(fake.files.requests.empty());
    const std::string name = w.DxfFilePath();
    // The point range ends at 23000, far past the profile grid, and the writer stops at the grid's
    // edge. Layers 34 to 36 at profile 35 give 2 cells, so 4 triangles and 8 + 120 = 128 lines.
    EXPECT_EQ(lineCount(name), 8 + 30 * 4) << "two cells of two triangles, none beyond the grid";
    EXPECT_TRUE(contentsOf(QString::fromStdString(name)).contains("3DFACE\r\n8\r\nobj\r\n62\r\n1\r\n"));
}

TEST_F(DxfWindowTest, ProceduresNoEventReachesWorkOnTheirArguments) {
    Form12& w = dxf();
    w.ShowValueInGroupBox(12);
    EXPECT_EQ(w.Text5->Text(), "12");
    w.ShowValue(3, *w.Text2);
    EXPECT_EQ(w.Text2->Text(), "3");
    Form5& pe = form<Form5>();
    // Gives the layer range an end of 36, so that a start of 4 has room.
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
    w.Dir1->setPath(folder.toStdString());
    // Fatal, because the next step selects entry 0 and needs the list to hold it.
    ASSERT_EQ(w.File1->ListCount(), 1) << "only *.dxf";
    w.File1->setListIndex(0);
    EXPECT_EQ(w.DxfFilePath(), (folder + "/picked.dxf").toStdString());
    w.ShowChosenFile(*w.Text2);
    EXPECT_EQ(w.Text2->Text(), "picked.dxf");

    // Opening the file the group box names: a missing file ends the command, an existing one does not.
    w.Text5->setText((folder + "/missing.dxf").toStdString());
    // runCommand gives false when the command was ended by an error, so the two calls differ only
    // in whether the named file exists.
    EXPECT_FALSE(runCommand([&w] { w.OpenGroupBoxFile(); }));
    w.Text5->setText((folder + "/picked.dxf").toStdString());
    EXPECT_TRUE(runCommand([&w] { w.OpenGroupBoxFile(); }));
}

}  // namespace
}  // namespace vxtest
