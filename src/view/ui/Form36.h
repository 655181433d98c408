#pragma once
// The view window: the view picture, its pan bars, the view's labels and its buttons.
#include "app/ui/Controls.h"
#include "app/ui/Form.h"

namespace vx {

class Form36 : public Form {
    Q_OBJECT
public:
    static constexpr const char* Name = "Form36";
    Form36();
    void load() override;  // LoadViewWindow

    // Wireframe branch of RedrawView.
    void RedrawWireframe();
    // Shaded branch (the click of the hidden Command16).
    void RenderShadedView();
    // Once-per-run OpenGL set-up on the view picture.
    void PrepareShadedContext();

    HScrollBar* HScroll1;   // horizontal ViewPan
    VScrollBar* VScroll1;   // vertical ViewPan
    VScrollBar* VScroll2;   // twin of the vertical pan
    Label* Label9;          // vertical axis label
    Label* Label10;         // horizontal axis label
    Label* Label54;         // view title
    Label* Label15;         // vertical pan value
    Label* Label14;         // horizontal pan value
    CommandButton* Command16;  // hidden: renders the shaded view

    void SetViewPanX();
    void SetViewPanY();
};

}  // namespace vx
