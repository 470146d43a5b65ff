// Every geometry message the beam-to-beam rules raise has its texts in both languages and a
// drawn picture in the geometry-message library.
#include "Beam2BeamFixture.h"
#include "Global.h"
#include "MessageResources.h"

namespace {

class Beam2BeamMessagePictures : public TBeam2BeamFixture
{
};

TEST_F(Beam2BeamMessagePictures, EveryRaisedMessageHasTextsAndAPicture)
{
    const TMessageLibraries Libraries{LoadResourceLibrary("VedoStrPL.dll", ProgramFolder()),
                                      LoadResourceLibrary("VedoStrEN.dll", ProgramFolder()),
                                      LoadResourceLibrary("ErrBmp.dll", ProgramFolder())};
    std::vector<std::pair<uint8_t, uint16_t>> Raised = {{mgBeamToBeamPlate, 21}, {mgBeamToBeamPlate, 22}};
    for (uint16_t No = 1; No <= 21; ++No)
        Raised.emplace_back(mgBeamToBeamBolts, No);
    for (uint16_t No = 3; No <= 18; ++No)
        Raised.emplace_back(mgBeamToBeamWelds, No);
    for (const auto& [Group, No] : Raised) {
        SCOPED_TRACE(testing::Message() << int(Group) << "/" << No);
        const TMessageIds Ids = MessageIds(Group, No);
        ASSERT_NE(Ids.TextId, 0);
        ExpectMessageResources(Libraries, Ids);
    }
}

} // namespace
