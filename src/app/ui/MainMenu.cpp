/*
 * Fills the main menu bar and holds the small commands its entries run. An entry rarely does the
 * work itself: it shows a tool window, presses a button or sets an option in another window, or
 * calls a part command. Windows are fetched through form<T>() at the moment of the click, so
 * building the menu opens none of them. Where an entry drives another window's button, it first
 * sets the controls that go with it and presses last. The picture commands work on the view
 * window's Picture1 and Picture2, and drop the kept picture before they ask for a redraw.
 */
#include "app/ui/MainMenu.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <functional>

#include "app/ProfileShift.h"
#include "app/ui/AboutBox.h"
#include "app/ui/MainFrame.h"
#include "app/ui/NotesWindow.h"
#include "controls/Controls.h"
#include "controls/Form.h"
#include "controls/MenuBuilder.h"
#include "controls/PictureBox.h"
#include "controls/PictureFiles.h"
#include "controls/QtPlatform.h"
#include "core/Numbers.h"
#include "edit/ui/EditGeometryWindow.h"
#include "edit/ui/PreciseEditWindow.h"
#include "effects/ui/GrayLevelsWindow.h"
#include "effects/ui/GrayPlasmaWindow.h"
#include "effects/ui/SpecialEffectsWindow.h"
#include "exchange/ui/DxfWindow.h"
#include "exchange/ui/ObjWindow.h"
#include "exchange/ui/TuvImportWindow.h"
#include "exchange/ui/UvExchangeWindow.h"
#include "faces/ui/FaceInfoWindow.h"
#include "faces/ui/UnfoldWindow.h"
#include "files/ui/ObjPartsWindow.h"
#include "files/ui/PresetPartsWindow.h"
#include "files/ui/ProfileFilesWindow.h"
#include "files/ui/ProjectFilesWindow.h"
#include "files/ui/QuickSave.h"
#include "files/ui/TxtPartsWindow.h"
#include "imageeditor/ui/ImageEditorWindow.h"
#include "imaging/ui/NoiseMakerWindow.h"
#include "materials/ui/MaterialsWindow.h"
#include "mesh/ui/CreateMeshWindow.h"
#include "mesh/ui/FaceBuilderWindow.h"
#include "model/Program.h"
#include "model/ui/PartCommands.h"
#include "profile/ui/EditProfileWindow.h"
#include "profile/ui/MoreProfileEditWindow.h"
#include "profile/ui/ProfileFormulasWindow.h"
#include "sweep/ui/ExtrudeWindow.h"
#include "sweep/ui/RevolveWindow.h"
#include "view/ui/Redraw.h"
#include "view/ui/ViewOptionsWindow.h"
#include "view/ui/ViewPictureFilesWindow.h"
#include "view/ui/ViewWindow.h"

