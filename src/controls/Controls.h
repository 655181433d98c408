#pragma once
// The control layer. Every window builds its controls from these classes; each control carries its
// name as objectName. The classes keep the program's control semantics:
//  - setting a value from code runs the change (or click) handler at once, before the caller goes on,
//    and only when the value really changes;
//  - a value outside a control's range is refused with an error that ends the running command;
//  - pressing a button from code runs its click synchronously;
//  - everything the user does runs inside the command boundary (runCommand), so a failing command
//    ends silently.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <functional>
#include <string>

class QKeyEvent;
class QMouseEvent;

namespace vx {

// Shift state as handlers receive it: 1 Shift, 2 Ctrl, 4 Alt.
int shiftState(Qt::KeyboardModifiers mods);
// Mouse button as handlers receive it: 1 left, 2 right, 4 middle (a bit set for several).
int mouseButtons(Qt::MouseButtons buttons);
// The program's key code of a key event (65..90 letters, 48..57 digits, 13 Enter, 27 Escape, 112.. F1..).
int keyCode(const QKeyEvent* e);
// The character a key press types, 0 when it types none (function keys, arrows, modifiers).
int keyAscii(const QKeyEvent* e);

// Converts to a 16-bit value, failing the command on overflow.
int16_t checked16(long long v);

using Handler = std::function<void()>;
using KeyHandler = std::function<void(int keyCode, int shift)>;
using MouseHandler = std::function<void(int button, int shift, double x, double y)>;

// Runs a handler for a user event inside the command boundary.
void runUserEvent(const Handler& h);

// Horizontal or vertical scroll bar with 16-bit Min, Max and Value. Min may exceed Max (a reversed
// bar); values between the two ends are accepted either way.
class ScrollBar : public QScrollBar {
    Q_OBJECT
    Q_PROPERTY(int Value READ Value)
    Q_PROPERTY(int Min READ Min)
    Q_PROPERTY(int Max READ Max)
public:
    ScrollBar(Qt::Orientation o, QWidget* parent, const QString& name, int min = 0, int max = 32767,
              int value = 0, int smallChange = 1, int largeChange = 1);
    ~ScrollBar() override;
    int Min() const { return min_; }
    int Max() const { return max_; }
    int Value() const { return value_; }
    int SmallChange() const { return small_; }
    int LargeChange() const { return large_; }
    void setMin(long long v);
    void setMax(long long v);
    // Like setMax, but a value beyond the new end moves there without running the change handler:
    // for a window's load step giving its bars their working limits.
    void setMaxQuietly(long long v);
    void setValue(long long v);
    // Sets the value for display only: the change handler does not run.
    void showValue(long long v);
    void setSmallChange(long long v);
    void setLargeChange(long long v);
    bool inRange(long long v) const;
    // The value itself when the bar admits it, otherwise the nearer end of its range.
    long long nearestInRange(long long v) const;
    QSize sizeHint() const override;
    // True while the change handler runs because a new Min or Max moved the value past it, not
    // because the value was set: a value moved for display, on which a handler re-runs no operation.
    bool movedByRange() const { return movedByRange_; }
    // True while the change handler runs for a value the user's held thumb moved to: a drag runs the
    // handler at every value the thumb passes, and a handler that acts only on the value a drag
    // settles on leaves that to onThumbReleased. A click on an arrow or the trough, a key, the wheel
    // or code is no drag, even on a bar whose thumb Qt still counts as down.
    bool thumbHeld() const { return movedByThumb_; }
    // Ends every drag under way as if the user had let go of its thumb there: the bar's release runs
    // (onThumbReleased too, when the thumb moved). For a box that takes the mouse as it opens, so
    // that the release the user gives it does not leave the thumb down.
    static void letGoOfHeldThumbs();

