// The parts of the beam connection as the input check names them: the report string of each
// part and the labels its frame gives its fields. The checks of the fields every connection
// shares are in CheckInputParts.h.
#pragma once

#include "BeamToGirderColumn.h"
#include "CheckInputParts.h"
#include "Unit.h"

#include <string>

namespace inputparts
{

// Report strings naming the parts.
constexpr uint16_t pBeam = 13, pGirder = 14, pColumn = 15, pAngle = 16, pPlate = 17, pStiffener = 18;
constexpr uint16_t pNotch = 206;
constexpr uint16_t pUpperCover = 158, pLowerCover = 159;
constexpr uint16_t pPlateBolts = 107, pStiffenerBolts = 106, pAngleBeamBolts = 105;
constexpr uint16_t pAngleGirderBolts = 99, pAngleColumnBolts = 102, pUpperCoverBolts = 110, pLowerCoverBolts = 111;
constexpr uint16_t pPlateBeamWeld = 148, pStiffenerWeld = 147, pAngleBeamWeld = 146;
constexpr uint16_t pPlateGirderWeld = 139, pPlateColumnWeld = 142, pAngleGirderWeld = 138, pAngleColumnWeld = 145;
constexpr uint16_t pUpperCoverBeamWeld = 155, pLowerCoverBeamWeld = 156;
constexpr uint16_t pUpperCoverFlangeWeld = 416, pLowerCoverFlangeWeld = 417;
constexpr uint16_t pUpperCoverWebWeld = 420, pLowerCoverWebWeld = 421;

inline bool OnGirder(const TBeamToGirderColumn& C) { return C.SupportPosition == spGirderWeb; }
inline uint16_t SupportPart(const TBeamToGirderColumn& C) { return OnGirder(C) ? pGirder : pColumn; }
inline uint16_t AngleSupportBoltsPart(const TBeamToGirderColumn& C)
{
    return OnGirder(C) ? pAngleGirderBolts : pAngleColumnBolts;
}
inline uint16_t PlateSupportWeldPart(const TBeamToGirderColumn& C)
{
    return OnGirder(C) ? pPlateGirderWeld : pPlateColumnWeld;
}
inline uint16_t AngleSupportWeldPart(const TBeamToGirderColumn& C)
{
    return OnGirder(C) ? pAngleGirderWeld : pAngleColumnWeld;
}
inline uint16_t CoverSupportWeldPart(const TBeamToGirderColumn& C, bool Upper)
{
    if (C.SupportPosition == spColumnWeb)
        return Upper ? pUpperCoverWebWeld : pLowerCoverWebWeld;
    return Upper ? pUpperCoverFlangeWeld : pLowerCoverFlangeWeld;
}
// The frames' weld labels.
inline const char* PlateSupportWeldSymbol(const TBeamToGirderColumn& C) { return OnGirder(C) ? "a{gp}" : "a{cp}"; }
inline const char* AngleSupportWeldSymbol(const TBeamToGirderColumn& C) { return OnGirder(C) ? "a{ga}" : "a{ca}"; }

} // namespace inputparts
