// The UV window's hidden writers, pressed by name: the profile grid as OBJ text from Precise Edit's
// ranges into the file box's file, parts 0 and 1 as OBJ with the library "materialfile.mtl" in the
// folder list's folder, the seamless-quad rounding and the empty "cac normals".
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <string>
#include <vector>

#include "core/FileRules.h"
#include "core/Numbers.h"
#include "core/ProgramFolder.h"
#include "edit/ui/PreciseEditWindow.h"
#include "exchange/ObjModelFile.h"
#include "exchange/ui/ObjWindow.h"
#include "exchange/ui/UvExchangeWindow.h"
#include "files/ModelFiles.h"
#include "model/PartFixture.h"
#include "model/ui/ModelWindowFixture.h"
#include "support/FileHelpers.h"
#include "support/TestFolder.h"

using namespace vx;
using namespace vxtest;

namespace {

class UvWindowWriters : public ModelWindowFixture {
protected:
    void SetUp() override {
        ModelWindowFixture::SetUp();
        dir = makeTempDir("uvwriters");
        for (int k = 0; k <= MaxProfilePoint; ++k)
            for (int j = 0; j <= MaxProfileNumber; ++j) {
                ProfilePoint& p = store().profilePoint(k, j);
                p.X = j + 0.25;
                p.Y = k * 2;
                p.Z = k + j / 8.0;
            }
        ranges(0, 1, 0, 1);
        uvs().Text13->setText(file());
    }
    static UvExchangeWindow& uvs() { return form<UvExchangeWindow>(); }
    // Precise Edit's LayerRange and PointRange.
    static void ranges(int layerStart, int layerEnd, int pointStart, int pointEnd) {
        PreciseEditWindow& pe = form<PreciseEditWindow>();
        setBar(*pe.HScroll2, layerEnd);
        setBar(*pe.HScroll1, layerStart);
        setBar(*pe.HScroll25, pointEnd);
        setBar(*pe.HScroll20, pointStart);
        ASSERT_EQ(pe.LayerRangeStart(), layerStart);
        ASSERT_EQ(pe.LayerRangeEnd(), layerEnd);
        ASSERT_EQ(pe.PointRangeStart(), pointStart);
        ASSERT_EQ(pe.PointRangeEnd(), pointEnd);
    }
    std::string file() const { return dir + "/grid.obj"; }
    std::string written() const { return contentsOf(QString::fromStdString(file())).toStdString(); }
    // The vertex line of profile point k of profile j: x, -z, y.
    static std::string v(int k, int j) {
        const ProfilePoint& p = store().profilePoint(k, j);
        return "v " + NumberText(p.X) + " " + NumberText(-p.Z) + " " + NumberText(p.Y) + "\r\n";
    }
    // The two triangles of the cell (k, j), each followed by `face`.
    static std::string cell(int k, int j, const std::string& face) {
        return v(k, j) + v(k, j + 1) + v(k + 1, j) + face + v(k, j + 1) + v(k + 1, j + 1) + v(k + 1, j) +
               face;
    }
    std::string dir;
};

}  // namespace

TEST_F(UvWindowWriters, TheExportFramesControlsAreNeverShown) {
    UvExchangeWindow& w = uvs();
    EXPECT_EQ(w.Frame16->toolTip().toStdString(), "object file export choices");
    for (CheckBox* c : {w.Check4, w.Check5, w.Check3, w.Check12, w.Check1, w.Check13})
        EXPECT_EQ(c->Value(), 0);
    EXPECT_EQ(w.Check2->Value(), 1);
    for (CommandButton* b : {w.Command11, w.Command13, w.Command8}) EXPECT_FALSE(b->isEnabled());
    EXPECT_EQ(w.Command10->Caption(), "Export obj  (.obj)");
    EXPECT_EQ(w.Command26->Caption(), "Export ");
    EXPECT_EQ(w.Command9->Caption(), "save -seamless quads");
    w.showForm();
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             w.Frame16, w.Command14, w.Command10, w.Command11, w.Command12, w.Command13, w.Command26,
             w.Command9, w.Command8, w.Check4, w.Check5, w.Check3, w.Check12})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
}

