// The picture tables of Strevan's frames, kept as data. Shapes are section families: 0 I/H,
// 1 channel, 3 T; a channel girder has its web inside (position 0) or outside (1). Each
// lookup gives nothing for a combination the tables leave open: the frame then keeps the
// picture it shows.
#pragma once

#include <cstdint>
#include <optional>

#include "FramePictures.h"

namespace quorlin {
class TToPlateFrame;
} // namespace quorlin

namespace strevan {

using quorlin::TJointPictures;

// The beam picture of the main frame by girder shape, channel position and beam shape.
std::optional<uint16_t> BeamPicture(uint8_t GirderShape, uint8_t ChannelPosition, uint8_t BeamShape);
// The notch picture: 377 for an I/H or channel beam, 378 for a T beam.
std::optional<uint16_t> NotchPicture(uint8_t BeamShape);
// The joint of the girder stiffener with the beam web.
std::optional<TJointPictures> StiffenerJointPictures(uint8_t GirderShape, uint8_t BeamShape);
// The first icon of the element list (row i shows base + i).
std::optional<uint16_t> ElementIconBase(uint8_t GirderShape, uint8_t ChannelPosition, uint8_t BeamShape);
// The joint of the fin plate with the beam web on a girder.
std::optional<TJointPictures> GirderPlateJointPictures(uint8_t BeamShape, uint8_t GirderShape,
                                                       uint8_t ChannelPosition);

// The pictures of the fin-plate frame on a girder: the distance picture by the beam, the
// joint pictures by the girder and the channel position (both read from the frame's
// connection), then the frame's own weld picture.
void UpdatePlatePictures(quorlin::TToPlateFrame& Frame);

} // namespace strevan
