/*
 * Registers a process-wide emission hook on every widget's "map" signal. Each message dialog that
 * maps is described (texts, button labels in layout order, the default button) and appended to
 * asked_. When an answer is queued, a one-shot handler runs after "draw" and schedules a
 * low-priority idle. That idle saves a full-screen screenshot and clicks the button whose shown
 * label matches. One queued answer serves a single question.
 */
#include "question_answerer.hpp"

#include <iostream>
#include <utility>
#include <vector>

#include "screen_capture.hpp"

namespace fk::e2e {
namespace {

// The buttons inside a widget, in the order they are laid out.
void collectButtons(GtkWidget* widget, std::vector<GtkButton*>& buttons) {
    // A button is taken as a whole; its own children, such as its label or image, are not
    // searched.
    if (GTK_IS_BUTTON(widget)) {
        buttons.push_back(GTK_BUTTON(widget));
        return;
    }
    if (!GTK_IS_CONTAINER(widget)) return;
    // gtk_container_forall also visits internal children, which reaches buttons inside a dialog's
    // own action area.
    gtk_container_forall(
        GTK_CONTAINER(widget),
        [](GtkWidget* child, gpointer found) {
            collectButtons(child, *static_cast<std::vector<GtkButton*>*>(found));
        },
        &buttons);
}

// The label as the user sees it: without the mnemonic's underscore.
std::string shownLabel(GtkButton* button) {
    std::string label = gtk_button_get_label(button) ? gtk_button_get_label(button) : "";
    // Removes every underscore, so "_Cancel" becomes "Cancel" and scenarios name buttons as they
    // are displayed.
    if (gtk_button_get_use_underline(button)) std::erase(label, '_');
    return label;
}

std::string textProperty(GObject* object, const char* name) {
    g_autofree char* text = nullptr;
    g_object_get(object, name, &text, nullptr);
    return text ? text : "";
}

}  // namespace

QuestionAnswerer::QuestionAnswerer(std::filesystem::path screenshotDir)
    : screenshotDir_(std::move(screenshotDir)) {
    // Hooking the signal for the whole widget class sees dialogs created anywhere in the process,
    // without a reference to them.
    mapHook_ = g_signal_add_emission_hook(g_signal_lookup("map", GTK_TYPE_WIDGET), 0, onMap, this,
                                          nullptr);
}

QuestionAnswerer::~QuestionAnswerer() {
    g_signal_remove_emission_hook(g_signal_lookup("map", GTK_TYPE_WIDGET), mapHook_);
}

void QuestionAnswerer::answerNext(std::string button, std::string screenshot) {
    next_ = Answer{std::move(button), std::move(screenshot)};
}

gboolean QuestionAnswerer::onMap(GSignalInvocationHint*, guint, const GValue* values,
                                 gpointer self) {
    auto* widget = GTK_WIDGET(g_value_get_object(&values[0]));
    // Returning TRUE keeps the hook installed for later widgets.
    if (!GTK_IS_MESSAGE_DIALOG(widget)) return TRUE;
    auto* answerer = static_cast<QuestionAnswerer*>(self);
    std::vector<GtkButton*> buttons;
    collectButtons(widget, buttons);
    nlohmann::json question = {{"primary", textProperty(G_OBJECT(widget), "text")},
                               {"secondary", textProperty(G_OBJECT(widget), "secondary-text")},
                               {"buttons", nlohmann::json::array()},
                               {"defaultButton", nullptr},
                               {"answered", nullptr}};
    for (GtkButton* button : buttons) {
        question["buttons"].push_back(shownLabel(button));
        if (gtk_widget_has_default(GTK_WIDGET(button)))
            question["defaultButton"] = shownLabel(button);
    }
    // Every message dialog is recorded, answered or not.
    answerer->asked_.push_back(std::move(question));
    // Answered once it is on screen, so that the screenshot shows it.
    if (answerer->next_) g_signal_connect_after(widget, "draw", G_CALLBACK(onDrawn), self);
    return TRUE;  // keep watching
}

gboolean QuestionAnswerer::onDrawn(GtkWidget* dialog, cairo_t*, gpointer self) {
    // Disconnecting first makes the handler act on one draw only.
    g_signal_handlers_disconnect_by_func(dialog, reinterpret_cast<gpointer>(onDrawn), self);
    // After this frame has reached the screen.
    g_object_ref(dialog);
    // The dialog is referenced so that it outlives the idle; the destroy notify drops that
    // reference and frees the pair whenever the source goes away.
    g_idle_add_full(
        G_PRIORITY_LOW,
        [](gpointer data) -> gboolean {
            auto* bound = static_cast<std::pair<QuestionAnswerer*, GtkWidget*>*>(data);
            bound->first->answer(bound->second);
            return G_SOURCE_REMOVE;
        },
        new std::pair<QuestionAnswerer*, GtkWidget*>(static_cast<QuestionAnswerer*>(self), dialog),
        [](gpointer data) {
            auto* bound = static_cast<std::pair<QuestionAnswerer*, GtkWidget*>*>(data);
            g_object_unref(bound->second);
            delete bound;
        });
    // FALSE lets the dialog's normal drawing continue.
    return FALSE;
}

void QuestionAnswerer::answer(GtkWidget* dialog) {
    // The answer may already be taken, or the dialog closed, before the idle runs; in either case
    // nothing happens.
    if (!next_ || !gtk_widget_get_mapped(dialog)) return;
    // next_ is cleared before clicking, because the click may show another question that must not
    // reuse this answer.
    const Answer answer = *std::exchange(next_, std::nullopt);
    // A failed screenshot is only logged, so the question still gets its answer and the host does
    // not keep waiting.
    try {
        saveScreen(screenshotDir_ / (answer.screenshot + ".png"));
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << std::endl;
    }
    std::vector<GtkButton*> buttons;
    collectButtons(dialog, buttons);
    for (GtkButton* button : buttons) {
        if (shownLabel(button) != answer.button) continue;
        // The answer is recorded on the most recently asked question.
        asked_.back()["answered"] = answer.button;
        gtk_button_clicked(button);
        return;
    }
    // When no label matches, the dialog stays open and the queued answer has already been
    // consumed.
    std::cerr << "the question has no button " << answer.button << std::endl;
}

}  // namespace fk::e2e
