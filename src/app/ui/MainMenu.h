#pragma once
// The main frame's menu bar: every entry dispatches to a tool window, a view mode, another window's
// button, the view pictures and the clipboard, or a whole-part command.
class QMenuBar;

namespace vx {

class Form;

// What showing a tool window does with the view window's six edit-mode options.
enum class EditButtons { Show, Hide, Leave };

void buildMainMenu(QMenuBar* bar);

// Makes the view window's six edit-mode options visible or invisible (the selection stays).
void SetEditModeButtonsVisible(bool visible);

// Shows a tool window at a fixed place (twips) and brings it to the front; `get` refers to the window,
// creating it and running its load step when it is not open.
void ShowToolWindow(Form& (*get)(), int left, int top, EditButtons buttons);

// The menu's picture commands on the view window's two pictures.
void ClearViewImages();             // "Clear image"
void SendViewCanvasToClipboard();   // "Send to clipboard model wireframe image (foreground)"
void SendBackgroundToClipboard();   // "Send to clipboard painted image  (background image)"
void GetViewImagesFromClipboard();  // "Get from Clipboard (to background image)"

// Procedures of the main frame that no menu entry, control or other code runs.
void ShowTuvWindowUnplaced();            // shows the TUV import window where it was last placed
void GetViewImagesFromClipboardAgain();  // the same as "Get from Clipboard (to background image)"
void SendViewCanvasToClipboardAgain();   // the same as "Send to clipboard model wireframe image ..."
void ClearViewCanvasPicture();           // removes the view picture's loaded picture only; no redraw
void ShowImageEditorMaximized();         // maximises the image editor, shows it and brings it to front
// Show windows at their menu places, leaving the edit-mode options as they are: the view image
// window at (5250, 100), the others at (0, 10).
void ShowViewImageWindow();
void ShowGrayPlasmaWindow();
void ShowGrayLevelsWindow();
void ShowEditProfileWindow();
void ShowExtrudeWindow();
void ShowMeshWindow();
// Flips View Options' "Show unselected" between 0 and 1; its click handler redraws.
void ToggleUnselectedDisplay();
// The view button bar: 1 profile view, 3 top, 4 front, 5 side, 6 3D view (as the function keys);
// 7 the Edit Profile window and 8 the revolve window, each shown at (10250, 10); any other index
// does nothing.
void SelectFromViewButtonBar(int index);
// Copies each profile point of the Precise Edit ranges from the profile of the Precise Edit part
// (profile + 65 x part) into the same profile, then redraws; sources outside the profile grid are
// left out.
void ShiftProfilesFromEditPart();
// Sixteen procedures that refer to a window that never exists; they have no effect.
constexpr int EmptyLeftoverCount = 16;
void RunEmptyLeftover(int index);

}  // namespace vx
