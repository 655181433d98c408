// Face Info/Edit driven as the user drives it: typing into the point, face and corner boxes and double
// clicking them, the point move buttons, the preview's zoom, a press on the preview, and "SV".
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <cmath>

#include "controls/PictureBox.h"
#include "core/FileRules.h"
#include "core/ProgramFolder.h"
#include "edit/ui/PreciseEditWindow.h"
#include "faces/FaceDisplay.h"
#include "faces/ui/FaceInfoFixture.h"
#include "faces/ui/FaceInfoWindow.h"
#include "model/PartFixture.h"
#include "model/Program.h"
#include "view/ui/ViewWindowFixture.h"

using namespace vx;
using namespace vxtest;

namespace {

struct FaceEditing : FaceInfo {
    // A text put into a box at once (pasted), then one key released in it.
    static void enter(TextBox* box, const char* text) {
        box->QLineEdit::setText(QString::fromUtf8(text));
        QTest::keyClick(box, Qt::Key_End);
    }
    static XYZ at(int n) {
        const PointRecord& p = store().point(0, n);
        return XYZ{p.X, p.Y, p.Z};
    }
    static Corners cornersOf(int f) {
        const FaceRecord& r = store().face(0, f);
        return Corners{r.corner1pt, r.corner2pt, r.corner3pt};
    }
    static void showPoint(int n) {
        FaceInfoWindow& fe = window();
        setBar(*fe.VScroll1, n);
    }
    // Whether a colour lies within a pixel of the preview point (x, y).
    static bool previewColourNear(double x, double y, int colour) {
        const PictureBox& p = *window().Picture1;
        const QPoint at = p.pixelAt(x, y);
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (p.pixel(at.x() + dx, at.y() + dy) == colour) return true;
        return false;
    }
    static bool previewHolds(int colour) {
        const PictureBox& p = *window().Picture1;
        for (int y = 0; y < p.image().height(); ++y)
            for (int x = 0; x < p.image().width(); ++x)
                if (p.pixel(x, y) == colour) return true;
        return false;
    }
    static QByteArray fileBytes(const QString& path) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) return {};
        return f.readAll();
    }
};

// Four points; face 1 over 1, 2, 3, face 2 over 1, 2, 1 (corners 1 and 3 on one point).
void FourPoints() {
    FaceInfo::Part0({{1.23456, 2.34567, 3.45678}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}},
                    {{1, 2, 3}, {1, 2, 1}});
}

