#pragma once
// The program's start up to the splash: the settings the application needs before it exists, then
// its names, the program folder and the splash. Nothing of OpenGL and no tool window is prepared
// before the splash shows; the main frame's start-up runs when the splash is dismissed.
namespace vx {

class SplashWindow;

// Before the QApplication is made.
void PrepareProgramStart();
// Once the QApplication exists: the application's names, the program folder, and the splash shown
// centred on the screen.
SplashWindow& ShowStartSplash();

}  // namespace vx
