// Saving keeps the file as it was: owner, group, permission bits, other names and extended
// attributes, whoever saves it and on whatever folder, full disks and refused renames included.

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "child_process.hpp"
#include "core/files/file_ops.hpp"
#include "file_size_limit.hpp"
#include "temp_folder.hpp"

extern char** environ;

namespace fk {
namespace {

namespace fs = std::filesystem;

// A group "nobody" is not in; it need not exist to own files.
constexpr gid_t kOtherGroup = 4242;

std::string describe(const FileStatus& status) { return status ? "ok" : status.failure().text(); }

// Every extended attribute of the file (ACLs among them) with its value.
std::map<std::string, std::string> attributesOf(const std::string& path) {
    std::map<std::string, std::string> attributes;
    std::string names(::listxattr(path.c_str(), nullptr, 0) > 0 ? 4096 : 0, '\0');
    const ssize_t size = names.empty() ? 0 : ::listxattr(path.c_str(), names.data(), names.size());
    for (std::size_t at = 0; size > 0 && at < static_cast<std::size_t>(size);) {
        const std::string name(names.c_str() + at);
        std::string value(4096, '\0');
        const ssize_t length = ::getxattr(path.c_str(), name.c_str(), value.data(), value.size());
        value.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
        attributes[name] = value;
        at += name.size() + 1;
    }
    return attributes;
}

struct Identity {
    uid_t owner;
    gid_t group;
    mode_t mode;
    bool operator==(const Identity&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Identity& identity) {
    return out << identity.owner << ":" << identity.group << " " << std::oct << identity.mode
               << std::dec;
}

Identity identityOf(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return {info.st_uid, info.st_gid, info.st_mode & 07777};
}

void setIdentity(const std::string& path, const Identity& identity) {
    ASSERT_EQ(::chown(path.c_str(), identity.owner, identity.group), 0) << path;
    ASSERT_EQ(::chmod(path.c_str(), identity.mode), 0) << path;  // after chown, which clears set-id
}

// Runs a program without a shell; its exit status, or -1 when it cannot be started.
int runProgram(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child;
    if (::posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Debian's numbers where the user is missing; the tests that need it drop to it and fail then.
uid_t nobodyUser() {
    const passwd* nobody = ::getpwnam("nobody");
    return nobody ? nobody->pw_uid : 65534;
}
gid_t nobodyGroup() {
    const passwd* nobody = ::getpwnam("nobody");
    return nobody ? nobody->pw_gid : 65534;
}

mode_t currentUmask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

enum class Saver { root, nobody };

struct OwnershipCase {
    const char* name;
    Identity folder;
    std::optional<Identity> file;  // no file before the save when absent
    Saver saver;
    // The file after the save; the file's own identity before it when absent.
    std::function<Identity()> expected;
};

void PrintTo(const OwnershipCase& c, std::ostream* out) { *out << c.name; }

class KeepsOwnership : public testing::TestWithParam<OwnershipCase> {};

// Setting up another user's files takes root; the save then runs as root or as "nobody".
TEST_P(KeepsOwnership, WhoeverSavesAndWhereverTheFileLies) {
    if (!runningAsRoot()) GTEST_SKIP() << "giving files to other users needs root";
    const OwnershipCase& c = GetParam();
    TempFolder base;
    ASSERT_EQ(::chmod(base.path().c_str(), 0755), 0);
    const std::string folder = base / "shared", file = base / "shared/mod.fkmod";
    fs::create_directory(folder);
    setIdentity(folder, c.folder);
    if (c.file) {
        writeFile(file, "old content, longer than the new");
        setIdentity(file, *c.file);
    }
    const auto save = [&] { return describe(writeFileBytes(file, "new content")); };
    EXPECT_EQ(c.saver == Saver::root ? save() : runUnprivileged(save), "ok");
    EXPECT_EQ(readFile(file), "new content");
    EXPECT_EQ(identityOf(file), c.expected ? c.expected() : *c.file);
    EXPECT_EQ(namesIn(folder), std::vector<std::string>{"mod.fkmod"});
}

INSTANTIATE_TEST_SUITE_P(
    WriteFileBytes, KeepsOwnership,
    testing::Values(
        OwnershipCase{"root_saves_a_file_of_nobody",
                      {0, 0, 0755},
                      Identity{nobodyUser(), nobodyGroup(), 0640},
                      Saver::root,
                      nullptr},
        OwnershipCase{"root_saves_a_set_group_id_file",
                      {0, 0, 0755},
                      Identity{nobodyUser(), kOtherGroup, 02755},
                      Saver::root,
                      nullptr},
        // A rename is refused here (EPERM): only the file's owner may replace its name.
        OwnershipCase{"nobody_saves_a_writable_file_of_root_in_a_sticky_folder",
                      {0, 0, 01777},
                      Identity{0, 0, 0666},
                      Saver::nobody,
                      nullptr},
        // New files take the folder's group, so a replacement keeps the file's.
        OwnershipCase{"nobody_saves_its_file_in_a_shared_set_group_id_folder",
                      {0, kOtherGroup, 02777},
                      Identity{nobodyUser(), kOtherGroup, 0664},
                      Saver::nobody,
                      nullptr},
        // Here a replacement would get nobody's group, which nobody cannot change to the file's.
        OwnershipCase{"nobody_saves_its_file_of_a_group_it_is_not_in",
                      {0, 0, 0777},
                      Identity{nobodyUser(), kOtherGroup, 0664},
                      Saver::nobody,
                      nullptr},
        OwnershipCase{"nobody_creates_a_file_in_a_shared_set_group_id_folder",
                      {0, kOtherGroup, 02777},
                      std::nullopt,
                      Saver::nobody,
                      [] {
                          return Identity{nobodyUser(), kOtherGroup,
                                          static_cast<mode_t>(0666 & ~currentUmask())};
                      }}),
    [](const testing::TestParamInfo<OwnershipCase>& info) { return std::string(info.param.name); });

TEST(WriteFileBytes, EveryNameOfAHardLinkedFileSeesTheNewText) {
    TempFolder folder;
    const std::string file = folder / "mod.fkmod", other = folder / "copy.fkmod";
    writeFile(file, "old content");
    fs::create_hard_link(file, other);
    ASSERT_TRUE(writeFileBytes(file, "new"));
    EXPECT_EQ(readFile(file), "new");
    EXPECT_EQ(readFile(other), "new");
    EXPECT_EQ(fs::hard_link_count(file), 2u);
    EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"copy.fkmod", "mod.fkmod"}));
}

struct AttributeCase {
    const char* name;
    // Gives the folder or the file its attributes; a reason to skip when it cannot.
    std::function<std::optional<std::string>(const std::string& folder, const std::string& file)>
        setUp;
};

std::optional<std::string> runSetfacl(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "setfacl");
    const int status = runProgram(arguments);
    if (status == -1) return "setfacl is not installed (package acl)";
    if (status != 0) return "the file system of the temporary folder takes no ACLs";
    return std::nullopt;
}

void PrintTo(const AttributeCase& c, std::ostream* out) { *out << c.name; }

class KeepsAttributes : public testing::TestWithParam<AttributeCase> {};

ino_t inodeOf(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_ino;
}

// The attributes are copied onto the new file, which then takes the old one's place by a rename:
// no write in place, which a failure could cut short.
TEST_P(KeepsAttributes, AndTheNewTextReplacedByARename) {
    TempFolder folder;
    const std::string file = folder / "mod.fkmod";
    writeFile(file, "old content");
    if (const auto reason = GetParam().setUp(folder.path(), file)) GTEST_SKIP() << *reason;
    const auto before = attributesOf(file);
    const ino_t oldInode = inodeOf(file);
    ASSERT_TRUE(writeFileBytes(file, "new"));
    EXPECT_EQ(readFile(file), "new");
    EXPECT_EQ(attributesOf(file), before);
    EXPECT_NE(inodeOf(file), oldInode);
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"mod.fkmod"});
}

