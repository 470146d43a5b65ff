#include "GirderPictures.h"

#include "BeamToGirderColumn.h"
#include "BoltsWeldsFrame.h"
#include "FinPlateFrame.h"
#include "FrameCommon.h"

namespace strevan {

namespace {

constexpr uint8_t fmIH = 0;
constexpr uint8_t fmChannel = 1;
constexpr uint8_t fmT = 3;

// 0 for an I/H or channel beam, 1 for a T beam, -1 for another.
int BeamColumn(uint8_t BeamShape)
{
    if (BeamShape == fmIH || BeamShape == fmChannel)
        return 0;
    return BeamShape == fmT ? 1 : -1;
}

// 0 for an I/H girder, 1 and 2 for a channel with its web inside and outside, -1 otherwise.
int GirderRow(uint8_t GirderShape, uint8_t ChannelPosition)
{
    if (GirderShape == fmIH)
        return 0;
    if (GirderShape == fmChannel && ChannelPosition <= 1)
        return 1 + ChannelPosition;
    return -1;
}

// [girder row][beam column].
constexpr uint16_t BeamPictures[3][2] = {{374, 980}, {970, 982}, {971, 981}};
constexpr uint16_t IconBases[3][2] = {{211, 972}, {965, 975}, {968, 978}};
constexpr TJointPictures PlatePictures[3][2] = {
    {{242, 278, 360}, {1049, 1016, 1051}},
    {{1001, 1044, 1052}, {1050, 1037, 1052}},
    {{998, 1041, 1034}, {1047, 1036, 1053}},
};
// The stiffener stands only on an I/H girder or inside a channel: [I/H, channel][beam column].
// The I/H girder's I/H beam takes the stiffener's own pictures, those its frame binds.
constexpr TJointPictures StiffenerPictures[2][2] = {
    {{245, 280, 364}, {245, 1018, 2139}},
    {{1000, 1040, 2138}, {992, 1039, 2140}},
};

} // namespace

std::optional<uint16_t> BeamPicture(uint8_t GirderShape, uint8_t ChannelPosition, uint8_t BeamShape)
{
    const int Row = GirderRow(GirderShape, ChannelPosition);
    const int Column = BeamColumn(BeamShape);
    if (Row < 0 || Column < 0)
        return std::nullopt;
    return BeamPictures[Row][Column];
}

std::optional<uint16_t> NotchPicture(uint8_t BeamShape)
{
    const int Column = BeamColumn(BeamShape);
    if (Column < 0)
        return std::nullopt;
    return Column == 0 ? 377 : 378;
}

std::optional<TJointPictures> StiffenerJointPictures(uint8_t GirderShape, uint8_t BeamShape)
{
    const int Column = BeamColumn(BeamShape);
    if (Column < 0 || (GirderShape != fmIH && GirderShape != fmChannel))
        return std::nullopt;
    return StiffenerPictures[GirderShape == fmIH ? 0 : 1][Column];
}

std::optional<uint16_t> ElementIconBase(uint8_t GirderShape, uint8_t ChannelPosition, uint8_t BeamShape)
{
    const int Row = GirderRow(GirderShape, ChannelPosition);
    if (Row < 0)
        return std::nullopt;
    // Only a T beam has icons of its own.
    return IconBases[Row][BeamShape == fmT ? 1 : 0];
}

std::optional<TJointPictures> GirderPlateJointPictures(uint8_t BeamShape, uint8_t GirderShape,
                                                       uint8_t ChannelPosition)
{
    const int Row = GirderRow(GirderShape, ChannelPosition);
    const int Column = BeamColumn(BeamShape);
    if (Row < 0 || Column < 0)
        return std::nullopt;
    return PlatePictures[Row][Column];
}

void UpdatePlatePictures(quorlin::TToPlateFrame& Frame)
{
    if (!Frame.Connection)
        return;
    const TBeamToGirderColumn& C = *Frame.Connection;
    quorlin::ShowPicture(Frame.DistdImage, quorlin::PlateDistancePicture(C.Beam->Family), Frame.DistdImageId);
    if (auto Pictures = GirderPlateJointPictures(C.Beam->Family, C.Support->Family, C.ChannelPosition))
        quorlin::SetJointPictures(*Frame.BoltsWeldsFrame, *Pictures);
    Frame.UpdateWeldPicture();
}

} // namespace strevan
