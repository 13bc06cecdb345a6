/*
 * Follows CoCreateInstance from the registration file through the loaded module and its class
 * factory to a counted object. Most tests first write a registration file with TTestRegistration,
 * then ask for the test class and check the HRESULT. Problems with the file or with loading the
 * module all end in REGDB_E_CLASSNOTREG, whereas errors from the module and its factory reach the
 * caller unchanged. The path of the registration file is shared state, so a test that sets it by
 * hand must also reset it.
 */
#include "ComTestSupport.h"
#include "TestProviderInterfaces.h"
#include "com/ClassCreation.h"
#include "com/ClassFactory.h"
#include "com/ComPtr.h"

#include <gtest/gtest.h>

namespace {
namespace fs = std::filesystem;

HRESULT CreateTestObject(TComPtr<ITestObject>& object, uint32_t clsctx = CLSCTX_INPROC_SERVER)
{
    return CoCreateInstance(CLSID_TestObject, nullptr, clsctx, ITestObject::InterfaceId, object.PutVoid());
}

class ClassCreation : public testing::Test {
protected:
    TComScope m_com;
};

TEST_F(ClassCreation, LoadsTheRegisteredModuleAndCreatesItsClass)
{
    TTestRegistration registration(RegistrationLine(CLSID_TestObject, TEST_PROVIDER_MODULE));
    TComPtr<ITestObject> object;
    ASSERT_EQ(CreateTestObject(object), S_OK);
    EXPECT_EQ(object->Value(), 42);
}

TEST_F(ClassCreation, ModulePathIsRelativeToTheRegistrationFile)
{
    // The comment and the blank line must be skipped. The entry is written before the module is
    // copied into place, which works because the path is only followed when an object is created.
    TTestRegistration registration("# test\n\n" + RegistrationLine(CLSID_TestObject, "sub/provider.so"));
    fs::create_directories(registration.Folder() / "sub");
    fs::copy_file(TEST_PROVIDER_MODULE, registration.Folder() / "sub" / "provider.so");
    TComPtr<ITestObject> object;
    EXPECT_EQ(CreateTestObject(object), S_OK);
}

TEST_F(ClassCreation, ClassNotRegistered)
{
    struct TCase {
        const char* what;
        std::string registration;
    };
    // The rows fail at successive stages: no entry for the class, no file to load, a file that
    // will not load, and a library without the entry point. The malformed row lacks the closing
    // brace of its class id, so it must not count as an entry although its module is good.
    const TCase cases[] = {
        {"empty file", ""},
        {"entry for another class", RegistrationLine(CLSID_TestUnserved, TEST_PROVIDER_MODULE)},
        {"entry whose module is missing", RegistrationLine(CLSID_TestObject, "no-such-module.so")},
        {"entry whose module is no shared library", RegistrationLine(CLSID_TestObject, "com-classes.reg")},
        {"entry whose module exports no entry point", RegistrationLine(CLSID_TestObject, NO_ENTRY_MODULE)},
        {"malformed entry", "{2F067AF7-B48A-4408-90C7-CD7AF0D6B9F4 = " + std::string(TEST_PROVIDER_MODULE) + "\n"},
    };
    for (const auto& c : cases) {
        // Made anew on each pass, so no row sees the entries of the one before.
        TTestRegistration registration(c.registration);
        TComPtr<ITestObject> object;
        EXPECT_EQ(CreateTestObject(object), REGDB_E_CLASSNOTREG) << c.what;
        EXPECT_FALSE(object) << c.what;
    }
}

TEST_F(ClassCreation, NoRegistrationFileMeansNotRegistered)
{
    SetComRegistrationFile(fs::temp_directory_path() / "dbf-no-such-dir" / "com-classes.reg");
    TComPtr<ITestObject> object;
    EXPECT_EQ(CreateTestObject(object), REGDB_E_CLASSNOTREG);
    // Clears the path again, or later tests would inherit the one that does not exist.
    SetComRegistrationFile({});
}

TEST_F(ClassCreation, RewrittenFileIsReadAgain)
{
    TTestRegistration registration("");
    TComPtr<ITestObject> object;
    ASSERT_EQ(CreateTestObject(object), REGDB_E_CLASSNOTREG);
    // The temporary stream closes at the end of this statement, so the entry is on disk before the
    // next creation. The earlier failure must not be remembered, or that creation would fail too.
    std::ofstream(registration.File()) << RegistrationLine(CLSID_TestObject, TEST_PROVIDER_MODULE);
    EXPECT_EQ(CreateTestObject(object), S_OK);
}

TEST_F(ClassCreation, FailuresOfTheModuleAndFactoryPassThrough)
{
    // Both classes name the same module, but it serves only one of them. The first failure below
    // therefore comes from the module, not from the lookup.
    TTestRegistration registration(RegistrationLine(CLSID_TestObject, TEST_PROVIDER_MODULE)
                                   + RegistrationLine(CLSID_TestUnserved, TEST_PROVIDER_MODULE));
    // Reused for each failing call and checked once at the end, as none of them may leave an
    // object in it.
    TComPtr<IUnknown> object;
    EXPECT_EQ(CoCreateInstance(CLSID_TestUnserved, nullptr, CLSCTX_INPROC_SERVER, IUnknown::InterfaceId,
                               object.PutVoid()),
              CLASS_E_CLASSNOTAVAILABLE);

    TComPtr<IUnknown> outer;
    ASSERT_EQ(CoCreateInstance(CLSID_TestObject, nullptr, CLSCTX_INPROC_SERVER, IUnknown::InterfaceId,
                               outer.PutVoid()),
              S_OK);
    // Any live object will do as the outer one: a non-null outer pointer asks for aggregation,
    // which the factory refuses.
    EXPECT_EQ(CoCreateInstance(CLSID_TestObject, outer.Get(), CLSCTX_INPROC_SERVER, IUnknown::InterfaceId,
                               object.PutVoid()),
              CLASS_E_NOAGGREGATION);

    // Here the class is found, but its object does not offer the requested interface.
    EXPECT_EQ(CoCreateInstance(CLSID_TestObject, nullptr, CLSCTX_INPROC_SERVER, IClassFactory::InterfaceId,
                               object.PutVoid()),
              E_NOINTERFACE);
    EXPECT_FALSE(object);
    EXPECT_EQ(CoCreateInstance(CLSID_TestObject, nullptr, CLSCTX_INPROC_SERVER, IUnknown::InterfaceId, nullptr),
              E_POINTER);
}

TEST_F(ClassCreation, OnlyInProcessServersExist)
{
    // The class is properly registered, so the first refusal is due to the context alone. With
    // both flags given, the in-process one is enough.
    TTestRegistration registration(RegistrationLine(CLSID_TestObject, TEST_PROVIDER_MODULE));
    TComPtr<ITestObject> object;
    EXPECT_EQ(CreateTestObject(object, CLSCTX_LOCAL_SERVER), REGDB_E_CLASSNOTREG);
    EXPECT_EQ(CreateTestObject(object, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER), S_OK);
}

TEST_F(ClassCreation, EachObjectIsDestroyedOnItsLastRelease)
{
    TTestRegistration registration(RegistrationLine(CLSID_TestObject, TEST_PROVIDER_MODULE));
    // The test compares with these counts because earlier tests may already have created objects.
    const TComObjectCounts before = ObjectCounts(CLSID_TestObject);
    {
        TComPtr<ITestObject> first;
        TComPtr<ITestObject> second;
        ASSERT_EQ(CreateTestObject(first), S_OK);
        ASSERT_EQ(CreateTestObject(second), S_OK);
        TComPtr<IUnknown> identity;
        // A query adds a reference to the same object and makes no new one, so the created count
        // rises by only 2 however many pointers there are.
        ASSERT_EQ(first.As(identity), S_OK);
        TComPtr<ITestObject> copy = first;
        first.Reset();
        identity.Reset();
        EXPECT_EQ(ObjectCounts(CLSID_TestObject).created, before.created + 2);
        EXPECT_EQ(ObjectCounts(CLSID_TestObject).destroyed, before.destroyed)
            << "the copy still holds the first object";
        // The last of three references to the first object; the second object is still held, so
        // one destruction is expected.
        copy.Reset();
        EXPECT_EQ(ObjectCounts(CLSID_TestObject).destroyed, before.destroyed + 1);
    }
    // Leaving the block released the second object.
    EXPECT_EQ(ObjectCounts(CLSID_TestObject).destroyed, before.destroyed + 2);
}
} // namespace
