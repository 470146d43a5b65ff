// The elevation of the end plate that the bolt-rows page previews: the plate, the beam section
// cut by the plate, the flange stiffeners or haunch brackets and the bolt heads, centred on the
// plate's centre, in the colours of the 3D view.
#pragma once

#include <cstdint>

#include "PreviewScene.h"

class TBracket;
class THalvunoBolts;
class TPlate;
class TProfile;
class TStiffFlangeBeam;
class TDrawColors3D;
class THalvuno;

namespace halvuno {

// What the preview reads of the joint; nothing is owned, every pointer must be set.
struct TBoltsPreviewJoint
{
    const THalvunoBolts* Bolts = nullptr;
    const TProfile* Beam = nullptr;
    const TPlate* Plate = nullptr;
    const TStiffFlangeBeam* StiffUp = nullptr;
    const TStiffFlangeBeam* StiffLow = nullptr;
    const TBracket* BracketUp = nullptr;
    const TBracket* BracketLow = nullptr;
    const uint8_t* ElementFlangeUpper = nullptr; // 0 none, 1 stiffener, 2 bracket
    const uint8_t* ElementFlangeLower = nullptr;
    const double* ep1 = nullptr;
    const double* ep2 = nullptr;
    const double* Angle = nullptr; // degrees
};

// The plate height the joint derives: h/cos(Angle) + ep1 + ep2 + the heights of the flange
// elements.
double PreviewPlateHeight(const TBoltsPreviewJoint& Joint);

// Clears Scene and fills it with the elevation, in Colours.
void BuildBoltsPreview(TPreviewScene& Scene, const TBoltsPreviewJoint& Joint, const TDrawColors3D& Colours);

// The parts and fields of a beam-to-column joint.
TBoltsPreviewJoint PreviewJointOf(const THalvuno& Joint);

// A colour of the settings ($00BBGGRR) as three bytes.
TRgb RgbOf(int32_t Colour);

} // namespace halvuno
