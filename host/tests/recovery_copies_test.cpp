/*
 * Tests `RecoveryCopies`, which keeps each program's recovery copies as .json files in a private
 * folder, with .lock files showing which programs still run. A copy is offered to another program
 * only after its writer has ended without ending cleanly. Once one program is offered a copy, no
 * other program sees it. Restoring a copy makes it the restorer's own, while discarding it or
 * ending cleanly removes copies. Each `Program` pairs a log stream with a `RecoveryCopies` over
 * the same folder, standing for one running process.
 */
#include "core/files/recovery_copies.hpp"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <sstream>

#include "child_process.hpp"
#include "core/files/recovery_folder.hpp"
#include "temp_folder.hpp"

namespace fk {
namespace {

namespace fs = std::filesystem;

// A minimal copy in the expected format; only the name differs, so tests can tell contents apart.
std::string copyOf(const std::string& name) {
    return R"({"format":"fk-mod-tool recovery copy","name":")" + name +
           R"(","time":1765630000000,"file":null,"mod":{"meta":{},"packages":[]}})";
}

// Masking with 07777 drops the file-type bits, so the result can be compared with modes like 0700.
mode_t permissionBits(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

// Copies end in ".json" and locks in ".lock"; this filter lets tests count each kind separately.
std::vector<std::string> filesEndingIn(const std::string& folder, std::string_view extension) {
    std::vector<std::string> found;
    for (const std::string& name : namesIn(folder)) {
        if (name.ends_with(extension)) found.push_back(name);
    }
    return found;
}

// One program's view of the folder.
struct Program {
    // `log` is declared before `copies`, so it is built first and already exists when `copies`
    // takes it.
    explicit Program(const std::string& folder) : copies(folder, log) {}
    std::ostringstream log;
    RecoveryCopies copies;
};

TEST(RecoveryFolder, FollowsTheStateHomeOrTheHomeFolder) {
    // An absolute state home is used as given. A null or relative one falls back to
    // "<home>/.local/state". With no usable home at all the result is empty, a folder the next
    // test shows makes recovery unavailable.
    EXPECT_EQ(recoveryFolder("/state", "/home/u", "fk-mod-tool"), "/state/fk-mod-tool/recovery");
    EXPECT_EQ(recoveryFolder(nullptr, "/home/u", "fk-mod-tool"),
              "/home/u/.local/state/fk-mod-tool/recovery");
    // A relative state home is ignored, as the base directory specification asks.
    EXPECT_EQ(recoveryFolder("state", "/home/u", "fk-mod-tool"),
              "/home/u/.local/state/fk-mod-tool/recovery");
    EXPECT_EQ(recoveryFolder("", nullptr, "fk-mod-tool"), "");
}

TEST(RecoveryCopies, WritesAPrivateCopyThroughTheFolderItMakes) {
    TempFolder temp;
    const std::string folder = temp / "state/fk-mod-tool/recovery";
    Program program(folder);
    // Two writes leave a single .json file, so each write replaces the program's own copy. The
    // folder and its new parent are created 0700, and the copy is 0600.
    ASSERT_TRUE(program.copies.write(copyOf("first")));
    ASSERT_TRUE(program.copies.write(copyOf("second")));
    EXPECT_EQ(permissionBits(temp / "state"), 0700u);
    EXPECT_EQ(permissionBits(folder), 0700u);
    const std::vector<std::string> copies = filesEndingIn(folder, ".json");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(permissionBits(folder + "/" + copies[0]), 0600u);
    EXPECT_EQ(readFile(folder + "/" + copies[0]), copyOf("second"));
    EXPECT_TRUE(program.copies.keepsCopies());

    program.copies.remove();
    EXPECT_FALSE(program.copies.keepsCopies());
    EXPECT_TRUE(filesEndingIn(folder, ".json").empty());
    // An empty log means none of these steps reported anything.
    EXPECT_EQ(program.log.str(), "");
}

TEST(RecoveryCopies, AnUnusableFolderOnlyMakesRecoveryUnavailable) {
    TempFolder temp;
    writeFile(temp / "file", "");
    // An empty path, and a path under a regular file that cannot become a folder: every call must
    // fail quietly instead of throwing.
    for (const std::string& folder : {std::string(), temp / "file/recovery"}) {
        Program program(folder);
        EXPECT_FALSE(program.copies.write(copyOf("mod"))) << folder;
        EXPECT_TRUE(program.copies.offered().empty()) << folder;
        EXPECT_FALSE(program.copies.keepsCopies()) << folder;
        program.copies.remove();
        program.copies.endCleanly();
    }
}

TEST(RecoveryCopies, AFullDiskRefusesTheCopyAndLeavesNothing) {
    // A 64 KiB tmpfs mounted over the temp folder cannot hold the 256 KiB copy. If mounting is not
    // permitted, the test is skipped.
    const std::string outcome = runWithOwnMounts([] {
        TempFolder temp;
        if (::mount("tmpfs", temp.path().c_str(), "tmpfs", 0, "size=64k") != 0) {
            return kSkipMark + "no tmpfs";
        }
        Program program(temp / "recovery");
        const FileStatus written = program.copies.write(std::string(256 * 1024, 'x'));
        std::string result = written ? "written" : written.failure().text();
        for (const std::string& name : namesIn(temp / "recovery")) {
            // Lock files are skipped here; any other name left behind would add " | left ..." to
            // the result and fail the expected text.
            if (!name.ends_with(".lock")) result += " | left " + name;
        }
        ::umount(temp.path().c_str());
        return result;
    });
    if (isSkip(outcome)) GTEST_SKIP() << outcome;
    EXPECT_EQ(outcome, "No space left on device (os error 28)");
}

TEST(RecoveryCopies, RefusesACopyOverTheBound) {
    TempFolder temp;
    Program program(temp / "recovery");
    // One byte over `kMaxRecoveryBytes` is refused before anything is kept.
    const FileStatus written = program.copies.write(std::string(kMaxRecoveryBytes + 1, ' '));
    ASSERT_FALSE(written);
    EXPECT_EQ(written.failure().text(), "the recovery copy is larger than 256 MiB");
    EXPECT_FALSE(program.copies.keepsCopies());
}

TEST(RecoveryCopies, ACopyIsOfferedOnlyOnceItsProgramHasEnded) {
    TempFolder temp;
    const std::string folder = temp / "recovery";
    auto ended = std::make_unique<Program>(folder);
    ASSERT_TRUE(ended->copies.write(copyOf("left")));
    Program first(folder), second(folder);
    EXPECT_TRUE(first.copies.offered().empty()) << "the copy of a running program";

    // Destruction here releases its locks without `endCleanly`, so its copy now counts as left
    // behind.
    ended.reset();  // its locks go as they do when a program is killed
    const std::vector<RecoveredCopy> offered = first.copies.offered();
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered[0].content, copyOf("left"));
    EXPECT_EQ(first.copies.offered(), offered) << "offered again until answered";
    EXPECT_TRUE(second.copies.offered().empty()) << "offered by one program only";
    // `second` was never offered this copy, so it can neither restore nor discard it.
    EXPECT_FALSE(second.copies.restore(offered[0].id));
    EXPECT_FALSE(second.copies.discard(offered[0].id));
}

