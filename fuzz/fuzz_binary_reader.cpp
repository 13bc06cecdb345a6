// Arbitrary bytes as a binary form stream. A stream that reads must write
// back to a stable binary, and the text written for it must read back and
// settle after one round.
#include "classes/FormBinary.h"
#include "classes/FormTextParser.h"
#include "classes/FormTextWriter.h"
#include "rtl/Exception.h"

#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void Fail(const char* what, const std::string& detail = {})
{
    std::fprintf(stderr, "%s\n%s\n", what, detail.c_str());
    std::abort();
}

void CheckBinaryIsStable(const TFormObject& document)
{
    const std::vector<uint8_t> written = WriteFormBinary(document);
    if (WriteFormBinary(ParseFormBinary(written)) != written)
        Fail("binary written from a read stream does not settle");
}

void CheckTextReadsBack(const TFormObject& document)
{
    std::string text;
    try {
        text = WriteFormText(document);
    } catch (const EFilerError&) {
        return; // a value with no text form, such as a NaN
    }
    try {
        const std::string again = WriteFormText(ParseFormText(text));
        if (WriteFormText(ParseFormText(again)) != again)
            Fail("text does not settle", again);
    } catch (const EParserError& error) {
        Fail(error.what(), text);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TFormObject document;
    try {
        document = ParseFormBinary(std::span<const uint8_t>(data, size));
    } catch (const EReadError&) {
        return 0;
    }
    CheckBinaryIsStable(document);
    CheckTextReadsBack(document);
    return 0;
}
