#pragma once
// The quick save: the whole model to "qsave.txt" in the program folder and back, without a dialog
// (the main menu's "Q save" F1 and "Q get" F2).
namespace vx {

// Writes the quick save, replacing the earlier one only when the whole file was written; a failure
// keeps the earlier one and shows the write message. Nothing is redrawn.
void QuickSaveModel();

// Reads the quick save whole into the model; then the other windows follow the current part (the
// Face Info/Edit point selector at 1), a current profile's PtsPerLayerMinus1 below 4 is raised to 4,
// the revolve window shows it as the section count, and the view is redrawn. A missing or unreadable
// quick save shows its message and changes nothing.
void QuickGetModel();

}  // namespace vx
