#pragma once

#include <gtk/gtk.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace fk::e2e {

// Answers the host's questions (message dialogs) as a user would: once one has been drawn, it
// takes a screenshot of the whole screen and presses the button the scenario named. It finds
// them through GTK alone, by watching every widget that maps.
class QuestionAnswerer {
  public:
    explicit QuestionAnswerer(std::filesystem::path screenshotDir);
    ~QuestionAnswerer();
    QuestionAnswerer(const QuestionAnswerer&) = delete;
    QuestionAnswerer& operator=(const QuestionAnswerer&) = delete;

    // The next question gets this answer (its label as shown, "Cancel"); the screenshot is
    // saved as <screenshot>.png.
    void answerNext(std::string button, std::string screenshot);

    // Every question so far: [{primary, secondary, buttons, defaultButton, answered}] in order.
    const nlohmann::json& asked() const { return asked_; }

  private:
    struct Answer {
        std::string button;
        std::string screenshot;
    };
    static gboolean onMap(GSignalInvocationHint*, guint, const GValue* values, gpointer self);
    static gboolean onDrawn(GtkWidget* dialog, cairo_t*, gpointer self);
    void answer(GtkWidget* dialog);

    std::filesystem::path screenshotDir_;
    std::optional<Answer> next_;
    nlohmann::json asked_ = nlohmann::json::array();
    gulong mapHook_ = 0;
};

}  // namespace fk::e2e
