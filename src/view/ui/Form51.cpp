/*
 * Builds the options window and links its controls to the picture: a change of part, profile,
 * range, mode or switch updates the matching text or caption, then asks for a redraw. Choosing a
 * part does more, since its face and point counts also set the limits of bars in three other
 * windows. The controls themselves hold the current state, which the rest of the program reads
 * through them. The constructor gives starting ranges, and load() then sets the working ones.
 */
#include "view/ui/Form51.h"

#include <QVBoxLayout>
#include <string>

#include "controls/Layout.h"
#include "core/Command.h"
#include "edit/ui/Form5.h"
#include "edit/ui/specialeffects5.h"
#include "faces/ui/unfold.h"
#include "model/Program.h"
#include "model/ui/Refresh.h"
#include "view/ui/Form36.h"
#include "view/ui/Redraw.h"
#include "view/ui/ShapeOutline.h"

namespace vx {

Form51::Form51() : Form(Name, "View Options", true) {
    // The arguments are lowest value, highest value and start value, then the small and large
    // steps where given. load() sets new upper limits for HScroll3, HScroll5, HScroll6 and
    // HScroll7.
    HScroll4 = new HScrollBar(this, "HScroll4", 0, 1, 0);
    HScroll3 = new HScrollBar(this, "HScroll3", 0, 62, 0);
    HScroll7 = new HScrollBar(this, "HScroll7", 0, 7200, 1, 1, 20);
    HScroll5 = new HScrollBar(this, "HScroll5", 0, 7200, 1, 1, 20);
    HScroll8 = new HScrollBar(this, "HScroll8", 10, 200, 50, 10, 10);
    HScroll9 = new HScrollBar(this, "HScroll9", 100, 800, 200);
    HScroll6 = new HScrollBar(this, "HScroll6", 0, 59, 0);
    HScroll1 = new HScrollBar(this, "HScroll1", 300, 5000, 1200);
    HScroll13 = new HScrollBar(this, "HScroll13", 5, 100, 7);
    Text3 = new TextBox(this, "Text3", "0");
    Text3->setToolTip(" Current part # for creation and editing");
    Text2 = new TextBox(this, "Text2", "0");
    Text2->setToolTip("profile number currently being used ");
    Text6 = new TextBox(this, "Text6", "50");
    Text6->setToolTip("actual spacing of grid shown");
    Text1 = new TextBox(this, "Text1", "");
    Label12 = new Label(this, "Label12", "");
    Label10 = new Label(this, "Label10", "");
    Label33 = new Label(this, "Label33", ".0007");
    Label3 = new Label(this, "Label3", "");
    Label19 = new Label(this, "Label19", "");
    Label17 = new Label(this, "Label17", "");

    Frame1 = new Frame(this, "Frame1", "");
    Frame1->setToolTip("view/edit options for profile and obj editing");
    Option5 = new OptionButton(Frame1, "Option5", "Top View");
    Option2 = new OptionButton(Frame1, "Option2", "Front View");
    Option6 = new OptionButton(Frame1, "Option6", "Side View");
    Option4 = new OptionButton(Frame1, "Option4", "View 3D");
    Option16 = new OptionButton(Frame1, "Option16", "Tri View");
    Option3 = new OptionButton(Frame1, "Option3", "Draw Tesselated");
    Option1 = new OptionButton(Frame1, "Option1", "Draw/Edit  Profile");
    Option11 = new OptionButton(Frame1, "Option11", "Shaded view", true);
    Option5->setToolTip("view from top perspective (x,y)");
    Option2->setToolTip("view from front perspective (x,z)");
    Option6->setToolTip("view from side view perspective (z,y)");
    Option4->setToolTip("view in wireframe 3d viewpoint (x,y*.25+z)--pseudo 3d ");
    Option3->setToolTip("choose to enable create tesselated objects in main window");
    Option1->setToolTip("to enable draw /view edit profile for revolving or extrude ");
    Option11->setToolTip("choose to view everything in shaded view");
    auto* modes = new QVBoxLayout(Frame1);
    // The order of this list is the order on screen from top to bottom; it does not follow the
    // option numbers.
    for (OptionButton* o : {Option5, Option2, Option6, Option4, Option16, Option3, Option1, Option11})
        modes->addWidget(o);
    Command2 = new CommandButton(this, "Command2", "Shaded View");
    Command2->setToolTip("click to show model as a shaded view obj");

    Check1 = new CheckBox(this, "Check1", "Show grid", 1);
    Check30 = new CheckBox(this, "Check30", "Show Origin ", 1);
    Check30->setToolTip("check to show Origin XYZ  (blue cross)");
    Check17 = new CheckBox(this, "Check17", "Show select points area", 1);
    Check10 = new CheckBox(this, "Check10", "Show points in current obj", 1);
    Check3 = new CheckBox(this, "Check3", "Show selected face", 1);
    Check3->setToolTip("check to enable shows selected areas (white)");
    Check14 = new CheckBox(this, "Check14", "Profile", 0);
    Check16 = new CheckBox(this, "Check16", "All Profiles", 0);
    Check12 = new CheckBox(this, "Check12", "Show Parts in Profile Edit/View", 0);
    Check13 = new CheckBox(this, "Check13", "Lines Unsl", 0);
    Check21 = new CheckBox(this, "Check21", "Lines sel part#", 0);
    Check7 = new CheckBox(this, "Check7", "Show unselected", 1);
    Check9 = new CheckBox(this, "Check9", "Show pts - Unsel Parts", 0);
    Check15 = new CheckBox(this, "Check15", "show line for next profile pt", 0);
    Check6 = new CheckBox(this, "Check6", "Check6", 1);
    Check2 = new CheckBox(this, "Check2", "Welded Faces", 1);
    Check29 = new CheckBox(this, "Check29", "Layer/Profile ", 0);
    Check8 = new CheckBox(this, "Check8", "enable draw point", 1);
    Check11 = new CheckBox(this, "Check11", "calc degrees", 1);
    Check4 = new CheckBox(this, "Check4", "x move enabled", 1);
    Check5 = new CheckBox(this, "Check5", "y move enabled", 1);
    Check23 = new CheckBox(this, "Check23", "View Deconstr obj", 0);
    Check26 = new CheckBox(this, "Check26", "show freeface obj", 0);

    // These controls get no row in the layout below but still hold values, so FaceRangeStart() and
    // FaceRangeEnd() work on hidden bars. The list type is spelled out because the pointers have
    // different classes and could not be deduced as one type.
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             HScroll7, HScroll5, HScroll6, HScroll1, HScroll13, Label12, Label10, Label33,
             Label17,  Text1,    Check7,   Check9,   Check15,   Check6,  Check2,  Check29,
             Check8,   Check11,  Check4,   Check5,   Check23,   Check26})
        hidden->hide();

    // The frame is a local because no other method needs it; HScroll8 and Text6 inside it are
    // reached through their own members.
    auto* gridFrame = new Frame(this, "Frame2", "Grid Spacing");
    RowLayout(gridFrame).row("", {HScroll8, Text6});
    RowLayout(this)
        .row("Part #", {HScroll4, Text3})
        .row("Profile #", {HScroll3, Text2})
        .full(Label3)
        .full(Label19)
        .full(Frame1)
        .full(Command2)
        .full(gridFrame)
        .row("tri view sep", {HScroll9})
        .full(Check1)
        .full(Check30)
        .full(Check17)
        .full(Check10)
        .full(Check3)
        .full(Check14)
        .full(Check16)
        .full(Check12)
        .full(Check13)
        .full(Check21);

    // Handlers
    HScroll4->onChange = [this] { silently([this] { SelectCurrentPart(); }); };
    // The text is written before the redraw, so the number beside the bar is already the new one
    // when the picture is drawn.
    HScroll3->onChange = [this] {
        Text2->setText(std::to_string(HScroll3->Value()));
        RedrawView();
    };
    HScroll5->onChange = [this] {  // SetFaceRangeEnd
        Label10->setCaption(std::to_string(HScroll5->Value()));
        RedrawView();
    };
    HScroll7->onChange = [this] {  // SetFaceRangeStart
        Label12->setCaption(std::to_string(HScroll7->Value()));
        RedrawView();
    };
    HScroll8->onChange = [this] {  // SetGridSpacing
        Text6->setText(std::to_string(HScroll8->Value()));
        RedrawView();
    };
    HScroll9->onChange = [] { RedrawView(); };
    // Unlike the bars above, this one only updates its text and asks for no redraw.
    HScroll6->onChange = [this] { Text1->setText(std::to_string(HScroll6->Value())); };

    // The vertical axis comes before the horizontal one: the top view has Y upwards and X across,
    // the side view Y upwards and Z across.
    Option5->onClick = [this] { setViewLabels(" TOP VIEW", "Y", "X"); };
    Option2->onClick = [this] { setViewLabels(" FRONT VIEW", "Z", "X"); };
    Option6->onClick = [this] { setViewLabels(" SIDE VIEW ", "Y", "Z"); };
    Option4->onClick = [this] { setViewLabels(" 3D VIEW ", "Z", "X"); };
    // With three nulls the captions stay as the previous mode left them, and only the redraw takes
    // place.
    Option16->onClick = [this] { setViewLabels(nullptr, nullptr, nullptr); };
    Option3->onClick = [this] { setViewLabels(" TESSELATE (top view)", nullptr, nullptr); };
    Option1->onClick = [this] { setViewLabels(nullptr, nullptr, nullptr); };
    Option11->onClick = [] { RedrawView(); };
    Command2->onClick = [this] { ShowShadedView(); };

    Check17->onClick = [this] {  // TogglePickAreaDisplay
        form<Form36>().Shape5->setVisible(Check17->Value() == 1);
        RedrawView();
    };
    // These switches need nothing but a new picture, so they share one handler. Check17 has its
    // own above, and Check4, Check5, Check8, Check11, Check23 and Check26 cause no redraw when
    // clicked.
    for (CheckBox* c : {Check1, Check3, Check10, Check12, Check13, Check14, Check16, Check21, Check30, Check2,
                        Check6, Check7, Check9, Check15, Check29})
        c->onClick = [] { RedrawView(); };
}

