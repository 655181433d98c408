// The registry class on both stores: in memory and on a real settings file.
#include "core/cRegistry.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Errors.h"
#include "core/RegistryStore.h"
#include "support/FileHelpers.h"
#include "support/TestFolder.h"

using namespace vx;
using vxtest::errorNumberOf;

namespace {

// One way of making a store, used as the test parameter. The folder is passed to every factory,
// though the memory store has no use for it.
struct StoreKind {
    const char* name;
    std::function<std::unique_ptr<RegistryStore>(const std::string& folder)> make;
};

void PrintTo(const StoreKind& k, std::ostream* os) { *os << k.name; }

const StoreKind kMemory{"memory", [](const std::string&) { return std::make_unique<MemoryRegistryStore>(); }};
const StoreKind kFile{
    "settings_file", [](const std::string& folder) {
        return std::make_unique<SettingsFileStore>(QString::fromStdString(folder + "/registry.ini"));
    }};

// Runs each test once per store kind, on a new store in its own temporary folder. Tests mostly
// write and read through cRegistry, and go to the store directly to see what was really kept or to
// plant data the class would not write itself.
class Registry : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override {
        folder = vxtest::makeTempDir("registry");
        store = GetParam().make(folder);
    }
    // Every object made here works on the fixture's one store, so a value written through one can
    // be seen through another. The root is the current user's, the one that can be opened.
    cRegistry at(const std::string& section, const std::string& name) {
        cRegistry reg(*store);
        reg.setClassKey(HKEY_CURRENT_USER);
        reg.setSectionKey(section);
        reg.setValueKey(name);
        return reg;
    }
    // Makes the store refuse every change.
    void makeReadOnly() {
        // The memory store has a flag for this, while the settings file is made read-only on disk.
        // The file has to exist by then, so a test writes something before calling this. The
        // static_cast below holds because the suite runs with just these two kinds of store.
        if (auto* memory = dynamic_cast<MemoryRegistryStore*>(store.get())) {
            memory->readOnly = true;
            return;
        }
        const QString path = static_cast<SettingsFileStore*>(store.get())->path();
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    }
    std::string folder;
    std::unique_ptr<RegistryStore> store;
};

}  // namespace

// A miss hands back the default in the default's own type, even though REG_MULTI_SZ was set. With
// nothing read, there is no stored type to replace the one that was set.
TEST_P(Registry, AMissReturnsTheDefaultAndKeepsTheType) {
    cRegistry reg = at("Software\\Nothing", "CustomFilters");
    reg.setValueType(REG_MULTI_SZ);
    reg.setDefault(int32_t{0});
    EXPECT_EQ(reg.Value(), RegistryVariant(int32_t{0}));
    EXPECT_EQ(reg.ValueType(), REG_MULTI_SZ);
    reg.setDefault(std::string("none"));
    EXPECT_EQ(reg.Value(), RegistryVariant(std::string("none")));
    EXPECT_FALSE(reg.KeyExists());
}

