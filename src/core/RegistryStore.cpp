/*
 * Implements the stores behind a small registry of keys and typed values: one in a map, one in an
 * INI file, and the accessor that picks which of them the program uses. File operations check the
 * file with open(), directly or through readFailure() and writable(), then name groups and entries
 * with groupOf() and entryOf() and pass data through encodeData() or decodeData(). Changes to the
 * file go through writeSettings(), which syncs before it reports success. Refused changes leave
 * their reason with failed(); reads that find nothing leave the last reason as it was.
 */
#include "core/RegistryStore.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "core/ProgramFolder.h"

namespace vx {

// Reads the names first and then looks up each one, so a store needs only valueNames() and value()
// to support this. A name without a value at its lookup is left out. SettingsFileStore overrides
// this because there each value() call would open the file again.
std::map<std::string, RegistryData> RegistryStore::values(const RegistryKeyPath& key, std::string& failure) {
    std::map<std::string, RegistryData> found;
    failure = readFailure();
    if (!failure.empty()) return found;
    for (const std::string& name : valueNames(key))
        if (auto data = value(key, name)) found.emplace(name, std::move(*data));
    return found;
}

// ---- In memory.

MemoryRegistryStore::MemoryRegistryStore(const RegistryKeyPath& key,
                                         std::map<std::string, RegistryData> values) {
    if (values.empty()) return;
    // createKey() also adds the parents, so it runs before the values are moved into the key's own
    // entry.
    createKey(key);
    keys_[key] = std::move(values);
}

bool MemoryRegistryStore::keyExists(const RegistryKeyPath& key) {
    // The empty path is the root, which exists even without an entry in keys_.
    return key.empty() || keys_.count(key) > 0;
}

bool MemoryRegistryStore::createKey(const RegistryKeyPath& key) {
    // An existing key is a success even in a read-only store, since nothing has to change.
    if (keyExists(key)) return true;
    if (readOnly) return failed("the registry cannot be written");
    // Gives every prefix of the path an entry and leaves those already present as they are. For
    // {A, B, C} with {A} present, n = 1 finds {A} with its values intact, and n = 2 and 3 add {A,
    // B} and {A, B, C}. subkeyNames() relies on this, since it sees only children that have their
    // own entry.
    for (size_t n = 1; n <= key.size(); ++n) keys_[RegistryKeyPath(key.begin(), key.begin() + n)];
    return true;
}

bool MemoryRegistryStore::deleteKey(const RegistryKeyPath& key) {
    // Erasing a key that still has subkeys would leave entries in keys_ without a parent, so that
    // is refused, and the root cannot be deleted.
    if (key.empty() || !keyExists(key) || !subkeyNames(key).empty())
        return failed("no such key, or it has subkeys");
    if (readOnly) return failed("the registry cannot be written");
    keys_.erase(key);
    return true;
}

std::optional<RegistryData> MemoryRegistryStore::value(const RegistryKeyPath& key, const std::string& name) {
    auto k = keys_.find(key);
    if (k == keys_.end()) return std::nullopt;
    auto v = k->second.find(name);
    if (v == k->second.end()) return std::nullopt;
    return v->second;
}

bool MemoryRegistryStore::setValue(const RegistryKeyPath& key, const std::string& name,
                                   const RegistryData& data) {
    if (readOnly) return failed("the registry cannot be written");
    // Must come before the subscript below, which would otherwise create the key without its
    // parents.
    if (!keyExists(key)) return failed("no such key");
    keys_[key][name] = data;
    return true;
}

bool MemoryRegistryStore::deleteValue(const RegistryKeyPath& key, const std::string& name) {
    auto k = keys_.find(key);
    if (k == keys_.end() || k->second.count(name) == 0) return failed("no such value");
    if (readOnly) return failed("the registry cannot be written");
    k->second.erase(name);
    return true;
}

std::vector<std::string> MemoryRegistryStore::valueNames(const RegistryKeyPath& key) {
    std::vector<std::string> names;
    auto k = keys_.find(key);
    if (k != keys_.end())
        for (const auto& entry : k->second) names.push_back(entry.first);
    return names;
}

std::vector<std::string> MemoryRegistryStore::subkeyNames(const RegistryKeyPath& key) {
    std::vector<std::string> names;
    for (const auto& entry : keys_) {
        const RegistryKeyPath& path = entry.first;
        // The length test comes first: it keeps only direct children and makes sure path has
        // enough parts for std::equal to walk. For key {A}, {A, B} gives B, while {A, B, C} is too
        // long and {X, B} fails the comparison.
        if (path.size() == key.size() + 1 && std::equal(key.begin(), key.end(), path.begin()))
            names.push_back(path.back());
    }
    return names;
}

// ---- In the settings file.

namespace {

// Starts with neither 'k' nor 'v', so decodeName() skips it when values are listed. A value that
// is itself named "exists" is stored as "vexists" and cannot collide with it.
const char* const kMarker = "exists";
const char* const kHex = "0123456789ABCDEF";

// Compares ASCII ranges directly, so the result does not depend on the locale and bytes of
// multi-byte UTF-8 characters are always escaped.
bool plainByte(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Works byte by byte: with prefix 'v', "a/b_" becomes "va_2Fb_5F". Escaping the underscore itself
// keeps the result unambiguous, and the prefix keeps the empty name from becoming an empty entry
// name, since it is written as just "v".
QString encodeName(char prefix, const std::string& name) {
    std::string out(1, prefix);
    for (const unsigned char c : name) {
        if (plainByte(c)) {
            out += static_cast<char>(c);
        } else {
            out += '_';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return QString::fromLatin1(out.data(), static_cast<qsizetype>(out.size()));
}

// Takes lower case as well, although encodeName() writes upper case; -1 marks a character that is
// no hex digit.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The name an escaped entry or group stands for; nothing for one of another kind.
std::optional<std::string> decodeName(char prefix, const QString& escaped) {
    const std::string text = escaped.toStdString();
    if (text.empty() || text[0] != prefix) return std::nullopt;
    std::string out;
    for (size_t i = 1; i < text.size(); ++i) {
        if (text[i] != '_') {
            out += text[i];
            continue;
        }
        // An escape needs two characters after the underscore. In "v_2" the underscore is at 1 and
        // the size is 3, so 1 + 2 reaches the end and the name is rejected.
        if (i + 2 >= text.size()) return std::nullopt;
        const int high = hexDigit(text[i + 1]), low = hexDigit(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return out;
}

// The slash is the group separator of QSettings. A slash inside a part is already "_2F" here, so
// the slashes in the result separate parts and nothing else: {A, b/c} gives "kA/kb_2Fc".
QString groupOf(const RegistryKeyPath& key) {
    QStringList parts;
    for (const std::string& part : key) parts << encodeName('k', part);
    return parts.join('/');
}

QString entryOf(const RegistryKeyPath& key, const std::string& name) {
    return groupOf(key) + '/' + encodeName('v', name);
}

// Bytes that are not valid UTF-8 are replaced during decoding, so they do not survive the round
// trip and the comparison fails.
bool validUtf8(const std::string& text) {
    const QByteArray bytes(text.data(), static_cast<qsizetype>(text.size()));
    return QString::fromUtf8(bytes).toUtf8() == bytes;
}

QString encodeData(const RegistryData& data) {
    const QString type = QString::number(data.type);
    const std::string& b = data.bytes;
    // The text form is used only when decodeData() can rebuild the same bytes: exactly one zero,
    // at the end, and valid UTF-8 before it. "abc" with its zero is written as "1:abc"; a string
    // without the zero, or with another one inside, falls through to the hex form.
    if ((data.type == REG_SZ || data.type == REG_EXPAND_SZ) && !b.empty() && b.back() == '\0' &&
        b.find('\0') == b.size() - 1 && validUtf8(b.substr(0, b.size() - 1)))
        return type + ':' + QString::fromUtf8(b.data(), static_cast<qsizetype>(b.size() - 1));
    if (data.type == REG_DWORD && b.size() == 4) {
        uint32_t v = 0;
        // Byte 0 is the lowest, so the loop runs from byte 3 down. The result is written as a
        // signed number: four FF bytes give "4:-1".
        for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[static_cast<size_t>(i)]);
        return type + ':' + QString::number(static_cast<int32_t>(v));
    }
    // Keeps the exact bytes for everything else, including a REG_DWORD that is not four bytes
    // long. Type 3 with bytes 01 AB becomes "3#01ab".
    return type + '#' + QString::fromLatin1(QByteArray(b.data(), static_cast<qsizetype>(b.size())).toHex());
}

RegistryData decodeData(const QString& entry) {
    int i = 0;
    while (i < entry.size() && entry[i].isDigit()) ++i;
    // Without leading digits followed by ':' or '#', the whole entry is taken as text; "hello"
    // stops at i = 0 and "12" at the end. The limit of nine digits keeps the type within the range
    // of int32_t.
    if (i == 0 || i == entry.size() || (entry[i] != ':' && entry[i] != '#') || i > 9) {
        const QByteArray text = entry.toUtf8();
        return {REG_SZ, text.toStdString() + '\0'};
    }
    const int32_t type = entry.left(i).toInt();
    const QString rest = entry.mid(i + 1);
    if (entry[i] == '#') return {type, QByteArray::fromHex(rest.toLatin1()).toStdString()};
    if (type == REG_DWORD) {
        bool ok = false;
        const qlonglong n = rest.trimmed().toLongLong(&ok);
        // Going through 64 bits lets signed and unsigned spellings meet: both "4:-1" and
        // "4:4294967295" give four FF bytes. Text that is no number gives 0.
        const auto v = static_cast<uint32_t>(ok ? n : 0);
        std::string bytes(4, '\0');
        // Lowest byte first, the order encodeData() reads: "4:300" gives 2C 01 00 00.
        for (int k = 0; k < 4; ++k) bytes[static_cast<size_t>(k)] = static_cast<char>((v >> (8 * k)) & 0xFF);
        return {type, bytes};
    }
    // Puts back the terminating zero that encodeData() left out.
    return {type, rest.toUtf8().toStdString() + '\0'};
}

QString entryText(const QVariant& v) {
    // QSettings reads an unquoted INI value with commas as a list, so the items are joined back
    // into one text; toString() on a list of several items would give an empty string.
    if (v.typeId() == QMetaType::QStringList) return v.toStringList().join(QStringLiteral(", "));
    return v.toString();
}

}  // namespace

std::string SettingsFileStore::displayName() const { return QFileInfo(path_).fileName().toStdString(); }

std::unique_ptr<QSettings> SettingsFileStore::open(std::string& failure) {
    failure.clear();
    const QFileInfo info(path_);
    // A missing file passes without a failure and gives empty settings, which is how a new store
    // starts.
    if (info.exists()) {
        if (info.isDir()) {
            failure = "it is a folder";
            return nullptr;
        }
        if (info.size() > MaxBytes) {
            failure = "it is larger than 16 MiB";
            return nullptr;
        }
        QFile file(path_);
        // Opened only to learn whether reading works and to get the system's reason if not; the
        // handle closes at the end of this block, before QSettings opens the file.
        if (!file.open(QIODevice::ReadOnly)) {
            failure = file.errorString().toStdString();
            return nullptr;
        }
    }
    auto settings = std::make_unique<QSettings>(path_, QSettings::IniFormat);
    if (settings->status() != QSettings::NoError) {
        failure = "it is not a settings file";
        return nullptr;
    }
    return settings;
}

std::string SettingsFileStore::readFailure() {
    if (!QFileInfo::exists(path_)) return {};
    std::string failure;
    // The settings object is dropped at once; only the reason is wanted.
    open(failure);
    return failure;
}

bool SettingsFileStore::writable() {
    const std::string unreadable = readFailure();
    if (!unreadable.empty()) return failed(unreadable);
    const QFileInfo info(path_);
    // Both tests are needed: isWritable() can be true for a privileged user even when no write bit
    // is set, and a write bit may belong to someone other than the current user. A missing file
    // passes, since the write creates it.
    const auto writeBits = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    if (info.exists() && (!(info.permissions() & writeBits) || !info.isWritable()))
        return failed("it is read-only");
    return true;
}

namespace {
// Writes what `change` sets into the file at once; false with the reason when it was not written.
template <class Change>
bool writeSettings(const QString& path, std::string& reason, Change change) {
    QSettings settings(path, QSettings::IniFormat);
    change(settings);
    // QSettings delays its writes, so status() could not tell whether this change reached the file
    // without the sync.
    settings.sync();
    if (settings.status() == QSettings::NoError) return true;
    reason = "the file could not be written";
    return false;
}
}  // namespace

bool SettingsFileStore::keyExists(const RegistryKeyPath& key) {
    if (key.empty()) return true;
    if (!readFailure().empty()) return false;
    QSettings settings(path_, QSettings::IniFormat);
    settings.beginGroup(groupOf(key));
    // An INI group has no existence of its own, so a key is there only while something is stored
    // in or below it. This is why createKey() writes a marker.
    return !settings.childKeys().isEmpty() || !settings.childGroups().isEmpty();
}

bool SettingsFileStore::createKey(const RegistryKeyPath& key) {
    if (keyExists(key)) return true;
    if (!writable()) return false;
    std::string reason;
    // Every level gets its own marker, so for {A, B} both "kA/exists" and "kA/kB/exists" are
    // written. When {A, B} is deleted later, {A} still holds its marker and continues to exist.
    const bool ok = writeSettings(path_, reason, [&](QSettings& s) {
        for (size_t n = 1; n <= key.size(); ++n)
            s.setValue(groupOf(RegistryKeyPath(key.begin(), key.begin() + n)) + '/' + kMarker, 1);
    });
    return ok || failed(reason);
}

bool SettingsFileStore::deleteKey(const RegistryKeyPath& key) {
    // remove() takes a group with everything below it, and an empty name would clear the whole
    // file, so subkeys and the root are ruled out first. An unreadable file also ends here,
    // because keyExists() is then false.
    if (key.empty() || !keyExists(key) || !subkeyNames(key).empty())
        return failed("no such key, or it has subkeys");
    if (!writable()) return false;
    std::string reason;
    return writeSettings(path_, reason, [&](QSettings& s) { s.remove(groupOf(key)); }) || failed(reason);
}

std::optional<RegistryData> SettingsFileStore::value(const RegistryKeyPath& key, const std::string& name) {
    if (!readFailure().empty()) return std::nullopt;
    QSettings settings(path_, QSettings::IniFormat);
    const QString entry = entryOf(key, name);
    if (!settings.contains(entry)) return std::nullopt;
    return decodeData(entryText(settings.value(entry)));
}

bool SettingsFileStore::setValue(const RegistryKeyPath& key, const std::string& name,
                                 const RegistryData& data) {
    // Checked before keyExists(), so an unreadable file reports its own reason and not "no such
    // key".
    if (!writable()) return false;
    if (!keyExists(key)) return failed("no such key");
    std::string reason;
    return writeSettings(path_, reason,
                         [&](QSettings& s) { s.setValue(entryOf(key, name), encodeData(data)); }) ||
           failed(reason);
}

bool SettingsFileStore::deleteValue(const RegistryKeyPath& key, const std::string& name) {
    if (!value(key, name)) return failed("no such value");
    if (!writable()) return false;
    std::string reason;
    return writeSettings(path_, reason, [&](QSettings& s) { s.remove(entryOf(key, name)); }) ||
           failed(reason);
}

std::vector<std::string> SettingsFileStore::valueNames(const RegistryKeyPath& key) {
    std::vector<std::string> names;
    if (!readFailure().empty()) return names;
    QSettings settings(path_, QSettings::IniFormat);
    settings.beginGroup(groupOf(key));
    for (const QString& entry : settings.childKeys())
        if (auto name = decodeName('v', entry)) names.push_back(*name);
    return names;
}

std::map<std::string, RegistryData> SettingsFileStore::values(const RegistryKeyPath& key,
                                                              std::string& failure) {
    std::map<std::string, RegistryData> found;
    // One open serves all the values, and open() clears `failure` when it succeeds, so an empty
    // result with an empty reason means there was nothing to read.
    const std::unique_ptr<QSettings> settings = open(failure);
    if (!settings) return found;
    settings->beginGroup(groupOf(key));
    for (const QString& entry : settings->childKeys())
        if (auto name = decodeName('v', entry))
            found.emplace(*name, decodeData(entryText(settings->value(entry))));
    return found;
}

std::vector<std::string> SettingsFileStore::subkeyNames(const RegistryKeyPath& key) {
    std::vector<std::string> names;
    if (!readFailure().empty()) return names;
    QSettings settings(path_, QSettings::IniFormat);
    settings.beginGroup(groupOf(key));
    for (const QString& group : settings.childGroups())
        if (auto name = decodeName('k', group)) names.push_back(*name);
    return names;
}

// ---- The program's registry.

namespace {
RegistryStore* g_installed = nullptr;
}

RegistryStore& UserRegistry() {
    if (g_installed) return *g_installed;
    static std::unique_ptr<SettingsFileStore> file;
    const QString path = ProgramPath(QStringLiteral("registry.ini"));
    // The path is worked out on every call, and the store is replaced when the program folder has
    // changed. A reference from an earlier call is then no longer valid.
    if (!file || file->path() != path) file = std::make_unique<SettingsFileStore>(path);
    return *file;
}

// The caller keeps ownership, so the store must outlive its use here or be uninstalled with null
// first.
void setUserRegistry(RegistryStore* store) { g_installed = store; }

}  // namespace vx
