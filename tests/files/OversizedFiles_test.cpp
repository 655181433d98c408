// Files far larger than any model, through every reader of a file the user chooses: each is refused
// with the read message, the model stays as it was, and no OBJ record file is written. The readers of
// the program's own files refuse anything beyond ModelFileMaxBytes before reading it; the OBJ and DXF
// readers read up to ExchangeFileMaxBytes and refuse an item or a line no file of theirs holds.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <functional>
#include <string>
#include <vector>

#include "core/FileRules.h"
#include "core/ProgramFolder.h"
#include "exchange/DxfImports.h"
#include "exchange/ObjTriangleImport.h"
#include "exchange/ObjUvImport.h"
#include "files/ObjPartFile.h"
#include "files/ProfileSection.h"
#include "files/ProjectFile.h"
#include "files/ProjectInfoFiles.h"
#include "files/ShortQuickSave.h"
#include "files/TextureUvFile.h"
#include "files/TxtPartFile.h"
#include "model/PartFixture.h"
#include "model/PartSnapshot.h"
#include "model/Program.h"
#include "support/CaseNames.h"
#include "support/FakePlatform.h"
#include "support/FileHelpers.h"
#include "support/TestFolder.h"

using namespace vx;

namespace vxtest {
namespace {

// One oversized file of the table: made by the test that reads it, removed after.
struct OversizedFile {
    const char* name;
    bool exchangeOnly;  // a file that only the OBJ and DXF readers read (the others refuse it unread)
    std::function<void(QFile&)> fill;
    bool withinModelLimit = false;  // read by the own files' readers too
};
void PrintTo(const OversizedFile& f, std::ostream* os) { *os << f.name; }

std::function<void(QFile&)> repeatedBytes(char c, qsizetype size) {
    return [c, size](QFile& file) {
        const QByteArray block(1 << 20, c);
        for (qsizetype left = size; left > 0; left -= block.size())
            file.write(block.constData(), std::min<qsizetype>(left, block.size()));
    };
}

std::function<void(QFile&)> repeatedLines(const QByteArray& line, int count, const QByteArray& last = {}) {
    return [line, count, last](QFile& file) {
        for (int k = 0; k < count; ++k) file.write(line);
        file.write(last);
    };
}

constexpr qsizetype kExchangeFill = 64'000'000;  // just within the OBJ and DXF readers' limit
constexpr qsizetype kModelFill = 8'000'000;      // within the own files' limit

const std::vector<OversizedFile> kFiles = {
    {"64 MB of digits", false, repeatedBytes('7', kExchangeFill)},
    {"64 MB of line ends", false, repeatedBytes('\n', kExchangeFill)},
    {"8 MB of digits", false, repeatedBytes('7', kModelFill), true},
    {"8 MB of line ends", false, repeatedBytes('\n', kModelFill), true},
    // Vertex lines longer than any line of an OBJ file.
    {"OBJ lines of 70000 characters", true, repeatedLines("v " + QByteArray(70000, '1') + " 2 3\n", 100)},
    // Vertex lines within the line limit whose numbers are longer than any number.
    {"OBJ numbers of 60000 digits", true,
     repeatedLines("v " + QByteArray(60000, '1') + " 2 3\n", 1000, "f 1 2 3\n")},
};

struct Reader {
    const char* name;
    bool exchange;  // an OBJ or DXF reader, which reads files up to ExchangeFileMaxBytes
    std::function<bool(const std::string& path, MessageService& messages)> read;  // true: the file was taken
    // The file opens with a heading of any text, and a heading alone is a whole file: one line of
    // digits, or none at all, within the limit is a file of this reader.
    bool headingAlone = false;
};

ModelStore& store() { return program().store; }

template <class Optional>
bool taken(const Optional& staged) {
    return staged.has_value();
}

std::vector<Reader> readers() {
    const auto done = [](FileOutcome o) { return o == FileOutcome::Done; };
    return {
        {"project", false, [=](auto& p, auto& m) { return done(LoadProjectFile(store(), p, m)); }},
        {"texture coordinates", false, [=](auto& p, auto& m) { return done(LoadTextureUvFile(store(), p, m)); }},
        {"profile set", false, [=](auto& p, auto& m) { return done(LoadProfileSetFile(store(), p, m)); }},
        {"TXT part", false,
         [=](auto& p, auto& m) {
             return done(LoadTxtPartFile(store(), 0, p, TxtPointFlags::SelectionAndOnFlag, m));
         }},
        {"separate faces", false, [=](auto& p, auto& m) { return done(LoadSeparateFaceGroups(store(), p, m)); },
         true},
        {"object info", false, [=](auto& p, auto& m) { return done(LoadObjInfo(store(), p, m)); }},
        {"profile xyz", false, [=](auto& p, auto& m) { return done(LoadProfileXyz(store(), p, m)); }},
        {"short quick save", false, [=](auto& p, auto& m) { return done(LoadShortQuickSave(store(), p, m)); }},
        {"DXF triangles", true,
         [](auto& p, auto& m) { return taken(LoadFace3dQuads(p, Face3dCorners123, 1, Face3dMaxFaces, m)); }},
        {"DXF quads", true,
         [](auto& p, auto& m) {
             return taken(LoadFace3dQuads(p, Face3dCorners1234, 1, DxfQuadMaxEntities, m));
         }},
        {"DXF polyface mesh", true, [](auto& p, auto& m) { return taken(LoadPolyfaceMesh(p, m)); }},
        {"OBJ triangles", true,
         [](auto& p, auto& m) { return taken(LoadObjTriangles(store(), 0, p, ObjTriangleImportSettings{}, m)); }},
        {"OBJ slash groups", true,
         [](auto& p, auto& m) { return taken(LoadObjSlashFaces(store(), 0, p, "x", 1, Point3{}, m)); }},
        {"OBJ texture coordinates", true, [](auto& p, auto& m) { return taken(LoadObjUvs(p, m)); }},
        {"OBJ texture layout", true, [](auto& p, auto& m) { return taken(LoadObjUvLayout(p, 1, m)); }},
        {"OBJ part", true,
         [](auto& p, auto& m) { return taken(LoadObjPart(store(), 0, p, "x", ObjPartImportSettings{}, m)); }},
    };
}

class OversizedFiles : public ::testing::TestWithParam<OversizedFile> {};

TEST_P(OversizedFiles, AreRefusedByEveryReaderWithTheReadMessageAndChangeNothing) {
    const OversizedFile& oversized = GetParam();
    const std::string path = makeTempDir("oversized") + "/oversized";
    {
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        oversized.fill(file);
    }
    const PartSnapshot before = PartSnapshot::of(0);
    const std::vector<uint64_t> grid = ProfileGridBits(store());
    for (const Reader& reader : readers()) {
        if (oversized.exchangeOnly && !reader.exchange) continue;
        if (oversized.withinModelLimit && reader.headingAlone) continue;
        SCOPED_TRACE(reader.name);
        for (const char* record : {"vectors", "faces", "vectors1", "faces1"})
            QFile::remove(ProgramPath(QString::fromLatin1(record) + ".txt"));
        FakeMessages messages;
        EXPECT_FALSE(reader.read(path, messages));
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text.rfind(ReadFailureMessage(path, ""), 0), 0u) << messages.shown[0].text;
        EXPECT_TRUE(PartSnapshot::of(0) == before);
        EXPECT_EQ(ProfileGridBits(store()), grid);
        for (const char* record : {"vectors", "faces", "vectors1", "faces1"})
            EXPECT_FALSE(QFile::exists(ProgramPath(QString::fromLatin1(record) + ".txt"))) << record;
    }
    QFile::remove(QString::fromStdString(path));
}

INSTANTIATE_TEST_SUITE_P(Files, OversizedFiles, ::testing::ValuesIn(kFiles), PrintedName());

// The model files' limit lies far above the largest valid file and is checked before reading: one
// byte beyond it is refused with its size as the reason.
TEST(ModelFileLimit, AFileOneByteBeyondItIsRefusedBeforeReading) {
    const std::string path = makeTempDir("limit") + "/sparse.prj";
    {
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(ModelFileMaxBytes + 1));
    }
    FakeMessages messages;
    EXPECT_EQ(LoadProjectFile(store(), path, messages), FileOutcome::Failed);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              ReadFailureMessage(path, "the file is larger than " + std::to_string(ModelFileMaxBytes) + " bytes"));
    QFile::remove(QString::fromStdString(path));
}

}  // namespace
}  // namespace vxtest