TEST(RecoveryCopies, ARestoredCopyBecomesTheProgramsOwn) {
    TempFolder temp;
    const std::string folder = temp / "recovery";
    // The writing Program is a temporary destroyed at the end of this statement, leaving its copy
    // behind; `value()` requires the write to have succeeded.
    std::make_unique<Program>(folder)->copies.write(copyOf("left")).value();
    auto restoring = std::make_unique<Program>(folder);
    const std::string id = restoring->copies.offered().at(0).id;
    ASSERT_TRUE(restoring->copies.restore(id));
    EXPECT_EQ(filesEndingIn(folder, ".json").size(), 1u);
    // A new program sees nothing because the restorer now holds the copy's lock.
    EXPECT_TRUE(Program(folder).copies.offered().empty()) << "held by the program that restored it";
    ASSERT_TRUE(restoring->copies.write(copyOf("edited")));
    // After restoring, a write replaces the restored file instead of adding a second one.
    EXPECT_EQ(filesEndingIn(folder, ".json").size(), 1u) << "the restored copy was replaced";

    restoring.reset();  // killed again: the copy is offered at the next start
    EXPECT_EQ(Program(folder).copies.offered().at(0).content, copyOf("edited"));
}

// After its page restarted, a program offers its own copy, and keeps it apart from the copies
// of whatever the page holds next.
TEST(RecoveryCopies, AnOwnCopyIsOfferedOnceThenKeptApart) {
    TempFolder temp;
    const std::string folder = temp / "recovery";
    Program program(folder);
    ASSERT_TRUE(program.copies.write(copyOf("before the restart")));
    const std::vector<RecoveredCopy> offered = program.copies.offered();
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered[0].content, copyOf("before the restart"));
    ASSERT_TRUE(program.copies.write(copyOf("another mod")));
    EXPECT_EQ(filesEndingIn(folder, ".json").size(), 2u);
    ASSERT_TRUE(program.copies.discard(offered[0].id));
    EXPECT_EQ(readFile(folder + "/" + filesEndingIn(folder, ".json").at(0)), copyOf("another mod"));
    EXPECT_TRUE(program.copies.keepsCopies());
    program.copies.remove();
    EXPECT_FALSE(program.copies.keepsCopies());
}

