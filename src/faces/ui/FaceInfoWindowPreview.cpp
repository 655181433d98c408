// Face Info/Edit: the preview's zoom, its redraw, centring it on a press, and saving it.
#include <QDir>
#include <QFileInfo>

#include "controls/QtPlatform.h"
#include "core/Command.h"
#include "core/FileRules.h"
#include "core/Numbers.h"
#include "core/ProgramFolder.h"
#include "edit/ui/EditGeometryWindow.h"
#include "edit/ui/PreciseEditWindow.h"
#include "faces/ui/FaceInfoWindow.h"
#include "model/Program.h"
#include "model/ui/Refresh.h"
#include "view/ui/Redraw.h"
#include "view/ui/ViewOptionsWindow.h"
#include "view/ui/WireframeCanvas.h"

namespace vx {

namespace {

ModelStore& store() { return program().store; }
int currentPart() { return form<ViewOptionsWindow>().CurrentPart(); }

}  // namespace

void FaceInfoWindow::connectPreview() {
    VScroll3->onChange = [this] { silently([this] { SetPreviewZoom(); }); };
    Command1->onClick = [this] { RefreshFacePreview(); };
    Picture1->onMouseDown = [this](int button, int shift, double x, double y) {
        CenterFacePreview(button, shift, x, y);
    };
    Command14->onMouseDown = [this](int button, int shift, double x, double y) {
        SaveFacePreview(button, shift, x, y);
    };
}

void FaceInfoWindow::SetPreviewZoom() {
    const int v = VScroll3->Value();
    Picture1->setScaleHeight(v);
    Picture1->setScaleWidth(v);
    Command1->press();
}

void FaceInfoWindow::RefreshFacePreview() {
    const int part = currentPart();
    const int f = SelectedFace();
    // 1, 2. A face beyond the face range's limits ends the command here.
    clearPreview();
    ViewOptionsWindow& vo = form<ViewOptionsWindow>();
    vo.HScroll7->setValue(f);
    vo.HScroll5->setValue(f);
    // 3 to 5: the lengths in the order of the corners, whatever the face's parity.
    ShowFaceFields();
    ShowSideLengths(false);
    PrintFacePreviewText();
    // 6. Every point record from 1 up is on.
    for (int n = 1; n <= MaxPointNumber; ++n) {
        store().selection(part, n) = 1;
        store().point(part, n).OnFlag = 1;
    }
    // 7, 8.
    PivotToCorner(IsEvenFace(f) ? 3 : 2);
    form<EditGeometryWindow>().Command7->press();
    // 9 to 11: the sides on the view and on the preview in the lighter colours, on the preview in its
    // own pen width and without the corner dots.
    const FlatLayout layout = LayoutFromLabels();
    const double* click = program().clickPoint;
    DrawFaceOnView(layout, click[0], click[1], PreviewRefreshColours);
    DrawList lines;
    lines.setWidth(Picture1->DrawWidth());
    FaceViewDrawing(lines, click[0], click[1], layout, PreviewRefreshColours);
    previewCanvas_->paint(lines);
    // 12.
    RefreshFaceCorners();
    RedrawView();
}

void FaceInfoWindow::CenterFacePreview(int, int, double x, double y) {
    RedrawView();
    // The lengths as the labels show them; Q turns the other way round for an odd face.
    const FlatLayout layout = LayoutFromLabels(IsEvenFace(SelectedFace()) ? 0.1 : -0.1);
    PreciseEditWindow& pe = form<PreciseEditWindow>();
    const double pivotX = ParseNumberStrict(pe.Text5->Text());
    const double pivotY = ParseNumberStrict(pe.Text9->Text());
    DrawFaceOnView(layout, pivotX, pivotY);
    program().clickPoint[0] = x;
    program().clickPoint[1] = y;
    clearPreview();
    PrintFacePreviewText();
    DrawFaceOnPreview(layout, x, y);
}

QString FaceInfoWindow::FacePreviewPath(int f) {
    return ProgramPath(QStringLiteral("faces/face%1.bmp").arg(f));
}

void FaceInfoWindow::SaveFacePreview(int button, int, double, double) {
    if (button == 1) {
        SendImageToClipboard(Picture1->image());
        return;
    }
    if (button != 2) return;
    const QString path = FacePreviewPath(SelectedFace());
    QString reason;
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        reason = QStringLiteral("the folder cannot be made");
    else if (Picture1->SavePicture(path, &reason))
        return;
    platform().messages->show(WriteFailureMessage(path.toStdString(), reason.toStdString()));
}

}  // namespace vx
