#pragma once
// A fresh program with fake platform services and a freshly loaded image editor, for the image
// editor's window tests.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>

#include "controls/Form.h"
#include "controls/QtPlatform.h"
#include "core/ProgramFolder.h"
#include "imageeditor/ui/ImageEditorWindow.h"
#include "model/Program.h"
#include "support/FakePlatform.h"

namespace vxtest {

struct EditorFixture : ::testing::Test {
    FakePlatform fake;

    void SetUp() override {
        closeEditor();
        vx::resetProgram();
        vx::setPlatform(fake.services());
        ASSERT_TRUE(vx::EnsureProgramFolder());
    }
    void TearDown() override {
        closeEditor();
        vx::resetPlatform();
    }

    static vx::ImageEditorWindow& editor() { return vx::form<vx::ImageEditorWindow>(); }

    // Closes the editor as the user does: its pictures and settings go.
    static void closeEditor() {
        vx::unloadForm<vx::ImageEditorWindow>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Runs a menu entry of the editor as the user's click does.
    static void menu(const char* name) {
        QAction* a = editor().menuEntry(QString::fromLatin1(name));
        ASSERT_NE(a, nullptr) << name;
        a->trigger();
    }

    // A picture of one colour (R + 256 G + 65536 B).
    static QImage filled(int w, int h, int colour) {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(vx::PictureCanvas::toRgb(colour));
        return img;
    }

    // WorkImage (and WorkImageDest) made anew holding the picture.
    static void setWorkImage(const QImage& picture) {
        vx::ImageEditorWindow& e = editor();
        ASSERT_TRUE(e.WorkImage.Create(picture.width(), picture.height()));
        ASSERT_TRUE(e.WorkImageDest.Create(picture.width(), picture.height()));
        e.WorkImage.LoadPictureBlt(picture);
    }

    // WorkImage as a picture, top row first.
    static QImage workImage() {
        vx::ImageEditorWindow& e = editor();
        QImage out(e.WorkImage.Width(), e.WorkImage.Height(), QImage::Format_RGB32);
        out.fill(Qt::magenta);
        e.WorkImage.PaintPicture(out);
        return out;
    }
};

}  // namespace vxtest
