/*
 * Checks a unit that hooks COM initialisation into the InitProc start-up chain. Its
 * initialization() only installs a procedure; calling InitProc then runs the earlier procedure and
 * initialises COM, and finalization() undoes both. InitProc is shared by the tests, so the first
 * one clears it at the end and the second expects to find it null.
 */
#include "com/ComObjUnit.h"
#include "com/ComThread.h"

#include <gtest/gtest.h>

#include <string>

namespace {
std::string s_trace;

void EarlierStartUp()
{
    s_trace += IsComInitializedOnThisThread() ? "earlier(com) " : "earlier ";
}

TEST(ComObjUnit, StartUpRunsTheEarlierProcedureThenInitialisesCom)
{
    s_trace.clear();
    InitProc = EarlierStartUp;
    ComObjUnit.initialization();
    ASSERT_NE(InitProc, EarlierStartUp);
    EXPECT_FALSE(IsComInitializedOnThisThread()) << "nothing happens before the start-up chain runs";

    InitProc();
    EXPECT_EQ(s_trace, "earlier ");
    EXPECT_TRUE(IsComInitializedOnThisThread());
    // S_FALSE proves that COM was already up. This call counts too, so it is matched at once;
    // otherwise COM would still be initialised after finalization().
    EXPECT_EQ(CoInitialize(nullptr), S_FALSE);
    CoUninitialize();

    ComObjUnit.finalization();
    EXPECT_FALSE(IsComInitializedOnThisThread()) << "finalisation balances the start-up";
    EXPECT_EQ(InitProc, EarlierStartUp) << "the chain is left as found";
    InitProc = nullptr;
}

TEST(ComObjUnit, FinalisationWithoutStartUpLeavesComAlone)
{
    ComObjUnit.initialization();
    ASSERT_EQ(CoInitialize(nullptr), S_OK);
    ComObjUnit.finalization();
    EXPECT_TRUE(IsComInitializedOnThisThread()) << "only the unit's own initialisation is undone";
    CoUninitialize();
    EXPECT_EQ(InitProc, nullptr);
}

TEST(ComObjUnit, RunsInTheProgramsUnitTable)
{
    bool initialisedInMainBlock = false;
    const TUnit units[] = {ComObjUnit};
    int code = RunProgram(units, [&] {
        InitProc();
        // Noted inside the block, because COM is down again once RunProgram returns.
        initialisedInMainBlock = IsComInitializedOnThisThread();
    });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(initialisedInMainBlock);
    EXPECT_FALSE(IsComInitializedOnThisThread());
}
} // namespace
