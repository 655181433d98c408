/*
 * Gives property-style access to the registry store: callers set root, section, value name and
 * type, then read, write, delete or list. Each operation checks the root with rootOpens(), splits
 * the section into a key path and hands it to the store; Value() and setValue() also convert
 * between stored bytes and variants. The type is shared state: a successful Value() sets it, and
 * the next setValue() writes by it. Failed changes are thrown as errors, while reads fall back to
 * the default or an empty list.
 */
#include "core/cRegistry.h"

#include <exception>

#include "core/Errors.h"
#include "core/Numbers.h"

namespace vx {

std::string RegistryVariantText(const RegistryVariant& v) {
    if (const auto* s = std::get_if<std::string>(&v)) return *s;
    if (const auto* n = std::get_if<int16_t>(&v)) return IntText(*n);
    if (const auto* n = std::get_if<int32_t>(&v)) return IntText(*n);
    if (const auto* d = std::get_if<double>(&v)) return NumberText(*d);
    if (const auto* b = std::get_if<std::vector<uint8_t>>(&v)) return std::string(b->begin(), b->end());
    return {};
}

// The store is bound here for the life of the object, so a later setUserRegistry() does not
// redirect it.
cRegistry::cRegistry() : cRegistry(UserRegistry()) {}

cRegistry::cRegistry(RegistryStore& store) : store_(store) {}

// A part is added only when it has characters, so leading, doubled and trailing separators vanish:
// "\A\\B\" gives {A, B}. A text of separators alone gives the empty path, which stores treat as
// the root.
RegistryKeyPath cRegistry::KeyPath(const std::string& sSectionKey) {
    RegistryKeyPath parts;
    std::string part;
    for (const char c : sSectionKey) {
        if (c == '\\') {
            if (!part.empty()) parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty()) parts.push_back(part);
    return parts;
}

void cRegistry::failRegistry(const std::string& text) const { fail(ErrRegistry, text, RegistryErrorSource); }

// Moves each byte to its mirrored place: 0x11223344 gives 0x44000000, 0x00330000, 0x00002200 and
// 0x00000011, which combine to 0x44332211.
uint32_t cRegistry::SwapDwordBytes(uint32_t n) {
    return ((n & 0xFFu) << 24) | ((n & 0xFF00u) << 8) | ((n >> 8) & 0xFF00u) | (n >> 24);
}

bool cRegistry::KeyExists() const { return rootOpens() && store_.keyExists(path()); }

RegistryVariant cRegistry::Value() {
    if (!rootOpens()) return default_;
    const std::optional<RegistryData> data = store_.value(path(), valueKey_);
    if (!data) return default_;
    // Set only once a value was found, so falling back to the default leaves the caller's type
    // alone.
    valueType_ = data->type;
    const std::string& bytes = data->bytes;
    switch (data->type) {
        case REG_SZ:
        case REG_EXPAND_SZ:
        case REG_MULTI_SZ:
            // Drops the last byte, the terminator, and keeps zeros before it. The empty test
            // prevents size() - 1 from wrapping around.
            return bytes.empty() ? std::string() : bytes.substr(0, bytes.size() - 1);
        case REG_DWORD:
        case REG_DWORD_BIG_ENDIAN: {
            uint32_t n = 0;
            // Reads the lowest byte first and treats missing bytes as zero, so 2C 01 alone gives
            // 300. Bytes beyond the fourth are ignored.
            for (size_t i = 0; i < 4 && i < bytes.size(); ++i)
                n |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
            // A big-endian 300 is stored as 00 00 01 2C; the loop reads that as 0x2C010000 and the
            // swap turns it into 0x0000012C.
            if (data->type == REG_DWORD_BIG_ENDIAN) n = SwapDwordBytes(n);
            return static_cast<int32_t>(n);
        }
        default: {
            std::vector<uint8_t> array(bytes.begin(), bytes.end());
            array.push_back(0);
            return array;
        }
    }
}

void cRegistry::setValue(const RegistryVariant& vValue) {
    const std::string failedText = "Failed to set registry value Key: '" + IntText(classKey_) +
                                   "',Section: '" + sectionKey_ + "',Key: '" + valueKey_ + "' to value: '" +
                                   RegistryVariantText(lastValue_) + "'";
    const RegistryKeyPath key = path();
    // The key is created before the value is looked at, so it exists afterwards even when the type
    // or value leads to no write.
    if (!rootOpens() || !store_.createKey(key)) failRegistry(failedText);
    std::optional<RegistryData> data;
    switch (valueType_) {
        case REG_SZ:
        case REG_EXPAND_SZ: {
            const std::string text = RegistryVariantText(vValue);
            // The second search starts two places on, so at least one character must stand between
            // the signs: "%A%" becomes REG_EXPAND_SZ, while "%%" and "100%" stay REG_SZ.
            const size_t percent = text.find('%');
            const bool expand =
                percent != std::string::npos && text.find('%', percent + 2) != std::string::npos;
            data = RegistryData{expand ? REG_EXPAND_SZ : REG_SZ, text + '\0'};
            break;
        }
        case REG_BINARY: {
            const auto* array = std::get_if<std::vector<uint8_t>>(&vValue);
            // fail() throws, so the pointer is not null below.
            if (!array) fail(ErrRegistry, "", "");
            data = RegistryData{REG_BINARY, std::string(array->begin(), array->end())};
            break;
        }
        case REG_DWORD:
        case REG_DWORD_BIG_ENDIAN: {
            int32_t n;
            if (const auto* n16 = std::get_if<int16_t>(&vValue))
                n = *n16;
            else if (const auto* n32 = std::get_if<int32_t>(&vValue))
                n = *n32;
            else
                break;
            // A 16-bit number was widened with its sign, so -1 is stored as four FF bytes. The
            // lowest byte goes first and the type is REG_DWORD, also when the big-endian type is
            // set: 300 gives 2C 01 00 00.
            std::string bytes(4, '\0');
            for (int i = 0; i < 4; ++i)
                bytes[static_cast<size_t>(i)] =
                    static_cast<char>((static_cast<uint32_t>(n) >> (8 * i)) & 0xFF);
            data = RegistryData{REG_DWORD, bytes};
            break;
        }
        // Includes type 0, which a new object starts with, so ValueType has to be set, or taken
        // over from a read, before a value can be written.
        default:
            break;
    }
    if (data && !store_.setValue(key, valueKey_, *data)) failRegistry(failedText);
    lastValue_ = vValue;
}

bool cRegistry::CreateKey() {
    if (!rootOpens() || !store_.createKey(path()))
        failRegistry("Failed to create registry Key: '" + sectionKey_);
    return true;
}

bool cRegistry::DeleteKey() {
    if (!rootOpens() || !store_.deleteKey(path()))
        failRegistry("Failed to delete registry Key: '" + IntText(classKey_) + "',Section: '" + sectionKey_);
    return true;
}

bool cRegistry::DeleteValue() {
    const RegistryKeyPath key = path();
    // Tested apart from the deletion so that a missing key and a missing value get different
    // messages.
    if (!rootOpens() || !store_.keyExists(key))
        failRegistry("Failed to open key '" + IntText(classKey_) + "',Section: '" + sectionKey_ +
                     "' for delete access");
    if (!store_.deleteValue(key, valueKey_))
        failRegistry("Failed to delete registry Key: '" + IntText(classKey_) + "',Section: '" + sectionKey_ +
                     "',Key: '" + valueKey_);
    return true;
}

bool cRegistry::EnumerateValues(std::vector<std::string>& sKeyNames, int32_t& iKeyCount) {
    // Results are cleared first, so a key that cannot be opened gives an empty list and a count of
    // 0 while the call still returns true.
    iKeyCount = 0;
    sKeyNames.clear();
    if (!KeyExists()) return true;
    sKeyNames = store_.valueNames(path());
    iKeyCount = static_cast<int32_t>(sKeyNames.size());
    return true;
}

bool cRegistry::EnumerateSections(std::vector<std::string>& sSect, int32_t& iSectCount) {
    iSectCount = 0;
    sSect.clear();
    try {
        if (!KeyExists()) return true;
        sSect = store_.subkeyNames(path());
        iSectCount = static_cast<int32_t>(sSect.size());
    } catch (const std::exception& e) {
        // Turns any standard exception from the store into the enumeration error and keeps its
        // text.
        fail(ErrRegistryEnumerate, e.what(), RegistryErrorSource);
    }
    return true;
}

void cRegistry::CreateEXEAssociation(const std::string& sExePath, const std::string& sClassName,
                                     const std::string& sClassDescription, const std::string& sAssociation,
                                     int32_t lDefaultIconIndex) {
    // This root fails rootOpens(), so the first put() below throws from setValue(). The object
    // keeps the changed ClassKey, ValueKey and SectionKey; for the extension "txt", SectionKey is
    // then ".txt".
    classKey_ = HKEY_CLASSES_ROOT;
    valueKey_.clear();
    const std::string command = sExePath + " \"%1\"";
    const auto put = [this](const std::string& key, const std::string& text) {
        sectionKey_ = key;
        setValue(text);
    };
    put("." + sAssociation, sClassName);
    put("." + sAssociation + "\\shell\\open\\command", command);
    put(sClassName, sClassDescription);
    put(sClassName + "\\shell\\open\\command", command);
    if (lDefaultIconIndex >= 0)
        put(sClassName + "\\DefaultIcon", sExePath + "," + IntText(lDefaultIconIndex));
}

}  // namespace vx
