#include "platform/desktop_files.hpp"

#include "platform/file_drop.hpp"
#include "platform/guarded.hpp"
#include "platform/page_call.hpp"

namespace fk {
namespace {

// The interface installs window.fkPage as it starts, and says so with this event; the start
// page may finish loading before that.
constexpr const char* kOpenFile = R"(
    if (typeof window.fkPage?.openFile !== 'function') {
        await new Promise((ready) => window.addEventListener('fkpageready', ready, { once: true }));
    }
    // The load flow may wait on the user for long; the host needs no answer.
    void window.fkPage.openFile(path, othersDropped);
)";

}  // namespace

void DesktopFiles::attach(GtkWindow* window, WebKitWebView* view) {
    view_ = view;
    acceptFileDrops(window, view, [this](const std::vector<std::string>& files) {
        open(files.front(), static_cast<int>(files.size()) - 1);
    });
    if (startFile_) g_signal_connect(view, "load-changed", G_CALLBACK(onLoadChanged), this);
}

void DesktopFiles::onLoadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer self) {
    if (event != WEBKIT_LOAD_FINISHED) return;
    auto* files = static_cast<DesktopFiles*>(self);
    g_signal_handlers_disconnect_by_func(view, reinterpret_cast<gpointer>(onLoadChanged), self);
    guarded("handing the file to open to the page",
            [files] { files->open(*files->startFile_, 0); });
}

void DesktopFiles::open(const std::string& path, int othersDropped) {
    allow_(path);
    // The page's strings are UTF-8: a name that is not cannot reach the page unchanged, so the
    // page is given its readable form and reports that it cannot read it.
    g_autofree char* pagePath = g_utf8_make_valid(path.c_str(), -1);
    GVariantBuilder arguments;
    g_variant_builder_init(&arguments, G_VARIANT_TYPE_VARDICT);
    g_variant_builder_add(&arguments, "{sv}", "path", g_variant_new_string(pagePath));
    g_variant_builder_add(&arguments, "{sv}", "othersDropped", g_variant_new_int32(othersDropped));
    callPage(view_, kOpenFile, g_variant_builder_end(&arguments), nullptr,
             [](JSCValue*, const GError* error) {
                 if (error) logFailure("opening a file in the page", error->message);
             });
}

}  // namespace fk
