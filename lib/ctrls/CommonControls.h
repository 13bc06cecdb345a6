#pragma once
// The common-controls class registry: which control classes the system
// offers, asked for by controls when they are constructed.
#include <cstdint>

enum TCommonControlClasses : uint32_t {
    ICC_LISTVIEW_CLASSES = 0x0001,
    ICC_TREEVIEW_CLASSES = 0x0002,
    ICC_BAR_CLASSES = 0x0004,
    ICC_TAB_CLASSES = 0x0008,
    ICC_UPDOWN_CLASS = 0x0010,
    ICC_PROGRESS_CLASS = 0x0020,
    ICC_HOTKEY_CLASS = 0x0040,
    ICC_ANIMATE_CLASS = 0x0080,
    ICC_WIN95_CLASSES = 0x00FF,
    ICC_DATE_CLASSES = 0x0100,
    ICC_USEREX_CLASSES = 0x0200,
    ICC_COOL_CLASSES = 0x0400,
};

// Registers the given classes; false when the extended initialisation is not
// offered or any of the classes is refused.
bool InitCommonControlsEx(uint32_t classes);
// The plain initialisation, always offered.
void InitCommonControls();

// What the registry offers; everything by default. Lets a test stand in
// for an older system.
struct TCommonControlsOffer {
    bool extendedInitialization = true;
    uint32_t classes = 0xFFFFFFFF;
};
void SetCommonControlsOffer(const TCommonControlsOffer& offer);
