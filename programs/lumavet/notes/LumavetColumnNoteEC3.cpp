#include "LumavetColumnNoteEC3.h"

#include <cmath>
#include <stdexcept>

#include "Global.h"
#include "Numbers.h"
#include "SteelMaterial.h"
#include "Unit.h"

namespace
{
const TSteelMaterialEC3* Grade(const std::unique_ptr<TSteelMaterial>& Material)
{
    return dynamic_cast<const TSteelMaterialEC3*>(Material.get());
}
double Fu(const std::unique_ptr<TSteelMaterial>& Material)
{
    const auto* G = Grade(Material);
    return G ? G->Fu : 0.0;
}
double Fy(const std::unique_ptr<TSteelMaterial>& Material)
{
    const auto* G = Grade(Material);
    return G ? G->Fy : 0.0;
}
} // namespace

TLumavetColumnNoteEC3::TLumavetColumnNoteEC3(TLumavetColumn& AConnection, bool AShortData, bool AShortWarnings,
                                             bool AShortResults)
    : TLumavetColumnNote(AConnection, AShortData, AShortWarnings, AShortResults), NoteEC3(Note)
{
    if (!dynamic_cast<TLumavetColumnEC3*>(&AConnection))
        throw std::invalid_argument("the EN 1993-1-8 report needs an EN 1993-1-8 beam-plate connection");
}

TLumavetColumnEC3& TLumavetColumnNoteEC3::EC3() const { return static_cast<TLumavetColumnEC3&>(Connection); }

void TLumavetColumnNoteEC3::WriteLoads()
{
    static const uint16_t Pictures[3][2] = {{1777, 1778}, {1803, 1804}, {1807, 1808}};
    WriteLoadTables("Ed", Pictures);
}

void TLumavetColumnNoteEC3::WriteResults()
{
    TLumavetColumnNote::WriteResults();
    if (BoltTitleId() != 0) {
        WriteBolts();
        WriteBlockTearing();
    }

    const TResultsLumavetColumnEC3& R = *EC3().Results;
    const TResultsShearWeldsEC3& W = R.ShearWeldsResults();
    WriteWeldChapterTitle();
    if (ShortResults) {
        // The stresses as result rows, then the same checks as the full form.
        Note.AddResultRow("@s{@^}", qStress, W.SigmaPerp, 93, "");
        Note.AddResultRow("@t{@^}", qStress, W.TauPerp, 94, "");
        Note.AddResultRow("@t{II}", qStress, W.TauPar, 95, "");
        WriteShearWeldLimits(W);
        return;
    }
    WriteWeldForcesAndAreas("Ed", R.Nd, R.Vd, W);
    WriteShearWeldChecks(W, R.Nd, R.Vd);
}

void TLumavetColumnNoteEC3::WriteServiceTension()
{
    TLumavetColumnEC3& C = EC3();
    const TResultsBoltsBendingEC3& B = C.Results->BoltsResults();
    Note.AddHeading(3, 255);
    Note.AddBreak();
    Note.AddBoldTextRes(124);
    if (ShortResults) {
        Note.AddResultRow("F{t,k}", qForce, B.Ft_Ed_ser, 124, "");
    } else {
        Note.AddFormula(Format("%s = %s/%d = %s", "F{t,k} = N{0}/n{b}", WithUnit(qForce, C.Results->Nk),
                               C.Bolts->BoltCount(), WithUnit(qForce, B.Ft_Ed_ser)));
        Note.AddTextRes(275);
        Note.AddFormula(Format("F{t,Rd} = %s", WithUnit(qForce, B.Ft_Rd)));
    }
    Note.AddBreak();
    Note.AddCheck("F{t,k} @Ł F{t,Rd}", qForce, B.Ft_Ed_ser, B.Ft_Rd, B.RatioTSer, false, false);
    Note.AddBreak();
}

