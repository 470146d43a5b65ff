#include "PekoralNote.h"

#include "Global.h"
#include "Unit.h"

namespace
{
constexpr uint16_t GussetPicture = 413;
constexpr uint16_t ChordPlatePicture = 748;

std::string LengthCell(double Value)
{
    return "<td>" + (Units ? Units->FormatWithUnitHtml(qLength, Value) : std::string()) + "</td>";
}
} // namespace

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
