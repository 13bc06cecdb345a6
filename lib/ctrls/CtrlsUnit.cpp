/*
 * Hands one table of class descriptors to the class registry when the unit is initialized and
 * takes the same classes out when it is finalized.
 */
#include "ctrls/CtrlsUnit.h"

#include "classes/ClassRegistry.h"
#include "ctrls/BitBtn.h"
#include "ctrls/DBGrid.h"
#include "ctrls/MonthCalendar.h"
#include "ctrls/PageControl.h"
#include "ctrls/Panel.h"
#include "ctrls/StatusBar.h"
#include "ctrls/TabSheet.h"

namespace {

// Both functions below walk this table, so an entry added here is registered and unregistered
// alike.
const TClassInfo* const ControlClasses[] = {
    &TPanel::Class,
    &TStatusBar::Class,
    &TMonthCalendar::Class,
    &TDBGrid::Class,
    &TPageControl::Class,
    &TTabSheet::Class,
    &TBitBtn::Class,
};

void InitializeCtrls()
{
    RegisterClasses(ControlClasses);
}

void FinalizeCtrls()
{
    for (const TClassInfo* cls : ControlClasses)
        UnRegisterClass(*cls);
}

} // namespace

constinit const TUnit CtrlsUnit{"ComCtrls", InitializeCtrls, FinalizeCtrls};
