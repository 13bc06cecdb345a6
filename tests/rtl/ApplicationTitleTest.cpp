/*
 * Checks how a program path becomes a title: the directory goes, the name is cut at its first dot,
 * and what remains gets a capital first letter and lower case after it.
 */
#include "rtl/ApplicationTitle.h"

#include <gtest/gtest.h>

namespace {

struct TTitleCase {
    const char* path;
    const char* title;
};

TEST(ApplicationTitle, FollowsTheTitleRule)
{
    const TTitleCase cases[] = {
        {"MY.TOOL.EXE", "My"},
        {"/usr/bin/dbfront", "Dbfront"},
        {"dbfront", "Dbfront"},
        {"", ""},
        {"/usr/bin/", ""},
        {".hidden", ""},
        {"PROJECT1.EXE", "Project1"},
        {"/opt/my.dir/TOOL", "Tool"},   // a dot in a directory does not cut
        {"dbFront-2.0", "Dbfront-2"},
        {"x", "X"},
        {"7ZIP", "7zip"},
        {"\xC3\x89TAT", "\xC3\x89tat"}, // bytes beyond ASCII are left alone
    };
    for (const TTitleCase& c : cases)
        EXPECT_EQ(ApplicationTitleFromFileName(c.path), c.title) << "path \"" << c.path << "\"";
}

TEST(ApplicationTitle, ExecutableFileNameIsTheFullPathOfTheRunningProgram)
{
    const std::string path = ExecutableFileName();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front(), '/');
    // Ties the test to its executable's name: building it under another name than test_rtl fails
    // here.
    EXPECT_TRUE(path.ends_with("/test_rtl")) << path;
}

} // namespace
