#include "view/ui/Redraw.h"

#include "view/ui/Form36.h"
#include "view/ui/Form51.h"

namespace vx {

namespace {
long redraws = 0;
bool drawing = true;
}  // namespace

long RedrawCount() { return redraws; }

void SetRedrawDrawing(bool on) { drawing = on; }

void RedrawView() {
    ++redraws;
    if (!drawing) return;
    Form51& options = form<Form51>();
    if (options.Option11->Value()) {
        form<Form36>().Command16->press();
        return;
    }
    form<Form36>().RedrawWireframe();
}

void PrepareShadedContext() { form<Form36>().PrepareShadedContext(); }

}  // namespace vx
