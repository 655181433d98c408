/*
 * Builds a small drag pad and turns its mouse events into edits of profile points. Press, move and
 * release share the one drag that ViewWindow holds, so a move acts only while that drag is active.
 * Each move edits the program's store and requests a redraw, and the release ends the drag before
 * it flushes a waiting one.
 */
#include "profile/ui/ProfilePad.h"

#include "controls/Layout.h"
#include "edit/DragEngine.h"
#include "edit/ui/PreciseEditWindow.h"
#include "model/Program.h"
#include "view/ui/ViewWindow.h"

namespace vx {

ProfilePadControls BuildProfilePad(QWidget* frame) {
    ProfilePadControls c;
    c.Picture1 = new PictureBox(frame);
    c.Picture1->setObjectName("Picture1");
    c.Picture1->setToolTip("move by mouse current profile window--drag/click to use");
    // 2175 x 1095 twips outside; the interior is the pad.
    c.Picture1->setFixedSize(2175 / 15, 1095 / 15);
    c.Picture1->setBackColor(0);
    // At 15 twips to a pixel the control is 145 by 73 pixels, so one unit of this scale is roughly
    // 3.6 pixels in both directions.
    c.Picture1->setScale(0, 0, ProfilePadWidth, ProfilePadHeight);
    // The options share a parent of their own: that keeps them one group.
    auto* group = new QWidget(frame);
    c.Option1 = new OptionButton(group, "Option1", "move", true);
    c.Option1->setToolTip("move profile in X Z direction");
    c.Option2 = new OptionButton(group, "Option2", "rotate");
    c.Option2->setToolTip("rotates profile using y axis");
    c.Option3 = new OptionButton(group, "Option3", "Scale");
    c.Option3->setToolTip("scale profile Left but=X/Z  Right but= Z dir");
    auto* options = new QHBoxLayout(group);
    options->setContentsMargins(0, 0, 0, 0);
    for (QWidget* o : {c.Option1, c.Option2, c.Option3}) options->addWidget(o);
    // The pad over its options: the narrow column has no room for both side by side.
    RowLayout(frame).line({c.Picture1}).full(group);
    return c;
}

ProfilePadMode PadModeOf(const OptionButton* move, const OptionButton* rotate, const OptionButton* scale) {
    // The tests run in order: if two options were set, move would win over rotate, and rotate over
    // scale.
    if (move->Value()) return ProfilePadMode::Move;
    if (rotate->Value()) return ProfilePadMode::Rotate;
    if (scale->Value()) return ProfilePadMode::Scale;
    return ProfilePadMode::None;
}

void ProfilePadPress(double x, double y) { ViewWindow::StartDragAt(x, y); }

void ProfilePadRelease() {
    ViewWindow::EndDrag();
    form<ViewWindow>().FlushPendingRedraw();
}

void ProfilePadMove(const ProfilePadTargets& targets, ProfilePadMode mode, int button, int shift, double x,
                    double y) {
    // A copy: the offsets measured below serve this move alone, and the shared drag is not written
    // here.
    DragState drag = ViewWindow::Drag();
    if (drag.active == 0) return;
    MeasureDrag(drag, static_cast<float>(x), static_cast<float>(y));
    const PreciseEditWindow& pe = form<PreciseEditWindow>();
    ProfilePadStep(program().store, targets, mode, button, shift, drag.delta[0], drag.delta[1], pe.PivotX(),
                   pe.PivotY(), pe.PivotZ());
    form<ViewWindow>().RedrawSoon();
}

}  // namespace vx
