// The geometry imports and the part library's loads and merges that place the new part with its
// point 1 on the edit pivot leave the pivot boxes holding that pivot, also when Face Info/Edit showed
// another face than 1 before, whose face display moves the pivot onto a corner of the new face 1
// while the selectors follow the counts. A TXT part keeps its own coordinates and the pivot too.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/FileRules.h"
#include "core/ProgramFolder.h"
#include "exchange/Face3dDxf.h"
#include "exchange/ui/DxfWindow.h"
#include "exchange/ui/ExchangeWindowFixture.h"
#include "exchange/ui/ObjWindow.h"
#include "exchange/ui/TuvImportWindow.h"
#include "exchange/ui/UvExchangeWindow.h"
#include "files/ui/ObjPartsWindow.h"
#include "files/ui/PresetPartsWindow.h"
#include "files/ui/TxtPartsWindow.h"
#include "support/CaseNames.h"

using namespace vx;
using namespace vxtest;

namespace {

// Two faces of four corners, (0, 0), (4, 0), (0, 4), (4, 4), in each file form.
const std::string kUvs = "vt 0 0\nvt 4 0\nvt 0 4\nvt 4 4\nf 1 2 3\nf 2 4 3\n";
const std::string kObj = "v 0 0 0\nv 4 0 0\nv 0 0 4\nv 4 0 4\nf 1 2 3\nf 2 4 3\n";
const std::string kTxt =
    "Part Name\npiece\nmaxpoints  minpoints  maxfaces  minfaces\n4 1 2 1\npoint# X  Y  Z  point on/off\n"
    "1 0 0 0 1\n2 4 0 0 1\n3 0 4 0 1\n4 4 4 0 1\nFace# corner1pt# corner2pt# corner3pt# group# on/off\n"
    "1 1 2 3 0 1\n2 2 4 3 0 1\n";
const std::string kTuv = "TUV\r\n1\r\n0\r\n512\r\n3\r\n0 0\r\n4 0\r\n0 4\r\n3\r\n4 0\r\n4 4\r\n0 4\r\n";

std::string dxfFaces() {
    TextWriter out;
    WriteFace3dHeader(out);
    WriteFace3dEntity(out, "obj", 2, Point3{0, 0, 0}, Point3{4, 0, 0}, Point3{0, 4, 0});
    WriteFace3dEntity(out, "obj", 2, Point3{4, 0, 0}, Point3{4, 4, 0}, Point3{0, 4, 0});
    WriteFace3dTrailer(out);
    return out.str();
}

// One quad, (0, 0), (4, 0), (4, 4), (0, 4).
std::string dxfQuad() {
    TextWriter out;
    WriteFace3dHeader(out);
    for (const char* item : {"3DFACE", "8", "obj", "62", "2"}) out.line(item);
    const int corners[4][2] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    for (int k = 0; k < 4; ++k) {
        for (int axis = 0; axis < 3; ++axis) {
            out.integer(10 * (axis + 1) + k);
            out.integer(axis < 2 ? corners[k][axis] : 0);
        }
    }
    out.integer(0);
    WriteFace3dTrailer(out);
    return out.str();
}

class ImportPivot;

// Where the new part's point 1 ends.
enum class Placed {
    OnPivot,
    OnPivotXY,  // the placement keeps the z read back (the conversion by texture rows)
    AsInFile,   // a TXT part is not placed
};

struct PivotImport {
    const char* name;
    std::function<void(ImportPivot& t)> run;
    Placed placed = Placed::OnPivot;
    bool showsFaceOne = true;  // Face Info/Edit follows the new counts (a merge leaves it)
};

void PrintTo(const PivotImport& c, std::ostream* os) { *os << c.name; }

class ImportPivot : public ExchangeWindowTest, public ::testing::WithParamInterface<PivotImport> {
public:
    // Writes the file `name` into the test's folder and chooses it in the button's dialog.
    void chooseNew(CommandButton* button, const std::string& name, const std::string& text) {
        choose(button, put(name, text));
    }
    // Writes the file `name` into the test's folder and names it in the window's file box.
    void nameIn(TextBox* box, const std::string& name, const std::string& text) {
        box->setText(put(name, text));
    }
};

}  // namespace

