// Parts the program builds go out through its own exports and come back through the imports made
// for them: a revolved and an extruded part (faces from 0) through the polyface mesh, the OBJ model
// file and the UVS top view, and two revolved parts combined through temp2.obj. The layered face
// builders leave face 0 in the part without writing it: it holds what the slot held, at start-up
// corners 1 1 1 and on, in a slot that nothing wrote corners 0 0 0 and off; both are tried.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "app/ui/ShellFixture.h"
#include "core/Numbers.h"
#include "core/ProgramFolder.h"
#include "edit/ui/PreciseEditWindow.h"
#include "effects/ui/SpecialEffectsWindow.h"
#include "exchange/ui/DxfWindow.h"
#include "exchange/ui/ObjWindow.h"
#include "exchange/ui/UvExchangeWindow.h"
#include "files/ui/ObjPartsWindow.h"
#include "model/PartFixture.h"
#include "support/CaseNames.h"
#include "support/FileHelpers.h"
#include "sweep/ui/ExtrudeWindow.h"
#include "sweep/ui/RevolveWindow.h"
#include "view/ui/ViewOptionsWindow.h"

using namespace vx;

namespace vxtest {
namespace {

using Triple = std::array<int32_t, 3>;

struct BuiltPart {
    std::vector<XYZ> points;     // 1..maxpoints
    std::vector<Triple> faces;   // minfaces..maxfaces
    int minfaces = 0;
};

ModelStore& store() { return program().store; }
void setCurrentPart(int part) { form<ViewOptionsWindow>().HScroll4->setValue(part); }

// Profile 0 revolved into the part ("Revolve Profile").
void revolveInto(int part, double radius) {
    setCurrentPart(part);
    layProfile(store(), 0, {{radius, 0, 0}, {radius, 0, 10}, {radius / 2, 0, 20}, {1, 0, 25}});
    form<ViewOptionsWindow>().HScroll3->setValue(0);
    form<RevolveWindow>().Command15->press();
}

// Profile 0 extruded into the part ("Extrude"), its layered faces.
void extrudeInto(int part) {
    setCurrentPart(part);
    layProfile(store(), 0, {{10, 0, 0}, {0, 0, 10}, {-10, 0, 0}, {0, 0, -10}, {5, 0, -5}});
    form<ViewOptionsWindow>().HScroll3->setValue(0);
    form<ExtrudeWindow>().Command30->press();
}

// What face 0 of the part slots holds when the parts are built.
enum class FaceZero {
    StartUp,  // as the program starts: corners 1 1 1, on
    Cleared,  // as a slot holds it when nothing wrote it: corners 0 0 0, off
};
void PrintTo(FaceZero z, std::ostream* os) { *os << (z == FaceZero::StartUp ? "start_up" : "cleared"); }

class BuiltPartsRoundTrip : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        startProgram();
        PreciseEditWindow& pe = form<PreciseEditWindow>();
        for (TextBox* b : {pe.Text5, pe.Text9, pe.Text3}) b->setText("0");
    }
    void setFaceZero(FaceZero zero) {
        faceZero = zero;
        for (int p : {0, 1}) {
            ASSERT_EQ(store().face(p, 0).corner1pt, 1) << "the start-up face 0";
            ASSERT_EQ(store().face(p, 0).OnFlag, 1);
            if (zero == FaceZero::Cleared) store().face(p, 0) = FaceRecord{};
        }
    }
    bool faceZeroOn() const { return faceZero == FaceZero::StartUp; }
    Triple faceZeroCorners() const { return faceZeroOn() ? Triple{1, 1, 1} : Triple{0, 0, 0}; }
    static std::string path(const char* name) { return ProgramPath(QString::fromLatin1(name)).toStdString(); }
    void choose(CommandButton* b, const std::string& file) {
        fake.files.answers.push_back(file);
        b->press();
    }
    static BuiltPart snapshot(int part) {
        BuiltPart b;
        const PartHeader& h = store().header(part);
        for (int n = 1; n <= h.maxpoints; ++n) {
            const PointRecord& p = store().point(part, n);
            b.points.push_back(XYZ{p.X, p.Y, p.Z});
        }
        b.minfaces = h.minfaces;
        for (int f = h.minfaces; f <= h.maxfaces; ++f) {
            const FaceRecord& r = store().face(part, f);
            b.faces.push_back(Triple{r.corner1pt, r.corner2pt, r.corner3pt});
        }
        return b;
    }
    FaceZero faceZero = FaceZero::StartUp;
};

struct Builder {
    const char* name;
    void (*build)(int part);
};
void PrintTo(const Builder& b, std::ostream* os) { *os << b.name; }

