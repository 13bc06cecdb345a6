// Arbitrary text as a form description. What parses must write to binary
// and read back as the same document.
#include "classes/FormBinary.h"
#include "classes/FormTextParser.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TFormObject document;
    try {
        document = ParseFormText(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const EParserError&) {
        return 0;
    }
    if (ParseFormBinary(WriteFormBinary(document)) != document) {
        std::fprintf(stderr, "document changed through binary\n");
        std::abort();
    }
    return 0;
}