TEST_P(Registry, EveryTypeReadsBackAsWritten) {
    struct Case {
        int32_t type;
        RegistryVariant written;
        int32_t storedType;
        RegistryVariant read;
    };
    std::vector<uint8_t> bytes;
    for (int i = 0; i < 98; ++i) bytes.push_back(static_cast<uint8_t>(i));
    // Binary data reads back with one zero byte added, so the 98 bytes written are expected as 99.
    std::vector<uint8_t> bytesRead = bytes;
    bytesRead.push_back(0);
    // For text, the stored type follows the content and not the type asked for. "%A%" has a name
    // between percent signs and becomes REG_EXPAND_SZ even when REG_SZ was set, while "plain"
    // becomes REG_SZ even when REG_EXPAND_SZ was set. "50%" and "%%" enclose no name and stay
    // REG_SZ. The 16-bit 300 comes back as a 32-bit number.
    const Case cases[] = {
        {REG_SZ, std::string("50%"), REG_SZ, std::string("50%")},
        {REG_SZ, std::string("%%"), REG_SZ, std::string("%%")},
        {REG_SZ, std::string("%A%"), REG_EXPAND_SZ, std::string("%A%")},
        {REG_EXPAND_SZ, std::string("plain"), REG_SZ, std::string("plain")},
        {REG_SZ, std::string("%HOME%"), REG_EXPAND_SZ, std::string("%HOME%")},
        {REG_SZ, int32_t{-12}, REG_SZ, std::string("-12")},
        {REG_SZ, std::string(), REG_SZ, std::string()},
        {REG_BINARY, bytes, REG_BINARY, bytesRead},
        {REG_DWORD, int32_t{-7}, REG_DWORD, int32_t{-7}},
        {REG_DWORD, int16_t{300}, REG_DWORD, int32_t{300}},
        {REG_DWORD_BIG_ENDIAN, int32_t{7}, REG_DWORD, int32_t{7}},
    };
    for (const Case& c : cases) {
        // Each round overwrites the same value, so the new type and data have to replace the old
        // ones completely.
        cRegistry reg = at("Software\\Corvalane\\Filtrexo", "value");
        reg.setValueType(c.type);
        reg.setValue(c.written);
        const std::optional<RegistryData> stored =
            store->value({"Software", "Corvalane", "Filtrexo"}, "value");
        ASSERT_TRUE(stored) << RegistryVariantText(c.written);
        EXPECT_EQ(stored->type, c.storedType) << RegistryVariantText(c.written);
        // Clearing the type first means the type checked below can only have come from the read.
        reg.setValueType(0);
        EXPECT_EQ(reg.Value(), c.read) << RegistryVariantText(c.written);
        EXPECT_EQ(reg.ValueType(), c.storedType);
    }
    // A binary value of 98 bytes is stored as those 98 bytes; a number as 4 little-endian bytes.
    cRegistry reg = at("Software\\B", "bin");
    reg.setValueType(REG_BINARY);
    reg.setValue(bytes);
    EXPECT_EQ(store->value({"Software", "B"}, "bin")->bytes.size(), 98u);
    reg.setValueType(REG_DWORD);
    reg.setValue(int32_t{0x01020304});
    EXPECT_EQ(store->value({"Software", "B"}, "bin")->bytes, std::string("\x04\x03\x02\x01", 4));
}

TEST_P(Registry, StoredValuesOfOtherWritersReadByTheirType) {
    // These values go straight into the store, past the class, so they can have types and layouts
    // the class itself does not write.
    ASSERT_TRUE(store->createKey({"K"}));
    // The length is given because the text would otherwise end at its first zero byte. The bytes
    // 00 00 00 01 read as 1 when the highest byte comes first; read the other way round they would
    // give 16777216.
    ASSERT_TRUE(store->setValue({"K"}, "big", {REG_DWORD_BIG_ENDIAN, std::string("\0\0\0\1", 4)}));
    ASSERT_TRUE(store->setValue({"K"}, "empty", {REG_SZ, ""}));
    ASSERT_TRUE(store->setValue({"K"}, "list", {REG_MULTI_SZ, std::string("a\0b\0\0", 5)}));
    ASSERT_TRUE(store->setValue({"K"}, "other", {REG_NONE, "xy"}));
    cRegistry reg = at("K", "big");
    EXPECT_EQ(reg.Value(), RegistryVariant(int32_t{1}));
    EXPECT_EQ(reg.ValueType(), REG_DWORD_BIG_ENDIAN);
    reg.setValueKey("empty");
    EXPECT_EQ(reg.Value(), RegistryVariant(std::string()));
    reg.setValueKey("list");
    // Just one closing zero is taken off: the five stored bytes come back as four, with the zero
    // between "a" and "b" kept.
    EXPECT_EQ(reg.Value(), RegistryVariant(std::string("a\0b\0", 4)));
    reg.setValueKey("other");
    // A type with no reading of its own comes back as bytes, with the same added zero as binary
    // data.
    EXPECT_EQ(reg.Value(), RegistryVariant(std::vector<uint8_t>{'x', 'y', 0}));
}

