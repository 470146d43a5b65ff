#include "HalvunoNote.h"

#include <array>

#include "Global.h"
#include "Unit.h"

namespace {
// The parts of an EN check the server leaves out, by their bit in its Missing field, each
// named by its note string.
constexpr std::array<std::pair<int32_t, uint16_t>, 6> MissingParts{
    {{1, 9821}, {2, 9822}, {4, 9823}, {8, 9824}, {16, 9825}, {32, 9826}}};

// The throats of the data section, in the order of the table, with their labels: bolted joint,
// welded at the column flange, welded at the column web. Element 0 always, 1 a stiffener and
// 2 a bracket at that flange.
struct TWeldRow
{
    const char* Symbol;
    double TSemiRigidWelds::*Throat;
    std::array<uint16_t, 3> Labels;
    int Flange; // 0 both, 1 upper, 2 lower
    uint8_t Element;
};
constexpr std::array<TWeldRow, 8> WeldRows{{
    {"a{f}", &TSemiRigidWelds::af, {326, 324, 358}, 0, 0},
    {"a{w}", &TSemiRigidWelds::aw, {327, 325, 359}, 0, 0},
    {"a{su}", &TSemiRigidWelds::awsu, {330, 328, 360}, 1, 1},
    {"a{sl}", &TSemiRigidWelds::awsl, {331, 329, 361}, 2, 1},
    {"a{fu}", &TSemiRigidWelds::awbfu, {334, 332, 362}, 1, 2},
    {"a{wu}", &TSemiRigidWelds::awbwu, {335, 333, 363}, 1, 2},
    {"a{fl}", &TSemiRigidWelds::awbfl, {338, 336, 364}, 2, 2},
    {"a{wl}", &TSemiRigidWelds::awbwl, {339, 337, 365}, 2, 2},
}};
} // namespace

THalvunoNote::THalvunoNote(THalvuno& AJoint, bool AShortData, bool AShortWarnings, bool AShortResults)
    : TConnectionNote(AShortData, AShortWarnings, AShortResults), Joint(AJoint), Results(*AJoint.Results),
      Server(AJoint.Server)
{
}

THalvunoNote::~THalvunoNote()
{
    SectionWriter.reset();
}

std::string THalvunoNote::CodeName() const
{
    // The code text has always been written so, year and all.
    return dynamic_cast<const THalvunoPN90*>(&Joint) ? "PN-90/B-03200" : "EC3 1993-1-8: 2008";
}

std::optional<std::string> IncompleteCheckText(const THalvuno& Joint)
{
    const auto* En = dynamic_cast<const THalvunoEC3*>(&Joint);
    if (!En || En->IsComplete()) return std::nullopt;
    std::string List;
    for (const auto& [Bit, TextId] : MissingParts)
        if (En->MissingComponents() & Bit) {
            if (!List.empty()) List += "; ";
            List += LoadNoteString(TextId);
        }
    // The list goes in by plain replacement: the texts are never read as a pattern.
    std::string Line = LoadNoteString(9820);
    const size_t At = Line.find("%s");
    if (At != std::string::npos) Line.replace(At, 2, List);
    return Line;
}

std::optional<THTMLNote::TVerdict> THalvunoNote::IncompleteVerdict() const
{
    std::optional<std::string> Line = IncompleteCheckText(Joint);
    if (!Line) return std::nullopt;
    return THTMLNote::TVerdict{9820, *Line};
}

void THalvunoNote::WriteHeader()
{
    Note.AddTitleTable(ProgramText, 302, Joint.ColumnPosition == 1 ? 2094 : 549, Results.MaxRatio(),
                       CodeName(), IncompleteVerdict());
}

void THalvunoNote::WriteDrawing()
{
    if (!DrawingFileName.empty()) Note.AddImage("./" + DrawingFileName);
}

void THalvunoNote::WriteData()
{
    THalvuno& J = Joint;
    TConnectionNote::WriteData();
    if (ShortData) {
        WriteElementTableRes(15, *J.Column);
        WriteElementTableRes(13, *J.Beam);
    } else {
        WriteSectionTableRes(15, "c", *J.Column);
        WriteSectionTableRes(13, "b", *J.Beam);
    }
    if (J.ElementFlangeUpper == 2) {
        SectionWriter->WriteBracketTable(21, 2143, "bu", *J.BracketUp);
        Note.AddBreak();
    }
    if (J.ElementFlangeLower == 2) SectionWriter->WriteBracketTable(22, 2144, "bl", *J.BracketLow);
    if (J.TypeConnection == 0) {
        Note.AddBreak();
        WritePlateTable(304, *J.Plate, "p", 380);
        Note.AddBreak();
        Note.AddHeading(4, BoltsTitleId());
        SectionWriter->WriteBoltsData(ShortData, *J.Bolts);
        Note.AddBreak();
    }
    WriteWeldData();
    if (dynamic_cast<THalvunoEC3*>(&J)) WriteMaterialFactors();
}

void THalvunoNote::WriteWeldData()
{
    const THalvuno& J = Joint;
    Note.AddHeading(4, 24);
    int Column;
    if (J.TypeConnection == 0)
        Column = 0;
    else if (J.TypeConnection == 1)
        Column = J.ColumnPosition == 1 ? 2 : 1;
    else
        return;
    for (const TWeldRow& Row : WeldRows) {
        const uint8_t Element = Row.Flange == 0   ? 0
                                : Row.Flange == 1 ? J.ElementFlangeUpper
                                                  : J.ElementFlangeLower;
        if (Element != Row.Element) continue;
        Note.AddDataRow(Row.Symbol, qLength, (*J.Welds).*Row.Throat, Row.Labels[static_cast<size_t>(Column)],
                        "");
    }
}

void THalvunoNote::WriteWarnings()
{
    WriteWarningList(*Joint.Messages);
}

void THalvunoNote::WriteResults()
{
    TConnectionNote::WriteResults();
}

void THalvunoNote::WriteMaterialFactors()
{
    const auto* En = dynamic_cast<const THalvunoEC3*>(&Joint);
    if (!En) return;
    Note.AddBreak();
    Note.AddBreak();
    // Category index 0 asks for gamma_M0 and gamma_M2 only: the joint's factors of its bolts in
    // shear are not among its data.
    WritePartialFactors(En->gammaM0, En->gammaM2, 0, 0, 0);
}

void THalvunoNote::WriteSchemePicture()
{
    Note.AddImage(Note.SaveNoteBitmap(701));
}
