/*
 * Routes each beep to the installed service, or to Qt's own beep while none is set.
 */
#include "ui/Beep.h"

#include <QApplication>

namespace {

std::function<void()>& BeepService()
{
    static std::function<void()> service;
    return service;
}

} // namespace

void MessageBeep()
{
    if (BeepService())
        BeepService()();
    else
        QApplication::beep();
}

void SetBeepService(std::function<void()> beep)
{
    BeepService() = std::move(beep);
}
