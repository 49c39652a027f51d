#include "platform/window/close_guard.hpp"

#include <iostream>
#include <optional>
#include <string>
#include <utility>

#include "core/base/dialog_text.hpp"
#include "platform/base/gobject_ptr.hpp"
#include "platform/base/guarded.hpp"
#include "platform/bridge/page_scripts.hpp"

namespace fk {
namespace {

// A page that takes longer than this to say whether it holds changes counts as hung.
constexpr guint kPageAnswerLimitMs = 1000;

std::string questionFor(const std::optional<std::string>& modName) {
    if (!modName) return "Save changes to the mod before closing?";
    return "Save changes to mod \u201c" + dialogName(*modName) + "\u201d before closing?";
}

}  // namespace

struct CloseGuard::State : std::enable_shared_from_this<State> {
    ~State() {
        if (pageTimeout) g_source_remove(pageTimeout);
        if (pageQuestion) g_cancellable_cancel(pageQuestion.get());
    }

    // Returns true to keep the window open for now.
    bool onCloseRequest() {
        if (stage == Stage::askingPage || stage == Stage::questioning) return true;
        // Before the interface is up nothing can have been edited.
        if (webkit_web_view_is_loading(view)) return false;
        askPage();
        return true;
    }

    void askPage() {
        stage = Stage::askingPage;
        const unsigned ask = ++generation;
        pageQuestion.reset(g_cancellable_new());
        pageTimeout = g_timeout_add(kPageAnswerLimitMs, onPageSilent, this);
        askUnsavedModName(
            view, pageQuestion.get(),
            [weak = weak_from_this(), ask](JSCValue* value, const GError* error) {
                const auto state = weak.lock();
                if (state && state->generation == ask && state->stage == Stage::askingPage) {
                    state->onPageAnswer(value, error);
                }
            });
    }

    static gboolean onPageSilent(gpointer self) {
        auto* state = static_cast<State*>(self);
        state->pageTimeout = 0;
        std::cerr << "the page did not say whether it holds unsaved changes" << std::endl;
        const bool shown = guarded("showing the question", [state] {
            state->ask(std::nullopt);
            return true;
        });
        if (!shown) state->stage = Stage::idle;
        // Asked first: the cancelled call's answer then finds the question already up.
        g_cancellable_cancel(state->pageQuestion.get());
        return G_SOURCE_REMOVE;
    }

    void onPageAnswer(JSCValue* value, const GError* error) {
        if (pageTimeout) g_source_remove(std::exchange(pageTimeout, 0));
        if (error) {
            logFailure("asking the page about unsaved changes", error->message);
            ask(std::nullopt);
        } else if (jsc_value_is_null(value) || jsc_value_is_undefined(value)) {
            close();
        } else if (jsc_value_is_string(value)) {
            g_autofree char* name = jsc_value_to_string(value);
            ask(std::string(name));
        } else {
            ask(std::nullopt);
        }
    }

    void ask(const std::optional<std::string>& modName) {
        stage = Stage::questioning;
        GtkWidget* dialog = gtk_message_dialog_new(
            window, static_cast<GtkDialogFlags>(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT),
            GTK_MESSAGE_WARNING, GTK_BUTTONS_NONE, "%s", questionFor(modName).c_str());
        gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(dialog), "%s",
                                                 "If you don't save, your changes will be lost.");
        gtk_dialog_add_buttons(GTK_DIALOG(dialog), "Close _without Saving", GTK_RESPONSE_CLOSE,
                               "_Cancel", GTK_RESPONSE_CANCEL, "_Save\u2026", GTK_RESPONSE_ACCEPT,
                               nullptr);
        gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_ACCEPT);
        gtk_window_set_position(GTK_WINDOW(dialog), GTK_WIN_POS_CENTER_ON_PARENT);
        g_signal_connect(dialog, "response", G_CALLBACK(onResponse), this);
        gtk_window_present(GTK_WINDOW(dialog));
    }

    static void onResponse(GtkDialog* dialog, gint response, gpointer self) {
        auto* state = static_cast<State*>(self);
        gtk_widget_destroy(GTK_WIDGET(dialog));
        const bool carriedOut = guarded("carrying out the answer to closing", [&] {
            if (response == GTK_RESPONSE_CLOSE) {
                state->discarded = true;
                state->close();
            } else if (response == GTK_RESPONSE_ACCEPT) {
                state->save();
            } else {
                state->stage = Stage::idle;  // Cancel, Escape or the question's own close
            }
            return true;
        });
        if (!carriedOut) state->stage = Stage::idle;
    }

    // The window stays open until the page has saved. A page that never answers (hung) leaves
    // the guard open to a new close request, which asks again.
    void save() {
        stage = Stage::saving;
        const unsigned ask = ++generation;
        askSaveBeforeClose(
            view, [weak = weak_from_this(), ask](JSCValue* value, const GError* error) {
                const auto state = weak.lock();
                if (!state) return;
                if (error) logFailure("saving before closing", error->message);
                // The answer to a question asked before the one on screen now closes nothing.
                if (state->generation != ask) return;
                if (!error && jsc_value_is_boolean(value) && jsc_value_to_boolean(value)) {
                    // Saved; closing is what the user asked for, once nothing is unsaved any more
                    // (changes made while the save ran bring the question back).
                    state->askPage();
                } else {
                    state->stage = Stage::idle;
                }
            });
    }

    // Destroys the window rather than asking the toolkit to close it once more: under load that
    // second request was lost now and then, and the program never ended.
    void close() {
        if (!window) return;
        gtk_widget_destroy(GTK_WIDGET(std::exchange(window, nullptr)));
        view = nullptr;
    }

    GtkWindow* window = nullptr;
    WebKitWebView* view = nullptr;
    Stage stage = Stage::idle;
    bool discarded = false;   // the user closed without saving
    unsigned generation = 0;  // tells a late answer from the current one
    GObjectPtr<GCancellable> pageQuestion;
    guint pageTimeout = 0;
};

CloseGuard::CloseGuard() : state_(std::make_shared<State>()) {}

CloseGuard::~CloseGuard() = default;

void CloseGuard::attach(GtkWindow* window, WebKitWebView* view) {
    state_->window = window;
    state_->view = view;
    g_signal_connect(window, "delete-event",
                     G_CALLBACK(+[](GtkWidget*, GdkEvent*, gpointer state) -> gboolean {
                         const std::optional<bool> keepOpen =
                             guarded("checking whether the window may close", [&] {
                                 return std::optional(static_cast<State*>(state)->onCloseRequest());
                             });
                         // Closing would lose any unsaved work; the user can try again.
                         return keepOpen.value_or(true);
                     }),
                     state_.get());
}

CloseGuard::Stage CloseGuard::stage() const { return state_->stage; }

bool CloseGuard::closedWithoutSaving() const { return state_->discarded; }

}  // namespace fk
