// The project stream of the truss-bar joint (golden bytes, round trips, strict reading) and
// the design-code change in memory.
#include "PekoralFixture.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "ArchiveBytes.h"
#include "DrawColors.h"
#include "NotePreferences.h"
#include "ProjectFile.h"
#include "Unit.h"

namespace fs = std::filesystem;

namespace
{

using TBytes = std::vector<uint8_t>;

TConnectionFactory MakePN90 = [] { return std::unique_ptr<TConnection>(new TPekoralPN90); };
TConnectionFactory MakeEC3 = [] { return std::unique_ptr<TConnection>(new TPekoralEC3); };

// Little-endian fields as the layout tables give them.
struct TLayout
{
    TBytes Bytes;
    TLayout& Byte(uint8_t V)
    {
        Bytes.push_back(V);
        return *this;
    }
    TLayout& Int(int32_t V)
    {
        for (int i = 0; i < 4; ++i)
            Bytes.push_back(uint8_t(uint32_t(V) >> (8 * i)));
        return *this;
    }
    TLayout& Double(double V)
    {
        uint8_t Raw[8];
        std::memcpy(Raw, &V, 8);
        Bytes.insert(Bytes.end(), Raw, Raw + 8);
        return *this;
    }
    TLayout& EmptyString() { return Byte(0).Byte(0); }
    // A shared object's own layout, pinned by its own golden tests in core.
    TLayout& Part(TArchive& Object)
    {
        const TBytes B = Saved(Object);
        Bytes.insert(Bytes.end(), B.begin(), B.end());
        return *this;
    }
};

// The connection part of a default joint, row by row of the project layout.
TBytes DefaultLayout(TPekoral& C)
{
    TLayout L;
    L.Byte(0).Byte(9).Int(-1);                                          // category, type, number
    L.Double(25000).Double(5000).EmptyString().EmptyString();           // loads
    L.Byte(0).Byte(0).Double(120).Double(60).Double(90);                // kinds, dx, dz, alpha
    L.Part(*C.Diagonal->Profile).Byte(0).Double(0).Double(0);           // bar
    L.Part(*C.Plate->Material).Double(250).Double(250).Double(15);      // gusset l, h, t
    L.Double(0).Double(0).Double(0).Double(0);                          // cuts
    L.Part(*C.BarBolts);
    L.Double(5).Double(100).Byte(0).Double(100).Byte(0).Byte(1);        // bar welds: a, l, kind, b, single, web
    L.Double(150).Double(100).Byte(0).Double(5);                        // l1, l2, cross weld, b_pm
    L.Part(*C.PlateBolts);
    L.Double(5).Double(100).Byte(0).Double(100).Byte(0).Byte(1);        // gusset weld
    L.Part(*C.MainElement->Profile).Part(*C.MainElement->Plate);        // chord
    L.Byte(0).Double(100).Byte(0);                                      // kind, m, position
    return L.Bytes;
}

TBytes Transferred(TPekoral& C)
{
    TMemoryStream S;
    C.WriteTo(S);
    return S.Bytes();
}

// Distinct values in every own field of the joint and its own parts.
void SetDistinct(TPekoral& C)
{
    C.BarJointKind = 1;
    C.PlateJointKind = 1;
    C.Dx = 111.5;
    C.Dz = 72.25;
    C.Alpha = 37.5;
    C.Category = 2;
    C.NodeNumber = 17;
    C.Loads->Nd = -41000;
    C.Loads->NdCaseName = "KOMB 3";
    SetSection(*C.Diagonal->Profile, 31, 120, 80, 10, 10, 11, 5.5);
    C.Diagonal->Position = 3;
    C.Diagonal->Reserved1 = 1.5;
    C.Diagonal->Reserved2 = 2.5;
    C.Plate->SetPlateLength(310);
    C.Plate->SetPlateHeight(280);
    C.Plate->SetCut1(40);
    C.Plate->SetCut2(60);
    C.Plate->SetCut3(50);
    C.Plate->SetCut4(30);
    C.BarBolts->SetCols(2);
    C.BarBolts->SetEqualSpacingH(true);
    C.BarWelds->L1 = 160;
    C.BarWelds->L2 = 110;
    C.BarWelds->HasCrossWeld = true;
    C.BarWelds->CrossThroat = 4;
    C.PlateBolts->SetRows(2);
    C.PlateWeld->SetWeldType(1);
    C.MainElement->Kind = 1;
    C.MainElement->Offset = 85;
    C.MainElement->Position = 2;
    C.MainElement->Plate->SetPlateThickness(16);
}

void ExpectDistinct(const TPekoral& C, bool WithChordPlate = true)
{
    EXPECT_EQ(C.BarJointKind, 1);
    EXPECT_EQ(C.PlateJointKind, 1);
    EXPECT_EQ(C.Dx, 111.5);
    EXPECT_EQ(C.Dz, 72.25);
    EXPECT_EQ(C.Alpha, 37.5);
    EXPECT_EQ(C.Category, 2);
    EXPECT_EQ(C.NodeNumber, 17);
    EXPECT_EQ(C.Loads->Nd, -41000);
    EXPECT_EQ(C.Loads->NdCaseName, "KOMB 3");
    EXPECT_EQ(C.Diagonal->Profile->Series, 31);
    EXPECT_EQ(C.Diagonal->Profile->FlangeWidth, 80);
    EXPECT_EQ(C.Diagonal->Position, 3);
    EXPECT_EQ(C.Diagonal->Reserved1, 1.5);
    EXPECT_EQ(C.Diagonal->Reserved2, 2.5);
    EXPECT_EQ(C.Plate->Length, 310);
    EXPECT_EQ(C.Plate->Height, 280);
    EXPECT_EQ(C.Plate->Cut1, 40);
    EXPECT_EQ(C.Plate->Cut2, 60);
    EXPECT_EQ(C.Plate->Cut3, 50);
    EXPECT_EQ(C.Plate->Cut4, 30);
    EXPECT_EQ(C.Plate->VertexX(3), 260);
    EXPECT_EQ(C.BarBolts->Cols, 2);
    EXPECT_TRUE(C.BarBolts->IsEqualSpacingH());
    EXPECT_EQ(C.BarWelds->L1, 160);
    EXPECT_EQ(C.BarWelds->L2, 110);
    EXPECT_TRUE(C.BarWelds->HasCrossWeld);
    EXPECT_EQ(C.BarWelds->CrossThroat, 4);
    EXPECT_EQ(C.PlateBolts->Rows, 2);
    EXPECT_EQ(C.PlateWeld->Kind, 1);
    EXPECT_EQ(C.MainElement->Kind, 1);
    EXPECT_EQ(C.MainElement->Offset, 85);
    EXPECT_EQ(C.MainElement->Position, 2);
    if (WithChordPlate)
    {
        EXPECT_EQ(C.MainElement->Plate->Thickness, 16);
        EXPECT_EQ(C.MainElement->PlateThickness, 16) << "derived again after reading";
    }
}

TBytes ReadFileBytes(const fs::path& Path)
{
    std::ifstream In(Path, std::ios::binary);
    return TBytes(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
}

void WriteFileBytes(const fs::path& Path, const TBytes& Bytes)
{
    std::ofstream Out(Path, std::ios::binary | std::ios::trunc);
    Out.write(reinterpret_cast<const char*>(Bytes.data()), std::streamsize(Bytes.size()));
}

class PekoralArchiveTest : public TPekoralFixture
{
protected:
    void SetUp() override
    {
        TPekoralFixture::SetUp();
        Folder = fs::temp_directory_path() / ("pekoral-model-" + std::to_string(std::random_device{}()));
        fs::create_directories(Folder);
    }
    void TearDown() override
    {
        std::error_code Ignored;
        fs::remove_all(Folder, Ignored);
        TPekoralFixture::TearDown();
    }
    TBytes FileOf(TPekoral& C)
    {
        TUnit Unit;
        TNotePreferences Preferences("");
        TDrawColors Colors;
        return ProjectBytes(Unit, Preferences, Colors, C);
    }
    fs::path Folder;
};

} // namespace

TEST_F(PekoralArchiveTest, DefaultJointsHaveTheLayoutOfTheTables)
{
    TPekoralPN90 PN;
    const TBytes PNBytes = Saved(PN);
    EXPECT_EQ(PNBytes.size(), 900u);
    EXPECT_EQ(PNBytes, DefaultLayout(PN));

    TPekoralEC3 EN;
    TBytes Expected = DefaultLayout(EN);
    TLayout Factors;
    Factors.Double(1.0).Double(1.0).Double(1.25).Double(1.25).Double(1.1);
    Expected.insert(Expected.end(), Factors.Bytes.begin(), Factors.Bytes.end());
    const TBytes ENBytes = Saved(EN);
    EXPECT_EQ(ENBytes.size(), 890u);
    EXPECT_EQ(ENBytes, Expected);
}

TEST_F(PekoralArchiveTest, EveryOwnFieldComesBackInBothLayouts)
{
    for (const TConnectionFactory& Make : {MakePN90, MakeEC3})
    {
        std::unique_ptr<TConnection> Made = Make();
        auto& C = dynamic_cast<TPekoral&>(*Made);
        SetDistinct(C);
        if (auto* EN = dynamic_cast<TPekoralEC3*>(&C))
            EN->GammaM2 = 1.4;

        const TBytes Project = Saved(C);
        std::unique_ptr<TConnection> Fresh = Make();
        TMemoryStream In(Project);
        Fresh->Archive(0, In);
        EXPECT_EQ(In.Remaining(), 0u);
        ExpectDistinct(dynamic_cast<TPekoral&>(*Fresh));
        EXPECT_EQ(Saved(*Fresh), Project);
        if (auto* EN = dynamic_cast<TPekoralEC3*>(Fresh.get()))
        {
            EXPECT_EQ(EN->GammaM2, 1.4);
        }

        const TBytes Transfer = Transferred(C);
        std::unique_ptr<TConnection> Other = Make();
        TMemoryStream TIn(Transfer);
        Other->ReadFrom(TIn);
        EXPECT_EQ(TIn.Remaining(), 0u);
        ExpectDistinct(dynamic_cast<TPekoral&>(*Other));
    }
}

TEST_F(PekoralArchiveTest, ImpossibleValuesAndCutFilesAreRefusedNamingTheField)
{
    TPekoralPN90 C;
    const TBytes Own = Saved(C);
    const TBytes File = FileOf(C);
    const uint64_t Start = File.size() - Own.size(); // the connection follows the head
    const uint64_t Kinds = 26;                       // after the category, type, number, loads
    const uint64_t Bar = Kinds + 26;
    const uint64_t BarProfile = Saved(*C.Diagonal->Profile).size();
    // The gusset's material, l, h and t come before its four cuts.
    const uint64_t Cuts = Bar + BarProfile + 17 + Saved(*C.Plate).size() - 32;
    const uint64_t BarWelds = Cuts + 32 + Saved(*C.BarBolts).size();
    const uint64_t End = Own.size();

    struct TCase
    {
        const char* Field;
        uint64_t Offset;
        std::function<void(uint8_t*)> Patch;
    };
    auto SetByte = [](uint8_t V) { return [V](uint8_t* P) { *P = V; }; };
    auto SetDouble = [](double V) { return [V](uint8_t* P) { std::memcpy(P, &V, 8); }; };
    const TCase Cases[] = {
        {"TPekoral.BarJointKind", Kinds, SetByte(2)},
        {"TPekoral.PlateJointKind", Kinds + 1, SetByte(7)},
        {"TPekoral.Alpha", Kinds + 18, SetDouble(std::nan(""))},
        {"TDiagonal.Profile.Family", Bar + 73, SetByte(sfIH)},
        {"TDiagonal.Profile.Family", Bar + 73, SetByte(sfT)},
        // A hollow bar may be welded, never bolted (the defaults bolt it).
        {"TDiagonal.Profile.Family", Bar + 73, SetByte(sfRoundTube)},
        {"TDiagonal.Position", Bar + BarProfile, SetByte(4)},
        {"TTrussPlate.Cut1", Cuts, SetDouble(-1)},
        {"TTrussPlate.Cut1", Cuts, SetDouble(250.5)},
        {"TTrussPlate.Cut4", Cuts + 24, SetDouble(251)},
        // c2 + c3 = 130 + 121 > l = 250.
        {"TTrussPlate.Cut3", Cuts + 8, [](uint8_t* P) {
             const double C2 = 130, C3 = 121;
             std::memcpy(P, &C2, 8);
             std::memcpy(P + 8, &C3, 8);
         }},
        {"TWeld.Kind", BarWelds + 16, SetByte(2)},
        {"TTrussMainElement.Kind", End - 10, SetByte(3)},
        {"TTrussMainElement.Position", End - 1, SetByte(4)},
    };
    const fs::path Path = Folder / "bad.pkr";
    for (const TCase& K : Cases)
    {
        SCOPED_TRACE(K.Field);
        TBytes Bad = File;
        K.Patch(Bad.data() + Start + K.Offset);
        WriteFileBytes(Path, Bad);
        try
        {
            LoadProject(Path, MakePN90, MakeEC3);
            ADD_FAILURE() << "opened";
        }
        catch (const ProjectFileError& E)
        {
            EXPECT_EQ(E.Active.Field, K.Field);
            EXPECT_EQ(E.Active.Offset, Start + K.Offset + (std::string(K.Field) == "TTrussPlate.Cut3" ? 8 : 0));
        }
    }
    // A bar of the hollow family opens when it is welded.
    {
        TBytes Welded = File;
        Welded[Start + Kinds] = 1;
        Welded[Start + Bar + 73] = sfRectangularTube;
        WriteFileBytes(Path, Welded);
        EXPECT_NO_THROW(LoadProject(Path, MakePN90, MakeEC3));
    }
    // Cut at every length, neither code's class reads it.
    for (size_t Length = 0; Length < File.size(); ++Length)
    {
        WriteFileBytes(Path, TBytes(File.begin(), File.begin() + Length));
        EXPECT_THROW(LoadProject(Path, MakePN90, MakeEC3), ProjectFileError) << "cut at " << Length;
    }
}

TEST_F(PekoralArchiveTest, SavedFileOpensByteForByteAndUnderTheOtherCode)
{
    TPekoralEC3 EN;
    SetDistinct(EN);
    EN.GammaM0 = 1.05;
    TUnit Unit;
    TNotePreferences Preferences("");
    TDrawColors Colors;
    const fs::path Path = Folder / "joint.pkr";
    SaveProject(Path, Unit, Preferences, Colors, EN);

    TLoadedProject Own = LoadProject(Path, MakeEC3, MakePN90);
    EXPECT_FALSE(Own.CarriedOver);
    const fs::path Again = Folder / "again.pkr";
    SaveProject(Again, *Own.Unit, *Own.NotePreferences, *Own.DrawColors, *Own.Connection);
    EXPECT_EQ(ReadFileBytes(Again), ReadFileBytes(Path));

    TLoadedProject Carried = LoadProject(Path, MakePN90, MakeEC3);
    EXPECT_TRUE(Carried.CarriedOver);
    auto* PN = dynamic_cast<TPekoralPN90*>(Carried.Connection.get());
    ASSERT_NE(PN, nullptr);
    ExpectDistinct(*PN, false);
}

TEST_F(PekoralArchiveTest, CodeChangeKeepsEveryCarriedFieldAndTheChordPosition)
{
    TPekoralPN90 Start;
    Start.BarJointKind = jkWelds;
    Start.MainElement->Position = 2;
    Start.Plate->SetPlateLength(300);
    Start.Plate->SetPlateHeight(200);
    Start.Plate->SetCut1(40);
    Start.Plate->SetCut2(60);
    Start.Plate->SetCut3(50);
    Start.Plate->SetCut4(30);
    Start.Dx = 140;

    std::unique_ptr<TConnection> Moved = TransferConnection(Start, MakeEC3);
    auto* EN = dynamic_cast<TPekoralEC3*>(Moved.get());
    ASSERT_NE(EN, nullptr);
    EXPECT_EQ(EN->MainElement->Position, 2);
    EXPECT_EQ(EN->BarJointKind, jkWelds);
    EXPECT_EQ(EN->Plate->VertexY(1), 160);
    EXPECT_EQ(EN->Plate->VertexX(3), 250);
    EXPECT_EQ(EN->Diagonal->Profile->Name, "L80x80x10");
    EXPECT_EQ(EN->GammaM2, 1.25);
    EXPECT_EQ(EN->GammaM3ser, 1.1);
    EN->GammaM2 = 1.5; // the factors belong to the code and do not travel

    std::unique_ptr<TConnection> Back = TransferConnection(*EN, MakePN90);
    auto* PN = dynamic_cast<TPekoralPN90*>(Back.get());
    ASSERT_NE(PN, nullptr);
    EXPECT_EQ(Saved(*PN), Saved(Start));
    auto Again = TransferConnection(*PN, MakeEC3);
    EXPECT_EQ(dynamic_cast<TPekoralEC3&>(*Again).GammaM2, 1.25);
}
