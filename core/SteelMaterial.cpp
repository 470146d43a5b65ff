#include "SteelMaterial.h"

#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>

double GammaK = 1.25;

namespace {

constexpr double NoLimit = std::numeric_limits<double>::infinity();

// One grade: up to three thickness bands, inclusive at their upper limit ("t <= Limit").
// PN-90 grades (0-27) carry the design strength fd, EN grades (28-42) the yield strength Re.
struct TGradeRow
{
    const char* Name;
    double Limit1;
    double Limit2;
    std::array<double, 3> Strength; // fd or Re by band
    std::array<double, 3> Rm;       // tensile strength by band
};

constexpr TGradeRow Pn(const char* Name, double Fd, double Rm)
{
    return {Name, NoLimit, NoLimit, {Fd, Fd, Fd}, {Rm, Rm, Rm}};
}
constexpr TGradeRow Pn2(const char* Name, double Fd1, double Fd2, double Rm)
{
    return {Name, 16, NoLimit, {Fd1, Fd2, Fd2}, {Rm, Rm, Rm}};
}
constexpr TGradeRow Pn3(const char* Name, double Limit2, double Fd1, double Fd2, double Fd3, double Rm)
{
    return {Name, 16, Limit2, {Fd1, Fd2, Fd3}, {Rm, Rm, Rm}};
}
// EN grades: the first values up to 40 mm, the second above.
constexpr TGradeRow En(const char* Name, double Re1, double Re2, double Rm1, double Rm2)
{
    return {Name, 40, NoLimit, {Re1, Re2, Re2}, {Rm1, Rm2, Rm2}};
}

// The names of 1/28, 2/29 and 4/30 coincide on purpose: the first of each pair is the PN-90
// reading of the EN grade.
constexpr std::array<TGradeRow, GradeCount> GradeTable = {{
    Pn("S 185", 165, 290),
    Pn("S 235", 215, 340),
    Pn("S 275", 255, 410),
    Pn("S 275QS", 255, 370),
    Pn("S 355", 305, 490),
    Pn("S 355QS", 305, 470),
    Pn("S 420", 350, 520),
    Pn("S 460", 390, 550),
    Pn2("St0S", 175, 165, 315),
    Pn3("St3SX", 40, 215, 205, 195, 375),
    Pn3("St3SY", 40, 215, 205, 195, 375),
    Pn3("St3S", 40, 215, 205, 195, 375),
    Pn3("St3V", 40, 215, 205, 195, 375),
    Pn3("St3W", 40, 215, 205, 195, 375),
    Pn2("St4VX", 235, 225, 410),
    Pn2("St4VY", 235, 225, 410),
    Pn2("St4V", 235, 225, 410),
    Pn2("St4W", 235, 225, 410),
    Pn3("18G2", 30, 305, 295, 285, 490),
    Pn3("18G2A", 30, 305, 295, 285, 490),
    Pn3("18G2AV", 30, 370, 360, 350, 560),
    Pn("10HA", 275, 440),
    Pn("10H", 290, 470),
    Pn("10HA Hot", 290, 470),
    Pn("12HIJA", 290, 490),
    Pn("12PJA", 290, 490),
    Pn("10HNAP", 290, 490),
    Pn("10HAV", 310, 510),
    En("S 235", 235, 215, 360, 360),
    En("S 275", 275, 255, 430, 410),
    En("S 355", 355, 335, 510, 470),
    En("S 450", 440, 410, 550, 550),
    En("S 275 N/NL", 275, 255, 390, 370),
    En("S 355 N/NL", 355, 335, 490, 470),
    En("S 420 N/NL", 420, 390, 520, 520),
    En("S 460 N/NL", 460, 430, 540, 540),
    En("S 275 M/ML", 275, 255, 370, 360),
    En("S 355 M/ML", 355, 335, 470, 450),
    En("S 420 M/ML", 420, 390, 520, 500),
    En("S 460 M/ML", 460, 430, 540, 530),
    En("S 235 W", 235, 215, 360, 340),
    En("S 355 W", 355, 335, 510, 490),
    En("S 460 Q/QL/QL1", 460, 440, 570, 550),
}};

size_t Band(const TGradeRow& Row, double T)
{
    if (T <= Row.Limit1)
        return 0;
    if (T <= Row.Limit2)
        return 1;
    return 2;
}

void RequireFinite(double Value, const char* What)
{
    if (!std::isfinite(Value))
        throw std::invalid_argument(std::string(What) + ": the value is not a finite number");
}

} // namespace

double YieldPointFromFd(double Fd)
{
    if (Fd <= 225)
        return Fd + 20;
    if (Fd <= 275)
        return Fd + 40;
    if (Fd <= 290)
        return Fd + 55;
    if (Fd <= 305)
        return Fd + 50;
    if (Fd <= 310)
        return Fd + 80;
    return Fd + 70;
}

// --- TSteelMaterial ---------------------------------------------------------------------

std::unique_ptr<TSteelMaterial> TSteelMaterial::Create() const
{
    return std::make_unique<TSteelMaterial>();
}

void TSteelMaterial::SetThickness(double T)
{
    RequireFinite(T, "TSteelMaterial.Thickness");
    if (T != Thickness)
        Thickness = T;
}

void TSteelMaterial::SetGradeName(const std::string&) {}

