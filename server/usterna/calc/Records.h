// The values behind the server's objects, one struct a class: the calculations read and write
// these, and their tests run on them without COM. Every value starts at its default: the
// properties clients must set before a calculation start at 0 or the first enumerator, so no
// getter ever returns an undefined value.
#pragma once

#include "UsternaEnums.h"

#include <cstdint>
#include <vector>

namespace usterna::calc {

// Of SeRiQuorlin.
struct QuorlinInput
{
    double gammaM0 = 1.0;
    double gammaM1 = 1.0;
    double gammaM2 = 1.25;
    SERI_TYPE_CONNECTION TypeConnection = BOLTED_CONNECTION;
    SERI_CATEGORY_CONNECTION Category = D_CATEGORY;
    SERI_FLANGE_BEAM_ELEMENT_TYPE ElementFlangeUpper = ELEMENT_NONE;
    SERI_FLANGE_BEAM_ELEMENT_TYPE ElementFlangeLower = ELEMENT_NONE;
    bool StiffColWebBeamFlangeUpExist = false;
    bool StiffColWebBeamFlangeLowExist = false;
    bool StiffColWebBracketUpExist = false;
    bool StiffColWebBracketLowExist = false;
    double ThickStiffColWebBeamFlangeUp = 0;
    double ThickStiffColWebBeamFlangeLow = 0;
    double ThickStiffColWebBracketUp = 0;
    double ThickStiffColWebBracketLow = 0;
    SERI_WEB_COLUMN_ELEMENT_TYPE ElementColumnWeb = WEB_NONE;
    SERI_COLUMN_POSITION ColumnPosition = COLUMN_FLANGE;
};

// Of SeRiColumn.
struct ColumnInput
{
    double hc = 0;
    double bfc = 0;
    double twc = 0;
    double tfc = 0;
    double rc = 0;
    double fyc = 0;
    double fuc = 0;
    double fdc = 0;
    double Rec = 0;
    double Rmc = 0;
    SERI_PROFILE_TYPE ProfileType = PROFILE_ROLLED;
};

// Of SeRiBeam.
struct BeamInput
{
    double hb = 112.0;
    double bfb = 112.0;
    double twb = 112.0;
    double tfb = 112.0;
    double rb = 112.0;
    double fyb = 0;
    double fub = 0;
    double fdb = 0;
    double Reb = 0;
    double Rmb = 0;
    double Angle = 0;
    SERI_PROFILE_TYPE ProfileType = PROFILE_ROLLED;
    double Ab = 0;
    double Iyb = 0;
};

// Of SeRiBolts.
struct BoltsInput
{
    double d = 0;
    double d0 = 0;
    double fub = 0;
    double fyb = 0;
    int32_t Rows = 0;
    double Reb = 0;
    double Rmb = 0;
    double AreaS = 0;
    SERI_SHEAR_PART ShearPart = PART_THREADED;
    SERI_BOLT_GRADE Grade = GRADE_3_6;
    double mikro = 0;
    double ks = 0;
    double a1 = 0;
    double e1 = 0;
    double w1 = 0;
    double w2 = 0;
    std::vector<double> Spacings;      // between consecutive rows, from the top
    std::vector<int32_t> BoltsInRow;   // 2 or 4, one entry a row
};

// Of SeRiPlate.
struct PlateInput
{
    double hp = 0;
    double lp = 0;
    double tp = 0;
    double fyp = 0;
    double fup = 0;
    double fdp = 0;
    double Rep = 0;
    double Rmp = 0;
    double ep1 = 0;
    double ep2 = 0;
};

// Of SeRiResultsBoltsEC3.
struct ResultsBoltsEC3
{
    double FtRd = 0;
    double FvRd = 0;
    double BpRd = 0;
    double k1Y1 = 0;
    double k1Z1 = 0;
    double k1Y2 = 0;
    double k1Z2 = 0;
    double alphaY1 = 0;
    double alphaZ1 = 0;
    double alphaY2 = 0;
    double alphaZ2 = 0;
    double FbRdY1 = 0;
    double FbRdZ1 = 0;
    double FbRdY2 = 0;
    double FbRdZ2 = 0;
    double e11 = 0;
    double e12 = 0;
    double e21 = 0;
    double e22 = 0;
    double e11p = 0;
    double e12p = 0;
    double e21p = 0;
    double e22p = 0;
};

// Of SeRiResultsBoltsPN90.
struct ResultsBoltsPN90
{
    double SRt = 0;
    double SRv = 0;
    double SRb1Y = 0;
    double SRb1Z = 0;
    double SRb2Y = 0;
    double SRb2Z = 0;
    double SRr = 0;
    double Std = 0;
    double Svd = 0;
    double h0 = 0;
    double MRjk = 0;
    double MRjd = 0;
    double NRjk = 0;
    double NRjd = 0;
    double SRb1 = 0;
    double SRb2 = 0;
    double alpha1 = 0;
    double alpha2 = 0;
    double a11 = 0;
    double a12 = 0;
    double a21 = 0;
    double a22 = 0;
    double a11p = 0;
    double a12p = 0;
    double a21p = 0;
    double a22p = 0;
    double ratMRjk = 0;
    double ratMRjd = 0;
    double ratNRjk = 0;
    double ratNRjd = 0;
    double Stk = 0;
    double Svk = 0;
    double SRs = 0;
    double StNk = 0;
    double StMk = 0;
    double StNd = 0;
    double StMd = 0;
    double ratStdSvd = 0;
    double ratStkSvk = 0;
    double ratStd = 0;
    double ratStk = 0;
    double ratSvd = 0;
    double ratSvk = 0;
    double ratNdMd = 0;
    double ratNkMk = 0;
    double DesignShearRatio = 0;

