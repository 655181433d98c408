#pragma once
// Materials: the material groups 0 to 40, one group at a time. Each slider shows and stores one
// value of the current group (the group slider's position); choosing a group shows its values and
// stores nothing. The window writes only the material table and redraws nothing.
#include <array>

#include "controls/CommonDialog.h"
#include "controls/Controls.h"
#include "controls/Form.h"
#include "controls/PictureBox.h"
#include "imageeditor/MaterialMaps.h"
#include "materials/MaterialEditor.h"

namespace vx {

class MaterialsWindow : public Form {
    Q_OBJECT
public:
    static constexpr const char* Name = "material";
    MaterialsWindow();
    void load() override;

    // Handlers
    void LoadMaterialGroup();                      // change of HScroll1
    void SetMaterialColour(MaterialField field);   // change of a colour slider
    void SetMaterialAmount(MaterialField field);   // change of an amount slider
    void SetMaterialIllum();                       // change of HScroll16
    void SetMaterialMapFlag(MaterialField field);  // change of a map-flag slider
    // The map frame: the image editor's foreground saved as the current group's map ("Save"), and a
    // picture opened into it ("Open"); the editor is made, hidden, when it does not exist yet.
    void SaveMaterialMap();
    void OpenMaterialMap();
    // The kind of map the options choose.
    MaterialMapKind ChosenMapKind() const;
    void SetMaterialGroupName();  // key release in Text26
    // The hidden frames' commands.
    void LoadMaterialSettings();  // "Open"
    void SaveMaterialSettings();  // "Save"
    void SetSpecularMapFlag();    // "Set "

    int CurrentGroup() const { return HScroll1->Value(); }
    // The slider and the text of a field.
    ScrollBar* SliderOf(MaterialField field) const;
    TextBox* TextOf(MaterialField field) const;
    // The swatch of a colour row.
    PictureBox* SwatchOf(ColourRow row) const;

    // "Coloration Channels"
    Frame* Frame1;
    HScrollBar *HScroll5, *HScroll6, *HScroll7;  // Kd
    TextBox *Text12, *Text13, *Text14;
    PictureBox* Picture2;
    HScrollBar *HScroll2, *HScroll3, *HScroll4;  // Ka
    TextBox *Text9, *Text10, *Text11;
    PictureBox* Picture1;
    HScrollBar *HScroll8, *HScroll9, *HScroll10;  // Ks
    TextBox *Text15, *Text16, *Text17;
    PictureBox* Picture3;
    // "Transmissive Filtering RGB"
    Frame* Frame2;
    HScrollBar *HScroll11, *HScroll12, *HScroll13;  // Tf
    TextBox *Text18, *Text19, *Text20;
    PictureBox* Picture4;
    // "Amount of effect for Channels"
    Frame* Frame3;
    HScrollBar* HScroll20;  // dif_amt
    TextBox* Text7;
    HScrollBar* HScroll19;  // amb_amt
    TextBox* Text6;
    HScrollBar* HScroll21;  // spec_amt
    TextBox* Text8;
    HScrollBar* HScroll17;  // bump_amt
    TextBox* Text4;
    HScrollBar* HScroll18;  // refl_amt
    TextBox* Text5;
    HScrollBar* HScroll15;  // d
    TextBox* Text2;
    // "General Amount of effect"
    Frame* Frame4;
    HScrollBar* HScroll14;  // Ns
    TextBox* Text1;
    HScrollBar* HScroll16;  // illum
    TextBox* Text3;
    // "Use Bitmaps in material 0=no 1=yes"
    Frame* Frame5;
    HScrollBar* HScroll22;  // UseMapBump
    TextBox* Text22;
    HScrollBar* HScroll23;  // UseMapKd
    TextBox* Text23;
    HScrollBar* HScroll24;  // UseMapKa
    TextBox* Text24;
    HScrollBar* HScroll25;  // UseMapKs
    TextBox* Text25;
    // "Material Group#   Group Name"
    Frame* Frame6;
    HScrollBar* HScroll1;  // material group
    TextBox* Text21;
    TextBox* Text26;  // group name
    // "Save foreground Image from Pixwright as map": the image editor's map commands.
    Frame* Frame9;
    OptionButton* Option1;    // "Diffuse"
    OptionButton* Option2;    // "Ambiant"
    OptionButton* Option3;    // "Specular"
    OptionButton* Option4;    // "Bump"
    CommandButton* Command4;  // "Save"
    CommandButton* Command5;  // "Open"
    CommonDialog CommonDialog1;
    // Never shown: "Get/Save" and "Set Group Material Values".
    Frame* Frame7;
    CommandButton* Command1;  // "Open"
    CommandButton* Command2;  // "Save"
    Frame* Frame8;
    CommandButton* Command3;  // "Set "

private:
    struct SliderRow {
        MaterialField field;
        HScrollBar* slider;
        TextBox* text;
    };
    // Shows the stored value in the field's text after its slider moved.
    void storeSlider(MaterialField field);
    void paintSwatch(ColourRow row);
    std::array<SliderRow, MaterialFieldCount> rows_{};
};

}  // namespace vx
