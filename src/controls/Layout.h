#pragma once
// Small helpers for laying out a window's controls in rows.
#include <QAbstractButton>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <initializer_list>

namespace vx {

// A grid of rows: each row a caption (may be empty) followed by controls.
class RowLayout {
public:
    explicit RowLayout(QWidget* owner) : grid_(new QGridLayout(owner)) {
        grid_->setContentsMargins(6, 6, 6, 6);
        grid_->setHorizontalSpacing(6);
        grid_->setVerticalSpacing(3);
    }
    explicit RowLayout(QGridLayout* grid) : grid_(grid) {}
    RowLayout& row(const char* caption, std::initializer_list<QWidget*> widgets) {
        int col = 0;
        if (caption && *caption) grid_->addWidget(new QLabel(QString::fromUtf8(caption)), row_, col);
        ++col;
        for (QWidget* w : widgets) grid_->addWidget(w, row_, col++);
        ++row_;
        return *this;
    }
    RowLayout& full(QWidget* w) {
        grid_->addWidget(w, row_++, 0, 1, -1);
        return *this;
    }
    // A full-width row of widgets that share its width; push buttons may narrow down to their caption,
    // so several fit side by side in a narrow window.
    RowLayout& strip(std::initializer_list<QWidget*> widgets) {
        auto* box = new QHBoxLayout;
        box->setSpacing(3);
        for (QWidget* w : widgets) {
            if (auto* b = qobject_cast<QPushButton*>(w)) narrow(b);
            box->addWidget(w, 1);
        }
        grid_->addLayout(box, row_++, 0, 1, -1);
        return *this;
    }
    // Lets a push button narrow down to its caption (buttons otherwise keep a wide minimum).
    static void narrow(QPushButton* b) {
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(b->text()) + 12);
        b->setSizePolicy(QSizePolicy::Preferred, b->sizePolicy().verticalPolicy());
    }
    QGridLayout* grid() { return grid_; }

private:
    QGridLayout* grid_;
    int row_ = 0;
};

}  // namespace vx
