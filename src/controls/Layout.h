#pragma once
// Small helpers for laying out a window's controls in rows.
#include <QAbstractButton>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <algorithm>
#include <initializer_list>

#include "controls/Controls.h"
#include "core/Numbers.h"

namespace vx {

// Places a control at its design position and size in twips (15 a pixel), inside its parent.
template <class W>
W* AtTwips(W* w, int left, int top, int width, int height) {
    w->setGeometry(left / 15, top / 15, width / 15, height / 15);
    return w;
}

// A command button with its tool tip (none when the tip is null or empty).
inline CommandButton* TipButton(QWidget* parent, const char* name, const char* caption,
                                const char* tip = nullptr) {
    auto* b = new CommandButton(parent, QString::fromLatin1(name), caption);
    if (tip && *tip) b->setToolTip(QString::fromUtf8(tip));
    return b;
}

// A label with its tool tip (none when the tip is null or empty).
inline Label* TipLabel(QWidget* parent, const char* name, const char* caption, const char* tip = nullptr) {
    auto* l = new Label(parent, QString::fromLatin1(name), caption);
    if (tip && *tip) l->setToolTip(QString::fromUtf8(tip));
    return l;
}

// A check box with its tool tip (none when the tip is null or empty).
inline CheckBox* TipCheck(QWidget* parent, const char* name, const char* caption, const char* tip = nullptr) {
    auto* box = new CheckBox(parent, QString::fromLatin1(name), caption);
    if (tip && *tip) box->setToolTip(QString::fromUtf8(tip));
    return box;
}

// Lets long captions be cut off at their row's edge rather than widen a narrow window (the captions
// stay whole).
inline void ClipWhenNarrow(std::initializer_list<QWidget*> widgets) {
    for (QWidget* w : widgets) {
        w->setMinimumWidth(1);
        w->setSizePolicy(QSizePolicy::Ignored, w->sizePolicy().verticalPolicy());
    }
}

// A rectangle outline (a shape) drawn around a group of controls, which sit inside or over it.
inline QFrame* OutlineShape(QWidget* parent, const char* name) {
    auto* f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setFrameShape(QFrame::Box);
    return f;
}

// A narrow text box beside a slider: it shows a short number.
inline TextBox* ValueBox(QWidget* parent, const char* name, const char* text) {
    auto* box = new TextBox(parent, QString::fromLatin1(name), text);
    box->setMaximumWidth(48);
    return box;
}

// A long caption shown on several lines, the control's caption kept as it is; a push button may
// narrow down to its widest line.
void ShowOnLines(QAbstractButton* b, const char* shown);

// A command button with its tool tip whose long caption shows on several lines.
inline CommandButton* WrappedButton(QWidget* parent, const char* name, const char* caption, const char* tip,
                                    const char* shown) {
    CommandButton* b = TipButton(parent, name, caption, tip);
    ShowOnLines(b, shown);
    return b;
}

// The slider's change handler writes its value into the box as a whole number.
inline void ShowValueIn(ScrollBar* s, TextBox* box) {
    s->onChange = [s, box] { box->setText(IntText(s->Value())); };
}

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
    // A full-width row of controls side by side, each as wide as it asks: for narrow windows, where
    // a caption stands on a row of its own above its controls.
    RowLayout& line(std::initializer_list<QWidget*> widgets) {
        auto* strip = new QWidget;
        auto* box = new QHBoxLayout(strip);
        box->setContentsMargins(0, 0, 0, 0);
        box->setSpacing(grid_->horizontalSpacing());
        for (QWidget* w : widgets) box->addWidget(w);
        return full(strip);
    }
    // A full-width caption row.
    RowLayout& caption(const char* text) { return full(new QLabel(QString::fromUtf8(text))); }
    // Like line(), but the widgets share the row's width equally and push buttons may narrow down to
    // their caption, so several buttons fit side by side in a narrow window.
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
    // Lets a push button narrow down to its caption, to its widest line when the caption shows on
    // several (buttons otherwise keep a wide minimum).
    static void narrow(QPushButton* b) {
        int widest = 0;
        for (const QString& line : b->text().split(QLatin1Char('\n')))
            widest = std::max(widest, b->fontMetrics().horizontalAdvance(line));
        b->setMinimumWidth(widest + 12);
        b->setSizePolicy(QSizePolicy::Preferred, b->sizePolicy().verticalPolicy());
    }
    QGridLayout* grid() { return grid_; }

private:
    QGridLayout* grid_;
    int row_ = 0;
};

// A command button with its tool tip that narrows down to its caption.
inline CommandButton* NarrowButton(QWidget* parent, const char* name, const char* caption,
                                   const char* tip = nullptr) {
    CommandButton* b = TipButton(parent, name, caption, tip);
    RowLayout::narrow(b);
    return b;
}

inline void ShowOnLines(QAbstractButton* b, const char* shown) {
    b->setText(QString::fromUtf8(shown));
    if (auto* push = qobject_cast<QPushButton*>(b)) RowLayout::narrow(push);
}

}  // namespace vx
