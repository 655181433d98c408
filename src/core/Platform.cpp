/*
 * Turns the program's '|' and ';' separated filter text into entries and from them builds the
 * strings a Qt file dialog takes, and gives the clipboard a default guarded read. Filter text goes
 * through parseFileFilter, which cuts it at '|' and hands each piece to the helpers that trim and
 * split it. The filter list and the preselected entry both come from that parse and the same
 * formatter, so their texts agree. Apart from the clipboard read, the functions keep no state and
 * can be called in any order.
 */
#include "core/Platform.h"

#include <algorithm>
#include <cctype>

namespace vx {

ClipboardService::Picture ClipboardService::readImage(const std::function<bool(const QSize&)>& admit) {
    Picture read;
    read.declared = imageSize();
    // The picture is fetched only once its declared size is admitted; a refused one returns with
    // the size set and a null picture. An invalid size skips admit and still tries image().
    if (read.declared.isValid() && !admit(read.declared)) return read;
    read.picture = image();
    return read;
}

namespace {

std::string trimmed(const std::string& s) {
    size_t b = 0;
    size_t e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

// Keeps empty parts, so descriptions and patterns stay paired by position: "a||b" gives "a", ""
// and "b", and "" gives one empty part.
std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t at = s.find(sep, start);
        if (at == std::string::npos) {
            parts.push_back(s.substr(start));
            return parts;
        }
        parts.push_back(s.substr(start, at - start));
        start = at + 1;
    }
}

std::vector<std::string> splitPatterns(const std::string& s) {
    std::vector<std::string> out;
    for (const std::string& p : split(s, ';')) {
        const std::string t = trimmed(p);
        if (!t.empty()) out.push_back(t);
    }
    return out;
}

// Splits "All Files (*.a;*.b)" into "All Files" and "*.a;*.b"; without a trailing group the whole
// text is the label and the group is empty.
void splitDescription(const std::string& description, std::string& label, std::string& group) {
    const std::string d = trimmed(description);
    const size_t open = d.rfind('(');
    if (!d.empty() && d.back() == ')' && open != std::string::npos) {
        label = trimmed(d.substr(0, open));
        // The 2 stands for both parentheses: in "All Files (*.a;*.b)", 19 characters with '(' at
        // 10, the group is the 7 characters from 11.
        group = d.substr(open + 1, d.size() - open - 2);
    } else {
        label = d;
        group.clear();
    }
}

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::string join(const std::vector<std::string>& parts, const char* sep) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i) out += sep;
        out += parts[i];
    }
    return out;
}

std::string qtEntry(const FileFilter& f) {
    const std::string list = join(f.patterns, " ");
    const std::string label = f.description.empty() ? list : f.description;
    return label + " (" + list + ")";
}

bool hasWildcard(const std::string& name) { return name.find_first_of("*?") != std::string::npos; }

std::string slashes(std::string s) {
    std::replace(s.begin(), s.end(), '\\', '/');
    return s;
}

}  // namespace

std::vector<FileFilter> parseFileFilter(const std::string& filter) {
    std::vector<FileFilter> out;
    if (trimmed(filter).empty()) return out;
    const std::vector<std::string> parts = split(filter, '|');
    // Even parts are descriptions, odd ones patterns. An odd count leaves the last description
    // without a pattern half, and a closing '|' leaves an empty one, which is dropped below.
    for (size_t i = 0; i < parts.size(); i += 2) {
        FileFilter entry;
        std::string group;
        splitDescription(parts[i], entry.description, group);
        if (i + 1 < parts.size()) {
            entry.patterns = splitPatterns(parts[i + 1]);
        } else if (!group.empty()) {
            entry.patterns = splitPatterns(group);
        } else {
            // A bare "*.txt" becomes its own pattern; with the description cleared, qtEntry shows
            // it as "*.txt (*.txt)".
            entry.patterns = splitPatterns(entry.description);
            entry.description.clear();
        }
        if (entry.patterns.empty()) {
            // A description with no usable pattern matches every file, as an empty pattern does.
            if (entry.description.empty()) continue;
            entry.patterns.push_back("*");
        }
        out.push_back(std::move(entry));
    }
    return out;
}

std::string qtFileFilter(const std::string& filter) {
    std::vector<std::string> entries;
    for (const FileFilter& f : parseFileFilter(filter)) entries.push_back(qtEntry(f));
    return join(entries, ";;");
}

std::string qtSelectedFilter(const FileDialogRequest& request) {
    const std::string hint = lower(trimmed(slashes(request.defaultName)));
    if (hint.empty() || !hasWildcard(hint) || hint.find('/') != std::string::npos) return "";
    for (const FileFilter& f : parseFileFilter(request.filter)) {
        for (const std::string& p : f.patterns) {
            // Whole patterns are compared without regard to case: "*.PRJ" finds "*.prj", but
            // "*.jp*" does not find "*.jpg".
            if (lower(p) == hint) return qtEntry(f);
        }
    }
    return "";
}

std::string fileDialogStartPath(const FileDialogRequest& request) {
    std::string folder = slashes(trimmed(request.startFolder));
    const std::string name = slashes(trimmed(request.defaultName));
    if (name.empty() || hasWildcard(name)) return folder;
    // A name starting with '/' is already a full path, so the start folder must not be put before
    // it.
    if (name.front() == '/' || folder.empty()) return name;
    if (folder.back() != '/') folder += '/';
    return folder + name;
}

}  // namespace vx
