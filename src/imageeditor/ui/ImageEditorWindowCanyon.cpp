// The image editor's panel "Profile Canyon Effects": two sliders that stroke the current profile,
// placed by the view's pan, onto the foreground in the slider's width and a gray from its value.
#include "controls/Layout.h"
#include "imageeditor/Canyon.h"
#include "imageeditor/ui/ImageEditorWindow.h"
#include "model/Program.h"
#include "view/ui/ViewOptionsWindow.h"
#include "view/ui/ViewWindow.h"

namespace vx {

namespace {
constexpr const char* CanyonTip =
    "create a canyon effects using current obj profile---creates a nice valley effect";
}  // namespace

void ImageEditorWindow::buildCanyonPanel() {
    Frame20->setToolTip(QString::fromLatin1(CanyonTip));
    HScroll18 = AtTwips(new HScrollBar(Frame20, "HScroll18", 1, 254, 254, 1, 1), 120, 360, 1215, 255);
    Label19 = AtTwips(TipLabel(Frame20, "Label19", "White to Black", CanyonTip), 1440, 360, 1095, 255);
    HScroll25 = AtTwips(new HScrollBar(Frame20, "HScroll25", 1, 254, 254, 1, 1), 120, 840, 1215, 255);
    Label20 = AtTwips(TipLabel(Frame20, "Label20", "Black to White", CanyonTip), 1440, 840, 1095, 255);
    HScroll18->onChange = [this] { CanyonWhiteToBlack(); };
    HScroll25->onChange = [this] { CanyonBlackToWhite(); };
}

void ImageEditorWindow::CanyonWhiteToBlack() {
    const int v = HScroll18->Value();
    StrokeCanyon(v, v);
}

void ImageEditorWindow::CanyonBlackToWhite() {
    const int v = HScroll25->Value();
    StrokeCanyon(v, 254 - v);
}

void ImageEditorWindow::StrokeCanyon(int v, int g) {
    const int j = form<ViewOptionsWindow>().CurrentProfile();
    HScroll5->setValue(v);
    HScroll6->setValue(g);
    // The pens take the width and the gray even where a slider already held its value.
    for (PictureBox* p : {Picture1, Picture5}) {
        p->setDrawWidth(v);
        p->setForeColor(PictureBox::RGB(g, g, g));
    }
    const ViewWindow& view = form<ViewWindow>();
    const auto segments = CanyonSegments(program().store, j, view.HScroll1->Value(), view.VScroll1->Value());
    PictureCanvas::Batch batch(Picture1->canvas());
    for (const CanyonSegment& s : segments) {
        // A segment the drawing cannot take ends the pass there; the strokes before it stay.
        if (!s.finite()) return;
        Picture1->canvas().Line(s.x1, s.y1, s.x2, s.y2);
    }
}

}  // namespace vx