    bool operator==(const ResultsBoltsPN90&) const = default;
};

// Of SeRiResultsWeldsEC3.
struct ResultsWeldsEC3
{
    double Aw = 0;
    double Aww = 0;
    double Awf = 0;
    double IwY = 0;
    double IwZ = 0;
    double Betaw = 0;
    double e0w = 0;
    double AwfLow = 0;
    double AwfUp = 0;
    double Awfbu = 0;
    double Awfbl = 0;
    double Awwu = 0;
    double Awwl = 0;
};

// Of SeRiResultsWeldsPN90.
struct ResultsWeldsPN90
{
    double Aw = 0;
    double Aww = 0;
    double Awfu = 0;
    double Awfl = 0;
    double Awfbu = 0;
    double Awfbl = 0;
    double Awwu = 0;
    double Awwl = 0;
    double IwY = 0;
    double IwZ = 0;
    double alpha_I_ = 0;
    double alphaII = 0;
    double kappa = 0;
    double e0w = 0;

    bool operator==(const ResultsWeldsPN90&) const = default;
};

// Of SeRiWelds.
struct WeldsInput
{
    double Aww = 0;
    double Awf = 0;
    double awsu = 0;
    double awsl = 0;
    SERI_WELDS_TYPE WeldsType = WELDS_FILLET;
    double awbfu = 0;
    double awbwu = 0;
    double awbfl = 0;
    double awbwl = 0;
    double Betaw = 0;
};

// A check point of a weld group, under either code (SeRiResultsWeldsInPointPN90 and
// SeRiResultsWeldsInPointEC3).
struct WeldPoint
{
    double Sigma_I_ = 0;
    double TauII = 0;
    double Tau_I_ = 0;
    double SigmaM = 0;
    double SigmaN = 0;
    double Tau = 0;
    double Sigma = 0;
    double SqrtSigma = 0;
    double WwY = 0;
    double WwZ = 0;
    double ratSigma_I_ = 0;
    double ratTauII = 0;
    double ratSqrtSigma = 0;
    double ratSigma = 0;
    double ratTau = 0;
    double z = 0;
    SERI_WELDS_POINT_POSITION Position = POINT_BRACKET_FLANGE_UPPER;

    bool operator==(const WeldPoint&) const = default;
};

// Of SeRiLoads.
struct LoadsInput
{
    double Nd = 0;
    double Vd = 0;
    double Md = 0;
    double Nk = 0;
    double Vk = 0;
    double Mk = 0;
    SERI_LOADS_TYPE LoadsType = LOADS_STATIC;
};

// Of ResultsBoltsInRowPN90.
struct BoltRowPN90
{
    double z = 0;
    double zred = 0;
    double omegatM = 0;
    double omegarM = 0;
    double omegatN = 0;
    double omegarN = 0;
    int16_t m = 0;
    SERI_ROW_POSITION Position = ROW_NONE;

    bool operator==(const BoltRowPN90&) const = default;
};

// Of ResultsBoltsInRowEC3.
struct BoltRowRecordEC3
{
    double z = 0;
    double Ftfc = 0;
    double Ftwc = 0;
    double Ftep = 0;
    double Ftwb = 0;
};

// Of SeRiBeamBeam.
struct BeamBeamInput
{
    SERI_CATEGORY_CONNECTION Category = D_CATEGORY;
    SERI_FLANGE_BEAM_ELEMENT_TYPE ElementFlangeUpperLeft = ELEMENT_NONE;
    SERI_FLANGE_BEAM_ELEMENT_TYPE ElementFlangeLowerLeft = ELEMENT_NONE;
    SERI_FLANGE_BEAM_ELEMENT_TYPE ElementFlangeUpperRight = ELEMENT_NONE;
    SERI_FLANGE_BEAM_ELEMENT_TYPE ElementFlangeLowerRight = ELEMENT_NONE;
    SERI_TYPE_CONNECTION TypeConnection = BOLTED_CONNECTION;
    bool AutoCalcFactors = false;
};

// Of SeRiResultsBoltsInRowEC3.
struct BoltRowEC3
{
    double FtfcRd = 0;
    double FtwcRd = 0;
    double FtepRd = 0;
    double FtwbRd = 0;
    double FcwcRd = 0;
    double FcfbRd = 0;
    double FT1fcRd = 0;
    double FT2fcRd = 0;
    double FT3fcRd = 0;
    double FT1epRd = 0;
    double FT2epRd = 0;
    double FT3epRd = 0;
    double FtRd = 0;
};

// Of SeRiResultsPlatePN90.
struct ResultsPlatePN90
{
    double Beta = 0;
    double tmin1 = 0;
    double tmin2 = 0;
    double tmin = 0;
    double c = 0;
    double bs = 0;

