/*
 * Wraps Qt widgets so that the rest of the program works with its own values, ranges and handlers
 * while Qt draws the controls and takes the input. Where a control keeps its own copy of a value,
 * it pushes the copy into Qt with syncing_ set, so that the signals this raises are not taken for
 * the user's doing. A user's action arrives by a Qt signal or event and runs its handler through
 * runUserEvent or runCommand. A setter called by code updates the copy and Qt first, then calls
 * the handler directly if there is one to run.
 */
#include "controls/Controls.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>
#include <vector>

#include "core/Command.h"
#include "core/Errors.h"

namespace vx {

// Packs the modifiers into bits: Shift 1, Ctrl 2, Alt 4, so Shift with Alt gives 5. Other
// modifiers leave no bit.
int shiftState(Qt::KeyboardModifiers mods) {
    int s = 0;
    if (mods & Qt::ShiftModifier) s |= 1;
    if (mods & Qt::ControlModifier) s |= 2;
    if (mods & Qt::AltModifier) s |= 4;
    return s;
}

// Left is 1, right 2 and middle 4, added together when several are given. Mouse handlers here pass
// the single button of the event, so they get one of these, or 0 for a side button.
int mouseButtons(Qt::MouseButtons buttons) {
    int b = 0;
    if (buttons & Qt::LeftButton) b |= 1;
    if (buttons & Qt::RightButton) b |= 2;
    if (buttons & Qt::MiddleButton) b |= 4;
    return b;
}

// Translates Qt's key to the Windows virtual-key number that key handlers expect. It names the key
// and not the character: A gives 65 with or without Shift, and F5 gives 112 + 4 = 116.
int keyCode(const QKeyEvent* e) {
    const int k = e->key();
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return 'A' + (k - Qt::Key_A);
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return '0' + (k - Qt::Key_0);
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return 112 + (k - Qt::Key_F1);
    switch (k) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Tab:
            return 9;
        case Qt::Key_Space:
            return 32;
        case Qt::Key_PageUp:
            return 33;
        case Qt::Key_PageDown:
            return 34;
        case Qt::Key_End:
            return 35;
        case Qt::Key_Home:
            return 36;
        case Qt::Key_Left:
            return 37;
        case Qt::Key_Up:
            return 38;
        case Qt::Key_Right:
            return 39;
        case Qt::Key_Down:
            return 40;
        case Qt::Key_Insert:
            return 45;
        case Qt::Key_Delete:
            return 46;
        case Qt::Key_Shift:
            return 16;
        case Qt::Key_Control:
            return 17;
        case Qt::Key_Alt:
            return 18;
        case Qt::Key_Minus:
            return 189;
        case Qt::Key_Period:
            return 190;
        case Qt::Key_Comma:
            return 188;
        default:
            return k & 0xFFFF;
    }
}

// Gives the character a key types, or 0 when it types none, which callers take as "no key press".
// Enter, Escape, Backspace and Tab are decided by key, so they do not depend on the text Qt
// attaches to the event.
int keyAscii(const QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return 13;
    if (e->key() == Qt::Key_Escape) return 27;
    if (e->key() == Qt::Key_Backspace) return 8;
    if (e->key() == Qt::Key_Tab) return 9;
    const QString t = e->text();
    if (t.isEmpty()) return 0;
    const QChar c = t.at(0);
    // Control characters other than these four count as no character; a key whose text is code 1
    // gives 0.
    if (c.unicode() < 32 && c.unicode() != 13 && c.unicode() != 27 && c.unicode() != 8 && c.unicode() != 9)
        return 0;
    return c.unicode();
}

int16_t checked16(long long v) {
    // Tested on the wide type before the cast, so 40000 goes to failOverflow instead of wrapping
    // round to -25536.
    if (v < -32768 || v > 32767) failOverflow();
    return static_cast<int16_t>(v);
}

void runUserEvent(const Handler& h) {
    // An unset handler is skipped here, which is why callers pass theirs on without testing it.
    if (h) runCommand(h);
}

// ---------------------------------------------------------------------------------------------
// ScrollBar