std::optional<std::string> setUserAttribute(const std::string& file) {
    const std::string value = "kept";
    if (::setxattr(file.c_str(), "user.fk-note", value.data(), value.size(), 0) == 0) {
        return std::nullopt;
    }
    return "the file system of the temporary folder takes no user.* attributes: " +
           std::string(std::strerror(errno));
}

INSTANTIATE_TEST_SUITE_P(
    WriteFileBytes, KeepsAttributes,
    testing::Values(AttributeCase{"acl_entry_for_another_user",
                                  [](const std::string&, const std::string& file) {
                                      return runSetfacl({"-m", "u:nobody:rw", file});
                                  }},
                    AttributeCase{"user_attribute",
                                  [](const std::string&, const std::string& file) {
                                      return setUserAttribute(file);
                                  }},
                    AttributeCase{"user_attribute_and_acl",
                                  [](const std::string&, const std::string& file) {
                                      if (auto reason = setUserAttribute(file)) return reason;
                                      return runSetfacl({"-m", "u:nobody:r", file});
                                  }},
                    // A new file there would get an ACL that the file itself does not have.
                    AttributeCase{"file_without_acl_in_a_folder_with_a_default_acl",
                                  [](const std::string& folder, const std::string&) {
                                      return runSetfacl({"-d", "-m", "u:nobody:rw", folder});
                                  }}),
    [](const testing::TestParamInfo<AttributeCase>& info) { return std::string(info.param.name); });

