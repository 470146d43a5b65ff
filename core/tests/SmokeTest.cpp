#include <gtest/gtest.h>
int VedoCorePlaceholder();
TEST(Build, Links) { EXPECT_EQ(VedoCorePlaceholder(), 0); }
