#pragma once
// View Options: the current part and profile, the face range, the view mode, the counts and the
// display switches that the renderers read; the calculators, and the hidden shaded-view pad, zoom
// controls, layer slider and placeholders.
#include "controls/Controls.h"
#include "controls/Form.h"
#include "controls/PictureBox.h"

namespace vx {

class ViewOptionsWindow : public Form {
    Q_OBJECT
public:
    static constexpr const char* Name = "Form51";
    ViewOptionsWindow();
    void load() override;  // InitViewOptions

    // Shared state read by every other window.
    int CurrentPart() const { return HScroll4->Value(); }
    // "Draw/Edit  Profile" gives way to "View 3D"; any other view mode stays.
    void LeaveProfileView() {
        if (Option1->Value()) Option4->setValue(true);
    }
    int CurrentProfile() const { return HScroll3->Value(); }
    int FaceRangeStart() const { return HScroll7->Value(); }
    int FaceRangeEnd() const { return HScroll5->Value(); }

    HScrollBar* HScroll4;   // CurrentPart
    HScrollBar* HScroll3;   // CurrentProfile
    HScrollBar* HScroll7;   // FaceRange start (hidden)
    HScrollBar* HScroll5;   // FaceRange end (hidden)
    HScrollBar* HScroll8;   // GridSpacing
    HScrollBar* HScroll9;   // TriViewSeparation
    HScrollBar* HScroll6;   // CurrentLayer (hidden)
    HScrollBar* HScroll1;   // GlViewportSize (hidden)
    HScrollBar* HScroll13;  // shaded zoom source (hidden)
    TextBox* Text3;
    TextBox* Text2;
    TextBox* Text6;
    TextBox* Text1;
    Label* Label12;
    Label* Label10;
    Label* Label33;  // ShadedZoom
    Label* Label3;   // PartCountsText
    Label* Label19;  // AreaEstimateText
    Label* Label17;
    Frame* Frame1;  // the view mode group
    OptionButton* Option5;
    OptionButton* Option2;
    OptionButton* Option6;
    OptionButton* Option4;
    OptionButton* Option16;
    OptionButton* Option3;
    OptionButton* Option1;
    OptionButton* Option11;
    CommandButton* Command2;  // "Shaded View"
    CheckBox* Check1;
    CheckBox* Check30;
    CheckBox* Check17;
    CheckBox* Check10;
    CheckBox* Check3;
    CheckBox* Check14;
    CheckBox* Check16;
    CheckBox* Check12;
    CheckBox* Check13;
    CheckBox* Check21;
    CheckBox* Check7;
    CheckBox* Check9;
    CheckBox* Check15;
    CheckBox* Check6;
    CheckBox* Check2;
    CheckBox* Check29;
    CheckBox* Check8;
    CheckBox* Check11;
    CheckBox* Check4;
    CheckBox* Check5;
    CheckBox* Check23;
    CheckBox* Check26;

    // Calculators (frame "Calc").
    TextBox* Text4;
    TextBox* Text5;
    TextBox* Text7;
    CommandButton* Command3;  // "=": product
    Label* Label21;           // product
    TextBox* Text8;
    TextBox* Text9;
    TextBox* Text10;
    CommandButton* Command5;  // "=": quotient
    Label* Label24;           // quotient

    // Hidden: the shaded-view pad, the wireframe zoom frame, the layer slider and the placeholders.
    PictureBox* Picture3;      // ShadedViewPad
    CommandButton* Command26;  // "IN/OUT"
    CommandButton* Command7;   // clears the view and draws the grid
    HScrollBar* HScroll2;      // shows its value in Text1
    OptionButton* Option7;     // "obj"
    OptionButton* Option8;     // " deconstruct"
    OptionButton* Option9;     // "stored+obj"
    OptionButton* Option10;    // "stored only"
    OptionButton* Option12;    // "deconstr-3dview"
    OptionButton* Option13;    // "deconstr top view"
    OptionButton* Option14;    // "deconstr-front view"
    OptionButton* Option15;    // "deconstr-side view"
    CommandButton* Command1;   // "refresh"
    CommandButton* Command4;
    CommandButton* Command12;  // "view shaded"
    CommandButton* Command13;  // " deconstruct"
    CommandButton* Command14;  // "stored+shaded"
    CommandButton* Command15;  // "stored only"
    CommandButton* Command16;  // "all"
    CommandButton* Command17;  // "set to 0"
    Label* Label31;
    Label* Label32;
    Label* Label34;
    Label* Label35;

    // Handlers
    void SelectCurrentPart();
    void ShowShadedView();
    void SetCurrentLayer();
    void CalcProduct();
    void CalcQuotient();
    void SetShadedZoom();  // the hidden zoom sliders
    void WireframeZoom(int button);
    void StartShadedPadDrag(int button, int shift, double x, double y);
    void DragShadedPad(int button, int shift, double x, double y);
    void EndShadedPadDrag();
    void SelectObjOption();  // "obj"

    // Procedures that no control reaches.
    void RedrawProcedure();
    void ClearFirstPoints();            // selection of points 0 to 36 of the current part off
    void ClearFirstPointsOfAllSlots();  // the same for every part slot
    // Adds `amount` to the x (axis 0) or y (axis 1) of the profile point numbered by the part slider, in
    // `profile`, and shows that point's coordinates in Text3, Text4 and Text5. A profile or point
    // number outside the grid changes nothing.
    void NudgeProfilePoint(int axis, double amount, int profile);
    void WireframeZoomOut();  // both user-scale extents of the view picture times 1.1

private:
    void setViewLabels(const char* title, const char* vertical, const char* horizontal);
};

}  // namespace vx
