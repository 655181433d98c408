#include "app/ui/Form.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "app/Command.h"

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
    if (sub_)
        sub_->move(p);
    else
        QWidget::move(p);
}

void Form::setSizeTwips(int widthTwips, int heightTwips) {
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
    // A window that chose its own size keeps it; the others take the size their controls ask for.
    const QSize own = testAttribute(Qt::WA_Resized) ? size() : sizeHint();
    // Tool windows have a fixed border: a title and a close box, no minimize or maximize button.
    sub_ = host->addSubWindow(this, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    sub_->setAttribute(Qt::WA_DeleteOnClose, false);
    sub_->setWindowTitle(QString::fromStdString(caption_));
    sub_->resize(sub_->sizeHint().expandedTo(own));
    sub_->move(leftTwips_ / kTwipsPerPixel, topTwips_ / kTwipsPerPixel);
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
    // The user closed the window: it is unloaded, and a later reference creates it anew.
    e->accept();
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

void WindowRegistry::unload(const QString& name) {
    auto it = open_.find(name);
    if (it == open_.end()) return;
    QPointer<Form> f = it->second;
    open_.erase(it);
    if (!f) return;
    f->closing_ = true;
    runCommand([&f] { f->unload(); });
    if (!f) return;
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
