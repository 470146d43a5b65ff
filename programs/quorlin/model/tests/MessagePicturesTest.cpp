// Every geometry message the detailing rules of the beam connection can raise -- each number of
// the PN-90 groups (girder 7, column flange 10, column web 13) and the EN groups (8, 11, 14),
// whether or not today's rules reach it -- has its texts in both languages and a drawn picture
// in the geometry-message library.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <set>
#include <vector>

#include "Global.h"
#include "ModelFixture.h"
#include "MessageResources.h"
#include "ResourceLibrary.h"

namespace {

constexpr uint8_t RuleGroups[] = {7, 8, 10, 11, 13, 14};

class MessagePictures : public TModelFixture
{
};

} // namespace

TEST_F(MessagePictures, EveryMessageOfTheRuleGroupsHasTextsAndAPicture)
{
    const TMessageLibraries Libraries{LoadResourceLibrary("VedoStrPL.dll", ProgramFolder()),
                                      LoadResourceLibrary("VedoStrEN.dll", ProgramFolder()),
                                      LoadResourceLibrary("ErrBmp.dll", ProgramFolder())};
    for (const uint8_t Group : RuleGroups)
    {
        ASSERT_GT(MessageCount(Group), 0) << int(Group);
        for (uint16_t No = 1; No <= MessageCount(Group); ++No)
        {
            SCOPED_TRACE(testing::Message() << int(Group) << "/" << No);
            const TMessageIds Ids = MessageIds(Group, No);
            // A number nothing raises carries neither id; a half-filled entry is a mistake.
            if (Ids.TextId == 0 || Ids.PictureId == 0)
            {
                EXPECT_EQ(Ids, TMessageIds{});
                continue;
            }
            ExpectMessageResources(Libraries, Ids);
        }
    }
}

// The EN pictures of bolt distances name them as the EN messages do (e1, p1, e22 ...), so they
// are not copies of their PN-90 counterparts, which show the same scene as a1, a, a22 ...
TEST_F(MessagePictures, EnBoltPicturesAreNotThePnOnes)
{
    const auto Pictures = LoadResourceLibrary("ErrBmp.dll", ProgramFolder());
    struct TPair
    {
        uint8_t PnGroup, EnGroup;
        uint16_t No;
    };
    // The first and the last of a spacing family, the stiffener's gap, the beam end, the
    // outer bolts against the column flange (flange and web).
    const TPair Pairs[] = {{7, 8, 1}, {7, 8, 6}, {7, 8, 17}, {7, 8, 34}, {7, 8, 39}, {10, 11, 1},
                           {10, 11, 7}, {10, 11, 23}, {13, 14, 1}, {13, 14, 7}};
    for (const TPair& P : Pairs)
    {
        SCOPED_TRACE(testing::Message() << int(P.EnGroup) << "/" << P.No);
        const auto Pn = Pictures->Picture(MessageIds(P.PnGroup, P.No).PictureId);
        const auto En = Pictures->Picture(MessageIds(P.EnGroup, P.No).PictureId);
        ASSERT_TRUE(Pn && En);
        EXPECT_NE(*Pn, *En);
    }
}
