#pragma once
// The exception hierarchy of the run time. Every exception records the code
// address it was raised at, so the failure texts can name module and offset.
#include <cstdint>
#include <exception>
#include <string>

// Address inside the calling function; used as a default argument so that it
// is evaluated at the raise site.
[[gnu::noinline]] const void* CallerAddress();

class Exception : public std::exception {
public:
    explicit Exception(std::string message, const void* raiseAddress = CallerAddress());
    ~Exception() override;

    const std::string& Message() const { return m_message; }
    void SetMessage(std::string message) { m_message = std::move(message); }
    const void* RaiseAddress() const { return m_raiseAddress; }
    const char* what() const noexcept override { return m_message.c_str(); }

private:
    std::string m_message;
    const void* m_raiseAddress;
};

// Silent exception: the application's default handling drops it.
class EAbort : public Exception {
public:
    using Exception::Exception;
};

class EComponentError : public Exception {
public:
    using Exception::Exception;
};

class EStreamError : public Exception {
public:
    using Exception::Exception;
};

class EFilerError : public EStreamError {
public:
    using EStreamError::EStreamError;
};

class EReadError : public EFilerError {
public:
    using EFilerError::EFilerError;
};

class EResNotFound : public Exception {
public:
    using Exception::Exception;
};

class EOleError : public Exception {
public:
    using Exception::Exception;
};

// A failed COM call; carries the HRESULT.
class EOleSysError : public EOleError {
public:
    EOleSysError(std::string message, int32_t errorCode, const void* raiseAddress = CallerAddress());
    int32_t ErrorCode() const { return m_errorCode; }

private:
    int32_t m_errorCode;
};
