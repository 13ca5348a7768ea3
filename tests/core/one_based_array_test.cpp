/*
 * Checks that OneBasedArray counts from 1, that Fill reaches entries not set later, and that
 * builds without NDEBUG stop at indexes outside the bounds.
 */
#include "rtl/OneBasedArray.h"

#include <gtest/gtest.h>

namespace {

TEST(OneBasedArray, NumbersItsEntriesFromOne)
{
    rtl::OneBasedArray<int, 3> a;
    a.Fill(7);
    a[1] = 1;
    a[3] = 3;
    EXPECT_EQ(a[1], 1);
    EXPECT_EQ(a[2], 7);
    EXPECT_EQ(a[3], 3);
}

#ifndef NDEBUG
TEST(OneBasedArrayDeathTest, StopsAtAnIndexOutsideItsBounds)
{
    rtl::OneBasedArray<int, 3> a;
    EXPECT_DEATH(a[0] = 1, "index 0 outside 1..3");
    EXPECT_DEATH(a[4] = 1, "index 4 outside 1..3");
    EXPECT_DEATH(a[-1] = 1, "index -1 outside 1..3");
}
#endif

} // namespace
