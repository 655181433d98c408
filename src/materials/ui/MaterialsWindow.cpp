/*
 * Builds the Materials window and ties each slider to one field of the current material in the
 * program's store. A slider move writes its field at once and shows the stored text beside it; a
 * colour move also repaints the swatch of its row from the three texts. Choosing another group
 * runs the other way, from the store to the widgets. The rows_ table joins field, slider and text
 * for both directions. Separate buttons load and save pictures through the image editor window,
 * and hidden ones reach the settings file.
 */
#include "materials/ui/MaterialsWindow.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include "controls/Layout.h"
#include "controls/PictureFiles.h"
#include "controls/QtPlatform.h"
#include "core/FileRules.h"
#include "core/Numbers.h"
#include "core/ProgramFolder.h"
#include "imageeditor/ui/ImageEditorWindow.h"
#include "materials/MaterialSettingsFile.h"
#include "model/Program.h"

namespace vx {

namespace {

using F = MaterialField;

Frame* frame(QWidget* parent, const char* name, const char* caption, const char* tip = nullptr) {
    auto* f = new Frame(parent, QString::fromLatin1(name), caption);
    if (tip) f->setToolTip(QString::fromUtf8(tip));
    return f;
}

// The fixed size keeps a swatch from being stretched by the row it shares with three sliders.
PictureBox* swatch(QWidget* parent, const char* name) {
    auto* p = new PictureBox(parent);
    p->setObjectName(QString::fromLatin1(name));
    p->setFixedSize(24, 18);
    return p;
}

TextBox* valueText(QWidget* parent, const char* name, const char* text, const char* tip = nullptr) {
    auto* t = new TextBox(parent, QString::fromLatin1(name), text);
    if (tip) t->setToolTip(QString::fromUtf8(tip));
    return t;
}

// Keeps a slider and its text narrow enough for three of them on one row.
void narrowPair(HScrollBar* slider, TextBox* text) {
    slider->setMinimumWidth(70);
    slider->setSizePolicy(QSizePolicy::Expanding, slider->sizePolicy().verticalPolicy());
    // The limit follows the font: eleven digit widths plus 12 pixels.
    text->setMaximumWidth(text->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 11 + 12);
}

}  // namespace

MaterialsWindow::MaterialsWindow() : Form(Name, "Materials", true) {
    // "Coloration Channels"
    Frame1 = frame(this, "Frame1", "Coloration Channels",
                   "Amount of rgb per channels, sliders control rgb values");
    // The slider limits given in this constructor match SliderRangeOf field by field; a change to
    // one needs the same change in the other, or positions worked out for a record would not fit
    // the slider. The numbers in the widget names do not follow the order of the fields: diffuse
    // uses HScroll5 to 7 with Picture2, ambient HScroll2 to 4 with Picture1.
    HScroll5 = new HScrollBar(Frame1, "HScroll5", 0, 255, 0);
    HScroll6 = new HScrollBar(Frame1, "HScroll6", 0, 255, 0);
    HScroll7 = new HScrollBar(Frame1, "HScroll7", 0, 255, 0);
    Text12 = valueText(Frame1, "Text12", "1");
    Text13 = valueText(Frame1, "Text13", "1");
    Text14 = valueText(Frame1, "Text14", "1");
    Picture2 = swatch(Frame1, "Picture2");
    HScroll2 = new HScrollBar(Frame1, "HScroll2", 0, 255, 0);
    HScroll3 = new HScrollBar(Frame1, "HScroll3", 0, 255, 0);
    HScroll4 = new HScrollBar(Frame1, "HScroll4", 0, 255, 0);
    Text9 = valueText(Frame1, "Text9", "1");
    Text10 = valueText(Frame1, "Text10", "1");
    Text11 = valueText(Frame1, "Text11", "1");
    Picture1 = swatch(Frame1, "Picture1");
    HScroll8 = new HScrollBar(Frame1, "HScroll8", 0, 255, 0);
    HScroll9 = new HScrollBar(Frame1, "HScroll9", 0, 255, 0);
    HScroll10 = new HScrollBar(Frame1, "HScroll10", 0, 255, 0);
    Text15 = valueText(Frame1, "Text15", "1");
    Text16 = valueText(Frame1, "Text16", "1");
    Text17 = valueText(Frame1, "Text17", "1");
    Picture3 = swatch(Frame1, "Picture3");

    // "Transmissive Filtering RGB"
    Frame2 = frame(this, "Frame2", "Transmissive Filtering RGB",
                   "transmissive color--photo filter effect rgb values-sliders control each rgb channel");
    HScroll11 = new HScrollBar(Frame2, "HScroll11", 0, 255, 0);
    HScroll12 = new HScrollBar(Frame2, "HScroll12", 0, 255, 0);
    HScroll13 = new HScrollBar(Frame2, "HScroll13", 0, 255, 0);
    Text18 = valueText(Frame2, "Text18", "1");
    Text19 = valueText(Frame2, "Text19", "1");
    Text20 = valueText(Frame2, "Text20", "1");
    Picture4 = swatch(Frame2, "Picture4");

    // "Amount of effect for Channels"
    Frame3 = frame(this, "Frame3", "Amount of effect for Channels",
                   "values avail for editing material when model is exported as a .obj file");
    // Amount sliders count hundredths, so position 50 stores 0.5, the form the tips describe.
    HScroll20 = new HScrollBar(Frame3, "HScroll20", 0, 100, 0);
    Text7 = valueText(Frame3, "Text7", "0", "Amount of Diffuse color  0=0%  .5=50% 1=100%");
    HScroll19 = new HScrollBar(Frame3, "HScroll19", 0, 100, 0);
    Text6 = valueText(Frame3, "Text6", "0", "Amount of Ambiance  0=0%  .5=50% 1=100%");
    HScroll21 = new HScrollBar(Frame3, "HScroll21", 0, 100, 0);
    Text8 = valueText(Frame3, "Text8", "0", "Amount of Specularity  0=0%  .5=50% 1=100%");
    HScroll17 = new HScrollBar(Frame3, "HScroll17", 0, 100, 0);
    Text4 = valueText(Frame3, "Text4", "0", "Amount of Bump  0=0%  .5=50% 1=100%");
    HScroll18 = new HScrollBar(Frame3, "HScroll18", 0, 100, 0);
    Text5 = valueText(Frame3, "Text5", "0", "Amount of Reflection  0=0%  .5=50% 1=100%");
    HScroll15 = new HScrollBar(Frame3, "HScroll15", 0, 100, 0);
    Text2 = valueText(Frame3, "Text2", "0", "Amount of Opacity  0=0%  .5=50% 1=100%");

    // "General Amount of effect"
    Frame4 = frame(this, "Frame4", "General Amount of effect");
    HScroll14 = new HScrollBar(Frame4, "HScroll14", 0, 100, 0);
    Text1 = valueText(Frame4, "Text1", "0", "Amount of Shinyness  0=0%  .5=50% 1=100%");
    // The illumination starts at 2 and cannot go below 1, unlike the other value sliders, which
    // start from 0.
    HScroll16 = new HScrollBar(Frame4, "HScroll16", 1, 10, 2);
    Text3 = valueText(Frame4, "Text3", "2", "Illumination type-defualt =2");

    // "Use Bitmaps in material 0=no 1=yes"
    Frame5 = frame(this, "Frame5", "Use Bitmaps in material 0=no 1=yes");
    HScroll22 = new HScrollBar(Frame5, "HScroll22", 0, 1, 0);
    Text22 = valueText(Frame5, "Text22", "0");
    HScroll23 = new HScrollBar(Frame5, "HScroll23", 0, 1, 0);
    Text23 = valueText(Frame5, "Text23", "0");
    HScroll24 = new HScrollBar(Frame5, "HScroll24", 0, 1, 0);
    Text24 = valueText(Frame5, "Text24", "0");
    HScroll25 = new HScrollBar(Frame5, "HScroll25", 0, 1, 0);
    Text25 = valueText(Frame5, "Text25", "0");

    // "Material Group#   Group Name"
    Frame6 = frame(this, "Frame6", "Material Group#   Group Name");
    // The upper end of 41 holds only until load lowers it to 40.
    HScroll1 = new HScrollBar(Frame6, "HScroll1", 0, 41, 0);
    Text21 =
        valueText(Frame6, "Text21", "0",
                  "chosen material definition per 3d object group # ex object group#1 contains material#1");
    Text26 =
        valueText(Frame6, "Text26", "", "type in here to change subgroup name--based on material number");

    // "Save foreground Image from Pixwright as map"
    Frame9 = frame(this, "Frame9", "Save foreground Image from Pixwright as map");
    // Diffuse starts chosen, which agrees with the fallback in ChosenMapKind.
    Option1 = new OptionButton(Frame9, "Option1", "Diffuse", true);
    Option2 = new OptionButton(Frame9, "Option2", "Ambiant", false);
    Option3 = new OptionButton(Frame9, "Option3", "Specular", false);
    Option4 = new OptionButton(Frame9, "Option4", "Bump", false);
    Command4 = TipButton(Frame9, "Command4", "Save", "Use 512 x 512 or square image size only!!");
    Command5 = TipButton(Frame9, "Command5", "Open");

    // Below the window's area, never shown.
    Frame7 = frame(this, "Frame7", "Get/Save", "saves/opens to disk current material definition");
    Command1 = TipButton(Frame7, "Command1", "Open", "Open material file for use");
    Command2 = TipButton(Frame7, "Command2", "Save", "save material file for use later");
    Frame8 = frame(this, "Frame8", "Set Group Material Values",
                   "save above settings into chosen material group# ");
    Command3 = TipButton(Frame8, "Command3", "Set ", "set current settings to current material file #");
    Frame7->hide();
    Frame8->hide();

    // The entries must stand in the order of MaterialField, because SliderOf, TextOf and
    // storeSlider use the field's number as the index. An entry out of place would store one
    // slider's value in another field. The table must also be filled before the layout below,
    // which finds its widgets through it.
    rows_ = {{
        {F::KdRed, HScroll5, Text12},
        {F::KdGreen, HScroll6, Text13},
        {F::KdBlue, HScroll7, Text14},
        {F::KaRed, HScroll2, Text9},
        {F::KaGreen, HScroll3, Text10},
        {F::KaBlue, HScroll4, Text11},
        {F::KsRed, HScroll8, Text15},
        {F::KsGreen, HScroll9, Text16},
        {F::KsBlue, HScroll10, Text17},
        {F::TfRed, HScroll11, Text18},
        {F::TfGreen, HScroll12, Text19},
        {F::TfBlue, HScroll13, Text20},
        {F::DiffuseAmount, HScroll20, Text7},
        {F::AmbientAmount, HScroll19, Text6},
        {F::SpecularAmount, HScroll21, Text8},
        {F::BumpAmount, HScroll17, Text4},
        {F::ReflectionAmount, HScroll18, Text5},
        {F::Opacity, HScroll15, Text2},
        {F::Shininess, HScroll14, Text1},
        {F::Illumination, HScroll16, Text3},
        {F::UseBumpMap, HScroll22, Text22},
        {F::UseDiffuseMap, HScroll23, Text23},
        {F::UseAmbientMap, HScroll24, Text24},
        {F::UseSpecularMap, HScroll25, Text25},
    }};

    // Layout: the colour rows three slider pairs and a swatch wide, the other values one to a row.
    auto colourRow = [this](RowLayout& rows, const char* caption, ColourRow row) {
        // Adding the sliders, texts and swatch to this strip's layout makes them children of the
        // strip instead of the frame they were created in.
        auto* strip = new QWidget;
        auto* box = new QHBoxLayout(strip);
        box->setContentsMargins(0, 0, 0, 0);
        box->setSpacing(3);
        for (MaterialField f : ColourRowFields(row)) {
            // The cast back from ScrollBar holds because every row of the table was given an
            // HScrollBar.
            auto* slider = static_cast<HScrollBar*>(SliderOf(f));
            narrowPair(slider, TextOf(f));
            // Only the slider has a stretch factor, so spare width goes to the sliders and not to
            // the texts.
            box->addWidget(slider, 1);
            box->addWidget(TextOf(f));
        }
        box->addWidget(SwatchOf(row));
        // The transmission row passes no caption, as its frame already carries the same words.
        if (caption) rows.caption(caption);
        rows.full(strip);
    };
    {
        RowLayout rows(Frame1);
        colourRow(rows, "Diffuse Color RGB", ColourRow::Diffuse);
        colourRow(rows, "Ambiant Color RGB", ColourRow::Ambient);
        colourRow(rows, "Specular Color RGB", ColourRow::Specular);
    }
    {
        RowLayout rows(Frame2);
        colourRow(rows, nullptr, ColourRow::Transmission);
    }
    RowLayout(Frame3)
        .row("Diffuse Amount", {HScroll20, Text7})
        .row("Ambiance Amount", {HScroll19, Text6})
        .row("Specularity Amount", {HScroll21, Text8})
        .row("Bump amount", {HScroll17, Text4})
        .row("Reflection Amount", {HScroll18, Text5})
        .row("Opacity", {HScroll15, Text2});
    RowLayout(Frame4).row("Shinyness", {HScroll14, Text1}).row("ILLumination", {HScroll16, Text3});
    RowLayout(Frame5)
        .row("Use Bump map", {HScroll22, Text22})
        .row("Use Diffuse map", {HScroll23, Text23})
        .row("Use Ambiant map", {HScroll24, Text24})
        .row("Use Specular map", {HScroll25, Text25});
    RowLayout(Frame6).row("", {HScroll1, Text21}).row("", {Text26});
    RowLayout(Frame9).line({Option1, Option2}).line({Option3, Option4}).strip({Command4, Command5});
    RowLayout(Frame7).strip({Command1, Command2});
    RowLayout(Frame8).strip({Command3});

    // Two columns below the colour frames: the amounts beside the general values and the map flags,
    // the group beside the map frame.
    auto* page = new QGridLayout(this);
    page->setContentsMargins(4, 4, 4, 4);
    page->setSpacing(3);
    page->addWidget(Frame1, 0, 0, 1, 2);
    page->addWidget(Frame2, 1, 0, 1, 2);
    // The amounts span grid rows 2 and 3, level with the general values and the map flags stacked
    // in the other column.
    page->addWidget(Frame3, 2, 0, 2, 1);
    page->addWidget(Frame4, 2, 1);
    page->addWidget(Frame5, 3, 1);
    page->addWidget(Frame6, 4, 0);
    page->addWidget(Frame9, 4, 1);
    // The empty row 5 takes the spare height when the window grows, so the frames above keep
    // together at the top.
    page->setRowStretch(5, 1);
    // Hidden widgets take no room in a Qt layout, so these two frames can have cells without
    // leaving a gap.
    page->addWidget(Frame7, 6, 0);
    page->addWidget(Frame8, 6, 1);

    // Handlers
    HScroll1->onChange = [this] { LoadMaterialGroup(); };
    for (const SliderRow& r : rows_) {
        // The field is copied so that each handler can capture it by value; the local is gone by
        // the time a slider moves.
        const MaterialField f = r.field;
        // Only the kind is decided here. Colours need a handler of their own because of the
        // swatch; the illumination has a single field, so its handler takes no argument.
        switch (SliderKindOf(f)) {
            case MaterialSliderKind::Colour:
                r.slider->onChange = [this, f] { SetMaterialColour(f); };
                break;
            case MaterialSliderKind::Amount:
                r.slider->onChange = [this, f] { SetMaterialAmount(f); };
                break;
            case MaterialSliderKind::Illumination:
                r.slider->onChange = [this] { SetMaterialIllum(); };
                break;
            case MaterialSliderKind::MapFlag:
                r.slider->onChange = [this, f] { SetMaterialMapFlag(f); };
                break;
        }
    }
    // The name is taken on key release and not on a change of text, so filling the box in
    // LoadMaterialGroup does not write a name back to the store.
    Text26->onKeyUp = [this](int, int) { SetMaterialGroupName(); };
    Command1->onClick = [this] { LoadMaterialSettings(); };
    Command2->onClick = [this] { SaveMaterialSettings(); };
    Command3->onClick = [this] { SetSpecularMapFlag(); };
    Command4->onClick = [this] { SaveMaterialMap(); };
    Command5->onClick = [this] { OpenMaterialMap(); };
}

// The store's groups are chosen by this slider's position, and the settings file covers materials
// 0 to 40, so the slider ends at 40.
void MaterialsWindow::load() { HScroll1->setMax(40); }

// Relies on the field's number being its index in rows_; there is no bounds check, so the field
// must be one of the enumeration's.
ScrollBar* MaterialsWindow::SliderOf(MaterialField field) const {
    return rows_[static_cast<size_t>(field)].slider;
}

TextBox* MaterialsWindow::TextOf(MaterialField field) const { return rows_[static_cast<size_t>(field)].text; }

// Pairs rows with swatches by hand, since the picture numbers do not follow the row order: Diffuse
// has Picture2 and Ambient Picture1. The null at the end is reached only by a value outside the
// enumeration, and paintSwatch uses the result without testing it.
PictureBox* MaterialsWindow::SwatchOf(ColourRow row) const {
    switch (row) {
        case ColourRow::Diffuse:
            return Picture2;
        case ColourRow::Ambient:
            return Picture1;
        case ColourRow::Specular:
            return Picture3;
        case ColourRow::Transmission:
            return Picture4;
    }
    return nullptr;
}

// Fills the widgets from the current group's record. Nothing may be stored on the way: a colour of
// 1 stands at position 255, and storing that position again would turn it into 0.99609375.
void MaterialsWindow::LoadMaterialGroup() {
    const int g = CurrentGroup();
    Text21->setText(IntText(g));
    // The view is a separate set of positions and texts worked out from the record before any
    // widget is touched.
    const MaterialGroupView view = ViewOfGroup(program().store.material(g));
    for (const SliderRow& r : rows_) {
        const auto i = static_cast<size_t>(r.field);
        // The position is fitted to the slider's own limits, while the text beside it keeps the
        // exact stored value even when that lies beyond the slider.
        r.slider->showValue(r.slider->nearestInRange(view.positions[i]));
        r.text->setText(view.texts[i]);
    }
    // The swatches come after the loop because they are worked out from the texts; painted
    // earlier, they would show the previous group's colours.
    for (ColourRow row :
         {ColourRow::Diffuse, ColourRow::Ambient, ColourRow::Specular, ColourRow::Transmission})
        paintSwatch(row);
    Text26->setText(view.name);
}

// Shared by all the value handlers. It changes the record in the program's store directly, so a
// move takes effect without any confirming step. The text is set from what StoreSliderPosition
// returns: a colour slider at 64 shows the text of 0.25.
void MaterialsWindow::storeSlider(MaterialField field) {
    const SliderRow& r = rows_[static_cast<size_t>(field)];
    r.text->setText(StoreSliderPosition(program().store.material(CurrentGroup()), field, r.slider->Value()));
}

// Works from the shown texts, not from the record, so the texts must be up to date first. Three
// texts of "0.5" give components of 127 each and the colour 8355711, a middle gray.
void MaterialsWindow::paintSwatch(ColourRow row) {
    const std::array<MaterialField, 3> f = ColourRowFields(row);
    SwatchOf(row)->setBackColor(
        SwatchColour(TextOf(f[0])->Text(), TextOf(f[1])->Text(), TextOf(f[2])->Text()));
}

void MaterialsWindow::SetMaterialColour(MaterialField field) {
    // Storing comes first, since it renews the text that the swatch is then painted from.
    storeSlider(field);
    paintSwatch(ColourRowOf(field));
}

// Amounts have no swatch, so storing the value and showing its text is all a move needs.
void MaterialsWindow::SetMaterialAmount(MaterialField field) { storeSlider(field); }

void MaterialsWindow::SetMaterialIllum() { storeSlider(MaterialField::Illumination); }

void MaterialsWindow::SetMaterialMapFlag(MaterialField field) { storeSlider(field); }

// Each key release stores the whole text of the box, including an empty one, as the name of the
// current group.
void MaterialsWindow::SetMaterialGroupName() {
    program().store.material(CurrentGroup()).GroupName = Text26->Text();
}

void MaterialsWindow::LoadMaterialSettings() {
    // toStdString hands the path over as UTF-8. The loader reports through the message service
    // given here, and its outcome is not passed on.
    LoadMaterialSettingsFile(program().store, MaterialSettingsPath().toStdString(), *platform().messages);
}

void MaterialsWindow::SaveMaterialSettings() {
    SaveMaterialSettingsFile(program().store, MaterialSettingsPath().toStdString(), *platform().messages);
}

// Stores just the specular map flag of the current group, straight from the slider and without
// renewing its text; the other values are stored as their sliders move.
void MaterialsWindow::SetSpecularMapFlag() {
    program().store.material(CurrentGroup()).UseMapKs = static_cast<int16_t>(HScroll25->Value());
}

}  // namespace vx

