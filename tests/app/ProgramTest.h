#pragma once
// A test that runs the whole program: whatever happened in it, afterwards
// every ADO object it created is released, COM initialisation is balanced and
// the application object is gone.
#include "com/ClassCreation.h"
#include "com/AdoInterfaces.h"
#include "com/ComThread.h"
#include "com/Guid.h"
#include "ui/Application.h"

#include <gtest/gtest.h>

inline TComObjectCounts AdoObjectCounts(const CLSID& clsid)
{
    TComObjectCounts counts;
    EXPECT_EQ(ComObjectCounts(clsid, &counts), S_OK) << "the ADO provider module is found and counts its objects";
    return counts;
}

class ProgramTest : public testing::Test {
protected:
    void TearDown() override
    {
        EXPECT_FALSE(IsComInitializedOnThisThread()) << "each CoInitialize matched by one CoUninitialize";
        EXPECT_EQ(Application, nullptr);
        for (const CLSID& clsid : {CLSID_ADOConnection, CLSID_ADOCommand}) {
            const TComObjectCounts counts = AdoObjectCounts(clsid);
            EXPECT_EQ(counts.created, counts.destroyed) << GUIDToString(clsid) << ": every object released";
        }
    }
};
