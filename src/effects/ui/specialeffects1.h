#pragma once
// Special Effects: deformations, Mold Part, the weld and the part-slot tools.
#include "controls/Controls.h"
#include "controls/Form.h"

namespace vx {

enum class CopyPlacement;

class specialeffects1 : public Form {
    Q_OBJECT
public:
    static constexpr const char* Name = "specialeffects1";
    specialeffects1();
    void load() override;

    HScrollBar* HScroll13;  // bulge profile range
    HScrollBar* HScroll14;
    HScrollBar* HScroll22;  // Mold Part layer range
    HScrollBar* HScroll23;

    // "Combine points" (the weld)
    Frame* Frame5;
    HScrollBar* HScroll3;  // WeldDistance ("dist +")
    TextBox* Text5;        // shows the weld distance
    Label* Label5;
    TextBox* Text15;  // "Rnd Amnt"
    TextBox* Text16;  // "Rnd seed value"
    ProgressBar* ProgressBar1;
    CommandButton* Command10;  // "Combine": CombinePoints
    CommandButton* Command8;   // hidden: the corner-copy variant of the snap
    Label* Label8;             // hidden status caption

    // "Copy Part# " (PartToolTargets)
    Frame* Frame9;
    Label* Label34;
    HScrollBar* HScroll26;  // "From Part #"
    TextBox* Text28;
    CommandButton* Command44;  // "Copy to Part#": CopyPartSlot
    Label* Label39;
    HScrollBar* HScroll31;  // "to Part #"
    TextBox* Text46;
    CommandButton* Command6;   // "Add to  Part #": AppendPartSlot
    CommandButton* Command17;  // hidden "copy to part # Disjoint faces": CopyDisjointFaces

    // "Name parts #"
    Frame* Frame7;
    TextBox* Text7;            // the name box
    CommandButton* Command12;  // "Set": SetPartName
    HScrollBar* HScroll5;      // the part to name
    TextBox* Text8;
    Label* Label7;

    // "Organic Distortion": read only by the view's point drag.
    Frame* Frame15;
    HScrollBar* HScroll12;  // the strength, written into Text14 as a tenth of the value
    TextBox* Text14;        // the strength
    CheckBox* Check8;       // "Enable Distortion "
    OptionButton* Option1;  // "XYZ": distance in space
    OptionButton* Option2;  // "XY"
    OptionButton* Option3;  // "XZ"
    OptionButton* Option4;  // "YZ"

    // Hidden frames that no control reaches.
    CommandButton* Command13;  // "Conjoin triangles": ConjoinTriangles
    CommandButton* Command14;  // SelectFacePoints
    CommandButton* Command16;  // "Copy": CopyPointsByDistance
    HScrollBar* HScroll6;      // "Part # to copy"
    TextBox* Text1;
    HScrollBar* HScroll1;  // "Part #" of the offsets
    TextBox* Text2;
    HScrollBar* HScroll7;  // "Pts offset"
    TextBox* Text9;
    HScrollBar* HScroll8;  // "Faces Offset"
    TextBox* Text10;
    CheckBox* Check4;      // "Points"
    Frame* Frame3;         // "Copy and Paste Curent Part # to new part# (combine)"
    HScrollBar* HScroll4;  // "Part# to combine to"
    TextBox* Text6;
    CommandButton* Command9;  // "Combine Parts" (mouse-down, any button): CombineParts

    int WeldDistance() const { return HScroll3->Value(); }
    void SetCombineDistance();

    // The weld: snapping, then (pressed at its end) the corner join and renumbering.
    void CombinePoints();
    void ConjoinTriangles();
    void SnapCornerCopiesByDistance();  // Command8

    void CopyPartSlot();
    void AppendPartSlot();
    void SetPartName();
    void ShowPartName();

    void CopyPointsByDistance();
    void SelectFacePoints();
    void ShowPartOffsets();

private:
    void copySlot(CopyPlacement placement);
    void startProgress(int steps);  // the progress display from 0 to `steps`
};

}  // namespace vx
