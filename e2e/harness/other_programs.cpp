/*
 * Launches further copies of this harness executable, each with its own scenario script, and keeps
 * each one's pid under a name. Its exit status arrives through a GLib child watch on the main
 * loop. Scenario operations start, kill or query programs by name. The destructor kills and reaps
 * every program whose status has not arrived.
 */
#include "other_programs.hpp"

#include <signal.h>
#include <sys/wait.h>

#include <stdexcept>

namespace fk::e2e {

OtherPrograms::OtherPrograms(std::filesystem::path scenarioFolder,
                             std::filesystem::path screenshotDir, std::filesystem::path tempDir)
    : scenarioFolder_(std::move(scenarioFolder)),
      screenshotDir_(std::move(screenshotDir)),
      tempDir_(std::move(tempDir)) {}

// A program still running when this run ends would outlive it.
OtherPrograms::~OtherPrograms() {
    for (auto& [name, program] : programs_) {
        // A recorded status means the child watch has already reaped the process, so there is
        // nothing left to kill or wait for.
        if (program.waitStatus) continue;
        ::kill(program.pid, SIGKILL);
        ::waitpid(program.pid, nullptr, 0);
    }
}

void OtherPrograms::start(const std::string& name, const std::string& scenario) {
    // A name can be reused once its program has ended; the new entry replaces the old one.
    if (programs_.contains(name) && !programs_[name].waitStatus) {
        throw std::runtime_error("program " + name + " is running already");
    }
    // Runs the same executable as this run, found through /proc/self/exe, with the scenario script
    // and the screenshot folder as its arguments.
    const std::string harness = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string script = (scenarioFolder_ / scenario).string();
    const std::string screenshots = screenshotDir_.string();
    const char* argv[] = {harness.c_str(), script.c_str(), screenshots.c_str(), nullptr};
    g_auto(GStrv) environment = g_get_environ();
    environment = g_environ_setenv(environment, kProgramNameVariable, name.c_str(), TRUE);
    environment = g_environ_setenv(environment, kSharedTempVariable, tempDir_.c_str(), TRUE);
    GPid pid = 0;
    g_autoptr(GError) error = nullptr;
    // G_SPAWN_DO_NOT_REAP_CHILD leaves the exit unreaped, so the child watch added below can
    // collect the status.
    if (!g_spawn_async(nullptr, const_cast<char**>(argv), environment, G_SPAWN_DO_NOT_REAP_CHILD,
                       nullptr, nullptr, &pid, &error)) {
        throw std::runtime_error(std::string("cannot start ") + script + ": " + error->message);
    }
    programs_[name] = Program{pid};
    g_child_watch_add(
        pid,
        [](GPid ended, gint status, gpointer self) {
            // Only an entry without a status takes the new one, so an entry whose program has
            // already ended keeps its own status.
            for (auto& [other, program] : static_cast<OtherPrograms*>(self)->programs_) {
                if (program.pid == ended && !program.waitStatus) program.waitStatus = status;
            }
            g_spawn_close_pid(ended);
        },
        this);
}

std::optional<nlohmann::json> OtherPrograms::run(const std::string& op,
                                                 const nlohmann::json& args) {
    if (op == "startProgram") {
        start(args.at("name"), args.at("scenario"));
        return nullptr;
    }
    // An unknown or missing name throws from at().
    if (op != "killProgram" && op != "programEnd") return std::nullopt;
    const Program& program = programs_.at(args.at("name").get<std::string>());
    if (op == "killProgram") {
        // The status comes later through the child watch, so programEnd answers null until then.
        if (!program.waitStatus) ::kill(program.pid, SIGKILL);
        return nullptr;
    }
    if (!program.waitStatus) return nullptr;
    const int status = *program.waitStatus;
    // For example, a program killed by killProgram answers {"signal": 9}.
    if (WIFSIGNALED(status)) return nlohmann::json{{"signal", WTERMSIG(status)}};
    return nlohmann::json{{"status", WEXITSTATUS(status)}};
}

}  // namespace fk::e2e
