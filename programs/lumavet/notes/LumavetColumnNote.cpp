#include "LumavetColumnNote.h"

#include <cmath>

#include "Global.h"
#include "Numbers.h"
#include "Unit.h"

namespace
{
std::string H(uint8_t Quantity, double Value) { return Units ? Units->FormatWithUnitHtml(Quantity, Value) : std::string(); }
} // namespace

std::string TLumavetColumnNote::WithUnit(uint8_t Quantity, double Value) { return H(Quantity, Value); }

void TLumavetColumnNote::WriteAxialShearLines(const char* Index, double N, double V)
{
    WriteForceLines(Format("N{0} = N{%s} = %s", std::string(Index), H(qForce, N)),
                    Format("V{0} = V{%s} = %s", std::string(Index), H(qForce, V)),
                    "", 0, 0);
}

void TLumavetColumnNote::WriteLoadTables(const char* Index, const uint16_t (&Pictures)[3][2])
{
    const uint8_t Type = Connection.SupportPosition;
    const bool Known = Type >= ctGirderWeb && Type <= ctColumnWeb;
    const uint16_t Design = Known ? Pictures[Type - ctGirderWeb][0] : 0;
    const uint16_t Characteristic = Known ? Pictures[Type - ctGirderWeb][1] : 0;
    const TShearLoads& L = Connection.ShearLoads();
    TConnectionNote::WriteLoads();
    Note.AddBoldText(LoadNoteString(256) + "   " + EscapeHtml(L.NdCaseName));
    const std::string N = Format("N{%s} =", std::string(Index)), V = Format("V{%s} =", std::string(Index));
    WriteLoadsTable(N.c_str(), V.c_str(), L.Nd, L.Vd, Design);
    if (Connection.Category == 1) {
        Note.AddBreak();
        Note.AddBoldText(LoadNoteString(257) + "   " + EscapeHtml(L.NkCaseName));
        WriteLoadsTable("N{k} =", "V{k} =", L.Nk, L.Vk, Characteristic);
        Note.AddBreak();
    }
}

TLumavetColumnNote::TLumavetColumnNote(TLumavetColumn& AConnection, bool AShortData, bool AShortWarnings,
                                       bool AShortResults)
    : TConnectionNote(AShortData, AShortWarnings, AShortResults), Connection(AConnection),
      Results(AConnection.BaseResults())
{
}

std::string TLumavetColumnNote::CodeName() const
{
    return dynamic_cast<const TLumavetColumnPN90*>(&Connection) ? "PN-90/B-03200" : "EN 1993-1-8:2006";
}

bool TLumavetColumnNote::IsZero(double Value) { return std::abs(Value) <= 1e-11; }

void TLumavetColumnNote::WriteHeader()
{
    const double Ratio = TitleRatio(Results.Ratios);
    switch (Connection.SupportPosition) {
    case ctGirderWeb: Note.AddTitleTable(GirderProgramText, 3030, 1762, Ratio, CodeName()); break;
    case ctColumnFlange: Note.AddTitleTable(ColumnProgramText, 3031, 1787, Ratio, CodeName()); break;
    case ctColumnWeb: Note.AddTitleTable(ColumnProgramText, 3031, 1788, Ratio, CodeName()); break;
    default: break;
    }
}

void TLumavetColumnNote::WriteDrawing()
{
    switch (Connection.SupportPosition) {
    case ctGirderWeb: Note.AddImage("./LumavetDraw.bmp"); break;
    case ctColumnFlange:
    case ctColumnWeb: Note.AddImage("./ZintoraDraw.bmp"); break;
    default: break;
    }
}

void TLumavetColumnNote::WriteMemberTable(uint16_t TitleId, const std::string& Index, TProfile& Member)
{
    if (ShortData)
        WriteElementTableRes(TitleId, Member);
    else
        WriteSectionTableRes(TitleId, Index, Member);
}

uint16_t TLumavetColumnNote::BoltTitleId() const
{
    switch (Connection.SupportPosition) {
    case ctGirderWeb: return 3028;
    case ctColumnFlange: return 311;
    case ctColumnWeb: return 3029;
    default: return 0;
    }
}

double TLumavetColumnNote::MainBearingThickness() const
{
    const TProfile& Main = *Connection.MainProfile;
    return Connection.SupportPosition == ctColumnFlange ? Main.FlangeThickness : Main.WebThickness;
}

void TLumavetColumnNote::WriteData()
{
    TLumavetColumn& C = Connection;
    TConnectionNote::WriteData();
    switch (C.SupportPosition) {
    case ctGirderWeb: WriteMemberTable(14, "p", *C.MainProfile); break;
    case ctColumnFlange:
    case ctColumnWeb: WriteMemberTable(15, "c", *C.MainProfile); break;
    default: break;
    }
    Note.AddBreak();
    WriteMemberTable(13, "b", *C.BeamProfile);
    Note.AddBreak();
    WritePlateTable(17, *C.Plate, "p", 380);
    Note.AddBreak();
    if (const uint16_t Title = BoltTitleId()) Note.AddHeading(4, Title);
    WriteBoltData(*C.Bolts);
    Note.AddBreak();
    Note.AddHeading(4, 24);
    if (C.ShearWelds->FlangeWelds) Note.AddDataRow("a{f}", qLength, C.ShearWelds->Af, 326, "");
    Note.AddDataRow("a{w}", qLength, C.ShearWelds->Aw, 327, "");
    if (const auto* EC3 = dynamic_cast<const TLumavetColumnEC3*>(&C)) {
        Note.AddBreak();
        WritePartialFactors(EC3->GammaM0, EC3->GammaM2, EC3->GammaM3, EC3->GammaM3ser, C.Category);
    }
}

