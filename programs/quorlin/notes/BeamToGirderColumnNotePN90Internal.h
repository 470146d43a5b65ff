// Small pieces shared by the source files of the PN-90 report of the beam connection.
#pragma once

#include <stdexcept>
#include <string>

#include "BeamToGirderColumn.h"
#include "Global.h"
#include "Numbers.h"
#include "SteelMaterial.h"
#include "Unit.h"

namespace notepn90
{
// The relation and root signs of the formula mark-up (the Symbol characters at the
// Windows-1250 positions of these letters).
inline constexpr const char* kLe = "@Ł";
inline constexpr const char* kRoot = "@Ö";

// A force or a notch dimension not above this counts as absent.
inline constexpr double kAbsent = 1e-11;

inline const TSteelMaterialPN90& Pn90(const TSteelMaterial* Material)
{
    const auto* Typed = dynamic_cast<const TSteelMaterialPN90*>(Material);
    if (!Typed)
        throw std::logic_error("a material of the PN-90 connection is not a PN-90 material");
    return *Typed;
}
inline double Fd(const TSteelMaterial* Material) { return Pn90(Material).Fd; }

// A value with its unit in the formula mark-up.
inline std::string F(uint8_t Quantity, double Value)
{
    return Units ? Units->FormatWithUnitHtml(Quantity, Value) : std::string();
}
// The same with the plain unit label (kept where the report has always printed it so).
inline std::string Plain(uint8_t Quantity, double Value)
{
    return Units ? Units->FormatWithUnit(Quantity, Value) : std::string();
}

// The share of one of the connecting elements as its lines print it ("0.5", "0.25").
inline std::string FactorText(double k) { return k == 0.25 ? "0.25" : "0.5"; }

// "X{0} = X{d} = value" for k = 1, else "X{0} = k*X{d} = k*whole = value".
inline std::string ShareLine(const char* Symbol0, const char* Symbol, double k, double Whole, double Value,
                             uint8_t Quantity)
{
    if (k == 1)
        return Format("%s = %s = %s", Symbol0, Symbol, F(Quantity, Value));
    const std::string K = FactorText(k);
    return Format("%s = %s*%s = %s*%s = %s", Symbol0, K, Symbol, K, F(Quantity, Whole), F(Quantity, Value));
}

// The web connection's element on the beam side, by the group of the connection type: the
// heading of its block, the dimensions of its net section, its bolt group and material, and
// the share k of one element. Present is false for the types without an element.
struct TElementBlock
{
    bool Present = false;
    uint16_t HeadingId = 0;
    double h = 0, t = 0, k = 1;
    const TBoltsGroup* Group = nullptr;
    const TSteelMaterial* Material = nullptr;
};

inline TElementBlock ElementBlock(const TBeamToGirderColumnPN90& C)
{
    TElementBlock B;
    switch (C.Group()) {
    case TConnectionGroup::Angle:
        B = {true, 16, C.AngleLength, C.Angle->WebThickness, C.SingleAngle ? 1.0 : 0.5, C.AngleBeamBolts.get(),
             C.Angle->Material.get()};
        break;
    case TConnectionGroup::Plate:
        B = {true, 17, C.Plate->Height, C.Plate->Thickness, C.SinglePlate ? 1.0 : 0.5, C.PlateBolts.get(),
             C.Plate->Material.get()};
        break;
    case TConnectionGroup::Stiffener:
        B = {true, 18, C.Stiffener->Height, C.Stiffener->Thickness, 1.0, C.StiffenerBolts.get(),
             C.Stiffener->Material.get()};
        break;
    case TConnectionGroup::None: break;
    }
    return B;
}

// Whether the calculation puts the beam's moment into the beam-side joint: the plain fin
// plate (0), the plain angles bolted to the beam (1), welded angles and the stiffeners do;
// with cover plates (and the other plate and angle types) the flanges take it and the joint
// carries V*e0 alone.
inline bool BeamSideTakesMoment(const TBeamToGirderColumnPN90& C)
{
    switch (C.Group()) {
    case TConnectionGroup::Plate: return C.ConnectionType == 0;
    case TConnectionGroup::Angle: return C.ConnectionType == 1 || C.AngleBeamWelded;
    default: return true;
    }
}

// "M{0} = V{0}*e{0} = ..." of a beam-side joint that carries no part of the beam's moment.
inline std::string EccentricMomentLine(double V0, double e0, double M0)
{
    return Format("M{0} = V{0}*e{0} = %s*%s = %s", F(qForce, V0), F(qLength, e0), F(qMoment, M0));
}

// The axial force the calculation hands to the beam-side joint: the whole N for the plain
// fin plate (0), the plain angles (1) and the stiffeners, the web's share for the types whose
// flanges take the rest.
inline double BeamSideAxial(const TBeamToGirderColumnPN90& C, bool Characteristic)
{
    const TConnectionValues& CV = C.Results->ConnectionValues;
    const bool Whole = C.Group() == TConnectionGroup::Stiffener || C.ConnectionType == 0 || C.ConnectionType == 1;
    if (Characteristic)
        return Whole ? CV.N_ser : CV.N_web_ser;
    return Whole ? CV.N : CV.N_web;
}
} // namespace notepn90
