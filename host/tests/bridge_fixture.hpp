/*
 * Test fixture for bridge operations. It builds BridgeServices from an empty file access list,
 * scripted dialogs, a link pattern that matches nothing and a program runner that fails the test
 * if called. It adds recorders for used files, recovery messages and window titles, all inside a
 * temporary folder. The helpers write each request as JSON, pass it through decodeRequest and
 * runRequest, and flatten the single answer to text.
 */
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/bridge/bridge_operations.hpp"
#include "temp_folder.hpp"

namespace fk {

// Dialogs that give the next scripted outcome and remember what they were asked.
class ScriptedDialogs : public FileDialogs {
  public:
    // Tests queue one outcome per expected dialog call, each taken from the front. nullopt reaches
    // the page as null.
    std::deque<std::optional<std::vector<std::string>>> opens;
    std::deque<std::optional<std::string>> saves;
    // The options of each open call, in order, so tests can check what the page asked the dialog
    // for.
    std::vector<OpenDialogOptions> openOptions;

    std::optional<std::vector<std::string>> pickOpen(const OpenDialogOptions& options) override {
        openOptions.push_back(options);
        auto next = opens.front();
        opens.pop_front();
        return next;
    }
    // The options of each save call, in order, such as the suggestedFile of a repeated save
    // dialog.
    std::vector<SaveDialogOptions> saveOptions;

    std::optional<std::string> pickSave(const SaveDialogOptions& options) override {
        saveOptions.push_back(options);
        auto next = saves.front();
        saves.pop_front();
        return next;
    }
};

class BridgeOperationsTest : public ::testing::Test {
  protected:
    // Sends the request as the page would and returns the answer as "ok: <json>" or the error.
    std::string send(nlohmann::json request) {
        // Fixed ids 1 and 2 satisfy decoding, which needs both ids for every request except an
        // openExternal hand-off.
        request["callback"] = 1;
        request["error"] = 2;
        std::vector<std::string> answers;
        // std::get throws when decoding judged the request unanswerable, so a malformed helper
        // request fails the test.
        runRequest(std::get<Request>(decodeRequest(request.dump())), services,
                   [&answers](const Answer& answer) { answers.push_back(shown(answer)); });
        // Each request must answer exactly once before runRequest returns; with none, "no answer"
        // is returned and compared.
        EXPECT_EQ(answers.size(), 1u) << request.dump();
        return answers.empty() ? "no answer" : answers.front();
    }

    static std::string shown(const Answer& answer) {
        return answer ? "ok: " + answer.value().dump() : answer.error();
    }

    std::string read(const std::string& path) {
        return send(
            {{"cmd", "readFileText"}, {"path", path}, {"options", nlohmann::json::object()}});
    }

    std::string write(const std::string& path, std::string_view bytes) {
        return send({{"cmd", "writeFileBytes"},
                     {"path", path},
                     {"contents", std::vector<std::uint8_t>(bytes.begin(), bytes.end())}});
    }

    std::string pickOpen(bool multiple) {
        return send({{"cmd", "pickOpenFile"},
                     {"options",
                      {{"multiple", multiple},
                       {"filters", {{{"name", "Mod file"}, {"extensions", {"fkmod"}}}}}}}});
    }

    std::string pickSave() {
        return send({{"cmd", "pickSaveFile"}, {"options", {{"title", "Save Chips 1.0"}}}});
    }

    // JSON-quotes a string the way the answer body shows it, for example quoted("a") is "\"a\"".
    static std::string quoted(const std::string& text) { return nlohmann::json(text).dump(); }

    TempFolder folder;
    FileAccessList fileAccess;
    ScriptedDialogs dialogs;
    // "$^" cannot match any non-empty link, so no openExternal is accepted with these services.
    const std::regex noLinks{"$^"};
    const RunProgram runNothing = [](const std::vector<std::string>&, const ProgramEnded&) {
        ADD_FAILURE() << "no program is run";
    };
    std::vector<std::string> filesUsed;
    const FileUsed recordUse = [this](const std::string& path) { filesUsed.push_back(path); };
    std::ostringstream recoveryLog;
    // recoveryLog and folder are declared above this member, so both are constructed before the
    // recovery store that uses them.
    RecoveryCopies recovery{folder / "recovery", recoveryLog};
    std::vector<std::string> titles;
    const ShowTitle recordTitle = [this](const std::string& title) { titles.push_back(title); };
    // Declared last, so every member it refers to is already constructed when it is built.
    const BridgeServices services{fileAccess, dialogs,   noLinks,  runNothing,
                                  "1.0.0",    recordUse, recovery, recordTitle};
};

}  // namespace fk
