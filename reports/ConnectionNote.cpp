#include "ConnectionNote.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <numbers>
#include <stdexcept>

#include "BoltsGroup.h"
#include "GeometryMessages.h"
#include "Global.h"
#include "Numbers.h"
#include "Plate.h"
#include "Profile.h"
#include "RatioMarks.h"
#include "SteelMaterial.h"
#include "Unit.h"

namespace {

constexpr uint16_t StiffenerPicture = 387;

// The relation signs in the report's mark-up, as the full warning sentence writes them.
constexpr const char* kMarkGreater = " @> ";
constexpr const char* kMarkGreaterEqual = " @ł ";
constexpr const char* kMarkLess = " @< ";
constexpr const char* kMarkLessEqual = " @Ł ";

std::string WithUnitHtml(uint8_t Quantity, double Value)
{
    return Units ? Units->FormatWithUnitHtml(Quantity, Value) : std::string();
}

std::string Cell(const std::string& Text) { return "<td>" + Text + "</td>"; }

// The exported picture as an img tag, or nothing for picture 0.
std::string ImageOf(uint16_t Id)
{
    const std::string Source = SaveResourceBitmap("VedoBmp", Id);
    return Source.empty() ? std::string() : "<img src=\"" + Source + "\"/>";
}

// The material every table needs; a member without one is a programming error, found before
// the first line is appended.
TSteelMaterial& MaterialOf(TSteelMaterial* Material, const char* Operation)
{
    if (!Material) throw std::invalid_argument(std::string(Operation) + ": the member has no material");
    return *Material;
}

} // namespace

TConnectionNote::TConnectionNote(bool AShortData, bool AShortWarnings, bool AShortResults)
    : Note("VedoBmp"), ShortData(AShortData), ShortWarnings(AShortWarnings), ShortResults(AShortResults)
{
}

TConnectionNote::~TConnectionNote() = default;

void TConnectionNote::WriteForces(const std::string& NName, const std::string& VName, double N, double V, double M,
                                  double e0, const std::string& MName, uint16_t EccTextId)
{
    // Put together piece by piece: a name is never a format pattern.
    if (!NName.empty()) {
        Note.AddTextRes(54);
        Note.AddFormula(NName + " = " + WithUnitHtml(qForce, N));
    }
    if (!VName.empty()) {
        Note.AddTextRes(55);
        Note.AddFormula(VName + " = " + WithUnitHtml(qForce, V));
    }
    if (EccTextId != 0) {
        Note.AddTextRes(EccTextId);
        Note.AddFormula("e{0} = " + WithUnitHtml(qLength, e0));
    }
    if (!MName.empty()) {
        Note.AddTextRes(68);
        Note.AddFormula(MName + " = " + WithUnitHtml(qForce, V) + "*" + WithUnitHtml(qLength, e0) + " = " +
                        WithUnitHtml(qMoment, M));
    }
}

void TConnectionNote::WriteForceLines(const std::string& NLine, const std::string& VLine, const std::string& MLine,
                                      double e0, uint16_t EccTextId)
{
    if (!NLine.empty()) {
        Note.AddTextRes(54);
        Note.AddFormula(NLine);
    }
    if (!VLine.empty()) {
        Note.AddTextRes(55);
        Note.AddFormula(VLine);
    }
    if (EccTextId != 0) {
        Note.AddTextRes(EccTextId);
        Note.AddFormula("e{0} = " + WithUnitHtml(qLength, e0));
    }
    if (!MLine.empty()) {
        Note.AddTextRes(68);
        Note.AddFormula(MLine);
    }
}

void TConnectionNote::WriteAxisForces(const std::string& Index, const std::string& AngleSymbol, double N, double V,
                                      double M, double Angle, bool WriteN, bool WriteV, bool WriteM)
{
    const double Radians = Angle * std::numbers::pi / 180;
    const double s = std::sin(Radians), c = std::cos(Radians);
    const std::string a = WithUnitHtml(qAngle, Angle);
    if (WriteN) {
        Note.AddTextRes(54);
        Note.AddFormula(Format("N{0} = N{%s}*cos(%s) + V{%s}*sin(%s) = %s*cos(%s) + %s*sin(%s) = %s", Index,
                               AngleSymbol, Index, AngleSymbol, WithUnitHtml(qForce, N), a, WithUnitHtml(qForce, V), a,
                               WithUnitHtml(qForce, N * c + V * s)));
    }
    if (WriteV) {
        Note.AddTextRes(55);
        Note.AddFormula(Format("V{0} = -N{%s}*sin(%s) + V{%s}*cos(%s) = -(%s)*sin(%s) + %s*cos(%s) = %s", Index,
                               AngleSymbol, Index, AngleSymbol, WithUnitHtml(qForce, N), a, WithUnitHtml(qForce, V), a,
                               WithUnitHtml(qForce, -N * s + V * c)));
    }
    if (WriteM) {
        Note.AddTextRes(68);
        Note.AddFormula(Format("M{0} = M{%s}= %s", Index, WithUnitHtml(qMoment, M)));
    }
}

