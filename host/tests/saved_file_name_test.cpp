#include "core/bridge/saved_file_name.hpp"

#include <gtest/gtest.h>

namespace fk {
namespace {

TEST(SavedFileName, AddsTheFirstFiltersExtensionToANameWithoutIt) {
    const std::vector<FileFilter> modFile{{"Mod file", {"fkmod"}}, {"Text", {"txt"}}};
    const std::pair<std::string, std::string> cases[] = {
        {"/home/u/tiny", "/home/u/tiny.fkmod"},
        {"/home/u/tiny.fkmod", "/home/u/tiny.fkmod"},
        {"/home/u/TINY.FkMod", "/home/u/TINY.FkMod"},
        // Another extension is part of the name: the open dialog would hide the file without ours.
        {"/home/u/chips v1.2", "/home/u/chips v1.2.fkmod"},
        {"/home/u/tiny.txt", "/home/u/tiny.txt.fkmod"},
        {"/home/u.fkmod/tiny", "/home/u.fkmod/tiny.fkmod"},
    };
    for (const auto& [chosen, saved] : cases) {
        EXPECT_EQ(savedFileName(chosen, modFile), saved) << chosen;
    }
    EXPECT_EQ(savedFileName("/home/u/tiny", {}), "/home/u/tiny");
    EXPECT_EQ(savedFileName("/home/u/tiny", {{"Any", {}}}), "/home/u/tiny");
}

}  // namespace
}  // namespace fk
