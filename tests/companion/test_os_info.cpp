/*
 * Checks that GetOsInfo() gives some text, and not one fixed Windows name.
 */
#include "companion/OsInfo.h"

#include <gtest/gtest.h>

namespace {

TEST(OsInfo, NamesThisSystem)
{
    EXPECT_FALSE(yoruka::companion::GetOsInfo().isEmpty());
    EXPECT_NE(yoruka::companion::GetOsInfo(), QStringLiteral("Windows Vista"));
}

} // namespace
