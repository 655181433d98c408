/*
 * Writes the profile grid to a named file: each grid writer takes the layer and point ranges from
 * Precise Edit when called and passes them with the store to a callback that SaveLinesFile runs to
 * fill the text.
 */
#include "exchange/ui/ProfileGridFiles.h"

#include "controls/QtPlatform.h"
#include "edit/ui/PreciseEditWindow.h"
#include "exchange/ObjModelFile.h"
#include "model/Program.h"

namespace vx {

namespace {

GridObjSettings gridSettings(GridObjLayout layout, bool groups) {
    const PreciseEditWindow& pe = form<PreciseEditWindow>();
    GridObjSettings s;
    s.layers = {pe.LayerRangeStart(), pe.LayerRangeEnd()};
    s.points = {pe.PointRangeStart(), pe.PointRangeEnd()};
    s.layout = layout;
    s.groups = groups;
    return s;
}

}  // namespace

void SaveProfileGridObj(const std::string& path, GridObjLayout layout, bool groups) {
    const ModelStore& store = program().store;
    const GridObjSettings settings = gridSettings(layout, groups);
    SaveLinesFile(path, *platform().messages,
                  [&](TextWriter& out) { WriteProfileGridObj(store, settings, out); });
}

void SaveRoundedProfileGridObj(const std::string& path, bool groups) {
    // The rounding changes the stored grid itself, so the model stays rounded even if the write
    // then fails.
    RoundProfileGridCoordinates(program().store, 2);
    SaveProfileGridObj(path, GridObjLayout::ReversedTriangles, groups);
}

void SaveEmptyGridFile(const std::string& path) {
    SaveLinesFile(path, *platform().messages, [](TextWriter&) {});
}

void SaveProfileGridObjWithCaps(const std::string& path, bool groups, bool firstCap, bool lastCap) {
    const GridObjSettings settings = gridSettings(GridObjLayout::Triangles, groups);
    const ModelStore& store = program().store;
    SaveLinesFile(path, *platform().messages, [&](TextWriter& out) {
        WriteProfileGridObj(store, settings, out);
        // The first cap is row 0 whatever the layer range's start: with layers 3 to 7 the caps are
        // rows 0 and 7.
        if (firstCap) WriteProfileGridCap(store, 0, settings.points, out);
        if (lastCap) WriteProfileGridCap(store, settings.layers.last, settings.points, out);
    });
}

}  // namespace vx
