/*
 * Tests readFileText and writeFileBytes on real files in temporary folders. They check the content
 * returned, the exact error text, permission bits, links and what is left in each folder
 * afterwards. Each test makes its own TempFolder and sets up the files it needs, such as pipes,
 * sockets, sparse files or links, before calling the function under test. Saves that could block
 * or must run without root go through runInChild or runUnprivileged, and FileSizeLimit forces a
 * write to fail.
 */
#include "core/files/file_ops.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "child_process.hpp"
#include "file_size_limit.hpp"
#include "temp_folder.hpp"

namespace fk {
namespace {

namespace fs = std::filesystem;

// ASSERT_FALSE returns only from this helper, not from the calling test. The error text is
// compared whole, so it must match exactly.
void expectError(const FileStatus& status, const std::string& text) {
    ASSERT_FALSE(status);
    EXPECT_EQ(status.failure().text(), text);
}

mode_t permissionBits(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the
    // file-type bits, so a regular file set to 0640 compares equal to 0640.
    return info.st_mode & 07777;
}

// A listening socket at `path`; it stays in the file system when closed.
void bindSocket(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path must also hold the terminating zero, which comes from the value-initialized address
    // because copy writes none.
    ASSERT_LT(path.size(), sizeof address.sun_path);
    path.copy(address.sun_path, path.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    // bind creates the socket file. Only that file's type matters to the tests, so the descriptor
    // is closed at once.
    EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
}

TEST(ReadFileText, ReturnsTheTextUnchangedOrTheExactError) {
    TempFolder folder;
    const std::string file = folder / "mod.fkmod";
    struct Case {
        const char* name;
        std::function<void()> setUp;
        std::string path;
        Result<std::string> expected;
    };
    // The cases run in order and share one path, so each setUp must clear what the previous one
    // left. The missing-file case removes the file, the pipe case then creates a FIFO at the free
    // name, and the socket and large-file cases remove whatever is there first.
    const Case cases[] = {
        {"empty file", [&] { writeFile(file, ""); }, file, std::string()},
        {"BOM, CRLF and no final line break", [&] { writeFile(file, "\xEF\xBB\xBFName\r\nx"); },
         file, std::string("\xEF\xBB\xBFName\r\nx")},
        {"invalid UTF-8", [&] { writeFile(file, "Name \xC3\x28"); }, file,
         Error{"path: " + file + ": stream did not contain valid UTF-8"}},
        {"missing file", [&] { fs::remove(file); }, file,
         Error{"path: " + file + ": No such file or directory (os error 2)"}},
        {"folder", [] {}, folder.path(),
         Error{"path: " + folder.path() + ": Is a directory (os error 21)"}},
        {"endless device", [] {}, "/dev/zero",
         Error{"path: /dev/zero: is a device, not a regular file"}},
        // Opening it for reading must not wait for a writer that never comes.
        {"named pipe without a writer", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, file,
         Error{"path: " + file + ": is a named pipe, not a regular file"}},
        {"socket",
         [&] {
             fs::remove(file);
             bindSocket(file);
         },
         file, Error{"path: " + file + ": is a socket, not a regular file"}},
        // Sparse: refused from its length alone, nothing of it is read.
        {"file over 256 MiB",
         [&] {
             fs::remove(file);
             writeFile(file, "");
             // kMaxTextFileBytes + 1 is one byte past the limit named in the message. resize_file
             // makes the file sparse, so it takes no real disk space.
             fs::resize_file(file, kMaxTextFileBytes + 1);
         },
         file, Error{"path: " + file + ": file is too large to open (more than 256 MiB)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.setUp();
        const FileResult<std::string> text = readFileText(c.path);
        // If success and failure differ, the message shows whichever of the value or the error
        // text came back.
        ASSERT_EQ(text.ok(), c.expected.ok()) << (text ? text.value() : text.failure().text());
        // Reducing both sides to one string lets this single line check content cases and error
        // cases alike.
        EXPECT_EQ(text ? text.value() : text.failure().text(),
                  c.expected ? c.expected.value() : c.expected.error());
    }
}

TEST(ReadFileText, ReadsFilesThatTellNoLengthBeforehand) {
    struct stat info {};
    ASSERT_EQ(::stat("/proc/self/status", &info), 0);
    // This file reports a size of 0 yet reads non-empty, so the test is only meaningful if this
    // holds. The read must run to end of file rather than stop at st_size.
    ASSERT_EQ(info.st_size, 0);
    const FileResult<std::string> text = readFileText("/proc/self/status");
    ASSERT_TRUE(text) << text.failure().text();
    EXPECT_TRUE(text.value().starts_with("Name:")) << text.value();
    EXPECT_NE(text.value().find("\nPid:"), std::string::npos);
}

TEST(ReadFileText, ReadsLargeFilesWhole) {
    TempFolder folder;
    std::string content;
    // Builds at least 3 MiB of valid UTF-8. Each line ends in the two-byte sequence \xC3\xA9, so
    // no case is refused as invalid text.
    for (int line = 0; content.size() < 3 * 1024 * 1024; ++line) {
        content += "Package " + std::to_string(line) + " \xC3\xA9\n";
    }
    writeFile(folder / "large.fkmod", content);
    const FileResult<std::string> text = readFileText(folder / "large.fkmod");
    ASSERT_TRUE(text) << text.failure().text();
    // EXPECT_TRUE with == rather than EXPECT_EQ avoids printing megabytes of both strings when the
    // check fails.
    EXPECT_TRUE(text.value() == content);
}

TEST(WriteFileBytes, SavingTwiceReplacesTheWholeContentAndLeavesNothingElse) {
    TempFolder folder;
    const std::string file = folder / "mod.fkmod";
    ASSERT_TRUE(writeFileBytes(file, "a long first version\n"));
    // The length 7 is needed because the char* constructor would stop at the zero byte. The
    // shorter content, with a zero and 0xFF, shows any tail left from the first version or any cut
    // at the zero.
    ASSERT_TRUE(writeFileBytes(file, std::string("short\0\xFF", 7)));
    EXPECT_EQ(readFile(file), std::string("short\0\xFF", 7));
    // Only the saved file remains, so the save leaves no temporary or backup entry beside it.
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"mod.fkmod"});
}

TEST(WriteFileBytes, KeepsPermissionBitsAndGivesNewFilesTheUmaskedDefault) {
    TempFolder folder;
    // 0604 gives others read without group, a mix that no default mode would produce by chance.
    for (const mode_t mode : {0600, 0640, 0755, 0604}) {
        const std::string file = folder / ("mode-" + std::to_string(mode));
        writeFile(file, "old");
        ASSERT_EQ(::chmod(file.c_str(), mode), 0);
        ASSERT_TRUE(writeFileBytes(file, "new"));
        EXPECT_EQ(permissionBits(file), mode) << std::oct << mode;
    }
    // Under umask 027 a new file's default mode is masked down, for example 0666 & ~027 = 0640.
    // The umask is restored before any assertion so that a failure cannot leave it changed.
    const mode_t previous = ::umask(027);
    const FileStatus created = writeFileBytes(folder / "new.fkmod", "new");
    ::umask(previous);
    ASSERT_TRUE(created);
    EXPECT_EQ(permissionBits(folder / "new.fkmod"), 0640u);
}

// A link that was chosen grants the file it named then: that file is replaced, the link kept.
TEST(WriteFileBytes, WritesThroughSymbolicLinksAndKeepsThem) {
    TempFolder links, targets;
    const std::string target = targets / "mod.fkmod", link = links / "link.fkmod";
    writeFile(target, "old");
    // The link holds an absolute target in a separate folder, so each folder's contents can be
    // checked on its own.
    fs::create_symlink(target, link);
    ASSERT_TRUE(writeFileBytes(link, "new content"));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::read_symlink(link), target);
    EXPECT_EQ(readFile(target), "new content");
    // Each folder still holds just its original entry. The link was not replaced by a regular
    // file, and no temporary was left beside the target.
    EXPECT_EQ(namesIn(links.path()), std::vector<std::string>{"link.fkmod"});
    EXPECT_EQ(namesIn(targets.path()), std::vector<std::string>{"mod.fkmod"});
}

// A link that names no file grants nothing: the file it names is not created.
TEST(WriteFileBytes, RefusesADanglingLinkAndCreatesNothing) {
    TempFolder links, targets;
    const std::string link = links / "dangling.fkmod";
    // The target "later" does not exist, so the link dangles.
    fs::create_symlink(targets / "later", link);
    // The refusal is a scope error naming the link's path, not an OS error from trying to open it.
    expectError(writeFileBytes(link, "new content"),
                "path not allowed on the configured scope: " + link);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_TRUE(namesIn(targets.path()).empty());
}

TEST(WriteFileBytes, MissingFolderGivesThePathError) {
    TempFolder folder;
    // The parent folder "gone" is never created, so the error carries the full file path and os
    // error 2.
    const std::string file = folder / "gone/mod.fkmod";
    expectError(writeFileBytes(file, "x"),
                "path: " + file + ": No such file or directory (os error 2)");
}

// Refused from a look at the file, before it is opened: a pipe without a reader would block the
// save for ever. Saved in a child that an alarm ends should a save block after all.
TEST(WriteFileBytes, RefusesAnythingButARegularFileAtOnce) {
    TempFolder folder;
    const std::string pipe = folder / "pipe.fkmod", socket = folder / "socket.fkmod";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    bindSocket(socket);
    // /dev/full is a character device. A folder gives os error 21 rather than the "not a regular
    // file" wording.
    const std::pair<std::string, std::string> cases[] = {
        {pipe, "path: " + pipe + ": is a named pipe, not a regular file"},
        {"/dev/full", "path: /dev/full: is a device, not a regular file"},
        {socket, "path: " + socket + ": is a socket, not a regular file"},
        {folder.path(), "path: " + folder.path() + ": Is a directory (os error 21)"},
    };
    for (const auto& [path, expected] : cases) {
        SCOPED_TRACE(path);
        // runInChild returns the text the lambda returns. alarm(60) ends a child whose save
        // blocks, so the test fails instead of hanging.
        const std::string output = runInChild([&] {
            ::alarm(60);
            const FileStatus status = writeFileBytes(path, "x");
            return status ? std::string("ok") : status.failure().text();
        });
        EXPECT_EQ(output, expected);
    }
}

TEST(WriteFileBytes, FailedWriteReportsTheCauseAndKeepsTheOldContent) {
    TempFolder folder;
    const std::string file = folder / "mod.fkmod";
    writeFile(file, "old content");
    // Starts as success only so that it can be assigned inside the inner scope.
    FileStatus status = success();
    {
        // A 4-byte limit makes writing 100 bytes fail with os error 27. Leaving the scope restores
        // the limit before the file is read back.
        FileSizeLimit limit(4);
        status = writeFileBytes(file, std::string(100, 'n'));
    }
    // This error text carries no "path:" prefix, unlike the open failures.
    expectError(status, "File too large (os error 27)");
    EXPECT_EQ(readFile(file), "old content");
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"mod.fkmod"});
}

