#include "LumavetColumnNotePN90.h"

#include <algorithm>
#include <stdexcept>

#include "Global.h"
#include "Numbers.h"
#include "SteelMaterial.h"
#include "Unit.h"

namespace
{
double Fd(const std::unique_ptr<TSteelMaterial>& Material)
{
    const auto* Typed = dynamic_cast<const TSteelMaterialPN90*>(Material.get());
    return Typed ? Typed->Fd : 0.0;
}
} // namespace

TLumavetColumnNotePN90::TLumavetColumnNotePN90(TLumavetColumn& AConnection, bool AShortData, bool AShortWarnings,
                                               bool AShortResults)
    : TLumavetColumnNote(AConnection, AShortData, AShortWarnings, AShortResults), NotePN90(Note)
{
    if (!dynamic_cast<TLumavetColumnPN90*>(&AConnection))
        throw std::invalid_argument("the PN-90 report needs a PN-90 beam-plate connection");
}

TLumavetColumnPN90& TLumavetColumnNotePN90::PN90() const { return static_cast<TLumavetColumnPN90&>(Connection); }

void TLumavetColumnNotePN90::WriteLoads()
{
    static const uint16_t Pictures[3][2] = {{1775, 1776}, {1801, 1802}, {1805, 1806}};
    WriteLoadTables("d", Pictures);
}

void TLumavetColumnNotePN90::WriteResults()
{
    TLumavetColumnNote::WriteResults();
    if (BoltTitleId() != 0) WriteBolts();

    const TResultsLumavetColumnPN90& R = *PN90().Results;
    WriteWeldChapterTitle();
    WriteWeldForcesAndAreas("d", R.Nd, R.Vd, R.ShearWeldsResults());
    Note.AddBreak();
    WriteShearWeldChecks(R.ShearWeldsResults(), R.Nd, R.Vd);
}

void TLumavetColumnNotePN90::WriteBolts()
{
    TLumavetColumnPN90& C = PN90();
    const TResultsLumavetColumnPN90& R = *C.Results;
    const TResultsBoltsBendingPN90& B = R.BoltsResults();
    const auto& G = static_cast<const TBoltsGroupPN90&>(*C.Bolts);
    const uint8_t Category = C.Category;
    const bool CategoryB = Category == 1;
    const bool Tension = TensionCountedPN90(B.S_t);
    const bool TensionSer = CategoryB && TensionCountedPN90(B.S_t_ser);

    Note.AddChapterRes(BoltTitleId());
    Note.AddBreak();
    if (ShortResults) {
        Note.AddHeading(3, 254);
        NotePN90.WriteMomentBoltsCheckShort(Category, B);
        if (Tension) NotePN90.WriteBoltTensionShearCheckShort(false, B);
        Note.AddBreak();
        if (CategoryB) {
            Note.AddHeading(3, 255);
            Note.AddBreak();
            NotePN90.WriteMomentBoltsServiceCheckShort(B);
            if (TensionSer) NotePN90.WriteBoltTensionShearCheckShort(true, B);
        }
        return;
    }

    NotePN90.WriteBoltResistances(Category, G, Fd(C.MainProfile->Material), Fd(C.Plate->Material),
                                  MainBearingThickness(), C.Plate->Thickness, B, true);
    Note.AddBreak();
    Note.AddHeading(3, 254);
    Note.AddBreak();
    Note.AddBoldTextRes(58);
    Note.AddBreak();
    WriteAxialShearLines("d", R.Nd, R.Vd);
    Note.AddBreak();
    NotePN90.WriteShearBoltsCheck(Category, G, B, R.Vd);
    Note.AddBreak();
    if (Tension) {
        Note.AddBoldTextRes(124);
        Note.AddBreak();
        NotePN90.WriteBoltTensionShearCheck(false, G, R.Nd, B);
        Note.AddBreak();
    }
    if (CategoryB) {
        Note.AddHeading(3, 255);
        Note.AddBreak();
        Note.AddBoldTextRes(58);
        Note.AddBreak();
        WriteAxialShearLines("k", R.Nk, R.Vk);
        Note.AddBreak();
        NotePN90.WriteShearBoltsServiceCheck(G, B, R.Vk);
        Note.AddBreak();
        if (TensionSer) {
            Note.AddBoldTextRes(124);
            Note.AddBreak();
            NotePN90.WriteBoltTensionShearCheck(true, G, R.Nk, B);
        }
    }
}

void TLumavetColumnNotePN90::WriteShearWeldChecks(const TResultsShearWeldsPN90& W, double N0, double V0)
{
    const double fd = std::min(Fd(Connection.Plate->Material), Fd(Connection.BeamProfile->Material));
    WriteShearWeldStresses(W, N0, V0);
    const std::string Symbols = CombinedWeldSymbols(W);
    Note.AddTextRes(86);
    Note.AddFormula(Format("%s = %s", "@c", Units ? Units->FormatValue(qRatio, W.Kappa) : std::string()));
    if (!IsZero(W.SigmaPerp)) {
        Note.AddBreak();
        Note.AddCheck("|@s{@^}| @Ł f{d}", qStress, W.SigmaPerp, fd, W.SigmaPerpRatio, true, false);
    }
    if (!IsZero(W.Sigma) || !IsZero(W.TauPar)) {
        Note.AddBreak();
        Note.AddCheck("@c*" + Symbols + " @Ł f{d}", qStress, W.Kappa * W.Reduced, fd, W.Ratio, false, false);
    }
    Note.AddBreak();
}
