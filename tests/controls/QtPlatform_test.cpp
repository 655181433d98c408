#include "controls/QtPlatform.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <string>
#include <vector>

#include "core/RegistryStore.h"
#include "core/cRegistry.h"
#include "support/ClipboardOffers.h"
#include "support/FakePlatform.h"
#include "support/TestFolder.h"

namespace {

class ProcessPlatform : public ::testing::Test {
protected:
    void TearDown() override { vx::resetPlatform(); }
};

TEST_F(ProcessPlatform, ReplacedServicesAreUsedAndMissingOnesStayQt) {
    const vx::Platform qt = vx::platform();
    ASSERT_NE(qt.messages, nullptr);
    ASSERT_NE(qt.files, nullptr);

    vxtest::FakePlatform fake;
    vx::Platform partial;
    partial.messages = &fake.messages;
    vx::setPlatform(partial);
    vx::platform().messages->show("hello", "title");
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    EXPECT_EQ(fake.messages.shown[0].text, "hello");
    EXPECT_EQ(vx::platform().files, qt.files);
    EXPECT_EQ(vx::platform().clipboard, qt.clipboard);

    vx::resetPlatform();
    EXPECT_EQ(vx::platform().messages, qt.messages);
}

// Message boxes carry the program's title unless the message names its own.
TEST(QtMessages, BoxesCarryTheProgramsTitle) {
    vx::QtMessageService messages;
    const struct {
        std::string title;
        QString shown;
    } cases[] = {{"", "Vextorin"}, {"Wallpaper not set.", "Wallpaper not set."}};
    for (const auto& c : cases) {
        QString seenTitle, seenText;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                seenTitle = box->windowTitle();
                seenText = box->text();
                box->accept();
            }
        });
        closer.start(10);
        messages.show("a message", c.title);
        EXPECT_EQ(seenTitle, c.shown);
        EXPECT_EQ(seenText, "a message");
    }
}

TEST(QtClipboard, PicturesAndTextRoundTrip) {
    vx::QtClipboardService cb;
    QImage img(5, 4, QImage::Format_RGB32);
    img.fill(qRgb(10, 20, 30));
    img.setPixel(4, 3, qRgb(250, 1, 2));
    cb.clear();
    cb.setImage(img);
    ASSERT_TRUE(cb.hasImage());
    const QImage back = cb.image().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(back.size(), img.size());
    EXPECT_EQ(back.pixel(0, 0), img.pixel(0, 0));
    EXPECT_EQ(back.pixel(4, 3), img.pixel(4, 3));

    cb.setText("copied words");
    EXPECT_EQ(cb.text(), "copied words");
    EXPECT_FALSE(cb.hasImage());
    cb.clear();
    EXPECT_EQ(cb.text(), "");
}

// The size of the clipboard's picture before it is decoded: this program's own, and another
// program's from the headers of its bytes (a PNG of 8193 x 4097, which the toolkit would not decode,
// a top-down bitmap, and a GIF whose canvas is larger than its one frame).
TEST(QtClipboard, ThePicturesSizeIsReadFromItsHeaders) {
    vx::QtClipboardService cb;
    cb.clear();
    EXPECT_FALSE(cb.imageSize().isValid());
    cb.setImage(QImage(5, 4, QImage::Format_RGB32));
    EXPECT_EQ(cb.imageSize(), QSize(5, 4));

    vxtest::OfferedPicture::offer("image/png", vxtest::BlackPng(8193, 4097));
    ASSERT_TRUE(cb.hasImage());
    EXPECT_EQ(cb.imageSize(), QSize(8193, 4097));
    EXPECT_TRUE(cb.image().isNull()) << "past the decoders' memory";

    vxtest::OfferedPicture::offer("image/bmp", vxtest::TopDownBmp(9000, 7, 0, false));
    EXPECT_EQ(cb.imageSize(), QSize(9000, 7));

    // GIF: a 9000 x 2 screen with two colours, holding a 1 x 1 frame.
    const QByteArray gif(
        "GIF89a"
        "\x28\x23\x02\x00\x80\x00\x00"              // the screen
        "\x00\x00\x00\xff\xff\xff"                  // the colours
        "\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00"  // the frame
        "\x02\x02\x44\x01\x00\x3b",                 // its pixel, the end
        35);
    vxtest::OfferedPicture::offer("image/gif", gif);
    EXPECT_EQ(cb.imageSize(), QSize(9000, 2));
    cb.clear();
}

// The wallpaper service with the desktop's settings tool stubbed: what it would start is recorded.
class RecordingWallpaper : public vx::QtWallpaperService {
public:
    QString tool;
    bool startsSucceed = true;
    std::vector<std::pair<QString, QStringList>> started;

protected:
    QString desktopSettingsTool() const override { return tool; }
    bool startDetached(const QString& program, const QStringList& arguments) override {
        started.emplace_back(program, arguments);
        return startsSucceed;
    }
};