class BuiltPartRoundTrips : public BuiltPartsRoundTrip,
                            public ::testing::WithParamInterface<std::tuple<Builder, FaceZero>> {
protected:
    void SetUp() override {
        BuiltPartsRoundTrip::SetUp();
        setFaceZero(std::get<1>(GetParam()));
    }
    static void build(int part) { std::get<0>(GetParam()).build(part); }
};

// "Export dxf mesh" writes face 0 first and maxfaces + 1 faces; "Import DXF mesh" brings back the
// same points and the faces 0..maxfaces as faces 1..maxfaces + 1.
TEST_P(BuiltPartRoundTrips, ThePolyfaceMeshComesBackWithFaceZero) {
    build(0);
    const BuiltPart built = snapshot(0);
    ASSERT_EQ(built.minfaces, 0);
    ASSERT_GT(built.faces.size(), 10u);
    ASSERT_EQ(built.faces[0], faceZeroCorners()) << "face 0 as the slot held it";

    const std::string file = path("dxfmesh/built.dxf");
    choose(form<DxfWindow>().Command21, file);
    setCurrentPart(1);
    choose(form<DxfWindow>().Command2, file);
    EXPECT_TRUE(fake.messages.shown.empty());
    const BuiltPart back = snapshot(1);
    ASSERT_EQ(back.points.size(), built.points.size());
    for (size_t k = 0; k < built.points.size(); ++k) {
        const XYZ& p = built.points[k];  // as its 15-digit number texts read
        const XYZ written{Val(NumberText(p.x)), Val(NumberText(p.y)), Val(NumberText(p.z))};
        ASSERT_EQ(back.points[k], written) << "point " << k + 1;
    }
    const PartHeader& h = store().header(1);
    EXPECT_EQ(h.maxfaces, static_cast<int>(built.faces.size()));
    for (size_t k = 0; k < built.faces.size(); ++k) {
        const FaceRecord& r = store().face(1, static_cast<long>(k) + 1);
        ASSERT_EQ((Triple{r.corner1pt, r.corner2pt, r.corner3pt}), built.faces[k]) << "face " << k + 1;
    }
}

// The OBJ export of both parts comes back as one part through "Import", with and without "Import
// faces off as on". A face 0 that is on comes back like any face. One that is off is written as an
// off face: part 0's, "#f 0 0 0", is passed over either way; part 1's, raised by part 0's points,
// comes in as the off face it then is.
TEST_P(BuiltPartRoundTrips, TheObjModelFileComesBackWithAndWithoutOffFacesAsOn) {
    build(0);
    build(1);
    const BuiltPart parts[2] = {snapshot(0), snapshot(1)};
    const std::string file = path("objs/built.obj");
    ObjWindow& obj = form<ObjWindow>();
    choose(obj.Command26, file);
    EXPECT_EQ(contentsOf(QString::fromStdString(file)).indexOf("#f 0 0 0\r\n") != -1, !faceZeroOn());

    for (int offAsOn : {0, 1}) {
        SCOPED_TRACE(offAsOn);
        obj.Check7->setValue(offAsOn);
        fake.messages.shown.clear();
        choose(obj.Command25, file);
        EXPECT_TRUE(fake.messages.shown.empty());
        const PartHeader& h = store().header(1);
        const size_t points0 = parts[0].points.size();
        ASSERT_EQ(h.maxpoints, static_cast<int>(points0 + parts[1].points.size()));
        // Part 0's faces 1.., then part 1's raised by part 0's points; every coordinate to 3 decimals.
        std::vector<Triple> expected;
        for (int p = 0; p < 2; ++p)
            for (size_t k = faceZeroOn() || (p == 1 && offAsOn) ? 0 : 1; k < parts[p].faces.size(); ++k) {
                Triple t = parts[p].faces[k];
                for (int32_t& c : t) c += p == 0 ? 0 : static_cast<int32_t>(points0);
                expected.push_back(t);
            }
        ASSERT_EQ(h.maxfaces, static_cast<int>(expected.size()));
        for (size_t k = 0; k < expected.size(); ++k) {
            const FaceRecord& r = store().face(1, static_cast<long>(k) + 1);
            ASSERT_EQ((Triple{r.corner1pt, r.corner2pt, r.corner3pt}), expected[k]) << "face " << k + 1;
        }
        const XYZ first = parts[0].points[0];
        for (int n : {2, static_cast<int>(points0) + 3}) {
            const XYZ want = n <= static_cast<int>(points0)
                                 ? parts[0].points[static_cast<size_t>(n - 1)]
                                 : parts[1].points[static_cast<size_t>(n - 1) - points0];
            const PointRecord& got = store().point(1, n);
            EXPECT_NEAR(got.X, RoundHalfEven(want.x, 3) - RoundHalfEven(first.x, 3), 1e-9);
            EXPECT_NEAR(got.Y, RoundHalfEven(want.y, 3) - RoundHalfEven(first.y, 3), 1e-9);
            EXPECT_NEAR(got.Z, RoundHalfEven(want.z, 3) - RoundHalfEven(first.z, 3), 1e-9);
        }
    }
}

