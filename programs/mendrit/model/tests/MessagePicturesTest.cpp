// Every geometry message the splice rules raise has its texts in both languages and a drawn
// picture in the geometry-message library.
#include "Global.h"
#include "MessageResources.h"
#include "SpliceFixture.h"

namespace {

class SpliceMessagePictures : public TSpliceFixture
{
};

TEST_F(SpliceMessagePictures, EveryRaisedMessageHasTextsAndAPicture)
{
    const TMessageLibraries Libraries{LoadResourceLibrary("VedoStrPL.dll", ProgramFolder()),
                                      LoadResourceLibrary("VedoStrEN.dll", ProgramFolder()),
                                      LoadResourceLibrary("ErrBmp.dll", ProgramFolder())};
    // The common rules 1-7; PN-90 k 1-8 and EN k 1-6 of both members (9*i + k).
    std::vector<std::pair<uint8_t, uint16_t>> Raised;
    for (uint16_t No = 1; No <= 7; ++No)
        Raised.emplace_back(mgSpliceBase, No);
    for (uint16_t i = 0; i < 2; ++i) {
        for (uint16_t k = 1; k <= 8; ++k)
            Raised.emplace_back(mgSplicePN90, 9 * i + k);
        for (uint16_t k = 1; k <= 6; ++k)
            Raised.emplace_back(mgSpliceEC3, 9 * i + k);
    }
    for (const auto& [Group, No] : Raised) {
        SCOPED_TRACE(testing::Message() << int(Group) << "/" << No);
        const TMessageIds Ids = MessageIds(Group, No);
        ASSERT_NE(Ids.TextId, 0);
        ExpectMessageResources(Libraries, Ids);
    }
    // The EN distance pictures name e1, p, ... and so differ from the PN-90 ones.
    for (uint16_t No : {1, 5, 15})
        EXPECT_NE(*Libraries.Pictures->Picture(MessageIds(mgSplicePN90, No).PictureId),
                  *Libraries.Pictures->Picture(MessageIds(mgSpliceEC3, No).PictureId));
}

} // namespace
