#pragma once
// The running program's state: the one model store, the generator, and the shared values that
// live outside any window. Windows reach it through program(); logic functions receive what they
// need explicitly.
#include <QImage>
#include <cstdint>
#include <memory>

#include "core/Random.h"
#include "model/CellModule.h"
#include "model/EditParams.h"
#include "model/Store.h"

namespace vx {

struct ShadedViewState {
    float angles[3] = {0, 0, 0};   // rotation about x, y and z in degrees (ShadedViewAngles)
    double offset[3] = {0, 0, 0};  // translation (ShadedViewOffset)
    bool glContextReady = false;   // GlContextReady
};

struct Program {
    ModelStore store;
    Random rng;
    ShadedViewState shaded;
    int currentColour = 0;            // CurrentColour: the last pixel colour read from a picture
    int16_t meshPointCounter = 0;     // MeshPointCounter: the next mesh point
    int16_t triangulationStart = 0;   // TriangulationStart: the first point of the triangulation's box
    int16_t triangleCount = 0;        // TriangleCount: the result of the last triangulation
    double dragDelta[3] = {0, 0, 0};  // DragDelta: dx, dy and a copy of dy of the last drag move
    int16_t dragActive = 0;           // DragAnchor: -1 while a button pressed on the view or a pad is held
    int16_t dragX = 0, dragY = 0;     // DragAnchor: the press position, rounded
    EditParams editParams;            // the last parameters loaded for a point operation
    double clickPoint[2] = {0, 0};    // ClickPoint: the model position of the last press in the profile view or a drawing picture
    int16_t profileDrawCounter = 0;   // ProfileDrawCounter: the next profile point a click fills
    CellModule module1;               // the image editor's 9 x 9 cell module
};

Program& program();
// Replaces the program state with a fresh one (every element zero): for tests.
void resetProgram();

}  // namespace vx
