/*
 * Builds GTK native file choosers for open and save requests and runs each one modally. The
 * requests come from worker threads, so each pick moves to the main thread through
 * runOnMainThreadAndWait and blocks the worker until the user answers. The options are captured by
 * reference, which holds because the worker waits for the result. makeChooser sets the title and
 * filters. runChooser collects the accepted file names.
 */
#include "platform/dialogs.hpp"

#include <gtk/gtk.h>

#include "platform/gobject_ptr.hpp"
#include "platform/workers.hpp"

namespace fk {
namespace {

using Chooser = GObjectPtr<GtkFileChooserNative>;

Chooser makeChooser(GtkFileChooserAction action, const std::optional<std::string>& title,
                    const char* defaultTitle, const char* acceptLabel,
                    const std::vector<FileFilter>& filters) {
    // No parent: the chooser is modal for the whole application.
    Chooser chooser(gtk_file_chooser_native_new(title ? title->c_str() : defaultTitle, nullptr,
                                                action, acceptLabel, "Cancel"));
    GtkFileChooser* files = GTK_FILE_CHOOSER(chooser.get());
    for (const FileFilter& filter : filters) {
        GtkFileFilter* gtkFilter = gtk_file_filter_new();  // the chooser takes it
        gtk_file_filter_set_name(gtkFilter, filter.name.c_str());
        for (const std::string& extension : filter.extensions) {
            // Each extension becomes a glob pattern; for example, an extension "txt" matches
            // "*.txt".
            gtk_file_filter_add_pattern(gtkFilter, ("*." + extension).c_str());
        }
        gtk_file_chooser_add_filter(files, gtkFilter);
    }
    // The first filter added is selected, so the chooser opens filtered. The list is newly made
    // but does not own its filters, so only the list itself is freed.
    if (!filters.empty()) {
        GSList* added = gtk_file_chooser_list_filters(files);
        gtk_file_chooser_set_filter(files, GTK_FILE_FILTER(added->data));
        g_slist_free(added);
    }
    return chooser;
}

// Runs the chooser in a nested loop; the chosen file names, or nothing when it was not accepted.
std::optional<std::vector<std::string>> runChooser(const Chooser& chooser) {
    // Any response other than accept, including closing the window, counts as not accepted.
    if (gtk_native_dialog_run(GTK_NATIVE_DIALOG(chooser.get())) != GTK_RESPONSE_ACCEPT) {
        return std::nullopt;
    }
    std::vector<std::string> paths;
    // Both the list and its names are newly allocated. Each name is copied into a std::string
    // before g_slist_free_full releases them all.
    GSList* names = gtk_file_chooser_get_filenames(GTK_FILE_CHOOSER(chooser.get()));
    for (GSList* name = names; name; name = name->next) {
        paths.emplace_back(static_cast<const char*>(name->data));
    }
    g_slist_free_full(names, g_free);
    return paths;
}

}  // namespace

std::optional<std::vector<std::string>> GtkFileDialogs::pickOpen(const OpenDialogOptions& options) {
    return runOnMainThreadAndWait([&options] {
        Chooser chooser = makeChooser(GTK_FILE_CHOOSER_ACTION_OPEN, options.title, "Open File",
                                      "Open", options.filters);
        // With multiple false, at most one file can be chosen.
        gtk_file_chooser_set_select_multiple(GTK_FILE_CHOOSER(chooser.get()), options.multiple);
        return runChooser(chooser);
    });
}

std::optional<std::string> GtkFileDialogs::pickSave(const SaveDialogOptions& options) {
    return runOnMainThreadAndWait([&options]() -> std::optional<std::string> {
        Chooser chooser = makeChooser(GTK_FILE_CHOOSER_ACTION_SAVE, options.title, "Save File",
                                      "Save", options.filters);
        // The chooser asks before replacing an existing file, so a returned path that already
        // exists is one the user agreed to overwrite.
        gtk_file_chooser_set_do_overwrite_confirmation(GTK_FILE_CHOOSER(chooser.get()), TRUE);
        std::optional<std::vector<std::string>> chosen = runChooser(chooser);
        // An accepted dialog that returns no file name gives nothing rather than an empty path.
        if (!chosen || chosen->empty()) return std::nullopt;
        return chosen->front();
    });
}

}  // namespace fk