void TConnectionNote::WriteData()
{
    Note.AddHeading(2, 25);
    Note.AddBreak();
}

void TConnectionNote::WriteWarnings()
{
    Note.AddHeading(2, 26);
    Note.AddBreak();
}

double TitleRatio(const std::vector<double>& Ratios)
{
    double Largest = 0.0;
    bool NotComputed = false;
    for (const double Ratio : Ratios) {
        if (std::isnan(Ratio))
            NotComputed = true;
        else if (!std::isfinite(Ratio) || Ratio < 0.0)
            return std::numeric_limits<double>::infinity(); // as TResults::MaxRatio: never passes
        else
            Largest = std::max(Largest, Ratio);
    }
    return NotComputed && IsPassedRatio(Largest) ? kNotComputed : Largest;
}

const char* RelationMarkup(uint8_t Relation)
{
    switch (Relation) {
    case relGreater: return kMarkGreater;
    case relGreaterEqual: return kMarkGreaterEqual;
    case relLess: return kMarkLess;
    case relLessEqual: return kMarkLessEqual;
    default: return "";
    }
}

std::string TConnectionNote::WarningCondition(const TError& Error) const
{
    if (!ShortWarnings) return Error.GetReportText();
    if (!Units) return "";
    return Units->FormatWithUnitHtml(Error.Quantity, Error.Value1) + RelationMarkup(Error.Relation) +
           Units->FormatWithUnitHtml(Error.Quantity, Error.Value2);
}

void TConnectionNote::WriteWarningList(const TGeometryMessages& Messages)
{
    if (Messages.List.empty()) {
        Note.AddBreak();
        return;
    }
    TConnectionNote::WriteWarnings();
    for (const auto& Error : Messages.List)
        Note.AddWarningRow(Error->PictureId, LoadNoteString(Error->TextId), WarningCondition(*Error));
    Note.AddBreak();
}

void TConnectionNote::WriteLoads()
{
    Note.AddHeading(2, 27);
    Note.AddBreak();
}

void TConnectionNote::WriteResults()
{
    Note.AddHeading(2, 28);
    Note.AddBreak();
}

void WriteBoltClassRows(THTMLNote& Note, const TBolt& Bolt, bool Short)
{
    // A user bolt (class 17) carries a name of its user's choosing.
    if (Bolt.ClassIndex == 17)
        Note.AddDataTextRow(LoadNoteString(250), EscapeHtml(Bolt.Name), qFactor, 251, "");
    else
        Note.AddDataTextRow(LoadNoteString(240), EscapeHtml(Bolt.Name), qFactor, 42, "");
    if (!Short) {
        if (const auto* BoltPN90 = dynamic_cast<const TBoltPN90*>(&Bolt)) {
            Note.AddDataRow("R{e}", qStress, BoltPN90->Re, 45, "");
            Note.AddDataRow("R{m}", qStress, BoltPN90->Rm, 216, "");
        } else {
            // fyb and fub of EN 1993-1-8.
            Note.AddDataRow("f{yb}", qStress, Bolt.YieldStrength(), 45, "");
            Note.AddDataRow("f{ub}", qStress, Bolt.TensileStrength(), 216, "");
        }
    }
    Note.AddDataRow("d", qLength, Bolt.Diameter, 43, "");
}

