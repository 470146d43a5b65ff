#include "Beam2BeamNote.h"

#include <array>
#include <cmath>
#include <stdexcept>

#include "BeamBeamClient.h"
#include "Global.h"
#include "HTMLNote.h"
#include "Unit.h"

namespace {
// The fail picture of the title and the line under the title of a ratio no check can give.
constexpr uint16_t FailPicture = 644;
constexpr uint16_t NoRatioLine = 10270;
// The incomplete verdict of the rigid joints: its picture and its line, "%s" the missing parts.
constexpr uint16_t IncompleteVerdictId = 9820;

// The throat rows of one side, in the order of the table: the flange (0 both, 1 upper, 2 lower)
// whose element (0 always, 1 stiffener, 2 bracket) decides the row.
struct TWeldRow
{
    const char* Symbol;
    double TSemiRigidWelds::*Throat;
    uint16_t Label;
    int Flange;
    uint8_t Element;
};
constexpr std::array<TWeldRow, 8> WeldRows{{
    {"a{f}", &TSemiRigidWelds::af, 326, 0, feNone},
    {"a{w}", &TSemiRigidWelds::aw, 327, 0, feNone},
    {"a{su}", &TSemiRigidWelds::awsu, 330, 1, feStiffener},
    {"a{fu}", &TSemiRigidWelds::awbfu, 334, 1, feBracket},
    {"a{wu}", &TSemiRigidWelds::awbwu, 335, 1, feBracket},
    {"a{sl}", &TSemiRigidWelds::awsl, 331, 2, feStiffener},
    {"a{fl}", &TSemiRigidWelds::awbfl, 338, 2, feBracket},
    {"a{wl}", &TSemiRigidWelds::awbwl, 339, 2, feBracket},
}};

// The bracket tables, upper left, upper right, lower left, lower right.
struct TBracketTable
{
    bool Upper;
    int Side;
    uint16_t Title;
    uint16_t Picture;
    const char* Suffix;
};
constexpr std::array<TBracketTable, 4> BracketTables{{
    {true, 0, 3035, 2141, "bu"},
    {true, 1, 3037, 2143, "bu"},
    {false, 0, 3036, 2142, "bl"},
    {false, 1, 3038, 2144, "bl"},
}};
} // namespace

usterna::ISeRiBeamBeam& CalculatingServer(TBeam2Beam& Joint)
{
    auto* Client = dynamic_cast<dorvesk::TBeamBeamClient*>(Joint.Calculator());
    if (!Client || !Client->Server())
        throw std::logic_error("the beam-to-beam joint was not calculated by the calculation server");
    return *Client->Server();
}

TBeam2BeamNote::TBeam2BeamNote(TBeam2Beam& AJoint, bool AShortData, bool AShortWarnings, bool AShortResults)
    : TConnectionNote(AShortData, AShortWarnings, AShortResults), Joint(AJoint), Results(*AJoint.Results)
{
}

TBeam2BeamNote::~TBeam2BeamNote()
{
    SemiRigidNote.reset();
}

std::string TBeam2BeamNote::CodeName() const
{
    return dynamic_cast<const TBeam2BeamPN90*>(&Joint) ? "PN-90/B-03200" : "EN 1993-1-8:2006";
}

std::optional<THTMLNote::TVerdict> TBeam2BeamNote::HeaderVerdict() const
{
    if (!Results.IsComplete()) {
        std::string List;
        for (const std::string& Part : Results.MissingComponents()) {
            if (!List.empty()) List += "; ";
            List += EscapeHtml(Part);
        }
        // The list goes in by plain replacement: the texts are never read as a pattern.
        std::string Line = LoadNoteString(IncompleteVerdictId);
        const size_t At = Line.find("%s");
        if (At != std::string::npos) Line.replace(At, 2, List);
        return THTMLNote::TVerdict{IncompleteVerdictId, Line};
    }
    const double Ratio = Results.MaxRatio();
    if (!std::isfinite(Ratio) || Ratio < 0)
        return THTMLNote::TVerdict{FailPicture, LoadNoteString(NoRatioLine)};
    return std::nullopt;
}

