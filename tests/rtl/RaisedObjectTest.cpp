/*
 * Checks what DescribeRaised reads out of a caught exception (class name, message, raise address)
 * and how LocateAddress turns an address into module name and offset. Caught supplies the
 * exceptions, and ModuleOffset and LiesInside work out the expected places on their own, so the
 * results are not compared with themselves.
 */
#include "rtl/RaisedObject.h"

#include "RaiseSites.h"
#include "rtl/ModuleAddress.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <stdexcept>

namespace {

TEST(DescribeRaised, AnExceptionGivesItsDynamicClassMessageAndRaiseSite)
{
    const TRaisedInfo info = DescribeRaised(Caught([] { RaiseComponentError("Boom"); }));
    EXPECT_EQ(info.className, "EComponentError");
    EXPECT_EQ(info.message, "Boom");
    EXPECT_TRUE(info.isException);
    EXPECT_TRUE(LiesInside(ModuleOffset(info.address), CodeAddress(&RaiseComponentError)));
}

TEST(DescribeRaised, DeepClassesAreNamedExactly)
{
    const TRaisedInfo read = DescribeRaised(Caught([] { throw EReadError("Stream read error"); }));
    EXPECT_EQ(read.className, "EReadError");

    const TRaisedInfo ole = DescribeRaised(Caught([] { throw EOleSysError("Class not registered", -2147221164); }));
    EXPECT_EQ(ole.className, "EOleSysError");
    EXPECT_EQ(ole.message, "Class not registered");
}

// An int carries no address of its own, so the raise site can only come from what RaiseObject
// noted when it raised the value.
TEST(DescribeRaised, AnObjectRaisedWithRaiseObjectKeepsItsRaiseSite)
{
    const TRaisedInfo info = DescribeRaised(Caught([] { RaiseInt(42); }));
    EXPECT_EQ(info.className, "int");
    EXPECT_EQ(info.message, "");
    EXPECT_FALSE(info.isException);
    EXPECT_TRUE(LiesInside(ModuleOffset(info.address), CodeAddress(&RaiseInt)));
}

TEST(DescribeRaised, AnObjectThrownOtherwiseHasNoAddressEvenAfterARaiseObjectOfItsType)
{
    // Holding the pointer keeps the first int alive while the second is thrown. The two share a
    // type, so an address looked up by type would wrongly show up for the plain throw.
    const std::exception_ptr raised = Caught([] { RaiseInt(1); });
    const TRaisedInfo thrown = DescribeRaised(Caught([] { throw 2; }));
    EXPECT_EQ(thrown.className, "int");
    EXPECT_EQ(thrown.address, nullptr);

    const TRaisedInfo standard = DescribeRaised(Caught([] { throw std::runtime_error("ignored"); }));
    EXPECT_EQ(standard.className, "std::runtime_error");
    EXPECT_EQ(standard.message, "") << "only an Exception has a message";
    EXPECT_FALSE(standard.isException);
    // Asked last on purpose: describing the other two objects must not have dropped the record of
    // the first.
    EXPECT_NE(DescribeRaised(raised).address, nullptr) << "the recorded object is still known";
}

TEST(DescribeRaised, NothingRaisedGivesAnEmptyDescription)
{
    const TRaisedInfo info = DescribeRaised(nullptr);
    EXPECT_EQ(info.className, "");
    EXPECT_FALSE(info.isException);
    EXPECT_EQ(info.address, nullptr);
}

TEST(LocateAddress, NamesTheModuleWithoutDirectoryAndTheOffsetFromItsBase)
{
    const void* inExecutable = CodeAddress(&RaiseComponentError);
    const TModuleAddress own = LocateAddress(inExecutable);
    EXPECT_EQ(own.moduleName, "test_rtl");
    EXPECT_EQ(own.offset, ModuleOffset(inExecutable));

    // An address in a second module shows that name and offset follow the address and are not
    // fixed to the executable. The function belongs to glibc, hence the expected file name
    // libc.so.6.
    const void* inLibrary = dlsym(RTLD_DEFAULT, "gnu_get_libc_version"); // the sanitizers do not intercept it
    ASSERT_NE(inLibrary, nullptr);
    const TModuleAddress library = LocateAddress(inLibrary);
    EXPECT_EQ(library.moduleName, "libc.so.6");
    EXPECT_EQ(library.offset, ModuleOffset(inLibrary));
}

TEST(LocateAddress, NullOrUnknownAddressGivesTheExecutableAtOffsetZero)
{
    // Address 16 is not null but lies in no loaded module, so it takes the path of a failed
    // lookup.
    for (const void* address : {static_cast<const void*>(nullptr), reinterpret_cast<const void*>(uintptr_t{16})}) {
        const TModuleAddress where = LocateAddress(address);
        EXPECT_EQ(where.moduleName, "test_rtl");
        EXPECT_EQ(where.offset, 0u);
    }
}

} // namespace
