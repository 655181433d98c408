#pragma once
// Process-wide settings the application needs before its QApplication exists.
namespace vx {
void prepareApplicationAttributes();  // the OpenGL surface format (no context is made)
}
