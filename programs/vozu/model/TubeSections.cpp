#include "TubeSections.h"

#include "Catalogue.h"

namespace
{
double Square(double X) { return X * X; }
double Cube(double X) { return X * X * X; }

// (w·d² − (w − 2t)(d − 2t)²)/4: the plastic modulus of a rectangular tube bending with its
// depth d in the plane of bending.
double RectangularPlastic(double d, double w, double t)
{
    return (w * Square(d) - (w - 2 * t) * Square(d - 2 * t)) / 4;
}
} // namespace

bool IsTurnedRectangular(const TProfile& Section, uint8_t Position)
{
    return Position == 1 && Section.Family == sfRectangularTube;
}

double InPlaneDepth(const TProfile& Section, uint8_t Position)
{
    return IsTurnedRectangular(Section, Position) ? Section.FlangeWidth : Section.Height;
}

double PlasticModulus(const TProfile& Section)
{
    const double h = Section.Height;
    switch (Section.Series) {
    case 45:
    case 46:
        return (Cube(h) - Cube(h - 2 * Section.WallThickness())) / 6;
    case 47:
    case 48:
    case 49:
        return RectangularPlastic(h, Section.FlangeWidth, Section.FlangeThickness);
    default:
        return 0;
    }
}

double PlasticModulusInPlane(const TProfile& Section, uint8_t Position)
{
    if (IsTurnedRectangular(Section, Position) && Section.Series >= 47 && Section.Series <= 49)
        return RectangularPlastic(Section.FlangeWidth, Section.Height, Section.FlangeThickness);
    return PlasticModulus(Section);
}

double ElasticModulusInPlane(const TProfile& Section, uint8_t Position)
{
    if (IsTurnedRectangular(Section, Position))
        return Section.InertiaZ() / Section.CentroidAlongWidth();
    return Section.InertiaY() / Section.CentroidAlongHeight();
}
