#include "PekoralNote.h"

#include "Global.h"
#include "Unit.h"

namespace
{
constexpr uint16_t GussetPicture = 413;
constexpr uint16_t ChordPlatePicture = 748;
constexpr uint16_t sTitle = 4;
constexpr uint16_t sBoltLever = 190;
constexpr uint16_t sWeldLever = 191;
constexpr uint16_t sForcesOnBolts = 58, sUltimate = 254, sService = 255;

std::string LengthCell(double Value)
{
    return "<td>" + (Units ? Units->FormatWithUnitHtml(qLength, Value) : std::string()) + "</td>";
}
} // namespace

std::string TPekoralNote::F(uint8_t Quantity, double Value)
{
    return Units ? Units->FormatWithUnitHtml(Quantity, Value) : std::string();
}

uint16_t TPekoralNote::TitlePicture() const
{
    const TDiagonal& Bar = *Joint.Diagonal;
    const uint8_t S = Bar.Profile->Series;
    if (S >= 27 && S <= 32)
    {
        if (Bar.Position == 0 || Bar.Position == 2) return 540;
        if (Bar.Position == 1 || Bar.Position == 3) return 542;
        return 0;
    }
    if (S >= 33 && S <= 44) return 541;
    if (S >= 45 && S <= 49) return 543;
    return 0;
}

void TPekoralNote::WriteHeader()
{
    // Reading refuses the other bar families, so a bar without a picture writes no block.
    if (const uint16_t Picture = TitlePicture())
        Note.AddTitleTable(ProgramText, sTitle, Picture, TitleRatio(Results.Ratios), CodeName());
}

std::string TPekoralNote::ForceName(bool Characteristic) const
{
    return Characteristic ? std::string("N{k}") : "N{" + Design() + "}";
}

void TPekoralNote::WriteBarBoltForceLines(bool Characteristic, double e0, double M)
{
    const double N = Characteristic ? Results.Nk : Results.Nd;
    const std::string V0 = "V{0} = " + ForceName(Characteristic);
    if (Joint.BarBolts->IsFullPinned)
    {
        WriteForces("", V0, 0, N, 0, 0, "", 0);
        return;
    }
    WriteForces("", V0, 0, N, M, e0, "M{0} = V{0}*e{0}", sBoltLever);
}

void TPekoralNote::WriteGussetBoltForceLines(bool Characteristic, double e0, double M)
{
    const std::string N = ForceName(Characteristic);
    const double Force = Characteristic ? Results.Nk : Results.Nd;
    const double Along = Characteristic ? Results.NkCos : Results.NdCos;
    const double Across = Characteristic ? Results.NkSin : Results.NdSin;
    const std::string Alpha = F(qAngle, Joint.Alpha), Value = F(qForce, Force);
    const std::string NLine = Format("N{0} = %s*cos(@a) = %s*cos(%s) = %s", N, Value, Alpha, F(qForce, Along));
    const std::string VLine = Format("V{0} = %s*sin(@a) = %s*sin(%s) = %s", N, Value, Alpha, F(qForce, Across));
    if (Joint.PlateBolts->IsFullPinned)
    {
        // A pinned group: the force across the chord first, then the one along it.
        WriteForceLines("", VLine, "", 0, 0);
        WriteForceLines(NLine, "", "", 0, 0);
        return;
    }
    WriteForceLines(NLine, VLine, Format("M{0} = %s*e{0} = %s*%s = %s", N, Value, F(qLength, e0), F(qMoment, M)),
                    e0, sBoltLever);
}

void TPekoralNote::WriteBoltChapter(uint16_t Title, bool Gusset, double e0, double M, double MSer,
                                    const TBoltWriters& Writers)
{
    const bool Service = Joint.Category == 1;
    Note.AddChapterRes(Title);
    if (ShortResults)
    {
        Note.AddHeading(3, sUltimate);
        Writers.Short();
        if (Service)
        {
            Note.AddHeading(3, sService);
            Writers.ShortService();
        }
        return;
    }
    Writers.Resistances();
    Note.AddBreak();
    for (const bool Characteristic : {false, true})
    {
        if (Characteristic && !Service)
            break;
        Note.AddHeading(3, Characteristic ? sService : sUltimate);
        Note.AddBoldTextRes(sForcesOnBolts);
        if (Gusset)
            WriteGussetBoltForceLines(Characteristic, e0, Characteristic ? MSer : M);
        else
            WriteBarBoltForceLines(Characteristic, e0, Characteristic ? MSer : M);
        Note.AddBreak();
        (Characteristic ? Writers.ServiceCheck : Writers.Check)();
    }
}

double TPekoralNote::BarWeldForce() const
{
    return Joint.Diagonal->SectionCount() == 2 ? Results.Nd / 2 : Results.Nd;
}

void TPekoralNote::WriteBarWeldForceLines(double e, double M)
{
    const std::string Nd = ForceName(false);
    const double N = BarWeldForce();
    const std::string NLine = Joint.Diagonal->SectionCount() == 2
                                  ? Format("N{0} = 0.5*%s = 0.5*%s = %s", Nd, F(qForce, Results.Nd), F(qForce, N))
                                  : Format("N{0} = %s = %s", Nd, F(qForce, N));
    WriteForceLines(NLine, "", Format("M{0} = N{0}*e{0} = %s*%s = %s", F(qForce, N), F(qLength, e), F(qMoment, M)),
                    e, sWeldLever);
}

