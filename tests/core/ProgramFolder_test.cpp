/*
 * Checks where the program's data folder lies, how relative names are turned into paths inside it,
 * and that ensuring the folder creates its subfolders, puts the shipped files in place and leaves
 * existing files alone. Tests that read shipped files call EnsureProgramFolder first and then look
 * at the disk through ProgramPath. The shipped part list leads to the part files, which are parsed
 * line by line. The last test redirects XDG_DATA_HOME for its own duration to make the call fail.
 */
#include "core/ProgramFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdlib>
#include <string>

#include "core/Errors.h"
#include "core/FileRules.h"
#include "support/FileHelpers.h"
#include "support/TestFolder.h"

using namespace vx;
using namespace vxtest;

namespace {

// Points the data folder elsewhere for one test and back afterwards.
class DataHomeOverride {
public:
    explicit DataHomeOverride(const std::string& path) {
        // The old value is copied into a string before setenv runs, because setenv may invalidate
        // the pointer that getenv returned.
        if (const char* old = std::getenv("XDG_DATA_HOME")) saved_ = old;
        setenv("XDG_DATA_HOME", path.c_str(), 1);
    }
    ~DataHomeOverride() { setenv("XDG_DATA_HOME", saved_.c_str(), 1); }

private:
    std::string saved_;
};

}  // namespace

TEST(ProgramFolder, LivesInTheUsersDataFolder) {
    const QString base = QString::fromStdString(vxtest::dataFolder());
    // Both sides are cleaned so that a doubled or trailing slash in the base folder makes no
    // difference.
    EXPECT_EQ(QDir::cleanPath(ProgramFolder()), QDir::cleanPath(base + "/vextorin"));
    // One leading separator of either kind is absorbed and backslashes inside the name become
    // slashes. An empty name gives the folder itself with no slash added.
    EXPECT_EQ(ProgramPath("\\help.rtf"), ProgramFolder() + "/help.rtf");
    EXPECT_EQ(ProgramPath("/help.rtf"), ProgramFolder() + "/help.rtf");
    EXPECT_EQ(ProgramPath("parts0\\presetlist.txt"), ProgramFolder() + "/parts0/presetlist.txt");
    EXPECT_EQ(ProgramPath("\\faces\\face12.bmp"), ProgramFolder() + "/faces/face12.bmp");
    EXPECT_EQ(ProgramPath(""), ProgramFolder());
}

TEST(ProgramFolder, EnsureMakesEverySubfolderAndShipsTheFiles) {
    ASSERT_TRUE(EnsureProgramFolder());
    const QString root = ProgramFolder();
    const char* expected[] = {"projects",
                              "textures",
                              "profiles",
                              "profinfo",
                              "objinfo",
                              "objs",
                              "images",
                              "notes",
                              "dxf",
                              "dxfmesh",
                              "dxfpoints",
                              "dxfquad",
                              "dxfsolids",
                              "dxfwireframe",
                              "ultimateunwraptuvs",
                              "uvmapperclassicuvs",
                              "faces",
                              "parts0",
                              "parts5",
                              "parts10"};
    // The fixed list pins the names that have to exist; the loop after it covers whatever
    // ProgramSubfolders reports, so a name listed there but not created also fails.
    for (const char* sub : expected) EXPECT_TRUE(QFileInfo(root + "/" + sub).isDir()) << sub;
    for (const QString& sub : ProgramSubfolders()) EXPECT_TRUE(QFileInfo(root + "/" + sub).isDir());

    EXPECT_TRUE(contentsOf(ProgramPath("help.rtf")).startsWith("{\\rtf1"));
    // The shipped files are ordinary files the user may change.
    EXPECT_TRUE(QFileInfo(ProgramPath("help.rtf")).isWritable());
}

