#include "BarFilletWelds.h"

namespace
{
double Sq(double X) { return X * X; }
double Cube(double X) { return X * X * X; }
} // namespace

TBarFilletWelds::TBarFilletWelds()
{
    IsSingle = false;
    FlangeWidth = 100;
}

double TBarFilletWelds::WeldArea() const
{
    return (L1 + L2) * Throat + CrossFactor() * CrossThroat * Length;
}

double TBarFilletWelds::WeldCentroidY() const
{
    const double a = Throat, l = Length, b = CrossThroat, c = CrossFactor();
    return (a * Sq(L1) / 2 + a * Sq(L2) / 2 - c * Sq(b) * l / 2) / WeldArea();
}

double TBarFilletWelds::WeldCentroidZ() const
{
    const double a = Throat, l = Length, b = CrossThroat, c = CrossFactor();
    return (L1 * a * (l + a / 2) - L2 * Sq(a) / 2 + c * Sq(l) * b / 2) / WeldArea();
}

double TBarFilletWelds::WeldInertiaY() const
{
    const double a = Throat, l = Length, b = CrossThroat, c = CrossFactor(), v = WeldCentroidZ();
    return Cube(a) * L1 / 12 + Sq(l + a / 2 - v) * L1 * a + Cube(a) * L2 / 12 + Sq(v + a / 2) * L2 * a +
           c * (Cube(l) * b / 12 + Sq(v - l / 2) * b * l);
}

double TBarFilletWelds::WeldInertiaZ() const
{
    const double a = Throat, l = Length, b = CrossThroat, c = CrossFactor(), u = WeldCentroidY();
    return Cube(L1) * a / 12 + Sq(L1 / 2 - u) * L1 * a + Cube(L2) * a / 12 + Sq(L2 / 2 - u) * L2 * a +
           c * (Cube(b) * l / 12 + Sq(u + b / 2) * b * l);
}

void TBarFilletWelds::ArchiveOwn(uint8_t Mode, TStream& Stream)
{
    ArchiveDouble(Mode, Stream, L1, "TBarFilletWelds.L1");
    ArchiveDouble(Mode, Stream, L2, "TBarFilletWelds.L2");
    ArchiveBool(Mode, Stream, HasCrossWeld, "TBarFilletWelds.HasCrossWeld");
    ArchiveDouble(Mode, Stream, CrossThroat, "TBarFilletWelds.CrossThroat");
}

void TBarFilletWelds::Archive(uint8_t Mode, TStream& Stream)
{
    if (Mode != 0 && Mode != 1)
        return;
    TFilletWeld::Archive(Mode, Stream);
    ArchiveOwn(Mode, Stream);
}

void TBarFilletWelds::WriteTo(TStream& Stream)
{
    TFilletWeld::WriteTo(Stream);
    ArchiveOwn(1, Stream);
}

void TBarFilletWelds::ReadFrom(TStream& Stream)
{
    TFilletWeld::ReadFrom(Stream);
    ArchiveOwn(0, Stream);
}

std::unique_ptr<TFilletWeld> TBarFilletWeldsPN90::Create() const { return std::make_unique<TBarFilletWeldsPN90>(); }

std::unique_ptr<TFilletWeld> TBarFilletWeldsEC3::Create() const { return std::make_unique<TBarFilletWeldsEC3>(); }
