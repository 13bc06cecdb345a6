/*
 * Gives all callers the same hook table, created on the first call with both hooks null.
 */
#include "classes/DataModuleHooks.h"

TDataModuleHooks& DataModuleHooks()
{
    static TDataModuleHooks hooks;
    return hooks;
}
