// The UVS window: its opening state and small handlers, the two imports with everything they set in
// the other windows or leave alone when they refuse, the two exports, and the OBJ window's hidden
// copies of the four commands.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <string>
#include <vector>

#include "core/FileRules.h"
#include "core/Numbers.h"
#include "core/Platform.h"
#include "core/ProgramFolder.h"
#include "exchange/ui/ExchangeWindowFixture.h"
#include "exchange/ui/ObjWindow.h"
#include "exchange/ui/UvExchangeWindow.h"
#include "model/PartSnapshot.h"
#include "support/CaseNames.h"
#include "view/ui/ViewWindowFixture.h"

using namespace vx;
using namespace vxtest;

namespace {

class UvsWindowTest : public ExchangeWindowTest {
protected:
    static UvExchangeWindow& uvs() { return form<UvExchangeWindow>(); }
    static std::string fileText(const std::string& path) {
        return contentsOf(QString::fromStdString(path)).toStdString();
    }
    // Texture rows 1..n of the part, (u, v) each, and texture triangles.
    static void layRows(int part, const std::vector<UvRow>& rows, const std::vector<Corners>& triangles) {
        int k = 0;
        for (const UvRow& r : rows) {
            store().point(part, ++k).U = r.U;
            store().point(part, k).V = r.V;
        }
        int f = 0;
        for (const Corners& t : triangles) {
            FaceRecord& r = store().face(part, ++f);
            r.UvCorner1 = static_cast<int16_t>(t[0]);
            r.UvCorner2 = static_cast<int16_t>(t[1]);
            r.UvCorner3 = static_cast<int16_t>(t[2]);
        }
        store().header(part).UvCount = static_cast<int16_t>(k);
        store().header(part).UvFaceCount = static_cast<int16_t>(f);
    }
};

}  // namespace

TEST_F(UvsWindowTest, OpensWithItsDesignValues) {
    UvExchangeWindow& w = uvs();
    EXPECT_EQ(w.Caption(), "Import export UV's");
    EXPECT_FALSE(w.isMdiChild());
    EXPECT_EQ(w.windowType(), Qt::Tool);
    EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(w.size(), QSize(453, 108));
    EXPECT_EQ(w.Frame1->Caption(), "Import/Export texture uv's mapping  (UVMapper Classic)");
    EXPECT_EQ(w.Command2->Caption(), "Import uvs file ");
    EXPECT_EQ(w.Command3->Caption(), "Import uvs as model obj");
    EXPECT_EQ(w.Command4->Caption(), "Export UV's as uvs file");
    EXPECT_EQ(w.Command5->Caption(), "Export obj as uvs file");
    EXPECT_EQ(w.Command5->toolTip().toStdString(),
              "saves current model obj as a uvmapper uvs file (top View based)");
    EXPECT_EQ(w.Text4->Text(), "1");
    EXPECT_EQ(w.HScroll2->Value(), 10);
    EXPECT_EQ(w.HScroll2->Min(), -8000);
    EXPECT_EQ(w.HScroll2->Max(), 8000);
    EXPECT_EQ(w.Label9->Caption(), "Scale Amnt");
    EXPECT_EQ(w.Text13->Text(), ProgramPath("obj1.obj").toStdString());
    EXPECT_EQ(w.CommonDialog1.InitDir, ProgramFolder().toStdString());
    EXPECT_EQ(w.Dir1->Path(), QDir(ProgramFolder()).absolutePath().toStdString());
    EXPECT_EQ(w.File1->Pattern(), "*.uvs");
    EXPECT_EQ(w.File1->FileName(), "");
    EXPECT_EQ(w.Check2->Value(), 1);
    EXPECT_EQ(w.Check1->Value(), 0);
    EXPECT_EQ(w.Check13->Value(), 0);

    w.showForm();
    for (QWidget* shown : std::initializer_list<QWidget*>{w.Frame1, w.Command2, w.Command3, w.Command4,
                                                          w.Command5, w.HScroll2, w.Text4, w.Label9})
        EXPECT_TRUE(shown->isVisible()) << shown->objectName().toStdString();
    for (QWidget* hidden : std::initializer_list<QWidget*>{w.Frame16, w.Check2, w.Text13, w.Dir1, w.File1})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    EXPECT_LE(w.minimumSizeHint().width(), 453);
    EXPECT_LE(w.minimumSizeHint().height(), 108);
}

