#include "platform/bridge/dialogs.hpp"

#include <gtk/gtk.h>

#include <deque>
#include <future>

#include "core/base/dialog_text.hpp"
#include "platform/base/gobject_ptr.hpp"
#include "platform/base/guarded.hpp"
#include "platform/bridge/workers.hpp"

namespace fk {
namespace {

using Chooser = GObjectPtr<GtkFileChooserNative>;
using Outcome = std::optional<std::vector<std::string>>;  // nothing when not accepted

// What one chooser shows.
struct ChooserSpec {
    GtkFileChooserAction action;
    std::optional<std::string> title;
    const char* defaultTitle;
    const char* acceptLabel;
    std::vector<FileFilter> filters;
    bool multiple = false;
    std::optional<std::string> suggestedFile{};
};

// Starts the chooser in the file's folder with its name typed in, whether or not it exists. A
// name alone keeps the chooser's own folder.
void suggest(GtkFileChooser* chooser, const std::string& file) {
    g_autofree char* name = g_path_get_basename(file.c_str());
    if (file.find('/') != std::string::npos) {
        g_autofree char* folder = g_path_get_dirname(file.c_str());
        gtk_file_chooser_set_current_folder(chooser, folder);
    }
    gtk_file_chooser_set_current_name(chooser, name);
}

Chooser makeChooser(const ChooserSpec& spec) {
    // A title from the page may hold a mod's name.
    const std::string title = spec.title ? dialogName(*spec.title) : spec.defaultTitle;
    // No parent: the chooser is modal for the whole application.
    Chooser chooser(gtk_file_chooser_native_new(title.c_str(), nullptr, spec.action,
                                                spec.acceptLabel, "Cancel"));
    GtkFileChooser* files = GTK_FILE_CHOOSER(chooser.get());
    for (const FileFilter& filter : spec.filters) {
        GtkFileFilter* gtkFilter = gtk_file_filter_new();  // the chooser takes it
        gtk_file_filter_set_name(gtkFilter, filter.name.c_str());
        for (const std::string& extension : filter.extensions) {
            gtk_file_filter_add_pattern(gtkFilter, ("*." + extension).c_str());
        }
        gtk_file_chooser_add_filter(files, gtkFilter);
    }
    if (!spec.filters.empty()) {
        GSList* added = gtk_file_chooser_list_filters(files);
        gtk_file_chooser_set_filter(files, GTK_FILE_FILTER(added->data));
        g_slist_free(added);
    }
    gtk_file_chooser_set_select_multiple(files, spec.multiple);
    gtk_file_chooser_set_do_overwrite_confirmation(files,
                                                   spec.action == GTK_FILE_CHOOSER_ACTION_SAVE);
    if (spec.suggestedFile) suggest(files, *spec.suggestedFile);
    gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(chooser.get()), TRUE);
    return chooser;
}

std::vector<std::string> chosenFiles(GtkFileChooser* chooser) {
    std::vector<std::string> paths;
    GSList* names = gtk_file_chooser_get_filenames(chooser);
    for (GSList* name = names; name; name = name->next) {
        paths.emplace_back(static_cast<const char*>(name->data));
    }
    g_slist_free_full(names, g_free);
    return paths;
}

// One chooser asked for by a worker, which waits for the outcome.
struct Pending {
    ChooserSpec spec;
    std::promise<Outcome> outcome{};
};

}  // namespace

// The choosers asked for, shown one after the other without a nested main loop, so that a second
// request never opens its chooser inside the first one's. Used on the main thread only.
class GtkFileDialogs::Queue : public std::enable_shared_from_this<Queue> {
  public:
    ~Queue() { release(); }

    // From a worker: shows the chooser in its turn and waits until it closes.
    static Outcome ask(const std::shared_ptr<Queue>& queue, ChooserSpec spec) {
        auto pending = std::make_shared<Pending>(Pending{std::move(spec)});
        std::future<Outcome> outcome = pending->outcome.get_future();
        invokeOnMainThread([queue, pending] { queue->add(pending); });
        return outcome.get();
    }

    void close() {
        closed_ = true;
        if (current_) current_->outcome.set_value(std::nullopt);
        current_.reset();
        release();
        for (const std::shared_ptr<Pending>& waiting : waiting_) {
            waiting->outcome.set_value(std::nullopt);
        }
        waiting_.clear();
    }

  private:
    void add(std::shared_ptr<Pending> pending) {
        if (closed_) {
            pending->outcome.set_value(std::nullopt);
            return;
        }
        waiting_.push_back(std::move(pending));
        showNext();
    }

    void showNext() {
        while (!current_ && !waiting_.empty()) {
            current_ = std::move(waiting_.front());
            waiting_.pop_front();
            try {
                chooser_ = makeChooser(current_->spec);
                g_signal_connect(chooser_.get(), "response", G_CALLBACK(onResponse), this);
                gtk_native_dialog_show(GTK_NATIVE_DIALOG(chooser_.get()));
            } catch (...) {
                current_->outcome.set_exception(std::current_exception());
                current_.reset();
                release();
            }
        }
    }

    static void onResponse(GtkNativeDialog* dialog, gint response, gpointer self) {
        guarded("closing a file chooser", [&] {
            static_cast<Queue*>(self)->finish(response == GTK_RESPONSE_ACCEPT
                                                  ? Outcome(chosenFiles(GTK_FILE_CHOOSER(dialog)))
                                                  : std::nullopt);
        });
    }

    void finish(Outcome outcome) {
        current_->outcome.set_value(std::move(outcome));
        current_.reset();
        g_signal_handlers_disconnect_by_data(chooser_.get(), this);
        // The chooser is still sending its response: it is let go, and the next one shown, from
        // the main loop.
        invokeOnMainThread([queue = shared_from_this(),
                            finished = std::shared_ptr<GtkFileChooserNative>(std::move(chooser_))] {
            queue->showNext();
        });
    }

    void release() {
        if (!chooser_) return;
        g_signal_handlers_disconnect_by_data(chooser_.get(), this);
        gtk_native_dialog_destroy(GTK_NATIVE_DIALOG(chooser_.get()));
        chooser_.reset();
    }

    std::deque<std::shared_ptr<Pending>> waiting_;
    std::shared_ptr<Pending> current_;  // the one shown
    Chooser chooser_;
    bool closed_ = false;
};

GtkFileDialogs::GtkFileDialogs() : queue_(std::make_shared<Queue>()) {}

GtkFileDialogs::~GtkFileDialogs() = default;

std::optional<std::vector<std::string>> GtkFileDialogs::pickOpen(const OpenDialogOptions& options) {
    return Queue::ask(queue_, {.action = GTK_FILE_CHOOSER_ACTION_OPEN,
                               .title = options.title,
                               .defaultTitle = "Open File",
                               .acceptLabel = "Open",
                               .filters = options.filters,
                               .multiple = options.multiple});
}

std::optional<std::string> GtkFileDialogs::pickSave(const SaveDialogOptions& options) {
    const Outcome chosen = Queue::ask(queue_, {.action = GTK_FILE_CHOOSER_ACTION_SAVE,
                                               .title = options.title,
                                               .defaultTitle = "Save File",
                                               .acceptLabel = "Save",
                                               .filters = options.filters,
                                               .suggestedFile = options.suggestedFile});
    if (!chosen || chosen->empty()) return std::nullopt;
    return chosen->front();
}

void GtkFileDialogs::close() { queue_->close(); }

}  // namespace fk
