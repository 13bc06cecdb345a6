#pragma once
// What the failure boxes need to know about a raised thing, whether it is one
// of our exceptions or any other object.
#include "rtl/Exception.h"

#include <exception>
#include <string>
#include <utility>

struct TRaisedInfo {
    std::string className; // demangled dynamic type name
    std::string message;   // Message() of an Exception, empty otherwise
    bool isException;
    const void* address;   // where it was raised; nullptr when unknown
};

TRaisedInfo DescribeRaised(std::exception_ptr raised);

// Remembers where the given object was raised, for DescribeRaised; only the
// most recent one per thread is kept.
void RecordRaisedObject(std::exception_ptr raised, const void* at);

// Raises an object that is no Exception while keeping its raise address.
template <class T>
[[noreturn]] void RaiseObject(T object, const void* at = CallerAddress())
{
    std::exception_ptr raised = std::make_exception_ptr(std::move(object));
    RecordRaisedObject(raised, at);
    std::rethrow_exception(raised);
}