TEST_P(Registry, NamesReadBackUnchanged) {
    // The names use characters that carry meaning in a settings file or a path, such as brackets,
    // "=", ";", "#", a leading blank and a backslash. "Weight" and "weight" have to remain two
    // values, and the empty name is a value like the others.
    const std::vector<std::string> names = {"",       "Weight", "weight", "a/b",   "back\\slash", "%HOME%",
                                            "x = y;", "[sec]",  "#hash",  " lead", "caf\xc3\xa9", "_5F"};
    // A section is split at backslashes only, so "Odd Key/With=Marks" is a single key despite its
    // slash.
    cRegistry reg = at("Software\\Odd Key/With=Marks\\caf\xc3\xa9", "");
    reg.setValueType(REG_SZ);
    for (const std::string& name : names) {
        reg.setValueKey(name);
        reg.setValue("is " + name);
    }
    for (const std::string& name : names) {
        reg.setValueKey(name);
        EXPECT_EQ(reg.Value(), RegistryVariant("is " + name)) << name;
    }
    std::vector<std::string> listed;
    int32_t count = -1;
    EXPECT_TRUE(reg.EnumerateValues(listed, count));
    EXPECT_EQ(count, static_cast<int32_t>(names.size()));
    // Both lists are sorted because the order of enumeration is not part of what is checked.
    std::sort(listed.begin(), listed.end());
    std::vector<std::string> sorted = names;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(listed, sorted);

    cRegistry parent = at("Software", "");
    EXPECT_TRUE(parent.EnumerateSections(listed, count));
    // Only direct children are listed, so the key one level further down does not appear. The
    // vector still held the value names, which the call has to replace.
    EXPECT_EQ(listed, (std::vector<std::string>{"Odd Key/With=Marks"}));
}

TEST_P(Registry, AKeysValuesReadInOnePassAreTheValuesReadOneByOne) {
    const RegistryKeyPath key{"Software", "Corvalane", "Filtrexo"};
    // Starting from a text that is not empty shows that the call clears it when nothing goes
    // wrong.
    std::string failure = "unset";
    EXPECT_TRUE(store->values(key, failure).empty()) << "a missing key";
    EXPECT_EQ(failure, "");
    cRegistry reg = at("Software\\Corvalane\\Filtrexo", "CustomFilters");
    reg.setValueType(REG_DWORD);
    reg.setValue(int32_t{-3});
    reg.setValueType(REG_SZ);
    for (const std::string name : {"Filter1", "", "50%", "%HOME%", "a/b"}) {
        reg.setValueKey(name);
        reg.setValue("is " + name);
    }
    reg.setValueKey("Values");
    reg.setValueType(REG_BINARY);
    reg.setValue(std::vector<uint8_t>{1, 0, 255});
    // The subkey has the same name as the value "Filter1", which shows that keys and values do not
    // collide.
    cRegistry sub = at("Software\\Corvalane\\Filtrexo\\Filter1", "Weight");
    sub.setValueType(REG_DWORD);
    sub.setValue(int32_t{7});

    const std::map<std::string, RegistryData> found = store->values(key, failure);
    EXPECT_EQ(failure, "");
    std::map<std::string, RegistryData> oneByOne;
    for (const std::string& name : store->valueNames(key)) oneByOne.emplace(name, *store->value(key, name));
    EXPECT_EQ(found, oneByOne);
    // The seven are CustomFilters, the five names from the loop, and Values.
    EXPECT_EQ(found.size(), 7u) << "the subkey's values are not among them";
    // As a 32-bit number -3 is 0xFFFFFFFD, stored lowest byte first as fd ff ff ff.
    EXPECT_EQ(found.at("CustomFilters"), (RegistryData{REG_DWORD, std::string("\xfd\xff\xff\xff", 4)}));
    EXPECT_EQ(found.at("%HOME%").type, REG_EXPAND_SZ);

    // A copy in memory reads back through the class as the store does.
    MemoryRegistryStore copy(key, found);
    cRegistry fromCopy(copy);
    fromCopy.setClassKey(HKEY_CURRENT_USER);
    fromCopy.setSectionKey("Software\\Corvalane\\Filtrexo");
    for (const auto& entry : found) {
        fromCopy.setValueKey(entry.first);
        reg.setValueKey(entry.first);
        EXPECT_EQ(fromCopy.Value(), reg.Value()) << entry.first;
    }
}

