// The fin-plate frame on a girder: its distance picture and the pictures of its joint with
// the beam web by the beam, the girder and the channel position.
#include <gtest/gtest.h>

#include "BoltsWeldsFrame.h"
#include "FinPlateFrame.h"
#include "GirderPictures.h"
#include "Profile.h"
#include "StrevanFrameFixture.h"

using namespace strevan;

namespace {

class PlatePictures : public strevantest::TStrevanFixture
{
};

TEST_F(PlatePictures, FollowBeamGirderAndPosition)
{
    struct TCase
    {
        uint8_t Beam, Girder, Position;
        quorlin::TJointPictures Joint;
        uint16_t Distance;
    };
    const TCase Cases[] = {
        {0, 0, 0, {242, 278, 360}, 381},    {1, 0, 1, {242, 278, 360}, 381},    {0, 1, 0, {1001, 1044, 1052}, 381},
        {1, 1, 1, {998, 1041, 1034}, 381},  {3, 0, 0, {1049, 1016, 1051}, 382}, {3, 1, 0, {1050, 1037, 1052}, 382},
        {3, 1, 1, {1047, 1036, 1053}, 382},
    };
    for (const TCase& Case : Cases) {
        quorlin::TToPlateFrame F;
        F.SetConnection(C.get());
        C->Beam->Family = Case.Beam;
        C->Support->Family = Case.Girder;
        C->ChannelPosition = Case.Position;
        UpdatePlatePictures(F);
        const ui::TBoltsWeldsFrame& B = *F.BoltsWeldsFrame;
        EXPECT_EQ((quorlin::TJointPictures{B.PicturePN90, B.PictureEC3, B.PictureWelds}), Case.Joint)
            << int(Case.Beam) << "/" << int(Case.Girder) << "/" << int(Case.Position);
        EXPECT_EQ(F.DistdImageId, Case.Distance);
    }
}

// A tube girder (family 4) and a beam of another family change no joint picture.
TEST_F(PlatePictures, OtherFamiliesKeepTheJointPictures)
{
    quorlin::TToPlateFrame F;
    F.SetConnection(C.get());
    UpdatePlatePictures(F);
    for (auto [Beam, Girder] : {std::pair<uint8_t, uint8_t>{0, 4}, {2, 0}}) {
        C->Beam->Family = Beam;
        C->Support->Family = Girder;
        UpdatePlatePictures(F);
        const ui::TBoltsWeldsFrame& B = *F.BoltsWeldsFrame;
        EXPECT_EQ((quorlin::TJointPictures{B.PicturePN90, B.PictureEC3, B.PictureWelds}),
                  (quorlin::TJointPictures{242, 278, 360}));
    }
}

} // namespace
