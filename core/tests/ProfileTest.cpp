// Cross-sections: the series and setters, the section formulas against hand-computed values,
// the section class, the calculation gate and the two layouts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "GlobalsFixture.h"
#include "Profile.h"

namespace
{
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

std::vector<uint8_t> FromHex(const std::string& Hex)
{
    std::vector<uint8_t> Bytes;
    for (size_t I = 0; I + 1 < Hex.size(); I += 2)
        Bytes.push_back(static_cast<uint8_t>(std::stoi(Hex.substr(I, 2), nullptr, 16)));
    return Bytes;
}

// Checks Actual against Expected to the digits Expected was written with; a NaN Expected is
// not checked.
void ExpectClose(double Actual, double Expected, double Tolerance, const std::string& What)
{
    if (std::isnan(Expected))
        return;
    EXPECT_NEAR(Actual, Expected, Tolerance) << What;
}

struct TSectionCase
{
    const char* Label;
    uint8_t Series;
    double H, Tw, B, Tf, B2, Tf2, R, R1;
    // Expected values and the tolerance of each (half a unit of the last digit written).
    double A, ATol;
    double ZHeight, ZWidth, ZTol;
    double Iy, IyTol;
    double Iz, IzTol;
};

// Hand-computed values (mm). IPE270: A = 4*225 + 2*135*10.2 + 249.6*6.6 - 225*pi.
// Welded I: A = 8*370 + 200*20 + 150*10; centroid (4000*10 + 2960*205 + 1500*395)/8460 from
// the top; Iy by parallel axes about it; Iz = 20*200^3/12 + 10*150^3/12 + 370*8^3/12.
// Symmetric welded: Iy = 2*(200*20^3/12 + 4000*190^2) + 8*360^3/12.
// Angles: the parts of the rolled angle (legs, root fillet, two toe fillets) summed about
// the outer faces. RO: pi/4*(168.3^2 - 152.3^2), pi/64*(168.3^4 - 152.3^4).
// RP: 200*100 - 184*84; (100*200^3 - 84*184^3)/12; (200*100^3 - 184*84^3)/12.
const TSectionCase SectionCases[] = {
    {"IPE270 defaults", 2, 270, 6.6, 135, 10.2, 135, 10.2, 15, 0, //
     4594.50, 0.005, 135, 67.5, 1e-9, 57.898e6, 0.0005e6, 4.1987e6, 0.00005e6},
    {"HL takes b/2 across the width", 20, 270, 6.6, 135, 10.2, 135, 10.2, 15, 0, //
     4594.50, 0.005, 135, 67.5, 1e-9, 57.898e6, 0.0005e6, 4.1987e6, 0.00005e6},
    {"welded I with unequal flanges", 9, 400, 8, 200, 20, 150, 10, 0, 0, //
     8460, 1e-9, 146.49, 100, 0.005, 211.20e6, 0.005e6, 16.162e6, 0.0005e6},
    {"welded I with equal flanges", 11, 400, 8, 200, 20, 200, 20, 0, 0, //
     10880, 1e-9, 200, 100, 1e-9, 320.17e6, 0.005e6, 26.682e6, 0.0005e6},
    {"L80x80x10", 27, 80, 10, 80, 10, 80, 10, 10, 5, //
     1510.73, 0.005, 23.36, 23.36, 0.005, 0, 0, 0, 0},
    {"L100x50x8", 28, 100, 8, 50, 8, 50, 8, 8, 4, //
     1142.87, 0.005, 35.97, 11.27, 0.005, 0, 0, 0, 0},
    // A double angle takes the single rolled angle's centroid in both directions.
    {"double L80x80x10", 30, 80, 10, 80, 10, 80, 10, 10, 5, //
     3021.46, 0.01, 23.36, 23.36, 0.005, 0, 0, 0, 0},
    // Welded angles without fillets: (t*h*h/2 + t*(b - t)*t/2) / (t*(h + b - t)), the legs
    // exchanged across the width. L80x80x10: 35500/1500; L100x100x10: 54500/1900;
    // L120x80x10: 75500/1900 along h and 37500/1900 across.
    {"welded angle", 29, 80, 10, 80, 10, 80, 10, 0, 0, //
     1500, 1e-9, 23.667, 23.667, 0.0005, 0, 0, 0, 0},
    {"welded L100x100x10", 29, 100, 10, 100, 10, 100, 10, 0, 0, //
     1900, 1e-9, 28.684, 28.684, 0.0005, 0, 0, 0, 0},
    {"welded L120x80x10", 29, 120, 10, 80, 10, 80, 10, 0, 0, //
     1900, 1e-9, 39.737, 19.737, 0.0005, 0, 0, 0, 0},
    {"welded double L120x80x10", 32, 120, 10, 80, 10, 80, 10, 0, 0, //
     3800, 1e-9, 39.737, 19.737, 0.0005, 0, 0, 0, 0},
    {"1/2IPE270", 55, 135, 6.6, 135, 10.2, 135, 10.2, 15, 0, //
     2297.25, 0.005, 29.66, 67.5, 0.005, 3.4562e6, 0.00005e6, 2.0993e6, 0.00005e6},
    {"RO168.3x8", 45, 168.3, 8, 168.3, 8, 168.3, 8, 0, 0, //
     4028.78, 0.005, 84.15, 84.15, 1e-9, 12.973e6, 0.0005e6, 12.973e6, 0.0005e6},
    {"RP200x100x8", 48, 200, 8, 100, 8, 100, 8, 12, 8, //
     4544, 1e-9, 100, 50, 1e-9, 23.060e6, 0.0005e6, 7.5785e6, 0.00005e6},
    // IPE 750 x 147 takes the rolled I formulas; EN 10365 publishes A = 187.5 cm2,
    // Iy = 166100 cm4 and Iz = 5289 cm4.
    {"IPE750x147", 7, 753, 13.2, 265, 17, 265, 17, 17, 0, //
     18748.88, 0.005, 376.5, 132.5, 1e-9, 1660.6e6, 0.05e6, 52.894e6, 0.0005e6},
    {"user T section", 72, 200, 10, 200, 10, 200, 10, 0, 0, //
     0, 0, 1, 100, 0, 1, 0, 1, 0},
};

TEST(ProfileSections, HandComputedValues)
{
    for (const TSectionCase& C : SectionCases)
    {
        TProfilePN90 P;
        P.Series = C.Series;
        P.Height = C.H;
        P.WebThickness = C.Tw;
        P.FlangeWidth = C.B;
        P.FlangeThickness = C.Tf;
        P.FlangeWidth2 = C.B2;
        P.FlangeThickness2 = C.Tf2;
        P.RootRadius = C.R;
        P.ToeRadius = C.R1;
        ExpectClose(P.SectionArea(), C.A, C.ATol, std::string(C.Label) + " A");
        ExpectClose(P.CentroidAlongHeight(), C.ZHeight, C.ZTol, std::string(C.Label) + " centroid along h");
        ExpectClose(P.CentroidAlongWidth(), C.ZWidth, C.ZTol, std::string(C.Label) + " centroid along b");
        ExpectClose(P.InertiaY(), C.Iy, C.IyTol, std::string(C.Label) + " Iy");
        ExpectClose(P.InertiaZ(), C.Iz, C.IzTol, std::string(C.Label) + " Iz");
    }
}

// The two-flange formulas of welded I sections give the symmetric ones exactly when the
// flanges are equal, and move smoothly away from them.
TEST(ProfileSections, WeldedFormulasReduceToTheSymmetricOnes)
{
    TProfilePN90 P;
    P.SetSeries(15);
    P.SetHeight(400);
    P.SetWebThickness(8);
    P.SetFlangeWidth(200);
    P.SetFlangeThickness(20);
    P.SetRootRadius(0);
    const double Iy = 2 * (200 * 8000.0 / 12 + 4000 * 190.0 * 190.0) + 8 * 360.0 * 360.0 * 360.0 / 12;
    EXPECT_EQ(P.InertiaY(), Iy);
    EXPECT_EQ(P.CentroidAlongHeight(), 200);
    P.FlangeWidth2 = 200 * (1 + 1e-12);
    EXPECT_NEAR(P.InertiaY(), Iy, Iy * 1e-9);
    EXPECT_NEAR(P.CentroidAlongHeight(), 200, 1e-6);
    // Flanges exchanged: the centroid mirrors, the second moments stay.
    TProfilePN90 Q;
    Q.SetSeries(15);
    Q.Height = 400, Q.WebThickness = 8, Q.FlangeWidth = 150, Q.FlangeThickness = 10;
    Q.FlangeWidth2 = 200, Q.FlangeThickness2 = 20, Q.RootRadius = 0;
    EXPECT_NEAR(Q.CentroidAlongHeight(), 400 - 146.489, 0.001);
    EXPECT_NEAR(Q.InertiaY(), 211.20e6, 0.005e6);
    EXPECT_NEAR(Q.InertiaZ(), 16.162e6, 0.0005e6);
}

TEST(ProfileSections, ZeroAreaSeriesAndWeb)
{
    TProfilePN90 P;
    for (uint8_t S : {38, 44, 50, 72})
    {
        P.SetSeries(S);
        EXPECT_EQ(P.SectionArea(), 0) << int(S);
    }
    // 6.6 * 249.6^3 / 12 = 855.26 cm4.
    TProfilePN90 Default;
    EXPECT_NEAR(Default.WebHeight(), 249.6, 1e-12);
    EXPECT_NEAR(Default.WebInertia(), 855.26e4, 0.005e4);
    Default.Height = 10; // hw = 10 - 20.4
    EXPECT_NEAR(Default.WebInertia(), 6.6 * -10.4 * 10.4 * 10.4 / 12, 1e-9);
}

TEST(ProfileSeries, FamilyAndSetters)
{
    struct TCase
    {
        uint8_t From, To, Family;
    };
    const TCase Cases[] = {
        {28, 7, sfIH}, {28, 50, sfAngle}, {33, 200, sfChannel}, {2, 33, sfChannel}, {2, 30, sfDoubleAngle},
        {2, 41, sfDoubleChannel}, {2, 45, sfRoundTube}, {2, 48, sfRectangularTube}, {2, 60, sfT}, {45, 26, sfIH},
    };
    for (const TCase& C : Cases)
    {
        TProfilePN90 P;
        P.SetSeries(C.From);
        P.SetSeries(C.To);
        EXPECT_EQ(P.Series, C.To);
        EXPECT_EQ(P.Family, C.Family) << int(C.From) << " -> " << int(C.To);
    }
    TProfilePN90 P;
    P.Family = sfRoundTube;
    P.SetSeries(2); // unchanged series: nothing
    EXPECT_EQ(P.Family, sfRoundTube);

    // The flange setters compare with the upper flange and set both.
    P.FlangeWidth2 = 100;
    P.FlangeThickness2 = 5;
    P.SetFlangeWidth(135);
    P.SetFlangeThickness(10.2);
    EXPECT_EQ(P.FlangeWidth2, 100);
    EXPECT_EQ(P.FlangeThickness2, 5);
    P.SetFlangeWidth(150);
    P.SetFlangeThickness(12);
    EXPECT_EQ(P.FlangeWidth2, 150);
    EXPECT_EQ(P.FlangeThickness2, 12);

    for (double Bad : {NaN, Inf, -Inf})
    {
        EXPECT_THROW(P.SetHeight(Bad), std::invalid_argument);
        EXPECT_THROW(P.SetWebThickness(Bad), std::invalid_argument);
        EXPECT_THROW(P.SetFlangeWidth(Bad), std::invalid_argument);
        EXPECT_THROW(P.SetFlangeThickness(Bad), std::invalid_argument);
        EXPECT_THROW(P.SetRootRadius(Bad), std::invalid_argument);
        EXPECT_THROW(P.SetToeRadius(Bad), std::invalid_argument);
    }
    EXPECT_EQ(P.Height, 270);
    EXPECT_EQ(P.FlangeWidth2, 150);

    const std::vector<int> Welded = {9, 11, 14, 15, 16, 17, 18, 26, 29, 32, 38, 44, 49, 72};
    for (int S = 0; S < 256; ++S)
    {
        P.Series = static_cast<uint8_t>(S);
        const bool IsWelded = std::find(Welded.begin(), Welded.end(), S) != Welded.end();
        EXPECT_EQ(P.IsRolled(), !IsWelded) << S;
    }
}

TEST(ProfileSections, SectionClass)
{
    // c/t = (270 - 2*10.2 - 2*15)/tw against 9, 14 and 40 times sqrt(215/fd).
    struct TCase
    {
        double Tw, Fd;
        uint8_t Class;
    };
    const TCase Cases[] = {
        {30, 215, 1},    // 7.32
        {20, 215, 2},    // 10.98
        {6.6, 215, 3},   // 33.27
        {5, 215, 4},     // 43.92
        {6.6, 305, 3},   // 33.27 <= 40 * 0.8396 = 33.58
        {6.5, 305, 4},   // 33.78
    };
    for (const TCase& C : Cases)
    {
        TProfilePN90 P;
        P.WebThickness = C.Tw;
        static_cast<TSteelMaterialPN90&>(*P.Material).Fd = C.Fd;
        EXPECT_EQ(P.SectionClass(), C.Class) << C.Tw << " " << C.Fd;
        TProfileEC3 E;
        E.WebThickness = C.Tw;
        EXPECT_EQ(E.SectionClass(), 1);
    }
    EXPECT_NE(dynamic_cast<TSteelMaterialPN90*>(TProfilePN90().Material.get()), nullptr);
    EXPECT_NE(dynamic_cast<TSteelMaterialEC3*>(TProfileEC3().Material.get()), nullptr);
    EXPECT_NE(dynamic_cast<TProfileEC3*>(TProfileEC3().Create().get()), nullptr);
}

TEST(ProfileSections, ValidateForCalculation)
{
    struct TCase
    {
        const char* Label;
        uint8_t Series;
        const char* Field;
        double Value;
        TSectionFault Fault;
    };
    const TCase Cases[] = {
        {"defaults", 2, "", 0, TSectionFault::None},
        {"zero flange", 2, "FlangeThickness", 0, TSectionFault::Dimension},
        {"negative web", 2, "WebThickness", -1, TSectionFault::Dimension},
        {"zero lower flange width", 9, "FlangeWidth2", 0, TSectionFault::Dimension},
        {"negative root radius", 2, "RootRadius", -0.5, TSectionFault::Dimension},
        {"zero root radius is fine", 2, "RootRadius", 0, TSectionFault::None},
        {"round tube ignores the web", 45, "WebThickness", 0, TSectionFault::None},
        {"IPE 750 is calculated like every rolled I", 7, "", 0, TSectionFault::None},
        {"no formula for the user channel", 38, "", 0, TSectionFault::Area},
        {"no formula for series 72", 72, "", 0, TSectionFault::Area},
        {"angle leg thicker than its legs", 29, "FlangeThickness", 500, TSectionFault::Area}, // 500*(270+135-500)
    };
    for (const TCase& C : Cases)
    {
        TProfilePN90 P;
        P.Series = C.Series;
        if (std::string(C.Field) == "FlangeThickness")
            P.FlangeThickness = C.Value;
        else if (std::string(C.Field) == "WebThickness")
            P.WebThickness = C.Value;
        else if (std::string(C.Field) == "FlangeWidth2")
            P.FlangeWidth2 = C.Value;
        else if (std::string(C.Field) == "RootRadius")
            P.RootRadius = C.Value;
        const TSectionCheck Check = P.ValidateForCalculation();
        EXPECT_EQ(Check.Fault, C.Fault) << C.Label;
        EXPECT_EQ(Check.Valid(), C.Fault == TSectionFault::None) << C.Label;
        if (C.Fault == TSectionFault::Dimension)
        {
            EXPECT_EQ(Check.Field, C.Field) << C.Label;
            EXPECT_FALSE(Check.Message(P.Name).empty());
        }
    }
    TProfilePN90 Nan;
    Nan.Height = NaN;
    EXPECT_EQ(Nan.ValidateForCalculation().Field, "Height");
}

class ProfileCatalogueGate : public TGlobalsFixture
{
};

TEST_F(ProfileCatalogueGate, MissingCatalogueIsAFaultNotAnException)
{
    ExeDir = "/nonexistent-vedo-folder";
    TProfilePN90 P;
    P.SetSeries(0);
    TSectionCheck Check;
    EXPECT_NO_THROW(Check = P.ValidateForCalculation());
    EXPECT_EQ(Check.Fault, TSectionFault::Catalogue);
    EXPECT_NE(Check.Detail.find("I.txt"), std::string::npos);
}

// ---- layouts --------------------------------------------------------------------------------

// The profile's fields of a new section: nine Doubles (270, 6.6, 135, 10.2, 10.2, 135, 15,
// 0, 0), Series 2, Family 0, "IPE270", SpareWord 0, WeldThroat 5.
const char* NewProfileHex = "0000000000e07040" "6666666666661a40" "0000000000e06040" "6666666666662440"
                            "6666666666662440" "0000000000e06040" "0000000000002e40" "0000000000000000"
                            "0000000000000000" "02" "00" "0600" "495045323730" "0000" "0000000000001440";

class ProfileLayout : public TGlobalsFixture
{
};

TEST_F(ProfileLayout, GoldenBytesOfANewSection)
{
    TProfilePN90 P;
    TMemoryStream Stream;
    P.Archive(1, Stream);
    TMemoryStream MaterialStream;
    TSteelMaterialPN90().Archive(1, MaterialStream);
    std::vector<uint8_t> Expected = FromHex(NewProfileHex);
    Expected.insert(Expected.end(), MaterialStream.Bytes().begin(), MaterialStream.Bytes().end());
    EXPECT_EQ(Stream.Bytes(), Expected);

    // Transfer: the material first, then the same fields.
    TMemoryStream Transfer;
    P.WriteTo(Transfer);
    TMemoryStream MaterialTransfer;
    TSteelMaterialPN90().WriteTo(MaterialTransfer);
    std::vector<uint8_t> ExpectedTransfer = MaterialTransfer.Bytes();
    const std::vector<uint8_t> Fields = FromHex(NewProfileHex);
    ExpectedTransfer.insert(ExpectedTransfer.end(), Fields.begin(), Fields.end());
    EXPECT_EQ(Transfer.Bytes(), ExpectedTransfer);

    // Other modes move nothing.
    TMemoryStream None;
    P.Archive(2, None);
    EXPECT_EQ(None.Size(), 0u);
}

TEST_F(ProfileLayout, RoundTripsOfBothLayouts)
{
    TProfilePN90 P;
    P.SetSeries(9);
    P.Height = 400, P.WebThickness = 8, P.FlangeWidth = 200, P.FlangeThickness = 20;
    P.FlangeWidth2 = 150, P.FlangeThickness2 = 10, P.RootRadius = 0, P.ToeRadius = 1.5, P.SpareValue = 7;
    P.WeldThroat = 6, P.SpareWord = 513, P.Name = "Spawany \xC5\x82";
    P.Material->SetThickness(20);

    auto Same = [](const TProfile& A, const TProfile& B) {
        EXPECT_EQ(A.Height, B.Height);
        EXPECT_EQ(A.WebThickness, B.WebThickness);
        EXPECT_EQ(A.FlangeWidth, B.FlangeWidth);
        EXPECT_EQ(A.FlangeThickness, B.FlangeThickness);
        EXPECT_EQ(A.FlangeWidth2, B.FlangeWidth2);
        EXPECT_EQ(A.FlangeThickness2, B.FlangeThickness2);
        EXPECT_EQ(A.RootRadius, B.RootRadius);
        EXPECT_EQ(A.ToeRadius, B.ToeRadius);
        EXPECT_EQ(A.SpareValue, B.SpareValue);
        EXPECT_EQ(A.Series, B.Series);
        EXPECT_EQ(A.Family, B.Family);
        EXPECT_EQ(A.Name, B.Name);
        EXPECT_EQ(A.SpareWord, B.SpareWord);
        EXPECT_EQ(A.WeldThroat, B.WeldThroat);
        EXPECT_EQ(A.Material->Thickness, B.Material->Thickness);
    };
    TMemoryStream Stream;
    P.Archive(1, Stream);
    Stream.Seek(0);
    TProfilePN90 Q;
    Q.Archive(0, Stream);
    EXPECT_EQ(Stream.Remaining(), 0u);
    Same(P, Q);

    TMemoryStream Transfer;
    P.WriteTo(Transfer);
    Transfer.Seek(0);
    TProfileEC3 E;
    E.ReadFrom(Transfer);
    EXPECT_EQ(Transfer.Remaining(), 0u);
    Same(P, E);
}

// Bytes of the profile's fields up to Name, as an old version wrote them (Series 2).
std::vector<uint8_t> OldFields(double Tw)
{
    TMemoryStream S;
    for (double V : {270.0, Tw, 135.0, 10.2, 10.2, 135.0, 15.0, 0.0, 0.0})
        WriteDouble(S, V);
    WriteByte(S, 2);
    WriteByte(S, 0);
    WriteString(S, "IPE270", "Name");
    return S.Bytes();
}

TEST_F(ProfileLayout, OldVersionsDeriveTheWeldThroat)
{
    struct TCase
    {
        uint16_t Version;
        double Tw;
        double Throat; // Round(0.7 * tw), half to even
        bool HasSpareWord;
    };
    const TCase Cases[] = {
        {5, 5, 4, true},    // 3.5 -> 4
        {5, 7.5, 5, true},  // 5.25 -> 5
        {5, 15, 10, true},  // 10.5 -> 10
        {4, 6.6, 5, false}, // 4.62 -> 5
    };
    for (const TCase& C : Cases)
    {
        std::vector<uint8_t> Bytes = OldFields(C.Tw);
        if (C.HasSpareWord)
            Bytes.insert(Bytes.end(), {0x07, 0x00});
        TMemoryStream MaterialBytes;
        TSteelMaterialPN90().Archive(1, MaterialBytes);
        Bytes.insert(Bytes.end(), MaterialBytes.Bytes().begin(), MaterialBytes.Bytes().end());
        TMemoryStream Stream(Bytes);
        TProfilePN90 P;
        P.WeldThroat = 99;
        {
            TFileVersionScope Scope;
            FileVersion = C.Version;
            P.Archive(0, Stream);
        }
        EXPECT_EQ(P.WeldThroat, C.Throat) << C.Tw;
        EXPECT_EQ(P.SpareWord, C.HasSpareWord ? 7 : 0) << C.Tw;
        EXPECT_EQ(Stream.Remaining(), 0u) << C.Tw;
    }
}

TEST_F(ProfileLayout, ImpossibleValuesAreRefused)
{
    struct TCase
    {
        const char* Label;
        size_t Offset;
        uint8_t Byte;
        const char* Field;
    };
    const TCase Cases[] = {
        {"series past the table", 72, 73, "TProfile.Series"},
        {"series 255", 72, 255, "TProfile.Series"},
        {"family above 7", 73, 8, "TProfile.Family"},
        {"height not finite", 7, 0x7f, "TProfile.Height"}, // 0000000000e07f7f: NaN
    };
    for (const TCase& C : Cases)
    {
        for (bool Transfer : {false, true})
        {
            std::vector<uint8_t> Bytes = FromHex(NewProfileHex);
            Bytes[C.Offset] = C.Byte;
            if (std::string(C.Field) == "TProfile.Height")
                Bytes[6] = 0xf8;
            TMemoryStream MaterialBytes;
            size_t Skip = 0;
            if (Transfer)
            {
                TSteelMaterialPN90().WriteTo(MaterialBytes);
                Skip = MaterialBytes.Bytes().size();
                Bytes.insert(Bytes.begin(), MaterialBytes.Bytes().begin(), MaterialBytes.Bytes().end());
            }
            TMemoryStream Stream(Bytes, "project.vdo");
            TProfilePN90 P;
            try
            {
                if (Transfer)
                    P.ReadFrom(Stream);
                else
                    P.Archive(0, Stream);
                ADD_FAILURE() << C.Label << ": no error";
            }
            catch (const StreamReadError& E)
            {
                EXPECT_EQ(E.StreamName, "project.vdo") << C.Label;
                EXPECT_EQ(E.Field, C.Field) << C.Label;
                const size_t FieldStart = std::string(C.Field) == "TProfile.Height" ? 0 : C.Offset;
                EXPECT_EQ(E.Offset, FieldStart + Skip) << C.Label;
            }
        }
    }
}
} // namespace

// A rolled tube has one wall: its flange thickness, whatever tw a catalogue row left; a welded
// box and every other section answer tw.
TEST(ProfileSections, WallThicknessOfTheTubes)
{
    TProfileEC3 P;
    P.SetWebThickness(6);
    P.SetFlangeThickness(8);
    for (uint8_t Series : {45, 46, 47, 48}) {
        P.SetSeries(Series);
        EXPECT_DOUBLE_EQ(P.WallThickness(), 8) << int(Series);
    }
    for (uint8_t Series : {2, 49}) {
        P.SetSeries(Series);
        EXPECT_DOUBLE_EQ(P.WallThickness(), 6) << int(Series);
    }
}