TEST_P(Registry, KeysAreCreatedEnumeratedAndDeleted) {
    cRegistry reg = at("A\\B\\C", "v");
    // Creating the deepest key also creates "A" and "A\B" above it, which the next checks rely on.
    EXPECT_TRUE(reg.CreateKey());
    EXPECT_TRUE(reg.KeyExists()) << "a created key exists with no values";
    EXPECT_TRUE(at("A\\B", "").KeyExists());
    std::vector<std::string> names;
    int32_t count = 0;
    at("A", "").EnumerateSections(names, count);
    EXPECT_EQ(names, (std::vector<std::string>{"B"}));
    EXPECT_EQ(errorNumberOf([&] { at("A\\B", "").DeleteKey(); }), ErrRegistry) << "it has a subkey";
    reg.setValueType(REG_DWORD);
    reg.setValue(int32_t{5});
    EXPECT_TRUE(reg.DeleteValue());
    // No default was set on this object, so a miss gives an empty variant.
    EXPECT_EQ(reg.Value(), RegistryVariant());
    try {
        reg.DeleteValue();
        FAIL() << "deleted a missing value";
    } catch (const CommandError& e) {
        // The key number is HKEY_CURRENT_USER, 0x80000001, printed as a signed 32-bit number.
        EXPECT_EQ(std::string(e.what()),
                  "Failed to delete registry Key: '-2147483647',Section: 'A\\B\\C',Key: 'v");
    }
    EXPECT_TRUE(reg.DeleteKey());
    EXPECT_FALSE(reg.KeyExists());
    // The vector still holds "B" and the count is still 1 from the earlier enumeration, so a
    // missing key has to reset both.
    at("Nowhere", "").EnumerateValues(names, count);
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(names.empty());
    try {
        at("Nowhere", "v").DeleteValue();
        FAIL() << "opened a missing key";
    } catch (const CommandError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Failed to open key '-2147483647',Section: 'Nowhere' for delete access");
        EXPECT_EQ(e.source(), "vextorin.cRegistry");
    }
}

TEST_P(Registry, WritesThatCannotBeMadeFailWithTheirText) {
    cRegistry reg = at("Software\\Corvalane\\Filtrexo", "Weight");
    reg.setValueType(REG_DWORD);
    // This write creates the settings file that is then made read-only, and leaves 44 as the value
    // that has to survive the refused write.
    reg.setValue(int32_t{44});
    makeReadOnly();
    try {
        reg.setValue(int32_t{12});
        FAIL() << "wrote to a read-only registry";
    } catch (const CommandError& e) {
        EXPECT_EQ(e.number(), 26001);
        EXPECT_EQ(e.source(), "vextorin.cRegistry");
        EXPECT_EQ(
            std::string(e.what()),
            "Failed to set registry value Key: '-2147483647',Section: 'Software\\Corvalane\\Filtrexo',Key: "
            "'Weight' to value: '44'");
    }
    EXPECT_EQ(reg.Value(), RegistryVariant(int32_t{44}));
    EXPECT_FALSE(store->lastFailure().empty());

    // A byte-array type with something else fails without a text.
    reg.setValueType(REG_BINARY);
    try {
        reg.setValue(std::string("abc"));
        FAIL();
    } catch (const CommandError& e) {
        EXPECT_EQ(e.number(), 26001);
        EXPECT_EQ(std::string(e.what()), "");
    }
}

TEST_P(Registry, OnlyTheCurrentUsersRootOpens) {
    cRegistry user = at("Software\\S", "v");
    user.setValueType(REG_SZ);
    user.setValue(std::string("kept"));
    cRegistry other(*store);
    // The section and value name are the same as the user's, so finding the default shows that the
    // two roots are kept apart.
    other.setClassKey(HKEY_CLASSES_ROOT);
    other.setSectionKey("Software\\S");
    other.setValueKey("v");
    other.setDefault(std::string("default"));
    EXPECT_FALSE(other.KeyExists());
    EXPECT_EQ(other.Value(), RegistryVariant(std::string("default")));
    other.setValueType(REG_SZ);
    EXPECT_EQ(errorNumberOf([&] { other.setValue(std::string("x")); }), ErrRegistry);
    try {
        other.CreateKey();
        FAIL();
    } catch (const CommandError& e) {
        EXPECT_EQ(std::string(e.what()), "Failed to create registry Key: 'Software\\S");
    }

    // The file association is written under HKEY_CLASSES_ROOT: its first write fails, nothing is
    // registered.
    cRegistry association(*store);
    association.setValueType(REG_SZ);
    try {
        association.CreateEXEAssociation("/usr/bin/vextorin", "Vextorin.Project", "Vextorin project", "prj",
                                         0);
        FAIL();
    } catch (const CommandError& e) {
        EXPECT_EQ(e.number(), 26001);
        EXPECT_EQ(std::string(e.what()),
                  "Failed to set registry value Key: '-2147483648',Section: '.prj',Key: '' to value: ''");
    }
    // The empty path lists the top of the store. Only "Software" may be there: a ".prj" key would
    // mean the failed association had left something behind.
    EXPECT_EQ(store->subkeyNames({}), (std::vector<std::string>{"Software"}));
    EXPECT_EQ(user.Value(), RegistryVariant(std::string("kept")));
}