namespace {

// A flag set for the time of a step, then back to what it was.
class ScopedFlag {
public:
    // Remembers the old value before writing the new one, and the destructor puts it back on every
    // way out of the scope, an exception included. Scopes on the same flag may nest. The flag has
    // to outlive this object.
    ScopedFlag(bool& flag, bool value) : flag_(flag), was_(flag) { flag_ = value; }
    ~ScopedFlag() { flag_ = was_; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

private:
    bool& flag_;
    bool was_;
};

// The bars whose thumb Qt counts as down, from its press to its release.
std::vector<ScrollBar*>& heldThumbs() {
    // Holds plain pointers, so a bar has to leave the list before it is destroyed; its destructor
    // sees to that.
    static std::vector<ScrollBar*> bars;
    return bars;
}

void forgetHeldThumb(ScrollBar* bar) {
    std::vector<ScrollBar*>& held = heldThumbs();
    held.erase(std::remove(held.begin(), held.end(), bar), held.end());
}

}  // namespace

ScrollBar::ScrollBar(Qt::Orientation o, QWidget* parent, const QString& name, int min, int max, int value,
                     int smallChange, int largeChange)
    : QScrollBar(o, parent), min_(min), max_(max), value_(value), small_(smallChange), large_(largeChange) {
    setObjectName(name);
    if (o == Qt::Horizontal) setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Done before the signals are connected, so setting up the bar runs no handler.
    syncToQt();
    connect(this, &QScrollBar::valueChanged, this, [this](int v) {
        if (!syncing_) userMoved(v);
    });
    connect(this, &QScrollBar::sliderMoved, this, [this](int) {
        if (!syncing_ && onScroll) runUserEvent(onScroll);
    });
    connect(this, &QScrollBar::actionTriggered, this, [this](int action) { steppedByMouse(action); });
    connect(this, &QScrollBar::sliderPressed, this, [this] {
        // The release compares against this: a thumb taken at 10, dragged to 25 and brought back
        // to 10 runs no onThumbReleased, while one let go at 25 does.
        thumbTakenAt_ = value_;
        std::vector<ScrollBar*>& held = heldThumbs();
        if (std::find(held.begin(), held.end(), this) == held.end()) held.push_back(this);
    });
    connect(this, &QScrollBar::sliderReleased, this, [this] {
        // Off the list before the release step runs, so a letGoOfHeldThumbs() called from that
        // step does not meet this bar again.
        forgetHeldThumb(this);
        // Let go from inside a change handler of the drag (a box opening there), the release step
        // still acts on the value the thumb settled on.
        const ScopedFlag notDragged(movedByThumb_, false);
        if (value_ != thumbTakenAt_) runUserEvent(onThumbReleased);
    });
}

ScrollBar::~ScrollBar() { forgetHeldThumb(this); }

void ScrollBar::letGoOfHeldThumbs() {
    // Letting go takes each bar off the list, and a release step may take up or let go of others:
    // every bar held now is let go once, if it still stands and is still held.
    std::vector<QPointer<ScrollBar>> held;
    for (ScrollBar* bar : heldThumbs()) held.emplace_back(bar);
    for (const QPointer<ScrollBar>& bar : held)
        if (bar) bar->letGoOfThumb();
}

void ScrollBar::letGoOfThumb() {
    if (!isSliderDown()) return;
    // Through the bar's own release, as the user's: Qt ends its pressed part and its repeat and
    // reports the thumb let go.
    const QPointF at = QRectF(rect()).center();
    QMouseEvent release(QEvent::MouseButtonRelease, at, mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    // Called directly and not posted, so the drag has ended when this returns; the override clears
    // mouseHeld_ as well.
    mouseReleaseEvent(&release);
}

QSize ScrollBar::sizeHint() const {
    const QSize base = QScrollBar::sizeHint();
    // Asks for at least 140 pixels along the bar and leaves Qt's own thickness as it is.
    return orientation() == Qt::Horizontal ? QSize(std::max(base.width(), 140), base.height())
                                           : QSize(base.width(), std::max(base.height(), 140));
}

// Min may be larger than Max on a reversed bar, so both ends are sorted first: with Min 100 and
// Max 0, 40 is in range.
bool ScrollBar::inRange(long long v) const { return v >= std::min(min_, max_) && v <= std::max(min_, max_); }

long long ScrollBar::nearestInRange(long long v) const {
    // clamp needs its lower bound first, hence the sorting. With Min 100 and Max 0, 120 gives 100
    // and -5 gives 0.
    return std::clamp<long long>(v, std::min(min_, max_), std::max(min_, max_));
}

void ScrollBar::syncToQt() {
    // A new range can make Qt move its value and report it; without the flag userMoved() would
    // take that for the user and overwrite value_.
    syncing_ = true;
    // Qt's bar runs over the program's own range, so Qt (and whatever reads the bar through it)
    // sees Value() itself. A reversed bar keeps its Min end at the top or left.
    const bool reversed = min_ > max_;
    QScrollBar::setRange(std::min(min_, max_), std::max(min_, max_));
    setInvertedAppearance(reversed);
    setInvertedControls(reversed);
    // The constructor takes the steps unchecked, so Qt is given at least 1 for each.
    QScrollBar::setSingleStep(std::max(1, small_));
    QScrollBar::setPageStep(std::max(1, large_));
    // After the range, because Qt clamps a value to the range it has at that moment: 50 set while
    // the old range still ended at 10 would become 10.
    QScrollBar::setValue(value_);
    syncing_ = false;
}

void ScrollBar::userMoved(int qtValue) {
    // Qt reporting the value already held is no change and runs no handler.
    if (qtValue == value_) return;
    value_ = qtValue;
    // byThumb is copied as the lambda is made, so it describes this move whatever movingThumb_
    // holds by the time the handler runs.
    runUserEvent([this, byThumb = movingThumb_] { changed(false, byThumb); });
}

void ScrollBar::mousePressEvent(QMouseEvent* e) {
    // A thumb still down from a drag whose release never came: that drag ends before this press,
    // which is then a drag or a click of its own. With another button held it is the drag's own.
    if (isSliderDown() && !(e->buttons() & ~e->button())) letGoOfThumb();
    // Set before Qt handles the press, since Qt steps the bar from inside that call and
    // steppedByMouse() reads the flag.
    mouseHeld_ = true;
    QScrollBar::mousePressEvent(e);
}

void ScrollBar::mouseMoveEvent(QMouseEvent* e) {
    // Qt moves a held thumb to the mouse only here: the values it passes are the drag's.
    const ScopedFlag moving(movingThumb_, isSliderDown());
    QScrollBar::mouseMoveEvent(e);
}

void ScrollBar::mouseReleaseEvent(QMouseEvent* e) {
    QScrollBar::mouseReleaseEvent(e);
    mouseHeld_ = false;
}

void ScrollBar::steppedByMouse(int action) {
    // Qt steps a bar towards its maximum from the right or bottom arrow and trough whatever the
    // appearance; on a reversed bar that end is Max, the smaller number, so the step is mirrored.
    // Keys and the wheel already follow the inverted controls.
    if (!mouseHeld_ || min_ <= max_) return;
    switch (action) {
        case SliderSingleStepAdd:
        case SliderSingleStepSub:
        case SliderPageStepAdd:
        case SliderPageStepSub:
            // At this signal sliderPosition() already holds the proposed place while value() is
            // still the old one, so this reflects the step about the old value: from 50 with 60
            // proposed, 100 - 60 = 40.
            setSliderPosition(2 * value() - sliderPosition());
            break;
        default:
            break;
    }
}

// A value outside the 16-bit range or outside the bar's own is refused before anything changes.
// The value already held runs no handler; otherwise onChange runs once Qt shows the new value.
void ScrollBar::setValue(long long v) {
    const int16_t nv = checked16(v);
    if (!inRange(nv)) failInvalidValue("scroll bar value");
    if (nv == value_) return;
    value_ = nv;
    syncToQt();
    changed(false);
}

void ScrollBar::changed(bool byRange, bool byThumb) {
    if (!onChange) return;
    // The flags stand only while the handler runs, so it can tell a moved range or a dragged thumb
    // from other causes. Restoring the old values keeps an outer handler's answers right when
    // handlers nest.
    const ScopedFlag range(movedByRange_, byRange), thumb(movedByThumb_, byThumb);
    onChange();
}

// Checks like setValue() but runs no onChange, even when the value differs.
void ScrollBar::showValue(long long v) {
    const int16_t nv = checked16(v);
    if (!inRange(nv)) failInvalidValue("scroll bar value");
    value_ = nv;
    syncToQt();
}

// Brings the value back between the ends after one of them moved. With the value at 80 and Max
// lowered from 100 to 50, the value becomes 50 and onChange runs as a change by range; at 30 it
// stays and no handler runs.
void ScrollBar::moveInto(int movedEnd) {
    if (inRange(value_)) {
        syncToQt();
        return;
    }
    // The value follows the end that moved past it.
    value_ = movedEnd;
    syncToQt();
    changed(true);
}

void ScrollBar::setMax(long long v) {
    const int16_t nv = checked16(v);
    if (nv == max_) return;
    max_ = nv;
    moveInto(max_);
}

void ScrollBar::setMaxQuietly(long long v) {
    // No onChange here: a value left outside moves to the new Max silently, and even an unchanged
    // Max syncs the bar again.
    max_ = checked16(v);
    if (!inRange(value_)) value_ = max_;
    syncToQt();
}

void ScrollBar::setMin(long long v) {
    const int16_t nv = checked16(v);
    if (nv == min_) return;
    min_ = nv;
    moveInto(min_);
}

void ScrollBar::setSmallChange(long long v) {
    const int16_t nv = checked16(v);
    // Refused before small_ is touched, so a failed call leaves the old step in force.
    if (nv < 1) failInvalidValue("small change");
    small_ = nv;
    syncToQt();
}

void ScrollBar::setLargeChange(long long v) {
    const int16_t nv = checked16(v);
    if (nv < 1) failInvalidValue("large change");
    large_ = nv;
    syncToQt();
}

// ---------------------------------------------------------------------------------------------
// Slider

Slider::Slider(QWidget* parent, const QString& name, int min, int max, int value, int largeChange,
               Qt::Orientation orientation, int smallChange)
    : QSlider(orientation, parent),
      min_(min),
      max_(max),
      value_(value),
      small_(smallChange),
      large_(largeChange) {
    setObjectName(name);
    if (orientation == Qt::Horizontal)
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    else
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    // Min at the top of a vertical slider, as at the left of a horizontal one.
    setInvertedAppearance(orientation == Qt::Vertical);
    setInvertedControls(orientation == Qt::Vertical);
    syncToQt();
    connect(this, &QSlider::valueChanged, this, [this](int v) {
        if (!syncing_) userMoved(v);
    });
}

void Slider::syncToQt() {
    syncing_ = true;
    QSlider::setRange(min_, max_);
    QSlider::setSingleStep(std::max(1, small_));
    QSlider::setPageStep(std::max(1, large_));
    // Range first, as for the scroll bar, or Qt would clamp the new value to the old ends.
    QSlider::setValue(value_);
    syncing_ = false;
}

void Slider::userMoved(int qtValue) {
    if (qtValue == value_) return;
    value_ = qtValue;
    runUserEvent(onChange);
}

void Slider::mousePressEvent(QMouseEvent* e) {
    // Remembers that a left press began here, so the release can be counted as a click; a press
    // with another button clears it.
    pressed_ = e->button() == Qt::LeftButton;
    QSlider::mousePressEvent(e);
}

void Slider::mouseReleaseEvent(QMouseEvent* e) {
    QSlider::mouseReleaseEvent(e);
    // Judged after Qt has handled the release, so onClick finds the slider settled. Letting go
    // outside the slider is no click.
    const bool clicked =
        pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    pressed_ = false;
    if (clicked) runUserEvent(onClick);
}

void Slider::setValue(long long v) {
    const int16_t nv = checked16(v);
    if (!inRange(nv)) failInvalidValue("slider value");
    if (nv == value_) return;
    value_ = nv;
    syncToQt();
    if (onChange) onChange();
}

// Unlike the scroll bar, a slider cannot be reversed: a minimum above Max is refused. A caller
// moving 0..10 to 20..30 therefore has to set Max first. A value of 5 is lifted to the new minimum
// 20, and only such a move runs onChange.
void Slider::setMin(long long v) {
    const int16_t nv = checked16(v);
    if (nv > max_) failInvalidValue("slider minimum");
    min_ = nv;
    const bool moved = value_ < min_;
    if (moved) value_ = min_;
    syncToQt();
    if (moved && onChange) onChange();
}

// The mirror of setMin(): a value above the new maximum comes down to it and runs onChange. Moving
// the range downwards, Min has to be set first.
void Slider::setMax(long long v) {
    const int16_t nv = checked16(v);
    if (nv < min_) failInvalidValue("slider maximum");
    max_ = nv;
    const bool moved = value_ > max_;
    if (moved) value_ = max_;
    syncToQt();
    if (moved && onChange) onChange();
}

void Slider::setSmallChange(long long v) {
    const int16_t nv = checked16(v);
    if (nv < 1) failInvalidValue("small change");
    small_ = nv;
    syncToQt();
}

void Slider::setLargeChange(long long v) {
    const int16_t nv = checked16(v);
    if (nv < 1) failInvalidValue("large change");
    large_ = nv;
    syncToQt();
}

// ---------------------------------------------------------------------------------------------
// TextBox

TextBox::TextBox(QWidget* parent, const QString& name, const std::string& text)
    : QLineEdit(parent), text_(text), written_(text) {
    setObjectName(name);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    syncing_ = true;
    QLineEdit::setText(QString::fromStdString(text));
    syncing_ = false;
    connect(this, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (syncing_) return;
        const std::string s = t.toStdString();
        // Text equal to the copy already held is no change, so onChange is not run.
        if (s == text_) return;
        text_ = s;
        runUserEvent(onChange);
    });
}

QSize TextBox::sizeHint() const {
    // Most boxes show a number or a short word.
    const QSize base = QLineEdit::sizeHint();
    // Room for nine digits in the box's own font, plus 12 pixels.
    return QSize(fontMetrics().horizontalAdvance(QLatin1Char('0')) * 9 + 12, base.height());
}

void TextBox::setText(const std::string& t) {
    // written_ and editedMark_ are brought up to date before the equality test, so writing the
    // text a box already shows still clears the mark.
    written_ = t;
    editedMark_ = false;
    if (t == text_) return;
    text_ = t;
    syncing_ = true;
    QLineEdit::setText(QString::fromStdString(t));
    // A number longer than the box shows its leading digits, unless the user is typing in it.
    if (!hasFocus()) setCursorPosition(0);
    syncing_ = false;
    if (onChange) onChange();
}

// Runs onKeyDown for each key, then onKeyPress for those that type a character, and only then lets
// the line edit act. Handlers therefore see the text as it was before the key.
void TextBox::keyPressEvent(QKeyEvent* e) {
    if (onKeyDown) {
        const int code = keyCode(e), sh = shiftState(e->modifiers());
        runCommand([&] { onKeyDown(code, sh); });
    }
    if (onKeyPress) {
        int ascii = keyAscii(e);
        if (ascii != 0) {
            // The character goes in by reference: a handler that sets it to 0 keeps the key from
            // the line edit.
            runCommand([&] { onKeyPress(ascii); });
            if (ascii == 0) return;  // swallowed
        }
    }
    QLineEdit::keyPressEvent(e);
}

void TextBox::keyReleaseEvent(QKeyEvent* e) {
    QLineEdit::keyReleaseEvent(e);
    // A held key sends repeated releases; these are skipped so that onKeyUp runs once, at the real
    // one.
    if (onKeyUp && !e->isAutoRepeat()) {
        const int code = keyCode(e), sh = shiftState(e->modifiers());
        runCommand([&] { onKeyUp(code, sh); });
    }
}

void TextBox::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    runUserEvent(onLostFocus);
}

