/*
 * Checks the path helpers and FileAccessList. refuseParentTraversal refuses any ".." component,
 * normalizeComponents cleans separators and dot components, and the list lets check pass a path
 * only after add has named it. The fixture writes one file to choose and one readable file that is
 * never chosen, so each test can show that only what was chosen passes.
 */
#include "core/files/file_access.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "temp_folder.hpp"

namespace fk {
namespace {

constexpr std::string_view kTraversal =
    "cannot traverse directory, rewrite the path without the use of `../`";

TEST(RefuseParentTraversal, RefusesOnlyParentComponents) {
    // Only a whole ".." component is refused, even between doubled slashes.
    for (const char* refused : {"/a/../b", "../a", "/a/..", "a/b/../../c", "/a//..//b"}) {
        const Status status = refuseParentTraversal(refused);
        ASSERT_FALSE(status) << refused;
        EXPECT_EQ(status.error(), kTraversal);
    }
    // Names that merely contain dots, such as "..b", "b.." or "...", are accepted.
    for (const char* accepted : {"/a/..b", "/a/b..", "/a/.../b", "/a/./b", "/..a"}) {
        EXPECT_TRUE(refuseParentTraversal(accepted)) << accepted;
    }
}

TEST(NormalizeComponents, DropsRepeatedSeparatorsAndDotComponents) {
    // ".." stays, since removing it would need the real folders. A leading "./" is dropped, which
    // leaves a relative path.
    const std::pair<const char*, const char*> cases[] = {
        {"/a/b", "/a/b"}, {"//a///b/", "/a/b"}, {"/a/./b/.", "/a/b"},   {"./a", "a"},
        {"a//b", "a/b"},  {"/", "/"},           {"/a/../b", "/a/../b"},
    };
    for (const auto& [path, normalized] : cases) EXPECT_EQ(normalizeComponents(path), normalized);
}

class FileAccessListTest : public ::testing::Test {
  protected:
    void SetUp() override {
        writeFile(folder / "chosen.fkmod", "chosen");
        writeFile(folder / "other.fkmod", "readable, but never chosen");
    }

    // A refusal must quote the path exactly as it was asked.
    void expectRefused(const std::string& path) {
        const auto status = list.check(path);
        ASSERT_FALSE(status) << path;
        EXPECT_EQ(status.error(), "path not allowed on the configured scope: " + path);
    }

    TempFolder folder;
    FileAccessList list;
};

TEST_F(FileAccessListTest, AllowsOnlyWhatWasChosen) {
    expectRefused(folder / "chosen.fkmod");
    ASSERT_TRUE(list.add(folder / "chosen.fkmod"));
    EXPECT_TRUE(list.check(folder / "chosen.fkmod"));
    // Doubled slashes and a "." component still reach the chosen file.
    EXPECT_TRUE(list.check(folder.path() + "//./chosen.fkmod"));
    expectRefused(folder / "other.fkmod");
    // Choosing a file grants nothing for the folder that holds it.
    expectRefused(folder.path());
}

TEST_F(FileAccessListTest, ChosenPathStaysAllowedWhenTheFileComesOrGoes) {
    // A save dialog may name a file that does not exist yet, and check must pass it both before
    // and after it is written.
    ASSERT_TRUE(list.add(folder / "new.fkmod"));  // a save dialog's path, no file yet
    EXPECT_TRUE(list.check(folder / "new.fkmod"));
    writeFile(folder / "new.fkmod", "saved");
    EXPECT_TRUE(list.check(folder / "new.fkmod"));

    ASSERT_TRUE(list.add(folder / "chosen.fkmod"));
    // Deleting the chosen file keeps its path allowed.
    std::filesystem::remove(folder / "chosen.fkmod");
    EXPECT_TRUE(list.check(folder / "chosen.fkmod"));
}

TEST_F(FileAccessListTest, ChecksExistingFilesByTheirCanonicalForm) {
    std::filesystem::create_symlink(folder / "chosen.fkmod", folder / "link.fkmod");
    std::filesystem::create_symlink(folder / "other.fkmod", folder / "link-to-other.fkmod");
    // Adding a link allows both the link and the file it named when it was added.
    ASSERT_TRUE(list.add(folder / "link.fkmod"));
    EXPECT_TRUE(list.check(folder / "link.fkmod"));
    EXPECT_TRUE(list.check(folder / "chosen.fkmod"));  // the file the chosen link names
    // A link of its own does not open the way to a file nobody chose.
    ASSERT_TRUE(list.add(folder / "chosen.fkmod"));
    // Choosing the real file as well does not open the way for a different link to another file.
    expectRefused(folder / "link-to-other.fkmod");
}

TEST_F(FileAccessListTest, MatchesPatternCharactersLiterally) {
    writeFile(folder / "*.fkmod", "a file named with a star");
    ASSERT_TRUE(list.add(folder / "*.fkmod"));
    // "*" and "[a-z]" match only themselves, so other.fkmod and chosen.fkmod stay refused.
    ASSERT_TRUE(list.add(folder / "[a-z]hosen.fkmod"));
    expectRefused(folder / "other.fkmod");
    expectRefused(folder / "chosen.fkmod");
}

TEST_F(FileAccessListTest, PathThatIsNotUtf8IsRefusedAsAnAnswerButStillAllowed) {
    const std::string path = folder / "caf\xE9.fkmod";  // Latin-1, as some old disks hold it
    writeFile(path, "content");
    const Status added = list.add(path);
    // add reports the bad encoding as an error, yet still records the path, so check passes it.
    ASSERT_FALSE(added);
    EXPECT_EQ(added.error(), "path contains invalid UTF-8 characters");
    EXPECT_TRUE(list.check(path));
}

}  // namespace
}  // namespace fk
