#pragma once
// Where cRegistry keeps its keys and values: the current user's registry of the program, held in one
// INI file of the program folder (SettingsFileStore), or in memory for tests (MemoryRegistryStore).
//
// A key is a path of names (the parts of "Software\Corvalane\Filtrexo"); a created key exists even
// with no values. A value keeps its registry type and its bytes exactly as written. Names of keys
// and values are case-sensitive; the empty value name is the key's default value.
#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QSettings;

namespace vx {

// The registry value types.
enum RegistryValueType : int32_t {
    REG_NONE = 0,
    REG_SZ = 1,
    REG_EXPAND_SZ = 2,
    REG_BINARY = 3,
    REG_DWORD = 4,
    REG_DWORD_BIG_ENDIAN = 5,
    REG_MULTI_SZ = 7,
};

struct RegistryData {
    int32_t type = REG_NONE;
    std::string bytes;
    bool operator==(const RegistryData& o) const { return type == o.type && bytes == o.bytes; }
};

using RegistryKeyPath = std::vector<std::string>;

class RegistryStore {
public:
    virtual ~RegistryStore() = default;

    virtual bool keyExists(const RegistryKeyPath& key) = 0;
    // Creates the key and its missing parents; true when the key exists afterwards.
    virtual bool createKey(const RegistryKeyPath& key) = 0;
    // Deletes a key that has no subkeys; false for a missing key or one with subkeys.
    virtual bool deleteKey(const RegistryKeyPath& key) = 0;
    // The value, or nothing when the key or the value is missing or the store cannot be read.
    virtual std::optional<RegistryData> value(const RegistryKeyPath& key, const std::string& name) = 0;
    // Writes the value into an existing key; false when the write failed.
    virtual bool setValue(const RegistryKeyPath& key, const std::string& name, const RegistryData& data) = 0;
    virtual bool deleteValue(const RegistryKeyPath& key, const std::string& name) = 0;
    // The names of a key's values and of its subkeys (none for a missing key).
    virtual std::vector<std::string> valueNames(const RegistryKeyPath& key) = 0;
    virtual std::vector<std::string> subkeyNames(const RegistryKeyPath& key) = 0;
    // Every value of a key, read in one pass over the store, for a reader of many values; nothing
    // for a missing key. `failure` is why the store cannot be read ("" when it can; then nothing).
    virtual std::map<std::string, RegistryData> values(const RegistryKeyPath& key, std::string& failure);

    // Why the store cannot be read now, or "" when it can (a missing file is an empty store).
    virtual std::string readFailure() { return {}; }
    // Why the last failed operation failed.
    const std::string& lastFailure() const { return lastFailure_; }
    // The name the store shows in messages (its file).
    virtual std::string displayName() const = 0;

protected:
    bool failed(const std::string& reason) {
        lastFailure_ = reason;
        return false;
    }

private:
    std::string lastFailure_;
};

// Keys and values in memory; `readOnly` refuses every change, as a file that cannot be written.
class MemoryRegistryStore : public RegistryStore {
public:
    bool readOnly = false;

    MemoryRegistryStore() = default;
    // A store holding one key (and its parents) with these values: a copy read once, for reading
    // many of its values through cRegistry. A copy of no values holds no key.
    MemoryRegistryStore(const RegistryKeyPath& key, std::map<std::string, RegistryData> values);

    bool keyExists(const RegistryKeyPath& key) override;
    bool createKey(const RegistryKeyPath& key) override;
    bool deleteKey(const RegistryKeyPath& key) override;
    std::optional<RegistryData> value(const RegistryKeyPath& key, const std::string& name) override;
    bool setValue(const RegistryKeyPath& key, const std::string& name, const RegistryData& data) override;
    bool deleteValue(const RegistryKeyPath& key, const std::string& name) override;
    std::vector<std::string> valueNames(const RegistryKeyPath& key) override;
    std::vector<std::string> subkeyNames(const RegistryKeyPath& key) override;
    std::string displayName() const override { return "the registry in memory"; }

private:
    std::map<RegistryKeyPath, std::map<std::string, RegistryData>> keys_;
};

// Keys and values in an INI file through QSettings. Every operation opens the file afresh and a
// change is written at once (QSettings replaces the file only when the whole file was written).
// A file larger than MaxBytes, or one that cannot be read, is refused before QSettings reads it:
// reads find nothing and writes fail. A file whose permissions allow no writing is not written.
//
// In the file a key is a group and a value an entry. Names are escaped so that every name reads
// back unchanged: a key part is "k" and a value name "v", each followed by the name with every byte
// that is not a letter or digit written as "_" and two hex digits; an entry "exists" marks a
// created key. An entry holds "<type>:<text>" for strings and numbers, or "<type>#<hex bytes>"; an
// entry in no such form reads as a string (REG_SZ) of its text.
class SettingsFileStore : public RegistryStore {
public:
    static constexpr int64_t MaxBytes = int64_t(16) * 1024 * 1024;

    explicit SettingsFileStore(QString path) : path_(std::move(path)) {}
    const QString& path() const { return path_; }

    bool keyExists(const RegistryKeyPath& key) override;
    bool createKey(const RegistryKeyPath& key) override;
    bool deleteKey(const RegistryKeyPath& key) override;
    std::optional<RegistryData> value(const RegistryKeyPath& key, const std::string& name) override;
    bool setValue(const RegistryKeyPath& key, const std::string& name, const RegistryData& data) override;
    bool deleteValue(const RegistryKeyPath& key, const std::string& name) override;
    std::vector<std::string> valueNames(const RegistryKeyPath& key) override;
    std::vector<std::string> subkeyNames(const RegistryKeyPath& key) override;
    std::map<std::string, RegistryData> values(const RegistryKeyPath& key, std::string& failure) override;
    std::string readFailure() override;
    std::string displayName() const override;

private:
    bool writable();
    // The file opened for reading, or null with `failure` set when it cannot be read.
    std::unique_ptr<QSettings> open(std::string& failure);
    QString path_;
};

// The program's registry: the settings file "registry.ini" in the program folder, unless a test
// installed another store.
RegistryStore& UserRegistry();
// Installs a store (not owned) as the program's registry; null returns to the settings file.
void setUserRegistry(RegistryStore* store);

}  // namespace vx
