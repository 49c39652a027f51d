#include "core/app/file_size_signal.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>

#include "child_process.hpp"
#include "core/files/file_ops.hpp"
#include "temp_folder.hpp"

namespace fk {
namespace {

// The program starts with SIGXFSZ's default action, which would end it at the first byte past
// the file-size limit: in the middle of a save in place, with the old content only in its copy.
TEST(IgnoreFileSizeSignal, SavePastTheSizeLimitFailsAndKeepsTheOldContent) {
    TempFolder folder;
    const std::string file = folder / "mod.fkmod";
    const std::string oldBytes(32 * 1024, 'o');
    writeFile(file, oldBytes);
    std::filesystem::create_hard_link(file, folder / "copy.fkmod");  // written in place
    const std::string output = runInChild([&] {
        ::signal(SIGXFSZ, SIG_DFL);
        ignoreFileSizeSignal();
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 36 * 1024;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const FileStatus status = writeFileBytes(file, std::string(40 * 1024, 'n'));
        return status ? std::string("ok") : status.failure().text();
    });
    EXPECT_EQ(output, "File too large (os error 27); the file was left as it was");
    EXPECT_EQ(readFile(file), oldBytes);
    EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"copy.fkmod", "mod.fkmod"}));
}

}  // namespace
}  // namespace fk
