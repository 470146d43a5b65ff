// Result records: every intermediate value, resistance and utilisation ratio of a calculation,
// kept so that the formula notes can print a check afterwards without computing anything again.
// The element checks (TBeamCalcPN90, TBeamCalcEC3) and the connection calculations write the
// fields, the notes and connection reports read them. The records are plain in-memory values
// (never stored in a project file) and take no decisions, apart from the largest-ratio rules.
//
// Units are the internal ones: mm, mm2, mm3, mm4, N, N*mm, MPa; ratios and factors are plain
// numbers. A new record holds zero in every field and empty lists (so m is 0 and the Booleans of
// TConnectionValues are false until the first Clear); Clear gives the documented defaults. Every
// Clear calls the inherited Clear first.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "RatioMarks.h"

// ---------------------------------------------------------------------------------------------
// The utilisation list of one connection.
class TResults
{
public:
    TResults() = default;
    virtual ~TResults() = default;
    TResults(const TResults&) = default;
    TResults& operator=(const TResults&) = default;
    TResults(TResults&&) = default;
    TResults& operator=(TResults&&) = default;

    // The ratios of the checks the connection reports, in the order it added them.
    std::vector<double> Ratios;

    virtual void Clear(); // empties Ratios

    void AddRatio(double Value);
    void ClearRatios();
    // The governing ratio of the connection, judged by the main window's "above 1.0 fails" rule:
    // the largest entry; +infinity when any entry is NaN ("not computed"), negative or infinite,
    // so that it can never pass; +infinity for an empty list too (nothing was checked).
    double MaxRatio() const;

    bool operator==(const TResults&) const = default;
};

// ---------------------------------------------------------------------------------------------
// Bolt groups. Element 1 and element 2 are the two connected parts a bolt passes through.

// One entry of a distance table: its name in the report mark-up ("a{1{1}}", "e{2{2}}", ...,
// chosen by the caller) and its value in mm.
struct TNamedDistance
{
    std::string Name;
    double Value = 0;

    bool operator==(const TNamedDistance&) const = default;
};
using TDistanceList = std::vector<TNamedDistance>;

class TResultsBolts
{
public:
    TResultsBolts() = default;
    virtual ~TResultsBolts() = default;
    TResultsBolts(const TResultsBolts&) = default;
    TResultsBolts& operator=(const TResultsBolts&) = default;
    TResultsBolts(TResultsBolts&&) = default;
    TResultsBolts& operator=(TResultsBolts&&) = default;

    uint8_t m = 0;           // shear planes (1 after Clear)
    uint16_t NameId1 = 0;    // report-string ids of the element names above the distance tables
    uint16_t NameId2 = 0;
    uint16_t PictureId1 = 0; // picture ids of the distance tables
    uint16_t PictureId2 = 0;
    double Alpha_b1 = 0;     // bearing factor for the resultant force (PN-90 alpha, EN alpha_b)
    double Alpha_b2 = 0;
    double Alpha_bx1 = 0;    // bearing factor for a horizontal (x) force
    double Alpha_bx2 = 0;
    double Alpha_bz1 = 0;    // bearing factor for a vertical (z) force
    double Alpha_bz2 = 0;
    // End and edge distances a connection calculation keeps before adding them to the lists.
    std::array<double, 8> Distances{};
    TDistanceList A1List1; // PN-90 end distances a_1 of element 1 and element 2
    TDistanceList A1List2;
    TDistanceList E2List1; // EN edge distances e_2
    TDistanceList E2List2;
    TDistanceList E1List1; // EN end distances e_1
    TDistanceList E1List2;
    double Lj = 0; // joint length (rows - 1) * row spacing of the long-joint factor

    // m := 1; ids, bearing factors, Distances and Lj := 0; the six lists emptied.
    virtual void Clear();

    // Append to the list of element 1 or 2; any other element number appends nothing.
    void AddEndDistanceA1(int Element, const std::string& Name, double Value);
    void AddEdgeDistanceE2(int Element, const std::string& Name, double Value);
    void AddEndDistanceE1(int Element, const std::string& Name, double Value);

