// End-to-end harness: opens the real window with the real embedded interface, runs one
// scenario script in the page, and saves a screenshot of the window.
//
//   e2e_harness <scenario.js> <screenshot folder>
//
// A scenario file starts with "// path: /route", the page to open, optionally followed by
// "// dialogs: gtk" to use the real file choosers instead of the scripted ones and by
// "// argument: FILE", the program's command-line argument, taken relative to the scenario's
// folder; the rest is the body of an async function run in the page once it has loaded. A thrown
// error fails it; a value it returns (the benchmarks' timings) is printed as one line
// "result: <JSON>". A scenario that closes the window says so first (the test operation
// "expectClose"); the window closing then ends it. When the scenario ends the page's web
// process or reloads the page (the test operations "endWebProcess" and "reloadPage"), it runs
// again in the page the host loads next.

#include <cairo.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <system_error>

#include "core/app/command_line.hpp"
#include "core/app/host_context.hpp"
#include "desktop_ops.hpp"
#include "file_choosers.hpp"
#include "host_log.hpp"
#include "other_programs.hpp"
#include "platform/bridge/dialogs.hpp"
#include "platform/window/app_host.hpp"
#include "scripted_dialogs.hpp"
#include "test_channel.hpp"

extern const char kScenarioHelpers[];

namespace fs = std::filesystem;

namespace {

struct Scenario {
    std::string name;
    std::string path;
    bool realDialogs = false;
    std::optional<std::string> argument{};
    std::string body{};
};

Scenario readScenario(const fs::path& file) {
    std::ifstream in(file);
    std::string header;
    std::getline(in, header);
    constexpr std::string_view kPrefix = "// path: ";
    if (!header.starts_with(kPrefix)) {
        throw std::runtime_error(file.string() + " must start with \"// path: /...\"");
    }
    Scenario scenario{file.stem().string(), header.substr(kPrefix.size())};
    // The body runs once the interface has started, not as soon as the page has loaded: the
    // start page shows a menu drawn at build time before the interface's script runs.
    std::ostringstream body;
    body << "await interfaceStarted;\n";
    constexpr std::string_view kArgument = "// argument: ";
    for (std::string option; in.peek() == '/' && std::getline(in, option);) {
        if (option == "// dialogs: gtk") {
            scenario.realDialogs = true;
        } else if (option.starts_with(kArgument)) {
            scenario.argument = option.substr(kArgument.size());
        } else {
            body << option << '\n';
            break;
        }
    }
    body << in.rdbuf();
    scenario.body = body.str();
    return scenario;
}

class ScenarioRun;

// One run of the scenario's body, in the page of one web process.
struct Attempt {
    ScenarioRun* run;
    int endedPages;  // by the scenario, when the run started
};

class ScenarioRun {
  public:
    ScenarioRun(Scenario scenario, fs::path screenshotDir)
        : scenario_(std::move(scenario)), screenshotDir_(std::move(screenshotDir)) {}

    bool realDialogs() const { return scenario_.realDialogs; }

