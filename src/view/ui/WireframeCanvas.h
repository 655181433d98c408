#pragma once
// The wireframe side of the view picture: one drawing list kept for every redraw (cleared, its
// memory kept) and painted straight into the picture's image while the renderer fills it, a few
// thousand operations at a time, with one repaint request per redraw.
#include <QImage>

#include "model/Store.h"
#include "view/DrawList.h"
#include "view/ViewParams.h"

namespace vx {

class PictureBox;

class WireframeCanvas {
public:
    // Operations painted at a time during a redraw: the list stays small enough to stay in the
    // processor's cache and to need no new memory after the first redraw.
    static constexpr std::size_t PaintBatch = 4096;

    explicit WireframeCanvas(PictureBox& picture);

    // The picture a clear puts at the top left over the background colour (an opened view image);
    // a null image for none.
    void setBackground(const QImage& picture);
    const QImage& background() const { return background_; }

    // The wireframe drawing of the view mode (RenderWireframe) painted onto the picture through the
    // kept list. Returns the list after the drawing: its pen and title are what the redraw leaves.
    const DrawList& redraw(const ModelStore& store, const ViewParams& params);

    // Paints a list onto the picture op by op with exact colours, then leaves the picture's pen at the
    // list's pen.
    void paint(const DrawList& list);

private:
    // Paints the operations of a list (the pen is left as the last one set it).
    void paintOps(const DrawList& list);
    // Leaves the picture's pen at the list's pen.
    void takePen(const DrawList& list);
    // The background picture over the background colour at the picture's size, made once for each
    // picture, colour and size.
    const QImage& clearedPicture();

    PictureBox& picture_;
    DrawList list_;
    QImage background_;
    QImage cleared_;
    qint64 clearedKey_ = 0;
    int clearedBack_ = -1;
};

}  // namespace vx