    // The smallest value of a list; +infinity for an empty list: no edge in that direction, so
    // the bearing checks take their unlimited-distance values.
    double MinA1Element1() const { return MinOf(A1List1); }
    double MinA1Element2() const { return MinOf(A1List2); }
    double MinE2Element1() const { return MinOf(E2List1); }
    double MinE2Element2() const { return MinOf(E2List2); }
    double MinE1Element1() const { return MinOf(E1List1); }
    double MinE1Element2() const { return MinOf(E1List2); }

    static double MinOf(const TDistanceList& List);

    bool operator==(const TResultsBolts&) const = default;
};

// The fields Derived adds to Base back to their defaults, Base's part as it stands: that part
// moves into a fresh record and the record back, so no list is copied and every list keeps its
// storage for the next calculation.
template <class Base, class Derived> void ResetAddedFields(Derived& Record)
{
    Derived Fresh;
    static_cast<Base&>(Fresh) = std::move(static_cast<Base&>(Record));
    Record = std::move(Fresh);
}

// Bolt group by PN-90/B-03200 (CheckAxialBolts, CheckMomentBolts; the tension fields are set
// by the connection calculation).
class TResultsBoltsPN90 : public TResultsBolts
{
public:
    double S_Rt = 0;     // tension resistance of one bolt (N)
    double S_Rv = 0;     // shear resistance of one bolt (N)
    double S_Rb1 = 0;    // bearing resistance on element 1 / 2 for the resultant force (N)
    double S_Rb2 = 0;
    double S_Rs = 0;     // slip resistance under design loads (N)
    double S_Rs_ser = 0; // slip resistance under characteristic loads (N)
    double S_Rb1x = 0;   // bearing resistance on element 1 for an x and a z force (N)
    double S_Rb1z = 0;
    double S_Rb2x = 0;   // the same on element 2 (N)
    double S_Rb2z = 0;
    double S = 0;        // design force on the most loaded bolt (N)
    double Ratio = 0;    // design utilisation of the group
    double z_max = 0;    // lever arm of the outermost row for tension from a moment (mm)
    double SumZ2 = 0;    // sum of z_i^2 of the rows (mm2)
    double M_0t = 0;     // moment putting the bolts in tension (N*mm)
    double S_t = 0;      // tension on one bolt (N)
    double RatioT = 0;   // S_t / S_Rt
    double RatioVT = 0;  // (S_t/S_Rt)^2 + (S/S_Rv)^2
    double z_max_ser = 0;
    double SumZ2_ser = 0;
    double S_ser = 0;    // characteristic force on the most loaded bolt (N)
    double RatioSer = 0; // utilisation under characteristic loads (slip)
    double M_0t_ser = 0;
    double S_t_ser = 0;
    double RatioTSer = 0;
    double RatioVTSer = 0;
    double Eta = 0; // long-joint factor

    void Clear() override;

    bool operator==(const TResultsBoltsPN90&) const = default;
};

// PN-90 bolt group under a normal force, a shear force and a moment.
class TResultsBoltsBendingPN90 : public TResultsBoltsPN90
{
public:
    double e_0 = 0;      // eccentricity of the shear force from the group centre (mm)
    double M_0 = 0;      // design moment on the group (N*mm)
    double S_N = 0;      // force per bolt from the normal force (N, signed)
    double S_V = 0;      // force per bolt from the shear force (N, signed)
    double S_Mx = 0;     // x and z components on the outermost bolt from the moment (N, signed)
    double S_Mz = 0;
    double M_0_ser = 0;
    double S_N_ser = 0;
    double S_V_ser = 0;
    double S_Mx_ser = 0;
    double S_Mz_ser = 0;

    void Clear() override;

    bool operator==(const TResultsBoltsBendingPN90&) const = default;
};