    void attach(fk::AppHost& host, fk::e2e::TestChannel& channel) {
        host_ = &host;
        channel_ = &channel;
        desktop_ = std::make_unique<fk::e2e::DesktopOps>(host, screenshotDir_);
        channel.attach(host.webView(), host.userContent());
        channel.addOps([this](const std::string& op, const nlohmann::json& args) {
            return desktop_->run(op, args);
        });
        g_signal_connect_swapped(host.window(), "destroy", G_CALLBACK(onWindowGone), this);
        WebKitUserScript* helpers =
            webkit_user_script_new(kScenarioHelpers, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                   WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
        webkit_user_content_manager_add_script(host.userContent(), helpers);
        webkit_user_script_unref(helpers);
        g_signal_connect(host.webView(), "load-changed", G_CALLBACK(onLoadChanged), this);
        g_signal_connect(host.webView(), "web-process-terminated",
                         G_CALLBACK(onWebProcessTerminated), this);
        // Only a safety net for a scenario that hangs: the heaviest take a minute or more on a
        // loaded machine, and their own waits fail sooner.
        g_timeout_add_seconds(240, onTimeout, this);
    }

    const std::string& path() const { return scenario_.path; }
    const std::optional<std::string>& argument() const { return scenario_.argument; }
    bool passed() const { return finished_ && failure_.empty(); }
    const std::string& failure() const { return failure_; }

  private:
    static void onLoadChanged(WebKitWebView*, WebKitLoadEvent event, gpointer self) {
        auto* run = static_cast<ScenarioRun*>(self);
        if (event != WEBKIT_LOAD_FINISHED) return;
        // Once per page: again only when the scenario ended the page it ran in.
        if (run->started_ && run->startedIn_ == run->channel_->endedPages()) return;
        run->started_ = true;
        run->startedIn_ = run->channel_->endedPages();
        webkit_web_view_call_async_javascript_function(
            run->host_->webView(), run->scenario_.body.c_str(), -1, nullptr, nullptr,
            ("scenario://" + run->scenario_.name).c_str(), nullptr, onScenarioDone,
            new Attempt{run, run->channel_->endedPages()});
    }

    static void onWebProcessTerminated(WebKitWebView*, WebKitWebProcessTerminationReason,
                                       gpointer self) {
        static_cast<ScenarioRun*>(self)->started_ = false;
    }

    static void onScenarioDone(GObject* view, GAsyncResult* result, gpointer data) {
        const std::unique_ptr<Attempt> attempt(static_cast<Attempt*>(data));
        ScenarioRun* run = attempt->run;
        g_autoptr(GError) error = nullptr;
        g_autoptr(JSCValue) value = webkit_web_view_call_async_javascript_function_finish(
            WEBKIT_WEB_VIEW(view), result, &error);
        // Timed out meanwhile (the window is gone), or the scenario ended its page's process.
        if (run->finished_ || attempt->endedPages != run->channel_->endedPages()) {
            return;
        }
        if (error) run->failure_ = error->message;
        if (value && !jsc_value_is_undefined(value)) {
            g_autofree char* json = jsc_value_to_json(value, 0);
            std::cout << "result: " << (json ? json : "null") << std::endl;
        }
        // The page names its mod first; the program's own name stays last.
        const std::string_view title = gtk_window_get_title(run->host_->window())
                                           ? gtk_window_get_title(run->host_->window())
                                           : "(none)";
        if (run->failure_.empty() && title != "FK Mod Tool" &&
            !title.ends_with(" \u2022 FK Mod Tool")) {
            run->failure_ = "window title changed to " + std::string(title);
        }
        webkit_web_view_get_snapshot(WEBKIT_WEB_VIEW(view), WEBKIT_SNAPSHOT_REGION_VISIBLE,
                                     WEBKIT_SNAPSHOT_OPTIONS_NONE, nullptr, onSnapshot, run);
    }

    static void onSnapshot(GObject* view, GAsyncResult* result, gpointer self) {
        auto* run = static_cast<ScenarioRun*>(self);
        g_autoptr(GError) error = nullptr;
        cairo_surface_t* surface =
            webkit_web_view_get_snapshot_finish(WEBKIT_WEB_VIEW(view), result, &error);
        if (surface) {
            const fs::path png = run->screenshotDir_ / (run->scenario_.name + ".png");
            cairo_surface_write_to_png(surface, png.c_str());
            cairo_surface_destroy(surface);
            std::cout << "screenshot: " << png.string() << std::endl;
        } else if (run->failure_.empty()) {
            run->failure_ = std::string("no screenshot: ") + (error ? error->message : "unknown");
        }
        run->finish();
    }

    // The window closed on its own (the scenario closed it): a pass only when expected.
    static void onWindowGone(gpointer self) {
        auto* run = static_cast<ScenarioRun*>(self);
        if (run->finished_) return;
        run->finished_ = true;
        if (!run->desktop_->closeExpected())
            run->failure_ = "the window closed during the scenario";
        std::cout << "the window closed" << std::endl;
    }

    static gboolean onTimeout(gpointer self) {
        auto* run = static_cast<ScenarioRun*>(self);
        if (run->failure_.empty()) run->failure_ = "scenario timed out";
        run->finish();
        return G_SOURCE_REMOVE;
    }

    void finish() {
        if (finished_) return;
        finished_ = true;
        fk::e2e::cancelFileChoosers();
        // Past the window's close guard: a scenario may leave changes unsaved.
        gtk_widget_destroy(GTK_WIDGET(host_->window()));
    }

    Scenario scenario_;
    fs::path screenshotDir_;
    fk::AppHost* host_ = nullptr;
    const fk::e2e::TestChannel* channel_ = nullptr;
    std::unique_ptr<fk::e2e::DesktopOps> desktop_;
    bool started_ = false;
    int startedIn_ = 0;  // how many pages the scenario had ended when it last started
    bool finished_ = false;
    std::string failure_;
};

// WebKit's network process keeps writing its own files under the run's data folder until this
// process ends, so a first removal may meet a file created meanwhile; a folder left behind is
// only reported, it fails no scenario.
void removeTempFolder(const fs::path& folder) {
    std::error_code failure;
    for (int attempt = 0; attempt < 20; ++attempt) {
        fs::remove_all(folder, failure);
        if (!failure) return;
        g_usleep(50 * 1000);
    }
    std::cerr << "left behind: " << folder << ": " << failure.message() << std::endl;
}

// The run's temporary folder, which holds the desktop's recently-used list and the recovery
// copies of this run, away from the user's own. A program that another one started shares that
// one's folder, which that one removes.
struct RunFolder {
    fs::path path;
    bool shared;
};

RunFolder makeRunFolder() {
    const char* shared = g_getenv(fk::e2e::kSharedTempVariable);
    char tempTemplate[] = "/tmp/fk-e2e-XXXXXX";
    RunFolder folder{shared ? fs::path(shared) : fs::path(mkdtemp(tempTemplate)),
                     shared != nullptr};
    g_setenv("XDG_DATA_HOME", (folder.path / "data").c_str(), TRUE);
    g_setenv("XDG_STATE_HOME", (folder.path / "state").c_str(), TRUE);
    return folder;
}

// The real file choosers, or the scripted double (also handed back through `scripted`).
std::unique_ptr<fk::FileDialogs> makeDialogs(bool real, fk::e2e::ScriptedDialogs*& scripted) {
    if (real) return std::make_unique<fk::GtkFileDialogs>();
    auto double_ = std::make_unique<fk::e2e::ScriptedDialogs>();
    scripted = double_.get();
    return double_;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: e2e_harness <scenario.js> <screenshot folder>\n";
        return 2;
    }
    try {
        ScenarioRun run(readScenario(argv[1]), argv[2]);
        const RunFolder folder = makeRunFolder();
        const fs::path& tempDir = folder.path;
        fk::e2e::OtherPrograms others(fs::absolute(argv[1]).parent_path(), argv[2], tempDir);

        fk::e2e::ScriptedDialogs* scripted = nullptr;
        std::unique_ptr<fk::FileDialogs> dialogs = makeDialogs(run.realDialogs(), scripted);
        const fk::e2e::HostLog log;
        fk::e2e::TestChannel channel(scripted, tempDir, log);
        channel.addOps([&](const std::string& op, const nlohmann::json& args) {
            return others.run(op, args);
        });

        const fk::HostContext context = fk::buildHostContext(fk::builtInAssets());
        fk::AppHost host(
            context, std::move(dialogs), [&](fk::AppHost& ready) { run.attach(ready, channel); },
            run.path());
        if (run.argument()) {
            // As the program reads its command line, with the scenario's folder as working folder.
            const std::string_view argument = *run.argument();
            const auto invocation = fk::parseCommandLine(
                {&argument, 1}, fs::absolute(argv[1]).parent_path(), context.identity);
            host.desktopFiles().openOnStart(std::get<fk::OpenWindow>(invocation).file.value());
        }
        const int status = host.run();
        if (!folder.shared) removeTempFolder(tempDir);
        if (status != 0 || !run.passed()) {
            std::cerr << "FAILED: " << (run.failure().empty() ? "exit status" : run.failure())
                      << std::endl;
            return 1;
        }
        std::cout << "passed" << std::endl;
        return 0;
    } catch (const std::exception& failure) {
        std::cerr << "FAILED: " << failure.what() << std::endl;
        return 1;
    }
}
