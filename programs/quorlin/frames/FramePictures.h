// The picture tables of the connecting-element frames, kept as data. Each lookup returns the
// pictures of one combination, or nothing for a combination the tables leave open: the frame
// then keeps the picture it shows.
#pragma once

#include <cstdint>
#include <optional>

namespace quorlin {

// The three pictures of a bolts-and-welds frame: PN-90 bolts, EN 1993-1-8 bolts, welds.
struct TJointPictures
{
    uint16_t PN90 = 0;
    uint16_t EC3 = 0;
    uint16_t Welds = 0;
    bool operator==(const TJointPictures&) const = default;
};

// Angles on a column (position 3 flange, 4 web): the joint of the angles to the support, for
// two angles or one, by the beam's family (0 I, 1 channel, 3 T).
std::optional<TJointPictures> AngleColumnSupportPictures(uint8_t Position, uint8_t BeamFamily, bool Single);
// ... and their joint to the beam web.
std::optional<TJointPictures> AngleColumnBeamPictures(uint8_t Position, uint8_t BeamFamily);
// Angles on a girder (position 1): the beam joint by the beam's family and the girder's
// (I, or a channel in ChannelPosition 0 or 1).
std::optional<TJointPictures> AngleGirderBeamPictures(uint8_t BeamFamily, uint8_t GirderFamily,
                                                      uint8_t ChannelPosition);
// ... and the support joint (a channel girder in position 0 uses the I girder's pictures).
std::optional<TJointPictures> AngleGirderSupportPictures(uint8_t BeamFamily, bool Single, uint8_t GirderFamily,
                                                         uint8_t ChannelPosition);
// The picture of the angles' distance from the beam top: 384 for a T beam, else 383.
uint16_t AngleDistancePicture(uint8_t BeamFamily);

// Fin plate: the joint of the plate to the beam web on a column (position 3 or 4) by the beam's
// family and the column's (0 I, 4 rectangular or 5 round hollow).
std::optional<TJointPictures> PlateColumnBeamPictures(uint8_t Position, uint8_t BeamFamily, uint8_t ColumnFamily);
// The picture of the plate's distance from the beam top: 382 for a T beam, else 381.
uint16_t PlateDistancePicture(uint8_t BeamFamily);
// The picture of the fin plate's weld to the support. Kind 0 fillet, 1 butt.
std::optional<uint16_t> PlateSupportWeldPicture(uint8_t Position, bool SinglePlate, uint8_t Kind,
                                                uint8_t SupportFamily, uint8_t ChannelPosition,
                                                bool OnlyExternal);

// A cover plate's weld to the column (CoverPosition 0 upper, 1 lower) by the support position
// and the column's family (0 I, 4 or 5 hollow).
std::optional<uint16_t> CoverWeldPicture(uint8_t CoverPosition, uint8_t Kind, uint8_t Position,
                                         uint8_t ColumnFamily);

// The stiffener frame's pictures of its type index (0 both, 1 upper only, 2 lower only).
constexpr uint16_t StiffenersPicture(int Index) { return uint16_t(2063 + Index); }
constexpr uint16_t StiffenersItemPicture(int Index) { return uint16_t(2060 + Index); }

} // namespace quorlin
