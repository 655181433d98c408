/*
 * Keeps a drag that re-runs an operation from repeating its message: show() sets a flag, and
 * pressing a watched slider clears it.
 */
#include "controls/DragMessages.h"

#include <algorithm>

#include "controls/Controls.h"
#include "controls/QtPlatform.h"

namespace vx {

void DragMessages::watch(ScrollBar* bar) {
    bars_.push_back(bar);
    // The bar is the connection's context, so the connection ends with it.
    QObject::connect(bar, &QAbstractSlider::sliderPressed, bar, [this] { shownInDrag_ = false; });
}

void DragMessages::show(const std::string& text) {
    const bool dragged = std::any_of(bars_.begin(), bars_.end(), [](ScrollBar* b) { return b->thumbHeld(); });
    if (dragged) {
        if (shownInDrag_) return;
        shownInDrag_ = true;
    }
    platform().messages->show(text);
}

}  // namespace vx
