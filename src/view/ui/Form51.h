#pragma once
// View Options: the current part and profile, the face range, the view mode, the counts and the
// display switches that the renderers read.
#include "controls/Controls.h"
#include "controls/Form.h"

namespace vx {

class Form51 : public Form {
    Q_OBJECT
public:
    static constexpr const char* Name = "Form51";
    Form51();
    void load() override;  // InitViewOptions

    // Shared state read by every other window.
    int CurrentPart() const { return HScroll4->Value(); }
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

    // Handlers
    void SelectCurrentPart();
    void ShowShadedView();

private:
    void setViewLabels(const char* title, const char* vertical, const char* horizontal);
};

}  // namespace vx
