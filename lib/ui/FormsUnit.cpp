/*
 * Brings the windowing layer up and takes it down as one unit. Start-up creates the Qt application
 * when none exists, then the screen and application objects, and last routes escaped exceptions to
 * the application object. Shutdown undoes this in reverse, so the handler is gone before the
 * object it calls. The Qt objects made here live behind one pointer, which stays null if a
 * QApplication already existed; teardown then leaves that one alone.
 */
#include "ui/FormsUnit.h"

#include "rtl/ApplicationTitle.h"
#include "rtl/Exception.h"
#include "rtl/MessageBoxService.h"
#include "ui/Application.h"
#include "ui/Dispatch.h"
#include "ui/DisplayProbe.h"
#include "ui/QtColor.h"
#include "ui/QtMessageBoxService.h"
#include "ui/Screen.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>
#include <cstdio>
#include <memory>

namespace {

// QApplication keeps references to argc and argv, so both live here beside it. Members are
// destroyed in reverse order: the message box service, then the application, and only later the
// string that argv points into.
struct TQtRuntime {
    std::string programName;
    int argc = 1;
    char* argv[2] = {nullptr, nullptr};
    std::unique_ptr<QApplication> app;
    TQtMessageBoxService boxes;
};

TQtRuntime* g_qt = nullptr;

void HandleEscaped(std::exception_ptr error)
{
    if (Application)
        Application->HandleException(error);
}

void StartQt()
{
    std::string why;
    // Qt aborts the process when it cannot reach a display, so the check comes first and turns
    // that case into an exception.
    if (!DisplayAvailable(why)) {
        std::fprintf(stderr, "%s\n", why.c_str());
        throw Exception(why);
    }
    // Positions and sizes are device pixels: nothing is scaled.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    g_qt = new TQtRuntime;
    g_qt->programName = ExecutableFileName();
    // Points into programName's own buffer, so the string must not change from here on.
    g_qt->argv[0] = g_qt->programName.data();
    g_qt->app = std::make_unique<QApplication>(g_qt->argc, g_qt->argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setStyle(QStyleFactory::create("Windows"));
    QApplication::setPalette(ClassicPalette());
    // A service installed before us (a test's recorder) stays in place.
    if (&MessageBoxService() == &DefaultMessageBoxService())
        SetMessageBoxService(&g_qt->boxes);
}

void StopQt()
{
    if (!g_qt)
        return;
    // Only our own service is uninstalled, because it is about to be destroyed with the runtime.
    if (&MessageBoxService() == &g_qt->boxes)
        SetMessageBoxService(nullptr);
    delete g_qt;
    g_qt = nullptr;
}

void InitializeForms()
{
    if (!QApplication::instance())
        StartQt();
    Screen = new TScreen(nullptr);
    Application = new TApplication(nullptr);
    SetEscapedExceptionHandler(HandleEscaped);
}

void FinalizeForms()
{
    SetEscapedExceptionHandler(nullptr);
    FreeAndNil(Application);
    FreeAndNil(Screen);
    StopQt();
}

} // namespace

constinit const TUnit FormsUnit{"Forms", InitializeForms, FinalizeForms};

QPalette ClassicPalette()
{
    QPalette palette;
    auto set = [&](QPalette::ColorRole role, TColor color) { palette.setColor(role, ToQColor(color)); };
    set(QPalette::Window, clBtnFace);
    set(QPalette::WindowText, clWindowText);
    set(QPalette::Base, clWindow);
    set(QPalette::AlternateBase, clBtnFace);
    set(QPalette::Text, clWindowText);
    set(QPalette::Button, clBtnFace);
    set(QPalette::ButtonText, clBtnText);
    set(QPalette::Light, clBtnHighlight);
    set(QPalette::Midlight, cl3DLight);
    set(QPalette::Mid, clBtnShadow);
    set(QPalette::Dark, clBtnShadow);
    set(QPalette::Shadow, cl3DDkShadow);
    set(QPalette::Highlight, clHighlight);
    set(QPalette::HighlightedText, clHighlightText);
    set(QPalette::ToolTipBase, clInfoBk);
    set(QPalette::ToolTipText, clInfoText);
    // Setting a colour without a group writes it for all groups, so these grey texts must come
    // after the calls above.
    palette.setColor(QPalette::Disabled, QPalette::WindowText, ToQColor(clGrayText));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, ToQColor(clGrayText));
    palette.setColor(QPalette::Disabled, QPalette::Text, ToQColor(clGrayText));
    return palette;
}
