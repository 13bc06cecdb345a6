// Named resources: those linked into the program's section and those added
// at run time, found without regard to case.
#include "classes/Resources.h"

#include <gtest/gtest.h>

namespace {

const uint8_t SectionData[] = {1, 2, 3};

// The same shape of entry that formc emits.
[[gnu::used, gnu::retain, gnu::section("dbf_resources")]]
alignas(TNamedResource) const TNamedResource SectionResource = {"TSECTIONTESTFORM", SectionData, sizeof SectionData};

const uint8_t AddedData[] = {4, 5};

} // namespace

TEST(Resource, LinkedResourceIsFoundInAnyCase)
{
    const auto found = FindResource("TSectionTestForm");
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->data(), SectionData);
    EXPECT_EQ(found->size(), sizeof SectionData);
}

TEST(Resource, AddedResourceIsFoundUntilRemoved)
{
    AddResource({"TADDEDFORM", AddedData, sizeof AddedData});
    const auto found = FindResource("taddedform");
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->data(), AddedData);
    RemoveResource("TAddedForm");
    EXPECT_FALSE(FindResource("TADDEDFORM").has_value());
}

TEST(Resource, MissingResourceIsNullopt)
{
    EXPECT_FALSE(FindResource("TNOSUCHFORM").has_value());
    EXPECT_FALSE(FindResource("").has_value());
}
