/*
 * Bridges the scenario pages to the test harness. Each page posts a JSON request {id, op, args}
 * under the "e2e" message name. onMessage parses it and either hands it to run on the main thread,
 * or hands the xdotool and accessibility operations to a detached thread. Every request ends in
 * one call of window.__e2eReply([id, ok, value]) in the page. attach must be called before any
 * message can arrive, because replies and several operations use the view and content manager it
 * stores. Operations that the harness adds later are tried only after the built-in ones.
 */
#include "test_channel.hpp"

#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <memory>
#include <thread>

#include "core/base/utf8.hpp"
#include "file_choosers.hpp"
#include "other_programs.hpp"
#include "process_memory.hpp"
#include "shown_windows.hpp"
#include "write_gate.hpp"

namespace fk::e2e {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// "text" wins when both keys are present; each "bytes" entry is cut to one char, so [104, 105]
// gives "hi".
std::string bytesOf(const json& args) {
    if (args.contains("text")) return args["text"].get<std::string>();
    std::string bytes;
    for (const json& byte : args.at("bytes")) bytes.push_back(static_cast<char>(byte.get<int>()));
    return bytes;
}

// Gives back the same shape that bytesOf accepts, so a file can round-trip: text when the whole
// file is valid UTF-8, otherwise an array of byte values.
json readBack(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    if (isValidUtf8(bytes)) return {{"text", bytes}};
    return {{"bytes", std::vector<unsigned char>(bytes.begin(), bytes.end())}};
}

// Hands the answer [id, ok, value] to the page.
void sendReply(WebKitWebView* view, const json& reply) {
    // nlohmann's dump throws on a string that is not valid UTF-8 (for example an exception message
    // that quotes raw bytes). That reply is then only logged and the page gets no answer.
    try {
        const std::string script = "window.__e2eReply(" + reply.dump() + ")";
        // No callback is passed, so nothing waits for or checks the script's result.
        webkit_web_view_evaluate_javascript(view, script.c_str(), -1, nullptr, nullptr, nullptr,
                                            nullptr, nullptr);
    } catch (const std::exception& failure) {
        std::cerr << "e2e reply failed: " << failure.what() << std::endl;
    }
}

// An answer that waits for work off the main thread; the window may be gone when it is ready.
struct LaterReply {
    // A weak reference, so the view can be destroyed while the work runs; g_weak_ref_get then
    // yields null and the reply is dropped.
    GWeakRef view;
    json reply;
};

// Runs once on the main loop through g_idle_add and takes ownership of the LaterReply, which is
// deleted when this returns.
gboolean sendLaterReply(gpointer data) {
    std::unique_ptr<LaterReply> later(static_cast<LaterReply*>(data));
    // g_weak_ref_get returns a strong reference, hence the unref after sending.
    if (auto* view = static_cast<WebKitWebView*>(g_weak_ref_get(&later->view))) {
        sendReply(view, later->reply);
        g_object_unref(view);
    }
    // The weak ref has to be cleared before the struct that holds it is freed.
    g_weak_ref_clear(&later->view);
    return G_SOURCE_REMOVE;
}

// Runs `work` on a thread of its own, since it may wait for something that the main loop has yet
// to do (show a window, answer the accessibility bus), and answers request `id` with its result.
void answerLater(WebKitWebView* view, const json& id, std::function<json()> work) {
    // The reply starts as [id, true, null], and only slot 2 is filled in by the work's result.
    auto* later = new LaterReply{{}, {id, true, nullptr}};
    g_weak_ref_init(&later->view, view);
    // The thread holds the raw pointer only until g_idle_add passes it to sendLaterReply on the
    // main loop. g_idle_add may be called from any thread.
    std::thread([work = std::move(work), later]() {
        try {
            later->reply[2] = work();
        } catch (const std::exception& failure) {
            // On failure the whole reply is replaced, keeping only the id, so the page sees ok =
            // false and the message.
            later->reply = {later->reply[0], false, failure.what()};
        }
        g_idle_add(sendLaterReply, later);
    }).detach();
}

// Runs a program and returns what it printed; its standard error goes to the harness's.
std::string outputOf(std::vector<std::string> run) {
    // The argv pointers point into `run`'s own strings. `run` is held by value, so they stay valid
    // for the spawn.
    std::vector<char*> argv;
    for (std::string& arg : run) argv.push_back(arg.data());
    argv.push_back(nullptr);
    g_autofree char* out = nullptr;
    gint status = 0;
    g_autoptr(GError) error = nullptr;
    // G_SPAWN_SEARCH_PATH looks the program up in this process's PATH, which the prependPath
    // operation can change. Standard error is not captured, so it is inherited.
    if (!g_spawn_sync(nullptr, argv.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &out,
                      nullptr, &status, &error)) {
        throw std::runtime_error(run.front() + ": " + error->message);
    }
    // A non-zero exit or a death by signal counts as failure.
    if (!g_spawn_check_wait_status(status, nullptr))
        throw std::runtime_error(run.front() + " failed");
    return out ? out : "";
}

// Runs xdotool commands (a list of argument lists) one after the other; the answer comes once the
// last has ended: by then every key and pointer move has reached the X server.
void xdotool(const json& commands, WebKitWebView* view, const json& id) {
    // Each command becomes ["xdotool", args...]: [["key", "ctrl+s"]] runs `xdotool key ctrl+s`. A
    // non-string argument throws here on the main thread, before anything runs, and the request
    // gets an error reply.
    std::vector<std::vector<std::string>> runs;
    for (const json& command : commands) {
        runs.push_back({"xdotool"});
        for (const json& arg : command) runs.back().push_back(arg.get<std::string>());
    }
    answerLater(view, id, [runs = std::move(runs)]() {
        for (const std::vector<std::string>& run : runs) {
            try {
                outputOf(run);
            } catch (const std::exception&) {
                // As before: a command that fails (a window search that finds none) is not fatal.
            }
        }
        // The answer value is null; only its arrival matters.
        return json();
    });
}

// What the accessibility bus tells screen readers about the focused object (see the probe).
void focusedAccessible(WebKitWebView* view, const json& id) {
    answerLater(view, id, [] {
        // The probe's standard output must be one JSON document. A parse error or a failed run
        // becomes an error reply.
        return json::parse(outputOf({"/usr/bin/python3", E2E_ACCESSIBLE_PROBE}));
    });
}

}  // namespace

