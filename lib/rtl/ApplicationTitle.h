#pragma once
// The executable's file name and the title rule derived from it.
#include <string>
#include <string_view>

// Full path of the running executable; empty if it cannot be read.
std::string ExecutableFileName();

// Name without directory, cut at the first ".", the first ASCII letter in
// upper case and every later one in lower case: "MY.TOOL.EXE" gives "My",
// "dbfront" gives "Dbfront" (Linux file names are mostly lower case).
std::string ApplicationTitleFromFileName(std::string_view path);
