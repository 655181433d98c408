#pragma once
// Messages of an operation that sliders re-run at every value a dragged thumb passes ("Auto" options):
// while a watched thumb is held, a drag says what stops the operation once, and a thumb taken up
// anew may say it again. A change that is no drag (a click, a key, code) says it every time.
#include <string>
#include <vector>

namespace vx {

class ScrollBar;

class DragMessages {
public:
    // A slider whose drags re-run the operation; it lives as long as this object.
    void watch(ScrollBar* bar);
    // Shows the message through the program's message service, unless a watched thumb is held and
    // this drag has said one already.
    void show(const std::string& text);

private:
    std::vector<ScrollBar*> bars_;
    bool shownInDrag_ = false;
};

}  // namespace vx