void TConnectionNote::WriteBoltData(const TBoltsGroup& Group)
{
    if (!Group.Bolt) throw std::invalid_argument("TConnectionNote::WriteBoltData: the bolt group has no bolt");
    TBolt& Bolt = *Group.Bolt;
    const auto* BoltPN90 = dynamic_cast<const TBoltPN90*>(&Bolt);
    WriteBoltClassRows(Note, Bolt, ShortData);
    if (ShortData) return;

    Note.AddDataRow("d{0}", qLength, Bolt.HoleDiameter(), 44, "");
    Note.AddDataRow("A", qArea, Bolt.GrossArea(), 47, "");
    Note.AddDataRow("A{s}", qArea, Bolt.StressArea(), 46, "");
    Note.AddDataRow("w", qCount, Group.Rows, 49, "");
    Note.AddDataRow("k", qCount, Group.Cols, 48, "");
    // The two codes name the same distances differently.
    const bool PN90 = BoltPN90 != nullptr;
    Note.AddDataRow(PN90 ? "a{1}" : "e{1}", qLength, Group.EndDistance, 53, "");
    Note.AddDataRow(PN90 ? "a{2}" : "e{2}", qLength, Group.EdgeDistance, 52, "");
    Note.AddDataRow(PN90 ? "a" : "p{1}", qLength, Group.RowSpacing, 50, "");
    Note.AddDataRow(PN90 ? "a{3}" : "p{2}", qLength, Group.ColumnSpacing, 51, "");
}

void TConnectionNote::RestartDocument()
{
    Note.Lines.clear();
    Note.BeginDocument();
}

void TConnectionNote::SaveNote() { Note.EndDocument(); }

void TConnectionNote::WriteProjectInfo()
{
    auto& Lines = Note.Lines;
    Lines.push_back("<table width=\"100%\" border=\"1\">");
    Lines.push_back("<tr align=center>");
    Lines.push_back("<td width=\"20%\">" + ToIso88592(LoadNoteString(242)) + "</td>");
    Lines.push_back("<td width=\"70%\">" + EscapeHtml(ProjectInfo.Office) + "</td>");
    // The project-information dialog keeps the logo in the report folder under its own name.
    if (ProjectInfo.LogoExist)
        Lines.push_back("<td width=\"10%\" rowspan=\"5\"><img src=\"./" + EscapeHtml(ProjectInfo.Logo) +
                        "\"/></td>");
    const struct
    {
        uint16_t Label;
        const std::string& Value;
    } Rows[] = {
        {243, ProjectInfo.Investor},
        {244, ProjectInfo.ProjectName},
        {246, ProjectInfo.Designer},
        {247, ProjectInfo.Verified},
    };
    for (const auto& Row : Rows) {
        Lines.push_back("</tr>");
        Lines.push_back("<tr align=center>");
        Lines.push_back(Cell(ToIso88592(LoadNoteString(Row.Label))));
        Lines.push_back(Cell(EscapeHtml(Row.Value)));
    }
    Lines.push_back("</tr>");
    Lines.push_back("</table>");
}

void TConnectionNote::WriteElementTable(const std::string& Title, TProfile& Profile)
{
    TSteelMaterial& Material = MaterialOf(Profile.Material.get(), "TConnectionNote::WriteElementTable");
    const std::string Name = EscapeHtml(Profile.FindCatalogueName());
    const std::string Icon = ImageOf(SectionIconBitmapId(Profile.Series));
    auto& Lines = Note.Lines;
    Lines.push_back("<TABLE WIDTH=100% BORDER=1 BORDERCOLOR=\"#000000\" CELLPADDING=4 CELLSPACING=0>");
    Lines.push_back("<TR>");
    Lines.push_back("<TD COLSPAN=3 WIDTH=100% VALIGN=TOP>");
    Lines.push_back("<P ALIGN=CENTER>" + ToIso88592(Title) + "</P>");
    Lines.push_back("</TD>");
    Lines.push_back("</TR>");
    Lines.push_back("<TR VALIGN=TOP>");
    Lines.push_back("<TD WIDTH=20%>");
    Lines.push_back("<P ALIGN=CENTER>" + Icon + "</P>");
    Lines.push_back("</TD>");
    Lines.push_back("<TD WIDTH=40%>");
    Lines.push_back("<P ALIGN=CENTER>" + Name + "</P>");
    Lines.push_back("</TD>");
    Lines.push_back("<TD WIDTH=40%>");
    Lines.push_back("<P ALIGN=CENTER>" + EscapeHtml(Material.GradeName) + "</P>");
    Lines.push_back("</TD>");
    Lines.push_back("</TR>");
    Lines.push_back("</TABLE>");
}

void TConnectionNote::WriteElementTableRes(uint16_t TitleId, TProfile& Profile)
{
    WriteElementTable(LoadNoteString(TitleId), Profile);
}

