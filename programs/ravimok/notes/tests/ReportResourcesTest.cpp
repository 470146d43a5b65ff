// Every report string and picture the plate-joint report and its calculation name exists in
// both languages and in the picture library, drawn.
#include <gtest/gtest.h>

#include <set>

#include "GlobalsFixture.h"
#include "Global.h"
#include "ResourceLibrary.h"

namespace {

class RavimokReportResources : public TGlobalsFixture
{
};

} // namespace

TEST_F(RavimokReportResources, StringsAndPicturesExist)
{
    const auto Polish = LoadResourceLibrary("VedoStrPL.dll", ProgramFolder());
    const auto English = LoadResourceLibrary("VedoStrEN.dll", ProgramFolder());
    const auto Pictures = LoadResourceLibrary("VedoBmp.dll", ProgramFolder());
    for (const uint16_t Id : {17, 24, 25, 26, 27, 28, 29, 54, 55, 56, 57, 58, 59, 119, 190, 191, 204, 240, 254, 255, 256,
                              257, 292, 293, 294, 295, 296, 297, 298, 299})
    {
        SCOPED_TRACE(Id);
        EXPECT_FALSE(Polish->String(Id).value_or("").empty());
        EXPECT_FALSE(English->String(Id).value_or("").empty());
    }
    std::set<std::vector<uint8_t>> Seen;
    for (const uint16_t Id : {353, 354, 380, 1219, 1220, 1228, 1229, 1235, 1236, 1239, 1240, 1241, 1242, 1243, 1244, 1245,
                              1246, 1247, 1248, 1249, 1250, 1251, 1252})
    {
        SCOPED_TRACE(Id);
        const auto Bmp = Pictures->Picture(Id);
        ASSERT_TRUE(Bmp && Bmp->size() > 54 && (*Bmp)[0] == 'B' && (*Bmp)[1] == 'M');
        Seen.insert(*Bmp);
    }
    // The design and characteristic pictures differ, and so do splice and front joint.
    EXPECT_GE(Seen.size(), 12u);
}
