/*
 * Checks how a file filter written as bar-separated pairs becomes the form Qt's file dialogs take,
 * how a dialog's start path and preselected filter are worked out, and how the fake platform
 * answers and records calls. The filter and start path checks are table-driven, with one generated
 * test for each row. The remaining tests fill a request by hand, or queue answers in a fake and
 * then read back what it recorded. Each fake is local to its test, so nothing it records reaches
 * another one.
 */
#include "core/Platform.h"

#include <gtest/gtest.h>

#include <ostream>

#include "support/CaseNames.h"
#include "support/FakePlatform.h"

namespace {

struct FilterCase {
    const char* name;
    const char* program;
    const char* qt;
};

// GoogleTest finds this by argument-dependent lookup, so it has to sit in the same namespace as
// the struct; otherwise a failing row is printed as raw bytes.
void PrintTo(const FilterCase& c, std::ostream* os) { *os << c.name; }

class QtFileFilterTest : public ::testing::TestWithParam<FilterCase> {};

TEST_P(QtFileFilterTest, TranslatesTheProgramForm) {
    EXPECT_EQ(vx::qtFileFilter(GetParam().program), GetParam().qt);
}

// Fields alternate between description and pattern list, and the resulting entries are joined with
// ";;". In "Pictures|*.bmp; *.gif ;" the blanks around each pattern go and the empty piece after
// the last semicolon is dropped, which leaves "Pictures (*.bmp *.gif)".
INSTANTIATE_TEST_SUITE_P(
    Table, QtFileFilterTest,
    ::testing::Values(
        FilterCase{"one_pattern", "All Files (*.prj)|*.prj", "All Files (*.prj)"},
        FilterCase{"two_patterns", "All Files (*.bmp;*.jpg)|*.bmp;*.jpg", "All Files (*.bmp *.jpg)"},
        FilterCase{"four_picture_patterns", "All Files (*.bmp;*.ico;*.jpg;*.gif)|*.bmp;*.ico;*.jpg;*.gif",
                   "All Files (*.bmp *.ico *.jpg *.gif)"},
        // The pattern half decides what is listed, even when the description says otherwise.
        FilterCase{"pattern_half_decides", "All Files (*.txt;*rtf;*.obj)|*.txt*;*rtf;*.obj",
                   "All Files (*.txt* *rtf *.obj)"},
        FilterCase{"two_pairs", "Pictures (*.bmp)|*.bmp|Text (*.txt)|*.txt",
                   "Pictures (*.bmp);;Text (*.txt)"},
        FilterCase{"blanks_and_trailing_separator", "Pictures|*.bmp; *.gif ;", "Pictures (*.bmp *.gif)"},
        FilterCase{"pattern_without_description", "|*.dxf", "*.dxf (*.dxf)"},
        // A description without its pattern half lists its own parentheses or itself.
        FilterCase{"description_with_parentheses", "Parts (*.obj;*.txt)", "Parts (*.obj *.txt)"},
        FilterCase{"bare_pattern", "*.uvs", "*.uvs (*.uvs)"},
        FilterCase{"description_without_pattern", "Everything|", "Everything (*)"},
        FilterCase{"empty", "", ""}, FilterCase{"lone_bar", "|", ""}),
    vxtest::PrintedName());

// Five bars give six fields and so three pairs. The description "A (*.a)" comes back as "A",
// without its parenthesised patterns, while "C" has none to lose.
TEST(ParseFileFilter, KeepsEveryPairInOrder) {
    const auto list = vx::parseFileFilter("A (*.a)|*.a|B (*.b;*.c)|*.b;*.c|C|*.d");
    // This has to be an ASSERT, because the lines below index the list and would read past its end
    // if it were shorter.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].description, "A");
    EXPECT_EQ(list[1].patterns, (std::vector<std::string>{"*.b", "*.c"}));
    EXPECT_EQ(list[2].description, "C");
    EXPECT_EQ(list[2].patterns, (std::vector<std::string>{"*.d"}));
}

struct StartCase {
    // The label titles the row; name is the dialog's default file name here, not the title it is
    // in FilterCase.
    const char* label;
    const char* folder;
    const char* name;
    const char* start;
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.label; }

class FileDialogStartTest : public ::testing::TestWithParam<StartCase> {};

// A name holding * or ? is left out of the path, so "note?.txt" in "/prog/notes" starts at
// "/prog/notes". A plain name is joined with exactly one slash, backslashes in the folder become
// slashes, and an absolute name replaces the folder.
TEST_P(FileDialogStartTest, WildcardNamesOnlyHintAtTheFilter) {
    vx::FileDialogRequest r;
    r.startFolder = GetParam().folder;
    r.defaultName = GetParam().name;
    EXPECT_EQ(vx::fileDialogStartPath(r), GetParam().start);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FileDialogStartTest,
    ::testing::Values(StartCase{"wildcard_star", "/prog/projects", "*.prj", "/prog/projects"},
                      StartCase{"wildcard_question", "/prog/notes", "note?.txt", "/prog/notes"},
                      StartCase{"no_name", "/prog/objs", "", "/prog/objs"},
                      StartCase{"plain_name", "/prog", "obj1.obj", "/prog/obj1.obj"},
                      StartCase{"folder_with_slash", "/prog/", "obj1.obj", "/prog/obj1.obj"},
                      StartCase{"backslash_folder", "/prog\\images", "a.bmp", "/prog/images/a.bmp"},
                      StartCase{"absolute_name", "/prog", "/else/b.bmp", "/else/b.bmp"},
                      StartCase{"no_folder", "", "b.bmp", "b.bmp"}),
    vxtest::PrintedName());

// The hint matches without regard to case: "*.prj" finds the entry listing "*.PRJ", and the
// returned text keeps the filter's own spelling.
TEST(QtSelectedFilter, PicksTheEntryListingTheHint) {
    vx::FileDialogRequest r;
    r.filter = "Text (*.txt)|*.txt|Projects (*.prj)|*.PRJ";
    r.defaultName = "*.prj";
    EXPECT_EQ(vx::qtSelectedFilter(r), "Projects (*.PRJ)");
    r.defaultName = "name.prj";  // a real name is no hint
    EXPECT_EQ(vx::qtSelectedFilter(r), "");
    r.defaultName = "*.obj";  // no entry lists it
    EXPECT_EQ(vx::qtSelectedFilter(r), "");
}

TEST(FakePlatform, RecordsMessagesAndDialogRequests) {
    vxtest::FakePlatform fake;
    vx::Platform services = fake.services();

    services.messages->show("Could not retrieve pixel format!");
    services.messages->show("text", "Wallpaper not set.", vx::MessageIcon::Exclamation);
    ASSERT_EQ(fake.messages.shown.size(), 2u);
    EXPECT_EQ(fake.messages.shown[0].text, "Could not retrieve pixel format!");
    EXPECT_EQ(fake.messages.shown[0].title, "");
    EXPECT_EQ(fake.messages.shown[1].title, "Wallpaper not set.");
    EXPECT_EQ(fake.messages.shown[1].icon, vx::MessageIcon::Exclamation);

    fake.files.answers = {"/tmp/a.prj"};
    vx::FileDialogRequest r{"Open", "/prog/projects", "All Files (*.prj)|*.prj", "*.prj", false};
    EXPECT_EQ(services.files->choose(r), "/tmp/a.prj");
    EXPECT_EQ(services.files->choose(r), "");  // the queue is empty: cancel
    // The cancelled call is recorded as well, so two requests are expected although only one
    // answer was queued.
    ASSERT_EQ(fake.files.requests.size(), 2u);
    EXPECT_EQ(fake.files.requests[0].title, "Open");
    EXPECT_EQ(fake.files.requests[0].startFolder, "/prog/projects");
}

TEST(FakePlatform, ColourCancelKeepsTheColour) {
    vxtest::FakePlatform fake;
    // An answer of -1 means cancel: choose returns false and leaves the caller's colour alone. The
    // offered list holds the colour passed in by each call, so its second entry is the 0x0000FF
    // that the first choice stored in c.
    fake.colours.answers = {0x0000FF, -1};
    int c = 0x123456;
    EXPECT_TRUE(fake.colours.choose(c));
    EXPECT_EQ(c, 0x0000FF);
    EXPECT_FALSE(fake.colours.choose(c));
    EXPECT_EQ(c, 0x0000FF);
    EXPECT_EQ(fake.colours.offered, (std::vector<int>{0x123456, 0x0000FF}));
}

TEST(FakePlatform, ClipboardHoldsOneThingAtATime) {
    vxtest::FakePlatform fake;
    // The Platform returned here is a temporary that is gone after this statement, so the
    // reference relies on the clipboard living in the fake and not in the Platform.
    vx::ClipboardService& cb = *fake.services().clipboard;
    QImage img(2, 2, QImage::Format_RGB32);
    img.fill(Qt::red);
    cb.setImage(img);
    EXPECT_TRUE(cb.hasImage());
    EXPECT_EQ(cb.image().pixel(1, 1), img.pixel(1, 1));
    cb.setText("abc");
    EXPECT_FALSE(cb.hasImage());
    EXPECT_EQ(cb.text(), "abc");
    cb.clear();
    EXPECT_EQ(cb.text(), "");
}

}  // namespace
