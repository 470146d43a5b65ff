// The connection object of Pekoral: one joint of a steel truss. A bar (single or double angle,
// single or double channel, or, welded only, a hollow section) is bolted or fillet-welded to a
// gusset plate, and the gusset plate is bolted or welded to the chord, a rolled section or a
// flat plate. Both sets of joint elements exist at all times; BarJointKind and PlateJointKind
// choose which the checks, the report and the drawings use. Lengths in mm, forces in N,
// angles in degrees.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <memory>
#include <stdexcept>
#include <vector>

#include "BarFilletWelds.h"
#include "BeamCalcEC3.h"
#include "BeamCalcPN90.h"
#include "BoltsGroup.h"
#include "Catalogue.h"
#include "CheckInput.h"
#include "Connection.h"
#include "PlaneGeometry.h"
#include "Plate.h"
#include "Profile.h"
#include "ResultsPekoral.h"
#include "TrussPlate.h"
#include "Weld.h"

// The connection-type byte of this program (TConnection::SupportPosition).
constexpr uint8_t spTrussJoint = 9;

// Message groups of the detailing rules (TMessageArgs::Category).
constexpr uint8_t mgPekoralBase = 0;
constexpr uint8_t mgPekoralPN90 = 1;
constexpr uint8_t mgPekoralEC3 = 2;

// Angles and double angles turn by a position; double sections have two of everything.
inline bool IsAngleFamily(uint8_t Family) { return Family == sfAngle || Family == sfDoubleAngle; }
inline bool IsDoubleFamily(uint8_t Family) { return Family == sfDoubleAngle || Family == sfDoubleChannel; }

// A part in the class of its design code; the code classes create every part so, and a
// replaced one is a bug (std::logic_error).
template <class T, class TPart> const T& CodePart(const TPart& Part)
{
    const T* Typed = dynamic_cast<const T*>(&Part);
    if (!Typed)
        throw std::logic_error("a part of the joint is not of its design code's class");
    return *Typed;
}

// The limit text of a detailing message: the lengths, formatted for the screen (or, with
// Report, for the report), put into the "%s" of Pattern in turn; without units they are left out.
std::string LimitText(std::string_view Pattern, std::initializer_list<double> Values, bool Report);

// Joint kinds of the bar (BarJointKind) and of the gusset plate (PlateJointKind).
constexpr uint8_t jkBolts = 0;
constexpr uint8_t jkWelds = 1;

// The bar. Position 0..3 turns an angle or a double angle: in positions 2 and 3 its flange
// width b lies on the gusset plate instead of its height h.
class TDiagonal : public TArchive
{
public:
    std::unique_ptr<TProfile> Profile;
    uint8_t Position = 0;
    double Reserved1 = 0; // stored, never read
    double Reserved2 = 0;

    bool IsAngle() const;        // an angle or a double angle
    bool IsTurned() const { return IsAngle() && (Position == 2 || Position == 3); }
    // The width of the part lying on the gusset plate: h, but b for a turned angle.
    double ConnectedLegWidth() const;
    // The other leg: b, but h for a turned angle.
    double OutstandingLegWidth() const;
    double LegThickness() const { return Profile->WebThickness; }
    double CentroidDistance() const { return Profile->CentroidAlongHeight(); }
    // 2 for a double angle or a double channel.
    int SectionCount() const;

    // The profile, Position, the two reserved values. Reading refuses a Position above 3.
    void Archive(uint8_t Mode, TStream& Stream) override;
    void WriteTo(TStream& Stream) override;
    void ReadFrom(TStream& Stream) override;

protected:
    explicit TDiagonal(std::unique_ptr<TProfile> AProfile);
};

class TDiagonalPN90 : public TDiagonal
{
public:
    TDiagonalPN90();
};

class TDiagonalEC3 : public TDiagonal
{
public:
    TDiagonalEC3();
};

// The chord: a rolled section (Kind 0) or a flat plate (Kind 1).
class TTrussMainElement : public TArchive
{
public:
    std::unique_ptr<TProfile> Profile;
    std::unique_ptr<TPlate> Plate;
    uint8_t Kind = 0;
    double Offset = 100; // m
    uint8_t Position = 0;
    // The thickness of the chord's part that the gusset plate touches: the flat plate, an
    // angle's leg, a channel's web, an I or tee flange, a hollow section's wall. Derived and
    // not stored; a plain member because the gusset weld frame keeps a pointer to it. Kept
    // current by UpdateJoinedThickness.
    double PlateThickness = 10;