TEST_P(ImportPivot, TheBoxesHoldThePivotThePartWasPlacedOn) {
    const PivotImport& c = GetParam();
    lay(0, {{7, 7, 7}, {8, 8, 8}, {9, 9, 9}}, {{1, 2, 3}, {3, 2, 1}, {1, 3, 2}});
    FaceInfoWindow& fe = form<FaceInfoWindow>();
    fe.VScroll2->setMax(3);
    fe.VScroll2->setValue(2);  // Face Info/Edit shows face 2
    PreciseEditWindow& pe = pivotAt("10", "20", "30");

    c.run(*this);
    EXPECT_TRUE(fake.messages.shown.empty());
    ASSERT_GE(store().header(0).maxfaces, 1);
    EXPECT_EQ(fe.VScroll2->Value(), c.showsFaceOne ? 1 : 2);
    EXPECT_EQ(pe.Text5->Text(), "10");
    EXPECT_EQ(pe.Text9->Text(), "20");
    EXPECT_EQ(pe.Text3->Text(), "30");
    const XYZ first = pointAt(0, 1);
    switch (c.placed) {
        case Placed::OnPivot:
            EXPECT_EQ(first, (XYZ{10, 20, 30}));
            break;
        case Placed::OnPivotXY:
            EXPECT_EQ(first.x, 10);
            EXPECT_EQ(first.y, 20);
            break;
        case Placed::AsInFile:
            EXPECT_EQ(first, (XYZ{0, 0, 0}));
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Imports, ImportPivot,
    ::testing::Values(
        PivotImport{"uvs_as_model",
                    [](ImportPivot& t) { t.chooseNew(form<UvExchangeWindow>().Command3, "a.uvs", kUvs); }},
        PivotImport{"obj_window_uvs_as_model",
                    [](ImportPivot& t) {
                        t.nameIn(form<ObjWindow>().Text13, "a.uvs", kUvs);
                        form<ObjWindow>().Command3->press();
                    }},
        PivotImport{"tuv_convert",
                    [](ImportPivot& t) { t.chooseNew(form<TuvImportWindow>().Command1, "a.tuv", kTuv); }},
        PivotImport{"tuv_reconvert",
                    [](ImportPivot& t) {
                        t.nameIn(form<TuvImportWindow>().Text2, "a.tuv", kTuv);
                        form<TuvImportWindow>().Command3->press();
                    },
                    Placed::OnPivotXY},
        PivotImport{"uv_window_obj_vertex_only",
                    [](ImportPivot& t) {
                        t.nameIn(form<UvExchangeWindow>().Text13, "a.obj", kObj);
                        form<UvExchangeWindow>().Command25->press();
                    }},
        PivotImport{"uv_window_obj_slash_faces",
                    [](ImportPivot& t) {
                        t.nameIn(form<UvExchangeWindow>().Text13, "a.obj", kObj);
                        form<UvExchangeWindow>().Command1->press();
                    }},
        PivotImport{"obj_window_import",
                    [](ImportPivot& t) { t.chooseNew(form<ObjWindow>().Command25, "a.obj", kObj); }},
        PivotImport{"obj_window_slash_faces",
                    [](ImportPivot& t) { t.chooseNew(form<ObjWindow>().Command1, "a.obj", kObj); }},
        PivotImport{"dxf_triangles",
                    [](ImportPivot& t) { t.chooseNew(form<DxfWindow>().Command12, "a.dxf", dxfFaces()); }},
        PivotImport{"dxf_quads",
                    [](ImportPivot& t) { t.chooseNew(form<DxfWindow>().Command13, "a.dxf", dxfQuad()); }},
        PivotImport{"preset_part",
                    [](ImportPivot&) {
                        writeRaw(ProgramPath("parts0/piece.obj"), QByteArray::fromStdString(kObj));
                        PresetPartsWindow& d = form<PresetPartsWindow>();
                        d.List1->AddItem("piece");
                        d.List1->setListIndex(d.List1->ListCount() - 1);
                    }},
        PivotImport{"obj_parts_get_shape",
                    [](ImportPivot& t) {
                        t.nameIn(form<ObjPartsWindow>().Text11, "a.obj", kObj);
                        form<ObjPartsWindow>().Command2->press();
                    }},
        PivotImport{"txt_parts_window_obj_get_shape",
                    [](ImportPivot& t) {
                        t.nameIn(form<TxtPartsWindow>().Text11, "a.obj", kObj);
                        form<TxtPartsWindow>().Command2->press();
                    }},
        PivotImport{"txt_parts_get_shape",
                    [](ImportPivot& t) {
                        t.nameIn(form<TxtPartsWindow>().Text11, "a.txt", kTxt);
                        form<TxtPartsWindow>().Command22->press();
                    },
                    Placed::AsInFile},
        PivotImport{"obj_parts_combine_all",
                    [](ImportPivot&) {
                        ObjPartsWindow& s = form<ObjPartsWindow>();
                        s.Check2->setValue(0);  // part 1 stays as it is
                        s.Command9->press();
                    },
                    Placed::OnPivot, false}),
    PrintedName());