// Bolt group by EN 1993-1-8.
class TResultsBoltsEC3 : public TResultsBolts
{
public:
    double k1_1 = 0; // k_1 of elements 1 and 2 for the resultant force
    double k1_2 = 0;
    double k1x_1 = 0; // per direction; Clear leaves these four (the checks write them first)
    double k1z_1 = 0;
    double k1x_2 = 0;
    double k1z_2 = 0;
    double z_max = 0;
    double SumZ2 = 0;
    double z_max_ser = 0;
    double SumZ2_ser = 0;
    double M_0t_ser = 0;
    double Ft_Ed_ser = 0; // characteristic tension on one bolt (N)
    double M_0t = 0;
    double Ft_Ed = 0;     // design tension on one bolt (N)
    double Ft_Rd = 0;
    double RatioT = 0;    // Ft_Ed / Ft_Rd (set by the connection)
    double RatioTSer = 0; // Ft_Ed_ser / Ft_Rd (set by the connection)
    double Fv_Rd = 0;
    double Fb_Rd1 = 0;
    double Fb_Rd2 = 0;
    double Fb_Rd1x = 0;
    double Fb_Rd2x = 0;
    double Fb_Rd1z = 0;
    double Fb_Rd2z = 0;
    double Fp_C = 0;
    double Fs_Rd = 0;
    double Fs_Rd_ser = 0;
    double F_Ed_ser = 0;
    double RatioSer = 0;
    double F_Ed = 0;
    double Ratio = 0;
    double RatioVTSer = 0; // interactions (set by the connection)
    double RatioVT = 0;
    double Beta_Lf = 0;

    void Clear() override;

    bool operator==(const TResultsBoltsEC3&) const = default;
};

// EN bolt group under a normal force, a shear force and a moment.
class TResultsBoltsBendingEC3 : public TResultsBoltsEC3
{
public:
    double e_0 = 0;
    double M_0 = 0;
    double M_0_ser = 0;
    double F_N_Ed = 0;
    double F_V_Ed = 0;
    double F_Mx_Ed = 0;
    double F_Mz_Ed = 0;
    double F_N_Ed_ser = 0;
    double F_V_Ed_ser = 0;
    double F_Mx_Ed_ser = 0;
    double F_Mz_Ed_ser = 0;
    double Fx_Ed = 0;
    double Fz_Ed = 0;
    double Fx_Ed_ser = 0;
    double Fz_Ed_ser = 0;
    double Fx_Rd = 0;
    double Fz_Rd = 0;
    double Fx_Rd_ser = 0;
    double Fz_Rd_ser = 0;
    double RatioX = 0;
    double RatioZ = 0;
    double RatioXSer = 0;
    double RatioZSer = 0;

    void Clear() override;

    // What a connection adds to its ratio list for this group: the shear of the resultant force
    // per bolt (Ratio) and the bearing per direction; NaN when any of them is not computed.
    double GoverningRatio() const { return GoverningOf({Ratio, RatioX, RatioZ}); }
    double GoverningRatioSer() const { return GoverningOf({RatioSer, RatioXSer, RatioZSer}); }

    bool operator==(const TResultsBoltsBendingEC3&) const = default;
};

// ---------------------------------------------------------------------------------------------
// Fillet welds.

// Which formula a weld check used, so that the writers print only what was computed.
enum class TWeldCheckMethod : uint8_t
{
    None,            // not checked
    SideWelds,       // longitudinal welds under a normal force
    Line,            // one weld line, component or reduced-stress formula
    LineDirectional, // one weld line in the directional check
    Group,           // a weld group, shear part only
    GroupWithNormal  // a weld group whose normal-stress part a caller filled as well
};

class TResultsWeldsFillet
{
public:
    TResultsWeldsFillet() = default;
    virtual ~TResultsWeldsFillet() = default;
    TResultsWeldsFillet(const TResultsWeldsFillet&) = default;
    TResultsWeldsFillet& operator=(const TResultsWeldsFillet&) = default;