void TextBox::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    runUserEvent(onGotFocus);
}

void TextBox::mouseDoubleClickEvent(QMouseEvent* e) {
    QLineEdit::mouseDoubleClickEvent(e);
    runUserEvent(onDblClick);
}

MultiTextBox::MultiTextBox(QWidget* parent, const QString& name, const std::string& text)
    : QPlainTextEdit(parent), text_(text) {
    setObjectName(name);
    syncing_ = true;
    setPlainText(QString::fromStdString(text));
    syncing_ = false;
    connect(this, &QPlainTextEdit::textChanged, this, [this]() {
        if (syncing_) return;
        // Qt's signal brings no text and may also come for a change of format, so the whole text
        // is compared with the copy.
        const std::string s = toPlainText().toStdString();
        if (s == text_) return;
        text_ = s;
        runUserEvent(onChange);
    });
}

void MultiTextBox::setText(const std::string& t) {
    // The same text runs no handler and leaves the cursor and scroll position alone, which
    // setPlainText() would reset.
    if (t == text_) return;
    text_ = t;
    syncing_ = true;
    setPlainText(QString::fromStdString(t));
    syncing_ = false;
    if (onChange) onChange();
}

void MultiTextBox::keyReleaseEvent(QKeyEvent* e) {
    QPlainTextEdit::keyReleaseEvent(e);
    if (onKeyUp && !e->isAutoRepeat()) {
        const int code = keyCode(e), sh = shiftState(e->modifiers());
        runCommand([&] { onKeyUp(code, sh); });
    }
}

