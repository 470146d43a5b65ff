#include <gtest/gtest.h>

#include <stdexcept>

#include "AnchorNote.h"

TEST(AnchorNote, NumbersAndIdsFollowTheChapterPath)
{
    TAnchorNote Chapter("Bolts");
    EXPECT_FALSE(Chapter.IsChild);
    EXPECT_EQ(Chapter.Parent, nullptr);
    EXPECT_EQ(Chapter.AnchorNumber(), "_1");
    EXPECT_EQ(Chapter.AnchorId(), "Bolts_1");

    Chapter.Number = 4;
    auto Child = TAnchorNote::CreateChild(&Chapter, "Shear of the bolts");
    EXPECT_TRUE(Child->IsChild);
    EXPECT_EQ(Child->Parent, &Chapter);
    EXPECT_EQ(Child->Number, 5); // the parent's number + 1 until the writer sets its own
    Child->Number = 2;
    EXPECT_EQ(Child->AnchorNumber(), "_4.2");
    EXPECT_EQ(Child->AnchorId(), "Shear of the bolts_4.2");

    TAnchorNote* Kept = Child.get();
    Chapter.AddChild(std::move(Child));
    ASSERT_EQ(Chapter.Children.size(), 1u);
    EXPECT_EQ(Chapter.Children[0].get(), Kept);
    Chapter.ClearChildren();
    EXPECT_TRUE(Chapter.Children.empty());
}

TEST(AnchorNote, NumbersDoNotWrapAtAByte)
{
    TAnchorNote Chapter("C");
    Chapter.Number = 256;
    auto Child = TAnchorNote::CreateChild(&Chapter, "H");
    EXPECT_EQ(Child->Number, 257);
    Child->Number = 300;
    EXPECT_EQ(Chapter.AnchorNumber(), "_256");
    EXPECT_EQ(Child->AnchorNumber(), "_256.300");
}

TEST(AnchorNote, AHeadingNeedsItsChapter)
{
    EXPECT_THROW(TAnchorNote::CreateChild(nullptr, "H"), std::invalid_argument);
}
