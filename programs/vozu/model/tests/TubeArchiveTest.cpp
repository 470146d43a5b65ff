// The ".tub" project stream of the tube joint and its loads: golden bytes of the default joint,
// the version gates, strict reading, and the transfer layout.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <string>

#include "ProjectFile.h"
#include "TubeFixture.h"

namespace fs = std::filesystem;

namespace
{
TBytes ReadFileBytes(const fs::path& Path)
{
    std::ifstream In(Path, std::ios::binary);
    return TBytes(std::istreambuf_iterator<char>(In), {});
}

// The size of the tail after the slot values: StiffenerWeld 8, three bytes, four Doubles,
// seven bytes, ToCrossPlate, four factors.
constexpr size_t TailSize = 8 + 3 + 32 + 7 + 1 + 32;

// The joint's stream as a file of an older version held it: no node number before 21, no
// cross plate or ToCrossPlate before 9, no stiffener weld before 7.
TBytes OlderStream(TTubeEC3& J, int Version)
{
    TBytes B = Hex("00 08"); // Category, SupportPosition
    Append(B, Saved(*J.Loads));
    Append(B, Saved(*J.Chord));
    for (auto& Brace : J.Braces)
        Append(B, Saved(*Brace));
    Append(B, Saved(*J.HorizontalPlate));
    Append(B, Saved(*J.VerticalPlate));
    if (Version > 8)
        Append(B, Saved(*J.CrossPlate));
    for (int Slot = 0; Slot < 3; ++Slot)
    {
        Append(B, DoubleBytes(J.Angles[Slot]));
        Append(B, DoubleBytes(J.StiffenerThickness[Slot]));
        B.push_back(J.StiffenerExists[Slot]);
    }
    if (Version > 6)
        Append(B, DoubleBytes(J.StiffenerWeld));
    B.insert(B.end(), {J.LeadParameter, J.Brace1Overlaps, J.Brace2Overlaps});
    for (double V : {J.Eccentricity, J.Gap1, J.Gap2, J.Gap})
        Append(B, DoubleBytes(V));
    B.insert(B.end(), {J.JointType, J.PostPosition, J.ChordPosition, J.Brace1Position, J.Brace2Position,
                       J.HorizontalReinforcement, J.VerticalReinforcement});
    if (Version > 8)
        B.push_back(J.ToCrossPlate);
    for (double V : {J.GammaM0, J.GammaM1, J.GammaM2, J.GammaM5})
        Append(B, DoubleBytes(V));
    return B;
}

void Load(TTube& J, const TBytes& Bytes)
{
    TMemoryStream S(Bytes);
    J.Archive(0, S);
    EXPECT_EQ(S.Remaining(), 0u);
}
} // namespace

class TubeArchive : public TGlobalsFixture
{
protected:
    fs::path Folder;
    void SetUp() override
    {
        TGlobalsFixture::SetUp();
        Folder = fs::temp_directory_path() / ("vozu-model-" + std::to_string(std::random_device{}()));
        fs::create_directories(Folder);
    }
    void TearDown() override
    {
        fs::remove_all(Folder);
        TGlobalsFixture::TearDown();
    }
};

