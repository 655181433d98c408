/*
 * Writes and reads the store's materials as a nameless block of lines, using the same
 * MaterialNames::Absent both ways so that the lines match up.
 */
#include "materials/MaterialSettingsFile.h"

#include "core/ProgramFolder.h"
#include "files/MaterialSettingsBlock.h"

namespace vx {

QString MaterialSettingsPath() { return ProgramPath("materialsettings.txt"); }

FileOutcome SaveMaterialSettingsFile(const ModelStore& store, const std::string& path, MessageService& messages) {
    return SaveLinesFile(path, messages, [&store](TextWriter& out) {
        MaterialSection::write(store, out, MaterialNames::Absent, MaterialNumbers::Exact);
    });
}

FileOutcome LoadMaterialSettingsFile(ModelStore& store, const std::string& path, MessageService& messages) {
    // The section collects what is read, and a separate step applies it to the store, so reading
    // does not touch the store.
    MaterialSection section(store);
    return LoadItemsFile(
        path, messages, [&section](ItemReader& in) { section.read(in, MaterialNames::Absent); },
        [&section, &store] { section.applyTo(store); }, ModelFileMaxBytes);
}

}  // namespace vx