// ---------------------------------------------------------------------------------------------
// Label

Label::Label(QWidget* parent, const QString& name, const std::string& caption)
    : QLabel(QString::fromStdString(caption), parent), caption_(caption) {
    setObjectName(name);
}

void Label::setCaption(const std::string& c) {
    caption_ = c;
    QLabel::setText(QString::fromStdString(c));
}

void Label::mousePressEvent(QMouseEvent* e) {
    QLabel::mousePressEvent(e);
    if (onMouseDown) {
        const int b = mouseButtons(e->button()), sh = shiftState(e->modifiers());
        const QPointF p = e->position();
        runCommand([&] { onMouseDown(b, sh, p.x(), p.y()); });
    }
}

void Label::mouseReleaseEvent(QMouseEvent* e) {
    QLabel::mouseReleaseEvent(e);
    // Only a left release inside the label counts, so dragging off before letting go cancels the
    // click.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) runUserEvent(onClick);
}

void Label::mouseDoubleClickEvent(QMouseEvent* e) {
    QLabel::mouseDoubleClickEvent(e);
    runUserEvent(onDblClick);
}

// ---------------------------------------------------------------------------------------------
// CheckBox

CheckBox::CheckBox(QWidget* parent, const QString& name, const std::string& caption, int value)
    : QCheckBox(QString::fromStdString(caption), parent), value_(value) {
    setObjectName(name);
    setTristate(false);
    syncToQt();
    connect(this, &QCheckBox::clicked, this, [this](bool) {
        if (syncing_) return;
        // Worked out from value_ and not from Qt's state, which has already moved on and may step
        // through the partial state: 1 goes to 0, while 0 and 2 go to 1.
        value_ = value_ == 1 ? 0 : 1;
        syncToQt();
        runUserEvent(onClick);
    });
}