void TLumavetColumnNoteEC3::WriteBolts()
{
    TLumavetColumnEC3& C = EC3();
    const TResultsLumavetColumnEC3& R = *C.Results;
    const TResultsBoltsBendingEC3& B = R.BoltsResults();
    const auto& G = static_cast<const TBoltsGroupEC3&>(*C.Bolts);
    const uint8_t Category = C.Category;
    const bool CategoryB = Category == 1;
    const bool Tension = TensionCountedEC3(B.Ft_Ed);
    const bool TensionSer = TensionCountedEC3(B.Ft_Ed_ser);
    // The calculation takes the shear on its magnitude.
    const double V = std::abs(R.Vd), VSer = std::abs(R.Vk);

    Note.AddChapterRes(BoltTitleId());
    Note.AddBreak();
    if (ShortResults) {
        Note.AddHeading(3, 254);
        Note.AddBreak();
        NoteEC3.WriteMomentBoltsCheckShort(B, Category);
        if (Tension) NoteEC3.WriteBoltTensionShearCheckShort(B);
        Note.AddBreak();
        if (CategoryB) {
            Note.AddHeading(3, 255);
            Note.AddBreak();
            NoteEC3.WriteMomentBoltsServiceCheckShort(B);
            if (TensionSer) NoteEC3.WriteBoltTensionShearServiceCheckShort(B);
            Note.AddBreak();
        } else if (TensionSer) {
            WriteServiceTension();
        }
        return;
    }

    NoteEC3.WriteBoltResistances(G, B, Fu(C.MainProfile->Material), Fu(C.Plate->Material), MainBearingThickness(),
                                 C.Plate->Thickness, C.GammaM2, true);
    Note.AddBreak();
    Note.AddHeading(3, 254);
    Note.AddBreak();
    Note.AddBoldTextRes(58);
    Note.AddBreak();
    WriteAxialShearLines("Ed", R.Nd, R.Vd);
    Note.AddBreak();
    NoteEC3.WriteMomentBoltsCheck(Category, G, 0, V, 0, C.GammaM3, B);
    if (Tension) {
        Note.AddBoldTextRes(124);
        Note.AddBreak();
        NoteEC3.WriteBoltTensionShearCheck(G, B, R.Nd, C.GammaM2);
        Note.AddBreak();
    }
    if (CategoryB) {
        Note.AddHeading(3, 255);
        Note.AddBreak();
        Note.AddBoldTextRes(58);
        Note.AddBreak();
        WriteAxialShearLines("k", R.Nk, R.Vk);
        Note.AddBreak();
        NoteEC3.WriteMomentBoltsServiceCheck(G, B, 0, VSer, 0, C.GammaM3ser);
        if (TensionSer) {
            Note.AddBoldTextRes(124);
            NoteEC3.WriteBoltTensionShearServiceCheck(G, B, R.Nk, C.GammaM2);
        }
    } else if (TensionSer) {
        WriteServiceTension();
    }
}

void TLumavetColumnNoteEC3::WriteBlockTearing()
{
    TLumavetColumnEC3& C = EC3();
    const TResultsLumavetColumnEC3& R = *C.Results;
    const TResultsProfileOnBlockTearingEC3& Block = R.BlockTearingResults();
    Note.AddBreak();
    Note.AddChapterRes(283);
    if (ShortResults) {
        NoteEC3.WriteConcentricBlockTearingCheckShort(Block, R.Vd);
        return;
    }
    Note.AddBoldTextRes(57);
    WriteForceLines("", Format("V{0} = V{Ed} = %s", WithUnit(qForce, R.Vd)), "", 0, 0);
    Note.AddBreak();
    NoteEC3.WriteConcentricBlockTearingCheck(static_cast<const TBoltsGroupEC3&>(*C.Bolts), Block, C.GammaM2,
                                             C.GammaM0, C.BlockTearingEndDistance(R.Vd), C.Plate->Thickness,
                                             Fu(C.Plate->Material), Fy(C.Plate->Material), R.Vd);
}

void TLumavetColumnNoteEC3::WriteShearWeldChecks(const TResultsShearWeldsEC3& W, double N0, double V0)
{
    WriteShearWeldStresses(W, N0, V0);
    WriteShearWeldLimits(W);
}

void TLumavetColumnNoteEC3::WriteShearWeldLimits(const TResultsShearWeldsEC3& W)
{
    // The strength the check took: the weaker of plate and beam.
    const double fu = W.Fu;
    const double GammaM2 = EC3().GammaM2;
    Note.AddTextRes(86);
    Note.AddFormula(Format("%s = %s", "@b{w}", Units ? Units->FormatValue(qRatio, W.BetaW) : std::string()));
    if (!IsZero(W.SigmaPerp)) {
        Note.AddBreak();
        Note.AddCheck("|@s{@^}| @Ł 0.9*f{u}/@g{M2}", qStress, W.SigmaPerp, 0.9 * fu / GammaM2, W.SigmaPerpRatio, true,
                      false);
    }
    if (IsZero(W.Sigma) && IsZero(W.TauPar)) return;
    Note.AddBreak();
    Note.AddCheck(CombinedWeldSymbols(W) + " @Ł f{u}/(@b{w}*@g{M2})", qStress, W.Reduced, fu / (W.BetaW * GammaM2),
                  W.Ratio, false, false);
}
