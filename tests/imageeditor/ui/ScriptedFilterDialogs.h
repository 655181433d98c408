#pragma once
// Scripted answers for the image editor's filter dialogs, and a colourful picture to filter.
#include <QImage>
#include <QWidget>
#include <deque>

#include "imageeditor/ui/FilterDialogs.h"

namespace vxtest {

// Answers the filter menu's dialogs from queues; an empty queue answers as a closed dialog.
struct ScriptedFilterDialogs : vx::EditorFilterDialogs {
    std::deque<vx::CustomFilterOutcome> custom;
    std::deque<vx::AddNoiseSettings> noise;
    int asked = 0;
    QWidget* owner = nullptr;

    vx::CustomFilterOutcome AskCustomFilter(QWidget* o) override { return next(custom, o); }
    vx::AddNoiseSettings AskNoise(QWidget* o) override { return next(noise, o); }

    template <class T>
    T next(std::deque<T>& queue, QWidget* o) {
        ++asked;
        owner = o;
        if (queue.empty()) return T{};
        T answer = queue.front();
        queue.pop_front();
        return answer;
    }
};

// A colourful picture: every pixel differs from its neighbours.
inline QImage pattern(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb((37 * x + 11 * y) % 256, (17 * x * y) % 256, (5 * x + 90 * y) % 256));
    return img;
}

}  // namespace vxtest
