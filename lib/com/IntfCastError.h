#pragma once
#include "rtl/Exception.h"

// A failed interface cast: the object does not offer the interface asked for.
class EIntfCastError : public Exception {
public:
    using Exception::Exception;
};