    double e = 0;         // eccentricity of the force on the weld (mm)
    double M_0 = 0;       // moment on the weld group (N*mm)
    double I_x0 = 0;      // second moments about the group centre and their sum (mm4)
    double I_z0 = 0;
    double I_0 = 0;
    double A_s = 0;       // weld area (mm2)
    double W_s = 0;       // section modulus l^2*a/6 of one weld line (mm3)
    double x = 0;         // coordinates of the evaluated weld point (mm)
    double z = 0;
    double tau_perp = 0;  // MPa
    double tau_par = 0;
    double tau_N = 0;
    double tau_V = 0;
    double tau = 0;       // resultant shear of the group, or tau_par of longitudinal welds
    double Ratio = 0;     // the governing ratio of the check's branch
    double tau_Mx = 0;
    double tau_Mz = 0;
    double sigma_N = 0;
    double sigma_M = 0;
    double sigma = 0;
    double sigma_perp = 0;
    double RatioPerp = 0;
    double sigma_eq = 0;
    double RatioEq = 0;
    double sigma_z = 0;   // reduced stress of a weld line (MPa)
    double RatioSigmaZ = 0;
    TWeldCheckMethod Method = TWeldCheckMethod::None;

    virtual void Clear(); // every value 0, Method None

    bool operator==(const TResultsWeldsFillet&) const = default;
};

class TResultsWeldsFilletPN90 : public TResultsWeldsFillet
{
public:
    double Chi = 0;
    double Alpha_perp = 0;
    double Alpha_par = 0;
    double Nu = 0; // |sigma_N| / sigma of a butt weld, in [0, 1]

    void Clear() override;

    bool operator==(const TResultsWeldsFilletPN90&) const = default;
};

class TResultsWeldsFilletEC3 : public TResultsWeldsFillet
{
public:
    double Beta_w = 0;
    double Fu_w = 0; // the f_u the check used (MPa)

    void Clear() override;

    bool operator==(const TResultsWeldsFilletEC3&) const = default;
};

// ---------------------------------------------------------------------------------------------
// Net sections and block tearing.

class TResultsProfileWithHoles
{
public:
    TResultsProfileWithHoles() = default;
    virtual ~TResultsProfileWithHoles() = default;
    TResultsProfileWithHoles(const TResultsProfileWithHoles&) = default;
    TResultsProfileWithHoles& operator=(const TResultsProfileWithHoles&) = default;

    double h_v = 0;  // shear length of the torn block (mm)
    double w_t = 0;  // tension width of the torn block (mm)
    double A_nt = 0; // net tension area (mm2)
    double A_nv = 0; // net shear area (mm2)

    virtual double MaxRatio() const = 0;
    virtual void Clear(); // zeroes the four fields

    bool operator==(const TResultsProfileWithHoles&) const = default;
};

// PN-90 block tearing. Unlike the other records it is cleared on creation.
class TProfileOnShearPN90 : public TResultsProfileWithHoles
{
public:
    TProfileOnShearPN90() { TProfileOnShearPN90::Clear(); }

    double F_Rj = 0; // block-tearing resistance (N)
    double Ratio = 0;

    double MaxRatio() const override { return Ratio; }
    void Clear() override;

    bool operator==(const TProfileOnShearPN90&) const = default;
};

// PN-90 net section in tension.
class TResultsTensionProfileWithHolesPN90 : public TResultsProfileWithHoles
{
public:
    double A_t = 0;   // gross area (mm2)
    double A_tn = 0;  // net area (mm2)
    double A_psi = 0; // mm2
    double Psi_0t = 0;
    double sigma = 0;    // MPa
    double sigma_et = 0; // MPa (sigma_e in the combined check)
    double Ratio = 0;
    double Ratio2 = 0; // no check sets it

    double MaxRatio() const override { return GoverningOf({Ratio2, Ratio}); }
    void Clear() override;

    bool operator==(const TResultsTensionProfileWithHolesPN90&) const = default;
};

// PN-90 net section under N, V and M.
class TResultsProfileWithHolesPN90 : public TResultsTensionProfileWithHolesPN90
{
public:
    uint16_t n_t = 0;
    double A = 0;
    double W = 0;
    double A_v = 0;
    double V_0 = 0;    // the shear force of the gross-section check (N)
    double V_R = 0;    // gross section in shear, 0.58*A_v*f_d (N)
    double RatioV = 0; // |V|/V_R
    double A_vn = 0;
    double Psi_ov = 0;
    double tau = 0;
    double tau_e = 0;
    double RatioTau = 0;
    double sigma_M = 0;
    double sigma_ze = 0;
    double RatioZe = 0;

