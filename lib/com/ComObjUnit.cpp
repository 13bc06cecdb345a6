/*
 * Ties COM initialisation to this unit through a private link tag.
 */
#include "com/ComObjUnit.h"

#include "com/ComStartUpLink.h"

namespace {
using TComObjLink = TComStartUpLink<struct TComObjTag>;
} // namespace

const TUnit ComObjUnit{"ComObj", TComObjLink::Install, TComObjLink::Remove};
