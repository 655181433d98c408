/*
 * Sends each redraw request to either the shaded or the wireframe branch of the view window. The
 * request counter and the drawing switch are shared by all callers.
 */
#include "view/ui/Redraw.h"

#include "view/ui/ViewOptionsWindow.h"
#include "view/ui/ViewWindow.h"

namespace vx {

namespace {
long redraws = 0;
bool drawing = true;
}  // namespace

long RedrawCount() { return redraws; }

void SetRedrawDrawing(bool on) { drawing = on; }

void RedrawView() {
    // Counted before the switch is tested, so requests made while drawing is off count too.
    ++redraws;
    if (!drawing) return;
    ViewOptionsWindow& options = form<ViewOptionsWindow>();
    if (options.Option11->Value()) {
        form<ViewWindow>().Command16->press();
        return;
    }
    form<ViewWindow>().RedrawWireframe();
}

void PrepareShadedContext() { form<ViewWindow>().PrepareShadedContext(); }

}  // namespace vx
