#pragma once
// Create mesh/tesselated: random meshes, meshes from a range of profiles and points laid in the view,
// their triangulation with its elevation filter and point window, the grid frame and the temp slot
// buttons, and the hidden sided shape, point pad and counter tools.
#include "controls/Controls.h"
#include "controls/DragMessages.h"
#include "controls/Form.h"
#include "controls/PictureBox.h"
#include "mesh/GridMesh.h"
#include "mesh/Triangulation.h"

namespace vx {

class CreateMeshWindow : public Form {
    Q_OBJECT
public:
    static constexpr const char* Name = "specialeffects6";
    CreateMeshWindow();
    void load() override;  // Form_Load

    // State other windows read.
    int MeshPointElevation() const { return HScroll2->Value(); }
    bool AutoTesselate() const { return Check2->checked(); }
    // The elevation choice and its three sliders, read once per triangulation.
    ElevationFilter ReadElevationFilter() const;

    // Commands
    void TesselateMesh();           // "Tesselate"
    void CreateRandomMesh();        // "Random Mesh"
    void CreateMeshFromProfiles();  // "Create from profiles (Top View Based)"
    // The closing step of the three point creators: counts, selectors, the creator's view option and
    // the refreshes. The part keeps the face count it has now: the count of the triangulation the
    // creator ran, or its earlier faces when none ran.
    void MeshCreatorCloseout(OptionButton* viewOption);
    void ResetMeshPosition();      // "Reset Pos"
    void GetPointsInfo();          // "get pts info"
    void DrawRandomSeed();         // "Rnd"
    void SetTotalPoints();         // "Total Points" change
    void SetTriangulationStart();  // the point window's start change
    // What the window does after the view laid mesh point `laidPoint` of the current part in "Draw
    // Tesselated" and moved the counter on: selects the point, shows it and the counter, and
    // triangulates while "Auto Tesselate" is checked.
    void AfterMeshPointClicked(int laidPoint);

    // "Create Grid": the settings as the boxes (and the profile sliders) hold them now, and "Grid".
    GridMesh ReadGridMesh() const;
    void CreateGridMesh();
    // The temp slot: the current part into slot 2, and slot 2 back over the current part.
    void SavePartToTemp();   // "Save to Temp"
    void GetPartFromTemp();  // "Get from Temp"

    // Hidden controls and the procedure no control reaches.
    void CountObjectPoints();           // "pts=#of obj pts"
    void SetPointCounter();             // "set # of pts"
    void SetFaceCount();                // HScroll9, outside the window
    void CreateSidedShape(int button);  // "Sided Shape", on mouse press
    void MeshPadMouseDown(int button, double x, double y);
    void MeshPadMouseMove(double x, double y);
    // Negates x, y and z of point `point` of the current part; a number outside the store changes
    // nothing.
    void NegateShapePoint(long point);

    // "Create tesselated mesh obj"
    Frame* Frame3;
    CommandButton* Command5;  // "Reset Pos"
    CommandButton* Command7;  // "Tesselate"
    CheckBox* Check2;         // "Auto Tesselate" (AutoTesselate)
    HScrollBar* HScroll1;     // "Part #"
    TextBox* Text1;
    HScrollBar* HScroll2;  // "Elevation" (MeshPointElevation)
    TextBox* Text2;
    Label* Label5;     // MeshPointCountText (not seen)
    CheckBox* Check1;  // "checked=use elevation unchecked=use grayscale" (hidden)

    // "Create randomized  mesh"
    Frame* Frame1;
    CommandButton* Command2;  // "Random Mesh"
    TextBox* Text6;           // "# of Points"
    TextBox* Text4;           // "X dir"
    TextBox* Text5;           // "Y dir"
    CommandButton* Command9;  // "Rnd"
    TextBox* Text20;          // "Rnd Seed Value"

    // "Create tesselated shape based on a range of profiles"
    Frame* Frame5;
    HScrollBar* HScroll10;  // "Max"
    TextBox* Text18;
    HScrollBar* HScroll11;  // "Min"
    TextBox* Text19;
    CommandButton* Command4;  // "Create from profiles (Top View Based)"

    // "Set Elev Range for Generate Tesselation Faces"
    Frame* Frame6;
    HScrollBar* HScroll6;  // "Max Elevation"
    TextBox* Text13;
    HScrollBar* HScroll7;  // "Min Elevation"
    TextBox* Text14;
    HScrollBar* HScroll8;  // "Elev Dist"
    TextBox* Text15;

