/*
 * Sets up the windowing and controls units once for the whole test program, replaces message boxes
 * and beeps by recorders, and hands the recordings to the tests. They add up across tests until
 * ResetRecordings is called.
 */
#include "UiEnvironment.h"

#include "ctrls/CtrlsUnit.h"
#include "rtl/MessageBoxService.h"
#include "ui/Beep.h"
#include "ui/FormsUnit.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

TRecordingMessageBoxService g_boxes;
int g_beeps = 0;

class TUiEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        // The final 0 keeps a platform already set outside.
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        FormsUnit.initialization();
        CtrlsUnit.initialization();
        SetMessageBoxService(&g_boxes);
        SetBeepService([] { ++g_beeps; });
    }
    void TearDown() override
    {
        SetBeepService(nullptr);
        SetMessageBoxService(nullptr);
        CtrlsUnit.finalization();
        FormsUnit.finalization();
    }
};

// GoogleTest takes ownership of the environment and deletes it.
[[maybe_unused]] ::testing::Environment* const g_environment = ::testing::AddGlobalTestEnvironment(new TUiEnvironment);

} // namespace

TRecordingMessageBoxService& RecordedBoxes()
{
    return g_boxes;
}

int RecordedBeeps()
{
    return g_beeps;
}

void ResetRecordings()
{
    g_boxes.Clear();
    g_beeps = 0;
}