TEST_F(UvsWindowTest, SmallHandlersAndTheProceduresNoControlReaches) {
    UvExchangeWindow& w = uvs();
    const struct {
        int value;
        const char* text;
    } scales[] = {{15, "1.5"}, {-3, "-0.3"}, {-8000, "-800"}, {0, "0"}, {10, "1"}};
    for (const auto& c : scales) {
        w.HScroll2->setValue(c.value);
        EXPECT_EQ(w.Text4->Text(), c.text) << c.value;
    }
    w.Text4->setText("2 and more");
    EXPECT_EQ(w.ImportScale(), 2);

    // "use Groups" copies its value into both group boxes, either way.
    w.Check1->setValue(1);
    w.Check2->setValue(0);
    EXPECT_EQ(w.Check1->Value(), 0);
    EXPECT_EQ(w.Check13->Value(), 0);
    w.Check2->setValue(1);
    EXPECT_EQ(w.Check1->Value(), 1);
    EXPECT_EQ(w.Check13->Value(), 1);

    // The folder list shows its folder's UVS files; picking one names it in the file box.
    put("a.uvs", "");
    put("b.obj", "");
    w.Dir1->setPath(dir);
    ASSERT_EQ(w.File1->ListCount(), 1);
    w.File1->setListIndex(0);
    EXPECT_EQ(w.Text13->Text(), w.Dir1->Path() + "/a.uvs");

    expectUnboundProcedures(w, w.Dir1->Path() + "/a.uvs");
}

// Every dialog starts in the UVS folder with an empty name box, also after an earlier dialog of the
// window chose a file elsewhere: the export does not offer the file just imported.
TEST_F(UvsWindowTest, TheDialogsStartInTheUvsFolder) {
    UvExchangeWindow& w = uvs();
    for (CommandButton* b : {w.Command2, w.Command3, w.Command4, w.Command5}) b->press();  // each cancelled
    EXPECT_EQ(w.Text13->Text(), ProgramPath("obj1.obj").toStdString()) << "a cancel keeps the file box";
    const std::string chosen = put("chosen.uvs", "vt 0 0\nvt 1 0\nvt 0 1\nf 1 2 3\n");
    choose(w.Command3, chosen);
    for (CommandButton* b : {w.Command5, w.Command4, w.Command2}) b->press();  // each cancelled
    choose(w.Command2, chosen);
    w.Command3->press();
    ASSERT_EQ(fake.files.requests.size(), 10u);
    const std::string folder = ProgramPath("uvmapperclassicuvs").toStdString();
    for (size_t i = 0; i < fake.files.requests.size(); ++i) {
        SCOPED_TRACE(i);
        const FileDialogRequest& r = fake.files.requests[i];
        const bool save = r.title == "Export uvs";
        EXPECT_EQ(r.title, save ? "Export uvs" : "Import uvs");
        EXPECT_EQ(r.filter, "All Files (*.uvs*)|*.uvs*");
        EXPECT_EQ(r.startFolder, folder);
        EXPECT_EQ(r.defaultName, "");
        EXPECT_EQ(fileDialogStartPath(r), folder) << "the folder itself, no file in it";
    }
    EXPECT_EQ(fake.files.requests[5].title, "Export uvs");
    EXPECT_TRUE(fake.files.requests[5].save);
    EXPECT_EQ(w.Text13->Text(), chosen);
    EXPECT_TRUE(fake.messages.shown.empty());
    EXPECT_TRUE(QDir(ProgramPath("uvmapperclassicuvs")).entryList(QDir::Files).isEmpty());
}