void TConnectionNote::AddMaterialRows(TSteelMaterial& Material)
{
    auto& Lines = Note.Lines;
    auto* PN90 = dynamic_cast<TSteelMaterialPN90*>(&Material);
    auto* EC3 = dynamic_cast<TSteelMaterialEC3*>(&Material);
    Lines.push_back("</tr>");
    Lines.push_back("<tr align=center>");
    Lines.push_back("<td rowspan=\"2\">" + ToIso88592(LoadNoteString(29)) + "</td>");
    Lines.push_back(Cell(ToIso88592(LoadNoteString(240))));
    if (PN90) {
        Lines.push_back("<td>f<sub>d</sub></td>");
        Lines.push_back("<td>R<sub>e</sub></td>");
        Lines.push_back("<td>R<sub>m</sub></td>");
    } else {
        Lines.push_back("<td>f<sub>y</sub></td>");
        Lines.push_back("<td>f<sub>u</sub></td>");
    }
    Lines.push_back("</tr>");
    Lines.push_back("<tr  align=center>");
    Lines.push_back(Cell(EscapeHtml(Material.GradeName)));
    if (PN90) {
        Lines.push_back(Cell(WithUnitHtml(qStress, PN90->Fd)));
        Lines.push_back(Cell(WithUnitHtml(qStress, PN90->GetRe())));
        Lines.push_back(Cell(WithUnitHtml(qStress, PN90->Rm)));
    } else if (EC3) {
        Lines.push_back(Cell(WithUnitHtml(qStress, EC3->Fy)));
        Lines.push_back(Cell(WithUnitHtml(qStress, EC3->Fu)));
    } else {
        // A material of neither code has no strengths to show; the row keeps its cells.
        Lines.push_back(Cell(""));
        Lines.push_back(Cell(""));
    }
}

void TConnectionNote::WriteSectionTable(const std::string& Title, const std::string& Suffix, TProfile& Profile)
{
    TSteelMaterial& Material = MaterialOf(Profile.Material.get(), "TConnectionNote::WriteSectionTable");
    const std::string Name = EscapeHtml(Profile.FindCatalogueName());
    const std::string Picture = ImageOf(DimensionedSectionBitmapId(Profile.Series));
    const uint8_t F = Profile.Family;
    // The families drawn with flanges and a web: I/H, channel, angle, T and the double ones.
    const bool Flanged = F <= 3 || F == 6 || F == 7;
    const bool Rectangular = F == 4;
    const bool Round = F == 5;
    const std::string Close = Suffix + "</sub></td>";

    auto& Lines = Note.Lines;
    Lines.push_back("<table width=\"100%\" border=\"1\">");
    Lines.push_back("<tr align=center>");
    Lines.push_back("<td colspan=\"6\"><b>" + ToIso88592(Title) + " " + Name + "</b></td>");
    Lines.push_back("</tr>");
    Lines.push_back("<tr align=center>");
    Lines.push_back("<td rowspan=\"4\">" + Picture + "</td>");

    if (Flanged || Rectangular) Lines.push_back("<td>h<sub>" + Close);
    if (Round) Lines.push_back("<td>d<sub>" + Close);
    if (Flanged) Lines.push_back("<td>b<sub>f" + Close);
    if (Rectangular) Lines.push_back("<td>b<sub>" + Close);
    if (Flanged) Lines.push_back("<td>t<sub>f" + Close);
    if (Rectangular || Round) Lines.push_back("<td>t<sub>" + Close);
    if (Flanged) {
        Lines.push_back("<td>t<sub>w" + Close);
        Lines.push_back("<td>R<sub>" + Close);
    }

    Lines.push_back("</tr>");
    Lines.push_back("<tr align=center>");
    if (Flanged || Rectangular || Round) Lines.push_back(Cell(WithUnitHtml(qLength, Profile.Height)));
    if (Flanged || Rectangular) Lines.push_back(Cell(WithUnitHtml(qLength, Profile.FlangeWidth)));
    // The wall of a round tube is kept as its flange thickness.
    if (Flanged || Rectangular || Round) Lines.push_back(Cell(WithUnitHtml(qLength, Profile.FlangeThickness)));
    if (Flanged) {
        Lines.push_back(Cell(WithUnitHtml(qLength, Profile.WebThickness)));
        Lines.push_back(Cell(WithUnitHtml(qLength, Profile.RootRadius)));
    }

    Lines.push_back("</tr>");
    Lines.push_back("<tr align=center>");
    for (const char* Symbol : {"<td>A<sub>", "<td>J<sub>y0", "<td>J<sub>z0", "<td>y<sub>0", "<td>z<sub>0"})
        Lines.push_back(Symbol + Close);

    Lines.push_back("</tr>");
    Lines.push_back("<tr align=center>");
    Lines.push_back(Cell(MarkupToHtml(WithUnitHtml(qArea, Profile.SectionArea()))));
    Lines.push_back(Cell(MarkupToHtml(WithUnitHtml(qInertia, Profile.InertiaY()))));
    Lines.push_back(Cell(MarkupToHtml(WithUnitHtml(qInertia, Profile.InertiaZ()))));
    Lines.push_back(Cell(WithUnitHtml(qLength, Profile.CentroidAlongWidth())));
    Lines.push_back(Cell(WithUnitHtml(qLength, Profile.CentroidAlongHeight())));

    AddMaterialRows(Material);
    Lines.push_back("</tr>");
    Lines.push_back("</table>");
    Note.AddBreak();
}