TEST_F(TubeArchive, TheDefaultJointsFileMatchesItsGoldenBytes)
{
    TUnit Unit;
    TNotePreferences Preferences("");
    TDrawColors Colors;
    TTubeEC3 J;
    const fs::path Path = Folder / "default.tub";
    SaveProject(Path, Unit, Preferences, Colors, J);

    TBytes Expected = Hex("16 00"); // version 22
    Append(Expected, Saved(Unit));
    Append(Expected, Saved(Preferences));
    Append(Expected, Saved(Colors));
    Append(Expected, Hex("00 08 FF FF FF FF")); // category A, the tube joint, no node
    const TBytes LoadsBytes = Saved(*J.Loads);
    EXPECT_EQ(LoadsBytes.size(), 196u);
    Append(Expected, LoadsBytes);
    Append(Expected, Saved(*J.Chord));
    for (auto& B : J.Braces)
        Append(Expected, Saved(*B));
    Append(Expected, Saved(*J.HorizontalPlate));
    Append(Expected, Saved(*J.VerticalPlate));
    Append(Expected, Saved(*J.CrossPlate));
    const std::string Ten = "00 00 00 00 00 00 24 40 ";
    Append(Expected, Hex("00 00 00 00 00 80 46 40 " + Ten + "00")); // slot 0: 45°, ts 10, none
    Append(Expected, Hex("00 00 00 00 00 80 46 40 " + Ten + "00")); // slot 1: 45°
    Append(Expected, Hex("00 00 00 00 00 80 56 40 " + Ten + "00")); // slot 2: 90°
    Append(Expected, Hex("00 00 00 00 00 00 10 40"));                 // stiffener weld 4
    Append(Expected, Hex("00 00 00"));                                 // e0 leading, no overlap
    Append(Expected, Hex("00 00 00 00 00 00 00 00"));                 // e0 0
    Append(Expected, DoubleBytes(J.Gap1));
    Append(Expected, DoubleBytes(J.Gap2));
    Append(Expected, DoubleBytes(J.Gap));
    Append(Expected, Hex("00 00 00 00 00 00 00 00")); // K, positions, no reinforcement, ToCrossPlate
    Append(Expected, Hex("00 00 00 00 00 00 F0 3F 00 00 00 00 00 00 F0 3F "
                         "00 00 00 00 00 00 F4 3F 00 00 00 00 00 00 F0 3F")); // γ 1, 1, 1.25, 1
    EXPECT_EQ(ReadFileBytes(Path), Expected);

    // Read back into a fresh joint and written again: the same file.
    const auto Make = [] { return std::make_unique<TTubeEC3>(); };
    TLoadedProject Opened = LoadProject(Path, Make, Make);
    EXPECT_FALSE(Opened.CarriedOver);
    ASSERT_NE(dynamic_cast<TTubeEC3*>(Opened.Connection.get()), nullptr);
    const fs::path Again = Folder / "again.tub";
    SaveProject(Again, *Opened.Unit, *Opened.NotePreferences, *Opened.DrawColors, *Opened.Connection);
    EXPECT_EQ(ReadFileBytes(Again), Expected);
}

TEST_F(TubeArchive, EveryStoredFieldComesBack)
{
    TTubeEC3 J;
    J.Category = 2;
    J.NodeNumber = 17;
    J.JointType = jtKWithPost;
    J.LeadParameter = lpAngle2;
    J.Angles = {40, 50, 85};
    J.Brace1Overlaps = true;
    J.Eccentricity = -7;
    J.Gap1 = 3;
    J.Gap2 = 4;
    J.Gap = -5;
    J.GammaM5 = 1.1;
    J.GammaM0 = 1.05;
    J.GammaM1 = 1.15;
    J.GammaM2 = 1.3;
    J.PostPosition = 1;
    J.Brace2Position = 1;
    J.StiffenerThickness = {6, 7, 8};
    J.StiffenerExists = {true, false, true};
    J.StiffenerWeld = 5;
    J.ToCrossPlate = true;
    J.VerticalReinforcement = true;
    SetCHS(*J.Chord, 168.3, 8);
    J.CrossPlate->SetPlateThickness(12);
    J.TubeLoads().N3 = -42;
    J.Results->AddRatio(0.3); // the record is not stored and not touched by a read

    const TBytes Bytes = Saved(J);
    TTubeEC3 Read;
    Load(Read, Bytes);
    EXPECT_EQ(Saved(Read), Bytes);
    EXPECT_EQ(Read.Chord->Family, sfRoundTube);
    EXPECT_DOUBLE_EQ(Read.GammaM5, 1.1);
    EXPECT_DOUBLE_EQ(Read.TubeLoads().N3, -42);
    EXPECT_TRUE(Read.Results->Ratios.empty());
}