// The rows and triangles go into the texture tables of the current part, whose points 1..UvCount
// are switched on; its geometry, counts and name stay, and nothing is redrawn.
TEST_F(UvsWindowTest, ImportUvsFileFillsTheTextureTablesOnly) {
    options().HScroll4->setValue(1);
    lay(1, {{5, 5, 5}, {6, 6, 6}}, {{1, 2, 1}});
    store().header(1).PartName = "kept";
    for (int k = 1; k <= 4; ++k) store().selection(1, k) = 0;
    store().face(1, 3).UvCorner1 = 9;
    const std::vector<uint64_t> geometry = PartBits(store(), 1, 40);
    RedrawCounter redraws;
    const std::string file = put("rows.uvs", "vt 0 0\r\nvt 0.5 0\r\nvt 0.5 1E-05\r\nf 1 2 3\r\nf 3 2 1 \r\n");
    choose(uvs().Command2, file);
    EXPECT_TRUE(fake.messages.shown.empty());
    EXPECT_EQ(uvs().Text13->Text(), file);
    const PartHeader& h = store().header(1);
    EXPECT_EQ(h.UvCount, 3);
    EXPECT_EQ(h.UvFaceCount, 2);
    EXPECT_EQ(store().point(1, 2).U, 0.5);
    EXPECT_EQ(store().point(1, 3).V, 1e-05);
    EXPECT_EQ(store().face(1, 2).UvCorner1, 3);
    EXPECT_EQ(store().face(1, 2).UvCorner3, 1);
    EXPECT_EQ(store().face(1, 3).UvCorner1, 9) << "rows beyond the file stay";
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(store().selection(1, k), 1) << k;
    EXPECT_EQ(store().selection(1, 4), 0);
    for (int k = 1; k <= 3; ++k) store().selection(1, k) = 0;
    EXPECT_EQ(PartBits(store(), 1, 40), geometry) << "no point or face changed";
    EXPECT_EQ(h.maxpoints, 2);
    EXPECT_EQ(h.maxfaces, 1);
    EXPECT_EQ(h.PartName, "kept");
    EXPECT_EQ(redraws.take(), 0);

    // A file with no accepted line empties both counts and leaves the rows.
    choose(uvs().Command2, put("none.uvs", "# UVMapper\r\nVT 1 1\r\n"));
    EXPECT_TRUE(fake.messages.shown.empty());
    EXPECT_EQ(h.UvCount, 0);
    EXPECT_EQ(h.UvFaceCount, 0);
    EXPECT_EQ(store().point(1, 2).U, 0.5);
}

// The Part's example: scale 2, pivot (100, 50, 0), rows (0.5, 0.25) and (1, 1).
TEST_F(UvsWindowTest, ImportUvsAsModelLaysTheRowsOutAsAPartOnThePivot) {
    pivotAt("100", "50", "0");
    lay(0, {{7, 7, 7}, {8, 8, 8}, {9, 9, 9}}, {{1, 2, 3}, {3, 2, 1}});
    store().face(0, 1).group = 5;
    store().face(0, 1).OnFlag = 0;
    store().face(0, 1).UvCorner2 = 4;
    store().header(0).PartName = "old";
    uvs().Text4->setText("2");
    RedrawCounter redraws;
    choose(uvs().Command3, put("model.uvs", "vt 0.5 0.25\nvt 1 1\nvt 0 1\nf 1 2 3\n"));
    EXPECT_TRUE(fake.messages.shown.empty());
    EXPECT_GT(redraws.take(), 0);
    EXPECT_EQ(pointAt(0, 1), (XYZ{100, 50, 0}));
    EXPECT_EQ(pointAt(0, 2), (XYZ{101, 51.5, 0}));
    EXPECT_EQ(pointAt(0, 3), (XYZ{99, 51.5, 0}));
    // Every other record of the slot moves by the same offset, pivot - (1, 0.5, 10).
    EXPECT_EQ(pointAt(0, 4), (XYZ{100, 50.5, -9}));
    EXPECT_EQ(pointAt(0, 23000), (XYZ{100, 50.5, -9}));
    const PartHeader& h = store().header(0);
    EXPECT_EQ(h.maxpoints, 3);
    EXPECT_EQ(h.maxfaces, 1);
    EXPECT_EQ(h.minpoints, 1);
    EXPECT_EQ(h.minfaces, 1);
    EXPECT_EQ(h.PartName, "") << "the name selected in the file list";
    EXPECT_EQ(corners(0, 1), (std::array<int, 3>{1, 2, 3}));
    EXPECT_EQ(store().face(0, 1).OnFlag, 1);
    EXPECT_EQ(store().face(0, 1).group, 5);
    EXPECT_EQ(store().face(0, 1).UvCorner2, 4);
    EXPECT_EQ(store().face(0, 1).CornerCoords[3], 101) << "corner copies follow the placed points";
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(store().selection(0, k), 1);
    EXPECT_EQ(options().Label3->Caption(), "faces 1 points 3");

    // A file without "f " lines gives a part without faces.
    uvs().Text4->setText("1");
    choose(uvs().Command3, put("points.uvs", "vt 3 4\nvt 5 6\n"));
    EXPECT_TRUE(fake.messages.shown.empty());
    EXPECT_EQ(h.maxfaces, 0);
    EXPECT_EQ(h.maxpoints, 2);
    EXPECT_EQ(pointAt(0, 2), (XYZ{102, 52, 0}));
}

