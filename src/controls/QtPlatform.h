#pragma once
// Qt implementations of the platform services, and the process-wide set the windows use.
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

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
    QSize imageSize() override;
    Picture readImage(const std::function<bool(const QSize&)>& admit) override;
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

// Records the wallpaper in the program's registry (HKEY_CURRENT_USER "Control Panel\Desktop", value
// "Wallpaper", as the desktop setting is kept there) and, on a desktop of the GNOME family where
// `gsettings` is installed, sets the desktop's background (light and dark) to the file's URL through
// that tool, started detached with an argument list; whether the tool then succeeds changes nothing
// already done.
class QtWallpaperService : public WallpaperService {
public:
    bool setWallpaper(const std::string& path, std::string* reason = nullptr) override;
    // The registry key and value that hold the wallpaper's path.
    static const std::vector<std::string>& RegistryKey();
    static constexpr const char* RegistryValue = "Wallpaper";
    // Whether an XDG_CURRENT_DESKTOP value ("ubuntu:GNOME") names a desktop of the GNOME family.
    static bool isGnomeFamily(const QString& currentDesktop);

protected:
    // The desktop's settings tool: the path of `gsettings` on a GNOME-family desktop, else "".
    virtual QString desktopSettingsTool() const;
    // Starts a program without waiting for it.
    virtual bool startDetached(const QString& program, const QStringList& arguments);
};

// The services of this process: the Qt ones unless setPlatform replaced them.
Platform& platform();
// Replaces the process-wide services; members left null keep the Qt implementation.
void setPlatform(const Platform& services);
// Back to the Qt implementations.
void resetPlatform();

// Empties the clipboard of this process's services, then puts the picture on it.
void SendImageToClipboard(const QImage& picture);

}  // namespace vx
