#pragma once

#include <exception>
#include <string_view>
#include <type_traits>

namespace fk {

// Writes "<what> failed: <reason>" as one line on standard error, control characters escaped.
void logFailure(std::string_view what, std::string_view reason) noexcept;

// Runs the body of a callback that GTK, GLib or WebKit calls: nothing may unwind into C, so a
// failure becomes one line on standard error and the callback returns a zero value.
template <typename Body>
auto guarded(std::string_view what, Body&& body) noexcept {
    using Value = std::invoke_result_t<Body&>;
    try {
        return body();
    } catch (const std::exception& failure) {
        logFailure(what, failure.what());
    } catch (...) {
        logFailure(what, "an unknown exception");
    }
    if constexpr (!std::is_void_v<Value>) return Value{};
}

}  // namespace fk