// A part file holds "v x y z" lines for vertices and "f a b c" lines for triangles. Corner numbers
// count from 1, so "f 1 2 3" needs at least three vertices.
TEST(ProgramFolder, ShippedPresetPartsAreWellFormedPartFiles) {
    ASSERT_TRUE(EnsureProgramFolder());
    QByteArray list;
    ASSERT_TRUE(ReadWholeFile(ProgramPath("parts0\\presetlist.txt"), list).ok);
    ItemReader names(list);
    int count = 0;
    while (!names.atEnd()) {
        const std::string name = names.text();
        ASSERT_FALSE(name.empty());
        ++count;
        QByteArray part;
        const QString path = ProgramPath("parts0/" + QString::fromStdString(name) + ".obj");
        ASSERT_TRUE(ReadWholeFile(path, part).ok) << name;
        EXPECT_TRUE(part.endsWith("\r\n")) << name;
        EXPECT_EQ(part.count("\r\n"), part.count('\n')) << name;  // every line ends with CR LF

        ItemReader lines(part);
        int vertices = 0;
        std::vector<int> corners;
        while (!lines.atEnd()) {
            const std::string line = lines.line();
            // At least two characters are needed because substr(2) throws on a shorter line. A
            // line of exactly two gives an empty rest, which then fails as missing numbers.
            ASSERT_GE(line.size(), 2u) << name;
            ItemReader items(std::string_view(line).substr(2));
            if (line.compare(0, 2, "v ") == 0) {
                for (int k = 0; k < 3; ++k) EXPECT_NO_THROW(items.number()) << name << ": " << line;
                EXPECT_TRUE(items.atEnd()) << name << ": " << line;
                ++vertices;
            } else if (line.compare(0, 2, "f ") == 0) {
                EXPECT_EQ(vertices > 0, true) << name << ": faces follow the vertices";
                for (int k = 0; k < 3; ++k) corners.push_back(items.number32());
                EXPECT_TRUE(items.atEnd()) << name << ": " << line;
            } else {
                ADD_FAILURE() << name << ": unexpected line " << line;
            }
        }
        EXPECT_GT(vertices, 2) << name;
        EXPECT_FALSE(corners.empty()) << name;
        // Corners are compared only after the whole file is read, when vertices holds the final
        // count.
        for (size_t k = 0; k < corners.size(); ++k) {
            EXPECT_GE(corners[k], 1) << name;
            EXPECT_LE(corners[k], vertices) << name;
        }
        // Every three corners form one triangle, and its corners have to differ pairwise; 1 1 2
        // would be a triangle without area.
        for (size_t k = 0; k + 2 < corners.size(); k += 3) {
            EXPECT_NE(corners[k], corners[k + 1]) << name;
            EXPECT_NE(corners[k + 1], corners[k + 2]) << name;
            EXPECT_NE(corners[k], corners[k + 2]) << name;
        }
    }
    // Without a minimum, an empty list would skip the loop above and pass with nothing checked.
    EXPECT_GE(count, 3);
}

// Covers three situations at once: a shipped file the user has edited, a file of the user's own,
// and a shipped file that has gone missing. Only the last may be written by the second call.
TEST(ProgramFolder, EnsureKeepsTheUsersFilesAndRestoresMissingOnes) {
    ASSERT_TRUE(EnsureProgramFolder());
    writeRaw(ProgramPath("help.rtf"), "{\\rtf1 my own help}");
    writeRaw(ProgramPath("projects/mine.prj"), "keep me");
    ASSERT_TRUE(QFile::remove(ProgramPath("parts0/presetlist.txt")));

    ASSERT_TRUE(EnsureProgramFolder());
    EXPECT_EQ(contentsOf(ProgramPath("help.rtf")), "{\\rtf1 my own help}");
    EXPECT_EQ(contentsOf(ProgramPath("projects/mine.prj")), "keep me");
    EXPECT_TRUE(contentsOf(ProgramPath("parts0/presetlist.txt")).contains("cube"));

    // Once more changes nothing.
    ASSERT_TRUE(EnsureProgramFolder());
    EXPECT_EQ(contentsOf(ProgramPath("help.rtf")), "{\\rtf1 my own help}");
}

TEST(ProgramFolder, EnsureFailsWhenTheFolderCannotBeMade) {
    const std::string dir = vxtest::makeTempDir("blocked");
    const QString blocker = QString::fromStdString(dir + "/plainfile");
    writeRaw(blocker, "x");
    // A plain file stands where the data folder should be, so no directory can be created below
    // it, whatever the user's permissions. The override is a named local so that it lasts until
    // the test ends.
    DataHomeOverride home(dir + "/plainfile");
    EXPECT_FALSE(EnsureProgramFolder());
    EXPECT_FALSE(QFileInfo(blocker).isDir());
}
