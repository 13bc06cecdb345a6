/*
 * Looks up one field in a text of key=value pairs separated by semicolons. The search goes from
 * left to right and cuts off one field at a time; TakeValue returns both the value and the unread
 * rest. Quotes allow a value to contain semicolons.
 */
#include "ConnectionString.h"

#include <algorithm>

namespace {
constexpr std::string_view Blanks = " \t";

std::string_view Trimmed(std::string_view text)
{
    size_t first = text.find_first_not_of(Blanks);
    // Without this test, substr would throw for a text that is empty or all blanks.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

// Ignores case for the letters A to Z only, whatever the locale; keys of different length never
// match.
bool SameKey(std::string_view a, std::string_view b)
{
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

// The value starting at `text` (after "="), and the rest after its ";".
std::pair<std::string, std::string_view> TakeValue(std::string_view text)
{
    // If only blanks are left, the search gives npos, which min cuts down to the whole length.
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(Blanks)));
    if (!text.empty() && (text.front() == '"' || text.front() == '\'')) {
        // Only the same kind of quote closes the value, so "it's" in double quotes keeps its
        // apostrophe. If none follows, the text is read as an unquoted value and the opening quote
        // stays in it.
        size_t close = text.find(text.front(), 1);
        if (close != std::string_view::npos) {
            std::string value(text.substr(1, close - 1));
            std::string_view rest = text.substr(close + 1);
            // Text between the closing quote and the next semicolon is dropped.
            size_t semicolon = rest.find(';');
            return {value, semicolon == std::string_view::npos ? std::string_view{} : rest.substr(semicolon + 1)};
        }
    }
    size_t semicolon = text.find(';');
    std::string value(Trimmed(text.substr(0, semicolon)));
    return {value, semicolon == std::string_view::npos ? std::string_view{} : text.substr(semicolon + 1)};
}
} // namespace

std::optional<std::string> ConnectionStringField(std::string_view connectionString, std::string_view key)
{
    std::optional<std::string> found;
    std::string_view rest = connectionString;
    while (!rest.empty()) {
        size_t equals = rest.find('=');
        size_t semicolon = rest.find(';');
        if (equals == std::string_view::npos) break;
        // In "a;B=1" the semicolon is at 1 and the equals sign at 3, so "a;" is dropped. With no
        // semicolon left, npos is the largest value and the test is false.
        if (semicolon < equals) { // a field without "=": skip it
            rest.remove_prefix(semicolon + 1);
            continue;
        }
        std::string_view fieldKey = Trimmed(rest.substr(0, equals));
        auto [value, after] = TakeValue(rest.substr(equals + 1));
        // An empty value, as in "x=", still counts as found, which differs from a missing key.
        if (SameKey(fieldKey, key)) found = std::move(value); // the last one counts
        rest = after;
    }
    return found;
}