void Form51::load() {
    HScroll3->setMax(36);
    HScroll6->setMax(36);
    HScroll5->setMax(7700);
    HScroll7->setMax(7700);
    HScroll4->setMax(1);
    HScroll5->setMax(7700);
    // The limit has to be raised first, since 7700 lies above the 7200 the constructor gave this
    // bar.
    HScroll5->setValue(7700);
    HScroll7->setMax(1);
    // With a lowest value of 0 and a highest of 1, the start of the face range can now only be 0
    // or 1. SelectCurrentPart() leaves this bar alone and moves only the end of the range.
    HScroll7->setValue(1);
}

// A null argument means "keep that caption", so a mode can change the title alone. The view window
// is looked up only when there is something to write, but the redraw happens in every case.
void Form51::setViewLabels(const char* title, const char* vertical, const char* horizontal) {
    if (title || vertical || horizontal) {
        Form36& v = form<Form36>();
        if (title) v.Label54->setCaption(title);
        if (vertical) v.Label9->setCaption(vertical);
        if (horizontal) v.Label10->setCaption(horizontal);
    }
    RedrawView();
}

// Carries the counts of the newly chosen part into the bars that depend on them, here and in the
// effects, point editing and unfold windows. Both counts are read from the part's header at the
// start. The handler of HScroll4 runs this inside silently(), a wrapper that a direct call does
// not have.
void Form51::SelectCurrentPart() {
    const int p = HScroll4->Value();
    const ModelStore& store = program().store;
    const int faces = store.header(p).maxfaces;
    const int points = store.header(p).maxpoints;
    Text3->setText(std::to_string(p));
    HScroll5->setMax(faces);
    // The range end goes to the last face, so a part with 120 faces gets an end of 120. The limit
    // is set first, because a value above the old limit would not fit the bar.
    HScroll5->setValue(HScroll5->Max());
    specialeffects5& eg = form<specialeffects5>();
    eg.HScroll5->setMax(faces);
    eg.HScroll4->setMax(faces);
    // Only HScroll4 jumps to the last face; HScroll5 of the same window gets the new limit without
    // being given a position.
    eg.HScroll4->setValue(faces);
    Form5& pe = form<Form5>();
    pe.HScroll25->setMax(points);
    // The end of the point range moves to the part's last point, so the range again reaches the
    // whole part after a switch.
    pe.HScroll25->setValue(points);
    pe.HScroll5->setMax(points);
    Label3->setCaption(PartCountsText(store, p));
    unfold& uf = form<unfold>();
    // The unfold window takes its three limits from this window's bar, so this has to come after
    // HScroll5 has its new maximum. No positions are set there.
    uf.HScroll1->setMax(HScroll5->Max());
    uf.HScroll2->setMax(HScroll5->Max());
    uf.VScroll2->setMax(HScroll5->Max());
    pe.HScroll5->setMax(119);
    // The header stores one less than the points per layer, so a stored 11 shows as 12. The limit
    // of 119 therefore has room for stored numbers up to 118.
    pe.HScroll5->setValue(store.header(p).PtsPerLayerMinus1 + 1);
    // The redraw comes last so that the picture is drawn with the new ranges in place.
    RedrawView();
}

// Picks the shaded mode in the option group first, then has the drawing context prepared.
void Form51::ShowShadedView() {
    Option11->setValue(true);
    PrepareShadedContext();
}

}  // namespace vx
