#include "rtl/RaisedObject.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace {

// Held as an exception_ptr so that the address is only reported for the very
// object it was recorded for, not for a later one of the same type.
struct TRecordedRaise {
    std::exception_ptr raised;
    const void* address = nullptr;
};

thread_local TRecordedRaise lastRaisedObject;

std::string Demangled(const char* mangled)
{
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

std::string CurrentExceptionClassName()
{
    const std::type_info* type = abi::__cxa_current_exception_type();
    return type ? Demangled(type->name()) : std::string();
}

const void* RecordedAddressOf(const std::exception_ptr& raised)
{
    return lastRaisedObject.raised == raised ? lastRaisedObject.address : nullptr;
}

} // namespace

void RecordRaisedObject(std::exception_ptr raised, const void* at)
{
    lastRaisedObject = {std::move(raised), at};
}

TRaisedInfo DescribeRaised(std::exception_ptr raised)
{
    if (!raised)
        return {{}, {}, false, nullptr};
    try {
        std::rethrow_exception(raised);
    } catch (const Exception& e) {
        return {CurrentExceptionClassName(), e.Message(), true, e.RaiseAddress()};
    } catch (...) {
        return {CurrentExceptionClassName(), {}, false, RecordedAddressOf(raised)};
    }
}
