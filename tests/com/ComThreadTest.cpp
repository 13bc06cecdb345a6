/*
 * Checks that COM initialisation is counted separately for each thread. The first CoInitialize on
 * a thread gives S_OK and nested ones S_FALSE, and the thread stays initialised until the calls
 * are balanced. Creating an object needs this on the calling thread itself.
 */
#include "com/ClassCreation.h"
#include "com/ComThread.h"
#include "com/AdoInterfaces.h"

#include <gtest/gtest.h>

#include <thread>

namespace {
TEST(ComThread, FirstInitializeIsOkLaterOnesFalseAndEachIsMatched)
{
    ASSERT_FALSE(IsComInitializedOnThisThread());
    EXPECT_EQ(CoInitialize(nullptr), S_OK);
    EXPECT_EQ(CoInitialize(nullptr), S_FALSE);
    CoUninitialize();
    EXPECT_TRUE(IsComInitializedOnThisThread()) << "one initialisation is still open";
    CoUninitialize();
    EXPECT_FALSE(IsComInitializedOnThisThread());
    EXPECT_EQ(CoInitialize(nullptr), S_OK) << "after balancing, the next one is a first again";
    CoUninitialize();
}

TEST(ComThread, UnmatchedUninitializeLeavesThreadUninitialised)
{
    // The surplus call must not push the count below zero, or the next CoInitialize would not
    // count as a first one.
    CoUninitialize();
    EXPECT_FALSE(IsComInitializedOnThisThread());
    EXPECT_EQ(CoInitialize(nullptr), S_OK);
    CoUninitialize();
}

TEST(ComThread, EachThreadInitialisesOnItsOwn)
{
    ASSERT_EQ(CoInitialize(nullptr), S_OK);
    // Starts as the value a count shared between threads would give, so S_OK can only come from
    // the other thread.
    HRESULT onOtherThread = S_FALSE;
    std::thread([&] {
        onOtherThread = CoInitialize(nullptr);
        CoUninitialize();
    }).join();
    EXPECT_EQ(onOtherThread, S_OK);
    CoUninitialize();
}

TEST(ComThread, CreatingBeforeInitialisationFails)
{
    // Starts non-null so that the check below proves the failed call cleared it.
    void* object = reinterpret_cast<void*>(1);
    EXPECT_EQ(CoCreateInstance(CLSID_ADOConnection, nullptr, CLSCTX_INPROC_SERVER, IUnknown::InterfaceId, &object),
              CO_E_NOTINITIALIZED);
    EXPECT_EQ(object, nullptr);

    ASSERT_EQ(CoInitialize(nullptr), S_OK);
    HRESULT onOtherThread = S_OK;
    std::thread([&] {
        void* other = nullptr;
        onOtherThread = CoCreateInstance(CLSID_ADOConnection, nullptr, CLSCTX_INPROC_SERVER, IUnknown::InterfaceId,
                                         &other);
    }).join();
    EXPECT_EQ(onOtherThread, CO_E_NOTINITIALIZED) << "initialising one thread does not initialise others";
    CoUninitialize();
}
} // namespace
