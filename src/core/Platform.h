#pragma once
// Platform services behind small interfaces: file and colour dialogs, the clipboard, the printer,
// message boxes and the desktop wallpaper. Logic that needs one takes it as a parameter; the windows
// get the process-wide set from app/ui/QtPlatform.h. Tests hand in the doubles of
// tests/support/FakePlatform.h.
#include <QImage>
#include <functional>
#include <string>
#include <vector>

class QTextDocument;

namespace vx {

// One file dialog as the program prepares it.
struct FileDialogRequest {
    std::string title;
    std::string startFolder;
    // The program's filter form: pairs of description and patterns, all separated by '|', patterns
    // separated by ';', as in "All Files (*.bmp;*.jpg)|*.bmp;*.jpg".
    std::string filter;
    // A preset file name. A name with wildcards ("*.prj") is only a hint for the filter.
    std::string defaultName;
    bool save = false;
};

class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    // The chosen full path, or "" when the user cancelled.
    virtual std::string choose(const FileDialogRequest& request) = 0;
};

class ColourDialogService {
public:
    virtual ~ColourDialogService() = default;
    // Shows the colour dialog starting at `colour` (R + 256 G + 65536 B). On OK stores the choice in
    // `colour` and returns true; on cancel leaves `colour` as it was and returns false.
    virtual bool choose(int& colour) = 0;
};

class ClipboardService {
public:
    virtual ~ClipboardService() = default;
    virtual void setImage(const QImage& image) = 0;  // replaces whatever the clipboard held
    virtual QImage image() = 0;                      // a null image when it holds no picture
    virtual bool hasImage() = 0;
    // The size the offered picture declares, read from its headers without decoding it (a picture
    // past the limits is refused before a decoder takes its memory); an invalid size when the
    // clipboard holds no picture or its headers tell none.
    virtual QSize imageSize() = 0;
    // The offered picture fetched from its owner once: the size its headers declare and, unless
    // `admit` refuses that size, the picture decoded from the same bytes (null when there is none or
    // it cannot be decoded). This form asks imageSize(), then image().
    struct Picture {
        QSize declared;
        QImage picture;
    };
    virtual Picture readImage(const std::function<bool(const QSize&)>& admit);
    virtual void setText(const std::string& text) = 0;
    virtual std::string text() = 0;  // "" when it holds no text
    virtual void clear() = 0;
};

class PrinterService {
public:
    virtual ~PrinterService() = default;
    // Shows the print dialog and prints the document; false when the user cancelled.
    // With `offerSelection` the dialog preselects printing the selection (the caller passes the
    // document that holds only the selection in that case).
    virtual bool printDocument(QTextDocument& document, bool offerSelection = false) = 0;
    // Shows the print dialog and prints the picture at the page's top left, one pixel to 1/96 inch;
    // false on cancel.
    virtual bool printImage(const QImage& image) = 0;
};

// The desktop wallpaper.
class WallpaperService {
public:
    virtual ~WallpaperService() = default;
    // Makes the picture file at `path`, which the caller has written, the desktop wallpaper: the
    // path is recorded in the user's settings (the program's registry), then the desktop is told
    // where it is. False, with the reason, when the setting could not be recorded; the desktop is
    // told all the same.
    virtual bool setWallpaper(const std::string& path, std::string* reason = nullptr) = 0;
};

// The program's title: the About box names it and message boxes carry it.
constexpr const char* ProgramTitle = "Vextorin";

enum class MessageIcon { Information, Exclamation, Critical };

class MessageService {
public:
    virtual ~MessageService() = default;
    // A message box with an OK button. An empty title means the program's title (ProgramTitle).
    virtual void show(const std::string& text, const std::string& title = "",
                      MessageIcon icon = MessageIcon::Information) = 0;
};

// The set of services a process uses. Members are not owned.
struct Platform {
    FileDialogService* files = nullptr;
    ColourDialogService* colours = nullptr;
    ClipboardService* clipboard = nullptr;
    PrinterService* printer = nullptr;
    MessageService* messages = nullptr;
    WallpaperService* wallpaper = nullptr;
};

// One entry of a file dialog's filter list.
struct FileFilter {
    std::string description;            // "All Files", without the pattern list
    std::vector<std::string> patterns;  // "*.bmp", "*.jpg"
};

// Splits the program's filter form into its entries. Empty patterns are dropped; an entry whose
// pattern half is missing takes its patterns from the description's parentheses (or, failing that,
// the description itself as a pattern). "" gives no entries.
std::vector<FileFilter> parseFileFilter(const std::string& filter);

// The same list in Qt's form: entries "All Files (*.bmp *.jpg)" joined by ";;".
std::string qtFileFilter(const std::string& filter);

// The Qt filter entry to preselect for a request: the first entry that lists the default name's
// pattern when the default name is a wildcard hint, otherwise "" (Qt's first entry).
std::string qtSelectedFilter(const FileDialogRequest& request);

// Where the dialog opens: the start folder, joined with the default name when that is a real name.
// Backslashes are taken as folder separators.
std::string fileDialogStartPath(const FileDialogRequest& request);

}  // namespace vx
