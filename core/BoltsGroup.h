// A group of equal bolts in a rectangular or staggered array: rows and columns, their
// spacings, the end and edge distances and the one bolt they all share, with the group
// formulas (force per bolt, torsion, net areas, bearing, block tearing) of PN-90/B-03200 and
// EN 1993-1-8. Lengths in mm, areas in mm2, strengths in MPa, forces in N, moments in N*mm.
//
// Names of the bolt frame: Rows w, Cols k, RowSpacing a (EN p1), ColumnSpacing a3 (EN p2),
// EndDistance a1 (EN e1, first row), EdgeDistance a2 (EN e2, first column).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Archive.h"
#include "Bolt.h"

// One value of a group that no calculation can start from.
struct TBoltsGroupFault
{
    std::string Field; // "Rows", "Cols", "Bolt.Diameter", "RowSpacing", ...
    double Value = 0;
    std::string Reason;
    // "TBoltsGroup.RowSpacing = 0: ..." for logs and exception texts.
    std::string Message() const;
};

// Only the code classes can be made: they create the bolt of their code. Rows and Cols are
// at least 1 whenever they come through SetRows, SetCols or a load; the formulas still check
// their denominators and throw std::domain_error (naming the operation) rather than return
// an infinity or a NaN that a check would read as passed.
class TBoltsGroup : public TArchive
{
public:
    uint16_t Rows = 2;
    uint16_t Cols = 1;
    double ColumnSpacing = 60; // a3
    double RowSpacing = 60;    // a
    double EdgeDistance = 35;  // a2
    double EndDistance = 35;   // a1
    uint8_t ArrayKind = 0;     // 0 rectangular, 1 staggered
    bool IsFullPinned = false; // the joint is treated as a pin
    bool IsEqualSpacingV = true; // rows spread evenly over the height (the bolt frame sets RowSpacing)
    uint8_t SpareFlag = 0;       // columns spread evenly over the width, read by IsEqualSpacingH
    std::unique_ptr<TBolt> Bolt;

    // A fresh object of the same class with its defaults and a new bolt of its code.
    virtual std::unique_ptr<TBoltsGroup> Create() const = 0;

    // 0 throws std::invalid_argument.
    void SetRows(uint16_t Value);
    void SetCols(uint16_t Value);
    // The horizontal-centring switch lives in the byte after IsEqualSpacingV.
    bool IsEqualSpacingH() const { return SpareFlag != 0; }
    void SetEqualSpacingH(bool Value) { SpareFlag = Value ? 1 : 0; }

    // Rows * Cols (wide enough for two full Words).
    int64_t BoltCount() const { return int64_t(Rows) * int64_t(Cols); }
    bool IsStaggered() const { return ArrayKind != 0; }

    // Every fault that keeps the group out of a calculation: Rows or Cols 0, no bolt, a
    // diameter that is not a positive finite number, a spacing that is not positive and
    // finite where there are two rows (columns) to space, an end or edge distance that is not
    // positive and finite. Empty for a sound group.
    std::vector<TBoltsGroupFault> Validate() const;

    // F / n.
    double ForcePerBolt(double F) const;
    // Sum of x^2 over all bolts, x the distance of the bolt's column from the group's
    // centre; 0 for a staggered group or a single column. SumSquaresZ the same over rows.
    double SumSquaresX() const;
    double SumSquaresZ() const;
    // Sum of (X0 + i * RowSpacing)^2 for i = 0 .. Rows - 1.
    double SumSquaresFrom(double X0) const;
    // M * Z / SumSquaresFrom(X0): the force of the row at lever arm Z when the group turns
    // about a point X0 below its first row.
    double RowForceFromMoment(double M, double Z, double X0) const;
    // M * R / (SumSquaresX + SumSquaresZ); 0 for a staggered group and for a single bolt.
    double TorsionForce(double M, double R) const;
    // The resultant on the corner bolt under Fx (across the columns), Fz (along the rows'
    // spacing) and the moment M, the terms added on their magnitudes so that no sign lets
    // them cancel.
    double MaxBoltForce(double Fx, double Fz, double M) const;
    // T * (Edge - (Cols - 0.5) * d0): Edge is the tension width across all bolt columns.
    double NetTensionArea(double Edge, double T) const;
    // T * (L - d0 * (Rows - 0.5)).
    double NetShearArea(double L, double T) const;