    // "Elev (Z) Calc choices"
    Frame* Frame8;
    OptionButton* Option1;  // "no elev"
    OptionButton* Option2;  // "elev range"
    OptionButton* Option3;  // "elev radius"
    OptionButton* Option4;  // "elev dist"

    // The point window of the triangulation and the temp slot
    Frame* Frame11;
    HScrollBar* HScroll37;  // "Total Points"
    TextBox* Text41;
    HScrollBar* HScroll38;  // TriangulationStart
    TextBox* Text42;
    CommandButton* Command10;  // "get pts info"
    CommandButton* Command11;  // "Save to Temp"
    CommandButton* Command12;  // "Get from Temp"

    // The Tesselate/Grid switch
    Frame* Frame10;
    HScrollBar* HScroll16;

    // "Create Grid", shown while the switch stands on "Grid". Each slider writes its box; "Grid"
    // reads the boxes.
    Frame* Frame2;
    CheckBox* Check3;         // "Auto Create"
    CommandButton* Command3;  // "Grid"
    HScrollBar* HScroll12;    // "units X dir": nx
    TextBox* Text7;
    HScrollBar* HScroll13;  // "units Y dir": ny
    TextBox* Text3;
    HScrollBar* HScroll14;  // "Spacing X": sx
    TextBox* Text8;
    HScrollBar* HScroll15;  // "Spacing Y": sy
    TextBox* Text9;
    HScrollBar* HScroll17;  // X Dir "Ampl  ": aX
    TextBox* Text24;
    HScrollBar* HScroll18;  // X Dir "Tilt": tX
    TextBox* Text25;
    HScrollBar* HScroll19;  // X Dir "Curve": cX
    TextBox* Text26;
    HScrollBar* HScroll20;  // X Dir "Offset": oX
    TextBox* Text27;
    HScrollBar* HScroll21;  // X Dir "Freq": fX
    TextBox* Text29;
    HScrollBar* HScroll22;  // Y Dir "Aml": aY
    TextBox* Text21;
    HScrollBar* HScroll23;  // Y Dir "Tilt": tY
    TextBox* Text22;
    HScrollBar* HScroll24;  // Y Dir "Curve": cY
    TextBox* Text23;
    HScrollBar* HScroll25;  // Y Dir "Offset": oY
    TextBox* Text28;
    HScrollBar* HScroll26;  // Y Dir "Freq": fY
    TextBox* Text30;
    HScrollBar* HScroll36;  // "Layer": record index of the first and the X general multipliers
    TextBox* Text40;
    HScrollBar* HScroll27;  // "Profile #" (Z Dir Additive): pX
    TextBox* Text31;
    HScrollBar* HScroll28;  // "Mult Amnt" (Z Dir Additive): AdditiveMult1Z
    TextBox* Text32;
    HScrollBar* HScroll32;  // "Profile #" (X Dir Additive-General): gX
    TextBox* Text36;
    HScrollBar* HScroll31;  // "Mult Amnt" (X Dir Additive-General): mX, AdditiveMult1X
    TextBox* Text35;
    HScrollBar* HScroll35;  // "Section": record index of the second and the Y general multipliers
    TextBox* Text39;
    HScrollBar* HScroll30;  // "Profile #" (second Z Dir Additive): pY
    TextBox* Text34;
    HScrollBar* HScroll29;  // "Mult Amnt" (second Z Dir Additive): AdditiveMult2Z
    TextBox* Text33;
    HScrollBar* HScroll34;  // "Profile #" (Y Dir Additive--General): gY
    TextBox* Text38;
    HScrollBar* HScroll33;  // "Mult Amnt" (Y Dir Additive--General): mY, AdditiveMult2Y
    TextBox* Text37;

    // Hidden
    Frame* Frame7;
    CommandButton* Command6;  // "pts=#of obj pts"
    CommandButton* Command8;  // "set # of pts"
    TextBox* Text16;
    Frame* Frame4;            // "Create a sided shape"
    CommandButton* Command1;  // "Sided Shape"
    HScrollBar* HScroll3;     // "# of sides"
    TextBox* Text10;
    HScrollBar* HScroll4;  // "X dia"
    TextBox* Text11;
    HScrollBar* HScroll5;  // "Y dia"
    TextBox* Text12;
    Frame* Frame9;         // outside the window
    HScrollBar* HScroll9;  // the face count
    TextBox* Text17;
    PictureBox* Picture4;  // the point pad (MeshPointPad)

private:
    void setPointRange(int count);
    void autoCreate();  // "Grid" again while "Auto Create" is ticked
    // Why "Grid" refused: a dragged slider runs it at every value it passes under "Auto Create".
    DragMessages gridMessages_;
    void showCounter();
};

}  // namespace vx
