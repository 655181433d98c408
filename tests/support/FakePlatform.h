#pragma once
// Test doubles of the platform services: they record what the program asked for and give
// scripted answers. Header-only; `FakePlatform::services()` hands out the set as a vx::Platform.
#include <QTextDocument>
#include <deque>
#include <string>
#include <vector>

#include "core/Platform.h"

namespace vxtest {

class FakeFileDialogs : public vx::FileDialogService {
public:
    std::deque<std::string> answers;  // next chosen paths; an empty queue answers "" (cancel)
    std::vector<vx::FileDialogRequest> requests;

    std::string choose(const vx::FileDialogRequest& request) override {
        requests.push_back(request);
        if (answers.empty()) return "";
        std::string a = answers.front();
        answers.pop_front();
        return a;
    }
};

class FakeColourDialogs : public vx::ColourDialogService {
public:
    std::deque<int> answers;   // next chosen colours; a negative answer or an empty queue cancels
    std::vector<int> offered;  // the colour each dialog started from

    bool choose(int& colour) override {
        offered.push_back(colour);
        if (answers.empty()) return false;
        const int a = answers.front();
        answers.pop_front();
        if (a < 0) return false;
        colour = a;
        return true;
    }
};

class FakeClipboard : public vx::ClipboardService {
public:
    QImage picture;
    // The size an offered picture declares, when it is set: a picture offered that decodes to
    // `picture`, a null one when the toolkit would not decode it.
    QSize declared;
    std::string words;
    bool holdsText = false;

    void setImage(const QImage& image) override {
        clear();
        picture = image;
    }
    QImage image() override { return picture; }
    bool hasImage() override { return !picture.isNull() || declared.isValid(); }
    QSize imageSize() override { return declared.isValid() ? declared : picture.size(); }
    void setText(const std::string& text) override {
        clear();
        words = text;
        holdsText = true;
    }
    std::string text() override { return holdsText ? words : std::string(); }
    void clear() override {
        picture = QImage();
        declared = QSize();
        words.clear();
        holdsText = false;
    }
};

class FakePrinter : public vx::PrinterService {
public:
    bool accept = true;                  // the answer of every print dialog
    std::vector<std::string> documents;  // plain text of each printed document
    std::vector<bool> selectionOffered;  // per printDocument call
    std::vector<QImage> images;

    bool printDocument(QTextDocument& document, bool offerSelection = false) override {
        selectionOffered.push_back(offerSelection);
        if (!accept) return false;
        documents.push_back(document.toPlainText().toStdString());
        return true;
    }
    bool printImage(const QImage& image) override {
        if (!accept) return false;
        images.push_back(image);
        return true;
    }
};

class FakeMessages : public vx::MessageService {
public:
    struct Shown {
        std::string text;
        std::string title;
        vx::MessageIcon icon;
    };
    std::vector<Shown> shown;

    void show(const std::string& text, const std::string& title = "",
              vx::MessageIcon icon = vx::MessageIcon::Information) override {
        shown.push_back({text, title, icon});
    }
};

class FakeWallpaper : public vx::WallpaperService {
public:
    bool succeed = true;             // the answer of every call
    std::vector<std::string> paths;  // the files handed in, in order

    bool setWallpaper(const std::string& path, std::string* reason = nullptr) override {
        paths.push_back(path);
        if (!succeed && reason) *reason = "the setting could not be recorded";
        return succeed;
    }
};

struct FakePlatform {
    FakeFileDialogs files;
    FakeColourDialogs colours;
    FakeClipboard clipboard;
    FakePrinter printer;
    FakeMessages messages;
    FakeWallpaper wallpaper;

    vx::Platform services() {
        return vx::Platform{&files, &colours, &clipboard, &printer, &messages, &wallpaper};
    }
};

}  // namespace vxtest