void TConnectionNote::WriteSectionTableRes(uint16_t TitleId, const std::string& Suffix, TProfile& Profile)
{
    WriteSectionTable(LoadNoteString(TitleId), Suffix, Profile);
}

void TConnectionNote::WritePlateTable(uint16_t TitleId, const TPlate& Plate, const std::string& Suffix,
                                      uint16_t PictureId)
{
    // The stiffener picture shows the corner cut, which only a stiffener has: checked before
    // anything is written.
    const TStiff* Stiff = nullptr;
    if (PictureId == StiffenerPicture) {
        Stiff = dynamic_cast<const TStiff*>(&Plate);
        if (!Stiff)
            throw std::invalid_argument("TConnectionNote::WritePlateTable: picture 387 shows a stiffener, "
                                        "but the plate is not one");
    }
    TSteelMaterial& Material = MaterialOf(Plate.Material.get(), "TConnectionNote::WritePlateTable");
    const std::string Picture = ImageOf(PictureId);
    const std::string Close = Suffix + "</sub></td>";

    auto& Lines = Note.Lines;
    Lines.push_back("<table width=\"100%\" border=\"1\">");
    Lines.push_back("<tr align=center>");
    Lines.push_back("<td colspan=\"5\"><b>" + ToIso88592(LoadNoteString(TitleId)) + "</b></td>");
    Lines.push_back("</tr>");
    Lines.push_back("<tr align=center>");
    Lines.push_back("<td rowspan=\"2\">" + Picture + "</td>");
    Lines.push_back("<td>l<sub>" + Close);
    Lines.push_back("<td>h<sub>" + Close);
    Lines.push_back("<td>t<sub>" + Close);
    if (Stiff) Lines.push_back("<td>c<sub>" + Close);
    Lines.push_back("</tr>");
    Lines.push_back("<tr align=center>");
    Lines.push_back(Cell(WithUnitHtml(qLength, Plate.Length)));
    Lines.push_back(Cell(WithUnitHtml(qLength, Plate.Height)));
    Lines.push_back(Cell(WithUnitHtml(qLength, Plate.Thickness)));
    if (Stiff) Lines.push_back(Cell(WithUnitHtml(qLength, Stiff->Snip4)));
    AddMaterialRows(Material);
    Lines.push_back("</tr>");
    Lines.push_back("</table>");
}

void TConnectionNote::WriteThicknessTable(uint16_t TitleId, double Thickness, const std::string& Suffix,
                                          TSteelMaterial& Material, uint16_t PictureId)
{
    const std::string Picture = ImageOf(PictureId);
    auto& Lines = Note.Lines;
    Lines.push_back("<table width=\"100%\" border=\"1\">");
    Lines.push_back("<tr align=center>");
    Lines.push_back("<td colspan=\"5\"><b>" + ToIso88592(LoadNoteString(TitleId)) + "</b></td>");
    Lines.push_back("</tr>");
    Lines.push_back("<tr align=center>");
    Lines.push_back("<td rowspan=\"2\">" + Picture + "</td>");
    Lines.push_back("<td>t<sub>" + Suffix + "</sub></td>");
    Lines.push_back("</tr>");
    Lines.push_back("<tr align=center>");
    Lines.push_back(Cell(WithUnitHtml(qLength, Thickness)));
    AddMaterialRows(Material);
    Lines.push_back("</tr>");
    Lines.push_back("</table>");
}

void TConnectionNote::WritePartialFactors(double GammaM0, double GammaM2, double GammaM3, double GammaM3ser,
                                          uint8_t Category)
{
    Note.AddHeading(4, 272);
    Note.AddDataRow("@g{M0}", qFactor, GammaM0, 273, "");
    Note.AddDataRow("@g{M2}", qFactor, GammaM2, 273, "");
    if (Category != 0) {
        Note.AddDataRow("@g{M3}", qFactor, GammaM3, 273, "");
        Note.AddDataRow("@g{M3,ser}", qFactor, GammaM3ser, 273, "");
    }
}

