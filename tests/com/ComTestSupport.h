#pragma once
#include "com/ClassCreation.h"
#include "com/ComThread.h"
#include "com/Guid.h"
#include "com/RegistrationFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

// COM initialised on the test's thread for the scope.
class TComScope {
public:
    TComScope() { CoInitialize(nullptr); }
    ~TComScope() { CoUninitialize(); }
    TComScope(const TComScope&) = delete;
    TComScope& operator=(const TComScope&) = delete;
};

// A registration file of the test's own, in use for the scope.
class TTestRegistration {
public:
    explicit TTestRegistration(const std::string& text)
        : m_folder(std::filesystem::temp_directory_path()
                   / ("dbf-com-test-" + std::to_string(getpid()) + "-" + std::to_string(s_next++)))
    {
        std::filesystem::create_directories(m_folder);
        std::ofstream(File()) << text;
        SetComRegistrationFile(File());
    }
    ~TTestRegistration()
    {
        SetComRegistrationFile({});
        std::filesystem::remove_all(m_folder);
    }
    TTestRegistration(const TTestRegistration&) = delete;
    TTestRegistration& operator=(const TTestRegistration&) = delete;

    std::filesystem::path Folder() const { return m_folder; }
    std::filesystem::path File() const { return m_folder / "com-classes.reg"; }

private:
    static inline int s_next = 0;
    std::filesystem::path m_folder;
};

inline std::string RegistrationLine(const CLSID& clsid, const std::string& module)
{
    return GUIDToString(clsid) + " = " + module + "\n";
}

// The counts of `clsid`'s module; not getting them fails the test.
inline TComObjectCounts ObjectCounts(const CLSID& clsid)
{
    TComObjectCounts counts;
    EXPECT_EQ(ComObjectCounts(clsid, &counts), S_OK);
    return counts;
}