void CheckBox::mousePressEvent(QMouseEvent* e) {
    // Runs before Qt sees the press, so the handler still finds the value from before the click.
    if (onMouseDown) {
        const int b = mouseButtons(e->button()), sh = shiftState(e->modifiers());
        const QPointF p = e->position();
        runCommand([&] { onMouseDown(b, sh, p.x(), p.y()); });
    }
    QCheckBox::mousePressEvent(e);
}

void CheckBox::syncToQt() {
    syncing_ = true;
    setCheckState(value_ == 0 ? Qt::Unchecked : (value_ == 1 ? Qt::Checked : Qt::PartiallyChecked));
    syncing_ = false;
}

// Accepts 0 unchecked, 1 checked and 2 partly checked. A real change runs onClick although nobody
// clicked, so a handler that sets its own box is entered again.
void CheckBox::setValue(long long v) {
    if (v < 0 || v > 2) failInvalidValue("check box value");
    if (v == value_) return;
    value_ = static_cast<int>(v);
    syncToQt();
    if (onClick) onClick();
}

// ---------------------------------------------------------------------------------------------
// OptionButton

OptionButton::OptionButton(QWidget* parent, const QString& name, const std::string& caption, bool value)
    : QRadioButton(QString::fromStdString(caption), parent), value_(value), frame_(parent) {
    setObjectName(name);
    // Qt's own exclusion covers only buttons that share a parent, which fails once a layout gives
    // the options separate rows.
    setAutoExclusive(false);  // the group is kept by select()
    syncToQt();
    connect(this, &QRadioButton::clicked, this, [this](bool) {
        if (syncing_) return;
        // With exclusion off, Qt turns a selected option off when it is clicked; select() turns it
        // back on and, as it was selected already, runs no onClick.
        select(true);
    });
}

