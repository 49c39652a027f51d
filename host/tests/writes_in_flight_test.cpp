#include "core/files/writes_in_flight.hpp"

#include <gtest/gtest.h>
#include <sched.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "child_process.hpp"
#include "core/files/file_ops.hpp"
#include "temp_folder.hpp"

namespace fk {
namespace {

// Reachable past the exit on purpose: the worker may outlive the child's function.
WritesInFlight* writesOfTheChild = nullptr;
std::atomic<bool> holding = false;

// The window closes (the program exits) while a worker writes a large mod in place, as a file
// with a second name is written: the exit waits for the write, which ends whole.
TEST(WritesInFlight, ExitWaitsForAWriteInPlaceToEnd) {
    TempFolder folder;
    const std::string file = folder / "mod.fkmod", copy = folder / "copy.fkmod";
    const std::string newBytes(64 * 1024 * 1024, 'n');
    writeFile(file, "old content");
    std::filesystem::create_hard_link(file, copy);
    const std::string output = runInChild(
        [&] {
            auto* writes = writesOfTheChild = new WritesInFlight;
            std::thread([&, writes] {
                const WritesInFlight::Hold running(*writes);
                holding = true;
                (void)writeFileBytes(file, newBytes);
            }).detach();
            while (!holding) sched_yield();
            return std::string(writes->waitUntilDone(std::chrono::minutes(1)) ? "waited"
                                                                              : "still writing");
        },
        ChildEnd::byExit);
    EXPECT_EQ(output, "waited");
    EXPECT_TRUE(readFile(file) == newBytes) << readFile(file).size() << " bytes";
    EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"copy.fkmod", "mod.fkmod"}));
}

}  // namespace
}  // namespace fk
