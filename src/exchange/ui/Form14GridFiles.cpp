// The OBJ window's hidden profile-grid writers: the quads of the profile grid inside Precise Edit's
// layer and point ranges, written to the file named in the window's path box without a dialog.
#include "controls/QtPlatform.h"
#include "edit/ui/Form5.h"
#include "exchange/ObjModelFile.h"
#include "exchange/ProfileGridObjFile.h"
#include "exchange/ui/Form14.h"
#include "model/Program.h"

namespace vx {

namespace {

GridObjSettings gridSettings(GridObjLayout layout, bool groups) {
    const Form5& pe = form<Form5>();
    GridObjSettings s;
    s.layers = {pe.LayerRangeStart(), pe.LayerRangeEnd()};
    s.points = {pe.PointRangeStart(), pe.PointRangeEnd()};
    s.layout = layout;
    s.groups = groups;
    return s;
}

void saveGrid(const std::string& name, const GridObjSettings& settings) {
    const ModelStore& store = program().store;
    SaveLinesFile(name, *platform().messages,
                  [&](TextWriter& out) { WriteProfileGridObj(store, settings, out); });
}

}  // namespace

void Form14::ExportStoredObj() {
    saveGrid(Text13->Text(), gridSettings(GridObjLayout::Triangles, Check2->checked()));
}

void Form14::SaveRoundedGrid() {
    RoundProfileGridCoordinates(program().store, 2);
    saveGrid(Text13->Text(), gridSettings(GridObjLayout::ReversedTriangles, Check2->checked()));
}

void Form14::SaveGridVertices() {
    saveGrid(Text13->Text(), gridSettings(GridObjLayout::VerticesOnly, false));
}

void Form14::SaveEmptyStored() {
    SaveLinesFile(Text13->Text(), *platform().messages, [](TextWriter&) {});
}

// The quads as Command14 writes them, then the cap lines; the file is closed after the caps.
void Form14::ExportGridWithCaps() {
    const GridObjSettings settings = gridSettings(GridObjLayout::Triangles, Check2->checked());
    const bool firstCap = Check4->checked();
    const bool lastCap = Check5->checked();
    const ModelStore& store = program().store;
    SaveLinesFile(Text13->Text(), *platform().messages, [&](TextWriter& out) {
        WriteProfileGridObj(store, settings, out);
        WriteProfileGridCaps(store, settings.layers, settings.points, firstCap, lastCap, out);
    });
}

}  // namespace vx