// The Part's example: one cell, the group line while "use Groups" is checked.
TEST_F(UvWindowWriters, TheGridButtonsWriteTheirLayouts) {
    UvExchangeWindow& w = uvs();
    w.Command14->press();
    EXPECT_EQ(written(), "g layer0\r\n" + cell(0, 0, "f -3 -2 -1\r\n"));
    EXPECT_EQ(v(1, 0), "v 0.25 -1 2\r\n");
    w.Check2->setValue(0);
    w.Command14->press();
    EXPECT_EQ(written(), cell(0, 0, "f -3 -2 -1\r\n")) << "no group line";
    w.Command12->press();
    EXPECT_EQ(written(), cell(0, 0, "") + cell(0, 1, "")) << "columns run to the point range end";
    w.Command13->press();
    EXPECT_EQ(written(), "");
    w.Check2->setValue(1);
    w.Command10->press();
    EXPECT_EQ(written(), "g layer0\r\n" + cell(0, 0, "f -3 -2 -1\r\n")) << "no cap asked for";
    EXPECT_TRUE(fake.messages.shown.empty());
}

// Each cap starts from an empty face text: the bottom cap first, then the top cap.
TEST_F(UvWindowWriters, EachCapWritesItsOwnFaceLine) {
    UvExchangeWindow& w = uvs();
    ranges(0, 1, 0, 5);
    w.Check2->setValue(0);
    const std::string quads = cell(0, 0, "f -3 -2 -1\r\n") + cell(0, 1, "f -3 -2 -1\r\n") +
                              cell(0, 2, "f -3 -2 -1\r\n") + cell(0, 3, "f -3 -2 -1\r\n") +
                              cell(0, 4, "f -3 -2 -1\r\n");
    const std::string bottom = v(0, 1) + v(0, 2) + v(0, 3) + v(0, 4) + "f -1 -2 -3 -4\r\n";
    const std::string top = v(1, 1) + v(1, 2) + v(1, 3) + v(1, 4) + "f -1 -2 -3 -4\r\n";
    w.Check4->setValue(1);
    w.Check5->setValue(1);
    w.Command10->press();
    EXPECT_EQ(written(), quads + bottom + top);
    w.Check4->setValue(0);
    w.Command10->press();
    EXPECT_EQ(written(), quads + top);
}

// A cap names its own vertices, wherever the point range starts; a cap without a vertex writes no
// face line. The OBJ window's hidden twin writes its caps the same way.
TEST_F(UvWindowWriters, EachCapNamesItsOwnVertices) {
    ObjWindow& obj = form<ObjWindow>();
    obj.Text13->setText(file());
    for (CheckBox* c : {uvs().Check2, obj.Check2}) c->setValue(0);
    for (CheckBox* c : {uvs().Check4, uvs().Check5, obj.Check4, obj.Check5}) c->setValue(1);
    for (CommandButton* button : {uvs().Command10, obj.Command10}) {
        SCOPED_TRACE(button->parentWidget()->window()->objectName().toStdString());
        ranges(0, 1, 2, 7);
        std::string quads;
        for (int j = 2; j <= 6; ++j) quads += cell(0, j, "f -3 -2 -1\r\n");
        button->press();
        EXPECT_EQ(written(), quads + v(0, 3) + v(0, 4) + v(0, 5) + v(0, 6) + "f -1 -2 -3 -4\r\n" + v(1, 3) +
                                 v(1, 4) + v(1, 5) + v(1, 6) + "f -1 -2 -3 -4\r\n");

        ranges(0, 1, 4, 5);  // no profile strictly inside the range
        button->press();
        EXPECT_EQ(written(), cell(0, 4, "f -3 -2 -1\r\n"));
        EXPECT_TRUE(fake.messages.shown.empty());
    }
}

TEST_F(UvWindowWriters, SaveRoundsTheWholeGridToTwoDecimalsHalvesToEven) {
    store().profilePoint(0, 0).X = 0.125;
    store().profilePoint(0, 1).Y = 0.375;
    store().profilePoint(1, 0).Z = 2.675;
    store().profilePoint(36, 36).X = 2.665;
    uvs().Command11->press();
    EXPECT_EQ(store().profilePoint(0, 0).X, 0.12);
    EXPECT_EQ(store().profilePoint(0, 1).Y, 0.38);
    EXPECT_EQ(store().profilePoint(1, 0).Z, 2.68);
    EXPECT_EQ(store().profilePoint(36, 36).X, 2.66);
    EXPECT_EQ(written(), "g layer0\r\n" + cell(0, 0, "f -1 -2 -3\r\n"));
    EXPECT_EQ(v(0, 0), "v 0.12 0 0\r\n");
    EXPECT_EQ(v(1, 0), "v 0.25 -2.68 2\r\n");
}

