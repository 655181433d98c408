#pragma once
// The material settings file "materialsettings.txt" in the program folder: materials 0 to 40, 24
// value lines each (the project file's material block without the names), written so that every
// double reads back to the same value. A load replaces materials 0 to 40 only when all 984 values
// were read, and a file larger than the program's own files may be (ModelFileMaxBytes) is refused
// before it is read; a save replaces the file only when it was written whole.
#include <QString>
#include <string>

#include "core/FileRules.h"

namespace vx {

class MessageService;
class ModelStore;

QString MaterialSettingsPath();

FileOutcome SaveMaterialSettingsFile(const ModelStore& store, const std::string& path, MessageService& messages);
FileOutcome LoadMaterialSettingsFile(ModelStore& store, const std::string& path, MessageService& messages);

}  // namespace vx
