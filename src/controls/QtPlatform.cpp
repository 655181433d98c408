#include "controls/QtPlatform.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTextDocument>
#include <QUrl>

#include "controls/Controls.h"
#include "controls/PictureBox.h"
#include "core/Errors.h"
#include "core/RegistryStore.h"
#include "core/cRegistry.h"

namespace vx {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

// The window a box about to open stands over. The box takes the mouse, and with it the release of
// a thumb the user is dragging: that drag ends here, where the thumb stands.
QWidget* openingBoxParent() {
    ScrollBar::letGoOfHeldThumbs();
    return QApplication::activeWindow();
}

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
        request.save ? QFileDialog::getSaveFileName(openingBoxParent(), title, start, filter, &selected)
                     : QFileDialog::getOpenFileName(openingBoxParent(), title, start, filter, &selected);
    return chosen.toStdString();
}

bool QtColourDialogService::choose(int& colour) {
    const QColor c = QColorDialog::getColor(toColor(colour), openingBoxParent());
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

namespace {

// The picture types the toolkit decodes a clipboard picture from, in the order it tries them: PNG
// first, then every other type it reads.
QStringList pictureTypesInDecodingOrder() {
    QStringList types{QStringLiteral("image/png")};
    for (const QByteArray& format : QImageReader::supportedImageFormats()) {
        const QString type = QStringLiteral("image/") + QString::fromLatin1(format.toLower());
        if (!types.contains(type)) types << type;
    }
    return types;
}

// The bytes of the first picture type the toolkit would decode the offer from, fetched from the
// offer's owner once; empty when the offer holds no picture file (a picture this program put there
// is held as a picture).
QByteArray offeredPictureBytes(const QMimeData& data) {
    const QStringList offered = data.formats();
    for (const QString& type : pictureTypesInDecodingOrder()) {
        if (!offered.contains(type)) continue;
        QByteArray bytes = data.data(type);
        if (!bytes.isEmpty()) return bytes;
    }
    return {};
}

}  // namespace

QSize QtClipboardService::imageSize() {
    QClipboard* cb = systemClipboard();
    const QMimeData* data = cb ? cb->mimeData() : nullptr;
    if (!data || !data->hasImage()) return QSize();
    // Another program's picture comes as the bytes of a picture file, which the toolkit decodes only
    // when the picture is asked for: the headers of the bytes it would decode tell the size.
    QByteArray bytes = offeredPictureBytes(*data);
    if (bytes.isEmpty()) return qvariant_cast<QImage>(data->imageData()).size();
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::ReadOnly)) return QSize();
    return PictureBox::DeclaredSize(buffer);
}

ClipboardService::Picture QtClipboardService::readImage(const std::function<bool(const QSize&)>& admit) {
    Picture read;
    QClipboard* cb = systemClipboard();
    const QMimeData* data = cb ? cb->mimeData() : nullptr;
    if (!data || !data->hasImage()) return read;
    QByteArray bytes = offeredPictureBytes(*data);
    if (bytes.isEmpty()) {
        const QImage own = qvariant_cast<QImage>(data->imageData());
        read.declared = own.size();
        if (!read.declared.isValid() || admit(read.declared)) read.picture = own;
        return read;
    }
    // The bytes fetched are the ones decoded: a large picture crosses from its owner once.
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::ReadOnly)) return read;
    read.declared = PictureBox::DeclaredSize(buffer);
    if (read.declared.isValid() && !admit(read.declared)) return read;
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    read.picture = reader.read();
    return read;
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
    QPrintDialog dialog(&printer, openingBoxParent());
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
    QPrintDialog dialog(&printer, openingBoxParent());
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
    QMessageBox box(qicon, caption, qs(text), QMessageBox::Ok, openingBoxParent());
    box.exec();
}

const std::vector<std::string>& QtWallpaperService::RegistryKey() {
    static const std::vector<std::string> key{"Control Panel", "Desktop"};
    return key;
}

bool QtWallpaperService::isGnomeFamily(const QString& currentDesktop) {
    for (const QString& name : currentDesktop.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        const QString n = name.trimmed().toLower();
        if (n.contains(QLatin1String("gnome")) || n == QLatin1String("unity") ||
            n.startsWith(QLatin1String("budgie")) || n == QLatin1String("pantheon"))
            return true;
    }
    return false;
}

QString QtWallpaperService::desktopSettingsTool() const {
    if (!isGnomeFamily(qEnvironmentVariable("XDG_CURRENT_DESKTOP"))) return QString();
    return QStandardPaths::findExecutable(QStringLiteral("gsettings"));
}

bool QtWallpaperService::startDetached(const QString& program, const QStringList& arguments) {
    return QProcess::startDetached(program, arguments);
}

bool QtWallpaperService::setWallpaper(const std::string& path, std::string* reason) {
    // Recorded as the registry class records every string, so that it reads the path back whole.
    RegistryStore& registry = UserRegistry();
    cRegistry setting(registry);
    setting.setClassKey(HKEY_CURRENT_USER);
    std::string section;
    for (const std::string& part : RegistryKey()) section += (section.empty() ? "" : "\\") + part;
    setting.setSectionKey(section);
    setting.setValueKey(RegistryValue);
    setting.setValueType(REG_SZ);
    bool recorded = true;
    try {
        setting.setValue(path);
    } catch (const CommandError&) {
        recorded = false;
        if (reason)
            *reason =
                registry.lastFailure().empty() ? "the setting could not be recorded" : registry.lastFailure();
    }
    // The desktop takes the picture whether or not the setting was recorded.
    const QString tool = desktopSettingsTool();
    if (tool.isEmpty()) return recorded;
    // The file's URL is one argument: no shell sees the name.
    const QString url =
        QUrl::fromLocalFile(QFileInfo(qs(path)).absoluteFilePath()).toString(QUrl::FullyEncoded);
    for (const char* key : {"picture-uri", "picture-uri-dark"}) {
        startDetached(tool, {QStringLiteral("set"), QStringLiteral("org.gnome.desktop.background"),
                             QString::fromLatin1(key), url});
    }
    return recorded;
}

namespace {

Platform qtDefaults() {
    static QtFileDialogService files;
    static QtColourDialogService colours;
    static QtClipboardService clipboard;
    static QtPrinterService printer;
    static QtMessageService messages;
    static QtWallpaperService wallpaper;
    return Platform{&files, &colours, &clipboard, &printer, &messages, &wallpaper};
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
    p.wallpaper = services.wallpaper ? services.wallpaper : d.wallpaper;
}

void resetPlatform() { current() = qtDefaults(); }

void SendImageToClipboard(const QImage& picture) {
    ClipboardService& clip = *platform().clipboard;
    clip.clear();
    clip.setImage(picture);
}

}  // namespace vx