    double MaxRatio() const override { return GoverningOf({RatioTau, Ratio, RatioZe, Ratio2, RatioV}); }
    void Clear() override;

    bool operator==(const TResultsProfileWithHolesPN90&) const = default;
};

// EN block tearing.
class TResultsProfileOnBlockTearingEC3 : public TResultsProfileWithHoles
{
public:
    double Veff_1_Rd = 0; // concentric block, f_u*A_nt/gamma_M2 + f_y*A_nv/(sqrt3*gamma_M0) (N)
    double Veff_2_Rd = 0; // eccentric block, the one the ratio is formed with (N)
    double Ratio = 0;

    double MaxRatio() const override { return Ratio; }
    void Clear() override;

    bool operator==(const TResultsProfileOnBlockTearingEC3&) const = default;
};

// EN net section in tension of a bolted plate or member end (a flange plate, a bar's leg):
// N_t,Rd = min(N_pl,Rd, N_u,Rd).
class TResultsTensionProfileWithHolesEC3 : public TResultsProfileWithHoles
{
public:
    double A = 0;      // gross area (mm2)
    double A_net = 0;  // net area (mm2)
    double Beta = 0;   // reduction factor of an angle on one leg (0 where none applies)
    double N_pl_Rd = 0; // A*f_y/gamma_M0 (N)
    double N_u_Rd = 0;  // 0.9*A_net*f_u/gamma_M2, or the angle's value on one leg (N)
    double N_t_Rd = 0;  // the smaller of the two (N)
    double Ratio = 0;   // |N|/N_t,Rd
    double RatioPl = 0; // |N|/N_pl,Rd, where a check fills the two apart
    double RatioU = 0;  // |N|/N_u,Rd

    double MaxRatio() const override { return GoverningOf({Ratio, RatioPl, RatioU}); }
    void Clear() override;

    bool operator==(const TResultsTensionProfileWithHolesEC3&) const = default;
};

// EN plate at its bolt line as a member: a fin plate or an angle leg (gross and net shear,
// bending at the bolt line), or the beam web (net shear only). A check that was not made keeps
// its ratio 0; the bending is made only where the plate is shorter than 2.73*z.
class TResultsProfileWithHolesEC3 : public TResultsProfileWithHoles
{
public:
    double V_Ed = 0;     // the share of the shear this plate carries (N)
    double h = 0;        // plate height, or the web depth at the bolts (mm)
    double t = 0;        // mm
    double d0 = 0;       // hole diameter (mm)
    uint16_t n1 = 0;     // bolt rows
    bool GrossChecked = false;
    double V_Rd_g = 0;   // (h*t/1.27)*f_y/(sqrt3*gamma_M0) (N)
    double RatioGross = 0;
    double A_v_net = 0;  // t*(h - n1*d0) (mm2)
    double V_Rd_n = 0;   // A_v,net*f_u/(sqrt3*gamma_M2) (N)
    double RatioNet = 0;
    double z = 0;        // lever arm from the support face to the bolt line (mm)
    bool BendingChecked = false; // h < 2.73*z
    double W_el = 0;     // t*h^2/6 (mm3)
    double M_Ed = 0;     // V_Ed*z (N*mm)
    double M_Rd = 0;     // W_el*f_y/gamma_M0 (N*mm)
    double RatioM = 0;

    double MaxRatio() const override;
    void Clear() override;

    bool operator==(const TResultsProfileWithHolesEC3&) const = default;
};

// ---------------------------------------------------------------------------------------------
// Records without virtual operations.

