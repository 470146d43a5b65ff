#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include "Numbers.h"
#include "SteelMaterial.h"
#include "Stream.h"

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

class SteelMaterial : public ::testing::Test
{
protected:
    void SetUp() override { GammaK = 1.25; }
    void TearDown() override { GammaK = 1.25; }
};

std::vector<uint8_t> WriteTransfer(TSteelMaterial& Material)
{
    TMemoryStream Stream;
    Material.WriteTo(Stream);
    return Stream.Bytes();
}

// The strengths that a thickness and a grade give, set in this order (SetThickness first,
// as the plate setters do, then SetGrade). NaN: not checked.
struct TGradeCase
{
    const char* What;
    bool PN90;
    double Thickness;
    uint8_t Grade;
    const char* GradeName;
    double Fd;     // PN-90 design strength
    double ReOrFy; // PN-90 GetRe, or EN fy
    double Rm;     // Rm or fu
    double E;
};

const TGradeCase GradeCases[] = {
    // A new St3SX given a thickness of 20: band 16-40, Re by the step table 205 + 20.
    {"new PN t 20", true, 20, 9, "St3SX", 205, 225, 375, 205000},
    // An EN grade read by PN-90: fd = Re / 1.25 = 335 / 1.25 = 268.
    {"PN grade 30 t 50", true, 50, 30, "S 355", 268, 335, 470, 210000},
    {"EN grade 30 t 40", false, 40, 30, "S 355", NaN, 355, 510, 210000},
    {"EN grade 30 t 40.01", false, 40.01, 30, "S 355", NaN, 335, 470, 210000},
    // A PN-90 grade read by EN: fy = 360 + 70 (fd above 310).
    {"EN grade 20 t 20", false, 20, 20, "18G2AV", NaN, 430, 560, 205000},
    // Band edges are inclusive at "t <=".
    {"PN grade 9 t 16", true, 16, 9, "St3SX", 215, 235, 375, 205000},
    {"PN grade 9 t 16.01", true, 16.01, 9, "St3SX", 205, 225, 375, 205000},
    {"PN grade 9 t 40", true, 40, 9, "St3SX", 205, 225, 375, 205000},
    {"PN grade 9 t 40.01", true, 40.01, 9, "St3SX", 195, 215, 375, 205000},
    {"PN grade 13 t 40.01", true, 40.01, 13, "St3W", 195, 215, 375, 205000},
    {"PN grade 18 t 16", true, 16, 18, "18G2", 305, 355, 490, 205000},
    {"PN grade 18 t 30", true, 30, 18, "18G2", 295, 345, 490, 205000},
    {"PN grade 18 t 30.01", true, 30.01, 18, "18G2", 285, 340, 490, 205000},
    {"PN grade 8 t 16.01", true, 16.01, 8, "St0S", 165, 185, 315, 205000},
    {"PN grade 17 t 16.01", true, 16.01, 17, "St4W", 225, 245, 410, 205000},
    {"PN grade 27", true, 10, 27, "10HAV", 310, 390, 510, 205000},
    // Names repeat between the PN-90 and the EN halves (1/28, 2/29, 4/30) and keep blanks.
    {"EN grade 1", false, 10, 1, "S 235", NaN, 235, 340, 205000},
    {"EN grade 28", false, 10, 28, "S 235", NaN, 235, 360, 210000},
    {"EN grade 2", false, 10, 2, "S 275", NaN, 295, 410, 205000},
    {"EN grade 29 t 41", false, 41, 29, "S 275", NaN, 255, 410, 210000},
    {"EN grade 32", false, 10, 32, "S 275 N/NL", NaN, 275, 390, 210000},
    {"EN grade 42 t 50", false, 50, 42, "S 460 Q/QL/QL1", NaN, 440, 550, 210000},
    {"PN grade 42 t 50", true, 50, 42, "S 460 Q/QL/QL1", 352, 440, 550, 210000},
};

