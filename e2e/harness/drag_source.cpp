#include "drag_source.hpp"

#include <string>
#include <vector>

namespace fk::e2e {
namespace {

// Right of the 1280 pixels wide application window, which sits at the screen's top left.
constexpr int kLeft = 1300, kTop = 40, kWidth = 240, kHeight = 120, kGap = 40;
// Below one another, as many as fit on the 1000 pixels high screen.
constexpr int kPlaces = 6;

using Steps = DragSource::Steps;

// One line the source program wrote, and what it tells.
void note(Steps& steps, std::string_view line) {
    if (line == "shown") steps.shown = true;
    if (line == "in") steps.pointerIn = true;
    if (line == "pressed") steps.pressed = true;
    if (line == "begun") steps.begun = true;
    if (line == "ended") steps.ended = true;
}

// Reads the program's lines one after the other until its output ends.
struct LineReader {
    GDataInputStream* lines;  // owned
    std::shared_ptr<Steps> steps;

    static void readNext(LineReader* reader) {
        g_data_input_stream_read_line_async(reader->lines, G_PRIORITY_DEFAULT, nullptr, onLine,
                                            reader);
    }

    static void onLine(GObject* stream, GAsyncResult* result, gpointer data) {
        auto* reader = static_cast<LineReader*>(data);
        g_autofree char* line = g_data_input_stream_read_line_finish(G_DATA_INPUT_STREAM(stream),
                                                                     result, nullptr, nullptr);
        if (!line) {
            g_object_unref(reader->lines);
            delete reader;
            return;
        }
        note(*reader->steps, line);
        readNext(reader);
    }
};

std::vector<std::string> programArguments(const nlohmann::json& what, int top) {
    std::vector<std::string> argv{E2E_DRAG_SOURCE_PROGRAM, std::to_string(kLeft),
                                  std::to_string(top), std::to_string(kWidth),
                                  std::to_string(kHeight)};
    if (what.contains("uris")) {
        argv.emplace_back("uris");
        for (const nlohmann::json& uri : what.at("uris")) argv.push_back(uri.get<std::string>());
    } else {
        argv.emplace_back("text");
        argv.push_back(what.at("text").get<std::string>());
    }
    return argv;
}

}  // namespace

// The window's "drag-motion" signal comes only for drags it accepts; its events come for all.
DragSource::DragSource(GtkWindow* target) : target_(target) {
    gdk_event_handler_set(onEvent, this, nullptr);
}

DragSource::~DragSource() {
    gdk_event_handler_set([](GdkEvent* event, gpointer) { gtk_main_do_event(event); }, nullptr,
                          nullptr);
    stopSource();
}

void DragSource::onEvent(GdkEvent* event, gpointer self) {
    gtk_main_do_event(event);
    auto* source = static_cast<DragSource*>(self);
    if (event->type != GDK_DRAG_MOTION && event->type != GDK_DROP_START) return;
    if (event->dnd.window != gtk_widget_get_window(GTK_WIDGET(source->target_))) return;
    // Handled: the window has answered where the drag is, taking it or not.
    if (event->type == GDK_DRAG_MOTION) {
        source->overTarget_ = true;
        ++source->motions_;
    } else {
        ++source->drops_;
    }
}

// Closing its input ends the program; the system reaps it.
void DragSource::stopSource() {
    if (!program_) return;
    g_output_stream_close(g_subprocess_get_stdin_pipe(program_.get()), nullptr, nullptr);
    program_.reset();
}

nlohmann::json DragSource::offer(const nlohmann::json& what) {
    stopSource();
    overTarget_ = false;
    steps_ = std::make_shared<Steps>();
    // A refused drop's icon flies back to where that drag started and may stay there for long,
    // taking any press there: each source of a run stands in a place of its own.
    const int top = kTop + (offers_++ % kPlaces) * (kHeight + kGap);
    std::vector<std::string> argv = programArguments(what, top);
    std::vector<const char*> args;
    for (const std::string& arg : argv) args.push_back(arg.c_str());
    args.push_back(nullptr);
    g_autoptr(GError) error = nullptr;
    program_.reset(g_subprocess_newv(args.data(),
                                     static_cast<GSubprocessFlags>(G_SUBPROCESS_FLAGS_STDIN_PIPE |
                                                                   G_SUBPROCESS_FLAGS_STDOUT_PIPE),
                                     &error));
    if (!program_) throw std::runtime_error(std::string("no drag source: ") + error->message);
    LineReader::readNext(new LineReader{
        g_data_input_stream_new(g_subprocess_get_stdout_pipe(program_.get())), steps_});
    int targetX = 0, targetY = 0;
    gdk_window_get_origin(gtk_widget_get_window(GTK_WIDGET(target_)), &targetX, &targetY);
    return {{"x", kLeft + kWidth / 2},
            {"y", top + kHeight / 2},
            {"targetX", targetX},
            {"targetY", targetY}};
}

nlohmann::json DragSource::state() const {
    GdkDisplay* display = gdk_display_get_default();
    // Whatever this program asked of the X server (an earlier drag's ungrab) is done first.
    gdk_display_sync(display);
    GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(display));
    // Asked of the server: a press while the button is still down would make no event at all.
    GdkModifierType buttons{};
    gdk_device_get_state(pointer, gdk_get_default_root_window(), nullptr, &buttons);
    const bool free =
        !gdk_display_device_is_grabbed(display, pointer) && (buttons & GDK_BUTTON1_MASK) == 0;
    return {
        {"shown", steps_->shown},     {"free", free},           {"pointerIn", steps_->pointerIn},
        {"pressed", steps_->pressed}, {"begun", steps_->begun}, {"overTarget", overTarget_},
        {"ended", steps_->ended},     {"motions", motions_},    {"drops", drops_}};
}

}  // namespace fk::e2e
