/*
 * Gives a canvas the editor's design sizes, pens and black loaded picture, and later resizes it,
 * turning a refused size into the out-of-memory error.
 */
#include "imageeditor/EditorPicture.h"

#include <QImage>

#include "core/Errors.h"

namespace vx {

QImage EditorStartPicture() {
    QImage picture(EditorPictureDrawingSize, QImage::Format_RGB32);
    picture.fill(qRgb(0, 0, 0));
    return picture;
}

void SetUpEditorPicture(PictureCanvas& picture, int backColour) {
    picture.setBorder(EditorPictureBorder);
    picture.setRounding(PixelRounding::HalfEven);
    picture.setPixelScale();
    picture.setBackColor(backColour);
    picture.setForeColor(EditorStartPenColour);
    picture.setDrawWidth(1);
    // Both sizes are passed because the design drawing area is not the outer size less the border:
    // 975 - 4 is 971, not 970.
    if (!picture.setSizes(EditorPictureOuterSize, EditorPictureDrawingSize)) {
        fail(ErrOutOfMemory, "Out of memory");
    }
    picture.setLoadedPicture(EditorStartPicture());
}

void SetEditorPictureSize(PictureCanvas& picture, int outerWidth, int outerHeight) {
    if (!picture.setOuterSize(QSize(outerWidth, outerHeight))) fail(ErrOutOfMemory, "Out of memory");
}

}  // namespace vx