// The recorded path as the program's registry class reads it back.
std::string recordedIn(vx::RegistryStore& store) {
    vx::cRegistry reg(store);
    reg.setClassKey(vx::HKEY_CURRENT_USER);
    reg.setSectionKey("Control Panel\\Desktop");
    reg.setValueKey(vx::QtWallpaperService::RegistryValue);
    reg.setDefault(std::string("(none)"));
    return vx::RegistryVariantText(reg.Value());
}

struct QtWallpaper : ::testing::Test {
    vx::MemoryRegistryStore registry;
    void SetUp() override { vx::setUserRegistry(&registry); }
    void TearDown() override { vx::setUserRegistry(nullptr); }
    std::string recorded() { return recordedIn(registry); }
};

TEST_F(QtWallpaper, RecordsThePathAndHandsTheDesktopTheFilesUrlAsOneArgument) {
    RecordingWallpaper w;
    w.tool = "/usr/bin/gsettings";
    w.startsSucceed = false;  // the tool's failure changes nothing already done
    const std::string path = "/home/u/.local/share/vextorin/My Plasma;$(rm -rf x).bmp";
    EXPECT_TRUE(w.setWallpaper(path));
    EXPECT_EQ(recorded(), path);
    const QString url = "file:///home/u/.local/share/vextorin/My%20Plasma;$(rm%20-rf%20x).bmp";
    ASSERT_EQ(w.started.size(), 2u);
    EXPECT_EQ(w.started[0].first, "/usr/bin/gsettings");
    EXPECT_EQ(w.started[0].second, (QStringList{"set", "org.gnome.desktop.background", "picture-uri", url}));
    EXPECT_EQ(w.started[1].second,
              (QStringList{"set", "org.gnome.desktop.background", "picture-uri-dark", url}));
}

// Without the desktop's tool only the setting is recorded; a setting that cannot be recorded is
// reported with its reason, and the desktop that has the tool takes the picture all the same.
TEST_F(QtWallpaper, WithoutTheToolOnlyTheSettingIsRecordedAndAFailedRecordStillTellsTheDesktop) {
    RecordingWallpaper w;
    EXPECT_TRUE(w.setWallpaper("/tmp/Plasma.bmp"));
    EXPECT_EQ(recorded(), "/tmp/Plasma.bmp");
    EXPECT_TRUE(w.started.empty());

    registry.readOnly = true;
    std::string reason;
    EXPECT_FALSE(w.setWallpaper("/tmp/Other.bmp", &reason));
    EXPECT_EQ(reason, "the registry cannot be written");
    EXPECT_TRUE(w.started.empty());
    w.tool = "/usr/bin/gsettings";
    EXPECT_FALSE(w.setWallpaper("/tmp/Other.bmp"));
    EXPECT_EQ(recorded(), "/tmp/Plasma.bmp");
    ASSERT_EQ(w.started.size(), 2u);
    EXPECT_EQ(w.started[0].second.last(), "file:///tmp/Other.bmp");
}

TEST_F(QtWallpaper, ThePathIsStoredAsEveryStringAndReadsBackWholeInTheNextRun) {
    const std::string folder = vxtest::makeTempDir("wallpaper");
    const QString file = QString::fromStdString(folder + "/registry.ini");
    const std::string path = folder + "/Plasma.bmp";
    {
        vx::SettingsFileStore settings(file);
        vx::setUserRegistry(&settings);
        RecordingWallpaper w;
        EXPECT_TRUE(w.setWallpaper(path));
        vx::setUserRegistry(&registry);
    }
    vx::SettingsFileStore nextRun(file);
    EXPECT_EQ(recordedIn(nextRun), path);
    const auto stored =
        nextRun.value(vx::QtWallpaperService::RegistryKey(), vx::QtWallpaperService::RegistryValue);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->type, vx::REG_SZ);
    EXPECT_EQ(stored->bytes, path + '\0') << "the text and its terminating zero";
}

TEST(QtWallpaperDesktops, TheGnomeFamilyIsRecognised) {
    const struct {
        const char* desktop;
        bool gnome;
    } cases[] = {{"GNOME", true},      {"ubuntu:GNOME", true}, {"GNOME-Classic:GNOME", true},
                 {"Unity", true},      {"Budgie:GNOME", true}, {"Pantheon", true},
                 {"KDE", false},       {"XFCE", false},        {"", false},
                 {"X-Cinnamon", false}};
    for (const auto& c : cases)
        EXPECT_EQ(vx::QtWallpaperService::isGnomeFamily(c.desktop), c.gnome) << c.desktop;
}

}  // namespace
