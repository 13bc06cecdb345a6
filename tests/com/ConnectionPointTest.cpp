/*
 * Exercises connection points against a real provider module: the fixture registers the module,
 * creates its test object and finds the point for ITestEvents. Sinks are advised on that point,
 * FirePing on the object reaches them, and Unadvise or the object's end releases them. Each sink
 * reports its pings and its destruction to a TSinkLife owned by the fixture, which is how the
 * tests see who still holds it.
 */
#include "ComTestSupport.h"
#include "TestProviderInterfaces.h"
#include "com/ClassCreation.h"
#include "com/ComObject.h"
#include "com/ComPtr.h"
#include "com/ConnectionPoint.h"

#include <gtest/gtest.h>

namespace {
// Kept outside the sink so that it can still be read after the sink is destroyed.
struct TSinkLife {
    int pings = 0;
    bool destroyed = false;
};

class TTestSink final : public TComObject<ITestEvents> {
public:
    explicit TTestSink(TSinkLife& life) : m_life(life) {}
    ~TTestSink() override { m_life.destroyed = true; }
    void Ping() override { ++m_life.pings; }

private:
    TSinkLife& m_life;
};

// Offers IUnknown only, not the event interface.
class TDeafSink final : public TComObject<IUnknown> {
};

class ConnectionPoints : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(CoCreateInstance(CLSID_TestObject, nullptr, CLSCTX_INPROC_SERVER, ITestObject::InterfaceId,
                                   m_object.PutVoid()),
                  S_OK);
        TComPtr<IConnectionPointContainer> container;
        ASSERT_EQ(m_object.As(container), S_OK);
        ASSERT_EQ(container->FindConnectionPoint(ITestEvents::InterfaceId, m_point.Put()), S_OK);
    }

    // Callers pass the returned pointer as a temporary, which lets go of its reference at the end
    // of the statement. After that only the connection point can keep the sink alive, so an
    // accepted sink survives and a refused one is destroyed at once.
    static TComPtr<IUnknown> NewSink(TSinkLife& life)
    {
        return TComPtr<IUnknown>::Attach(static_cast<ITestEvents*>(new TTestSink(life)));
    }

    // Members are destroyed in reverse order, so the point and the object are released while the
    // registration is still in use and COM is still initialised.
    TComScope m_com;
    TTestRegistration m_registration{RegistrationLine(CLSID_TestObject, TEST_PROVIDER_MODULE)};
    // Outlive the object, which may still hold sinks when the test ends.
    TSinkLife m_first, m_second, m_third;
    TComPtr<ITestObject> m_object;
    TComPtr<IConnectionPoint> m_point;
};

TEST_F(ConnectionPoints, AdvisedSinkReceivesEventsUntilUnadvised)
{
    TSinkLife& life = m_first;
    uint32_t cookie = 0;
    ASSERT_EQ(m_point->Advise(NewSink(life).Get(), &cookie), S_OK);
    EXPECT_NE(cookie, 0u);
    EXPECT_FALSE(life.destroyed) << "the connection point holds the sink";

    m_object->FirePing();
    EXPECT_EQ(life.pings, 1);

    EXPECT_EQ(m_point->Unadvise(cookie), S_OK);
    EXPECT_TRUE(life.destroyed) << "unadvising releases the sink";
    m_object->FirePing();
    EXPECT_EQ(life.pings, 1);
    EXPECT_EQ(m_point->Unadvise(cookie), CONNECT_E_NOCONNECTION) << "a cookie works once";
}

TEST_F(ConnectionPoints, EachSinkGetsItsOwnCookieUpToTheLimit)
{
    TSinkLife &first = m_first, &second = m_second, &third = m_third;
    uint32_t cookies[3] = {};
    ASSERT_EQ(m_point->Advise(NewSink(first).Get(), &cookies[0]), S_OK);
    ASSERT_EQ(m_point->Advise(NewSink(second).Get(), &cookies[1]), S_OK);
    EXPECT_NE(cookies[0], cookies[1]);
    // Two sinks are already advised, which is TestObjectMaxSinks, so the third is turned away.
    EXPECT_EQ(m_point->Advise(NewSink(third).Get(), &cookies[2]), CONNECT_E_ADVISELIMIT);
    EXPECT_EQ(cookies[2], 0u);
    EXPECT_TRUE(third.destroyed) << "a refused sink is not kept";

    m_object->FirePing();
    EXPECT_EQ(first.pings, 1);
    EXPECT_EQ(second.pings, 1);

    EXPECT_EQ(m_point->Unadvise(cookies[0]), S_OK);
    EXPECT_TRUE(first.destroyed);
    EXPECT_FALSE(second.destroyed);
}

TEST_F(ConnectionPoints, RefusesWhatCannotBeConnected)
{
    // Starts nonzero so that the check for 0 shows that a refused Advise clears the cookie.
    uint32_t cookie = 7;
    auto deaf = TComPtr<IUnknown>::Attach(new TDeafSink);
    EXPECT_EQ(m_point->Advise(deaf.Get(), &cookie), CONNECT_E_CANNOTCONNECT);
    EXPECT_EQ(cookie, 0u);
    EXPECT_EQ(m_point->Advise(nullptr, &cookie), E_POINTER);
    EXPECT_EQ(m_point->Advise(NewSink(m_first).Get(), nullptr), E_POINTER);
    EXPECT_EQ(m_point->Unadvise(12345), CONNECT_E_NOCONNECTION);

    TComPtr<IConnectionPointContainer> container;
    ASSERT_EQ(m_object.As(container), S_OK);
    TComPtr<IConnectionPoint> other;
    // The object implements ITestObject but does not raise it as events, so there is no point for
    // it.
    EXPECT_EQ(container->FindConnectionPoint(ITestObject::InterfaceId, other.Put()), CONNECT_E_NOCONNECTION);
    EXPECT_FALSE(other);
}

TEST_F(ConnectionPoints, PointKnowsItsInterfaceAndContainer)
{
    IID iid;
    ASSERT_EQ(m_point->GetConnectionInterface(&iid), S_OK);
    EXPECT_EQ(iid, ITestEvents::InterfaceId);

    TComPtr<IConnectionPointContainer> fromPoint;
    ASSERT_EQ(m_point->GetConnectionPointContainer(fromPoint.Put()), S_OK);
    // COM identity is decided on IUnknown: both pointers are queried for it first, as pointers to
    // other interfaces of one object may differ.
    TComPtr<IUnknown> a, b;
    ASSERT_EQ(fromPoint.As(a), S_OK);
    ASSERT_EQ(m_object.As(b), S_OK);
    EXPECT_EQ(a, b) << "same object identity";
}

TEST_F(ConnectionPoints, ObjectReleasesItsSinksWhenItGoes)
{
    uint32_t cookie = 0;
    ASSERT_EQ(m_point->Advise(NewSink(m_first).Get(), &cookie), S_OK);
    // The point is a part of the object, which m_object still holds, so dropping this pointer
    // alone must not release the sink.
    m_point.Reset();
    EXPECT_FALSE(m_first.destroyed);
    m_object.Reset();
    EXPECT_TRUE(m_first.destroyed);
}
} // namespace