    // Versioned: Bolt.Archive; Rows, Cols (Words); ColumnSpacing, RowSpacing, EdgeDistance,
    // EndDistance (Doubles); ArrayKind (0 or 1); IsFullPinned (read when FileVersion >= 4,
    // else False); IsEqualSpacingV, SpareFlag (read when FileVersion >= 22, else False and
    // 0). A load refuses Rows or Cols 0.
    void Archive(uint8_t Mode, TStream& Stream) override;
    // Transfer: Bolt.WriteTo, then the same fields without gates.
    void WriteTo(TStream& Stream) override;
    void ReadFrom(TStream& Stream) override;

protected:
    explicit TBoltsGroup(std::unique_ptr<TBolt> ABolt);
    // The bolt's d and d0 for a formula; a missing bolt or a d (d0) that is not positive
    // throws std::domain_error naming Operation.
    double BoltDiameter(const char* Operation) const;
    double BoltHoleDiameter(const char* Operation) const;
    // n as a denominator of Operation.
    double Count(const char* Operation) const;

private:
    void ArchiveFields(uint8_t Mode, TStream& Stream, bool Gated);
};

class TBoltsGroupPN90 : public TBoltsGroup
{
public:
    TBoltsGroupPN90();
    std::unique_ptr<TBoltsGroup> Create() const override;
    // The bolt as the PN-90 bolt the group created; std::logic_error when it was replaced
    // by a bolt of the other code.
    TBoltPN90& CodeBolt() const;

    // (Sv / SRv)^2 + (St / SRt)^2 for one bolt, SRv of one shear plane.
    double ShearTensionInteraction(double St, double Sv) const;
    // alpha of the bearing resistance for the end distance A1: min(A1/d, 2.5) for a single
    // bolt, otherwise also not above S/d - 0.75, S the spacing of the array (the smaller of
    // the two when there are rows and columns).
    double BearingFactor(double A1) const;
    // min(E/d, 2.5), not above ColumnSpacing/d - 0.75 with two or more columns; Z the same
    // with RowSpacing and Rows.
    double BearingFactorX(double E) const;
    double BearingFactorZ(double E) const;
    // Alpha * fd * t * d, 0.7 of it with the thread in the shear plane; at least 1e-9.
    double BearingResistance(double Alpha, double Fd, double T) const;
    // fd * (0.6 * NetShearArea(L, T) + NetTensionArea(Edge, T) * Rows / n); at least 1e-9.
    double BlockTearingResistance(double Fd, double L, double Edge, double T) const;
};

class TBoltsGroupEC3 : public TBoltsGroup
{
public:
    TBoltsGroupEC3();
    std::unique_ptr<TBoltsGroup> Create() const override;
    TBoltEC3& CodeBolt() const;

    // alpha_b = min(e1/(3 d0), fub/fu, 1), not above p1/(3 d0) - 0.25 with two or more
    // rows. X the same across the columns (ColumnSpacing, Cols); Z is alpha_b itself.
    double BearingAlphaB(double E1, double Fu) const;
    double BearingAlphaBX(double E, double Fu) const;
    double BearingAlphaBZ(double E1, double Fu) const { return BearingAlphaB(E1, Fu); }
    // k1 = min(2.8 e2/d0 - 1.7, 2.5), not above 1.4 p2/d0 - 1.7 with two or more columns.
    // X the same along the rows (RowSpacing, Rows); Z is k1 itself.
    double BearingK1(double E2) const;
    double BearingK1X(double E) const;
    double BearingK1Z(double E2) const { return BearingK1(E2); }
    // k1 * alpha_b * fu * d * t / gamma_M2; 1e-7 when k1 or alpha_b is below 1e-7.
    double BearingResistance(double K1, double AlphaB, double Fu, double T, double GammaM2) const;
    // 0.5 fu Ant / gamma_M2 + fy Anv / (sqrt(3) gamma_M0).
    double BlockTearingResistance(double Edge, double L, double T, double Fy, double Fu, double GammaM0,
                                  double GammaM2) const;
};