    bool operator==(const ResultsPlatePN90&) const = default;
};

// Of SeRiDistributionFactors.
struct FactorsInput
{
    double omegat1M = 0;
    double omegat2M = 0;
    double omegat3M = 0;
    double omegat4M = 0;
    double omegar1M = 0;
    double omegar2M = 0;
    double omegar3M = 0;
    double omegar4M = 0;
    double omegatN_External = 0;
    double omegatN_Internal = 0;
    double omegatN_Central = 0;
    double omegarN_External = 0;
    double omegarN_Internal = 0;
    double omegarN_Central = 0;
    bool CalcAutomatic = false;
};

// Of SeRiStiffener.
struct StiffenerInput
{
    double ls = 0;
    double hs = 0;
    double ts = 0;
    double cs = 0;
    double fds = 0;
    double Res = 0;
    double Rms = 0;
    double fys = 0;
    double fus = 0;
};

// Of SeRiResultsFlangeBeamPN90.
struct ResultsFlangeBeamPN90
{
    double Sigma = 0;
    double be = 0;
    double bet = 0;
    double bec = 0;
    double zi = 0;
};

// Of SeRiResultsStabilityWebColumnPN90.
struct ResultsWebColumnPN90
{
    double c = 0;
    double c0 = 0;
    double nc = 0;
    double PRw = 0;
    double PRf = 0;
    double ratPRw = 0;
    double ratPRf = 0;
    double Sigmac = 0;
    double Pf = 0;
};

// Of SeRiResultsFlangeBeamEC3.
struct ResultsFlangeBeamEC3
{
    double k = 0;
    double beff = 0;
};

// Of SeRiResultsShearPanelColumnEC3.
struct ResultsShearPanelEC3
{
    double Avc = 0;
    double MplfcRd = 0;
    double MplstRd = 0;
    double ds = 0;
    double VwpaddRd = 0;
    double VwpRds = 0;
    double VwpRd = 0;
    double ratioVwpRd = 0;
};

// Of SeRiResultsComponentsEC3: the EN 1993-1-8 components of the beam-to-column joint that
// its inputs allow. Missing holds the bits of ComponentMissing.
struct ResultsComponentsEC3
{
    bool Complete = false;
    int32_t Missing = 0;
    double beta = 0;
    double z = 0;
    double VwpEd = 0;
    double omega = 0;
    double dwc = 0;
    double kwc = 0;
    double beffcwc = 0;
    double rho = 0;
    double lambdap = 0;
    double FcwcRd = 0;
    double beffctwc = 0;
    double omegat = 0;
    double FtwcRd = 0;
    double kfc = 0;
    double beffbfc = 0;
    double FfcRd = 0;
    int32_t BeamClass = 0;
    double Wb = 0;
    double McRd = 0;
    double FcfbRd = 0;
    double NplRd = 0;
    double MjRd = 0;
    double ratioMjRd = 0;
    double k1 = 0;
    double k2 = 0;
    double k3 = 0;
    double SjIni = 0;
    double Sj = 0;
    double ratioBoltShear = 0;
};

// Of SeRiQuorlinLoads.
struct QuorlinLoadsInput
{
    double Nb1d = 0;
    double Vb1d = 0;
    double Mb1d = 0;
    double Nb1k = 0;
    double Vb1k = 0;
    double Mb1k = 0;
    double Nb2d = 0;
    double Vb2d = 0;
    double Mb2d = 0;
    double Nb2k = 0;
    double Vb2k = 0;
    double Mb2k = 0;
    double Nc1d = 0;
    double Vc1d = 0;
    double Mc1d = 0;
    double Nc1k = 0;
    double Vc1k = 0;
    double Mc1k = 0;
    double Nc2d = 0;
    double Vc2d = 0;
    double Mc2d = 0;
    double Nc2k = 0;
    double Vc2k = 0;
    double Mc2k = 0;
};

// Of SeRiBracket.
struct BracketInput
{
    double lb = 0;
    double hb = 0;
    double twb = 0;
    double bfb = 0;
    double tfb = 0;
    double rb = 0;
    double cb = 0;
    double fyb = 0;
    double fub = 0;
    double fdb = 0;
    double Rmb = 0;
    double Reb = 0;
    SERI_BRACKET_TYPE BracketType = BRACKET_CUT_PROFILE;
    SERI_PROFILE_TYPE ProfileType = PROFILE_ROLLED;
};

// Of SeRiResultsSection.
struct ResultsSection
{
    double A = 0;
    double Iy = 0;
    double z0 = 0;
};

} // namespace usterna::calc