void TBeam2BeamNote::WriteHeader()
{
    const auto Verdict = HeaderVerdict();
    double Ratio = Results.MaxRatio();
    // A ratio no check can give is shown as what it is: nothing was computed.
    if (!std::isfinite(Ratio) || Ratio < 0) Ratio = std::nan("");
    Note.AddTitleTable(ProgramText, 303, Joint.JointKind == jkWelded ? 1506 : 1505, Ratio, CodeName(),
                       Verdict);
}

void TBeam2BeamNote::WriteDrawing()
{
    if (!DrawingFileName.empty()) Note.AddImage("./" + DrawingFileName);
}

void TBeam2BeamNote::WriteData()
{
    TBeam2Beam& J = Joint;
    TConnectionNote::WriteData();
    if (ShortData) {
        WriteElementTableRes(300, *J.Beams[0]);
        Note.AddBreak();
        WriteElementTableRes(301, *J.Beams[1]);
        Note.AddBreak();
    } else {
        WriteSectionTableRes(300, "b", *J.Beams[0]);
        Note.AddBreak();
        WriteSectionTableRes(301, "b", *J.Beams[1]);
        Note.AddBreak();
    }
    Note.AddBreak();
    for (const TBracketTable& Table : BracketTables) {
        const auto& Elements = Table.Upper ? J.UpperFlangeElements : J.LowerFlangeElements;
        if (Elements[static_cast<size_t>(Table.Side)] != feBracket) continue;
        const auto& Brackets = Table.Upper ? J.UpperBrackets : J.LowerBrackets;
        SemiRigidNote->WriteBracketTable(Table.Title, Table.Picture, Table.Suffix,
                                         *Brackets[static_cast<size_t>(Table.Side)]);
        Note.AddBreak();
    }
    WritePlateTable(304, *J.EndPlate, "p", 380);
    if (J.JointKind == jkBolted) {
        Note.AddHeading(3, 312);
        SemiRigidNote->WriteBoltsData(ShortData, *J.Bolts);
    }
    Note.AddHeading(3, 24);
    WriteWeldData(0);
    WriteWeldData(1);
}

void TBeam2BeamNote::WriteWeldData(int Side)
{
    const TBeam2Beam& J = Joint;
    const size_t S = static_cast<size_t>(Side);
    Note.AddBoldTextRes(Side == 0 ? 217 : 218);
    for (const TWeldRow& Row : WeldRows) {
        const uint8_t Element = Row.Flange == 0   ? feNone
                                : Row.Flange == 1 ? J.UpperFlangeElements[S]
                                                  : J.LowerFlangeElements[S];
        if (Element != Row.Element) continue;
        Note.AddDataRow(Row.Symbol, qLength, (*J.Welds[S]).*Row.Throat, Row.Label, "");
    }
}

void TBeam2BeamNote::WriteLoadsRows(const std::array<TLoadRow, 6>& Rows, bool Labels, uint16_t PictureId)
{
    auto& Lines = Note.Lines;
    Lines.push_back("<table width=\"100%\">");
    for (size_t i = 0; i < Rows.size(); ++i) {
        const TLoadRow& R = Rows[i];
        Lines.push_back("<tr>");
        if (Labels) Lines.push_back("<td width=\"20%\">" + ToIso88592(LoadNoteString(R.Label)) + "</td>");
        Lines.push_back("<td width=\"8%\">" + MarkupToHtml(R.Symbol) + "</td>");
        Lines.push_back("<td width=\"15%\">" +
                        (Units ? Units->FormatValue(R.Quantity, R.Value) : std::string()) + "</td>");
        Lines.push_back("<td width=\"8%\" align=\"center\">" +
                        (Units ? Units->UnitLabelHtml(R.Quantity) : std::string()) + "</td>");
        if (i == 0) {
            const std::string Source = SaveResourceBitmap(Note.LibraryName, PictureId);
            Lines.push_back(std::string(Labels ? "<td width=\"37%\"" : "<td width=\"57%\"") +
                            " align=\"center\" rowspan=\"6\" >" +
                            (Source.empty() ? std::string("</td>") : "<img src=\"" + Source + "\"/></td>"));
        }
        Lines.push_back("</tr>");
    }
    Lines.push_back("</table>");
}

void TBeam2BeamNote::WriteWarnings()
{
    WriteWarningList(*Joint.Messages);
}

void TBeam2BeamNote::WriteResults()
{
    TConnectionNote::WriteResults();
}
