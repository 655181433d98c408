#pragma once
// freeface: the manual face builder (end caps, side caps, fans, separate triangles).
#include "controls/Controls.h"
#include "controls/Form.h"
#include "mesh/FaceBuilder.h"

namespace vx {

class freeface : public Form {
    Q_OBJECT
public:
    static constexpr const char* Name = "freeface";
    freeface();
    void load() override;

    // EndCapSettings
    HScrollBar* HScroll3;   // layer
    HScrollBar* HScroll1;   // start point
    HScrollBar* HScroll2;   // "Faces"
    HScrollBar* HScroll11;  // "Pts per Layer"
    // SideCapSettings
    HScrollBar* HScroll4;  // side (point on layer)
    HScrollBar* HScroll5;  // end layer
    HScrollBar* HScroll6;  // start layer
    // SidePieceSettings (never shown)
    HScrollBar* HScroll7;
    HScrollBar* HScroll8;
    HScrollBar* HScroll9;
    TextBox* Text3;
    TextBox* Text1;
    TextBox* Text2;
    TextBox* Text14;

    // The cap commands that the revolve and the extrude press.
    CommandButton* Command4;  // "Create Endcap (bottom)" (hidden)
    CommandButton* Command5;  // "Create Endcap (top)" (hidden)
    CommandButton* Command6;  // "Side Cap (start)"
    CommandButton* Command7;  // "Side Cap (End)"
    TextBox* Text18;          // the ring the top cap closed (hidden)

    // The cap commands over the layered grid. Other windows press the buttons; each command runs to
    // its end, a failure inside it ends it silently.
    void CreateEndcapBottom();
    void CreateEndcapTop();
    void CreateSideCapStart();
    void CreateSideCapEnd();
    // The closing step of every command that writes faces: the counts texts, the part's face count
    // (at most 7700) with minfaces 1, the face range and the Face Info/Edit face selector, the corner
    // copies and the view.
    void FaceCountRefresh();

private:
    // The layered grid of the revolve window's RevolveSections and LayersLimit.
    FaceRunSettings layeredGrid() const;
    // Appends the run to the current part and closes with FaceCountRefresh; refused whole (nothing
    // written, nothing refreshed) past face 7700 or with a corner outside the store.
    bool appendRun(FaceRun run, const FaceRunSettings& s);
};

}  // namespace vx
