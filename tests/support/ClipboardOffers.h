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
    OfferedPicture(QString type, QByteArray bytes, int* fetches = nullptr)
        : type_(std::move(type)), bytes_(std::move(bytes)), fetches_(fetches) {}

    QStringList formats() const override { return {type_, QStringLiteral("application/x-qt-image")}; }
    bool hasFormat(const QString& type) const override { return formats().contains(type); }

    // Puts the offer on the system clipboard, which takes it over. `fetches`, when given, counts
    // the times the picture's bytes are fetched from the offer (as from another program).
    static void offer(const QString& type, const QByteArray& bytes, int* fetches = nullptr) {
        QGuiApplication::clipboard()->setMimeData(new OfferedPicture(type, bytes, fetches));
    }

protected:
    QVariant retrieveData(const QString& type, QMetaType) const override {
        if (type == type_) {
            if (fetches_) ++*fetches_;
            return bytes_;
        }
        if (type == QLatin1String("application/x-qt-image")) {
            if (fetches_) ++*fetches_;
            return QImage::fromData(bytes_);
        }
        return {};
    }

private:
    QString type_;
    QByteArray bytes_;
    int* fetches_;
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

// A black true-colour PNG of the size, made without a picture of that size: at 8 bits a channel a
// decoder gives it 4 bytes a pixel, at 16 bits 8.
inline QByteArray BlackPng(int width, int height, int bitsPerChannel = 8) {
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(static_cast<quint32>(width), header.data());
    qToBigEndian<quint32>(static_cast<quint32>(height), header.data() + 4);
    header[8] = static_cast<char>(bitsPerChannel);
    header[9] = 2;  // red, green, blue
    // Each row: its filter byte and three channels a pixel, all zero.
    const qsizetype channelBytes = bitsPerChannel / 8;
    const QByteArray rows(qsizetype(height) * (1 + 3 * channelBytes * qsizetype(width)), '\0');
    const QByteArray packed = qCompress(rows, 1).mid(4);  // the zlib stream without Qt's length
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    appendPngChunk(png, "IHDR", header);
    appendPngChunk(png, "IDAT", packed);
    appendPngChunk(png, "IEND", QByteArray());
    return png;
}

// A 24-bit bitmap stored top down (its height negative in the header), every pixel of one colour
// (0xRRGGBB) but those of its bottom row, which take `bottomRgb` when one is given; with `pixels`
// false only its headers, which declare the size all the same.
inline QByteArray TopDownBmp(int width, int height, uint32_t rgb, bool pixels = true,
                             long long bottomRgb = -1) {
    const qsizetype row = (3 * qsizetype(width) + 3) / 4 * 4;
    const qsizetype data = pixels ? row * height : 0;
    QByteArray bmp(54 + data, '\0');
    char* d = bmp.data();
    d[0] = 'B';
    d[1] = 'M';
    qToLittleEndian<quint32>(static_cast<quint32>(54 + row * qsizetype(height)), d + 2);
    qToLittleEndian<quint32>(54, d + 10);
    qToLittleEndian<quint32>(40, d + 14);
    qToLittleEndian<qint32>(width, d + 18);
    qToLittleEndian<qint32>(-height, d + 22);
    qToLittleEndian<quint16>(1, d + 26);
    qToLittleEndian<quint16>(24, d + 28);
    for (qsizetype y = 0; pixels && y < height; ++y) {
        const uint32_t colour = y == height - 1 && bottomRgb >= 0 ? static_cast<uint32_t>(bottomRgb) : rgb;
        for (qsizetype x = 0; x < width; ++x) {
            char* p = d + 54 + y * row + 3 * x;
            p[0] = static_cast<char>(colour & 0xFF);
            p[1] = static_cast<char>((colour >> 8) & 0xFF);
            p[2] = static_cast<char>((colour >> 16) & 0xFF);
        }
    }
    return bmp;
}

}  // namespace vxtest