void OptionButton::syncToQt() {
    syncing_ = true;
    setChecked(value_);
    syncing_ = false;
}

// The parent given at construction keeps naming the group after a layout has moved the button; the
// present parent stands in when that frame is no longer set.
QWidget* OptionButton::group() const { return frame_ ? frame_.data() : parentWidget(); }

// Clears the group's other options first and then marks this one, so its onClick finds exactly one
// selected. The options that lose the selection run no handler, and neither does this one if it
// was selected before.
void OptionButton::select(bool fromUser, bool runClick) {
    const bool wasSelected = value_;
    if (QWidget* frame = group()) {
        // A layout may have moved the frame's options into rows of their own: the group is found
        // under the frame, and a frame inside it keeps its own options.
        for (OptionButton* o : frame->findChildren<OptionButton*>()) {
            if (o != this && o->value_ && o->group() == frame) {
                o->value_ = false;
                o->syncToQt();
            }
        }
    }
    value_ = true;
    syncToQt();
    if (!runClick || wasSelected) return;
    // A user's click goes through the command runner; a selection made by code calls the handler
    // as part of the caller's own step.
    if (fromUser) {
        runUserEvent(onClick);
    } else if (onClick) {
        onClick();
    }
}

void OptionButton::showSelected() { select(false, false); }

// Setting true selects within the group. Setting false clears this option alone, runs no handler
// and can leave the group with none selected.
void OptionButton::setValue(bool v) {
    if (v) {
        select(false);
        return;
    }
    value_ = false;
    syncToQt();
}

// ---------------------------------------------------------------------------------------------
// CommandButton

CommandButton::CommandButton(QWidget* parent, const QString& name, const std::string& caption)
    : QPushButton(QString::fromStdString(caption), parent), caption_(caption) {
    setObjectName(name);
    // Keeps Enter in a dialog from pressing a button merely because it has the focus or comes
    // first.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this](bool) { runUserEvent(onClick); });
}

void CommandButton::setCaption(const std::string& c) {
    caption_ = c;
    QPushButton::setText(QString::fromStdString(c));
}

// For code that wants the button's action: the handler runs directly, as part of the caller's
// command.
void CommandButton::press() {
    if (onClick) onClick();
}

void CommandButton::mousePressEvent(QMouseEvent* e) {
    if (onMouseDown) {
        const int b = mouseButtons(e->button()), sh = shiftState(e->modifiers());
        const QPointF p = e->position();
        runCommand([&] { onMouseDown(b, sh, p.x(), p.y()); });
    }
    QPushButton::mousePressEvent(e);
    // The press is the button's, whichever mouse button made it: a button standing over a picture
    // leaves the picture's own press alone.
    e->accept();
}

