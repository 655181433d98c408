#pragma once
// Mouse buttons and shift keys as the mouse handlers receive them. A press gives one button; a move
// gives the sum of the buttons held, so a test for one button means that button alone.
namespace vx {

constexpr int LeftButton = 1;
constexpr int RightButton = 2;
constexpr int MiddleButton = 4;

constexpr int ShiftKey = 1;
constexpr int CtrlKey = 2;
constexpr int AltKey = 4;

}  // namespace vx