// The notched beam end by PN-90 (filled by the connection calculation).
class TResultsProfileWithCutsPN90
{
public:
    double e_n = 0;      // from the shear force's line of action to the notch end (mm)
    double M_n = 0;      // M - V*e_n (N*mm)
    double A = 0;        // area of the notched section (mm2)
    double W_1 = 0;      // I_y/y_1 and I_y/y_2 (mm3)
    double W_2 = 0;
    double sigma_1 = 0;  // MPa
    double sigma_2 = 0;
    double W_y = 0;      // I_y / max(y_1; y_2) (mm3)
    double W_pl = 0;     // mm3
    double Lambda_p = 0;
    double Phi_p = 0;
    double Phi_pv = 0;
    double I_y = 0;      // mm4
    double I_V = 0;      // mm4
    double Alpha_p = 0;
    double M_R = 0;      // N*mm
    double M_RV = 0;     // N*mm
    double A_v = 0;      // mm2
    double V_R = 0;      // N
    double V_RN = 0;     // N
    double RatioV = 0;
    double RatioVN = 0;
    double RatioM = 0;
    double RatioMRV = 0;
    double RatioMN = 0;
    double RatioMRVN = 0;
    double RatioVM = 0;
    double N_Rt = 0;     // N
    double RatioN = 0;
    uint8_t NotchClass = 0; // cross-section class 1..4 of the notched section (1 after ClearValues)
    uint8_t WebClass = 0;   // 4 for a web slender in shear, else 1 (1 after ClearValues)

    void ClearValues(); // every Double 0, both classes 1
    double MaxRatio() const;

    bool operator==(const TResultsProfileWithCutsPN90&) const = default;
};

// The column web under a flange force by PN-90.
class TResultsProfileWebPN90
{
public:
    double c = 0;
    double P = 0; // positive for tension P_t, else compression P_c (N)
    double P_Rf = 0;
    double RatioF = 0;
    double c_0 = 0;
    double sigma_c = 0;
    double Eta_c = 0;
    double P_Rw = 0;
    double RatioW = 0;

    void ClearValues() { *this = TResultsProfileWebPN90{}; }

    bool operator==(const TResultsProfileWebPN90&) const = default;
};

// A record with no fields in use; the PN-90 connection results create two.
class TResultsTableTPN90
{
public:
    bool operator==(const TResultsTableTPN90&) const = default;
};

// The notched beam end by EN 1993-1-8; not filled by the beam-to-girder/column connection.
class TResultsProfileWithCutsEC3
{
public:
    std::array<double, 20> Values{};

    void ClearValues() { Values.fill(0.0); }

    bool operator==(const TResultsProfileWithCutsEC3&) const = default;
};

// ---------------------------------------------------------------------------------------------
// The beam-to-girder/column connection.

// What the connection calculation keeps for its own use and its report.
struct TConnectionValues
{
    bool BoltedWeb = false;  // web connection bolted to the beam web (true after Clear)
    bool SecondFlag = false; // true after Clear; no calculation changes it
    std::array<double, 3> Unused{}; // zero after Clear; no calculation sets them
    double N = 0;            // design forces (N, N, N*mm)
    double V = 0;
    double M = 0;
    double N_ser = 0;        // characteristic forces
    double V_ser = 0;
    double M_ser = 0;
    double N_web = 0;        // share of N carried by the beam web and by one flange (N)
    double N_flange = 0;
    double N_web_ser = 0;
    double N_flange_ser = 0;
    double A_web = 0;        // beam web with its root fillets and one flange (mm2)
    double A_flange = 0;

    bool operator==(const TConnectionValues&) const = default;
};

// Owns its twenty-two records; a code class creates them in its own record classes through the
// protected constructor and keeps typed accessors of the same names, so no caller downcasts.
class TResultsBeamToGirderColumn : public TResults
{
public:
    // The records in their base classes, in the order the connection results list them.
    struct TRecords
    {
        std::unique_ptr<TResultsBolts> SupportBolts, BeamBolts, SpareBolts1, SpareBolts2, SpareBolts3,
            SpareBolts4, UpperCoverBolts, LowerCoverBolts;
        std::unique_ptr<TResultsProfileWithHoles> WebBlockTearing, BeamBlockTearing;
        std::unique_ptr<TResultsWeldsFillet> SupportWeld, BeamWeld, SpareWeld1, SpareWeld2, SpareWeld3,
            SpareWeld4, UpperCoverSupportWeld, LowerCoverSupportWeld, UpperCoverBeamWeld,
            LowerCoverBeamWeld;
        std::unique_ptr<TResultsProfileWithHoles> UpperCoverNet, LowerCoverNet;
    };

