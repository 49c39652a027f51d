/*
 * Tests `SaveTemporary`, a temporary file created in a folder given by an open descriptor, either
 * nameless or with a name. `replace` renames it onto a target in that folder. A temporary that is
 * never used, or whose rename fails, leaves no entry behind. Child-process tests check that a
 * named temporary is removed when the program exits, and that exiting during a save leaves either
 * the old or the new content and no stray file.
 */
#include "core/files/save_temporary.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "child_process.hpp"
#include "core/files/file_ops.hpp"
#include "temp_folder.hpp"

namespace fk {
namespace {

namespace fs = std::filesystem;

using Create = FileResult<SaveTemporary> (*)(int, const std::string&);

UniqueFd openFolder(const std::string& folder) {
    // The folder is opened read-only as a directory; `UniqueFd` owns the descriptor.
    return UniqueFd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

// A temporary file made by `create` in the folder.
FileResult<SaveTemporary> createIn(const std::string& folder, Create create) {
    // The descriptor closes when this returns, and the later `replace` calls still work, so the
    // temporary does not need it to stay open.
    const UniqueFd opened = openFolder(folder);
    return create(opened.get(), folder);
}

TEST(SaveTemporary, ReplacesTheTargetWithWhatWasWrittenEitherWay) {
    const std::pair<const char*, Create> kinds[] = {
        {"nameless", &SaveTemporary::createNameless},
        {"named", &SaveTemporary::createNamed},
    };
    // Both kinds must end the same way: the target holds the written bytes and no other name
    // remains.
    for (const auto& [kind, create] : kinds) {
        SCOPED_TRACE(kind);
        TempFolder folder;
        writeFile(folder / "mod.fkmod", "old");
        auto created = createIn(folder.path(), create);
        ASSERT_TRUE(created);
        SaveTemporary& temporary = created.value();
        ASSERT_EQ(::write(temporary.fd(), "new", 3), 3);
        EXPECT_TRUE(temporary.replace("mod.fkmod"));
        EXPECT_EQ(readFile(folder / "mod.fkmod"), "new");
        EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"mod.fkmod"});
    }
}

TEST(SaveTemporary, IsRemovedWhenNotUsedOrWhenTheRenameFails) {
    TempFolder folder;
    fs::create_directory(folder / "a folder");
    {
        auto created = createIn(folder.path(), &SaveTemporary::createNamed);
        ASSERT_TRUE(created);
        // While alive, the named temporary is a second entry in the folder; leaving the scope must
        // remove it.
        EXPECT_EQ(namesIn(folder.path()).size(), 2u);
    }
    for (const Create create : {&SaveTemporary::createNameless, &SaveTemporary::createNamed}) {
        auto created = createIn(folder.path(), create);
        ASSERT_TRUE(created);
        // Renaming onto a folder fails with EISDIR, and the check at the end shows the temporary
        // is gone too.
        const FileStatus replaced = created.value().replace("a folder");
        ASSERT_FALSE(replaced);
        EXPECT_EQ(replaced.failure().errnum, EISDIR);
    }
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"a folder"});
}

TEST(SaveTemporary, FolderThatTakesNoFilesGivesItsError) {
    TempFolder base;
    const std::string removed = base / "removed";
    fs::create_directory(removed);
    const UniqueFd folder = openFolder(removed);
    // The descriptor still refers to the removed folder, so creating a file there fails with
    // ENOENT.
    fs::remove(removed);
    EXPECT_EQ(SaveTemporary::create(folder.get(), removed).failure().errnum, ENOENT);
}

// Kept alive past the exit on purpose: only the exit's clean-up may remove its file.
SaveTemporary* keptAlive = nullptr;

TEST(SaveTemporary, NamedFileDoesNotOutliveTheProgram) {
    TempFolder folder;
    const std::string output = runInChild(
        [&] {
            auto created = createIn(folder.path(), &SaveTemporary::createNamed);
            if (!created) return std::string("not created");
            // Leaking the temporary means its destructor never runs, so only clean-up at process
            // exit can remove the file.
            keptAlive = new SaveTemporary(std::move(created.value()));
            return std::to_string(namesIn(folder.path()).size()) + " file before the exit";
        },
        ChildEnd::byExit);
    EXPECT_EQ(output, "1 file before the exit");
    // The folder is empty after the child exits, so the named file was removed at exit.
    EXPECT_TRUE(namesIn(folder.path()).empty());
}

// True once the process holds a file of `folder` open other than `except`: a save's temporary.
bool holdsTemporaryIn(const std::string& folder, const std::string& except) {
    // Each entry in /proc/self/fd is a link to an open file. Any open file in `folder` other than
    // the target itself must be the save's temporary.
    for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        const std::string target = fs::read_symlink(entry.path(), error).string();
        if (!error && target.starts_with(folder + "/") && target != except) return true;
    }
    return false;
}

// The window closes (the program exits) while a worker is writing a large mod.
TEST(SaveTemporary, ExitDuringASaveLeavesTheOldOrNewFileAndNothingElse) {
    TempFolder folder;
    const std::string file = folder / "mod.fkmod";
    // 64 MiB makes the write last long enough for the exit to begin while it is still running.
    const std::string oldBytes = "old content", newBytes(64 * 1024 * 1024, 'n');
    writeFile(file, oldBytes);
    std::atomic<bool> saved = false;  // out here: the worker outlives the child's lambda
    const std::string output = runInChild(
        [&] {
            std::thread([&] {
                (void)writeFileBytes(file, newBytes);
                saved = true;
            }).detach();
            while (!saved && !holdsTemporaryIn(folder.path(), file)) sched_yield();
            return std::string(saved ? "saved before the exit" : "exit during the save");
        },
        ChildEnd::byExit);
    // If the save won the race, the case under test never happened, so the test is skipped rather
    // than failed.
    if (output == "saved before the exit") GTEST_SKIP() << "the save ended before the exit began";
    EXPECT_EQ(output, "exit during the save");
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"mod.fkmod"});
    const std::string content = readFile(file);
    // The file must hold exactly the old or exactly the new bytes, never a partial write.
    EXPECT_TRUE(content == oldBytes || content == newBytes) << content.size() << " bytes";
}

}  // namespace
}  // namespace fk
