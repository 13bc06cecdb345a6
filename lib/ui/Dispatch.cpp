/*
 * Receives exceptions caught at the Qt boundary: the installed handler gets them, and without one
 * the message goes to stderr.
 */
#include "ui/Dispatch.h"

#include <cstdio>

namespace {

TEscapedExceptionHandler g_handler = nullptr;

} // namespace

void SetEscapedExceptionHandler(TEscapedExceptionHandler handler)
{
    g_handler = handler;
}

void HandleEscapedException(std::exception_ptr error) noexcept
{
    try {
        if (g_handler) {
            g_handler(error);
            return;
        }
        // Rethrowing is how an exception_ptr is opened; the catches below also take whatever the
        // handler throws.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "unhandled exception\n");
    }
}