// Each selector's change handler runs in the table's order and sees the maxima set before it, while
// the points are scaled but not yet moved; the view mode follows the cascade.
TEST_F(UvsWindowTest, TheModelImportsCascadeRunsInItsOrder) {
    FaceInfoWindow& fe = watchCascade();
    ViewOptionsWindow& vo = options();
    watch(fe.VScroll2, "selected face, vertex box", [&fe] { return fe.Text9->Text(); });
    Handler view3d = vo.Option4->onClick;
    vo.Option4->onClick = [&] {
        log.push_back("View 3D, point 2 x " + NumberText(store().point(1, 2).X));
        view3d();
    };
    uvs().Text4->setText("2");
    choose(uvs().Command3, put("quad.uvs", "vt 1 0\nvt 2 0\nvt 2 2\nvt 1 2\nvt 0 0\nf 1 2 3 4\n"));
    EXPECT_EQ(log,
              (std::vector<std::string>{"face range end, start max 2 1", "point range end, start max 5 5",
                                        "edit face end, start max 2 2", "selected vertex, max 1 5",
                                        "selected face, vertex box 1 5", "View 3D, point 2 x 4"}));
    EXPECT_EQ(fe.Text10->Text(), "2");

    vo.Option1->setValue(true);
    fe.VScroll1->setValue(3);
    log.clear();
    choose(uvs().Command3, put("points.uvs", "vt 1 0\nvt 2 0\nvt 2 2\n"));
    // Lowering a maximum moves a value beyond it at once, before the next maximum is set; Face
    // Info/Edit's face selector already stands at 1.
    EXPECT_EQ(log, (std::vector<std::string>{"face range end, start max 0 2",
                                             "point range end, start max 3 5", "edit face end, start max 0 0",
                                             "selected vertex, max 1 3", "View 3D, point 2 x 4"}));
    EXPECT_EQ(fe.Text10->Text(), "0");
}

namespace {

struct Refusal {
    const char* name;
    std::string text;  // the file; "<none>": no file at all
    const char* rowsReason;   // of ImportUvsFile: a piece of the read message; null the too-large message
    const char* modelReason;  // of ImportUvsAsModel
};

void PrintTo(const Refusal& c, std::ostream* os) { *os << c.name; }

class UvsImportRefusal : public UvsWindowTest, public ::testing::WithParamInterface<Refusal> {};

}  // namespace