TEST_F(TubeArchive, OlderFilesKeepTheDefaultsOfWhatTheyLack)
{
    TTubeEC3 Source;
    Source.StiffenerWeld = 6;
    Source.ToCrossPlate = true;
    Source.CrossPlate->SetPlateThickness(14);
    Source.Gap = 33;
    Source.JointType = jtN;

    {
        TFileVersionScope Scope;
        FileVersion = 8;
        TTubeEC3 J;
        Load(J, OlderStream(Source, 8));
        EXPECT_DOUBLE_EQ(J.StiffenerWeld, 6);
        EXPECT_FALSE(J.ToCrossPlate);
        EXPECT_DOUBLE_EQ(J.CrossPlate->Thickness, 10);
        EXPECT_DOUBLE_EQ(J.Gap, 33);
        EXPECT_EQ(J.JointType, jtN);
        EXPECT_EQ(J.NodeNumber, -1);
    }
    {
        TFileVersionScope Scope;
        FileVersion = 6;
        TTubeEC3 J;
        Load(J, OlderStream(Source, 6));
        EXPECT_DOUBLE_EQ(J.StiffenerWeld, 4.0);
        EXPECT_FALSE(J.ToCrossPlate);
        EXPECT_DOUBLE_EQ(J.Gap, 33);
    }
    {
        // The helper builds a current stream byte for byte as the joint writes it.
        TTubeEC3 J;
        TBytes Current = OlderStream(Source, 22);
        Current.insert(Current.begin() + 2, {0xFF, 0xFF, 0xFF, 0xFF});
        EXPECT_EQ(Current, Saved(Source));
    }
}

TEST_F(TubeArchive, ReadingIsStrictAndChangesNothingOnAFailure)
{
    TTubeEC3 Source;
    const TBytes Good = Saved(Source);
    const size_t N = Good.size();
    const size_t Tail = N - TailSize;
    const size_t Lead = Tail + 8, Overlap1 = Lead + 1, Eccentricity = Lead + 3, JointType = Lead + 35;
    const size_t ChordPosition = JointType + 2, VerticalReinforcement = JointType + 6;

    struct TCase
    {
        const char* Field;
        size_t Offset;
        TBytes Value;
    };
    const double NaN = std::numeric_limits<double>::quiet_NaN();
    const TCase Cases[] = {
        {"TTube.JointType", JointType, {7}},
        {"TTube.LeadParameter", Lead, {6}},
        {"TTube.ChordPosition", ChordPosition, {2}},
        {"TTube.Brace1Overlaps", Overlap1, {2}},
        {"TTube.VerticalReinforcement", VerticalReinforcement, {1 + 1}},
        {"TTube.ToCrossPlate", VerticalReinforcement + 1, {255}},
        {"TTube.Eccentricity", Eccentricity, DoubleBytes(NaN)},
        {"TTubeEC3.GammaM5", N - 8, DoubleBytes(std::numeric_limits<double>::infinity())},
        {"TConnection.Category", 0, {6}},
    };
    for (const TCase& C : Cases)
    {
        SCOPED_TRACE(C.Field);
        TBytes Bad = Good;
        std::copy(C.Value.begin(), C.Value.end(), Bad.begin() + C.Offset);
        TTubeEC3 J;
        J.Gap = 99; // any change would show
        const TBytes Before = Saved(J);
        TMemoryStream S(Bad);
        try
        {
            J.Archive(0, S);
            ADD_FAILURE() << "read";
        }
        catch (const StreamReadError& E)
        {
            EXPECT_EQ(E.Field, C.Field);
            EXPECT_EQ(E.Offset, C.Offset);
            EXPECT_EQ(E.StreamName, "memory");
        }
        EXPECT_EQ(Saved(J), Before);
    }

    // A stored angle outside (0°, 180°) loads; the edit and the calculation refuse it.
    {
        TBytes Odd = Good;
        const TBytes Zero = DoubleBytes(0);
        std::copy(Zero.begin(), Zero.end(), Odd.begin() + (Tail - 3 * 17));
        TTubeEC3 J;
        Load(J, Odd);
        EXPECT_EQ(J.Angles[0], 0);
    }

    // Cut at every length: an error, and the joint as it was.
    TTubeEC3 J;
    J.Gap = 99;
    const TBytes Before = Saved(J);
    for (size_t Length = 0; Length < N; ++Length)
    {
        TMemoryStream S(TBytes(Good.begin(), Good.begin() + Length));
        EXPECT_THROW(J.Archive(0, S), StreamReadError) << Length;
    }
    EXPECT_EQ(Saved(J), Before);
}