void CommandButton::mouseReleaseEvent(QMouseEvent* e) {
    // Before Qt's own release, from which clicked comes, so onMouseUp runs ahead of onClick.
    if (onMouseUp) {
        const int b = mouseButtons(e->button()), sh = shiftState(e->modifiers());
        const QPointF p = e->position();
        runCommand([&] { onMouseUp(b, sh, p.x(), p.y()); });
    }
    QPushButton::mouseReleaseEvent(e);
    e->accept();
}

// ---------------------------------------------------------------------------------------------
// Frame, lists, progress bar

Frame::Frame(QWidget* parent, const QString& name, const std::string& caption)
    : QGroupBox(QString::fromStdString(caption), parent) {
    setObjectName(name);
}

void Frame::setBackColor(int colour) {
    // Red sits in the lowest byte and anything above 24 bits is dropped: 0xFF8000 gives red 0,
    // green 128 and blue 255.
    backColour_ = colour & 0xFFFFFF;
    QPalette p = palette();
    p.setColor(QPalette::Window,
               QColor(backColour_ & 0xFF, (backColour_ >> 8) & 0xFF, (backColour_ >> 16) & 0xFF));
    setPalette(p);
    setAutoFillBackground(true);
}

void Frame::setCaptionMayClip(bool on) {
    captionMayClip_ = on;
    // Tells the surrounding layout to ask for the size hints again, since minimumSizeHint()
    // depends on the flag.
    updateGeometry();
}

QSize Frame::minimumSizeHint() const {
    // Without the caption's width the frame asks for what its contents need (the layout's margins
    // already make room for the caption's height).
    return captionMayClip_ && layout() ? QWidget::minimumSizeHint() : QGroupBox::minimumSizeHint();
}

void Frame::mouseDoubleClickEvent(QMouseEvent* e) {
    QGroupBox::mouseDoubleClickEvent(e);
    runUserEvent(onDblClick);
}

ListBox::ListBox(QWidget* parent, const QString& name) : QListWidget(parent) {
    setObjectName(name);
    // Fires for the arrow keys as well as the mouse, so moving through the list by keyboard runs
    // onClick too.
    connect(this, &QListWidget::currentRowChanged, this, [this](int) {
        if (!syncing_) runUserEvent(onClick);
    });
    connect(this, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem*) { runUserEvent(onDblClick); });
}

void ListBox::AddItem(const std::string& item) {
    syncing_ = true;
    addItem(QString::fromStdString(item));
    syncing_ = false;
}

void ListBox::RemoveItem(long long index) {
    if (index < 0 || index >= count()) failInvalidValue("list index");
    syncing_ = true;
    // takeItem() hands the item over to the caller, so it is deleted here. Removing it may move
    // the current row; syncing_ keeps that from running onClick.
    delete takeItem(static_cast<int>(index));
    syncing_ = false;
}

void ListBox::Clear() {
    syncing_ = true;
    clear();
    syncing_ = false;
}

void ListBox::setListIndex(long long index) {
    // -1 is allowed and means no row is current.
    if (index < -1 || index >= count()) failInvalidValue("list index");
    if (index == currentRow()) return;
    syncing_ = true;
    setCurrentRow(static_cast<int>(index));
    syncing_ = false;
    if (onClick) onClick();
}

std::string ListBox::List(long long index) const {
    // An index outside the list gives an empty text and no failure; Text() relies on this when no
    // row is current and currentRow() is -1.
    if (index < 0 || index >= count()) return std::string();
    return item(static_cast<int>(index))->text().toStdString();
}

std::string ListBox::Text() const { return List(currentRow()); }

ComboBox::ComboBox(QWidget* parent, const QString& name, bool editable) : QComboBox(parent) {
    setObjectName(name);
    setEditable(editable);
    // activated comes only from the user, also when the same entry is picked again, so no syncing_
    // test is needed.
    connect(this, QOverload<int>::of(&QComboBox::activated), this, [this](int) { runUserEvent(onClick); });
    connect(this, &QComboBox::editTextChanged, this, [this](const QString&) {
        if (!syncing_) runUserEvent(onChange);
    });
}

void ComboBox::AddItem(const std::string& item) {
    // Adding an entry selects nothing and keeps the text shown.
    syncing_ = true;
    const int index = currentIndex();
    const QString text = currentText();
    addItem(QString::fromStdString(item));
    // Qt makes the first entry of an empty box current; the old index, -1 in that case, is put
    // back along with the typed text.
    if (currentIndex() != index) {
        setCurrentIndex(index);
        if (isEditable()) setEditText(text);
    }
    syncing_ = false;
}

void ComboBox::Clear() {
    syncing_ = true;
    clear();
    syncing_ = false;
}

void ComboBox::setListIndex(long long index) {
    if (index < -1 || index >= count()) failInvalidValue("list index");
    if (index == currentIndex()) return;
    syncing_ = true;
    setCurrentIndex(static_cast<int>(index));
    syncing_ = false;
    if (onClick) onClick();
}

