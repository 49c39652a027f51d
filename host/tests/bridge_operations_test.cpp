#include "core/bridge/bridge_operations.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "bridge_fixture.hpp"

namespace fk {
namespace {

using nlohmann::json;

TEST_F(BridgeOperationsTest, LoadAndSaveGoOnlyThroughChosenFiles) {
    const std::string mod = folder / "chips.fkmod", copy = folder / "copy.fkmod";
    writeFile(mod, "Chips;Me;1.0;0.2.12;\n");
    EXPECT_EQ(read(mod), "path not allowed on the configured scope: " + mod);

    dialogs.opens.push_back(std::vector{mod});
    EXPECT_EQ(pickOpen(false), "ok: " + quoted(mod));
    EXPECT_EQ(dialogs.openOptions.back().filters,
              (std::vector<FileFilter>{{"Mod file", {"fkmod"}}}));
    EXPECT_EQ(read(mod), "ok: " + quoted("Chips;Me;1.0;0.2.12;\n"));
    EXPECT_EQ(write(copy, "x"), "path not allowed on the configured scope: " + copy);

    dialogs.saves.push_back(copy);
    EXPECT_EQ(pickSave(), "ok: " + quoted(copy));
    EXPECT_EQ(write(copy, "Chips \xE2\x9C\x93\n"), "ok: null");
    EXPECT_EQ(read(copy), "ok: " + quoted("Chips \xE2\x9C\x93\n"));

    std::filesystem::remove(mod);
    EXPECT_EQ(read(mod), "path: " + mod + ": No such file or directory (os error 2)");
    EXPECT_EQ(read(folder.path() + "/../" + mod),
              "cannot traverse directory, rewrite the path without the use of `../`");
    // Only what was read or written is reported as used: the recently-used list takes it.
    EXPECT_EQ(filesUsed, (std::vector<std::string>{mod, copy, copy}));
}

TEST_F(BridgeOperationsTest, DialogOutcomesBecomeNullAPathOrAList) {
    const std::string a = folder / "a.fkmod", b = folder / "b.fkmod";
    dialogs.opens = {std::nullopt, std::vector{a, b}, std::vector<std::string>{}};
    dialogs.saves = {std::nullopt};
    EXPECT_EQ(pickOpen(false), "ok: null");
    EXPECT_EQ(pickSave(), "ok: null");
    EXPECT_EQ(pickOpen(true), "ok: " + json({a, b}).dump());
    EXPECT_EQ(pickOpen(false), "ok: null");
    EXPECT_EQ(write(b, "chosen in a list"), "ok: null");
}

TEST_F(BridgeOperationsTest, AnswersDecodingProblemsAsFailures) {
    EXPECT_EQ(send({{"cmd", "formatDisk"}}), "unknown command `formatDisk`");
}

}  // namespace
}  // namespace fk
