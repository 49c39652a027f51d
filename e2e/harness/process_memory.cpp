/*
 * Sums the proportional set size over this process and its descendants. One pass over /proc builds
 * a map from each parent to its children. A stack walk starting at getpid() then reads each
 * process's Pss from smaps_rollup. A process that ends between the two steps counts as zero.
 */
#include "process_memory.hpp"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fk::e2e {
namespace {

namespace fs = std::filesystem;

// Each process's parent, from /proc/<pid>/stat: the parent's id follows the command name, which
// may hold spaces and parentheses.
std::multimap<long, long> childrenByParent() {
    std::multimap<long, long> children;
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        // Only entries of /proc whose names are all digits are processes.
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream stat(entry.path() / "stat");
        const std::string line{std::istreambuf_iterator<char>(stat), {}};
        // Searching from the last ')' skips a command name that holds spaces or ')': for "12 (a)
        // b) S 1 …" the rest is " S 1 …", which gives state S and parent 1.
        const std::size_t end = line.rfind(')');
        if (end == std::string::npos) continue;  // the process ended meanwhile
        std::istringstream rest(line.substr(end + 1));
        std::string state;
        long parent = 0;
        if (rest >> state >> parent) children.emplace(parent, std::stol(name));
    }
    return children;
}

std::int64_t pssKb(long pid) {
    std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
    for (std::string label; rollup >> label;) {
        std::int64_t kb = 0;
        if (label == "Pss:" && rollup >> kb) return kb;
        // Skips the rest of any line whose label is not Pss, up to 4096 characters.
        rollup.ignore(1 << 12, '\n');
    }
    return 0;  // ended meanwhile
}

}  // namespace

std::int64_t processTreePssKb() {
    const std::multimap<long, long> children = childrenByParent();
    std::int64_t total = 0;
    // A depth-first walk over the parent map, using an explicit stack seeded with this process.
    for (std::vector<long> pending{static_cast<long>(::getpid())}; !pending.empty();) {
        const long pid = pending.back();
        pending.pop_back();
        total += pssKb(pid);
        const auto [first, last] = children.equal_range(pid);
        for (auto child = first; child != last; ++child) pending.push_back(child->second);
    }
    return total;
}

}  // namespace fk::e2e