void TPekoralNote::WriteGussetWeldForceLines(double k, double e, double M)
{
    const std::string Nd = ForceName(false), Alpha = F(qAngle, Joint.Alpha), Value = F(qForce, Results.Nd);
    const std::string Share = k == 1 ? std::string() : "0.5*";
    WriteForceLines(
        Format("N{0} = %s%s*sin(@a) = %s%s*sin(%s) = %s", Share, Nd, Share, Value, Alpha, F(qForce, k * Results.NdSin)),
        Format("V{0} = %s%s*cos(@a) = %s%s*cos(%s) = %s", Share, Nd, Share, Value, Alpha, F(qForce, k * Results.NdCos)),
        Format("M{0} = %s%s*e{0} = %s%s*%s = %s", Share, Nd, Share, Value, F(qLength, e), F(qMoment, M)), e,
        sWeldLever);
}

TPekoralNote::TPekoralNote(TPekoral& AJoint, bool AShortData, bool AShortWarnings, bool AShortResults)
    : TConnectionNote(AShortData, AShortWarnings, AShortResults), Joint(AJoint), Results(AJoint.BaseResults())
{
}

void TPekoralNote::WriteDrawing()
{
    Note.AddImage(DrawingFile);
}

void TPekoralNote::WriteGussetTable()
{
    const TTrussPlate& P = *Joint.Plate;
    // Saved first: a folder that cannot be written throws before any line is appended.
    const std::string Picture = SaveResourceBitmap(Note.LibraryName, GussetPicture);
    auto& Lines = Note.Lines;
    Lines.push_back("<table width=\"100%\" border=\"1\">");
    Lines.push_back("<tr align=center>");
    Lines.push_back("<td colspan=\"8\"><b>" + ToIso88592(LoadNoteString(17)) + "</b></td>");
    Lines.push_back("</tr>");
    Lines.push_back("<tr align=center>");
    Lines.push_back("<td rowspan=\"2\">" + (Picture.empty() ? std::string() : "<img src=\"" + Picture + "\"/>") +
                    "</td>");
    for (const char* Header : {"h<sub>p</sub>", "l<sub>p</sub>", "t<sub>p</sub>", "c<sub>1</sub>", "c<sub>2</sub>",
                               "c<sub>3</sub>", "c<sub>4</sub>"})
        Lines.push_back(std::string("<td>") + Header + "</td>");
    Lines.push_back("</tr>");
    Lines.push_back("<tr align=center>");
    for (const double Value : {P.Height, P.Length, P.Thickness, P.Cut1, P.Cut2, P.Cut3, P.Cut4})
        Lines.push_back(LengthCell(Value));
    AddMaterialRows(*P.Material);
    Lines.push_back("</tr>");
    Lines.push_back("</table>");
}

void TPekoralNote::WriteData()
{
    TPekoral& J = Joint;
    TConnectionNote::WriteData();
    if (ShortData)
        WriteElementTableRes(12, *J.Diagonal->Profile);
    else
        WriteSectionTableRes(12, "", *J.Diagonal->Profile);
    Note.AddBreak();
    Note.AddDataRow("@a", qAngle, J.Alpha, 291, "");
    Note.AddDataRow("d{x}", qLength, J.Dx, 287, "");
    Note.AddDataRow("d{z}", qLength, J.Dz, 288, "");
    Note.AddBreak();
    WriteGussetTable();
    Note.AddBreak();
    TTrussMainElement& Chord = *J.MainElement;
    if (Chord.IsPlate())
        WritePlateTable(241, *Chord.Plate, "pm", ChordPlatePicture);
    else if (ShortData)
        WriteElementTableRes(241, *Chord.Profile);
    else
        WriteSectionTableRes(241, "m", *Chord.Profile);
    Note.AddBreak();
    if (J.BarJointKind == jkBolts) {
        Note.AddHeading(4, 97);
        WriteBoltData(*J.BarBolts);
        Note.AddBreak();
    }
    if (J.PlateJointKind == jkBolts) {
        Note.AddHeading(4, 98);
        WriteBoltData(*J.PlateBolts);
        Note.AddBreak();
    }
    if (J.BarJointKind == jkWelds || J.PlateJointKind == jkWelds) {
        Note.AddHeading(4, 24);
        if (J.BarJointKind == jkWelds) Note.AddDataRow("a{bp}", qLength, J.BarWelds->Throat, 232, "");
        if (J.PlateJointKind == jkWelds)
            Note.AddDataRow("a{pm}", qLength, J.PlateWeld->Throat, J.PlateWeld->Kind == 1 ? 234 : 233, "");
    }
    if (const auto* EC3 = dynamic_cast<const TPekoralEC3*>(&J)) {
        Note.AddBreak();
        Note.AddBreak();
        WritePartialFactors(EC3->GammaM0, EC3->GammaM2, EC3->GammaM3, EC3->GammaM3ser, J.Category);
    }
}

void TPekoralNote::WriteWarnings()
{
    WriteWarningList(*Joint.Messages);
}
