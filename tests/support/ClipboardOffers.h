#pragma once
// Pictures that another program offers on the clipboard, for tests of the real clipboard service:
// the bytes of a picture file under its picture type, which the toolkit decodes (under its limit on
// a decoder's memory) only when the picture itself is asked for.
#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QStringList>
#include <QVariant>
#include <QtEndian>
#include <cstdint>

#include "controls/QtPlatform.h"
#include "support/FakePlatform.h"

namespace vxtest {

// The fake services with the system's clipboard in place of the fake one while it lives; it leaves
// the system clipboard empty.
class SystemClipboard {
public:
    explicit SystemClipboard(FakePlatform& fake) : fake_(fake) {
        vx::Platform services = fake.services();
        services.clipboard = &service_;
        vx::setPlatform(services);
    }
    ~SystemClipboard() {
        QGuiApplication::clipboard()->clear();
        vx::setPlatform(fake_.services());
    }
    SystemClipboard(const SystemClipboard&) = delete;
    SystemClipboard& operator=(const SystemClipboard&) = delete;

private:
    FakePlatform& fake_;
    vx::QtClipboardService service_;
};

class OfferedPicture : public QMimeData {
public:
    OfferedPicture(QString type, QByteArray bytes) : type_(std::move(type)), bytes_(std::move(bytes)) {}

    QStringList formats() const override { return {type_, QStringLiteral("application/x-qt-image")}; }
    bool hasFormat(const QString& type) const override { return formats().contains(type); }

    // Puts the offer on the system clipboard, which takes it over.
    static void offer(const QString& type, const QByteArray& bytes) {
        QGuiApplication::clipboard()->setMimeData(new OfferedPicture(type, bytes));
    }

protected:
    QVariant retrieveData(const QString& type, QMetaType) const override {
        if (type == type_) return bytes_;
        if (type == QLatin1String("application/x-qt-image")) return QImage::fromData(bytes_);
        return {};
    }

private:
    QString type_;
    QByteArray bytes_;
};

inline uint32_t pngCrc(const QByteArray& bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    for (const char b : bytes) {
        crc ^= static_cast<unsigned char>(b);
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline void appendPngChunk(QByteArray& png, const char* type, const QByteArray& data) {
    char length[4];
    qToBigEndian<quint32>(static_cast<quint32>(data.size()), length);
    png.append(length, 4);
    const QByteArray typed = QByteArray(type) + data;
    png += typed;
    char crc[4];
    qToBigEndian<quint32>(pngCrc(typed), crc);
    png.append(crc, 4);
}

// A black true-colour PNG (8 bits a channel) of the size, made without a picture of that size: a
// decoder gives it 4 bytes a pixel.
inline QByteArray BlackPng(int width, int height) {
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(static_cast<quint32>(width), header.data());
    qToBigEndian<quint32>(static_cast<quint32>(height), header.data() + 4);
    header[8] = 8;  // bits a channel
    header[9] = 2;  // red, green, blue
    // Each row: its filter byte and three bytes a pixel, all zero.
    const QByteArray rows(qsizetype(height) * (1 + 3 * qsizetype(width)), '\0');
    const QByteArray packed = qCompress(rows, 1).mid(4);  // the zlib stream without Qt's length
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    appendPngChunk(png, "IHDR", header);
    appendPngChunk(png, "IDAT", packed);
    appendPngChunk(png, "IEND", QByteArray());
    return png;
}

}  // namespace vxtest
