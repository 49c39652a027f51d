#pragma once

#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace fk {

// A failure as the interface shows it: one text, used word for word.
struct Error {
    std::string text;
};

template <typename T, typename E = Error>
class Result;

// What a Result<T, E> takes as its value: anything T can be made from (so an alternative of a
// variant T converts in one step), but not a failure or another Result.
template <typename U, typename T, typename E>
concept ResultValue =
    std::is_constructible_v<T, U&&> && !std::is_same_v<std::remove_cvref_t<U>, E> &&
    !std::is_same_v<std::remove_cvref_t<U>, Result<T, E>>;

// The value of an operation, or its failure: the text the interface shows, or a failure of a
// richer kind (E) that can tell that text.
template <typename T, typename E>
class [[nodiscard]] Result {
  public:
    template <typename U = T>
    requires ResultValue<U, T, E> Result(U&& value)
        : state_(std::in_place_index<0>, std::forward<U>(value)) {}
    Result(E error) : state_(std::in_place_index<1>, std::move(error)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    // Only when ok().
    const T& value() const& { return std::get<0>(state_); }
    T& value() & { return std::get<0>(state_); }
    T&& value() && { return std::get<0>(std::move(state_)); }

    // Only when !ok().
    const E& failure() const { return std::get<1>(state_); }
    const std::string& error() const requires std::is_same_v<E, Error> { return failure().text; }

  private:
    std::variant<T, E> state_;
};

// The outcome of an operation that has no value of its own.
using Status = Result<std::monostate>;

// The value of a success that has none: converts to any Result<std::monostate, E>.
inline constexpr std::monostate success() { return {}; }

}  // namespace fk
