#pragma once
// The program's own per-user folder: where every file dialog starts, where temporary files go, and
// where the shipped help text and preset parts are copied on first start.
#include <QString>
#include <QStringList>

namespace vx {

// The folder itself: the user's data location followed by "/vextorin" (follows XDG_DATA_HOME).
QString ProgramFolder();

// A path inside the program folder. The relative name may use "\" or "/" and may start with either
// ("\help.rtf", "parts0\presetlist.txt"); an empty name gives the folder itself.
QString ProgramPath(const QString& relative);

// The subfolders the program keeps (file dialogs start in them, part libraries live in them).
const QStringList& ProgramSubfolders();

// Makes the folder and all its subfolders and copies in the shipped files that are missing
// (help.rtf, the preset parts of parts0 and their list). Existing files are never overwritten.
// Returns false only when the folder itself cannot be made.
bool EnsureProgramFolder();

}  // namespace vx
