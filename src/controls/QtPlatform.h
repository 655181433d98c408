#pragma once
// Qt implementations of the platform services, and the process-wide set the windows use.
#include "core/Platform.h"

namespace vx {

class QtFileDialogService : public FileDialogService {
public:
    std::string choose(const FileDialogRequest& request) override;
};

class QtColourDialogService : public ColourDialogService {
public:
    bool choose(int& colour) override;
};

class QtClipboardService : public ClipboardService {
public:
    void setImage(const QImage& image) override;
    QImage image() override;
    bool hasImage() override;
    void setText(const std::string& text) override;
    std::string text() override;
    void clear() override;
};

class QtPrinterService : public PrinterService {
public:
    bool printDocument(QTextDocument& document, bool offerSelection = false) override;
    bool printImage(const QImage& image) override;
};

class QtMessageService : public MessageService {
public:
    void show(const std::string& text, const std::string& title = "",
              MessageIcon icon = MessageIcon::Information) override;
};

// Records the wallpaper in the user's settings and, where the desktop reads its background from
// gsettings, hands the picture to it.
class QtWallpaperService : public WallpaperService {
public:
    bool setWallpaper(const std::string& path) override;
};

// The services of this process: the Qt ones unless setPlatform replaced them.
Platform& platform();
// Replaces the process-wide services; members left null keep the Qt implementation.
void setPlatform(const Platform& services);
// Back to the Qt implementations.
void resetPlatform();

}  // namespace vx
