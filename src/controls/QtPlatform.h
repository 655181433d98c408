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

// The services of this process: the Qt ones unless setPlatform replaced them.
Platform& platform();
// Replaces the process-wide services; members left null keep the Qt implementation.
void setPlatform(const Platform& services);
// Back to the Qt implementations.
void resetPlatform();

// Empties the clipboard of this process's services, then puts the picture on it.
void SendImageToClipboard(const QImage& picture);

}  // namespace vx
