/*
 * Pins how HRESULT codes become text. A known code gives its fixed system wording through
 * ComErrorText, and another code gives "OLE error" with its hex digits. OleCheck and OleError
 * carry that same text in an EOleSysError. ComObjectErrorText asks the failing object first and
 * falls back to the code's text, which the two small COM classes here exercise: one can describe
 * its error, the other offers only IUnknown.
 */
#include "com/ComErrors.h"
#include "com/ComObject.h"
#include "com/ComPtr.h"
#include "com/ErrorDescription.h"

#include <gtest/gtest.h>

namespace {
TEST(ComErrors, KnownCodesHaveTheSystemText)
{
    struct TCase {
        HRESULT code;
        const char* text;
    };
    const TCase cases[] = {
        {S_OK, "The operation completed successfully"},
        {E_NOTIMPL, "Not implemented"},
        {E_NOINTERFACE, "No such interface supported"},
        {E_POINTER, "Invalid pointer"},
        {E_FAIL, "Unspecified error"},
        {E_UNEXPECTED, "Catastrophic failure"},
        {E_OUTOFMEMORY, "Not enough storage is available to complete this operation"},
        {E_INVALIDARG, "The parameter is incorrect"},
        {CO_E_NOTINITIALIZED, "CoInitialize has not been called"},
        {REGDB_E_CLASSNOTREG, "Class not registered"},
        {CLASS_E_NOAGGREGATION, "Class does not support aggregation (or class object is remote)"},
        {CLASS_E_CLASSNOTAVAILABLE, "ClassFactory cannot supply requested class"},
        {CONNECT_E_NOCONNECTION, "There is no connection for this connection ID"},
        {CONNECT_E_ADVISELIMIT, "This implementation's limit for advisory connections has been reached"},
        {CONNECT_E_CANNOTCONNECT, "Connection attempt failed"},
    };
    for (const auto& c : cases) EXPECT_EQ(ComErrorText(c.code), c.text) << std::hex << c.code;
    // HRESULT is signed, so this failure code is negative; the cast compares its bits as an
    // unsigned number.
    EXPECT_EQ(uint32_t(REGDB_E_CLASSNOTREG), 0x80040154u);
}

TEST(ComErrors, OtherCodesAreEightCapitalHexDigits)
{
    struct TCase {
        HRESULT code;
        const char* text;
    };
    // The first two literals do not fit a signed 32-bit value and would be a narrowing error in
    // braces, hence MakeHResult. 0x2A shows the padding with zeros, and -1 shows that a negative
    // code is printed as its bits, FFFFFFFF.
    const TCase cases[] = {
        {MakeHResult(0x800A0E7A), "OLE error 800A0E7A"},
        {MakeHResult(0xDEADBEEF), "OLE error DEADBEEF"},
        {0x2A, "OLE error 0000002A"},
        {-1, "OLE error FFFFFFFF"},
    };
    for (const auto& c : cases) EXPECT_EQ(ComErrorText(c.code), c.text);
}

TEST(ComErrors, OleCheckRaisesOnlyOnFailureWithCodeAndText)
{
    EXPECT_NO_THROW(OleCheck(S_OK));
    // S_FALSE is nonzero but still a success code, so a check against S_OK alone would wrongly
    // raise here.
    EXPECT_NO_THROW(OleCheck(S_FALSE));
    try {
        OleCheck(REGDB_E_CLASSNOTREG);
        // Reached only if OleCheck returns, so a missing exception cannot pass unnoticed.
        FAIL() << "no exception";
    } catch (const EOleSysError& error) {
        EXPECT_EQ(error.ErrorCode(), REGDB_E_CLASSNOTREG);
        EXPECT_EQ(error.Message(), "Class not registered");
    }
    try {
        OleError(MakeHResult(0x80001234));
    } catch (const EOleSysError& error) {
        EXPECT_EQ(error.Message(), "OLE error 80001234");
    }
}

class TExplainingObject final : public TComObject<IErrorDescription> {
public:
    explicit TExplainingObject(std::string text) : m_text(std::move(text)) {}
    HRESULT GetLastErrorDescription(std::string& description) override
    {
        // An empty text is reported with S_FALSE, a success code, so the caller must look beyond
        // plain success to know that there is nothing to show.
        description = m_text;
        return m_text.empty() ? S_FALSE : S_OK;
    }

private:
    std::string m_text;
};

class TSilentObject final : public TComObject<IUnknown> {
};

TEST(ComErrors, ObjectsOwnTextWinsOverTheTable)
{
    auto explaining = TComPtr<IErrorDescription>::Attach(new TExplainingObject("Bad cursor location"));
    auto blank = TComPtr<IErrorDescription>::Attach(new TExplainingObject(""));
    auto silent = TComPtr<IUnknown>::Attach(new TSilentObject);
    EXPECT_EQ(ComObjectErrorText(explaining.Get(), E_FAIL), "Bad cursor location");
    EXPECT_EQ(ComObjectErrorText(blank.Get(), E_FAIL), "Unspecified error");
    EXPECT_EQ(ComObjectErrorText(silent.Get(), E_FAIL), "Unspecified error");
    // A null object is allowed and leads straight to the code's own text, here the hex form.
    EXPECT_EQ(ComObjectErrorText(nullptr, MakeHResult(0x80041234)), "OLE error 80041234");
}
} // namespace