TEST_P(UvsImportRefusal, ShowsOneMessageAndLeavesTheSlotAsItWas) {
    const Refusal& c = GetParam();
    lay(0, {{5, 5, 5}, {6, 6, 6}, {7, 7, 7}}, {{1, 2, 3}});
    layRows(0, {{0.5, 0.5}, {1, 1}}, {{1, 2, 1}});
    store().header(0).PartName = "kept";
    options().HScroll5->setMax(1);
    options().HScroll5->setValue(1);
    precise();  // the windows the import reads exist, with their own start-up redraws
    const std::string file = c.text == "<none>" ? dir + "/missing.uvs" : put("bad.uvs", c.text);
    for (CommandButton* button : {uvs().Command2, uvs().Command3}) {
        const char* reason = button == uvs().Command2 ? c.rowsReason : c.modelReason;
        SCOPED_TRACE(button->objectName().toStdString());
        fake.messages.shown.clear();
        const PartSnapshot before = PartSnapshot::of(0);
        RedrawCounter redraws;
        choose(button, file);
        EXPECT_EQ(uvs().Text13->Text(), file);
        EXPECT_TRUE(PartSnapshot::of(0) == before);
        EXPECT_EQ(redraws.take(), 0);
        EXPECT_EQ(options().HScroll5->Max(), 1) << "no cascade";
        EXPECT_TRUE(showedRefusal(fake.messages, file, reason));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, UvsImportRefusal,
    ::testing::Values(Refusal{"a missing file", "<none>", "file not found", "file not found"},
                      Refusal{"a number missing", "vt 0 0\nvt 1\n", "line 2 holds fewer than 2 numbers",
                              "line 2 holds fewer than 2 numbers"},
                      Refusal{"not a number", "vt 0 0\nvt 1 y\n", "line 2 holds \"y\"", "line 2 holds \"y\""},
                      Refusal{"a corner beyond the rows", "vt 0 0\nvt 1 1\nvt 1 0\nf 1 2 23000\n",
                              "names texture coordinate 23000", "names texture coordinate 23000"},
                      Refusal{"a corner of 0", "vt 0 0\nvt 1 1\nvt 1 0\nf 0 1 2\n",
                              "names texture coordinate 0", "names texture coordinate 0"},
                      Refusal{"too many rows", repeated("vt 0 0\n", 23001), nullptr, nullptr},
                      Refusal{"too many triangles", "vt 0 0\n" + repeated("f 1 1 1 1\n", 3851), nullptr,
                              nullptr}),
    PrintedName());

TEST_F(UvsWindowTest, AModelWithoutRowsIsRefusedAndACancelChangesNothing) {
    lay(0, {{5, 5, 5}, {6, 6, 6}}, {{1, 2, 1}});
    const PartSnapshot before = PartSnapshot::of(0);
    const std::string file = put("faces.uvs", "# only a comment\n");
    choose(uvs().Command3, file);
    EXPECT_TRUE(showedRefusal(fake.messages, file, "no texture coordinate line"));
    EXPECT_TRUE(PartSnapshot::of(0) == before);

    fake.messages.shown.clear();
    uvs().Text13->setText("before");
    for (CommandButton* b : {uvs().Command2, uvs().Command3}) choose(b, "");
    EXPECT_TRUE(fake.messages.shown.empty());
    EXPECT_TRUE(PartSnapshot::of(0) == before);
    EXPECT_EQ(uvs().Text13->Text(), "before");
}

TEST_F(UvsWindowTest, TheExportsWriteTheRowsOrTheTopViewOfTheCurrentPart) {
    options().HScroll4->setValue(1);
    lay(1, {{0.0625, 0.125, 7}, {2, 2.675, 8}, {1, 1, 9}}, {{1, 2, 3}, {3, 2, 1}});
    store().face(1, 2).OnFlag = 0;
    layRows(1, {{0.25, 0.75}, {-1.5, 1e-05}}, {{1, 2, 2}});
    lay(0, {{9, 9, 9}}, {});
    const std::string rows = dir + "/rows.uvs";
    choose(uvs().Command4, rows);
    EXPECT_EQ(fileText(rows), "vt 0.25 0.75\r\nvt -1.5 1E-05\r\nf 1 2 2\r\n");
    EXPECT_EQ(uvs().Text13->Text(), rows);
    const std::string top = dir + "/top.uvs";
    choose(uvs().Command5, top);
    EXPECT_EQ(fileText(top), "vt 0.062 0.12\r\nvt 2 2.68\r\nvt 1 1\r\nf 1 2 3\r\n");
    EXPECT_TRUE(fake.messages.shown.empty());

    // Exported rows come back into the other part as they were.
    options().HScroll4->setValue(0);
    choose(uvs().Command2, rows);
    EXPECT_EQ(store().header(0).UvCount, 2);
    EXPECT_EQ(store().point(0, 2).U, -1.5);
    EXPECT_EQ(store().point(0, 2).V, 1e-05);
    EXPECT_EQ(store().face(0, 1).UvCorner3, 2);

    // A cancel writes nothing.
    choose(uvs().Command4, "");
    EXPECT_EQ(uvs().Text13->Text(), rows);
}

// A part counted from face 0 (as the layered face builders leave it) goes out through "Export obj as
// uvs file" and comes back through "Import uvs as model obj" as its faces 1..maxfaces, whether face 0
// holds its start-up corners or names point 0.
TEST_F(UvsWindowTest, TheTopViewOfAPartCountedFromFaceZeroReadsBack) {
    for (const int corner : {1, 0}) {
        SCOPED_TRACE(corner);
        options().HScroll4->setValue(0);
        lay(0, {{0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {2, 2, 0}}, {{1, 2, 3}, {2, 4, 3}});
        store().header(0).minfaces = 0;
        FaceRecord& zero = store().face(0, 0);
        zero.corner1pt = zero.corner2pt = zero.corner3pt = corner;
        zero.OnFlag = 1;
        const std::string file = dir + "/top.uvs";
        choose(uvs().Command5, file);
        EXPECT_EQ(fileText(file), "vt 0 0\r\nvt 2 0\r\nvt 0 2\r\nvt 2 2\r\nf 1 2 3\r\nf 2 4 3\r\n");

        options().HScroll4->setValue(1);
        fake.messages.shown.clear();
        choose(uvs().Command3, file);
        EXPECT_TRUE(fake.messages.shown.empty());
        const PartHeader& h = store().header(1);
        EXPECT_EQ(h.maxpoints, 4);
        ASSERT_EQ(h.maxfaces, 2);
        EXPECT_EQ(corners(1, 1), (std::array<int, 3>{1, 2, 3}));
        EXPECT_EQ(corners(1, 2), (std::array<int, 3>{2, 4, 3}));
    }
}

TEST_F(UvsWindowTest, AFailedExportKeepsTheEarlierFileAndSaysSoOnce) {
    lay(0, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}, {{1, 2, 3}});
    layRows(0, {{0.25, 0.75}, {0.5, 0.5}, {1, 1}}, {{1, 2, 3}});
    const std::string file = put("kept.uvs", "vt 1 1\r\n");
    for (CommandButton* b : {uvs().Command4, uvs().Command5}) {
        fake.messages.shown.clear();
        {
            const FileSizeLimit fullDisk(12);
            choose(b, file);
        }
        ASSERT_EQ(fake.messages.shown.size(), 1u);
        EXPECT_EQ(fake.messages.shown[0].text.rfind(WriteFailureMessage(file, ""), 0), 0u)
            << fake.messages.shown[0].text;
        EXPECT_EQ(fileText(file), "vt 1 1\r\n");
    }
}

// The OBJ window's hidden copies take the OBJ window's file box, scale and file list: just opened,
// the exports write obj1.obj in the program folder and the imports read it.
TEST_F(UvsWindowTest, TheObjWindowsHiddenCopiesUseItsFileBox) {
    ObjWindow& obj = form<ObjWindow>();
    const QString obj1 = ProgramPath("obj1.obj");
    QFile::remove(obj1);
    lay(0, {{1, 2, 3}, {4, 5, 6}, {0.5, 0.25, 7}}, {{3, 2, 1}});
    layRows(0, {{0.25, 0.75}, {0.5, 1}}, {{2, 1, 2}});
    obj.Command4->press();
    EXPECT_EQ(fileText(obj1.toStdString()), "vt 0.25 0.75\r\nvt 0.5 1\r\nf 2 1 2\r\n");
    options().HScroll4->setValue(1);
    obj.Command2->press();
    EXPECT_EQ(store().header(1).UvCount, 2);
    EXPECT_EQ(store().point(1, 2).V, 1);
    EXPECT_EQ(store().face(1, 1).UvCorner1, 2);

    options().HScroll4->setValue(0);
    obj.Command5->press();
    EXPECT_EQ(fileText(obj1.toStdString()), "vt 1 2\r\nvt 4 5\r\nvt 0.5 0.25\r\nf 3 2 1\r\n");
    options().HScroll4->setValue(1);
    pivotAt("0", "0", "0");
    obj.Text4->setText("2");
    store().header(1).PartName = "before";
    obj.Command3->press();
    EXPECT_EQ(store().header(1).PartName, "");
    EXPECT_EQ(store().header(1).maxpoints, 3);
    EXPECT_EQ(pointAt(1, 2), (XYZ{6, 6, 0}));
    EXPECT_EQ(corners(1, 1), (std::array<int, 3>{3, 2, 1}));
    EXPECT_TRUE(fake.messages.shown.empty());
    EXPECT_TRUE(fake.files.requests.empty()) << "no dialog";

    // They report like the live commands.
    obj.Text13->setText(dir + "/missing.uvs");
    obj.Command2->press();
    EXPECT_TRUE(showedRefusal(fake.messages, dir + "/missing.uvs", "file not found"));
}