void TSteelMaterial::SetGrade(uint8_t Index)
{
    if (Index == Grade)
        return;
    Grade = Index;
    SetThickness(Thickness);
    if (Index < FirstEnGrade)
        E = 205000;
    else if (Index < GradeCount)
        E = 210000;
}

void TSteelMaterial::ArchiveFields(uint8_t Mode, TStream& Stream)
{
    ArchiveDouble(Mode, Stream, E, "TSteelMaterial.E");
    ArchiveDouble(Mode, Stream, Thickness, "TSteelMaterial.Thickness");
    ArchiveByte(Mode, Stream, Grade, "TSteelMaterial.Grade");
    ArchiveString(Mode, Stream, GradeName, "TSteelMaterial.GradeName");
}

void TSteelMaterial::Archive(uint8_t Mode, TStream& Stream)
{
    ArchiveFields(Mode, Stream);
}

void TSteelMaterial::WriteTo(TStream& Stream)
{
    ArchiveFields(1, Stream);
}

void TSteelMaterial::ReadFrom(TStream& Stream)
{
    ArchiveFields(0, Stream);
}

// --- TSteelMaterialPN90 -----------------------------------------------------------------

std::unique_ptr<TSteelMaterial> TSteelMaterialPN90::Create() const
{
    return std::make_unique<TSteelMaterialPN90>();
}

void TSteelMaterialPN90::SetThickness(double T)
{
    RequireFinite(T, "TSteelMaterialPN90.Thickness");
    Thickness = T;
    ApplyGradeTable(T);
}

void TSteelMaterialPN90::SetGradeName(const std::string& Name)
{
    if (Name == GradeName)
        return;
    GradeName = Name;
    ApplyGradeTable(Thickness);
}

void TSteelMaterialPN90::ApplyGradeTable(double T)
{
    if (Grade >= GradeCount)
        return;
    const TGradeRow& Row = GradeTable[Grade];
    const size_t B = Band(Row, T);
    GradeName = Row.Name;
    Rm = Row.Rm[B];
    if (Grade < FirstEnGrade)
        Fd = Row.Strength[B];
    else
    {
        Re = Row.Strength[B];
        Fd = Re / GammaK;
    }
}

void TSteelMaterialPN90::ReapplyGammaK()
{
    // User grades keep the design strength the user typed.
    if (Grade >= FirstEnGrade && Grade < GradeCount)
        Fd = Re / GammaK;
}

double TSteelMaterialPN90::GetRe()
{
    if (Grade < FirstEnGrade)
        Re = YieldPointFromFd(Fd);
    return Re;
}

void TSteelMaterialPN90::SetReFromFd(double AFd)
{
    RequireFinite(AFd, "TSteelMaterialPN90.Fd");
    Re = YieldPointFromFd(AFd);
}

void TSteelMaterialPN90::Archive(uint8_t Mode, TStream& Stream)
{
    ArchiveFields(Mode, Stream);
    ArchiveDouble(Mode, Stream, Fd, "TSteelMaterialPN90.Fd");
    ArchiveDouble(Mode, Stream, Fdv, "TSteelMaterialPN90.Fdv");
    ArchiveDouble(Mode, Stream, Re, "TSteelMaterialPN90.Re");
    ArchiveDouble(Mode, Stream, Rm, "TSteelMaterialPN90.Rm");
}

void TSteelMaterialPN90::WriteTo(TStream& Stream)
{
    ArchiveFields(1, Stream);
    // The stored Re of a PN-90 grade may still be the one of an older fd: the EN side takes
    // it as fy, so it goes out as derived now.
    WriteDouble(Stream, GetRe());
    WriteDouble(Stream, Rm);
}

void TSteelMaterialPN90::ReadFrom(TStream& Stream)
{
    ArchiveFields(0, Stream);
    ApplyGradeTable(Thickness);
    Re = ReadDouble(Stream, "TSteelMaterialPN90.Re");
    Rm = ReadDouble(Stream, "TSteelMaterialPN90.Rm");
    if (Grade >= FirstEnGrade)
        Fd = Re / GammaK;
}

// --- TSteelMaterialEC3 ------------------------------------------------------------------

std::unique_ptr<TSteelMaterial> TSteelMaterialEC3::Create() const
{
    return std::make_unique<TSteelMaterialEC3>();
}

void TSteelMaterialEC3::SetThickness(double T)
{
    RequireFinite(T, "TSteelMaterialEC3.Thickness");
    Thickness = T;
    ApplyGradeTable(T);
}

void TSteelMaterialEC3::ApplyGradeTable(double T)
{
    if (Grade >= GradeCount)
        return;
    const TGradeRow& Row = GradeTable[Grade];
    const size_t B = Band(Row, T);
    GradeName = Row.Name;
    Fu = Row.Rm[B];
    Fy = Grade < FirstEnGrade ? ReFromFd(Row.Strength[B]) : Row.Strength[B];
}

void TSteelMaterialEC3::Archive(uint8_t Mode, TStream& Stream)
{
    ArchiveFields(Mode, Stream);
    ArchiveDouble(Mode, Stream, Fy, "TSteelMaterialEC3.Fy");
    ArchiveDouble(Mode, Stream, Fu, "TSteelMaterialEC3.Fu");
}

void TSteelMaterialEC3::WriteTo(TStream& Stream)
{
    Archive(1, Stream);
}

void TSteelMaterialEC3::ReadFrom(TStream& Stream)
{
    Archive(0, Stream);
}