namespace vx {

namespace {

// Gives form<T>() the plain signature Form& (*)(), so ref<T> can be handed around as a pointer
// without fetching the window. The window is reached only when someone calls the pointer, and the
// caller sees it as its base class Form.
template <class T>
Form& ref() {
    return form<T>();
}

// Shows a window where it was last placed.
template <class T>
void showUnplaced() {
    // There is no move() here, in contrast to ShowToolWindow, so a place the user gave the window
    // survives. The edit-mode options are not touched either.
    form<T>().showForm();
}

// Packs the arguments of ShowToolWindow into a menu handler. They are captured by value because
// the handler runs long after this call has returned; capturing by reference would leave it with
// dead parameters.
Handler show(Form& (*get)(), int left, int top, EditButtons b) {
    return [get, left, top, b] { ShowToolWindow(get, left, top, b); };
}

// Takes a pointer to member instead of a pointer to the option button itself, so no button has to
// exist while the menu is built. With &ViewOptionsWindow::Option3, a click fetches the View
// Options window and then runs Option3->setValue(true) on it.
Handler selectViewMode(OptionButton* ViewOptionsWindow::*option) {
    return [option] { (form<ViewOptionsWindow>().*option)->setValue(true); };
}

// Runs the combine command through the controls of ObjPartsWindow. All three controls are written
// on every call, so nothing the user or an earlier call left in them carries over, and Command9 is
// pressed last, once they hold the new values. The two menu entries differ only in Check2: 1 with
// erasing, 0 without.
void combineAll(bool eraseAll) {
    ObjPartsWindow& s = form<ObjPartsWindow>();
    s.Check2->setValue(eraseAll ? 1 : 0);
    s.HScroll1->setValue(1);
    // The target part is read at the click, so the entry follows whichever part is current in View
    // Options at that time.
    s.HScroll2->setValue(form<ViewOptionsWindow>().CurrentPart());
    form<ObjPartsWindow>().Command9->press();
}

}  // namespace

// Goes through form<ViewWindow>(), so even this small change needs the view window and fetches it.
void SetEditModeButtonsVisible(bool visible) { form<ViewWindow>().setEditOptionsVisible(visible); }

// Leave matches neither test, so the options stay as the last Show or Hide set them. The window is
// moved before it is shown, so it does not appear in one place and jump to another. The move
// happens on every call: a window the user dragged away returns to its menu place. Positions are
// in twips, 1440 to the inch, so at 96 dots per inch a left of 5250 is 350 pixels.
void ShowToolWindow(Form& (*get)(), int left, int top, EditButtons buttons) {
    if (buttons == EditButtons::Show) SetEditModeButtonsVisible(true);
    if (buttons == EditButtons::Hide) SetEditModeButtonsVisible(false);
    Form& f = get();
    f.move(left, top);
    f.showForm();
}

// The view window's two pictures: Picture1 (the ViewCanvas, whose loaded picture the view window
// keeps as its background picture) and the hidden Picture2 under it (the BackgroundImage).
void ClearViewImages() {
    // The canvas picture has to go before the redraw at the end, since a redraw would otherwise
    // clear to the old picture and bring it back.
    ClearViewCanvasPicture();
    // The gray-level picture loses its loaded picture too, the one stored with the window included.
    form<ViewWindow>().setGrayPicture(QImage());
    // One redraw at the end serves both removals; ClearViewCanvasPicture does not redraw by
    // itself.
    RedrawView();
}

// Sends what Picture1 holds at this moment, drawing included, without redrawing first.
// SendBackgroundToClipboard does the same for Picture2.
void SendViewCanvasToClipboard() { SendImageToClipboard(form<ViewWindow>().Picture1->image()); }

void SendBackgroundToClipboard() { SendImageToClipboard(form<ViewWindow>().Picture2->image()); }

// The clipboard is read once into a local image and tested before the view window is touched, so a
// failed read changes nothing.
void GetViewImagesFromClipboard() {
    // Without a picture on the clipboard, or with one refused, both pictures stay as they are.
    const QImage picture = ReadClipboardPicture();
    if (picture.isNull()) return;
    // The picture becomes the loaded picture of both: it shows at once, also in the shaded view, and
    // stays under every later wireframe redraw.
    form<ViewWindow>().ShowLoadedPicture(picture);
}

// ---- Procedures of the main frame that no menu entry reaches

void ShowTuvWindowUnplaced() { showUnplaced<TuvImportWindow>(); }

void GetViewImagesFromClipboardAgain() { GetViewImagesFromClipboard(); }

void SendViewCanvasToClipboardAgain() { SendViewCanvasToClipboard(); }

// Works in two parts: it forgets the kept picture and then wipes the canvas. A caller that wants
// the model visible again must redraw afterwards, as ClearViewImages does.
void ClearViewCanvasPicture() {
    ViewWindow& view = form<ViewWindow>();
    // The loaded picture goes, so the next redraw no longer clears to it.
    view.setBackgroundPicture(QImage());
    // Dropping the kept picture affects later redraws only; this call removes what is on the
    // canvas now.
    view.Picture1->Cls();
}

void ShowImageEditorMaximized() {
    ImageEditorWindow& editor = form<ImageEditorWindow>();
    // The maximized flag is added to the current state with a bitwise or, so other state flags
    // stay set. It is set before showForm so that a hidden editor comes up maximized at once.
    editor.setWindowState(editor.windowState() | Qt::WindowMaximized);
    editor.showForm();
}

// These six leave the edit-mode options alone. The menu uses the first three of them. Its own
// entries for the profile, extrude and mesh windows use the same place, (0, 10), but also hide or
// show the options, so calling the functions here is not the same as choosing those entries.
void ShowViewImageWindow() { ShowToolWindow(ref<ViewPictureFilesWindow>, 5250, 100, EditButtons::Leave); }
void ShowGrayPlasmaWindow() { ShowToolWindow(ref<GrayPlasmaWindow>, 0, 10, EditButtons::Leave); }
void ShowGrayLevelsWindow() { ShowToolWindow(ref<GrayLevelsWindow>, 0, 10, EditButtons::Leave); }
void ShowEditProfileWindow() { ShowToolWindow(ref<EditProfileWindow>, 0, 10, EditButtons::Leave); }
void ShowExtrudeWindow() { ShowToolWindow(ref<ExtrudeWindow>, 0, 10, EditButtons::Leave); }
void ShowMeshWindow() { ShowToolWindow(ref<CreateMeshWindow>, 0, 10, EditButtons::Leave); }

// Only 0 turns into 1; any other value turns into 0.
void ToggleUnselectedDisplay() {
    CheckBox* check = form<ViewOptionsWindow>().Check7;
    // Its click handler redraws.
    check->setValue(check->Value() == 0 ? 1 : 0);
}

// Button indexes and option numbers do not run in parallel: index 3 selects Option5, index 4
// Option2, index 5 Option6. The pairs must agree with the function keys in buildMainMenu, so a
// change to an option has to be made in both places. Index 2 has no case and falls through to the
// default.
void SelectFromViewButtonBar(int index) {
    ViewOptionsWindow& options = form<ViewOptionsWindow>();
    switch (index) {
        case 1:
            options.Option1->setValue(true);
            break;
        case 3:
            options.Option5->setValue(true);
            break;
        case 4:
            options.Option2->setValue(true);
            break;
        case 5:
            options.Option6->setValue(true);
            break;
        case 6:
            options.Option4->setValue(true);
            break;
        case 7:
            // This and the next case use a left of 10250 twips, about 683 pixels at 96 dots per
            // inch, where the menu opens the same windows at 0. The edit-mode options are left
            // alone, again in contrast to the menu entries.
            ShowToolWindow(ref<EditProfileWindow>, 10250, 10, EditButtons::Leave);
            break;
        case 8:
            ShowToolWindow(ref<RevolveWindow>, 10250, 10, EditButtons::Leave);
            break;
        default:
            break;
    }
}

// The ranges and the step come from the Precise Edit settings, which are loaded first, while the
// part number is read straight from that window's HScroll11. The shift changes the stored profiles
// only, so the redraw has to follow it.
void ShiftProfilesFromEditPart() {
    const EditParams& e = LoadPreciseEditSettings();
    ProfileShift shift;
    shift.layerStart = e.LayerStart;
    shift.layerEnd = e.LayerEnd;
    shift.pointStart = e.PointStart;
    shift.pointEnd = e.PointEnd;
    shift.step = e.Step;
    shift.part = form<PreciseEditWindow>().HScroll11->Value();
    ShiftProfiles(program().store, shift);
    RedrawView();
}

void RunEmptyLeftover(int index) {
    // Each of these refers to a window object that is never set: showing, maximising or placing it,
    // pressing its Command4 or Command5, or emptying the clipboard to send its Picture1. None of them
    // has any effect.
    (void)index;
}

// Each menu is created on the bar before its entries are added to it. Handlers come in three
// forms: plain functions that take no arguments, lambdas, and the results of show() or
// selectViewMode(). All of them run at the click, not here.
void buildMainMenu(QMenuBar* bar) {
    MenuBuilder b;
    // The choice follows the kind of window: those that create or edit geometry, materials and
    // faces show the edit-mode options, the three profile windows hide them, and file, view and
    // notes windows leave them as they are. A new entry should follow the same pattern, or the
    // options will appear beside a window they do not belong to.
    const auto S = EditButtons::Show;
    const auto H = EditButtons::Hide;
    const auto L = EditButtons::Leave;

    QMenu* files = b.menu(bar, "fileit", "Files |");
    // The file entries press the button of the window that owns the command, so menu and button
    // share one code path. The window is fetched for this, but the entry itself does not show it.
    b.item(files, "openproj", "Open project", [] { form<ProjectFilesWindow>().Command15->press(); });
    b.item(files, "saveproj", "Save project", [] { form<ProjectFilesWindow>().Command14->press(); });
    b.item(files, "opentex", "Open texture uv's file", [] { form<ProjectFilesWindow>().Command11->press(); });
    b.item(files, "savetex", "Save texture uv's file", [] { form<ProjectFilesWindow>().Command9->press(); });
    b.item(files, "openprof", "Open Profiles", [] { form<ProfileFilesWindow>().Command2->press(); });
    b.item(files, "saveprof", "Save Profiles", [] { form<ProfileFilesWindow>().Command1->press(); });
    b.item(files, "exportprofpara", "Export Profile Info -- parametric ",
           [] { form<ProfileFilesWindow>().Command3->press(); });
    b.item(files, "exportprofinfome", "Export Profile Info",
           [] { form<ProfileFilesWindow>().Command4->press(); });
    // The empty braces stand for "no shortcut key" and hold that argument's place, because the two
    // flags after it can only be given by position.
    b.item(files, "openinfo", "Save/Open project ", show(ref<ProjectFilesWindow>, 5250, 100, L), {}, false,
           false);
    b.item(files, "saveobj", "Import/Export obj", show(ref<ObjWindow>, 5250, 100, L));
    b.item(files, "dxfsave", "Import/Export dxf", show(ref<DxfWindow>, 5250, 100, L));
    b.item(files, "openimage", "Open Image", [] { form<ViewPictureFilesWindow>().Command3->press(); });
    b.item(files, "saveimage", "Save Image to bmp", [] { form<ViewPictureFilesWindow>().Command4->press(); });
    b.item(
        files, "openimages", "Save/Open image", [] { ShowViewImageWindow(); }, {}, false, false);
    b.item(files, "importuvsme", "Import/Export uv's file", show(ref<UvExchangeWindow>, 5250, 30, L));
    b.item(files, "exportobjinfo2", "Export Obj Info (Currently Chosen Part#)",
           [] { form<ProjectFilesWindow>().Command13->press(); });
    b.item(files, "exportinfo", "Export Obj Info (All part#'s)",
           [] { form<ProjectFilesWindow>().Command12->press(); });
    b.item(files, "convertit", "Import Ultimate Unwrap TUV", show(ref<TuvImportWindow>, 10250, 10, L));
    b.item(files, "exiter", "Exit", [] { UnloadAllWindows(); });

    // The keys run from F1 to F9 and then F11; F10 is not bound.
    QMenu* keys = b.menu(bar, "shortcutit", "Shortcuts |");
    b.item(keys, "memsave", "Q save", QuickSaveModel, Qt::Key_F1);
    b.item(keys, "restoreit", "Q get", QuickGetModel, Qt::Key_F2);
    b.item(keys, "tessie", "Draw tesselated", selectViewMode(&ViewOptionsWindow::Option3), Qt::Key_F3);
    // F4 to F8 select the same options as indexes 1, 3, 4, 5 and 6 of SelectFromViewButtonBar, in
    // the same order.
    b.item(keys, "profileview", "Profile view", selectViewMode(&ViewOptionsWindow::Option1), Qt::Key_F4);
    b.item(keys, "topview", "Top view", selectViewMode(&ViewOptionsWindow::Option5), Qt::Key_F5);
    b.item(keys, "frontview", "Front view", selectViewMode(&ViewOptionsWindow::Option2), Qt::Key_F6);
    b.item(keys, "sideview", "Side view", selectViewMode(&ViewOptionsWindow::Option6), Qt::Key_F7);
    b.item(keys, "dddviewit", "3dview", selectViewMode(&ViewOptionsWindow::Option4), Qt::Key_F8);
    // The shaded view is started by a button and not by one of the option buttons, so
    // selectViewMode does not fit here.
    b.item(
        keys, "rev1", "Shaded view", [] { form<ViewOptionsWindow>().Command2->press(); }, Qt::Key_F9);
    b.item(keys, "triviewitme", "Tri View", selectViewMode(&ViewOptionsWindow::Option16), Qt::Key_F11);
    b.item(
        keys, "revolveit1", "Revolve", [] {}, {}, false, false);
    b.item(
        keys, "revolve2", "Revolve-petals", [] { form<RevolveWindow>().Command15->press(); }, {}, false,
        false);
    b.item(
        keys, "revolve3", "Revolve prof--col circle", [] {}, {}, false, false);
    b.item(
        keys, "joinit", "Join Ends", [] { form<RevolveWindow>().Command18->press(); }, {}, false, false);

    QMenu* profiles = b.menu(bar, "editprofme", "Create/Edit Profiles |");
    b.item(profiles, "formulait", "Draw/Edit Profile", show(ref<EditProfileWindow>, 0, 10, H));
    b.item(profiles, "editprofpri", "More Edit Options", show(ref<MoreProfileEditWindow>, 0, 10, H));
    b.item(profiles, "formulas2me", "Profile formulas", show(ref<ProfileFormulasWindow>, 0, 10, H));

    QMenu* create = b.menu(bar, "creatit", "Create Geometry |");
    b.item(create, "rev", "Revolve Profile", show(ref<RevolveWindow>, 0, 10, S));
    b.item(create, "extrudeme", "Extrude Profile", show(ref<ExtrudeWindow>, 0, 10, S));
    // The mesh window also needs a view mode, so show() is not enough. The edit-mode options are
    // made visible first and Option3, the mode of F3, is selected; the window is then shown with
    // Leave because the options are already set. Showing it last keeps it in front of anything the
    // earlier steps bring up.
    b.item(create, "triangleobj", "Create Mesh", [] {
        SetEditModeButtonsVisible(true);
        form<ViewOptionsWindow>().Option3->setValue(true);
        ShowToolWindow(ref<CreateMeshWindow>, 0, 10, EditButtons::Leave);
    });
    b.item(create, "mterials", "Create/Edit Materials", show(ref<MaterialsWindow>, 0, 10, S));
    b.item(create, "importprofiles", "Profile import-Currently chosen", ImportCurrentProfilePoints, {}, false,
           false);
    b.item(create, "profimportmeall", "Profile Import (all)", ImportAllProfilePoints, {}, false, false);

    QMenu* edit = b.menu(bar, "editit", "Edit Geometry |");
    b.item(edit, "special5", "Edit ", show(ref<EditGeometryWindow>, 0, 10, S));
    b.item(edit, "editgeo", "Precise Edit", show(ref<PreciseEditWindow>, 0, 10, S));
    b.item(edit, "special1", "Special effects", show(ref<SpecialEffectsWindow>, 0, 10, S));
    // The part commands take no arguments, so the part and any ranges they act on must be found by
    // the commands themselves at the click.
    b.item(edit, "centerme", "Center ", CenterPartOnPivot);
    b.item(edit, "ptson", "All points on", AllPointsOn);
    b.item(edit, "ptsoff", "All pts off", AllPointsOff);
    b.item(edit, "invertpts", "Invert pts", InvertPoints);
    // HScroll3 is set to 2 before the press, which replaces whatever value the user had left
    // there.
    b.item(edit, "joinitall", "Join faces/points", [] {
        form<SpecialEffectsWindow>().HScroll3->setValue(2);
        form<SpecialEffectsWindow>().Command10->press();
    });
    b.item(edit, "eraseoff", "Delete turned off Faces/points", DeleteOffFaces);
    b.item(edit, "subdivideme", "Subdivide (tri)", SubdivideFaces);
    b.item(edit, "combineallme", "Combine all to Part#", [] { combineAll(false); });
    b.item(edit, "combineit2", "Combine all to Part#--Erase ", [] { combineAll(true); });

    QMenu* faces = b.menu(bar, "editfaces2", "Edit Faces |");
    b.item(faces, "erasefacesme", "Erase Faces", EraseFaces);
    b.item(faces, "faceon", "All Faces on", AllFacesOn);
    b.item(faces, "facesoff", "All Faces off", AllFacesOff);
    b.item(faces, "invert", "Invert Faces", InvertFaces);
    b.item(faces, "facesiton", "Faces on (range)", FacesOnInRange);
    b.item(faces, "faceitoff", "Faces off (range)", FacesOffInRange);
    b.item(
        faces, "collapseit", "Combine all  to Part# (erase alll)", [] {}, {}, false, false);
    b.item(faces, "editfaces", "Edit Face/Vertex and Info", show(ref<FaceInfoWindow>, 0, 10, S));
    b.item(faces, "freefacesme", "Freeface Edit/Create", show(ref<FaceBuilderWindow>, 0, 10, S));
    b.item(faces, "disjoinit", "Disjoin faces", DisjoinFaces);
    b.item(faces, "unfoldme", "Flat Pattern/Pick Faces ", show(ref<UnfoldWindow>, 0, 10, S));

    QMenu* erase = b.menu(bar, "eraseme", "Erase |");
    // This submenu is made with Qt directly, as it hangs under another menu and not on the bar, so
    // its object names are set by hand. The menu and the action that opens it get different names,
    // so a lookup by name can tell them apart.
    QMenu* eraseSub = erase->addMenu(QStringLiteral("Erase"));
    eraseSub->setObjectName("eraseitya");
    eraseSub->menuAction()->setObjectName("eraseityaAction");
    b.item(eraseSub, "eraseor", "Erase all but Current Part", EraseAllButCurrent);
    b.item(eraseSub, "erasecurrnt", "Erase Current Part", EraseCurrentPart);
    b.item(eraseSub, "erase", "Erase all ", EraseAll);

    QMenu* image = b.menu(bar, "imageops", "Image  |");
    b.item(image, "clearimage", "Clear image", [] { ClearViewImages(); });
    b.item(image, "senittoboard", "Send to clipboard model wireframe image (foreground)",
           [] { SendViewCanvasToClipboard(); });
    b.item(image, "senditclip", "Send to clipboard painted image  (background image)",
           [] { SendBackgroundToClipboard(); });
    b.item(image, "getitclip", "Get from Clipboard (to background image)",
           [] { GetViewImagesFromClipboard(); });
    b.item(image, "editgrays", "Draw Greylevels (background image)", [] { ShowGrayLevelsWindow(); });
    b.item(image, "plasmait", "Graylevel Plasma (background image)", [] { ShowGrayPlasmaWindow(); });
    b.item(
        image, "perlinit", "Perlin Noise (background)", [] { showUnplaced<NoiseMakerWindow>(); }, {}, false);
    b.item(image, "textureit", "Goto Pixwright", [] { showUnplaced<ImageEditorWindow>(); });

    QMenu* view = b.menu(bar, "viewitere", "  View/Edit Options    |");
    b.item(view, "estarea", "Total Sqr Units estimate for Part#", EstimatePartArea);
    // A left of 4300 twips keeps clear of a narrow tool window at the left edge: the notes window,
    // placed at 0 and 4065 twips wide, ends before the view window starts.
    b.item(view, "viewerwin", "Obj view window", show(ref<ViewWindow>, 4300, 0, L));
    b.item(view, "viewit", "View options", show(ref<ViewOptionsWindow>, 0, 10, L));

    // These three sit on the bar itself and act at the click, with no menu opening in between.
    b.command(bar, "copypart", "Copy |", CopyPartToBuffer);
    b.command(bar, "pastepart", "Paste |", PastePartFromBuffer);
    b.command(bar, "pasteintome", "Paste Into |", PasteIntoPart);

    QMenu* parts = b.menu(bar, "getparts", "Parts |");
    // The parts windows open where they were last placed, so a position the user chose is kept.
    b.item(parts, "builtins", "Preset Parts", [] { showUnplaced<PresetPartsWindow>(); });
    b.item(parts, "shapesit", ".obj Parts", [] { showUnplaced<ObjPartsWindow>(); });
    b.item(parts, "txtparts", ".txt Parts", [] { showUnplaced<TxtPartsWindow>(); });

    b.command(bar, "helpnow", "Help/ Notes |", show(ref<NotesWindow>, 0, 10, L));
    b.command(
        bar, "webitspiderman", "Help/Web |", [] {}, false, false);
    b.command(bar, "aboutit", "About", [] { showUnplaced<AboutBox>(); });
}

}  // namespace vx