std::string ComboBox::List(long long index) const {
    if (index < 0 || index >= count()) return std::string();
    return itemText(static_cast<int>(index)).toStdString();
}

int ComboBox::ItemData(long long index) const {
    // Stricter than List(): a number has no empty form to return, so a bad index fails.
    if (index < 0 || index >= count()) failInvalidValue("list index");
    return itemData(static_cast<int>(index)).toInt();
}

void ComboBox::setItemData(long long index, int value) {
    if (index < 0 || index >= count()) failInvalidValue("list index");
    QComboBox::setItemData(static_cast<int>(index), value);
}

std::string ComboBox::Text() const { return currentText().toStdString(); }

void ComboBox::setText(const std::string& t) {
    if (t == Text()) return;
    syncing_ = true;
    if (isEditable())
        setEditText(QString::fromStdString(t));
    else
        setCurrentIndex(findText(QString::fromStdString(t)));
    syncing_ = false;
    if (onChange) onChange();
}

DirListBox::DirListBox(QWidget* parent, const QString& name) : QListWidget(parent) {
    setObjectName(name);
    connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* it) {
        if (!it) return;
        // Joins the entry to the folder shown; the ".." entry resolves when the path is cleaned,
        // so /a/b with ".." becomes /a.
        const QString target = QDir(QString::fromStdString(path_)).absoluteFilePath(it->text());
        runCommand([&] { setPath(QDir::cleanPath(target).toStdString()); });
    });
}

void DirListBox::setPath(const std::string& p) {
    QFileInfo fi(QString::fromStdString(p));
    // Checked before anything is stored, so a failure leaves the old folder and its list in place.
    if (!fi.isDir()) fail(ErrPathNotFound, "Path not found");
    // Cleaned so that two spellings of one folder compare equal: /a/b/../c and /a/c cause no
    // refill and no onChange.
    const std::string clean = QDir::cleanPath(fi.absoluteFilePath()).toStdString();
    if (clean == path_) return;
    path_ = clean;
    fill();
    if (onChange) onChange();
}

void DirListBox::fill() {
    syncing_ = true;
    clear();
    QDir d(QString::fromStdString(path_));
    // A root has no parent to go up to, so it gets no ".." entry.
    if (!d.isRoot()) addItem("..");
    for (const QString& s : d.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
        addItem(s);
    syncing_ = false;
}

FileListBox::FileListBox(QWidget* parent, const QString& name) : ListBox(parent, name) {}

void FileListBox::setPath(const std::string& p) {
    QFileInfo fi(QString::fromStdString(p));
    if (!fi.isDir()) fail(ErrPathNotFound, "Path not found");
    path_ = QDir::cleanPath(fi.absoluteFilePath()).toStdString();
    // Read again even when the folder is the same, so setting the path also picks up files added
    // since.
    Refresh();
}

void FileListBox::setPattern(const std::string& p) {
    pattern_ = p.empty() ? "*.*" : p;
    Refresh();
}

void FileListBox::Refresh() {
    syncing_ = true;
    clear();
    if (!path_.empty()) {
        QStringList filters;
        // Splits a pattern such as "*.txt;*.rtf" into separate filters. "*.*" becomes "*", since
        // QDir would otherwise ask for a dot in the name and pass over a file called README.
        for (const QString& s : QString::fromStdString(pattern_).split(';', Qt::SkipEmptyParts))
            filters << (s.trimmed() == "*.*" ? QStringLiteral("*") : s.trimmed());
        QDir d(QString::fromStdString(path_));
        for (const QString& s : d.entryList(filters, QDir::Files, QDir::Name | QDir::IgnoreCase)) addItem(s);
    }
    syncing_ = false;
}

ProgressBar::ProgressBar(QWidget* parent, const QString& name, int min, int max) : QProgressBar(parent) {
    setObjectName(name);
    setRange(min, max);
    QProgressBar::setValue(min);
}

void ProgressBar::setMin(long long v) {
    // Each end is checked against the other as it stands, so moving 0..100 to 200..300 has to set
    // Max before Min.
    if (v > maximum()) failInvalidValue("progress minimum");
    setMinimum(static_cast<int>(v));
}

void ProgressBar::setMax(long long v) {
    if (v < minimum()) failInvalidValue("progress maximum");
    setMaximum(static_cast<int>(v));
}

void ProgressBar::setValue(long long v) {
    // Qt would quietly ignore a value outside the range; here the caller hears of it.
    if (v < minimum() || v > maximum()) failInvalidValue("progress value");
    QProgressBar::setValue(static_cast<int>(v));
}

}  // namespace vx
