#include "TubeNote.h"

#include "Global.h"
#include "Unit.h"

TTubeNoteEC3::TTubeNoteEC3(TTubeEC3& AJoint, bool AShortData, bool AShortWarnings, bool AShortResults)
    : TTubeNote(AJoint, AShortData, AShortWarnings, AShortResults)
{
}

uint16_t TTubeNoteEC3::LoadsPicture(uint8_t JointType)
{
    static constexpr uint16_t Pictures[] = {905, 904, 903, 902, 901, 906, 900};
    return JointType <= MaxJointType ? Pictures[JointType] : 0;
}

int TTubeNoteEC3::LoadsPictureRows(uint8_t JointType)
{
    // One more than the rows from the first force row down, so the picture keeps its height.
    static constexpr int Rows[] = {13, 13, 13, 10, 10, 16, 7};
    return JointType <= MaxJointType ? Rows[JointType] : 0;
}

void TTubeNoteEC3::AddGroupTitle(const std::string& Title)
{
    Note.Lines.push_back("<tr>");
    Note.Lines.push_back("<td colspan=\"4\"><b>" + ToIso88592(Title) + "</b></td>");
    Note.Lines.push_back("</tr>");
}

void TTubeNoteEC3::WriteLoads()
{
    TConnectionNote::WriteLoads();
    Note.AddBoldTextRes(256);
    const uint8_t Type = Joint.JointType;
    const TTubeLoads& L = Joint.TubeLoads();
    const TForces End1 = L.MemberForces(0).Design;
    const TForces End2 = L.MemberForces(1).Design;
    const uint16_t Picture = LoadsPicture(Type);
    bool PictureWritten = false;
    // The first force row opens the picture cell.
    auto Row = [&](uint16_t TextId, const char* Symbol, uint8_t Quantity, double Value) {
        AddLoadsRow(TextId, Symbol, Quantity, Value, Picture, PictureWritten ? 0 : LoadsPictureRows(Type));
        PictureWritten = true;
    };
    auto Brace = [&](const std::string& Title, const char* N, double NValue, const char* M, double MValue) {
        AddGroupTitle(Title);
        Row(54, N, qForce, NValue);
        Row(56, M, qMoment, MValue);
    };

    Note.Lines.push_back("<table width=\"100%\">");
    if (Type != jtSingle) {
        AddGroupTitle(LoadNoteString(3000));
        Row(54, "N{01,Ed} =", qForce, End1.N);
        Row(55, "V{01,Ed} =", qForce, End1.V);
        Row(56, "M{01,Ed} =", qMoment, End1.M);
    }
    Row(54, "N{02,Ed} =", qForce, End2.N);
    Row(55, "V{02,Ed} =", qForce, End2.V);
    Row(56, "M{02,Ed} =", qMoment, End2.M);
    // Brace 1 of an X joint carries forces the calculation uses, as in a K joint.
    if (Type == jtK || Type == jtX || Type == jtKWithPost)
        Brace(LoadNoteString(3001) + " 1", "N{1,Ed} =", L.N1, "M{1,Ed} =", L.M1);
    if (Type != jtT && Type != jtSingle)
        Brace(LoadNoteString(3001) + " 2", "N{2,Ed} =", L.N2, "M{2,Ed} =", L.M2);
    if (Type == jtN || Type == jtT || Type == jtKWithPost || Type == jtSingle)
        Brace(LoadNoteString(3002), "N{3,Ed} =", L.N3, "M{3,Ed} =", L.M3);
    Note.Lines.push_back("</table>");
    Note.AddBreak();
}