// "<answer>; content: old|new|other; names: a b": what a save on a mount of its own did.
std::string outcome(const FileStatus& status, const std::string& file, const std::string& oldBytes,
                    const std::string& newBytes) {
    const std::string content = readFile(file);
    std::string text = describe(status) + "; content: " +
                       (content == oldBytes   ? "old"
                        : content == newBytes ? "new"
                                              : "other") +
                       "; names:";
    for (const std::string& name : namesIn(fs::path(file).parent_path())) text += " " + name;
    return text;
}

// Fills the file system that holds `folder` to the last byte.
void fill(const std::string& folder) {
    const int fd = ::open((folder + "/filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    const std::string block(4096, 'f');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    ::close(fd);
}

TEST(WriteFileBytes, OnAFullFileSystemSavesInPlaceWhatFitsTheOldFile) {
    struct Case {
        const char* name;
        std::size_t newSize;
        const char* expected;
    };
    const std::string oldBytes(32 * 1024, 'o');
    const Case cases[] = {
        {"no longer than the old file", 24 * 1024, "ok; content: new; names: filler mod.fkmod"},
        {"longer than the old file", 40 * 1024,
         "No space left on device (os error 28); content: old; names: filler mod.fkmod"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const StateFolder state;  // on the disk, with room for the old content
        const std::string file = folder / "mod.fkmod", newBytes(c.newSize, 'n');
        const std::string output = runWithOwnMounts([&] {
            if (::mount("fk-test", folder.path().c_str(), "tmpfs", 0, "size=128k,mode=0755") != 0) {
                return kSkipMark + "cannot mount a small tmpfs: " + std::strerror(errno);
            }
            writeFile(file, oldBytes);
            fill(folder.path());
            return outcome(writeFileBytes(file, newBytes), file, oldBytes, newBytes);
        });
        if (isSkip(output)) GTEST_SKIP() << output;
        EXPECT_EQ(output, c.expected);
    }
}

// A file with a second name is written in place. A save that cannot be written whole leaves it
// as it was under both names, and says so.
TEST(WriteFileBytes, InPlaceFailureLeavesAHardLinkedFileAsItWas) {
    struct Case {
        const char* name;
        std::function<std::string(const std::string& folder)> setUp;  // a skip mark or ""
        std::optional<rlim_t> sizeLimit;
        const char* expected;
    };
    const Case cases[] = {
        {"nearly full file system",
         [](const std::string& folder) {
             if (::mount("fk-test", folder.c_str(), "tmpfs", 0, "size=128k,mode=0755") != 0) {
                 return kSkipMark + "cannot mount a small tmpfs: " + std::strerror(errno);
             }
             return std::string();
         },
         std::nullopt,
         "No space left on device (os error 28); the file was left as it was; content: old; "
         "names: copy.fkmod filler mod.fkmod"},
        {"file-size limit", [](const std::string&) { return std::string(); }, 36 * 1024,
         "File too large (os error 27); the file was left as it was; content: old; "
         "names: copy.fkmod mod.fkmod"},
    };
    const std::string oldBytes(32 * 1024, 'o'), newBytes(40 * 1024, 'n');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const StateFolder state;
        const std::string file = folder / "mod.fkmod", copy = folder / "copy.fkmod";
        const std::string output = runWithOwnMounts([&] {
            if (std::string skip = c.setUp(folder.path()); !skip.empty()) return skip;
            writeFile(file, oldBytes);
            fs::create_hard_link(file, copy);
            if (!c.sizeLimit) fill(folder.path());
            std::optional<FileSizeLimit> limit;
            if (c.sizeLimit) limit.emplace(*c.sizeLimit);
            const FileStatus status = writeFileBytes(file, newBytes);
            limit.reset();
            const bool bothNames = readFile(copy) == readFile(file);
            return outcome(status, file, oldBytes, newBytes) + (bothNames ? "" : "; names differ");
        });
        if (isSkip(output)) GTEST_SKIP() << output;
        EXPECT_EQ(output, c.expected);
        EXPECT_TRUE(namesIn(state.path()).empty() ||
                    namesIn(state.path() + "/fk-mod-tool").empty());
    }
}

TEST(WriteFileBytes, FailedRenameFallsBackToWritingInPlace) {
    TempFolder folder;
    const std::string file = folder / "mod.fkmod";
    const std::string output = runWithOwnMounts([&] {
        writeFile(file, "old");
        // A mount point cannot be renamed over (EBUSY), but it can be written.
        if (::mount(file.c_str(), file.c_str(), nullptr, MS_BIND, nullptr) != 0) {
            return kSkipMark + "cannot bind-mount a file: " + std::strerror(errno);
        }
        return outcome(writeFileBytes(file, "new"), file, "old", "new");
    });
    if (isSkip(output)) GTEST_SKIP() << output;
    EXPECT_EQ(output, "ok; content: new; names: mod.fkmod");
}

}  // namespace
}  // namespace fk
