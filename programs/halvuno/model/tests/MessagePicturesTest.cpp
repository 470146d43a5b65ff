// Every message the joint's detailing rules raise -- table 18 (the common rules 1, 2, 3, 21, 22,
// the PN-90 plate thickness 4 and the throats 5-20), the PN-90 bolt distances of table 19 and
// the EN ones of table 20 (1-17 each) -- has its texts in both languages and a drawn picture in
// the geometry-message library.
#include <gtest/gtest.h>

#include "GlobalsFixture.h"
#include "Halvuno.h"
#include "MessageResources.h"
#include "ResourceLibrary.h"

namespace {

class HalvunoMessagePictures : public TGlobalsFixture {};

TEST_F(HalvunoMessagePictures, EveryCommonMessageHasTextsAndAPicture)
{
    const TMessageLibraries Libraries{LoadResourceLibrary("VedoStrPL.dll", ProgramFolder()),
                                      LoadResourceLibrary("VedoStrEN.dll", ProgramFolder()),
                                      LoadResourceLibrary("ErrBmp.dll", ProgramFolder())};
    const std::pair<uint16_t, TMessageIds> Expected[] = {
        {1, {1701, 1901}}, {2, {1702, 1902}}, {3, {1703, 1903}}, {21, {1721, 1913}}, {22, {1722, 1914}}};
    for (const auto& [No, Ids] : Expected) {
        SCOPED_TRACE(No);
        EXPECT_EQ(MessageIds(mgHalvuno, No), Ids);
        ExpectMessageResources(Libraries, Ids);
    }
}

TEST_F(HalvunoMessagePictures, EveryCodeMessageHasTextsAndAPicture)
{
    const TMessageLibraries Libraries{LoadResourceLibrary("VedoStrPL.dll", ProgramFolder()),
                                      LoadResourceLibrary("VedoStrEN.dll", ProgramFolder()),
                                      LoadResourceLibrary("ErrBmp.dll", ProgramFolder())};
    // Table 18: message i has the text 1700 + i; the throat pictures come in pairs.
    const uint16_t PlatePictures[] = {1904, 1905, 1905, 1906, 1906, 1907, 1907, 1908, 1908,
                                      1909, 1909, 1910, 1910, 1911, 1911, 1912, 1912};
    for (uint16_t No = 4; No <= 20; ++No) {
        SCOPED_TRACE(testing::Message() << "18/" << No);
        const TMessageIds Ids = MessageIds(mgHalvuno, No);
        EXPECT_EQ(Ids, (TMessageIds{static_cast<uint16_t>(1700 + No), PlatePictures[No - 4]}));
        ExpectMessageResources(Libraries, Ids);
    }
    // Tables 19 (PN-90) and 20 (EN) share the texts 1751-1767 and have pictures of their own.
    const auto Pictures = LoadResourceLibrary("ErrBmp.dll", ProgramFolder());
    for (uint16_t No = 1; No <= 17; ++No) {
        SCOPED_TRACE(testing::Message() << "19, 20/" << No);
        const TMessageIds Pn = MessageIds(19, No), En = MessageIds(20, No);
        EXPECT_EQ(Pn, (TMessageIds{static_cast<uint16_t>(1750 + No), static_cast<uint16_t>(2000 + No)}));
        EXPECT_EQ(En, (TMessageIds{static_cast<uint16_t>(1750 + No), static_cast<uint16_t>(2100 + No)}));
        ExpectMessageResources(Libraries, Pn);
        ExpectMessageResources(Libraries, En);
        // The EN pictures name the distances e, p; the PN ones a (w1 and w2 are the same names).
        if (No != 5 && No != 6) {
            const auto PnPicture = Pictures->Picture(Pn.PictureId);
            const auto EnPicture = Pictures->Picture(En.PictureId);
            ASSERT_TRUE(PnPicture && EnPicture);
            EXPECT_NE(*PnPicture, *EnPicture);
        }
    }
}

} // namespace