TestChannel::TestChannel(ScriptedDialogs* dialogs, fs::path tempDir, const HostLog& log)
    : dialogs_(dialogs), tempDir_(std::move(tempDir)), log_(log) {}

void TestChannel::attach(WebKitWebView* view, WebKitUserContentManager* userContent) {
    view_ = view;
    userContent_ = userContent;
    // The detailed signal name must match the handler name registered next. Nothing here
    // disconnects the handler, so the channel has to outlive the content manager's use of it.
    g_signal_connect(userContent, "script-message-received::e2e", G_CALLBACK(onMessage), this);
    webkit_user_content_manager_register_script_message_handler(userContent, "e2e");
}

void TestChannel::onMessage(WebKitUserContentManager*, WebKitJavascriptResult* message,
                            gpointer self) {
    auto* channel = static_cast<TestChannel*>(self);
    g_autofree char* text = jsc_value_to_string(webkit_javascript_result_get_js_value(message));
    json reply;
    try {
        const json request = json::parse(text);
        // A request without args passes null to the operation.
        const json args = request.value("args", json());
        // These two reply later from their own thread, so no reply is sent here.
        if (request.at("op") == "xdotool") {
            xdotool(args, channel->view_, request.at("id"));
            return;
        }
        if (request.at("op") == "focusedAccessible") {
            focusedAccessible(channel->view_, request.at("id"));
            return;
        }
        // A non-string op throws when it is converted for run; that error is caught below like any
        // other failure.
        reply = {request.at("id"), true, channel->run(request.at("op"), args)};
    } catch (const std::exception& failure) {
        // Parsed again without exceptions, to recover the id. A request object that has no id is
        // answered with id 0.
        reply = {json::parse(text, nullptr, false).value("id", 0), false, failure.what()};
    }
    // Each request handled synchronously gets exactly one reply here, success or failure.
    sendReply(channel->view_, reply);
}

