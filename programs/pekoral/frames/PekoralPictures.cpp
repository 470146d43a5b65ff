#include "PekoralPictures.h"

#include <cmath>

#include "Catalogue.h"

namespace pekoral {

namespace {

bool Turned(uint8_t Position) { return Position == 1 || Position == 3; }

} // namespace

std::optional<TPositionList> AnglePositions(uint8_t Series, double H, double B, uint8_t Position)
{
    if (Series < 27 || Series > 32)
        return std::nullopt;
    TPositionList List;
    List.Item0 = Series <= 29 ? 422 : 426;
    const bool Equal = Series == 27 || Series == 30 || ((Series == 29 || Series == 32) && std::fabs(H - B) <= 1e-11);
    if (Equal)
    {
        List.Count = 2;
        List.Position = Turned(Position) ? 1 : 0;
    }
    else
    {
        List.Count = 4;
        List.Position = Position;
    }
    return List;
}

std::optional<TBarPictures> BarPictures(uint8_t Family, uint8_t Position)
{
    switch (Family)
    {
    case sfAngle:
    case sfDoubleAngle:
        if (Turned(Position))
            return TBarPictures{420, 0, 406, 407, 411};
        return TBarPictures{418, 0, 402, 404, 408};
    case sfChannel:
        return TBarPictures{419, 430, 403, 405, 409};
    case sfDoubleChannel:
        return TBarPictures{419, 431, 403, 405, 409};
    case sfRoundTube:
        return TBarPictures{421, 432, 410, 410, 410};
    case sfRectangularTube:
        return TBarPictures{421, 433, 410, 410, 410};
    default:
        return std::nullopt;
    }
}

uint16_t ChordPicture(uint8_t Kind, uint8_t Family, uint8_t Position)
{
    if (Kind == 1)
        return 730;
    switch (Family)
    {
    case sfIH:
        return 731;
    case sfChannel:
        return 736;
    case sfAngle:
        return Position > 3 ? 0 : Turned(Position) ? 733 : 732;
    case sfT:
        return 738;
    case sfRectangularTube:
        return 740;
    case sfRoundTube:
        return 739;
    case sfDoubleAngle:
        return Position > 3 ? 0 : Turned(Position) ? 735 : 734;
    case sfDoubleChannel:
        return 737;
    default:
        return 0;
    }
}

TGussetPictures GussetJointPictures(uint8_t Kind, uint8_t Family, uint8_t Position, uint8_t WeldKind)
{
    if (Kind == 1)
        return {uint16_t(WeldKind == 1 ? 417 : 416), 414};
    const bool Butt = WeldKind == 1;
    switch (Family)
    {
    case sfIH:
        return {uint16_t(Butt ? 750 : 749), 0};
    case sfChannel:
    case sfDoubleChannel:
        return {Family == sfChannel ? uint16_t(761) : uint16_t(762), 764};
    case sfAngle:
        return {uint16_t(Turned(Position) ? 758 : 757), 763};
    case sfT:
        return {uint16_t(Butt ? 756 : 755), 0};
    case sfRectangularTube:
        return {uint16_t(Butt ? 754 : 753), 0};
    case sfRoundTube:
        return {uint16_t(Butt ? 752 : 751), 0};
    case sfDoubleAngle:
        return {uint16_t(Turned(Position) ? 760 : 759), 763};
    default:
        return {0, 0};
    }
}

bool WeldedOnlyChord(uint8_t Family)
{
    return Family == sfIH || Family == sfT || Family == sfRectangularTube || Family == sfRoundTube;
}

bool ChordHasOffset(uint8_t Family)
{
    return Family == sfChannel || Family == sfAngle || Family == sfDoubleAngle || Family == sfDoubleChannel;
}

} // namespace pekoral
