#include <gtest/gtest.h>

#include <stdexcept>

#include "Vectors.h"

TEST(Vectors, SetCountPadsWithZerosThenCutsFromTheEnd)
{
    TVectorDouble V;
    V.SetCount(3);
    ASSERT_EQ(V.Count(), 3);
    EXPECT_EQ(V.Capacity(), 3);
    for (int32_t I = 0; I < 3; ++I) EXPECT_EQ(V.GetItem(I), 0.0);

    V.SetItem(0, 1.5);
    V.SetItem(2, 7.0);
    V.SetCount(1);
    ASSERT_EQ(V.Count(), 1);
    EXPECT_EQ(V.GetItem(0), 1.5);
    EXPECT_EQ(V.Capacity(), 3); // shrinking the count keeps the storage

    // Growing again pads with zeros, not with the cut values.
    V.SetCount(3);
    EXPECT_EQ(V.GetItem(2), 0.0);
}

TEST(Vectors, DeleteMovesTheItemsBehindDown)
{
    TVectorInteger V;
    for (int32_t Value : {10, 20, 30, 40}) V.AddItem(Value);

    V.DeleteItem(3); // the last: nothing moves
    ASSERT_EQ(V.Count(), 3);
    EXPECT_EQ(V.GetItem(2), 30);

    V.DeleteItem(1); // a middle one
    ASSERT_EQ(V.Count(), 2);
    EXPECT_EQ(V.GetItem(0), 10);
    EXPECT_EQ(V.GetItem(1), 30);
    EXPECT_EQ(V.Capacity(), 4);
}

TEST(Vectors, IndicesOutsideTheItemsThrow)
{
    TVectorInteger V;
    EXPECT_THROW(V.GetItem(0), std::out_of_range); // empty
    V.AddItem(5);
    V.AddItem(6);
    for (int32_t Index : {-1, 2}) {
        SCOPED_TRACE(Index);
        EXPECT_THROW(V.GetItem(Index), std::out_of_range);
        EXPECT_THROW(V.SetItem(Index, 1), std::out_of_range);
        EXPECT_THROW(V.DeleteItem(Index), std::out_of_range);
    }
    EXPECT_EQ(V.Count(), 2); // a refused call changes nothing
    EXPECT_THROW(V.SetCount(-1), std::invalid_argument);
    EXPECT_THROW(V.SetCapacity(-1), std::invalid_argument);
}

TEST(Vectors, GrowthSteps)
{
    // 0 -> 4 -> 8 (+4 up to 8) -> 12 (+4 at 8) -> 28 (+16 from 9 to 64).
    TVectorDouble V;
    EXPECT_EQ(V.Capacity(), 0);
    for (int I = 0; I < 9; ++I) EXPECT_EQ(V.AddItem(I), I);
    EXPECT_EQ(V.Capacity(), 12);
    for (int I = 9; I < 12; ++I) V.AddItem(I);
    EXPECT_EQ(V.Capacity(), 12);
    V.AddItem(12);
    EXPECT_EQ(V.Capacity(), 28);
    EXPECT_EQ(V.GetItem(12), 12.0);

    // Above 64 the step is a quarter: 65 + 65 div 4 = 81.
    TVectorInteger W;
    W.SetCapacity(65);
    for (int I = 0; I < 65; ++I) W.AddItem(I);
    EXPECT_EQ(W.Capacity(), 65);
    EXPECT_EQ(W.AddItem(65), 65);
    EXPECT_EQ(W.Capacity(), 81);
}

TEST(Vectors, CapacityCutsItemsAndClearReleases)
{
    TVectorDouble V;
    for (double Value : {1.0, 2.0, 3.0, 4.0, 5.0}) V.AddItem(Value);
    V.SetCapacity(2); // only the items that fit stay
    ASSERT_EQ(V.Count(), 2);
    EXPECT_EQ(V.GetItem(1), 2.0);

    V.ClearItems();
    EXPECT_EQ(V.Count(), 0);
    EXPECT_EQ(V.Capacity(), 0);
    EXPECT_EQ(V.AddItem(9.0), 0);
    EXPECT_EQ(V.Capacity(), 4);
}
