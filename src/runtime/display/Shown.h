#pragma once

#include "runtime/display/DisplayChanges.h"

namespace rt {

// A display property that reads as its value and counts as a change to the picture whenever it takes a new
// one. Values that compare equal change nothing, so code may set the same value every frame.
template <class T>
class Shown {
 public:
  Shown() = default;
  Shown(const T& value) : value_(value) {}  // NOLINT: implicit, so fields read and initialise as plain values
  Shown(const Shown&) = default;

  Shown& operator=(const T& value) {
    if (!(value_ == value)) {
      value_ = value;
      DisplayChanges::mark();
    }
    return *this;
  }
  Shown& operator=(const Shown& other) { return *this = other.value_; }

  operator const T&() const { return value_; }  // NOLINT: reads as the value
  const T& get() const { return value_; }
  const T* operator->() const { return &value_; }
  // In-place change of a compound value; counts as a change.
  T& edit() {
    DisplayChanges::mark();
    return value_;
  }

  template <class U>
  Shown& operator+=(const U& by) { return *this = static_cast<T>(value_ + by); }
  template <class U>
  Shown& operator-=(const U& by) { return *this = static_cast<T>(value_ - by); }
  template <class U>
  Shown& operator*=(const U& by) { return *this = static_cast<T>(value_ * by); }
  template <class U>
  Shown& operator/=(const U& by) { return *this = static_cast<T>(value_ / by); }

 private:
  T value_{};
};

}  // namespace rt