    Handler onChange;  // the change handler
    Handler onScroll;  // runs while the user drags the thumb (before onChange)
    // Runs when the user lets the thumb go at another value than the one it was taken at.
    Handler onThumbReleased;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void syncToQt();
    void userMoved(int qtValue);
    void steppedByMouse(int action);
    void moveInto(int movedEnd);  // after a range change: move the value to that end and run the handler
    void changed(bool byRange, bool byThumb = false);  // runs the change handler
    void letGoOfThumb();                               // the user's release of a held thumb, here
    int min_, max_, value_, small_, large_;
    bool syncing_ = false;
    bool mouseHeld_ = false;
    bool movedByRange_ = false;
    bool movedByThumb_ = false;
    bool movingThumb_ = false;  // while Qt follows the mouse with the held thumb
    int thumbTakenAt_ = 0;  // the value when the user took the thumb
};

class HScrollBar : public ScrollBar {
    Q_OBJECT
public:
    HScrollBar(QWidget* parent, const QString& name, int min = 0, int max = 32767, int value = 0,
               int smallChange = 1, int largeChange = 1)
        : ScrollBar(Qt::Horizontal, parent, name, min, max, value, smallChange, largeChange) {}
};

class VScrollBar : public ScrollBar {
    Q_OBJECT
public:
    VScrollBar(QWidget* parent, const QString& name, int min = 0, int max = 32767, int value = 0,
               int smallChange = 1, int largeChange = 1)
        : ScrollBar(Qt::Vertical, parent, name, min, max, value, smallChange, largeChange) {}
};

// Slider (track bar) with 16-bit Min, Max and Value (Min at most Max), a small and a large step and an
// orientation; a vertical slider has its Min at the top. Setting Value from code runs onChange (only
// on a real change) and never onClick. A user moving it (mouse, keys) runs onChange; onClick runs only
// when the user clicks it with the mouse (pressed and released on it), after the click moved the
// value.
class Slider : public QSlider {
    Q_OBJECT
    Q_PROPERTY(int Value READ Value)
    Q_PROPERTY(int Min READ Min)
    Q_PROPERTY(int Max READ Max)
public:
    Slider(QWidget* parent, const QString& name, int min = 0, int max = 10, int value = 0,
           int largeChange = 1, Qt::Orientation orientation = Qt::Horizontal, int smallChange = 1);
    int Min() const { return min_; }
    int Max() const { return max_; }
    int Value() const { return value_; }
    int SmallChange() const { return small_; }
    int LargeChange() const { return large_; }
    // A range whose ends cross is refused; a value outside a new range moves to the nearer end and
    // runs onChange.
    void setMin(long long v);
    void setMax(long long v);
    void setValue(long long v);  // outside Min..Max is refused
    void setSmallChange(long long v);
    void setLargeChange(long long v);
    bool inRange(long long v) const { return v >= min_ && v <= max_; }

    Handler onChange;
    Handler onClick;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void syncToQt();
    void userMoved(int qtValue);
    int min_, max_, value_, small_, large_;
    bool syncing_ = false;
    bool pressed_ = false;
};

// Single-line text box. setText from code runs onChange (on a real change) and never the key handlers.
class TextBox : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(QString Text READ textProperty)
public:
    TextBox(QWidget* parent, const QString& name, const std::string& text = "");
    std::string Text() const { return text_; }
    QString textProperty() const { return QString::fromStdString(text_); }
    void setText(const std::string& t);
    QSize sizeHint() const override;
    // For boxes that show a value and store what the user types: whether the text differs from what
    // the program last wrote there (the design text until then), and taking the text as it stands as
    // written once it was stored.
    bool editedSinceWritten() const { return editedMark_ || text_ != written_; }
    void markWritten() {
        written_ = text_;
        editedMark_ = false;
    }
    // The text as it stands counts as the user's entry, whatever it holds, until the program next
    // writes the box or takes it as written: for a text the program puts in on the user's behalf.
    void markEdited() { editedMark_ = true; }

    Handler onChange;
    KeyHandler onKeyUp;
    KeyHandler onKeyDown;
    std::function<void(int& keyAscii)> onKeyPress;  // may set keyAscii to 0 to swallow the key
    Handler onLostFocus;
    Handler onGotFocus;
    Handler onDblClick;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    std::string text_;
    std::string written_;
    bool editedMark_ = false;
    bool syncing_ = false;
};

// Multi-line text box with the same semantics.
class MultiTextBox : public QPlainTextEdit {
    Q_OBJECT
    Q_PROPERTY(QString Text READ textProperty)
public:
    MultiTextBox(QWidget* parent, const QString& name, const std::string& text = "");
    std::string Text() const { return text_; }
    QString textProperty() const { return QString::fromStdString(text_); }
    void setText(const std::string& t);

    Handler onChange;
    KeyHandler onKeyUp;

protected:
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    std::string text_;
    bool syncing_ = false;
};

class Label : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ captionProperty)
public:
    Label(QWidget* parent, const QString& name, const std::string& caption = "");
    std::string Caption() const { return caption_; }
    QString captionProperty() const { return QString::fromStdString(caption_); }
    void setCaption(const std::string& c);
    Handler onClick;
    Handler onDblClick;
    MouseHandler onMouseDown;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    std::string caption_;
};

// Check box: Value 0 unchecked, 1 checked, 2 grayed. Setting a different value runs onClick.
class CheckBox : public QCheckBox {
    Q_OBJECT
    Q_PROPERTY(int Value READ Value)
public:
    CheckBox(QWidget* parent, const QString& name, const std::string& caption = "", int value = 0);
    int Value() const { return value_; }
    bool checked() const { return value_ == 1; }
    void setValue(long long v);
    Handler onClick;
    MouseHandler onMouseDown;

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    void syncToQt();
    int value_;
    bool syncing_ = false;
};

