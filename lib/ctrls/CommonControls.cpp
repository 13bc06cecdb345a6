/*
 * Answers requests for control classes against a replaceable offer and collects the granted bits.
 */
#include "ctrls/CommonControls.h"

namespace {

TCommonControlsOffer g_offer;
uint32_t g_registered = 0;

} // namespace

bool InitCommonControlsEx(uint32_t classes)
{
    // One refused bit fails the whole request and leaves g_registered unchanged.
    if (!g_offer.extendedInitialization || (classes & ~g_offer.classes) != 0)
        return false;
    g_registered |= classes;
    return true;
}

void InitCommonControls()
{
    g_registered |= ICC_WIN95_CLASSES & g_offer.classes;
}

void SetCommonControlsOffer(const TCommonControlsOffer& offer)
{
    g_offer = offer;
}