    ~TResultsBeamToGirderColumn() override;
    TResultsBeamToGirderColumn(const TResultsBeamToGirderColumn&) = delete;
    TResultsBeamToGirderColumn& operator=(const TResultsBeamToGirderColumn&) = delete;

    TConnectionValues ConnectionValues;

    // The ratio list emptied, both Booleans true, the Doubles 0, then every owned record cleared.
    void Clear() override;

    TResultsBolts& SupportBoltsResults() const { return *Records.SupportBolts; }
    TResultsBolts& BeamBoltsResults() const { return *Records.BeamBolts; }
    TResultsBolts& SpareBoltsResults1() const { return *Records.SpareBolts1; }
    TResultsBolts& SpareBoltsResults2() const { return *Records.SpareBolts2; }
    TResultsBolts& SpareBoltsResults3() const { return *Records.SpareBolts3; }
    TResultsBolts& SpareBoltsResults4() const { return *Records.SpareBolts4; }
    TResultsBolts& UpperCoverBoltsResults() const { return *Records.UpperCoverBolts; }
    TResultsBolts& LowerCoverBoltsResults() const { return *Records.LowerCoverBolts; }
    TResultsProfileWithHoles& WebBlockTearingResults() const { return *Records.WebBlockTearing; }
    TResultsProfileWithHoles& BeamBlockTearingResults() const { return *Records.BeamBlockTearing; }
    TResultsWeldsFillet& SupportWeldResults() const { return *Records.SupportWeld; }
    TResultsWeldsFillet& BeamWeldResults() const { return *Records.BeamWeld; }
    TResultsWeldsFillet& SpareWeldResults1() const { return *Records.SpareWeld1; }
    TResultsWeldsFillet& SpareWeldResults2() const { return *Records.SpareWeld2; }
    TResultsWeldsFillet& SpareWeldResults3() const { return *Records.SpareWeld3; }
    TResultsWeldsFillet& SpareWeldResults4() const { return *Records.SpareWeld4; }
    TResultsWeldsFillet& UpperCoverSupportWeldResults() const { return *Records.UpperCoverSupportWeld; }
    TResultsWeldsFillet& LowerCoverSupportWeldResults() const { return *Records.LowerCoverSupportWeld; }
    TResultsWeldsFillet& UpperCoverBeamWeldResults() const { return *Records.UpperCoverBeamWeld; }
    TResultsWeldsFillet& LowerCoverBeamWeldResults() const { return *Records.LowerCoverBeamWeld; }
    TResultsProfileWithHoles& UpperCoverNetResults() const { return *Records.UpperCoverNet; }
    TResultsProfileWithHoles& LowerCoverNetResults() const { return *Records.LowerCoverNet; }

    // Equal ratio lists, values and records (compared by value, in their own classes).
    bool operator==(const TResultsBeamToGirderColumn& Other) const;

protected:
    // Every record must be given.
    explicit TResultsBeamToGirderColumn(TRecords OwnedRecords);

private:
    TRecords Records;
};

// The PN-90 results of the beam-to-girder/column connection: the base records in their PN-90
// classes, and ten records of its own.
class TResultsBeamToGirderColumnPN90 : public TResultsBeamToGirderColumn
{
public:
    TResultsBeamToGirderColumnPN90();
    ~TResultsBeamToGirderColumnPN90() override;

    // Inherited Clear, then the three net sections, the two spare tension records, the notched
    // end and both column webs; the two table records are left as they are.
    void Clear() override;