TEST_F(TubeArchive, TheTransferLayoutRoundTrips)
{
    TTubeEC3 J;
    J.JointType = jtY;
    J.LeadParameter = lpGap;
    J.Angles = {30, 60, 88};
    J.Brace2Overlaps = true;
    J.Gap = -4;
    J.Brace1Position = 1;
    J.StiffenerExists[2] = true;
    J.HorizontalReinforcement = true;
    J.TubeLoads().NdL = -3000;
    J.TubeLoads().M2 = 5e6; // a brace force: outside the transfer layout
    SetCHS(*J.Braces[0], 60.3, 4);
    J.CrossPlate->SetPlateThickness(16); // nor is the cross plate
    J.GammaM2 = 1.4;                     // nor the factors

    TMemoryStream S;
    J.WriteTo(S);
    S.Seek(0);
    TTubeEC3 Read;
    Read.ReadFrom(S);
    EXPECT_EQ(S.Remaining(), 0u);
    EXPECT_EQ(Transferred(Read), Transferred(J));
    EXPECT_EQ(Read.JointType, jtY);
    EXPECT_EQ(Read.Angles, J.Angles);
    EXPECT_DOUBLE_EQ(Read.TubeLoads().NdL, -3000);
    EXPECT_DOUBLE_EQ(Read.TubeLoads().M2, 0);
    EXPECT_DOUBLE_EQ(Read.CrossPlate->Thickness, 10);
    EXPECT_DOUBLE_EQ(Read.GammaM2, 1.25);
    EXPECT_EQ(Read.Braces[0]->Family, sfRoundTube);
}

TEST_F(TubeArchive, TheLoadsKeepEveryBraceDouble)
{
    TTubeLoads L;
    EXPECT_DOUBLE_EQ(L.N1, -100000);
    EXPECT_DOUBLE_EQ(L.N2, 100000);
    EXPECT_DOUBLE_EQ(L.N3, 100000);
    EXPECT_EQ(L.M1 + L.M2 + L.M3, 0);
    EXPECT_EQ(L.MemberForces(0), (TMemberForces{{5000, 10000, 0}, {5000, 10000, 0}}));
    EXPECT_EQ(L.MemberForces(1), (TMemberForces{{5000, 10000, 0}, {5000, 10000, 0}}));
    EXPECT_NE(dynamic_cast<TTubeLoads*>(L.Create().get()), nullptr);

    TTubeLoads A;
    A.Unnamed = {1, 2, 5, 6, 9, 10};
    A.N1 = 3;
    A.M1 = 4;
    A.N2 = 7;
    A.M2 = 8;
    A.N3 = 11;
    A.M3 = 12;
    A.SetMemberDesign(0, -1, -2, -3);
    const TBytes Bytes = Saved(A);
    ASSERT_EQ(Bytes.size(), 196u);
    // The twelve Doubles after the inherited 100 bytes hold 1 to 12 in file order.
    for (int I = 0; I < 12; ++I)
    {
        const TBytes D(Bytes.begin() + 100 + 8 * I, Bytes.begin() + 108 + 8 * I);
        EXPECT_EQ(D, DoubleBytes(I + 1)) << I;
    }
    TTubeLoads B;
    TMemoryStream S(Bytes);
    B.Archive(0, S);
    EXPECT_EQ(Saved(B), Bytes);
    EXPECT_EQ(B.MemberForces(0).Design, (TForces{-1, -2, -3}));

    // A short stream changes nothing.
    TTubeLoads C;
    TMemoryStream Short(TBytes(Bytes.begin(), Bytes.end() - 1));
    EXPECT_THROW(C.Archive(0, Short), StreamReadError);
    EXPECT_EQ(Saved(C), Saved(L));

    // The transfer layout is the inherited one.
    TTubeLoads D;
    EXPECT_EQ(Transferred(A).size(), 100u);
    TMemoryStream T(Transferred(A));
    D.ReadFrom(T);
    EXPECT_DOUBLE_EQ(D.N1, -100000);
    EXPECT_EQ(D.MemberForces(0).Design, (TForces{-1, -2, -3}));
}
