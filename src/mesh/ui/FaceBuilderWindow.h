#pragma once
// freeface: the face builder. End caps and side caps over a layered part, fans and separate
// triangles from runs of points, the face count by hand, and single faces edited by hand (Face
// Routing). Every command that writes face corners closes with FaceCountRefresh.
#include <string>

#include "controls/Controls.h"
#include "controls/Form.h"
#include "mesh/FaceBuilder.h"

namespace vx {

class FaceBuilderWindow : public Form {
    Q_OBJECT
public:
    static constexpr const char* Name = "freeface";
    FaceBuilderWindow();
    void load() override;

    // Caps ("End Caps", "Side Cap" and the hidden side piece). Other windows press the buttons; each
    // command runs to its end, a failure inside it ends it silently.
    void CreateEndcapFan();       // "Create "
    void CreateEndcapBottom();    // "Create Endcap (bottom)"
    void CreateEndcapTop();       // "Create Endcap (top)"
    void CreateSideCapStart();    // "Side Cap (start)"
    void CreateSideCapEnd();      // "Side Cap (End)"
    void CreateSideCap();         // "Side Cap"
    void CreateSidePiece();       // "Create Side Piece" (hidden)
    void SetCapLayer();           // "Layer" change
    void SetSideCapEndLayer();    // "Side # (pt on layer)" change
    void SetSidePieceEndLayer();  // hidden "Side (point)" change

    // "Create Faces" and the face-count frame.
    void CreateRadiatingFaces();  // "Create Radiating"
    void CreateDisjoinedFaces();  // "Create Disjoined"
    void IncreaseFaceCount();     // "Incr faces"
    void DecreaseFaceCount();     // "Dec Faces"
    void SetTotalFaces();         // "Set Total Faces"
    void CreateLayeredFaces();    // hidden "Create ": the layered builder over Text22 + 1 points a layer
    void GetProfilePoints();      // hidden "Get Profile Points"

    // Face Routing.
    void ShowRoutedFace();  // "Face #" change
    void WriteRoutedFace(CornerReading reading, bool zeroAsOne);
    void SetRoutedFaceOnFlag();
    void ToggleMaxFaces();  // "Max faces" double click
    void CommitFace();      // hidden "Commit (inrc by 1 face)"

    // The closing step of every command here that writes face corners: count and counts texts,
    // minfaces 1, the face range over the whole part, the Face Info face selector, corner copies and
    // the view.
    void FaceCountRefresh();

    // "End Caps" (EndCapSettings)
    Frame* Frame1;
    HScrollBar* HScroll3;  // "Layer"
    TextBox* Text3;
    HScrollBar* HScroll1;  // "Start pt"
    TextBox* Text1;
    HScrollBar* HScroll2;  // "Faces"
    TextBox* Text2;
    HScrollBar* HScroll11;  // "Pts per Layer"
    TextBox* Text14;
    CommandButton* Command1;  // "Create "
    TextBox* Text18;          // the layer the top cap capped (hidden)

    // The cap commands that the revolve and the extrude press.
    CommandButton* Command4;  // "Create Endcap (bottom)" (hidden)
    CommandButton* Command5;  // "Create Endcap (top)" (hidden)
    CommandButton* Command6;  // "Side Cap (start)"
    CommandButton* Command7;  // "Side Cap (End)"

    // The face-count frame
    Frame* Frame5;
    CommandButton* Command2;  // "Incr faces"
    CommandButton* Command3;  // "Dec Faces"
    TextBox* Text16;          // "Max faces"
    HScrollBar* HScroll15;    // the count "Set Total Faces" sets
    TextBox* Text21;
    CommandButton* Command12;  // "Set Total Faces"
    CommandButton* Command15;  // "Create " (hidden): the layered builder
    TextBox* Text22;           // its points per layer less one (hidden)

    // "Create Faces"
    Frame* Frame6;
    HScrollBar* HScroll13;  // "Start Point"
    TextBox* Text19;
    HScrollBar* HScroll14;  // "# of Faces to Create"
    TextBox* Text20;
    CommandButton* Command11;  // "Create Radiating"
    CommandButton* Command14;  // "Create Disjoined"

    // "Side Cap" (SideCapSettings)
    Frame* Frame2;
    HScrollBar* HScroll4;  // "Side # (pt on layer)"
    TextBox* Text4;
    HScrollBar* HScroll5;  // "End Layer"
    TextBox* Text5;
    HScrollBar* HScroll6;  // "Start Layer"
    TextBox* Text6;
    CommandButton* Command8;  // "Side Cap"

    // "Face Routing" (FaceRoutingSettings)
    Frame* Frame4;
    HScrollBar* HScroll12;  // "Face #"
    TextBox* Text15;
    TextBox* Text11;  // corner 1
    HScrollBar* HScroll16;
    TextBox* Text12;  // corner 2
    HScrollBar* HScroll17;
    TextBox* Text13;  // corner 3
    HScrollBar* HScroll18;
    TextBox* Text17;  // "Face On/Off"
    HScrollBar* HScroll19;
    CommandButton* Command10;  // "Commit (inrc by 1 face)" (hidden)

    // Hidden frames: "Get Profile Points" and the side piece (SidePieceSettings)
    Frame* Frame7;
    CommandButton* Command13;  // "Get Profile Points"
    Frame* Frame3;
    CommandButton* Command9;  // "Create Side Piece"
    HScrollBar* HScroll7;     // "End Layer"
    TextBox* Text7;
    HScrollBar* HScroll8;  // "Side (point)"
    TextBox* Text8;
    HScrollBar* HScroll9;  // "Start Layer"
    TextBox* Text9;
    HScrollBar* HScroll10;  // "offset" (nothing reads it)
    TextBox* Text10;

private:
    // Appends the run to the current part and closes with FaceCountRefresh; refused whole (nothing
    // written, nothing refreshed) past face 7700 or with a corner outside the store.
    bool appendRun(FaceRun run, const FaceRunSettings& s);
    // S and L from the revolve window.
    FaceRunSettings layeredGrid() const;
    // The face-count commands' last steps.
    void setFaceCount(long long count);
    std::array<std::string, 3> cornerBoxes() const;
    void takePickedPoint(TextBox* box);
};

}  // namespace vx