    // The base records in their PN-90 classes (these hide the base-typed accessors).
    TResultsBoltsBendingPN90& SupportBoltsResults() const { return *SupportBolts; }
    TResultsBoltsBendingPN90& BeamBoltsResults() const { return *BeamBolts; }
    TResultsBoltsPN90& SpareBoltsResults1() const { return *SpareBolts[0]; }
    TResultsBoltsPN90& SpareBoltsResults2() const { return *SpareBolts[1]; }
    TResultsBoltsPN90& SpareBoltsResults3() const { return *SpareBolts[2]; }
    TResultsBoltsPN90& SpareBoltsResults4() const { return *SpareBolts[3]; }
    TResultsBoltsPN90& UpperCoverBoltsResults() const { return *SpareBolts[4]; }
    TResultsBoltsPN90& LowerCoverBoltsResults() const { return *SpareBolts[5]; }
    TProfileOnShearPN90& WebBlockTearingResults() const { return *BlockTearing[0]; }
    TProfileOnShearPN90& BeamBlockTearingResults() const { return *BlockTearing[1]; }
    TResultsWeldsFilletPN90& SupportWeldResults() const { return *Welds[0]; }
    TResultsWeldsFilletPN90& BeamWeldResults() const { return *Welds[1]; }
    TResultsWeldsFilletPN90& SpareWeldResults1() const { return *Welds[2]; }
    TResultsWeldsFilletPN90& SpareWeldResults2() const { return *Welds[3]; }
    TResultsWeldsFilletPN90& SpareWeldResults3() const { return *Welds[4]; }
    TResultsWeldsFilletPN90& SpareWeldResults4() const { return *Welds[5]; }
    TResultsWeldsFilletPN90& UpperCoverSupportWeldResults() const { return *Welds[6]; }
    TResultsWeldsFilletPN90& LowerCoverSupportWeldResults() const { return *Welds[7]; }
    TResultsWeldsFilletPN90& UpperCoverBeamWeldResults() const { return *Welds[8]; }
    TResultsWeldsFilletPN90& LowerCoverBeamWeldResults() const { return *Welds[9]; }
    TResultsTensionProfileWithHolesPN90& UpperCoverNetResults() const { return *CoverNets[0]; }
    TResultsTensionProfileWithHolesPN90& LowerCoverNetResults() const { return *CoverNets[1]; }

    // Its own records.
    TResultsProfileWithHolesPN90& WebNetResults() const { return *WebNet; }
    TResultsProfileWithHolesPN90& SupportNetResults() const { return *SupportNet; }
    TResultsProfileWithHolesPN90& BeamNetResults() const { return *BeamNet; }
    TResultsTensionProfileWithHolesPN90& SpareTensionResults1() const { return *SpareTension1; }
    TResultsTensionProfileWithHolesPN90& SpareTensionResults2() const { return *SpareTension2; }
    TResultsTableTPN90& TableResults1() const { return *Table1; }
    TResultsTableTPN90& TableResults2() const { return *Table2; }
    TResultsProfileWithCutsPN90& NotchedEndResults() const { return *NotchedEnd; }
    TResultsProfileWebPN90& UpperColumnWebResults() const { return *UpperColumnWeb; }
    TResultsProfileWebPN90& LowerColumnWebResults() const { return *LowerColumnWeb; }

    bool operator==(const TResultsBeamToGirderColumnPN90& Other) const;

private:
    static TRecords MakeRecords();

    // Typed views of the records the base owns (set once by the constructor).
    TResultsBoltsBendingPN90* SupportBolts = nullptr;
    TResultsBoltsBendingPN90* BeamBolts = nullptr;
    std::array<TResultsBoltsPN90*, 6> SpareBolts{}; // spare 1-4, upper and lower cover
    std::array<TProfileOnShearPN90*, 2> BlockTearing{};
    std::array<TResultsWeldsFilletPN90*, 10> Welds{};
    std::array<TResultsTensionProfileWithHolesPN90*, 2> CoverNets{};

    std::unique_ptr<TResultsProfileWithHolesPN90> WebNet, SupportNet, BeamNet;
    std::unique_ptr<TResultsTensionProfileWithHolesPN90> SpareTension1, SpareTension2;
    std::unique_ptr<TResultsTableTPN90> Table1, Table2;
    std::unique_ptr<TResultsProfileWithCutsPN90> NotchedEnd;
    std::unique_ptr<TResultsProfileWebPN90> UpperColumnWeb, LowerColumnWeb;
};
