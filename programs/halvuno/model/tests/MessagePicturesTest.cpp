// Every message the joint's common detailing rules raise (table 18: 1, 2, 3, 21, 22) has its
// texts in both languages and a drawn picture in the geometry-message library, as built.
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

} // namespace