TEST_F(SteelMaterial, GradeTableByThicknessAndCode)
{
    for (const TGradeCase& C : GradeCases)
    {
        SCOPED_TRACE(C.What);
        if (C.PN90)
        {
            TSteelMaterialPN90 M;
            M.SetThickness(C.Thickness);
            M.SetGrade(C.Grade);
            EXPECT_EQ(M.GradeName, C.GradeName);
            EXPECT_DOUBLE_EQ(M.Fd, C.Fd);
            EXPECT_DOUBLE_EQ(M.GetRe(), C.ReOrFy);
            EXPECT_DOUBLE_EQ(M.Rm, C.Rm);
            EXPECT_DOUBLE_EQ(M.E, C.E);
        }
        else
        {
            TSteelMaterialEC3 M;
            M.SetThickness(C.Thickness);
            M.SetGrade(C.Grade);
            EXPECT_EQ(M.GradeName, C.GradeName);
            EXPECT_DOUBLE_EQ(M.Fy, C.ReOrFy);
            EXPECT_DOUBLE_EQ(M.Fu, C.Rm);
            EXPECT_DOUBLE_EQ(M.E, C.E);
        }
    }
}

TEST_F(SteelMaterial, UserGradeKeepsWhatTheUserTyped)
{
    TSteelMaterialPN90 Pn;
    Pn.SetThickness(20);
    Pn.SetGrade(50);
    Pn.GradeName = "Mine";
    Pn.E = 200000;
    Pn.Fd = 111;
    Pn.Re = 222;
    Pn.Rm = 333;
    Pn.SetThickness(50);
    Pn.SetGradeName("Other"); // stored, and the table has nothing to put back
    Pn.SetGrade(51);
    EXPECT_EQ(Pn.GradeName, "Other");
    EXPECT_DOUBLE_EQ(Pn.E, 200000);
    EXPECT_DOUBLE_EQ(Pn.Fd, 111);
    EXPECT_DOUBLE_EQ(Pn.GetRe(), 222);
    EXPECT_DOUBLE_EQ(Pn.Rm, 333);
    EXPECT_DOUBLE_EQ(Pn.Thickness, 50);

    TSteelMaterialEC3 En;
    En.SetGrade(43);
    En.Fy = 123;
    En.Fu = 456;
    En.SetThickness(60);
    EXPECT_EQ(En.GradeName, "St3SX");
    EXPECT_DOUBLE_EQ(En.Fy, 123);
    EXPECT_DOUBLE_EQ(En.Fu, 456);
    EXPECT_DOUBLE_EQ(En.E, 205000);
}

TEST_F(SteelMaterial, SetGradeNameReappliesOnlyInPN90)
{
    TSteelMaterialPN90 Pn;
    Pn.SetGradeName("Anything");
    EXPECT_EQ(Pn.GradeName, "St3SX");

    // Kept as the programs have it: the EN class and the base ignore a new name.
    TSteelMaterialEC3 En;
    En.SetGradeName("Anything");
    EXPECT_EQ(En.GradeName, "St3SX");
    TSteelMaterial Base;
    Base.SetGradeName("Anything");
    EXPECT_EQ(Base.GradeName, "St3SX");

    // The base only stores a thickness and applies no table.
    Base.SetThickness(50);
    EXPECT_DOUBLE_EQ(Base.Thickness, 50);
}

TEST_F(SteelMaterial, YieldPointStepsAreOneTable)
{
    struct TStep
    {
        double Fd;
        double Re;
    };
    // Fd + 20 / 40 / 55 / 50 / 80 / 70 by band; 310 -> 390 but 311 -> 381.
    const TStep Steps[] = {{215, 235}, {225, 245}, {226, 266}, {275, 315}, {275.5, 330.5}, {290, 345},
                           {290.5, 340.5}, {305, 355}, {305.5, 385.5}, {310, 390}, {311, 381}, {355, 425}};
    for (const TStep& S : Steps)
    {
        SCOPED_TRACE(S.Fd);
        EXPECT_DOUBLE_EQ(YieldPointFromFd(S.Fd), S.Re);
        EXPECT_DOUBLE_EQ(TSteelMaterialEC3::ReFromFd(S.Fd), S.Re);

        // The import path: a user grade, fd stored, Re derived from it.
        TSteelMaterialPN90 User;
        User.SetGrade(43);
        User.Fd = S.Fd;
        User.SetReFromFd(S.Fd);
        EXPECT_DOUBLE_EQ(User.Re, S.Re);
        EXPECT_DOUBLE_EQ(User.GetRe(), S.Re);

        // GetRe of a PN-90 grade derives Re from the stored fd.
        TSteelMaterialPN90 Table;
        Table.Fd = S.Fd;
        EXPECT_DOUBLE_EQ(Table.GetRe(), S.Re);
    }
}