json TestChannel::run(const std::string& op, const json& args) {
    // Reads the path under `key` ("path" by default). A missing key throws through at() and
    // becomes an error reply.
    const auto path = [&](const char* key = "path") {
        return fs::path(args.at(key).get<std::string>());
    };
    if (op == "tempDir") return tempDir_.string();
    // The comma operator returns true after closing the gate on tempDir_, so only flushes under
    // the temporary folder are held.
    if (op == "holdWrites") return closeWriteGate(tempDir_), true;
    if (op == "releaseWrites") return openWriteGate(), true;
    if (op == "heldWrites") return writesAtGate();
    if (op == "writeFile") {
        std::ofstream out(path(), std::ios::binary | std::ios::trunc);
        out << bytesOf(args);
        // If the file could not be opened, flush reports failure as well, so both cases throw
        // here.
        if (!out.flush()) throw std::runtime_error("cannot write " + path().string());
        return nullptr;
    }
    if (op == "writeRepeated") {
        // Large files without sending them through the page: [[text, count], ...] in order.
        std::ofstream out(path(), std::ios::binary | std::ios::trunc);
        for (const json& part : args.at("parts")) {
            const std::string text = part.at(0).get<std::string>();
            // [["ab", 3], ["c", 1]] writes "abababc"; a count of 0 writes nothing for that part.
            for (std::size_t n = part.at(1).get<std::size_t>(); n > 0; --n) out << text;
        }
        if (!out.flush()) throw std::runtime_error("cannot write " + path().string());
        return nullptr;
    }
    if (op == "readFile") return readBack(path());
    // symlink_status does not follow links, so a dangling link still counts as existing.
    if (op == "exists") return fs::exists(fs::symlink_status(path()));
    if (op == "listFolder") {
        json names = json::array();
        // The error_code overload turns a missing or unreadable folder into an empty list instead
        // of an exception. Names come in directory_iterator's order, which is unspecified.
        std::error_code missing;
        for (const auto& entry : fs::directory_iterator(path(), missing)) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }
    if (op == "recoveryFolder") return (tempDir_ / "state/fk-mod-tool/recovery").string();
    if (op == "programName") {
        const char* name = g_getenv(kProgramNameVariable);
        return name ? json(name) : json(nullptr);
    }
    if (op == "isSymlink") return fs::is_symlink(path());
    // remove_all returns how many entries it removed, so a path that is already missing gives
    // false.
    if (op == "remove") return fs::remove_all(path()) > 0;
    // create_directories returns false when the folder already exists.
    if (op == "mkdir") return fs::create_directories(path());
    if (op == "symlink") {
        // "target" is what the new link points to; "path" is the link itself.
        fs::create_symlink(path("target"), path());
        return nullptr;
    }
    // The mode arrives as a plain number, since JSON has no octal, so 0644 is sent as 420. Only
    // success or failure is returned.
    if (op == "chmod") return ::chmod(path().c_str(), args.at("mode").get<unsigned>()) == 0;
    if (op == "mode") {
        struct stat info {};
        if (::stat(path().c_str(), &info) != 0)
            throw std::runtime_error("no file " + path().string());
        // Keeps the permission bits plus setuid, setgid and sticky and drops the file type:
        // 0100644 becomes 0644 (420).
        return info.st_mode & 07777;
    }
    if (op == "prependPath") {
        const std::string old = g_getenv("PATH") ? g_getenv("PATH") : "";
        // Prepending makes programs in that folder win over same-named ones later on PATH,
        // including those that outputOf spawns.
        g_setenv("PATH", (path("dir").string() + ":" + old).c_str(), TRUE);
        return nullptr;
    }
    if (op == "addStyle") {
        // Injected into the top frame only, at author level. The content manager is handed the
        // sheet, and this function's own reference is released right after.
        WebKitUserStyleSheet* sheet = webkit_user_style_sheet_new(
            args.at("css").get<std::string>().c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
            WEBKIT_USER_STYLE_LEVEL_AUTHOR, nullptr, nullptr);
        webkit_user_content_manager_add_style_sheet(userContent_, sheet);
        webkit_user_style_sheet_unref(sheet);
        return nullptr;
    }
    if (op == "endWebProcess" || op == "reloadPage") {
        // Both kinds are counted in the same counter, so endedPages() cannot tell a reload from a
        // terminated web process.
        ++endedPages_;
        if (op == "reloadPage") {
            webkit_web_view_reload(view_);
        } else {
            webkit_web_view_terminate_web_process(view_);
        }
        return nullptr;
    }
    if (op == "visibleWindows") return describeShownWindows();
    if (op == "answerDialog") {
        return answerShownDialog(args.at("title").get<std::string>(),
                                 args.at("accept").get<bool>());
    }
    if (op == "watchFrames") {
        frameGaps_.start(GTK_WIDGET(view_));
        return nullptr;
    }
    // Pairs with watchFrames: the answer is whatever stop() measured since start().
    if (op == "longestFrameGap") return frameGaps_.stop();
    if (op == "clipboard") {
        // Sets the CLIPBOARD selection, not PRIMARY; the -1 length means the text runs to its NUL.
        gtk_clipboard_set_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD),
                               args.at("text").get<std::string>().c_str(), -1);
        return nullptr;
    }
    if (op == "hostLog") return log_.text();
    if (op == "memoryKb") return processTreePssKb();
    if (op == "fileChooser") return fileChooserState();
    // Added operation sets are tried in the order they were added, after every built-in name, so
    // an added set cannot take over a built-in operation. The first non-empty answer wins.
    for (const MoreOps& ops : moreOps_) {
        if (auto answer = ops(op, args)) return *std::move(answer);
    }
    // Any operation that reaches this point needs scripted dialogs, including unknown names. In a
    // real-chooser scenario an unknown op therefore reports this message, not "unknown test
    // operation".
    if (!dialogs_) throw std::runtime_error(op + ": this scenario uses the real file choosers");
    if (op == "queueOpen") {
        // Null args queue std::nullopt; otherwise args must be an array of path strings.
        dialogs_->queueOpen(args.is_null() ? std::nullopt
                                           : std::optional(args.get<std::vector<std::string>>()));
        return nullptr;
    }
    if (op == "queueSave") {
        dialogs_->queueSave(args.is_null() ? std::nullopt : std::optional(args.get<std::string>()));
        return nullptr;
    }
    if (op == "dialogRequests") return dialogs_->requests();
    throw std::runtime_error("unknown test operation " + op);
}

}  // namespace fk::e2e
