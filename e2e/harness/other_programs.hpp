#pragma once

#include <glib.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace fk::e2e {

// Further runs of the harness, each a program of its own with a scenario of its own, started by a
// scenario beside its own program: a second program at the same time, one killed and started
// again. They share this run's temporary folder (and with it the desktop's state folder), and
// end when this run ends.
class OtherPrograms {
  public:
    OtherPrograms(std::filesystem::path scenarioFolder, std::filesystem::path screenshotDir,
                  std::filesystem::path tempDir);
    ~OtherPrograms();
    OtherPrograms(const OtherPrograms&) = delete;
    OtherPrograms& operator=(const OtherPrograms&) = delete;

    // The answer to a test operation of this kind, or nothing when `op` is not one:
    // startProgram {name, scenario (relative to this scenario's folder)}, killProgram {name},
    // programEnd {name}: null while it runs, else {"status"} or {"signal"}.
    std::optional<nlohmann::json> run(const std::string& op, const nlohmann::json& args);

  private:
    struct Program {
        GPid pid = 0;
        std::optional<int> waitStatus{};
    };
    void start(const std::string& name, const std::string& scenario);

    std::filesystem::path scenarioFolder_;
    std::filesystem::path screenshotDir_;
    std::filesystem::path tempDir_;
    std::map<std::string, Program> programs_;
};

// Names the environment variable through which a started program learns its name and the
// temporary folder it shares.
inline constexpr const char* kProgramNameVariable = "FK_E2E_PROGRAM_NAME";
inline constexpr const char* kSharedTempVariable = "FK_E2E_TEMP_DIR";

}  // namespace fk::e2e
