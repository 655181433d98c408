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

}  // namespace vx
