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

template <typename T>
class Result;

// What a Result<T> takes as its value: anything T can be made from (so an alternative of a
// variant T converts in one step), but not a failure or another Result.
template <typename U, typename T>
concept ResultValue =
    std::is_constructible_v<T, U&&> && !std::is_same_v<std::remove_cvref_t<U>, Error> &&
    !std::is_same_v<std::remove_cvref_t<U>, Result<T>>;

// The value of an operation, or the text of its failure.
template <typename T>
class [[nodiscard]] Result {
  public:
    template <ResultValue<T> U = T>
    Result(U&& value) : state_(std::in_place_index<0>, std::forward<U>(value)) {}
    Result(Error error) : state_(std::in_place_index<1>, std::move(error)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    // Only when ok().
    const T& value() const& { return std::get<0>(state_); }
    T& value() & { return std::get<0>(state_); }
    T&& value() && { return std::get<0>(std::move(state_)); }

    // Only when !ok().
    const std::string& error() const { return std::get<1>(state_).text; }

  private:
    std::variant<T, Error> state_;
};

// The outcome of an operation that has no value of its own.
using Status = Result<std::monostate>;

inline Status success() { return std::monostate{}; }

}  // namespace fk
