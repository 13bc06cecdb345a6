#pragma once
// Form descriptions between the document model and the binary format, and
// the text <-> binary conversions built on them.
#include "classes/FormDocument.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Writes each value in the type it carries. EFilerError when a value does not
// fit its type or a name is longer than 255 bytes.
std::vector<uint8_t> WriteFormBinary(const TFormObject& root);
// Reads a whole stream: signature, one object tree, nothing after it.
// EReadError on any fault.
TFormObject ParseFormBinary(std::span<const uint8_t> data);

std::vector<uint8_t> ConvertFormTextToBinary(std::string_view text);
std::string ConvertFormBinaryToText(std::span<const uint8_t> data);