    bool IsPlate() const { return Kind == 1; }
    TSteelMaterial& Material() const;
    // 1 for a flat plate; 2 for a double angle or a double channel.
    int SectionCount() const;
    // Recomputes PlateThickness; the chord frame calls it after every change of the chord.
    void UpdateJoinedThickness();

    // The profile, the plate, Kind, Offset, Position; the transfer layout the same with the
    // parts' transfer layouts. Reading refuses a Kind other than 0/1 and a Position above 3.
    void Archive(uint8_t Mode, TStream& Stream) override;
    void WriteTo(TStream& Stream) override;
    void ReadFrom(TStream& Stream) override;

protected:
    TTrussMainElement(std::unique_ptr<TProfile> AProfile, std::unique_ptr<TPlate> APlate);

private:
    void ArchiveOwn(uint8_t Mode, TStream& Stream);
};

class TTrussMainElementPN90 : public TTrussMainElement
{
public:
    TTrussMainElementPN90();
};

class TTrussMainElementEC3 : public TTrussMainElement
{
public:
    TTrussMainElementEC3();
};

class TPekoral : public TConnection
{
public:
    uint8_t BarJointKind = jkBolts;
    uint8_t PlateJointKind = jkBolts;
    double Dx = 120;   // the bar's placing point on the gusset plate
    double Dz = 60;
    double Alpha = 90; // direction of the bar axis
    std::unique_ptr<TDiagonal> Diagonal;
    std::unique_ptr<TTrussPlate> Plate;
    std::unique_ptr<TBoltsGroup> BarBolts;
    std::unique_ptr<TBarFilletWelds> BarWelds;
    std::unique_ptr<TBoltsGroup> PlateBolts;
    std::unique_ptr<TFilletWeld> PlateWeld; // Kind 0 fillet, 1 butt
    std::unique_ptr<TTrussMainElement> MainElement;

    ~TPekoral() override;

    // The TConnection part, the own fields, the parts. Reading refuses, naming the field and
    // its offset: a joint kind or the chord kind other than 0/1, a bar or chord Position above
    // 3, cuts that break the outline, a bar of family I or tee (the bar frame cannot make
    // one) and a bolted hollow-section bar (hollow bars are only welded).
    void Archive(uint8_t Mode, TStream& Stream) override;
    // The same order in the parts' transfer layouts, the chord's Position included.
    void WriteTo(TStream& Stream) override;
    void ReadFrom(TStream& Stream) override;

    // Clears the messages and adds the bolt-count messages of both joints.
    void CheckGeometry() override;
    // The bar-weld length from the bar, the gusset weld from the chord, the chord's joined
    // thickness.
    void UpdateGeometry() override;

    std::vector<TSteelMaterial*> Materials() override;

    virtual TResultsPekoral& BaseResults() const = 0;

    // ---- the joint's geometry, the same for both codes -------------------------------------
    // The bar's bolts in gusset coordinates: row i along the bar at i*a + a1 from its end,
    // column j across it by the family and Position, turned by Alpha and moved to (Dx, Dz).
    std::vector<TPoint2D> BarBoltPositions() const;
    // L_c - ((k - 1)*a3 + a2): the last bolt column to the far edge of the connected leg.
    double BarFarEdge() const;
    // The bolt lines' eccentricity from the bar's centroid: the centroid for a rolled equal
    // angle (series 27), half the connected leg for every other series, less the middle of the
    // bolt columns.
    double BarBoltsEccentricity() const;
    // The forces of the record: N_d, N_k and their parts across (sin) and along (cos) the chord.
    void FillForces(TResultsPekoral& Results) const;
    // The bar axis: through (Dx, Dz) in the direction Alpha.
    TLine2D BarAxis() const;
    // The centre of the gusset bolts in gusset coordinates (columns along l_p, rows up h_p).
    TPoint2D PlateBoltsCentre() const;
    // The chord's height term f of the gusset bolts' far end distance: the plate's height for
    // a flat chord, b for an angle chord lying on its b leg (positions 2 and 3), h otherwise.
    double ChordHeightTerm() const;
    // The point of a fillet gusset weld the checks take, in gusset coordinates: at mid-length,
    // at the weld group's centroid across the chord (0 for a single weld line).
    TPoint2D PlateWeldPoint() const;
    // The chord's end distances of the gusset bolts: m - ((w - 1)*a + a1) and f - m + a1.
    double ChordNearEnd() const;
    double ChordFarEnd() const;
    // The share of the bar force a fillet gusset weld carries: 0.5 for a single weld line and
    // for each of the two members of a double-section chord, else 1.
    double PlateWeldShare() const;