// "Export obj as uvs file" writes the top view's faces 1..maxfaces, never face 0, and "Import uvs as
// model obj" reads them back as the same faces.
TEST_P(BuiltPartRoundTrips, TheUvsTopViewComesBackWithoutFaceZero) {
    build(0);
    const BuiltPart built = snapshot(0);
    ASSERT_EQ(built.minfaces, 0);
    const std::string file = path("uvmapperclassicuvs/built.uvs");
    UvExchangeWindow& uvs = form<UvExchangeWindow>();
    choose(uvs.Command5, file);
    setCurrentPart(1);
    choose(uvs.Command3, file);
    EXPECT_TRUE(fake.messages.shown.empty());
    const PartHeader& h = store().header(1);
    EXPECT_EQ(h.maxpoints, static_cast<int>(built.points.size()));
    ASSERT_EQ(h.maxfaces, static_cast<int>(built.faces.size()) - 1);
    for (int f = 1; f <= h.maxfaces; ++f) {
        const FaceRecord& r = store().face(1, f);
        ASSERT_EQ((Triple{r.corner1pt, r.corner2pt, r.corner3pt}), built.faces[static_cast<size_t>(f)])
            << "face " << f;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Builders, BuiltPartRoundTrips,
    ::testing::Combine(::testing::Values(Builder{"revolve", [](int p) { revolveInto(p, 10 + 5 * p); }},
                                         Builder{"extrude", [](int p) { extrudeInto(p); }}),
                       ::testing::Values(FaceZero::StartUp, FaceZero::Cleared)),
    [](const ::testing::TestParamInfo<std::tuple<Builder, FaceZero>>& info) {
        return CaseName(::testing::PrintToString(std::get<0>(info.param)) + " " +
                        ::testing::PrintToString(std::get<1>(info.param)));
    });

class CombinedParts : public BuiltPartsRoundTrip, public ::testing::WithParamInterface<FaceZero> {};

// "Combine Parts" of two revolved parts writes every face of both into temp2.obj, which "Get Shape"
// then reads back. A face 0 at point 0 names no vertex of the file and is left out; the start-up
// face 0 comes back as the face at point 1 of its part that it is.
TEST_P(CombinedParts, RevolvedPartsSaveAsTemp2AndGetShapeReadsThemBack) {
    setFaceZero(GetParam());
    revolveInto(1, 20);
    const BuiltPart second = snapshot(1);
    revolveInto(0, 10);
    const BuiltPart first = snapshot(0);
    SpecialEffectsWindow& se = form<SpecialEffectsWindow>();
    se.HScroll4->setValue(1);
    se.Command9->onMouseDown(1, 0, 0, 0);

    const int faces = static_cast<int>(first.faces.size() + second.faces.size() - (faceZeroOn() ? 0 : 2));
    const int points = static_cast<int>(first.points.size() + second.points.size());
    EXPECT_EQ(store().header(0).maxfaces, faces);
    EXPECT_EQ(store().header(0).maxpoints, points);
    for (int f = 1; f <= faces; ++f) EXPECT_NE(store().face(0, f).corner1pt, 0) << f;
    const QByteArray temp = contentsOf(ProgramPath("parts1/temp2.obj"));
    EXPECT_EQ(temp.count("\r\nf "), faces);
    EXPECT_EQ(temp.count("v "), points);
    EXPECT_EQ(temp.indexOf("f 0 "), -1);
    if (faceZeroOn()) {
        const int32_t second1 = static_cast<int32_t>(first.points.size()) + 1;
        const auto cornersOf = [](const FaceRecord& r) {
            return Triple{r.corner1pt, r.corner2pt, r.corner3pt};
        };
        EXPECT_EQ(cornersOf(store().face(0, 1)), (Triple{1, 1, 1}));
        EXPECT_EQ(cornersOf(store().face(0, static_cast<long>(first.faces.size()) + 1)),
                  (Triple{second1, second1, second1}));
    }

    ObjPartsWindow& s = form<ObjPartsWindow>();
    s.Text11->setText(ProgramPath("parts1/temp2.obj").toStdString());
    s.Command2->press();
    EXPECT_TRUE(fake.messages.shown.empty());
    EXPECT_EQ(store().header(0).maxfaces, faces);
    EXPECT_EQ(store().header(0).maxpoints, points);
}

INSTANTIATE_TEST_SUITE_P(FaceZeroStates, CombinedParts,
                         ::testing::Values(FaceZero::StartUp, FaceZero::Cleared), PrintedName());

}  // namespace
}  // namespace vxtest