// Option button: the options made in one frame (the parent widget each was created with) form one
// group, however a layout later rows them into strips of their own. Selecting one from code runs its
// onClick when it was not selected; the others of the group are deselected.
class OptionButton : public QRadioButton {
    Q_OBJECT
    Q_PROPERTY(bool Value READ Value)
public:
    OptionButton(QWidget* parent, const QString& name, const std::string& caption = "", bool value = false);
    bool Value() const { return value_; }
    void setValue(bool v);
    // Selects the option for display only: onClick does not run.
    void showSelected();
    Handler onClick;

private:
    void select(bool fromUser, bool runClick = true);
    void syncToQt();
    QWidget* group() const;  // the frame whose options form this option's group
    bool value_;
    bool syncing_ = false;
    QPointer<QWidget> frame_;  // the parent the option was created with
};

// Command button. press() runs the click synchronously; onMouseDown receives button and shift.
class CommandButton : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ captionProperty)
public:
    CommandButton(QWidget* parent, const QString& name, const std::string& caption = "");
    std::string Caption() const { return caption_; }
    QString captionProperty() const { return QString::fromStdString(caption_); }
    void setCaption(const std::string& c);
    void press();  // the program pressing the button: runs onClick at once; failures propagate
    Handler onClick;
    MouseHandler onMouseDown;
    MouseHandler onMouseUp;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    std::string caption_;
};

class Frame : public QGroupBox {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ title)
public:
    Frame(QWidget* parent, const QString& name, const std::string& caption = "");
    std::string Caption() const { return title().toStdString(); }
    // R + 256 G + 65536 B; -1 while the frame keeps the style's own background.
    int BackColor() const { return backColour_; }
    void setBackColor(int colour);
    // A caption that may be cut off at the frame's right edge instead of widening it: for long
    // captions in the narrow column beside the view. The caption itself stays whole.
    void setCaptionMayClip(bool on);
    QSize minimumSizeHint() const override;
    Handler onDblClick;  // a double click on the frame itself (not on a control inside it)

protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    int backColour_ = -1;
    bool captionMayClip_ = false;
};

// List box: items 0..ListCount-1; ListIndex -1 when nothing is selected. Setting ListIndex from
// code runs onClick on a change; an index outside -1..ListCount-1 is refused.
class ListBox : public QListWidget {
    Q_OBJECT
    Q_PROPERTY(int ListIndex READ ListIndex)
    Q_PROPERTY(QString Text READ textProperty)
public:
    ListBox(QWidget* parent, const QString& name);
    void AddItem(const std::string& item);
    void RemoveItem(long long index);
    void Clear();
    int ListCount() const { return count(); }
    int ListIndex() const { return currentRow(); }
    void setListIndex(long long index);
    std::string List(long long index) const;
    std::string Text() const;
    QString textProperty() const { return QString::fromStdString(Text()); }
    Handler onClick;
    Handler onDblClick;

protected:
    bool syncing_ = false;
};

class ComboBox : public QComboBox {
    Q_OBJECT
    Q_PROPERTY(int ListIndex READ ListIndex)
    Q_PROPERTY(QString Text READ currentText)
public:
    ComboBox(QWidget* parent, const QString& name, bool editable = true);
    void AddItem(const std::string& item);  // selects nothing: ListIndex and Text stay
    void Clear();
    int ListCount() const { return count(); }
    int ListIndex() const { return currentIndex(); }
    void setListIndex(long long index);
    std::string List(long long index) const;
    // The number an entry carries (0 until one is set); an index outside the list is refused.
    int ItemData(long long index) const;
    void setItemData(long long index, int value);
    std::string Text() const;
    void setText(const std::string& t);
    Handler onClick;
    Handler onChange;

private:
    bool syncing_ = false;
};

// Folder list: the sub-folders of Path. Setting Path from code runs onChange.
class DirListBox : public QListWidget {
    Q_OBJECT
public:
    DirListBox(QWidget* parent, const QString& name);
    std::string Path() const { return path_; }
    void setPath(const std::string& p);  // a folder that does not exist is refused
    Handler onChange;

private:
    void fill();
    std::string path_;
    bool syncing_ = false;
};

// File list: the files of Path that match Pattern ("*.obj;*.txt"). FileName is the selected file.
class FileListBox : public ListBox {
    Q_OBJECT
public:
    FileListBox(QWidget* parent, const QString& name);
    std::string Path() const { return path_; }
    void setPath(const std::string& p);
    std::string Pattern() const { return pattern_; }
    void setPattern(const std::string& p);
    std::string FileName() const { return Text(); }
    void Refresh();

private:
    std::string path_;
    std::string pattern_ = "*.*";
};

class ProgressBar : public QProgressBar {
    Q_OBJECT
public:
    ProgressBar(QWidget* parent, const QString& name, int min = 0, int max = 100);
    int Min() const { return minimum(); }
    int Max() const { return maximum(); }
    int Value() const { return value(); }
    void setMin(long long v);
    void setMax(long long v);
    void setValue(long long v);  // outside Min..Max is refused
};

}  // namespace vx
