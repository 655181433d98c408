// Face Info/Edit: the point, face and corner coordinate editors and the point move buttons.
#include "core/Numbers.h"
#include "faces/FaceDisplay.h"
#include "faces/FaceEditors.h"
#include "faces/ui/FaceInfoWindow.h"
#include "model/Program.h"
#include "model/ui/Refresh.h"
#include "view/ui/Redraw.h"
#include "view/ui/ViewOptionsWindow.h"
#include "view/ui/ViewWindow.h"

namespace vx {

namespace {

ModelStore& store() { return program().store; }
int currentPart() { return form<ViewOptionsWindow>().CurrentPart(); }

template <size_t N>
EditedBoxes<N> readBoxes(const std::array<TextBox*, N>& boxes) {
    EditedBoxes<N> read;
    for (size_t i = 0; i < N; ++i) {
        read.text[i] = boxes[i]->Text();
        read.edited[i] = boxes[i]->editedSinceWritten();
    }
    return read;
}

// After a write: what the boxes hold is stored, so a later write from the group leaves them out.
template <size_t N>
void markStored(const std::array<TextBox*, N>& boxes) {
    for (TextBox* b : boxes) b->markWritten();
}

// Writes the edited boxes of a group through `write`. A box whose value its field cannot take shows
// the stored value again (`stored` gives the group's stored texts), so that it joins no later write
// of its group, and the group's other edited boxes are written without it: what a box shows is what
// the part holds. True when the write went through.
template <size_t N, class Write, class Stored>
bool writeEditedBoxes(const std::array<TextBox*, N>& boxes, Write write, Stored stored) {
    for (size_t attempt = 0; attempt <= N; ++attempt) {
        const EditedBoxes<N> read = readBoxes(boxes);
        if (attempt > 0 && !read.any()) return false;
        const BoxesWrite done = write(read);
        if (done) {
            markStored(boxes);
            return true;
        }
        if (done.refusedBox < 0 || done.refusedBox >= static_cast<int>(N)) return false;
        const size_t i = static_cast<size_t>(done.refusedBox);
        boxes[i]->setText(stored()[i]);
    }
    return false;
}

void refreshAndRedraw() {
    RefreshFaceCorners();
    RedrawView();
}

}  // namespace

void FaceInfoWindow::connectEditors() {
    for (TextBox* b : {Text1, Text2, Text3}) {
        b->onKeyUp = [this](int, int) { StorePointBoxes(); };
        b->onDblClick = [this] { Command3->press(); };
    }
    Text4->onKeyUp = [this](int, int) { StoreLimitedPointBoxes(); };
    Text4->onDblClick = [this] { Command3->press(); };
    Command3->onClick = [this] { StorePointBoxes(); };

    for (TextBox* b : {Text5, Text6, Text7}) {
        b->onKeyUp = [this](int, int) { StoreFaceBoxes(FaceBoxForm::Key); };
        b->onDblClick = [this, b] { TakePickedPoint(b); };
    }
    Text8->onKeyUp = [this](int, int) { StoreFaceBoxes(FaceBoxForm::KeyOnOff); };
    Text8->onDblClick = [this] { Command4->press(); };
    Command4->onClick = [this] { StoreFaceBoxes(FaceBoxForm::Set); };

    for (TextBox* b : {Text11, Text12, Text13, Text14, Text15, Text16, Text17, Text18, Text19}) {
        b->onKeyUp = [this](int, int) { StoreCornerBoxes(); };
        b->onDblClick = [this] { Command6->press(); };
    }
    Command6->onClick = [this] { StoreCornerBoxes(); };

    const std::array<CommandButton*, 3> moves = {Command23, Command24, Command25};
    for (int axis = 0; axis < 3; ++axis)
        moves[static_cast<size_t>(axis)]->onMouseDown = [this, axis](int button, int, double, double) {
            MoveSelectedVertex(axis, button);
        };
    HScroll1->onChange = [this] { Text23->setText(IntText(HScroll1->Value())); };
}

// ---- The editors

void FaceInfoWindow::StorePointBoxes() {
    const std::array<TextBox*, 4> boxes = {Text1, Text2, Text3, Text4};
    const int part = currentPart(), n = SelectedVertex();
    const bool written = writeEditedBoxes(
        boxes, [&](const EditedBoxes<4>& read) { return vx::StorePointBoxes(store(), part, n, read); },
        [&] { return PointFields(store().point(part, n), store().selection(part, n)); });
    if (written) refreshAndRedraw();
}

void FaceInfoWindow::StoreLimitedPointBoxes() {
    // A shown value is no entry: the limit applies to what the user typed.
    if (Text4->editedSinceWritten()) {
        Text4->setText(LimitedOnOffText(Text4->Text()));
        Text4->markEdited();
    }
    StorePointBoxes();
}

void FaceInfoWindow::StoreFaceBoxes(FaceBoxForm form) {
    const std::array<TextBox*, 4> boxes = {Text5, Text6, Text7, Text8};
    const int part = currentPart(), f = SelectedFace();
    const bool written = writeEditedBoxes(
        boxes, [&](const EditedBoxes<4>& read) { return vx::StoreFaceBoxes(store(), part, f, read, form); },
        [&] { return FaceFields(store().face(part, f)).numbers; });
    if (written) refreshAndRedraw();
}

void FaceInfoWindow::TakePickedPoint(TextBox* box) {
    // The clicked corner is set to the picked point even when the box already showed that number.
    box->setText(vx::form<ViewWindow>().Label16->Caption());
    box->markEdited();
    Command4->press();
}

void FaceInfoWindow::StoreCornerBoxes() {
    const std::array<TextBox*, 9> boxes = {Text11, Text12, Text13, Text14, Text15,
                                           Text16, Text17, Text18, Text19};
    if (!vx::StoreCornerBoxes(store(), currentPart(), SelectedFace(), readBoxes(boxes))) return;
    markStored(boxes);
    refreshAndRedraw();
}

// ---- The point move buttons

void FaceInfoWindow::MoveSelectedVertex(int axis, int button) {
    const int n = SelectedVertex();
    Label4->setCaption(IntText(n));
    const int part = currentPart();
    if (!MovePointAlong(store(), part, n, axis, button, Val(Text23->Text()))) return;
    showPointFields(part, n);
    refreshAndRedraw();
}

}  // namespace vx