void TLumavetColumnNote::WriteWarnings()
{
    WriteWarningList(*Connection.Messages);
}

void TLumavetColumnNote::WriteResults()
{
    TConnectionNote::WriteResults();
}

void TLumavetColumnNote::WriteShearWeldAreas(const TResultsShearWelds& Record)
{
    const TProfile& Beam = *Connection.BeamProfile;
    const TShearWelds& Welds = *Connection.ShearWelds;
    const double Lp = Connection.Plate->Length;
    const std::string Tw = H(qLength, Beam.WebThickness), R = H(qLength, Beam.RootRadius),
                      Af = H(qLength, Welds.Af);
    std::string Symbols, Numbers;
    auto FlangeWeld = [&](uint16_t TextId, const char* Name, double FlangeWidth, double Area) {
        const bool ByPlate = FlangeWidth >= Lp;
        Note.AddFormulaRes(TextId);
        Note.AddFormula(Format(std::string(Name) + " = (%s-t{wb}-2*r{b})*a{f} = (%s-%s-2*%s)*%s = %s",
                               ByPlate ? "l{p}" : "b{fb}", H(qLength, ByPlate ? Lp : FlangeWidth), Tw, R, Af,
                               H(qArea, Area)));
        Symbols += std::string(Name) + "+";
        Numbers += H(qArea, Area) + "+";
    };
    Note.AddHeading(4, 388);
    if (Connection.UpperFlangeWelded()) FlangeWeld(389, "A{wfu}", Beam.FlangeWidth, Record.Awfu);
    if (Connection.LowerFlangeWelded()) FlangeWeld(390, "A{wfl}", Beam.FlangeWidth2, Record.Awfl);
    Note.AddTextRes(375);
    Note.AddFormula(Format("A{ww} = %s", H(qArea, Record.Aww)));
    Note.AddTextRes(376);
    if (Symbols.empty())
        Note.AddFormula(Format("A{w} = %s", H(qArea, Record.Aw)));
    else
        Note.AddFormula(Format("A{w} = %s = %s = %s", Symbols + "A{ww}", Numbers + H(qArea, Record.Aww),
                               H(qArea, Record.Aw)));
}

void TLumavetColumnNote::WriteWeldChapterTitle()
{
    Note.AddBreak();
    Note.AddBreak();
    Note.AddChapterRes(320);
    Note.AddBreak();
}

void TLumavetColumnNote::WriteWeldForcesAndAreas(const char* Index, double N0, double V0,
                                                 const TResultsShearWelds& Record)
{
    Note.AddBoldTextRes(59);
    WriteAxialShearLines(Index, N0, V0);
    Note.AddBreak();
    WriteShearWeldAreas(Record);
}

void TLumavetColumnNote::WriteShearWeldStresses(const TResultsShearWelds& W, double N0, double V0)
{
    Note.AddFormulaRes(178);
    Note.AddFormula(Format("%s = %s/%s = %s", "@s = N{0}/A{w}", H(qForce, N0), H(qArea, W.Aw), H(qStress, W.Sigma)));
    Note.AddFormulaRes(93);
    Note.AddFormula(Format("%s = %s/@Ö2 = %s", "@s{@^} = @s/@Ö2", H(qStress, W.Sigma), H(qStress, W.SigmaPerp)));
    Note.AddFormulaRes(94);
    Note.AddFormula(Format("%s = %s/@Ö2 = %s", "@t{@^} = @s/@Ö2", H(qStress, W.Sigma), H(qStress, W.TauPerp)));
    Note.AddFormulaRes(95);
    Note.AddFormula(Format("%s = %s/%s = %s", "@t{II} = V{0}/A{ww}", H(qForce, V0), H(qArea, W.Aww),
                           H(qStress, W.TauPar)));
}

std::string TLumavetColumnNote::CombinedWeldSymbols(const TResultsShearWelds& W)
{
    const bool Perp = !IsZero(W.SigmaPerp), TauPerp = !IsZero(W.TauPerp), TauPar = !IsZero(W.TauPar);
    const bool Shear = TauPerp || TauPar;
    std::string Text = "@Ö[";
    if (Perp) Text += "@s{@^}{^2}";
    if (Perp && Shear) Text += "+";
    if (Shear) Text += "3*(";
    if (TauPerp) Text += "@t{@^}{^2}";
    if (TauPerp && TauPar) Text += "+";
    if (TauPar) Text += "@t{II}{^2}";
    if (Shear) Text += ")";
    return Text + "]";
}