// The kind's name becomes part of the test name, where GoogleTest allows only letters, digits and
// underscores, and it has to be unique.
INSTANTIATE_TEST_SUITE_P(Stores, Registry, ::testing::Values(kMemory, kFile),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsFile, FilesThatCannotBeReadAreRefusedUnread) {
    const std::string folder = vxtest::makeTempDir("settingsfile");
    SettingsFileStore missing(QString::fromStdString(folder + "/none.ini"));
    EXPECT_EQ(missing.readFailure(), "") << "a missing file is an empty store";
    EXPECT_FALSE(missing.value({"K"}, "v"));

    // A directory bearing the file's name exists but cannot be read as a file, unlike the missing
    // file above, which counts as empty.
    QDir().mkpath(QString::fromStdString(folder + "/folder.ini"));
    SettingsFileStore aFolder(QString::fromStdString(folder + "/folder.ini"));
    EXPECT_NE(aFolder.readFailure(), "");
    EXPECT_FALSE(aFolder.createKey({"K"}));

    const QString bigPath = QString::fromStdString(folder + "/big.ini");
    {
        // The inner block closes the file, and so flushes it, before the store opens it.
        QFile big(bigPath);
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        // These 15 bytes are a well-formed entry for value "v" of key "K". Not finding it later
        // shows that the file was refused as a whole, and the 15 returns in the size check. The 17
        // MiB of "#" that follow push the file past the 16 MiB limit.
        const QByteArray line = "[kK]\nvv=1:text\n";
        big.write(line);
        big.write(QByteArray(17 * 1024 * 1024, '#'));
    }
    SettingsFileStore large(bigPath);
    EXPECT_EQ(large.readFailure(), "it is larger than 16 MiB");
    EXPECT_FALSE(large.value({"K"}, "v"));
    std::string failure;
    EXPECT_TRUE(large.values({"K"}, failure).empty());
    EXPECT_EQ(failure, "it is larger than 16 MiB");
    EXPECT_FALSE(large.setValue({"K"}, "v", {REG_SZ, std::string("x\0", 2)}));
    EXPECT_EQ(QFileInfo(bigPath).size(), 17 * 1024 * 1024 + 15) << "nothing written";
    EXPECT_EQ(large.displayName(), "big.ini");
}

TEST(SettingsFile, EntriesWrittenByHandAreTaken) {
    const std::string path = vxtest::makeTempDir("byhand") + "/registry.ini";
    // Key names carry a leading "k" and value names a leading "v". A type number followed by ":"
    // introduces text and by "#" hex bytes, so "4:12" is the REG_DWORD 12 and "3#00ff" the binary
    // bytes 0 and 255. "plain text" has no such prefix and "x" is no number, so both entries are
    // taken whole as text.
    vxtest::writeRaw(QString::fromStdString(path),
                     "[kSoftware]\r\nvName=plain text\r\nvCount=4:12\r\nvBytes=3#00ff\r\nvOdd=x:1\r\n");
    SettingsFileStore store(QString::fromStdString(path));
    cRegistry reg(store);
    reg.setClassKey(HKEY_CURRENT_USER);
    reg.setSectionKey("Software");
    EXPECT_TRUE(reg.KeyExists());
    reg.setValueKey("Name");
    EXPECT_EQ(reg.Value(), RegistryVariant(std::string("plain text")));
    EXPECT_EQ(reg.ValueType(), REG_SZ);
    reg.setValueKey("Count");
    EXPECT_EQ(reg.Value(), RegistryVariant(int32_t{12}));
    reg.setValueKey("Bytes");
    EXPECT_EQ(reg.Value(), RegistryVariant(std::vector<uint8_t>{0, 255, 0}));
    reg.setValueKey("Odd");
    EXPECT_EQ(reg.Value(), RegistryVariant(std::string("x:1")));
}