// The face boxes as typed, pasted or double clicked; the face is shown again before each case.
TEST_F(FaceEditing, FaceBoxes) {
    FourPoints();
    FaceInfoWindow& fe = window();
    const struct {
        const char* name;
        std::function<void()> edit;
        Corners corners;
        int onFlag;
    } cases[] = {
        {"0 typed into corner 2", [&] { type(fe.Text6, "0"); }, {1, 1, 3}, 1},
        {"the picked point 0 double clicked into corner 2",
         [&] {
             view().Label16->setCaption("0");
             QTest::mouseDClick(fe.Text6, Qt::LeftButton);
         },
         {1, 0, 3}, 1},
        {"a typed 0 double clicked again",
         [&] {
             type(fe.Text6, "0");
             view().Label16->setCaption("0");
             QTest::mouseDClick(fe.Text6, Qt::LeftButton);
         },
         {1, 0, 3}, 1},
        {"2.5 rounds to 2", [&] { type(fe.Text5, "2.5"); }, {2, 2, 3}, 1},
        {"3.5 rounds to 4", [&] { type(fe.Text5, "3.5"); }, {4, 2, 3}, 1},
        {"on/off 5 held to 1, and not stored again by a corner key",
         [&] {
             type(fe.Text8, "5");
             EXPECT_EQ(fe.Text8->Text(), "5");
             QTest::keyClick(fe.Text5, Qt::Key_Left);
         },
         {1, 2, 3}, 1},
        {"on/off 5 double clicked", [&] {
             fe.Text8->QLineEdit::setText("5");
             QTest::mouseDClick(fe.Text8, Qt::LeftButton);
         },
         {1, 2, 3}, 5},
        {"30000 past the store", [&] { enter(fe.Text7, "30000"); }, {1, 2, 3}, 1},
        {"-1", [&] { enter(fe.Text5, "-1"); }, {1, 2, 3}, 1},
        {"on/off 70000 double clicked: corner 1 stored without it", [&] {
             fe.Text5->QLineEdit::setText("4");
             fe.Text8->QLineEdit::setText("70000");
             QTest::mouseDClick(fe.Text8, Qt::LeftButton);
             EXPECT_EQ(fe.Text8->Text(), "1");
             EXPECT_EQ(fe.Text5->Text(), "4");
         },
         {4, 2, 3}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        layFaces(store(), 0, {{1, 2, 3}, {1, 2, 1}});
        fe.VScroll2->setValue(2);
        showFace(1);
        c.edit();
        EXPECT_EQ(cornersOf(1), c.corners);
        EXPECT_EQ(store().face(0, 1).OnFlag, c.onFlag);
    }
    // A corner shown as 0 stays 0 when another corner is typed.
    store().face(0, 1).corner1pt = 0;
    fe.VScroll2->setValue(2);
    showFace(1);
    RedrawCounter redraws;
    type(fe.Text6, "3");
    EXPECT_EQ(cornersOf(1), (Corners{0, 3, 3}));
    EXPECT_EQ(store().face(0, 1).CornerCoords[3], 7) << "corner copies refreshed";
    EXPECT_EQ(redraws.take(), 1);
}

// The point boxes: a key that changes nothing stores nothing, a typed coordinate only itself, and the
// on/off box holds a key's value to 0..1.
TEST_F(FaceEditing, PointBoxes) {
    FourPoints();
    FaceInfoWindow& fe = window();
    showPoint(1);
    const std::vector<uint64_t> before = PartBits(store(), 0, 4);
    QTest::keyClick(fe.Text2, Qt::Key_Left);
    QTest::keyClick(fe.Text4, Qt::Key_Tab);
    EXPECT_EQ(PartBits(store(), 0, 4), before);
    type(fe.Text2, "5");
    EXPECT_EQ(at(1), (XYZ{1.23456, 5, 3.45678}));
    EXPECT_EQ(store().face(0, 1).CornerCoords[1], 5) << "corner copies refreshed";

    const struct {
        const char* typed;
        bool doubleClick;
        const char* shown;
        int stored;
    } onOff[] = {
        {"7", false, "1", 1}, {"-2", false, "0", 0}, {"0.5", false, "0.5", 0},
        {"7", true, "7", 7},  {"70000", true, "3", 3},
    };
    for (const auto& c : onOff) {
        SCOPED_TRACE(testing::Message() << c.typed << (c.doubleClick ? " double click" : " key"));
        store().selection(0, 1) = 3;
        store().point(0, 1).X = 1.23456;
        showPoint(2);
        showPoint(1);
        fe.Text1->QLineEdit::setText("8");
        if (c.doubleClick) {
            fe.Text4->QLineEdit::setText(c.typed);
            QTest::mouseDClick(fe.Text4, Qt::LeftButton);
        } else {
            enter(fe.Text4, c.typed);
        }
        EXPECT_EQ(fe.Text4->Text(), c.shown);
        EXPECT_EQ(store().selection(0, 1), c.stored);
        EXPECT_EQ(store().point(0, 1).X, 8) << "a refused on/off value leaves the other boxes' write";
    }
}

// A box whose value its field cannot take shows the stored value again after the refusal, so the
// group's later writes go through: "70000" pasted into the point's on/off box, "30000" typed into
// corner 3 (its first four keys store 3, 30, 300 and 3000). The other boxes edited with a refused
// one are written without it: what each box shows is what the part holds.
TEST_F(FaceEditing, ARefusedBoxShowsTheStoredValueAndJoinsNoLaterWrite) {
    FourPoints();
    FaceInfoWindow& fe = window();
    showPoint(1);
    store().selection(0, 1) = 1;
    fe.Text4->QLineEdit::setText("70000");  // pasted: no key released in the box
    QTest::mouseDClick(fe.Text4, Qt::LeftButton);
    EXPECT_EQ(fe.Text4->Text(), "1");
    EXPECT_EQ(store().selection(0, 1), 1);
    type(fe.Text2, "6");
    EXPECT_EQ(at(1), (XYZ{1.23456, 6, 3.45678})) << "the next key stores";
    type(fe.Text4, "0");
    EXPECT_EQ(store().selection(0, 1), 0);

    showFace(2);
    showFace(1);
    type(fe.Text7, "30000");
    EXPECT_EQ(fe.Text7->Text(), "3000");
    EXPECT_EQ(cornersOf(1), (Corners{1, 2, 3000}));
    type(fe.Text8, "0");
    EXPECT_EQ(store().face(0, 1).OnFlag, 0) << "the on/off key stores";
    type(fe.Text5, "4");
    EXPECT_EQ(cornersOf(1), (Corners{4, 2, 3000}));

    // "30000" pasted into corner 3 (no key), then "3" typed into corner 2.
    fe.Text7->QLineEdit::setText("30000");
    type(fe.Text6, "3");
    EXPECT_EQ(fe.Text7->Text(), "3000") << "the refused box shows the stored corner";
    EXPECT_EQ(fe.Text6->Text(), "3");
    EXPECT_EQ(cornersOf(1), (Corners{4, 3, 3000})) << "corner 2 is stored all the same";
    showFace(2);
    showFace(1);
    EXPECT_EQ(fe.Text6->Text(), "3");
    EXPECT_EQ(fe.Text7->Text(), "3000");

    // The same for a point: a pasted on/off value past 16 bits, then a coordinate typed.
    showPoint(1);
    fe.Text4->QLineEdit::setText("70000");
    type(fe.Text3, "9");
    EXPECT_EQ(fe.Text4->Text(), "0");
    EXPECT_EQ(at(1), (XYZ{1.23456, 6, 9}));
    showPoint(2);
    showPoint(1);
    EXPECT_EQ(fe.Text3->Text(), "9");
}

TEST_F(FaceEditing, CornerBoxes) {
    FourPoints();
    FaceInfoWindow& fe = window();
    showFace(2);  // corners 1 and 3 name point 1
    enter(fe.Text11, "50");
    EXPECT_EQ(at(1), (XYZ{50, 2.34567, 3.45678})) << "row 3 does not undo row 1";
    fe.Text17->QLineEdit::setText("70");
    enter(fe.Text11, "60");
    EXPECT_EQ(at(1), (XYZ{70, 2.34567, 3.45678})) << "both rows changed: the later wins";
    EXPECT_EQ(at(2), (XYZ{4, 5, 6}));
    // A box that reads no number counts as 0; a double click sets the group.
    fe.Text12->QLineEdit::setText("abc");
    fe.Text16->QLineEdit::setText("-8");
    QTest::mouseDClick(fe.Text15, Qt::LeftButton);
    EXPECT_EQ(at(1), (XYZ{70, 0, 3.45678}));
    EXPECT_EQ(at(2), (XYZ{4, 5, -8}));
    EXPECT_EQ(store().face(0, 1).CornerCoords[5], -8) << "every face of the point refreshed";
}

TEST_F(FaceEditing, MoveButtons) {
    FaceInfo::Part0({{1, 2, 3}}, {{1, 1, 1}});
    FaceInfoWindow& fe = window();
    showPoint(1);
    store().selection(0, 1) = 0;  // a point that is off moves all the same
    QTest::mouseClick(fe.Command23, Qt::LeftButton);
    EXPECT_EQ(at(1), (XYZ{6, 2, 3}));
    EXPECT_EQ(fe.Text1->Text(), "6");
    QTest::mouseClick(fe.Command23, Qt::RightButton);
    EXPECT_EQ(at(1), (XYZ{1, 2, 3}));

    // A middle press moves nothing but shows the point again.
    fe.Text1->QLineEdit::setText("typed");
    fe.Label4->setCaption("");
    view().Label16->setCaption("9");
    RedrawCounter redraws;
    QTest::mouseClick(fe.Command24, Qt::MiddleButton);
    EXPECT_EQ(at(1), (XYZ{1, 2, 3}));
    EXPECT_EQ(fe.Text1->Text(), "1");
    EXPECT_EQ(fe.Label4->Caption(), "1");
    EXPECT_EQ(view().Label16->Caption(), "1");
    EXPECT_EQ(redraws.take(), 1);

    fe.Text23->QLineEdit::setText("0.25");
    QTest::mouseClick(fe.Command24, Qt::LeftButton);
    fe.Text23->QLineEdit::setText("-3");
    QTest::mouseClick(fe.Command25, Qt::LeftButton);
    EXPECT_EQ(at(1), (XYZ{1, 2.25, 0}));
    EXPECT_EQ(fe.Text4->Text(), "0");
    fe.HScroll1->setValue(50);
    EXPECT_EQ(fe.Text23->Text(), "50");

    // A point beyond the store: only the point label changes.
    setBar(*fe.VScroll1, 25000);
    fe.Label4->setCaption("");
    const std::vector<uint64_t> before = PartBits(store(), 0, 4);
    redraws.take();
    QTest::mouseClick(fe.Command23, Qt::LeftButton);
    EXPECT_EQ(fe.Label4->Caption(), "25000");
    EXPECT_EQ(fe.Text1->Text(), "1");
    EXPECT_EQ(view().Label16->Caption(), "1");
    EXPECT_EQ(PartBits(store(), 0, 4), before);
    EXPECT_EQ(redraws.take(), 0);
}

// A zoom change scales the preview v by v with y down and draws the face again: the lengths in corner
// order, every point on, the face range on the face, the sides in the lighter colours without dots.
TEST_F(FaceEditing, ZoomRedrawsThePreview) {
    FaceInfo::Part0({{0, 0, 0}, {3, 0, 0}, {3, 4, 0}, {9, 9, 9}}, {{1, 2, 3}, {1, 2, 3}, {2, 3, 4}});
    store().point(0, 3).X = 3;
    markPoints(store(), 0, {0, 1, 0, 0}, true);
    program().clickPoint[0] = 5;
    program().clickPoint[1] = 5;
    FaceInfoWindow& fe = window();
    showFace(2);
    EXPECT_EQ(lengths(), (std::array<std::string, 3>{"3", "5", "4"}));
    options().HScroll7->setValue(1);
    options().HScroll5->setValue(3);
    fe.VScroll3->setValue(220);
    EXPECT_DOUBLE_EQ(fe.Picture1->ScaleWidth(), 220);
    EXPECT_DOUBLE_EQ(fe.Picture1->ScaleHeight(), 220);
    fe.VScroll3->setValue(200);
    EXPECT_DOUBLE_EQ(fe.Picture1->ScaleWidth(), 200);
    EXPECT_DOUBLE_EQ(fe.Picture1->ScaleHeight(), 200);
    EXPECT_EQ(options().FaceRangeStart(), 2);
    EXPECT_EQ(options().FaceRangeEnd(), 2);
    for (int n = 1; n <= MaxPointNumber; ++n)
        ASSERT_TRUE(store().selection(0, n) == 1 && store().point(0, n).OnFlag == 1) << n;
    EXPECT_EQ(lengths(), (std::array<std::string, 3>{"3", "4", "5"})) << "no exchange for an even face";
    ASSERT_EQ(fe.PreviewLines().size(), 11u);
    EXPECT_EQ(fe.PreviewLines()[10], " View Scale 200");
    EXPECT_EQ(pivot(), (std::array<std::string, 3>{"3", "4", "0"})) << "corner 3 of an even face";

    // At 20 units across the triangle is large enough to look at: O at (5, 5), P 3 to the right,
    // Q 4 further down (y grows downwards).
    fe.VScroll3->setValue(20);
    EXPECT_TRUE(previewColourNear(6.5, 5, Rgb(250, 100, 100))) << "O to P";
    EXPECT_TRUE(previewColourNear(5, 7, Rgb(100, 250, 100))) << "O to Q";
    EXPECT_TRUE(previewColourNear(6.5, 7, Rgb(100, 100, 250))) << "P to Q";
    EXPECT_FALSE(previewHolds(Rgb(250, 10, 10))) << "no dots";
}

TEST_F(FaceEditing, PressOnThePreviewCentresTheFace) {
    FaceInfo::Part0({{0, 0, 0}, {3, 0, 0}, {3, 4, 0}}, {{1, 2, 3}, {1, 2, 3}});
    FaceInfoWindow& fe = window();
    fe.VScroll3->setValue(20);
    showFace(1);
    form<PreciseEditWindow>().Text5->setText("100");
    form<PreciseEditWindow>().Text9->setText("-100");
    // Any button: O goes to the pressed point, and Q of an odd face turns to the other side of O-P
    // (up the picture, whose y grows downwards). On the view O stands at the pivot.
    const QPoint pressed = fe.Picture1->pixelAt(5, 10);
    QTest::mouseClick(fe.Picture1, Qt::RightButton, {}, pressed);
    EXPECT_EQ(view().Picture1->Point(101.5, -100), Rgb(250, 10, 10)) << "O to P on the view";
    EXPECT_EQ(view().Picture1->Point(100, -102), Rgb(10, 250, 10)) << "O to Q below O-P on the view";
    const QPointF o = fe.Picture1->fromPixel(pressed.x(), pressed.y());
    EXPECT_NEAR(program().clickPoint[0], 5, 0.1);
    EXPECT_NEAR(program().clickPoint[1], 10, 0.1);
    EXPECT_TRUE(previewColourNear(o.x(), o.y() - 2, Rgb(10, 250, 10))) << "O to Q";
    EXPECT_FALSE(previewColourNear(o.x(), o.y() + 2, Rgb(10, 250, 10)));
    EXPECT_TRUE(previewColourNear(o.x() + 3, o.y(), Rgb(250, 10, 10))) << "the dot at P";
    EXPECT_EQ(lengths(), (std::array<std::string, 3>{"3", "4", "5"}));

    // The perimeter and area follow the labels as they stand, in either order.
    showFace(2);  // lengths exchanged: 3, 5, 4
    QTest::mouseClick(fe.Picture1, Qt::LeftButton, {}, pressed);
    const std::vector<std::string> centred(fe.PreviewLines().begin() + 8, fe.PreviewLines().end());
    fe.VScroll3->setValue(40);  // lengths in corner order: 3, 4, 5
    const std::vector<std::string> refreshed(fe.PreviewLines().begin() + 8, fe.PreviewLines().end() - 1);
    EXPECT_EQ(std::vector<std::string>(centred.begin(), centred.end() - 1), refreshed);
    EXPECT_EQ(refreshed, (std::vector<std::string>{" Parimiter =  12 ", " Area =  6 "}));

    // A pivot text that is no number ends the press before anything is drawn.
    form<PreciseEditWindow>().Text9->setText("abc");
    const QImage preview = fe.Picture1->image();
    const double click[2] = {program().clickPoint[0], program().clickPoint[1]};
    QTest::mouseClick(fe.Picture1, Qt::MiddleButton, {}, fe.Picture1->pixelAt(15, 15));
    EXPECT_EQ(program().clickPoint[0], click[0]);
    EXPECT_EQ(program().clickPoint[1], click[1]);
    EXPECT_TRUE(fe.Picture1->image() == preview);
}

TEST_F(FaceEditing, SavePreviewToFileAndClipboard) {
    std::vector<Corners> faces(12, Corners{1, 2, 3});
    FaceInfo::Part0({{0, 0, 0}, {3, 0, 0}, {3, 4, 0}}, faces);
    FaceInfoWindow& fe = window();
    showFace(12);
    const QString path = FaceInfoWindow::FacePreviewPath(12);
    EXPECT_EQ(QFileInfo(path).absoluteFilePath(),
              QFileInfo(ProgramFolder() + "/faces/face12.bmp").absoluteFilePath());
    QDir(ProgramPath("faces")).removeRecursively();

    QTest::mouseClick(fe.Command14, Qt::RightButton);
    QByteArray first = fileBytes(path);
    ASSERT_FALSE(first.isEmpty()) << "the faces folder is made";
    EXPECT_EQ(first[28], 24) << "24 bits a pixel";
    EXPECT_EQ(QImage(path).size(), fe.Picture1->image().size());

    // Saved again after the preview changed: the file is replaced.
    QTest::mouseClick(fe.Picture1, Qt::LeftButton, {}, QPoint(120, 120));
    QTest::mouseClick(fe.Command14, Qt::RightButton);
    const QByteArray second = fileBytes(path);
    EXPECT_NE(second, first);
    EXPECT_TRUE(QImage(path) == fe.Picture1->image().convertToFormat(QImage(path).format()));

    // A failed write says so and leaves the earlier file as it was.
    QTest::mouseClick(fe.Picture1, Qt::LeftButton, {}, QPoint(60, 60));
    PictureBox::failNextSaveForTesting();
    QTest::mouseClick(fe.Command14, Qt::RightButton);
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    EXPECT_EQ(fake.messages.shown[0].text.rfind(WriteFailureMessage(path.toStdString(), ""), 0), 0u);
    EXPECT_EQ(fileBytes(path), second);

    // A middle press writes nothing; a left press puts the preview on the clipboard.
    QFile::remove(path);
    QTest::mouseClick(fe.Command14, Qt::MiddleButton);
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_TRUE(fake.clipboard.picture.isNull());
    QTest::mouseClick(fe.Command14, Qt::LeftButton);
    EXPECT_TRUE(fake.clipboard.picture == fe.Picture1->image());
    EXPECT_FALSE(QFileInfo::exists(path));
}

}  // namespace
