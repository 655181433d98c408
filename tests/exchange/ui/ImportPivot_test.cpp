// The geometry imports that place the new part with its point 1 on the edit pivot leave the pivot
// boxes holding that pivot, also when Face Info/Edit showed another face than 1 before, whose face
// display moves the pivot onto a corner of the new face 1 while the selectors follow the counts.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/FileRules.h"
#include "exchange/Face3dDxf.h"
#include "exchange/ui/DxfWindow.h"
#include "exchange/ui/ExchangeWindowFixture.h"
#include "exchange/ui/ObjWindow.h"
#include "exchange/ui/TuvImportWindow.h"
#include "exchange/ui/UvExchangeWindow.h"
#include "support/CaseNames.h"

using namespace vx;
using namespace vxtest;

namespace {

// Two faces of four corners, (0, 0), (4, 0), (0, 4), (4, 4), in each file form.
const std::string kUvs = "vt 0 0\nvt 4 0\nvt 0 4\nvt 4 4\nf 1 2 3\nf 2 4 3\n";
const std::string kObj = "v 0 0 0\nv 4 0 0\nv 0 0 4\nv 4 0 4\nf 1 2 3\nf 2 4 3\n";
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

struct PivotImport {
    const char* name;
    std::function<void(ImportPivot& t)> run;
    bool zFromFile = false;  // the placement keeps the z read back (the conversion by texture rows)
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
    EXPECT_EQ(fe.VScroll2->Value(), 1);
    EXPECT_EQ(pe.Text5->Text(), "10");
    EXPECT_EQ(pe.Text9->Text(), "20");
    EXPECT_EQ(pe.Text3->Text(), "30");
    const XYZ first = pointAt(0, 1);
    EXPECT_EQ(first.x, 10);
    EXPECT_EQ(first.y, 20);
    if (!c.zFromFile) {
        EXPECT_EQ(first.z, 30);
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
                    true},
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
                    [](ImportPivot& t) { t.chooseNew(form<DxfWindow>().Command13, "a.dxf", dxfQuad()); }}),
    PrintedName());