TEST_F(SteelMaterial, SetReFromFdSetsReOnlyAndGetReWinsOnTableGrades)
{
    TSteelMaterialPN90 M; // grade 9, fd 215
    M.SetReFromFd(311);
    EXPECT_DOUBLE_EQ(M.Re, 381);
    EXPECT_DOUBLE_EQ(M.Fd, 215);
    EXPECT_DOUBLE_EQ(M.Rm, 375);
    EXPECT_EQ(M.Grade, 9);
    EXPECT_DOUBLE_EQ(M.GetRe(), 235);
    EXPECT_THROW(M.SetReFromFd(NaN), std::invalid_argument);
}

TEST_F(SteelMaterial, NonFiniteThicknessThrowsAndChangesNothing)
{
    for (double Bad : {NaN, std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()})
    {
        TSteelMaterialPN90 Pn;
        EXPECT_THROW(Pn.SetThickness(Bad), std::invalid_argument);
        EXPECT_DOUBLE_EQ(Pn.Thickness, 7.1);
        EXPECT_DOUBLE_EQ(Pn.Fd, 215);
        TSteelMaterialEC3 En;
        EXPECT_THROW(En.SetThickness(Bad), std::invalid_argument);
        TSteelMaterial Base;
        EXPECT_THROW(Base.SetThickness(Bad), std::invalid_argument);
    }
}

TEST_F(SteelMaterial, GammaKChangeReachesEnGradesOnly)
{
    TSteelMaterialPN90 S355;
    S355.SetThickness(20);
    S355.SetGrade(30);
    EXPECT_DOUBLE_EQ(S355.Fd, 284); // 355 / 1.25

    TSteelMaterialPN90 St3; // a PN-90 grade keeps its tabled fd
    TSteelMaterialPN90 User;
    User.SetGrade(50);
    User.Fd = 200;
    User.Re = 260;

    GammaK = 1.15;
    for (TSteelMaterial* M : std::vector<TSteelMaterial*>{&S355, &St3, &User})
        M->ReapplyGammaK();
    EXPECT_EQ(FormatFixed(S355.Fd, 2), "308.70"); // 355 / 1.15 = 308.696
    EXPECT_DOUBLE_EQ(St3.Fd, 215);
    EXPECT_DOUBLE_EQ(User.Fd, 200);
    EXPECT_DOUBLE_EQ(User.Re, 260);

    // Materials made after the change take the new factor at once.
    TSteelMaterialPN90 Later;
    Later.SetThickness(20);
    Later.SetGrade(30);
    EXPECT_DOUBLE_EQ(Later.Fd, 355 / 1.15);
}

TEST_F(SteelMaterial, VersionedLayoutOfANewPN90MaterialIsGolden)
{
    // E 205000, Thickness 7.1, Grade 9, "St3SX", Fd 215, Fdv 215/sqrt(3), Re 235, Rm 375.
    const std::vector<uint8_t> Golden = {
        0x00, 0x00, 0x00, 0x00, 0x40, 0x06, 0x09, 0x41, 0x66, 0x66, 0x66, 0x66, 0x66, 0x66, 0x1C, 0x40,
        0x09, 0x05, 0x00, 0x53, 0x74, 0x33, 0x53, 0x58, 0x00, 0x00, 0x00, 0x00, 0x00, 0xE0, 0x6A, 0x40,
        0xDA, 0x35, 0xD8, 0xF6, 0x56, 0x08, 0x5F, 0x40, 0x00, 0x00, 0x00, 0x00, 0x00, 0x60, 0x6D, 0x40,
        0x00, 0x00, 0x00, 0x00, 0x00, 0x70, 0x77, 0x40};
    TSteelMaterialPN90 M;
    TMemoryStream Out;
    M.Archive(1, Out);
    EXPECT_EQ(Out.Bytes(), Golden);

    // Loading restores every stored field as it stands: no table, Fdv not recomputed.
    TSteelMaterialPN90 Odd;
    Odd.Fd = 300;
    Odd.Fdv = 100;
    Odd.Re = 250;
    Odd.Thickness = 50;
    TMemoryStream OddOut;
    Odd.Archive(1, OddOut);
    TMemoryStream In(OddOut.Bytes());
    TSteelMaterialPN90 Loaded;
    Loaded.Archive(0, In);
    EXPECT_EQ(In.Remaining(), 0u);
    EXPECT_DOUBLE_EQ(Loaded.Fd, 300);
    EXPECT_DOUBLE_EQ(Loaded.Fdv, 100);
    EXPECT_DOUBLE_EQ(Loaded.Re, 250);
    EXPECT_DOUBLE_EQ(Loaded.Thickness, 50);

    // Any other mode moves no byte.
    TMemoryStream None;
    M.Archive(2, None);
    EXPECT_EQ(None.Size(), 0u);
}

