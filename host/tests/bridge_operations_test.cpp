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

// The page writes where a dialog chose, where the desktop pointed (the command line and drops are
// allowed as the open dialog's choice is) and where it loaded from; a suggestion the user never
// took, a name typed without the extension and any other path are refused.
TEST_F(BridgeOperationsTest, WritesOnlyWhereADialogTheDesktopOrALoadPointed) {
    const std::string loaded = folder / "loaded.fkmod", handed = folder / "handed.fkmod",
                      typed = folder / "typed", suggested = folder / "suggested.fkmod",
                      other = folder / "other.fkmod";
    writeFile(loaded, "Chips;Me;1.0;0.2.12;\n");
    dialogs.opens.push_back(std::vector{loaded});
    EXPECT_EQ(pickOpen(false), "ok: " + quoted(loaded));
    EXPECT_EQ(read(loaded), "ok: " + quoted("Chips;Me;1.0;0.2.12;\n"));
    ASSERT_TRUE(fileAccess.add(handed));  // what the host does with a file argument or a drop

    dialogs.saves = {std::nullopt, typed};
    const json savedAs = {{"cmd", "pickSaveFile"},
                          {"options",
                           {{"suggestedFile", suggested},
                            {"filters", {{{"name", "Mod file"}, {"extensions", {"fkmod"}}}}}}}};
    EXPECT_EQ(send(savedAs), "ok: null");
    EXPECT_EQ(send(savedAs), "ok: " + quoted(typed + ".fkmod"));
    EXPECT_EQ(dialogs.saveOptions.back().suggestedFile, suggested);

    const std::pair<std::string, bool> writes[] = {
        {loaded, true}, {handed, true},     {typed + ".fkmod", true},
        {typed, false}, {suggested, false}, {other, false},
    };
    for (const auto& [path, allowed] : writes) {
        EXPECT_EQ(write(path, "saved"),
                  allowed ? "ok: null" : "path not allowed on the configured scope: " + path)
            << path;
    }
}

// Typed without the extension, the name of a file that exists is not taken over unasked: the
// dialog comes again on the full name, where the chooser asks before replacing it.
TEST_F(BridgeOperationsTest, AsksAgainBeforeAnAddedExtensionNamesAFileThatExists) {
    const std::string kept = folder / "kept.fkmod";
    writeFile(kept, "Kept;Me;1.0;0.2.12;\n");
    dialogs.saves = {folder / "kept", kept};
    EXPECT_EQ(
        send({{"cmd", "pickSaveFile"},
              {"options", {{"filters", {{{"name", "Mod file"}, {"extensions", {"fkmod"}}}}}}}}),
        "ok: " + quoted(kept));
    ASSERT_EQ(dialogs.saveOptions.size(), 2u);
    EXPECT_EQ(dialogs.saveOptions[0].suggestedFile, std::nullopt);
    EXPECT_EQ(dialogs.saveOptions[1].suggestedFile, kept);
}

TEST_F(BridgeOperationsTest, ShowsTheTitleThePageAsksForMadeSafe) {
    EXPECT_EQ(
        send({{"cmd", "setWindowTitle"}, {"title", "*tiny.fkmod\n\u202e \u2022 FK Mod Tool"}}),
        "ok: null");
    EXPECT_EQ(titles, std::vector<std::string>{"*tiny.fkmod   \u2022 FK Mod Tool"});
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

// The page hands the copy's text and ids that the offer gave it, never a path.
TEST_F(BridgeOperationsTest, KeepsAndOffersRecoveryCopiesByIdOnly) {
    const std::string copy =
        R"({"format":"fk-mod-tool recovery copy","name":"Chips","time":1,"file":null,"mod":{}})";
    EXPECT_EQ(send({{"cmd", "recoveredCopies"}}), "ok: []");
    EXPECT_EQ(send({{"cmd", "writeRecoveryCopy"}, {"content", copy}}), "ok: null");
    const json offered = json::parse(send({{"cmd", "recoveredCopies"}}).substr(4));
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered[0]["content"], copy);
    const std::string id = offered[0]["id"];
    EXPECT_EQ(send({{"cmd", "restoreRecoveryCopy"}, {"id", id}}), "ok: null");
    EXPECT_EQ(send({{"cmd", "discardRecoveryCopy"}, {"id", "../chips"}}),
              "no recovery copy ../chips is offered");
    EXPECT_EQ(send({{"cmd", "removeRecoveryCopy"}}), "ok: null");
    EXPECT_EQ(send({{"cmd", "recoveredCopies"}}), "ok: []");
}

TEST_F(BridgeOperationsTest, AnswersDecodingProblemsAsFailures) {
    EXPECT_EQ(send({{"cmd", "formatDisk"}}), "unknown command `formatDisk`");
}

TEST_F(BridgeOperationsTest, AnswersALinksHandOffOnceItsOpenersHaveEnded) {
    std::vector<ProgramEnded> running;
    const RunProgram keepRunning = [&running](const std::vector<std::string>&, ProgramEnded ended) {
        running.push_back(std::move(ended));
    };
    const std::regex webLinks{"^https://\\w"};
    const BridgeServices linkServices{fileAccess, dialogs,   webLinks, keepRunning,
                                      "1.0.0",    recordUse, recovery, recordTitle};
    std::vector<std::string> answers;
    const auto decoded =
        decodeRequest(R"({"cmd":"openExternal","callback":1,"error":2,"path":"https://a.b"})");
    runRequest(std::get<Request>(decoded), linkServices,
               [&answers](const Answer& answer) { answers.push_back(shown(answer)); });
    ASSERT_EQ(running.size(), 1u);
    EXPECT_TRUE(answers.empty());
    running[0](false);  // the first opener failed: the next one runs
    ASSERT_EQ(running.size(), 2u);
    EXPECT_TRUE(answers.empty());
    running[1](true);
    EXPECT_EQ(answers, std::vector<std::string>{"ok: null"});
}

}  // namespace
}  // namespace fk
