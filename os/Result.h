// The value an operating-system service produced, or why it could not.
#pragma once

#include <optional>
#include <stdexcept>
#include <utility>
#include <variant>

#include "os/SystemError.h"

namespace os {

// Thrown by Result::Value() when there is no value. What the user reads is
// worded from Error() in their language; what() is for a developer's log.
class SystemFailure : public std::runtime_error {
 public:
  explicit SystemFailure(const SystemError& error)
      : std::runtime_error("system error " + std::to_string(error.code) +
                           (error.detail.empty() ? "" : ": " + error.detail)),
        error_(error) {}
  const SystemError& Error() const { return error_; }

 private:
  SystemError error_;
};

template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
  Result(SystemError error) : state_(std::in_place_index<1>, std::move(error)) {}

  explicit operator bool() const { return state_.index() == 0; }
  // The value; throws SystemFailure when there is none.
  const T& Value() const {
    if (!*this) throw SystemFailure(std::get<1>(state_));
    return std::get<0>(state_);
  }
  // Only when there is no value.
  const SystemError& Error() const { return std::get<1>(state_); }

 private:
  std::variant<T, SystemError> state_;
};

template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(SystemError error) : error_(std::move(error)) {}

  explicit operator bool() const { return !error_; }
  void Value() const {
    if (error_) throw SystemFailure(*error_);
  }
  const SystemError& Error() const { return *error_; }

 private:
  std::optional<SystemError> error_;
};

}  // namespace os
