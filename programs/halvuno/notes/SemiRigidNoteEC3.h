// The EN 1993-1-8 sections of the rigid end-plate joints: the areas of the beam's welds and the
// check of each weld point (full and short), the T-stub of a bolt row with its failure modes,
// its yield lines and the row's resistance, the beam flange in compression and the joint's
// stiffness. Every number a section prints is one the calculation computed and handed in; a
// section never shows a value of its own making. The server's weld results are read once into
// plain values (ReadWeldsResultsEC3), so that a failing read ends the report before any of
// their lines is written.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "SemiRigidNote.h"

class TBracket;
class TProfile;
class TSemiRigidWelds;
class TStiffFlangeBeam;
namespace usterna {
struct ISeRiResultsWeldsEC3;
}

// One weld check point as the server computed it.
struct TWeldPointEC3
{
    int32_t Position = 0; // the server's position 0-9
    double z = 0;
    double WwY = 0;
    double SigmaN = 0;
    double SigmaM = 0;
    double Sigma = 0;
    double Sigma_I_ = 0;
    double Tau_I_ = 0;
    double TauII = 0;
    double SqrtSigma = 0;
    double ratSigma_I_ = 0;
    double ratSqrtSigma = 0;
};

// The weld group of the beam end as the server computed it.
struct TWeldsResultsEC3
{
    double Aw = 0;
    double Aww = 0; // the beam web's welds with those of the flange elements' webs
    double Awf = 0; // the beam flanges' welds with those of the bracket flanges
    double AwfUp = 0;
    double AwfLow = 0;
    double Awfbu = 0; // bracket flanges
    double Awfbl = 0;
    double Awwu = 0; // web welds of the upper and the lower flange element
    double Awwl = 0;
    double IwY = 0;
    double Betaw = 0;
    double e0w = 0;
    std::vector<TWeldPointEC3> Points; // in the server's order, index 1 first
};

// Reads every value above through the interface; a failing call raises vcom::ComError.
TWeldsResultsEC3 ReadWeldsResultsEC3(usterna::ISeRiResultsWeldsEC3& Welds);

// What the weld areas are made of, from the joint. Pointers the kinds do not need may be null.
struct TWeldAreasInputEC3
{
    uint8_t UpperElement = 0; // 0 none, 1 stiffener, 2 bracket
    uint8_t LowerElement = 0;
    bool StiffenedUp = false; // a column-web stiffener opposite the upper beam flange
    bool StiffenedLow = false;
    const TProfile* Beam = nullptr;
    double BeamAngle = 0; // degrees
    const TSemiRigidWelds* Welds = nullptr;
    const TStiffFlangeBeam* StiffUp = nullptr;
    const TStiffFlangeBeam* StiffLow = nullptr;
    const TBracket* BracketUp = nullptr;
    const TBracket* BracketLow = nullptr;
    double beffu = 0; // the server's effective widths of the beam flanges
    double beffl = 0;
};

// The T-stub of one bolt row (lengths in mm).
struct TTStubEC3
{
    double m = 0, mx = 0, m2 = 0, e = 0, ex = 0, p = 0, w = 0, bp = 0, n = 0;
    double lambda1 = 0, lambda2 = 0, alpha = 0;
    double leffcp = 0, leffnc = 0, leff1 = 0, leff2 = 0;
    // The failure modes: the flange's thickness and yield strength, Σl_eff of modes 1 and 2.
    double tf = 0, fy = 0, GammaM0 = 0, SumLeff1 = 0, SumLeff2 = 0;
    double Mpl1Rd = 0, Mpl2Rd = 0, SumFtRd = 0, FT1Rd = 0, FT2Rd = 0, FT3Rd = 0, FtfcRd = 0;
    // The beam web in tension.
    double befftwb = 0, twb = 0, fyb = 0, FtwbRd = 0;
};

// The components that limit a bolt row.
struct TRowResistanceEC3
{
    double FtfcRd = 0, FtwcRd = 0, FtepRd = 0, FtwbRd = 0, VwpRdBeta = 0, FcwcRd = 0, FcfbRd = 0;
    double FtRd = 0;
};

// The beam flange in compression (EN 1993-1-8 6.2.6.7).
struct TBeamFlangeCompressionEC3
{
    int32_t BeamClass = 0; // 1 to 3; the modulus is W_pl for classes 1 and 2, else W_el
    double Wb = 0;
    double fyb = 0;
    double GammaM0 = 0;
    double McRd = 0;
    double hb = 0; // height and flange thickness as the resistance took them
    double tfb = 0;
    double FcfbRd = 0;
};

// The initial stiffness of a welded joint (EN 1993-1-8 6.3, Table 6.11: k1, k2, k3). A zone
// whose column web is stiffened opposite the flange has k infinite.
struct TJointStiffnessEC3
{
    double Avc = 0, beta = 0, z = 0;
    double beffcwc = 0, beffctwc = 0, twc = 0, dc = 0;
    double k1 = 0, k2 = 0, k3 = 0;
    double E = 0;
    double SjIni = 0, Sj = 0;
};

// The coefficients of one bolt row of a bolted joint (Table 6.11: k4, k5, k10).
struct TRowStiffnessEC3
{
    double lefffc = 0, tfc = 0, mc = 0, k4 = 0;
    double leffp = 0, tp = 0, mp = 0, k5 = 0;
    double As = 0, Lb = 0, k10 = 0;
};

class TSemiRigidNoteEC3 : public TSemiRigidNote
{
public:
    using TSemiRigidNote::TSemiRigidNote;

    // The one line of a component this version does not compute, naming its clauses.
    void WriteNotComputed(const std::string& Clauses);

    // --- welds --------------------------------------------------------------------------------
    void WriteWeldAreas(const TWeldAreasInputEC3& In, const TWeldsResultsEC3& Welds);
    // Point Index (1 to the count) in full, with its picture; N0, V0, M0 on the beam's axis.
    void WriteWeldPointCheck(int32_t Index, uint8_t UpperElement, uint8_t LowerElement, double N0, double V0,
                             double M0, double fu, double GammaM2, const TWeldsResultsEC3& Welds);
    void WriteWeldStressTable(int32_t Index, const TWeldsResultsEC3& Welds, double fu, double GammaM2);

    // --- tension zone and stiffness -----------------------------------------------------------
    void WriteTStubGeometry(const TTStubEC3& T);
    void WriteTStubFailureModes(const TTStubEC3& T);
    void WriteYieldLineLengths(const TTStubEC3& T);
    void WriteRowResistance(uint16_t Row, const TRowResistanceEC3& R);
    void WriteBeamFlangeCompression(const TBeamFlangeCompressionEC3& B);
    // k1 to k3 of a welded joint, S_j,ini and S_j.
    void WriteJointStiffness(const TJointStiffnessEC3& S);
    // k4, k5 and k10 of one bolt row of a bolted joint.
    void WriteRowStiffness(uint16_t Row, const TRowStiffnessEC3& R);
};
