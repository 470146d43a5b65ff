// Fillet welds of a joint: one weld line (length l, throat a), or a group of two flange welds
// (length b each) with an optional web weld of length l between them. Lengths in mm, forces
// in N, moments in N*mm, stresses in MPa.
#pragma once

#include <cstdint>
#include <memory>

#include "Archive.h"

class TWeld : public TArchive
{
public:
    uint8_t Kind = 0; // 0 fillet, 1 butt
    double Length = 100; // l
    double Throat = 5;   // a

    // Stores the kind when it differs; a kind other than 0 or 1 throws std::invalid_argument
    // (a file could not hold it).
    void SetWeldType(uint8_t AKind);

    // l * a.
    virtual double WeldArea() const;
    // a * l^2 / 6.
    virtual double WeldModulus() const;
    virtual double WeldCentroidY() const = 0;
    virtual double WeldCentroidZ() const = 0;
    virtual double WeldInertiaY() const = 0;
    virtual double WeldInertiaZ() const = 0;

    // Throat, Length (Doubles), Kind (Byte, 0 or 1); both layouts alike.
    void Archive(uint8_t Mode, TStream& Stream) override;
    void WriteTo(TStream& Stream) override;
    void ReadFrom(TStream& Stream) override;

private:
    void ArchiveWeld(uint8_t Mode, TStream& Stream);
};

class TFilletWeld : public TWeld
{
public:
    double FlangeWidth = 100; // b
    bool WithWebWeld = true;  // the web weld belongs to the group
    bool IsSingle = true;     // one weld line of length l

    // A fresh object of the same class with its defaults.
    virtual std::unique_ptr<TFilletWeld> Create() const;

    // A weld group: not single and b > 40. Everything else is one weld line. The one predicate
    // of the area, the centroid, the inertias and the element checks.
    bool IsGroup() const { return !IsSingle && FlangeWidth > 40; }

    // Group: 2*b*a, plus l*a with the web weld. Single line: l*a.
    double WeldArea() const override;
    double WeldCentroidY() const override { return 0; }
    double WeldCentroidZ() const override { return 0; }
    // 1 for one weld line (!IsGroup); for a group 2*(a^3*b/12 + ((l+a)/2)^2*b*a), plus
    // l^3*a/12 with the web weld.
    double WeldInertiaY() const override;
    // 1 for one weld line (!IsGroup); for a group, with c = (b^2*a, plus a*l*(b + a/2) with the
    // web weld) / WeldArea and g = c - b/2: 2*(b^3*a/12 + g^2*a*b), plus
    // a^3*l/12 + (a/2 + b - c)^2*a*l with the web weld.
    double WeldInertiaZ() const override;
    double TorsionInertia() const { return WeldInertiaY() + WeldInertiaZ(); }

    // Group: (b^2*a, plus a*l*(a/2 + X) with the web weld) / WeldArea. Single line: b/2.
    double WeldGroupCentroid(double X) const;

    // The stresses divide by WeldArea, TorsionInertia or a*l^2/6; a zero divisor throws
    // std::domain_error naming the operation.
    double AxialStress(double N) const;
    double ShearStress(double V) const;
    // M / (a*l^2/6), the single-line modulus, for a group as well: the reports print that
    // modulus for groups too.
    double BendingStress(double M) const;
    // |M|/(a*l^2/6) + |N|/WeldArea: the two parts add at the most stressed fibre.
    double NormalStress(double N, double M) const;
    double TorsionStress(double M, double R) const;
    // sqrt((|Vx|/A + |M*Rz|/I0)^2 + (|Vz|/A + |M*Rx|/I0)^2), I0 = TorsionInertia: on
    // magnitudes, the stress at the most loaded corner of the group.
    double ResultantStress(double Vx, double Vz, double M, double Rx, double Rz) const;

    // The weld's layout, then FlangeWidth (Double), IsSingle (read when FileVersion > 17,
    // else kept), WithWebWeld (read when FileVersion > 18, else kept). The transfer layout is
    // the same without gates.
    void Archive(uint8_t Mode, TStream& Stream) override;
    void WriteTo(TStream& Stream) override;
    void ReadFrom(TStream& Stream) override;

private:
    void ArchiveFillet(uint8_t Mode, TStream& Stream, bool Gated);
};

// The code classes add nothing but their class, by which the programs tell a weld's code.
class TFilletWeldPN90 : public TFilletWeld
{
public:
    std::unique_ptr<TFilletWeld> Create() const override;
};

class TFilletWeldsEC3 : public TFilletWeld
{
public:
    std::unique_ptr<TFilletWeld> Create() const override;
};
