/*
 * Checks how the file that maps class identifiers to modules is read and where it is looked for.
 * Parsing works on text plus a base folder, and the search only builds a list of paths, so no test
 * touches the disk.
 */
#include "com/RegistrationFile.h"

#include <gtest/gtest.h>

namespace {
namespace fs = std::filesystem;

constexpr CLSID First = MakeGUID("{00000514-0000-0010-8000-00AA006D2EA4}");
constexpr CLSID Second = MakeGUID("{00000507-0000-0010-8000-00AA006D2EA4}");

TEST(RegistrationFile, ReadsEntriesRelativeToItsFolder)
{
    // The sample mixes a comment, an empty line, a CRLF ending, outer blanks, lower-case digits
    // and a path with a space. The relative module is joined to the given folder, while the
    // absolute one is kept.
    auto entries = ParseRegistrationText("# comment\n"
                                         "\n"
                                         "{00000514-0000-0010-8000-00AA006D2EA4} = provider.so\r\n"
                                         "  {00000507-0000-0010-8000-00aa006d2ea4}=/opt/x/my provider.so  \n",
                                         "/etc/dbf");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].clsid, First);
    EXPECT_EQ(entries[0].module, fs::path("/etc/dbf/provider.so"));
    EXPECT_EQ(entries[1].clsid, Second);
    EXPECT_EQ(entries[1].module, fs::path("/opt/x/my provider.so"));
}

TEST(RegistrationFile, SkipsLinesThatDoNotParse)
{
    const char* lines[] = {
        "{00000514-0000-0010-8000-00AA006D2EA4} provider.so",    // no "="
        "{00000514-0000-0010-8000-00AA006D2EA4} = ",             // no module
        "00000514-0000-0010-8000-00AA006D2EA4 = provider.so",    // no braces
        "ADODB.Connection = provider.so",                        // not an identifier
    };
    for (const char* line : lines) EXPECT_TRUE(ParseRegistrationText(line, "/x").empty()) << line;
}

TEST(RegistrationFile, LookedForBesideTheInstalledProgramThenUpTheBuildTree)
{
    // After the sibling lib folder come the program's own folder and each parent up to the root.
    // Paths compare as text, so the first and third entries differ although ".." can lead to the
    // same place.
    auto candidates = RegistrationFileCandidates("/opt/dbf/bin/dbfront");
    const fs::path expected[] = {
        "/opt/dbf/bin/../lib/dbfront/com-classes.reg",
        "/opt/dbf/bin/lib/dbfront/com-classes.reg",
        "/opt/dbf/lib/dbfront/com-classes.reg",
        "/opt/lib/dbfront/com-classes.reg",
        "/lib/dbfront/com-classes.reg",
    };
    EXPECT_EQ(candidates, std::vector<fs::path>(std::begin(expected), std::end(expected)));
    EXPECT_TRUE(RegistrationFileCandidates("").empty());
}
} // namespace