// Two programs each leave a copy behind, so a third program is offered both.
TEST(RecoveryCopies, DiscardingOrEndingCleanlyRemovesTheCopies) {
    TempFolder temp;
    const std::string folder = temp / "recovery";
    std::make_unique<Program>(folder)->copies.write(copyOf("discarded")).value();
    std::make_unique<Program>(folder)->copies.write(copyOf("unanswered")).value();
    {
        Program program(folder);
        const std::vector<RecoveredCopy> offered = program.copies.offered();
        ASSERT_EQ(offered.size(), 2u);
        // The offer order is not fixed, so the copy to discard is found by its content.
        const auto discarded = offered[0].content == copyOf("discarded") ? 0 : 1;
        ASSERT_TRUE(program.copies.discard(offered[discarded].id));
        ASSERT_TRUE(program.copies.write(copyOf("own")));
        program.copies.endCleanly();
        // After `endCleanly` has removed the program's own copy, further writes are refused.
        EXPECT_FALSE(program.copies.write(copyOf("late")));
    }
    // Only the copy nobody answered stays, with its lock.
    EXPECT_EQ(filesEndingIn(folder, ".json").size(), 1u);
    EXPECT_EQ(filesEndingIn(folder, ".lock").size(), 1u);
    EXPECT_EQ(Program(folder).copies.offered().at(0).content, copyOf("unanswered"));
}

// The ended program's copy is removed, but its lock stays until the program ends.
TEST(RecoveryCopies, ALockWithoutACopyIsRemovedOnceItsProgramHasEnded) {
    TempFolder temp;
    const std::string folder = temp / "recovery";
    auto ended = std::make_unique<Program>(folder);
    ASSERT_TRUE(ended->copies.write(copyOf("saved")));
    ended->copies.remove();  // saved, then killed
    Program running(folder);
    ASSERT_TRUE(running.copies.write(copyOf("running")));
    ended.reset();
    running.copies.remove();
    // The dead program's lock, with no copy beside it, is removed when a new program scans the
    // folder.
    EXPECT_TRUE(Program(folder).copies.offered().empty());
    EXPECT_EQ(filesEndingIn(folder, ".lock").size(), 1u) << "the running program's lock stays";
}

// Each bad file yields exactly one log line, is not offered, and is left unchanged. It is deleted
// before the next case, so only one bad file is ever present.
TEST(RecoveryCopies, BadFilesAreSkippedWithOneLineAndLeftInPlace) {
    TempFolder temp;
    const std::string folder = temp / "recovery";
    // Zero means the private folder was made.
    ASSERT_EQ(makePrivateFolder(folder), 0);
    struct Case {
        std::string name;
        std::string content;
        std::string line;
    };
    const Case cases[] = {
        {"0000000000000001.json", copyOf("cut").substr(0, 40),
         "skipped a recovery copy: path: " + folder +
             "/0000000000000001.json: it is cut off or not JSON"},
        {"0000000000000002.json", R"({"format":"another program","mod":{}})",
         "skipped a recovery copy: path: " + folder +
             "/0000000000000002.json: it is not a recovery copy of this program"},
        {"0000000000000003.json", "\xff\xfe",
         "skipped a recovery copy: path: " + folder +
             "/0000000000000003.json: stream did not contain valid UTF-8"},
        {"notes.txt", "hello", "skipped " + folder + "/notes.txt: not a recovery copy"},
    };
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.name);
        writeFile(folder + "/" + bad.name, bad.content);
        Program program(folder);
        EXPECT_TRUE(program.copies.offered().empty());
        EXPECT_EQ(program.log.str(), bad.line + "\n");
        EXPECT_EQ(readFile(folder + "/" + bad.name), bad.content);
        fs::remove(folder + "/" + bad.name);
    }
    // A folder with a copy's name is reported with the error from reading it, code 21.
    fs::create_directory(folder + "/0000000000000004.json");
    Program program(folder);
    EXPECT_TRUE(program.copies.offered().empty());
    EXPECT_EQ(program.log.str(), "skipped a recovery copy: path: " + folder +
                                     "/0000000000000004.json: Is a directory (os error 21)\n");
}

}  // namespace
}  // namespace fk
