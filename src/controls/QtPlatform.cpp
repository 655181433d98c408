#include "controls/QtPlatform.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

namespace vx {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

QWidget* dialogParent() { return QApplication::activeWindow(); }

QColor toColor(int colour) { return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF); }

int fromColor(const QColor& c) { return c.red() + 256 * c.green() + 65536 * c.blue(); }

QClipboard* systemClipboard() { return QGuiApplication::clipboard(); }

}  // namespace

std::string QtFileDialogService::choose(const FileDialogRequest& request) {
    const QString filter = qs(qtFileFilter(request.filter));
    QString selected = qs(qtSelectedFilter(request));
    const QString start = qs(fileDialogStartPath(request));
    const QString title = qs(request.title);
    const QString chosen =
        request.save ? QFileDialog::getSaveFileName(dialogParent(), title, start, filter, &selected)
                     : QFileDialog::getOpenFileName(dialogParent(), title, start, filter, &selected);
    return chosen.toStdString();
}

bool QtColourDialogService::choose(int& colour) {
    const QColor c = QColorDialog::getColor(toColor(colour), dialogParent());
    if (!c.isValid()) return false;
    colour = fromColor(c);
    return true;
}

void QtClipboardService::setImage(const QImage& image) {
    if (QClipboard* cb = systemClipboard()) cb->setImage(image);
}

QImage QtClipboardService::image() {
    QClipboard* cb = systemClipboard();
    return cb ? cb->image() : QImage();
}

bool QtClipboardService::hasImage() {
    QClipboard* cb = systemClipboard();
    const QMimeData* data = cb ? cb->mimeData() : nullptr;
    return data && data->hasImage();
}

void QtClipboardService::setText(const std::string& text) {
    if (QClipboard* cb = systemClipboard()) cb->setText(qs(text));
}

std::string QtClipboardService::text() {
    QClipboard* cb = systemClipboard();
    return cb ? cb->text().toStdString() : std::string();
}

void QtClipboardService::clear() {
    if (QClipboard* cb = systemClipboard()) cb->clear();
}

bool QtPrinterService::printDocument(QTextDocument& document, bool offerSelection) {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, dialogParent());
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (offerSelection) {
        dialog.setOption(QAbstractPrintDialog::PrintSelection, true);
        printer.setPrintRange(QPrinter::Selection);
    }
    if (dialog.exec() != QDialog::Accepted) return false;
    document.print(&printer);
    return true;
}

bool QtPrinterService::printImage(const QImage& image) {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, dialogParent());
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() != QDialog::Accepted) return false;
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    // One picture pixel to one screen pixel of 1/96 inch.
    const double k = printer.resolution() / 96.0;
    painter.drawImage(QRectF(0, 0, image.width() * k, image.height() * k), image);
    painter.end();
    return true;
}

void QtMessageService::show(const std::string& text, const std::string& title, MessageIcon icon) {
    QMessageBox::Icon qicon = QMessageBox::Information;
    if (icon == MessageIcon::Exclamation) qicon = QMessageBox::Warning;
    if (icon == MessageIcon::Critical) qicon = QMessageBox::Critical;
    const QString caption = qs(title.empty() ? std::string(ProgramTitle) : title);
    QMessageBox box(qicon, caption, qs(text), QMessageBox::Ok, dialogParent());
    box.exec();
}

namespace {

Platform qtDefaults() {
    static QtFileDialogService files;
    static QtColourDialogService colours;
    static QtClipboardService clipboard;
    static QtPrinterService printer;
    static QtMessageService messages;
    return Platform{&files, &colours, &clipboard, &printer, &messages};
}

Platform& current() {
    static Platform p = qtDefaults();
    return p;
}

}  // namespace

Platform& platform() { return current(); }

void setPlatform(const Platform& services) {
    const Platform d = qtDefaults();
    Platform& p = current();
    p.files = services.files ? services.files : d.files;
    p.colours = services.colours ? services.colours : d.colours;
    p.clipboard = services.clipboard ? services.clipboard : d.clipboard;
    p.printer = services.printer ? services.printer : d.printer;
    p.messages = services.messages ? services.messages : d.messages;
}

void resetPlatform() { current() = qtDefaults(); }

void SendImageToClipboard(const QImage& picture) {
    ClipboardService& clip = *platform().clipboard;
    clip.clear();
    clip.setImage(picture);
}

}  // namespace vx
