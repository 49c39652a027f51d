/*
 * Runs the desktop window. run() names the program and initialises GTK; the application's activate
 * signal then builds the window and its web view, which is tied to the bridge, the desktop file
 * handler and the close guard before the start page loads. Pages come from the host context's
 * assets through a custom URI scheme on the default web context. Each scheme request is answered
 * with an asset or finished with an error. Every callback gets this AppHost as raw user data, so
 * the object must stay alive while the main loop runs.
 */
#include "platform/app_host.hpp"

#include <iostream>

#include "platform/web_view_policy.hpp"
#include "platform/window_icon.hpp"

namespace fk {
namespace {

GQuark assetErrorQuark() { return g_quark_from_static_string("fk-asset-error"); }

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
    // Returns false instead of aborting when no display opens, so the failure becomes exit status
    // 1.
    if (!gtk_init_check(nullptr, nullptr)) {
        std::cerr << context_.identity.productName
                  << ": cannot start: no display is available (is DISPLAY or WAYLAND_DISPLAY set?)"
                  << std::endl;
        return 1;
    }
    // Start-up derived a capitalised X11 class from the program name; use the name as it is.
    gdk_set_program_class(programName.c_str());
    // No application identifier: every start is an independent instance.
    GObjectPtr<GtkApplication> application(gtk_application_new(nullptr, G_APPLICATION_NON_UNIQUE));
    g_signal_connect(application.get(), "activate", G_CALLBACK(onActivate), this);
    // Blocks until the application quits and returns its exit status; activate fires from inside
    // this call.
    return g_application_run(G_APPLICATION(application.get()), 0, nullptr);
}

void AppHost::onActivate(GtkApplication* application, gpointer self) {
    static_cast<AppHost*>(self)->createWindow(application);
}

void AppHost::createWindow(GtkApplication* application) {
    const WindowSettings& settings = context_.window;
    window_ = GTK_WINDOW(gtk_application_window_new(application));
    gtk_window_set_title(window_, std::string(settings.title).c_str());
    gtk_window_set_default_size(window_, settings.width, settings.height);
    // Zero-initialised because GDK_HINT_MIN_SIZE reads only the minimum width and height, and the
    // other fields must not hold garbage.
    GdkGeometry minimum{};
    minimum.min_width = settings.minWidth;
    minimum.min_height = settings.minHeight;
    gtk_window_set_geometry_hints(window_, nullptr, &minimum, GDK_HINT_MIN_SIZE);
    gtk_window_set_resizable(window_, settings.resizable);
    gtk_window_set_decorated(window_, settings.decorated);

    gtk_window_set_icon(window_, icon_.get());

    // The scheme has to be registered before the view loads anything from kAppOrigin, which is why
    // this comes before load at the end.
    registerScheme();
    userContent_.reset(webkit_user_content_manager_new());
    webView_ = WEBKIT_WEB_VIEW(webkit_web_view_new_with_user_content_manager(userContent_.get()));
    lockDown(webView_);
    gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(webView_));
    // These attach after the view is in the window and before the first load, so the bridge's
    // document-start script and message handler already exist for the first page.
    bridge_.attach(webView_, userContent_.get());
    desktopFiles_.attach(window_, webView_);
    closeGuard_.attach(window_, webView_);

    // The hook sees the finished window and view before any page starts loading.
    if (onReady_) onReady_(*this);
    load(startPath_);
    gtk_widget_show_all(GTK_WIDGET(window_));
    gtk_window_present(window_);
}

void AppHost::registerScheme() {
    WebKitWebContext* web = webkit_web_context_get_default();
    const std::string scheme(kAppScheme);
    // The host is passed as user data with no destroy notify, so it must outlive every request to
    // the scheme.
    webkit_web_context_register_uri_scheme(web, scheme.c_str(), onSchemeRequest, this, nullptr);
    // Pages of our own scheme are secure contexts, like https pages.
    webkit_security_manager_register_uri_scheme_as_secure(
        webkit_web_context_get_security_manager(web), scheme.c_str());
}

void AppHost::onSchemeRequest(WebKitURISchemeRequest* request, gpointer self) {
    const HostContext& context = static_cast<AppHost*>(self)->context_;
    std::optional<AssetResponse> response;
    try {
        // An exception from the asset lookup is logged and handled like a missing asset, so
        // nothing unwinds into WebKit.
        response = context.assets.answer(webkit_uri_scheme_request_get_uri(request), kAppOrigin,
                                         std::cerr);
    } catch (const std::exception& failure) {
        std::cerr << "asset request failed: " << failure.what() << std::endl;
    }
    // Each request is finished exactly once: here with an error, or below with a stream.
    if (!response) {
        g_autoptr(GError) error =
            g_error_new_literal(assetErrorQuark(), 1, "Could not get requested file.");
        webkit_uri_scheme_request_finish_error(request, error);
        return;
    }
    // The stream owns the body from here on and frees it when WebKit is done with it.
    auto* body = new std::vector<std::uint8_t>(std::move(response->body));
    g_autoptr(GBytes) bytes = g_bytes_new_with_free_func(
        body->data(), body->size(),
        [](gpointer data) { delete static_cast<std::vector<std::uint8_t>*>(data); }, body);
    GObjectPtr<GInputStream> stream(g_memory_input_stream_new_from_bytes(bytes));
    // The size is read from body because response->body was moved out; g_autoptr and GObjectPtr
    // drop only this function's references.
    webkit_uri_scheme_request_finish(request, stream.get(), static_cast<gint64>(body->size()),
                                     response->contentType.c_str());
}

void AppHost::load(std::string_view path) {
    // No separator is inserted, so the path must supply any the origin lacks.
    const std::string uri = std::string(kAppOrigin) + std::string(path);
    webkit_web_view_load_uri(webView_, uri.c_str());
}

}  // namespace fk
