#include "controls/Form.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QWindow>

#include "controls/Controls.h"
#include "core/Command.h"
#include "core/Errors.h"

namespace vx {

namespace {
constexpr int kTwipsPerPixel = 15;
}

Form::Form(const QString& name, const std::string& caption, bool mdiChild)
    : QWidget(nullptr), mdiChild_(mdiChild), caption_(caption) {
    setObjectName(name);
    setWindowTitle(QString::fromStdString(caption));
    setAttribute(Qt::WA_DeleteOnClose, false);
}

Form::~Form() = default;

void Form::setCaption(const std::string& c) {
    caption_ = c;
    setWindowTitle(QString::fromStdString(c));
    if (sub_) sub_->setWindowTitle(QString::fromStdString(c));
}

int Form::Left() const { return leftTwips_; }
int Form::Top() const { return topTwips_; }

void Form::setLeft(int twips) { move(twips, topTwips_); }
void Form::setTop(int twips) { move(leftTwips_, twips); }

void Form::move(int leftTwips, int topTwips) {
    leftTwips_ = leftTwips;
    topTwips_ = topTwips;
    const QPoint p(leftTwips / kTwipsPerPixel, topTwips / kTwipsPerPixel);
    if (sub_) {
        sub_->move(p);
        fitToolColumn();
    } else {
        QWidget::move(p);
    }
}

void Form::setSizeTwips(int widthTwips, int heightTwips) {
    designSized_ = true;
    const QSize s(widthTwips / kTwipsPerPixel, heightTwips / kTwipsPerPixel);
    if (sub_)
        sub_->resize(s);
    else
        resize(s);
}

void Form::attachToHost() {
    if (!mdiChild_ || sub_) return;
    QMdiArea* host = windows().mdiHost();
    if (!host) return;
    // A window with a design size keeps it, border included; a window that fixed the size of its
    // contents keeps that inside the border; the others take the size their controls ask for.
    const QSize own = designSized_ || testAttribute(Qt::WA_Resized) ? size() : sizeHint();
    // The controls sit in a scroll area, so a window narrower or lower than its controls still
    // reaches every one of them.
    scroll_ = new QScrollArea;
    scroll_->setObjectName(objectName() + QStringLiteral("_area"));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    scroll_->setWidget(this);
    scroll_->installEventFilter(this);
    // Tool windows have a fixed border: a title and a close box, no minimize or maximize button.
    sub_ = host->addSubWindow(scroll_, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    sub_->setAttribute(Qt::WA_DeleteOnClose, false);
    sub_->setWindowTitle(QString::fromStdString(caption_));
    if (designSized_) {
        sub_->resize(own);
    } else {
        // The border and title the sub-window adds around its contents.
        const QMargins m = sub_->contentsMargins();
        sub_->resize(own + QSize(m.left() + m.right(), m.top() + m.bottom()));
    }
    sub_->move(leftTwips_ / kTwipsPerPixel, topTwips_ / kTwipsPerPixel);
    fitToolColumn();
}

void Form::fitToolColumn() {
    // A window placed in the column beside the view window stays inside it, border included; a
    // window with a size of its own keeps its height and gives up no more width than the column
    // takes from it.
    if (!sub_ || leftTwips_ >= ToolColumnTwips) return;
    const int room = ToolColumnTwips / kTwipsPerPixel - leftTwips_ / kTwipsPerPixel;
    if (sub_->width() <= room) return;
    if (designSized_) {
        sub_->resize(room, sub_->height());
        return;
    }
    // Controls that cannot be narrowed that far scroll sideways; the bar gets room of its own.
    const QMargins m = sub_->contentsMargins();
    const bool scrolls = minimumSizeHint().width() > room - m.left() - m.right();
    const int bar = scrolls ? scroll_->horizontalScrollBar()->sizeHint().height() : 0;
    sub_->resize(room, sub_->height() + bar);
}

QWidget* Form::frameWidget() {
    attachToHost();
    if (sub_) return sub_;
    return this;
}

void Form::showForm() {
    QWidget* w = frameWidget();
    w->show();
    if (sub_) show();
    bringToFront();
}

void Form::showModal(QWidget* owner) {
    // The window takes the mouse, and with it the release of a thumb the user is dragging: that drag
    // ends here, as under the message boxes.
    ScrollBar::letGoOfHeldThumbs();
    if (owner && !mdiChild_) {
        winId();  // makes the native window, so it can stand over its owner
        if (QWindow* handle = windowHandle()) handle->setTransientParent(owner->window()->windowHandle());
    }
    setWindowModality(Qt::ApplicationModal);
    showForm();
    QEventLoop loop;
    modalLoop_ = &loop;
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    QPointer<Form> self(this);
    loop.exec(QEventLoop::DialogExec);
    if (self) self->modalLoop_ = nullptr;
}

void Form::makeDialog(int clientWidthTwips, int clientHeightTwips) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(clientWidthTwips / kTwipsPerPixel, clientHeightTwips / kTwipsPerPixel);
}

void Form::setDialogKeys(CommandButton* enterButton, CommandButton* escButton) {
    dialogKeys_ = true;
    enterButton_ = enterButton;
    escButton_ = escButton;
    if (enterButton) enterButton->setDefault(true);
}

void Form::keyPressEvent(QKeyEvent* e) {
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (!dialogKeys_ || (!enter && e->key() != Qt::Key_Escape)) {
        QWidget::keyPressEvent(e);
        return;
    }
    e->accept();
    if (CommandButton* button = enter ? enterButton_.data() : escButton_.data())
        runUserEvent([button] { button->press(); });
}

void Form::hideForm() {
    if (sub_) sub_->hide();
    hide();
}

bool Form::isShown() const { return sub_ ? sub_->isVisible() : isVisible(); }

void Form::bringToFront() {
    QWidget* w = sub_ ? static_cast<QWidget*>(sub_) : this;
    w->raise();
    if (sub_ && windows().mdiHost()) windows().mdiHost()->setActiveSubWindow(sub_);
    if (!sub_) activateWindow();
}

void Form::closeEvent(QCloseEvent* e) {
    e->accept();
    closedByUser();
}

bool Form::eventFilter(QObject* watched, QEvent* e) {
    // Closing a child window's sub-window closes its scroll area, which stands for the window.
    if (watched == scroll_ && e->type() == QEvent::Close) {
        e->accept();
        closedByUser();
        return true;
    }
    return QWidget::eventFilter(watched, e);
}

void Form::closedByUser() {
    // The user closed the window: it is unloaded, and a later reference creates it anew.
    if (!closing_) {
        const QString n = objectName();
        windows().unload(n);
    }
}

// ---------------------------------------------------------------------------------------------

Form* WindowRegistry::find(const QString& name) const {
    auto it = open_.find(name);
    if (it == open_.end()) return nullptr;
    return it->second.data();
}

void WindowRegistry::adopt(Form* f) {
    open_[f->objectName()] = f;
    // Registered before its load step runs, so a reference made during the load finds this window.
    // A failure of the load step reaches the command that referred to the window.
    f->load();
}

void WindowRegistry::setMaker(const QString& name, std::function<Form*()> make) {
    makers_[name] = std::move(make);
}

Form& WindowRegistry::open(const QString& name) {
    if (Form* f = find(name)) return *f;
    auto it = makers_.find(name);
    if (it == makers_.end()) fail(ErrObjectNotAvailable, "No window " + name.toStdString());
    Form* f = it->second();
    adopt(f);
    return *f;
}

void WindowRegistry::unload(const QString& name) {
    auto it = open_.find(name);
    if (it == open_.end()) return;
    QPointer<Form> f = it->second;
    open_.erase(it);
    if (!f) return;
    f->closing_ = true;
    runCommand([&f] { f->unload(); });
    if (!f) return;
    if (f->modalLoop_) f->modalLoop_->quit();
    QPointer<QMdiSubWindow> sub = f->sub_;
    f->hide();
    if (sub) {
        sub->hide();
        sub->deleteLater();  // deletes the window with it
    } else {
        f->deleteLater();
    }
}

std::vector<QString> WindowRegistry::openNames() const {
    std::vector<QString> names;
    for (const auto& [n, f] : open_)
        if (f) names.push_back(n);
    return names;
}

WindowRegistry& windows() {
    static WindowRegistry reg;
    return reg;
}

}  // namespace vx
