#pragma once
#include "rtl/Exception.h"

// A failure of the data-access components themselves.
class EDatabaseError : public Exception {
public:
    using Exception::Exception;
};
