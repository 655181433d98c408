#pragma once
// Process-wide settings the application needs before its QApplication exists.
namespace vx {
void prepareApplicationAttributes();  // OpenGL surface format and sharing attributes
}
