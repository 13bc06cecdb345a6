#pragma once
// Fills a message pattern: each "%s" or "%d" takes the next argument (numbers
// come already as text), "%%" gives "%". A missing argument leaves nothing.
#include <initializer_list>
#include <string>
#include <string_view>

std::string Format(std::string_view pattern, std::initializer_list<std::string_view> args);