TEST_F(SteelMaterial, ArchiveKeepsTheStoredReWhileTheTransferDerivesIt)
{
    TSteelMaterialPN90 M;
    M.SetThickness(20); // fd 205; the stored Re is still 235
    TMemoryStream Versioned;
    M.Archive(1, Versioned);
    TMemoryStream In(Versioned.Bytes());
    TSteelMaterialPN90 Loaded;
    Loaded.Archive(0, In);
    EXPECT_DOUBLE_EQ(Loaded.Re, 235);

    TSteelMaterialPN90 Fresh;
    Fresh.SetThickness(20);
    TMemoryStream Transfer(WriteTransfer(Fresh));
    TSteelMaterialEC3 En;
    En.ReadFrom(Transfer);
    EXPECT_EQ(Transfer.Remaining(), 0u);
    EXPECT_DOUBLE_EQ(En.Fy, 225);
    EXPECT_DOUBLE_EQ(En.Fu, 375);
    EXPECT_DOUBLE_EQ(En.Thickness, 20);
    EXPECT_EQ(En.Grade, 9);
}

TEST_F(SteelMaterial, TransferCarriesEnStrengthsIntoPN90AndBack)
{
    TSteelMaterialEC3 En;
    En.SetThickness(20);
    En.SetGrade(30);
    En.Fy = 350; // a value the table would not give: the transfer carries it
    TMemoryStream Transfer(WriteTransfer(En));
    TSteelMaterialPN90 Pn;
    Pn.ReadFrom(Transfer);
    EXPECT_EQ(Pn.GradeName, "S 355");
    EXPECT_DOUBLE_EQ(Pn.Re, 350);
    EXPECT_DOUBLE_EQ(Pn.Rm, 510);
    EXPECT_DOUBLE_EQ(Pn.Fd, 350 / 1.25);
    EXPECT_DOUBLE_EQ(Pn.E, 210000);

    TMemoryStream Back(WriteTransfer(Pn));
    TSteelMaterialEC3 En2;
    En2.ReadFrom(Back);
    EXPECT_DOUBLE_EQ(En2.Fy, 350);
    EXPECT_DOUBLE_EQ(En2.Fu, 510);

    // A PN-90 grade read back takes its tabled fd, whatever Re came with it.
    TSteelMaterialEC3 En3;
    En3.SetThickness(20);
    TMemoryStream T3(WriteTransfer(En3));
    TSteelMaterialPN90 Pn3;
    Pn3.ReadFrom(T3);
    EXPECT_DOUBLE_EQ(Pn3.Fd, 205);
    EXPECT_DOUBLE_EQ(Pn3.GetRe(), 225);
}

TEST_F(SteelMaterial, BadStreamsRaiseStreamReadError)
{
    TSteelMaterialEC3 En;
    std::vector<uint8_t> Bytes = WriteTransfer(En);
    // Fy is the Double after E, Thickness, Grade and the string (8 + 8 + 1 + 2 + 5 bytes).
    const size_t FyOffset = 24;
    std::vector<uint8_t> Bad = Bytes;
    const double Inf = std::numeric_limits<double>::infinity();
    std::memcpy(Bad.data() + FyOffset, &Inf, 8);
    TMemoryStream BadStream(Bad);
    TSteelMaterialEC3 Target;
    try
    {
        Target.ReadFrom(BadStream);
        FAIL() << "no error";
    }
    catch (const StreamReadError& Error)
    {
        EXPECT_EQ(Error.Offset, FyOffset);
        EXPECT_EQ(Error.Field, "TSteelMaterialEC3.Fy");
    }

    Bytes.pop_back();
    TMemoryStream Short(Bytes);
    TSteelMaterialEC3 Target2;
    EXPECT_THROW(Target2.Archive(0, Short), StreamReadError);
}

TEST_F(SteelMaterial, VirtualConstructorMakesTheSameClassWithDefaults)
{
    TSteelMaterialPN90 Pn;
    Pn.SetThickness(30);
    const std::unique_ptr<TSteelMaterial> Copy = Pn.Create();
    ASSERT_NE(dynamic_cast<TSteelMaterialPN90*>(Copy.get()), nullptr);
    EXPECT_DOUBLE_EQ(Copy->Thickness, 7.1);
    TSteelMaterialEC3 En;
    EXPECT_NE(dynamic_cast<TSteelMaterialEC3*>(En.Create().get()), nullptr);
}

} // namespace
