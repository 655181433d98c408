#pragma once
// Base of every window. A window is created with its design values by its constructor, registered
// under its name, and then runs its load step. Closing a window destroys it with its settings; the
// next reference creates it anew.
#include <QEventLoop>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScrollArea>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <string>

namespace vx {

class CommandButton;

class Form : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ captionProperty)
public:
    Form(const QString& name, const std::string& caption, bool mdiChild);
    ~Form() override;

    bool isMdiChild() const { return mdiChild_; }
    std::string Caption() const { return caption_; }
    QString captionProperty() const { return QString::fromStdString(caption_); }
    void setCaption(const std::string& c);

    // Tool windows placed left of this many twips share the column beside the view window.
    static constexpr int ToolColumnTwips = 4300;

    // Position and size in twips (15 twips a pixel). Child windows are placed in the main frame's
    // client area, top-level windows on the screen.
    int Left() const;
    int Top() const;
    void setLeft(int twips);
    void setTop(int twips);
    void move(int leftTwips, int topTwips);
    void setSizeTwips(int widthTwips, int heightTwips);

    void showForm();  // show and bring to the front
    // Shows the window modally (over `owner` when given) and returns once it is unloaded, by its
    // own commands or its close box. What the caller reads afterwards must outlive the window.
    void showModal(QWidget* owner = nullptr);
    void hideForm();
    bool isShown() const;
    void bringToFront();
    QWidget* frameWidget();  // the widget that carries the window on screen (sub-window for children)

    // A dialog window: a fixed border around a client area of this size, a title and a close box,
    // no minimise or maximise button.
    void makeDialog(int clientWidthTwips, int clientHeightTwips);
    // The buttons that Enter and Esc press in a dialog; a null one makes its key do nothing.
    void setDialogKeys(CommandButton* enterButton, CommandButton* escButton);

    // The load step, run once right after creation. Override in each window.
    virtual void load() {}
    // The unload step, run when the window closes.
    virtual void unload() {}

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    friend class WindowRegistry;
    void attachToHost();
    void fitToolColumn();
    void closedByUser();
    bool mdiChild_;
    std::string caption_;
    QPointer<QMdiSubWindow> sub_;
    QPointer<QScrollArea> scroll_;  // carries a child window's controls inside its sub-window
    bool designSized_ = false;      // the window has a size of its own (setSizeTwips)
    int leftTwips_ = 0, topTwips_ = 0;
    bool closing_ = false;
    QEventLoop* modalLoop_ = nullptr;  // while shown modally
    bool dialogKeys_ = false;
    QPointer<CommandButton> enterButton_, escButton_;
};

// Holds the open windows by name.
class WindowRegistry {
public:
    Form* find(const QString& name) const;
    bool isOpen(const QString& name) const { return find(name) != nullptr; }
    // Registers a freshly built window and runs its load step.
    void adopt(Form* f);
    // Closes a window if it is open: runs its unload step and destroys it.
    void unload(const QString& name);
    std::vector<QString> openNames() const;

    // Windows that a lower room shows without including them (the About box from a tool window):
    // the shell gives their makers, and open() creates such a window, running its load step, on its
    // first use. A name that is neither open nor given a maker fails the running command.
    void setMaker(const QString& name, std::function<Form*()> make);
    Form& open(const QString& name);

    // The main frame's client area for child windows (null: children show as top-level windows).
    void setMdiHost(QMdiArea* area) { host_ = area; }
    QMdiArea* mdiHost() const { return host_; }

private:
    std::map<QString, QPointer<Form>> open_;
    std::map<QString, std::function<Form*()>> makers_;
    QPointer<QMdiArea> host_;
};

WindowRegistry& windows();

// The window of type T, created and loaded on first reference. T has `static constexpr const char* Name`.
template <class T>
T& form() {
    WindowRegistry& reg = windows();
    if (Form* f = reg.find(QString::fromLatin1(T::Name))) return *static_cast<T*>(f);
    T* f = new T();
    reg.adopt(f);
    return *f;
}

// Lets lower rooms open the window of type T by its name (WindowRegistry::open).
template <class T>
void registerWindowMaker() {
    windows().setMaker(QString::fromLatin1(T::Name), [] { return new T(); });
}

template <class T>
bool isOpen() {
    return windows().isOpen(QString::fromLatin1(T::Name));
}

template <class T>
void unloadForm() {
    windows().unload(QString::fromLatin1(T::Name));
}

}  // namespace vx