namespace vx {

// Diffuse is what remains when none of the other three options is on, so Option1 needs no test and
// the caller gets a kind in every case.
MaterialMapKind MaterialsWindow::ChosenMapKind() const {
    if (Option2->Value()) return MaterialMapKind::Ambiant;
    if (Option3->Value()) return MaterialMapKind::Specular;
    if (Option4->Value()) return MaterialMapKind::Bump;
    return MaterialMapKind::Diffuse;
}

void MaterialsWindow::SaveMaterialMap() {
    // The suggested file name is made from the group slider and the chosen kind; the name that
    // comes back from the dialog is the one used.
    const std::string name = MaterialMapName(HScroll1->Value(), ChosenMapKind());
    CommonDialog1.prepare(ProgramPath("images").toStdString(), "Save Bmp", "All Files (*.bmp*)|*.bmp*",
                          name.c_str());
    const std::string chosen = CommonDialog1.ShowSave();
    // Any outcome but Done ends the command before the editor window is asked for its picture, so
    // nothing is written.
    if (ApproveSaveName(chosen, *platform().messages) != FileOutcome::Done) return;
    // Under exactly the chosen name: no extension is added.
    WritePictureFile(*form<ImageEditorWindow>().Picture1, chosen);
}

// Loads a picture file into the image editor's foreground. It does not use the chosen map kind or
// change the material record.
void MaterialsWindow::OpenMaterialMap() {
    CommonDialog1.prepare(ProgramPath("images").toStdString(), "Open",
                          "All Files (*.bmp;*.ico;*gif;*.jpg)|*.bmp;*.ico;*gif;*.jpg");
    const std::string chosen = CommonDialog1.ShowOpen();
    // Both early returns come before the editor is touched: an empty name means there is no file
    // to read, and a null QImage means the read gave no picture. In either case the editor keeps
    // its present foreground.
    if (chosen.empty()) return;
    const QImage picture = ReadPictureFile(chosen);
    if (picture.isNull()) return;
    ImageEditorWindow& editor = form<ImageEditorWindow>();
    // The picture replaces the foreground's image and what was drawn on it; WorkImage stays.
    editor.Picture1->setImage(picture);
    // Hiding Picture5 and showing Picture1 brings the new picture into view whichever of the two
    // was visible before.
    editor.Picture5->hide();
    editor.Picture1->show();
}

}  // namespace vx
