// What the three Strevan views share: the shared sheet's helpers, the element kind, the
// girder's raise for a deep beam and the beam-web face of the girder.
#pragma once

#include "MemberShapes.h"
#include "SheetParts.h"
#include "StrevanDraw.h"

namespace strevan {

using ui::draw2d::AddBoltEnd;
using ui::draw2d::AddHorizontalChain;
using ui::draw2d::AddSideBolt;
using ui::draw2d::AddVerticalChain;
using ui::draw2d::BoltLabel;
using ui::draw2d::BorderColor;
using ui::draw2d::HasBolts;
using ui::draw2d::IsTaperedSeries;
using ui::draw2d::MainColor;
using ui::draw2d::MemberColor;
using ui::draw2d::PartMarkFill;
using ui::draw2d::PlatesColor;
using ui::draw2d::Rectangle;
using ui::draw2d::RectangleUpFirst;
using ui::draw2d::TPass;
using ui::draw2d::TPath;
using ui::draw2d::TSpans;
using ui::draw2d::WeldsColor;
using ui::draw2d::TColor;

// How far the girder rises so that the beam's bottom never lies below the origin.
inline double GirderRaise(const TBeamToGirderColumn& C)
{
    const double hc = C.Support->Height, hb = C.Beam->Height, lv = C.BeamLevel;
    return hc - lv - hb < 0 ? lv + hb - hc : 0;
}

inline bool IsChannelGirder(const TBeamToGirderColumn& C, uint8_t Position)
{
    return C.Support->Family == 1 && C.ChannelPosition == Position;
}

// From the girder section's left edge to its web face on the beam side (see
// ui::draw2d::GirderWebFace); Known is false for a girder of another family.
inline double GirderWebFace(const TBeamToGirderColumn& C, bool& Known)
{
    return ui::draw2d::GirderWebFace(*C.Support, C.ChannelPosition, Known);
}

} // namespace strevan