void TConnectionNote::AddLoadsRow(uint16_t TextId, const char* Symbol, uint8_t Quantity, double Value,
                                  uint16_t PictureId, int PictureRows)
{
    auto& Lines = Note.Lines;
    Lines.push_back("<tr>");
    Lines.push_back("<td width=\"20%\">" + ToIso88592(LoadNoteString(TextId)) + "</td>");
    Lines.push_back("<td width=\"8%\">" + MarkupToHtml(Symbol) + "</td>");
    Lines.push_back("<td width=\"15%\">" + (Units ? Units->FormatValue(Quantity, Value) : std::string()) + "</td>");
    Lines.push_back("<td width=\"8%\" align=\"center\">" +
                    MarkupToHtml(Units ? Units->UnitLabelHtml(Quantity) : std::string()) + "</td>");
    if (PictureRows > 0) {
        const std::string Source = SaveResourceBitmap(Note.LibraryName, PictureId);
        Lines.push_back("<td width=\"37%\" align=\"center\" rowspan=\"" + std::to_string(PictureRows) + "\" >" +
                        (Source.empty() ? std::string("</td>") : "<img src=\"" + Source + "\"/></td>"));
    }
    Lines.push_back("</tr>");
}

void TConnectionNote::WriteLoadsTable(const char* NSymbol, const char* VSymbol, const char* MSymbol, double N,
                                      double V, double M, uint16_t PictureId)
{
    auto& Lines = Note.Lines;
    Lines.push_back("<table width=\"100%\">");
    // The picture spans the table's three rows.
    AddLoadsRow(54, NSymbol, qForce, N, PictureId, 3);
    AddLoadsRow(55, VSymbol, qForce, V, 0, 0);
    AddLoadsRow(56, MSymbol, qMoment, M, 0, 0);
    Lines.push_back("</table>");
}

void TConnectionNote::WriteLoadsTable(const char* NSymbol, const char* VSymbol, double N, double V,
                                      uint16_t PictureId)
{
    auto& Lines = Note.Lines;
    Lines.push_back("<table width=\"100%\">");
    // The picture spans the table's two rows.
    AddLoadsRow(54, NSymbol, qForce, N, PictureId, 2);
    AddLoadsRow(55, VSymbol, qForce, V, 0, 0);
    Lines.push_back("</table>");
}

void TConnectionNote::WriteAxialLoadTable(const char* NSymbol, double N, uint16_t PictureId)
{
    Note.Lines.push_back("<table width=\"100%\">");
    // The picture cell keeps the height of the three-row tables.
    AddLoadsRow(54, NSymbol, qForce, N, PictureId, 4);
    Note.Lines.push_back("</table>");
}

uint16_t TConnectionNote::DimensionedSectionBitmapId(uint8_t Series)
{
    switch (Series) {
    case 9: case 11: case 14: case 15: case 16: case 17: case 18: case 26: case 50: return 442;
    case 27: case 28: return 443;
    case 29: return 444;
    case 30: case 31: return 453;
    case 32: return 454;
    case 38: return 446;
    case 44: return 456;
    case 45: case 46: return 451;
    case 47: case 48: return 449;
    case 49: return 450;
    default: break;
    }
    if (Series <= 25) return 441; // the rolled I and H series between those above
    if (Series >= 33 && Series <= 37) return 445;
    if (Series >= 39 && Series <= 43) return 455;
    if (Series >= 51 && Series <= 72) return 452;
    return 0;
}

uint16_t TConnectionNote::SectionIconBitmapId(uint8_t Series)
{
    static constexpr uint16_t Icons[73] = {
        476, 477, 478, 479, 480, 480, 480, 0,   481, 482, // 0-9
        483, 484, 485, 486, 487, 478, 494, 495, 496, 488, // 10-19
        0,   489, 490, 491, 492, 480, 493, 505, 513, 505, // 20-29
        506, 514, 514, 497, 497, 498, 0,   0,   446, 501, // 30-39
        501, 503, 503, 503, 503, 523, 523, 521, 522, 522, // 40-49
        493, 0,   0,   525, 526, 539, 539, 539, 539, 539, // 50-59
        539, 539, 539, 539, 539, 539, 539, 539, 539, 539, // 60-69
        539, 539, 539,                                    // 70-72
    };
    return Series < std::size(Icons) ? Icons[Series] : 0;
}
