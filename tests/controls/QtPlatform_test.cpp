#include "controls/QtPlatform.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <string>
#include <vector>

#include "support/FakePlatform.h"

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

}  // namespace
