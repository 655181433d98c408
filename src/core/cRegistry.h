#pragma once
// cRegistry: keys and values of the current user's registry through a property-driven interface.
// The caller sets the root (ClassKey), the key path (SectionKey, parts separated by "\"), the value
// name (ValueKey, "" for the key's default value) and, for writing, ValueType, then reads or assigns
// Value. The registry is the program's RegistryStore (a settings file in the program folder).
//
// HKEY_CURRENT_USER is the only root: under any other ClassKey no key can be opened or created, so
// reads give Default and writes fail. Failures are CommandErrors with source RegistryErrorSource:
// ErrRegistry (26001) with the texts below, and ErrRegistryEnumerate for a failure inside
// EnumerateSections.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "core/RegistryStore.h"

namespace vx {

constexpr const char* RegistryErrorSource = "vextorin.cRegistry";
constexpr int ErrRegistry = 26001;
constexpr int ErrRegistryEnumerate = static_cast<int>(0x800469AAu);

// The root keys, as 32-bit signed handles (HKEY_CURRENT_USER shows as -2147483647).
constexpr int32_t HKEY_CLASSES_ROOT = static_cast<int32_t>(0x80000000u);
constexpr int32_t HKEY_CURRENT_USER = static_cast<int32_t>(0x80000001u);

// A value as the class takes and gives it: Empty, a 16- or 32-bit whole number, a double, a text
// (REG_MULTI_SZ keeps the zero characters between its items) or a byte array.
using RegistryVariant =
    std::variant<std::monostate, int16_t, int32_t, double, std::string, std::vector<uint8_t>>;

// A value as text: "" for Empty, whole numbers in decimal, doubles as number texts, byte arrays as
// the characters of their bytes.
std::string RegistryVariantText(const RegistryVariant& v);

class cRegistry {
public:
    cRegistry();  // on the program's registry (UserRegistry())
    explicit cRegistry(RegistryStore& store);

    int32_t ClassKey() const { return classKey_; }
    void setClassKey(int32_t eKey) { classKey_ = eKey; }
    const std::string& SectionKey() const { return sectionKey_; }
    void setSectionKey(const std::string& sSectionKey) { sectionKey_ = sSectionKey; }
    const std::string& ValueKey() const { return valueKey_; }
    void setValueKey(const std::string& sValueKey) { valueKey_ = sValueKey; }
    int32_t ValueType() const { return valueType_; }
    void setValueType(int32_t eValueType) { valueType_ = eValueType; }
    const RegistryVariant& Default() const { return default_; }
    void setDefault(const RegistryVariant& vDefault) { default_ = vDefault; }

    // True when SectionKey can be opened under ClassKey.
    bool KeyExists() const;

    // The value ValueKey of SectionKey, read by its stored type, which ValueType then holds: texts
    // without their terminating zero (REG_EXPAND_SZ as written, never expanded), numbers (a
    // big-endian one with its bytes reversed), and every other type as the stored bytes followed by
    // one zero. A missing key or value gives Default and leaves ValueType.
    RegistryVariant Value();
    // Writes vValue by ValueType, creating SectionKey first: texts as REG_SZ, or REG_EXPAND_SZ when
    // a "%" is followed, from two characters on, by another; byte arrays as REG_BINARY (anything
    // else fails with 26001 and no text); whole numbers as REG_DWORD (for REG_DWORD_BIG_ENDIAN too;
    // other values write nothing); any other type writes nothing. A key that cannot be created, or
    // a write that fails, is 26001 "Failed to set registry value Key: '...".
    void setValue(const RegistryVariant& vValue);

    bool CreateKey();    // 26001 "Failed to create registry Key: '" + SectionKey
    bool DeleteKey();    // a key without subkeys; 26001 "Failed to delete registry Key: '..."
    bool DeleteValue();  // 26001 "Failed to open key '..." or "Failed to delete registry Key: '..."
    // The names of SectionKey's values or subkeys; nothing found for a key that cannot be opened.
    bool EnumerateValues(std::vector<std::string>& sKeyNames, int32_t& iKeyCount);
    bool EnumerateSections(std::vector<std::string>& sSect, int32_t& iSectCount);
    // Registers a file extension for a program under HKEY_CLASSES_ROOT, by assigning Value with the
    // ValueType in force: so its first write fails with 26001 and nothing is registered.
    void CreateEXEAssociation(const std::string& sExePath, const std::string& sClassName,
                              const std::string& sClassDescription, const std::string& sAssociation,
                              int32_t lDefaultIconIndex);

    static uint32_t SwapDwordBytes(uint32_t n);
    // The parts of a key path as SectionKey names them ("\" between parts, empty parts skipped).
    static RegistryKeyPath KeyPath(const std::string& sSectionKey);

private:
    RegistryKeyPath path() const { return KeyPath(sectionKey_); }
    bool rootOpens() const { return classKey_ == HKEY_CURRENT_USER; }
    [[noreturn]] void failRegistry(const std::string& text) const;

    RegistryStore& store_;
    int32_t classKey_ = 0;
    std::string sectionKey_;
    std::string valueKey_;
    RegistryVariant lastValue_;
    RegistryVariant default_;
    int32_t valueType_ = 0;
};

}  // namespace vx