TEST_F(UvWindowWriters, SeamlessQuadsRoundTheGridAndWriteNothingCacNormalsDoesNothing) {
    store().profilePoint(3, 4).X = 1.0005;
    store().profilePoint(3, 4).Z = -2.0015;
    const std::vector<uint64_t> before = ProfileGridBits(store());
    uvs().Command8->press();
    EXPECT_EQ(ProfileGridBits(store()), before);
    uvs().Command9->press();
    EXPECT_EQ(store().profilePoint(3, 4).X, 1);
    EXPECT_EQ(store().profilePoint(3, 4).Z, -2.002);
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(file())));
    EXPECT_TRUE(fake.messages.shown.empty());
}

// The export writes the library into the folder list's folder (the program folder), then the OBJ
// into the file box's file, and changes nothing of the model.
TEST_F(UvWindowWriters, ExportWritesTheFixedLibraryAndTheObj) {
    UvExchangeWindow& w = uvs();
    lay(0, {{1.23456, 2, 3}, {4, 5, 6}, {7, 8, 9}}, {{1, 2, 3}, {3, 2, 1}});
    store().face(0, 2).OnFlag = 0;
    lay(1, {{1500, 10, -20}, {0, 0, 0}, {1, 1, 1}}, {{1, 2, 3}});
    const QString library = ProgramPath("materialfile.mtl");
    QFile::remove(library);
    const std::vector<double> model = everyNumber(store());
    const std::vector<std::string> names = everyText(store());
    w.Command26->press();
    EXPECT_TRUE(fake.messages.shown.empty());
    EXPECT_EQ(everyNumber(store()), model);
    EXPECT_EQ(everyText(store()), names);
    EXPECT_EQ(w.Dir1->Path(), QDir(ProgramFolder()).absolutePath().toStdString());
    TextWriter mtl, obj;
    WriteObjMaterialLibrary(store(), w.FixedLibrarySettings(), mtl);
    WriteFixedLibraryObjModel(store(), w.FixedLibrarySettings(), obj);
    EXPECT_EQ(contentsOf(library), mtl.bytes());
    EXPECT_EQ(linesOf(contentsOf(library).toStdString()).size(), 41u * 13 + 0) << "no map flag is set";
    EXPECT_EQ(written(), "v 1.235 3 2\r\nv 4 6 5\r\nv 7 9 8\r\nv 1500 -20 10\r\nv 0 0 0\r\nv 1 1 1\r\n"
                         "f 1 2 3\r\nf 4 5 6\r\n");

    for (CheckBox* c : {w.Check12, w.Check3, w.Check13, w.Check1, w.Check5}) c->setValue(1);
    w.Command26->press();
    const std::vector<std::string> lines = linesOf(written());
    EXPECT_EQ(lines.front(), "mtllib materialfile.mtl");
    EXPECT_EQ(lines[4], "v 1.5 -0.02 0.01");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "g part0part_0"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "g bone_0"), lines.end());
    EXPECT_NE(contentsOf(library).indexOf("    Ns0.25\r\n"), -1);

    // A file box naming a file that cannot be written: one message, the earlier file kept.
    writeRaw(QString::fromStdString(file()), "earlier\r\n");
    {
        const FileSizeLimit fullDisk(40000);
        store().header(1).maxpoints = 3000;
        w.Command26->press();
    }
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    EXPECT_EQ(fake.messages.shown[0].text.rfind(WriteFailureMessage(file(), ""), 0), 0u)
        << fake.messages.shown[0].text;
    EXPECT_EQ(written(), "earlier\r\n");
}

// The grid writers keep an earlier file when they cannot write theirs.
TEST_F(UvWindowWriters, AFailedGridWriteKeepsTheEarlierFile) {
    writeRaw(QString::fromStdString(file()), "earlier\r\n");
    for (CommandButton* b : {uvs().Command14, uvs().Command10, uvs().Command11, uvs().Command12}) {
        fake.messages.shown.clear();
        {
            const FileSizeLimit fullDisk(12);
            b->press();
        }
        ASSERT_EQ(fake.messages.shown.size(), 1u) << b->objectName().toStdString();
        EXPECT_EQ(written(), "earlier\r\n");
    }
}
