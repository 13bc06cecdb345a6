#pragma once
// The one way from the windowing system into our code: every event, paint,
// key, mouse and timer entry runs through SafeDispatch, which never lets an
// exception cross back into Qt.
#include <exception>
#include <functional>

// Where escaped exceptions go; the application object installs itself.
using TEscapedExceptionHandler = void (*)(std::exception_ptr);
void SetEscapedExceptionHandler(TEscapedExceptionHandler handler);
void HandleEscapedException(std::exception_ptr error) noexcept;

template <class Action>
void SafeDispatch(Action&& action) noexcept
{
    try {
        action();
    } catch (...) {
        HandleEscapedException(std::current_exception());
    }
}