    // Every field of the joint elements in use that no calculation can work with (rows or
    // columns out of range, a dimension, throat or strength not above zero); empty when the
    // joint can be calculated. EN selects the EN labels and strengths.
    std::vector<TCalculationInputProblem> CommonInputProblems(bool EN) const;

protected:
    TPekoral();
    // The defaults of the parts, once the code class has created all of them.
    void InitParts();

private:
    void ArchiveOwn(uint8_t Mode, TStream& Stream);
    void CheckBar(const TStream& Stream, uint64_t FamilyOffset) const;
};

class TPekoralPN90 : public TPekoral
{
public:
    std::unique_ptr<TResultsPekoralPN90> Results;
    std::unique_ptr<TBeamCalcPN90> Calc;

    TPekoralPN90();
    ~TPekoralPN90() override;

    std::unique_ptr<TConnection> Create() const override;
    TResultsPekoral& BaseResults() const override { return *Results; }

    // The PN-90 detailing messages after the common ones.
    void CheckGeometry() override;
    // Refused input (CalculationInputProblems) clears the results and throws
    // TCalculationInputError before any check; otherwise every component of the joint is
    // checked and its ratio recorded.
    void Calculate() override;
    std::vector<TCalculationInputProblem> CalculationInputProblems() const;

private:
    void CalculateBar();
    void CalculatePlate();
};

// The tension resistance of an angle or a channel fastened by one leg (by its web): the
// connected part less the holes that one cross-section cuts, and the outstanding part at its
// effective share. Fills Results; a section the rule does not cover keeps the cleared record.
void CheckOneLegTension(uint8_t Position, uint8_t JointKind, TResultsBarPN90& Results, const TProfile& Profile,
                        const TBoltsGroup& Bolts, double Nd);

class TPekoralEC3 : public TPekoral
{
public:
    double GammaM0 = 1.0;
    double GammaM1 = 1.0;
    double GammaM2 = 1.25;
    double GammaM3 = 1.25;
    double GammaM3ser = 1.1;
    std::unique_ptr<TResultsPekoralEC3> Results;
    std::unique_ptr<TBeamCalcEC3> Calc;

    TPekoralEC3();
    ~TPekoralEC3() override;

    std::unique_ptr<TConnection> Create() const override;
    TResultsPekoral& BaseResults() const override { return *Results; }

    // The base layout, then the five factors; reading refuses one that is not positive.
    void Archive(uint8_t Mode, TStream& Stream) override;

    // The EN 1993-1-8 spacings of the bar's bolts after the common messages.
    void CheckGeometry() override;
    // As the PN-90 class: refused input throws before any check, then every component.
    void Calculate() override;
    // The common problems, the partial factors and the bolts' f_ub.
    std::vector<TCalculationInputProblem> CalculationInputProblems() const;

private:
    void CalculateBar();
    void CalculatePlate();
};

// EN 1993-1-8 3.10.3 (2), Table 3.8: beta of an angle on one leg with Rows rows (2, or 3 and
// more) at the pitch p1, linear between 2.5*d0 and 5.0*d0 and constant beyond.
double OneLegReductionFactor(int Rows, double p1, double d0);
// The gross area the net area of an angle on one leg starts from: an unequal angle on its
// smaller leg counts as the equal angle of that leg; every other bar its section area.
double OneLegGrossArea(const TDiagonal& Bar);
// An angle or double angle bolted by one leg (EN 1993-1-8 3.10.3): N_u,Rd by the number of
// rows, N_pl,Rd = A*f_y/gamma_M0, both ratios.
void CheckOneLegTension(const TDiagonal& Bar, const TBoltsGroup& Bolts, TResultsTensionProfileWithHolesEC3& Results,
                        double GammaM2, double GammaM0, double NEd);
// A channel, double channel or hollow bar in tension (EN 1993-1-1 6.2.3): N_pl,Rd, and with
// Bolts the net section N_u,Rd = 0.9*A_net*f_u/gamma_M2 with the holes through the webs.
void CheckMemberTension(const TDiagonal& Bar, const TBoltsGroup* Bolts, TResultsTensionProfileWithHolesEC3& Results,
                        double GammaM2, double GammaM0, double NEd);