// Root may write anywhere, so these folder and file permissions only bite an ordinary user.
TEST(WriteFileBytes, FollowsFolderAndFilePermissionsOfAnOrdinaryUser) {
    struct Case {
        const char* name;
        mode_t folderMode;
        std::optional<mode_t> fileMode;  // no file when absent
        const char* expected;            // "ok" or the error after "path: <file>: "
        const char* contentAfter;
    };
    const Case cases[] = {
        {"folder refuses new files, file writable: written in place", 0555, 0666, "ok", "new"},
        {"file read-only in a writable folder", 0777, 0444, "Permission denied (os error 13)",
         "old"},
        {"folder refuses a new file", 0555, std::nullopt, "Permission denied (os error 13)",
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder base;
        // 0755 lets the unprivileged process enter the base folder to reach the inner one.
        ASSERT_EQ(::chmod(base.path().c_str(), 0755), 0);
        const std::string folder = base / "folder", file = base / "folder/mod.fkmod";
        fs::create_directory(folder);
        if (c.fileMode) {
            writeFile(file, "old");
            ASSERT_EQ(::chmod(file.c_str(), *c.fileMode), 0);
        }
        // The folder mode is set after the file is written, since 0555 would stop the test itself
        // from creating the file.
        ASSERT_EQ(::chmod(folder.c_str(), c.folderMode), 0);
        // Written in place, the old content is kept in the state folder meanwhile.
        const StateFolder state;
        const std::string output = runUnprivileged([&] {
            const FileStatus status = writeFileBytes(file, "new");
            return status ? std::string("ok") : status.failure().text();
        });
        EXPECT_EQ(output,
                  std::string(c.expected) == "ok" ? "ok" : "path: " + file + ": " + c.expected);
        // In the first case the save succeeds in a 0555 folder only by writing in place. In the
        // third case no file may appear.
        EXPECT_EQ(fs::exists(file) ? readFile(file) : "(no file)",
                  c.contentAfter ? c.contentAfter : "(no file)");
        ::chmod(folder.c_str(), 0755);
    }
}

}  // namespace
}  // namespace fk
