#include "platform/window/app_host.hpp"

#include <iostream>
#include <stdexcept>

#include "platform/base/guarded.hpp"
#include "platform/window/restart_notice.hpp"
#include "platform/window/web_view_policy.hpp"
#include "platform/window/window_icon.hpp"

namespace fk {
namespace {

GQuark assetErrorQuark() { return g_quark_from_static_string("fk-asset-error"); }

void finishWithError(WebKitURISchemeRequest* request) {
    g_autoptr(GError) error =
        g_error_new_literal(assetErrorQuark(), 1, "Could not get requested file.");
    webkit_uri_scheme_request_finish_error(request, error);
}

}  // namespace

AppHost::AppHost(const HostContext& context, std::unique_ptr<FileDialogs> dialogs,
                 ReadyHook onReady, std::string startPath)
    : context_(context),
      bridge_(context, std::move(dialogs)),
      icon_(windowIcon()),
      desktopFiles_([this](const std::string& path) { bridge_.allow(path); }),
      onReady_(std::move(onReady)),
      startPath_(std::move(startPath)) {}

int AppHost::run() {
    // Without an application identifier the toolkit names the window after the program: the
    // X11 class and the Wayland app id then match the installed launcher entry.
    const std::string programName(context_.identity.identifier);
    g_set_prgname(programName.c_str());
    if (!gtk_init_check(nullptr, nullptr)) {
        fail("no display is available (is DISPLAY or WAYLAND_DISPLAY set?)");
        return exitStatus_;
    }
    // Start-up derived a capitalised X11 class from the program name; use the name as it is.
    gdk_set_program_class(programName.c_str());
    // No application identifier: every start is an independent instance.
    GObjectPtr<GtkApplication> application(gtk_application_new(nullptr, G_APPLICATION_NON_UNIQUE));
    if (!application) {
        fail("the toolkit's application cannot be created");
        return exitStatus_;
    }
    g_signal_connect(application.get(), "activate", G_CALLBACK(onActivate), this);
    const int status = g_application_run(G_APPLICATION(application.get()), 0, nullptr);
    return status != 0 ? status : exitStatus_;
}

void AppHost::fail(std::string_view message) {
    std::cerr << context_.identity.productName << ": cannot start: " << message << std::endl;
    exitStatus_ = 1;
}

void AppHost::onActivate(GtkApplication* application, gpointer self) {
    auto* host = static_cast<AppHost*>(self);
    try {
        host->createWindow(application);
    } catch (const std::exception& failure) {
        host->fail(failure.what());
        if (host->window_) gtk_widget_destroy(GTK_WIDGET(host->window_));
    } catch (...) {
        host->fail("an unknown exception");
        if (host->window_) gtk_widget_destroy(GTK_WIDGET(host->window_));
    }
}

void AppHost::createWindow(GtkApplication* application) {
    const WindowSettings& settings = context_.window;
    window_ = GTK_WINDOW(gtk_application_window_new(application));
    if (!window_) throw std::runtime_error("the window cannot be created");
    g_signal_connect(window_, "destroy", G_CALLBACK(onWindowDestroyed), this);
    gtk_window_set_title(window_, std::string(settings.title).c_str());
    gtk_window_set_default_size(window_, settings.width, settings.height);
    GdkGeometry minimum{};
    minimum.min_width = settings.minWidth;
    minimum.min_height = settings.minHeight;
    gtk_window_set_geometry_hints(window_, nullptr, &minimum, GDK_HINT_MIN_SIZE);
    gtk_window_set_resizable(window_, settings.resizable);
    gtk_window_set_decorated(window_, settings.decorated);

    gtk_window_set_icon(window_, icon_.get());

    createWebContext();
    userContent_.reset(webkit_user_content_manager_new());
    GtkWidget* view =
        GTK_WIDGET(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", webContext_.get(),
                                "user-content-manager", userContent_.get(), nullptr));
    if (!view) throw std::runtime_error("the web view cannot be created");
    webView_ = WEBKIT_WEB_VIEW(view);
    lockDown(webView_);
    // The interface is flat panels and text. Painted in software, with no GL in the web process,
    // its screens appear sooner: the menu at start-up, a long table, the research preview; most
    // of all where there is no GPU and GL runs on the CPU.
    webkit_settings_set_hardware_acceleration_policy(webkit_web_view_get_settings(webView_),
                                                     WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
    gtk_container_add(GTK_CONTAINER(window_), view);
    bridge_.attach(webView_, userContent_.get());
    g_signal_connect(webView_, "load-changed", G_CALLBACK(onLoadChanged), this);
    g_signal_connect(webView_, "web-process-terminated", G_CALLBACK(onWebProcessTerminated), this);
    desktopFiles_.attach(window_, webView_);
    closeGuard_.attach(window_, webView_);

    if (onReady_) onReady_(*this);
    load(startPath_);
    gtk_widget_show_all(GTK_WIDGET(window_));
    gtk_window_present(window_);
}

void AppHost::onWindowDestroyed(GtkWidget*, gpointer self) {
    guarded("closing the window", [self] {
        auto* host = static_cast<AppHost*>(self);
        host->window_ = nullptr;
        host->webView_ = nullptr;
        // The changes the user chose to drop are not offered again; any other copy stays for the
        // next start (an offer not yet answered, a close that asked nobody).
        if (host->closeGuard_.closedWithoutSaving()) host->bridge_.recovery().endCleanly();
        // Nothing may run for a window that is gone: no dialog, no answer.
        host->bridge_.close();
    });
}

void AppHost::onLoadChanged(WebKitWebView*, WebKitLoadEvent event, gpointer self) {
    if (event == WEBKIT_LOAD_FINISHED) static_cast<AppHost*>(self)->interfaceLoaded_ = true;
}

void AppHost::onWebProcessTerminated(WebKitWebView*, WebKitWebProcessTerminationReason reason,
                                     gpointer self) {
    guarded("restarting the interface",
            [&] { static_cast<AppHost*>(self)->restartInterface(reason); });
}

// The page's process ended: a crash, too much memory, or a request to end it. The interface
// starts afresh at its start page, unless it has not come up since the last start, which would
// only repeat.
void AppHost::restartInterface(WebKitWebProcessTerminationReason reason) {
    if (!window_) return;
    const char* why = reason == WEBKIT_WEB_PROCESS_CRASHED ? "crashed"
                      : reason == WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT
                          ? "exceeded its memory limit"
                          : "was ended";
    if (!interfaceLoaded_) {
        fail(std::string("the interface's web process ") + why + " before the interface loaded");
        gtk_widget_destroy(GTK_WIDGET(window_));
        return;
    }
    std::cerr << context_.identity.productName << ": the interface's web process " << why
              << "; restarting the interface" << std::endl;
    interfaceLoaded_ = false;
    load("/");
    if (!restartNotice_) {
        restartNotice_ = showRestartNotice(window_, bridge_.recovery().keepsCopies());
        g_object_add_weak_pointer(G_OBJECT(restartNotice_),
                                  reinterpret_cast<gpointer*>(&restartNotice_));
    }
}

// The interface keeps nothing in web storage: an ephemeral context writes no caches, cookies or
// site data under the user's folders. Its pages come from the program's own scheme.
void AppHost::createWebContext() {
    webContext_.reset(webkit_web_context_new_ephemeral());
    WebKitWebContext* web = webContext_.get();
    const std::string scheme(kAppScheme);
    webkit_web_context_register_uri_scheme(web, scheme.c_str(), onSchemeRequest, this, nullptr);
    // Pages of our own scheme are secure contexts, like https pages.
    webkit_security_manager_register_uri_scheme_as_secure(
        webkit_web_context_get_security_manager(web), scheme.c_str());
}

void AppHost::onSchemeRequest(WebKitURISchemeRequest* request, gpointer self) {
    try {
        static_cast<AppHost*>(self)->answerAssetRequest(request);
    } catch (const std::exception& failure) {
        logFailure("an asset request", failure.what());
        finishWithError(request);
    } catch (...) {
        logFailure("an asset request", "an unknown exception");
        finishWithError(request);
    }
}

void AppHost::answerAssetRequest(WebKitURISchemeRequest* request) {
    std::optional<AssetResponse> response =
        context_.assets.answer(webkit_uri_scheme_request_get_uri(request), kAppOrigin, std::cerr);
    if (!response) {
        finishWithError(request);
        return;
    }
    // The stream owns the body from here on and frees it when WebKit is done with it.
    auto* body = new std::vector<std::uint8_t>(std::move(response->body));
    g_autoptr(GBytes) bytes = g_bytes_new_with_free_func(
        body->data(), body->size(),
        [](gpointer data) { delete static_cast<std::vector<std::uint8_t>*>(data); }, body);
    GObjectPtr<GInputStream> stream(g_memory_input_stream_new_from_bytes(bytes));
    webkit_uri_scheme_request_finish(request, stream.get(), static_cast<gint64>(body->size()),
                                     response->contentType.c_str());
}

void AppHost::load(std::string_view path) {
    const std::string uri = std::string(kAppOrigin) + std::string(path);
    webkit_web_view_load_uri(webView_, uri.c_str());
}

}  // namespace fk
