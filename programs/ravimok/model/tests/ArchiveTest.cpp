// The ".rvm" project stream of the plate joint: golden bytes through the project-file service,
// the version gates, strict reading, cut files and the transfer between the design codes.
#include "RavimokFixture.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <random>

#include "Archive.h"
#include "ArchiveBytes.h"
#include "DrawColors.h"
#include "NotePreferences.h"
#include "ProjectFile.h"

namespace fs = std::filesystem;

namespace {

TConnectionFactory MakePN90 = [] { return std::unique_ptr<TConnection>(new TRavimokPN90); };
TConnectionFactory MakeEC3 = [] { return std::unique_ptr<TConnection>(new TRavimokEC3); };

TBytes ReadFileBytes(const fs::path& Path)
{
    std::ifstream In(Path, std::ios::binary);
    return TBytes(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
}

void WriteFileBytes(const fs::path& Path, const TBytes& Bytes)
{
    std::ofstream(Path, std::ios::binary).write(reinterpret_cast<const char*>(Bytes.data()), Bytes.size());
}

// The joint's own fields after the parts: l_s, Fastening, t2, JointType, OneSided,
// OnlyExternalWelds.
constexpr size_t OwnTail = 8 + 1 + 8 + 1 + 1 + 1;
// A fillet weld: Throat, Length, Kind, FlangeWidth, IsSingle, WithWebWeld.
constexpr size_t WeldSize = 8 + 8 + 1 + 8 + 1 + 1;

// The connection stream of J as a file of version 20 or 12 holds it: no node number (before
// 21), no centring switches of the bolt group (before 22) and, for 12, no single-line and
// web-weld switches of the welds (before 18) and no OnlyExternalWelds.
TBytes LegacyBytes(TRavimok& J, int Version)
{
    TBytes Out;
    TMemoryStream HeadStream;
    J.TConnection::Archive(1, HeadStream);
    TBytes Head = HeadStream.Bytes();
    Head.erase(Head.begin() + 2, Head.begin() + 6);
    Append(Out, Head);
    Append(Out, Saved(*J.Plate));
    TBytes Bolts = Saved(*J.Bolts);
    Bolts.resize(Bolts.size() - 2);
    Append(Out, Bolts);
    for (TFilletWeld* W : {J.SpliceWelds.get(), J.FrontWeld.get()})
    {
        TBytes Weld = Saved(*W);
        if (Version < 18)
            Weld.resize(Weld.size() - 2);
        Append(Out, Weld);
    }
    Append(Out, Saved(*J.ElementMaterial));
    const TBytes Current = Saved(J);
    Append(Out, TBytes(Current.end() - OwnTail, Current.end() - (Version > 12 ? 0 : 1)));
    return Out;
}

class RavimokArchive : public TRavimokFixture
{
protected:
    void SetUp() override
    {
        TRavimokFixture::SetUp();
        Folder = fs::temp_directory_path() / ("ravimok-model-" + std::to_string(std::random_device{}()));
        fs::create_directories(Folder);
    }
    void TearDown() override
    {
        std::error_code Ignored;
        fs::remove_all(Folder, Ignored);
        TRavimokFixture::TearDown();
    }
    fs::path Folder;
    TUnit Unit;
    TNotePreferences Preferences{""};
    TDrawColors Colors;
};

} // namespace

// A default ".rvm" of each code, byte for byte: the head, the connection part, the loads, the
// parts as their own layouts, then l_s 70, bolted, t2 10, splice, one-sided, no outer welds.
TEST_F(RavimokArchive, GoldenBytesOfADefaultFileInEitherCode)
{
    for (const TConnectionFactory& Make : {MakePN90, MakeEC3})
    {
        auto Made = Make();
        auto& J = static_cast<TRavimok&>(*Made);
        SCOPED_TRACE(dynamic_cast<TRavimokPN90*>(&J) ? "PN-90" : "EN");
        const fs::path Path = Folder / "Default.rvm";
        SaveProject(Path, Unit, Preferences, Colors, J);

        TMemoryStream Head;
        ArchiveVersion(1, Head);
        Unit.Archive(1, Head);
        Preferences.Archive(1, Head);
        Colors.Archive(1, Head);
        TBytes Expected = Head.Bytes();
        Append(Expected, Hex("00 0E FF FF FF FF"));
        // Nd 5000, Nk 5000, two empty case names, Vd 10000, Md 0, Vk 10000, Mk 0: 52 bytes.
        TBytes Loads;
        for (double V : {5000.0, 5000.0})
            Append(Loads, DoubleBytes(V));
        Append(Loads, Hex("00 00 00 00"));
        for (double V : {10000.0, 0.0, 10000.0, 0.0})
            Append(Loads, DoubleBytes(V));
        ASSERT_EQ(Loads.size(), 52u);
        EXPECT_EQ(Saved(*J.Loads), Loads);
        Append(Expected, Loads);
        for (TArchive* Part : std::vector<TArchive*>{J.Plate.get(), J.Bolts.get(), J.SpliceWelds.get(),
                                                    J.FrontWeld.get(), J.ElementMaterial.get()})
            Append(Expected, Saved(*Part));
        Append(Expected, DoubleBytes(70));
        Append(Expected, Hex("00"));
        Append(Expected, DoubleBytes(10));
        Append(Expected, Hex("00 01 00"));
        EXPECT_EQ(ReadFileBytes(Path), Expected);

        // Read back and written again: the same bytes.
        TLoadedProject Opened = dynamic_cast<TRavimokPN90*>(&J) ? LoadProject(Path, MakePN90, MakeEC3)
                                                                : LoadProject(Path, MakeEC3, MakePN90);
        EXPECT_FALSE(Opened.CarriedOver);
        EXPECT_EQ(ProjectBytes(*Opened.Unit, *Opened.NotePreferences, *Opened.DrawColors, *Opened.Connection),
                  Expected);
    }
}

// Every field of the joint survives the file; other modes move no byte.
TEST_F(RavimokArchive, AChangedJointReadsBackFieldForField)
{
    for (TRavimok* J : Joints())
    {
        J->Category = 2;
        J->NodeNumber = 17;
        J->SpliceLength = 95.5;
        J->ElementThickness = 12;
        J->JointType = 1;
        J->OneSided = false;
        J->OnlyExternalWelds = true;
        J->Fastening = 1;
        J->Plate->SetPlateLength(300);
        J->FrontWeld->SetWeldType(1);
        J->SpliceWelds->Throat = 6;
        J->Bolts->SetCols(3);
        J->BeamLoads().Md = 1.5e6;
        const TBytes Bytes = Saved(*J);

        auto Fresh = std::unique_ptr<TRavimok>(static_cast<TRavimok*>(J->Create().release()));
        TMemoryStream In(Bytes, "joint.rvm");
        Fresh->Archive(0, In);
        EXPECT_EQ(In.Position(), Bytes.size());
        EXPECT_EQ(Saved(*Fresh), Bytes);
        EXPECT_EQ(Fresh->SpliceLength, 95.5);
        EXPECT_EQ(Fresh->ElementThickness, 12);
        EXPECT_EQ(Fresh->JointType, 1);
        EXPECT_FALSE(Fresh->OneSided);
        EXPECT_TRUE(Fresh->OnlyExternalWelds);
        EXPECT_EQ(Fresh->Fastening, 1);
        EXPECT_EQ(Fresh->FrontWeld->Kind, 1);
        EXPECT_EQ(Fresh->SpliceWelds->Throat, 6);
        EXPECT_EQ(Fresh->Bolts->Cols, 3);
        EXPECT_EQ(Fresh->NodeNumber, 17);

        TMemoryStream Nothing;
        J->Archive(2, Nothing);
        EXPECT_EQ(Nothing.Size(), 0u);
    }
}

// Older files: version 20 has no node number (it stays -1), version 12 no outer-welds switch
// (it stays as it was).
TEST_F(RavimokArchive, VersionGatesKeepWhatOlderFilesLack)
{
    for (TRavimok* J : Joints())
    {
        J->OnlyExternalWelds = true;
        J->NodeNumber = 5;
        J->SpliceLength = 88;
        for (int Version : {20, 12})
        {
            SCOPED_TRACE(Version);
            const TBytes Bytes = LegacyBytes(*J, Version);
            auto Target = std::unique_ptr<TRavimok>(static_cast<TRavimok*>(J->Create().release()));
            Target->OnlyExternalWelds = Version == 12;
            {
                TFileVersionScope Scope;
                FileVersion = uint16_t(Version);
                TMemoryStream In(Bytes, "old.rvm");
                Target->Archive(0, In);
                EXPECT_EQ(In.Position(), Bytes.size()) << "every byte read, none beyond";
            }
            EXPECT_EQ(Target->NodeNumber, -1);
            EXPECT_EQ(Target->SpliceLength, 88);
            EXPECT_TRUE(Target->OnlyExternalWelds) << (Version == 12 ? "kept" : "read");
        }
    }
}

// A damaged file raises an error naming the file, the field and the offset of its byte.
TEST_F(RavimokArchive, StrictReadingNamesTheField)
{
    const double NaN = std::numeric_limits<double>::quiet_NaN();
    const double Inf = std::numeric_limits<double>::infinity();
    for (TRavimok* J : Joints())
    {
        const TBytes Good = Saved(*J);
        const uint64_t End = Good.size();
        const uint64_t FrontWeldAt = End - OwnTail - Saved(*J->ElementMaterial).size() - WeldSize;
        struct TCase
        {
            const char* Name;
            std::function<void(TBytes&)> Damage;
            const char* Field;
            uint64_t Offset;
        };
        auto Put = [](TBytes& B, uint64_t At, double V) { std::memcpy(B.data() + At, &V, 8); };
        const TCase Cases[] = {
            {"JointType 2", [&](TBytes& B) { B[End - 3] = 2; }, "TRavimok.JointType", End - 3},
            {"Fastening 2", [&](TBytes& B) { B[End - 12] = 2; }, "TRavimok.Fastening", End - 12},
            {"front weld kind 2", [&](TBytes& B) { B[FrontWeldAt + 16] = 2; }, "TWeld.Kind", FrontWeldAt + 16},
            {"OneSided 2", [&](TBytes& B) { B[End - 2] = 2; }, "TRavimok.OneSided", End - 2},
            {"OnlyExternalWelds 255", [&](TBytes& B) { B[End - 1] = 255; }, "TRavimok.OnlyExternalWelds", End - 1},
            {"l_s NaN", [&](TBytes& B) { Put(B, End - 20, NaN); }, "TRavimok.SpliceLength", End - 20},
            {"t2 infinite", [&](TBytes& B) { Put(B, End - 11, Inf); }, "TRavimok.ElementThickness", End - 11},
            {"cut inside t2", [&](TBytes& B) { B.resize(End - 5); }, "TRavimok.ElementThickness", End - 11},
            {"cut before the last switch", [&](TBytes& B) { B.resize(End - 1); }, "TRavimok.OnlyExternalWelds",
             End - 1},
        };
        for (const TCase& Case : Cases)
        {
            SCOPED_TRACE(Case.Name);
            TBytes Bytes = Good;
            Case.Damage(Bytes);
            auto Target = std::unique_ptr<TRavimok>(static_cast<TRavimok*>(J->Create().release()));
            TMemoryStream Stream(Bytes, "damaged.rvm");
            try
            {
                Target->Archive(0, Stream);
                ADD_FAILURE() << "no error";
            }
            catch (const StreamReadError& E)
            {
                EXPECT_EQ(E.Field, Case.Field);
                EXPECT_EQ(E.StreamName, "damaged.rvm");
                EXPECT_EQ(E.Offset, Case.Offset);
            }
        }
    }
}

// A file cut at any length opens under neither code, and the open changes nothing the program
// holds; the whole file opens.
TEST_F(RavimokArchive, AFileCutAtEveryLengthIsRefused)
{
    PN90.SpliceLength = 120;
    const fs::path Path = Folder / "Joint.rvm";
    SaveProject(Path, Unit, Preferences, Colors, PN90);
    const TBytes Whole = ReadFileBytes(Path);
    const TBytes Held = Saved(PN90);
    const fs::path Cut = Folder / "Cut.rvm";
    for (size_t Length = 0; Length < Whole.size(); ++Length)
    {
        WriteFileBytes(Cut, TBytes(Whole.begin(), Whole.begin() + Length));
        EXPECT_ANY_THROW(LoadProject(Cut, MakePN90, MakeEC3)) << Length;
        EXPECT_ANY_THROW(LoadProject(Cut, MakeEC3, MakePN90)) << Length;
    }
    EXPECT_EQ(Saved(PN90), Held);
    TLoadedProject Opened = LoadProject(Path, MakePN90, MakeEC3);
    EXPECT_EQ(static_cast<TRavimok&>(*Opened.Connection).SpliceLength, 120);
}

// The design-code switch: every field of a PN-90 joint reaches the EN joint through the
// transfer layout, and the EN factors start at their defaults.
TEST_F(RavimokArchive, TransferCarriesEveryFieldToTheOtherCode)
{
    TRavimokPN90& From = PN90;
    From.Category = 1;
    From.NodeNumber = 3;
    From.SpliceLength = 110;
    From.ElementThickness = 14;
    From.JointType = 1;
    From.OneSided = false;
    From.OnlyExternalWelds = true;
    From.Fastening = 1;
    From.Plate->SetPlateLength(250);
    From.Plate->SetPlateHeight(140);
    From.Plate->SetPlateThickness(12);
    From.Bolts->SetRows(3);
    From.Bolts->SetCols(2);
    From.Bolts->RowSpacing = 45;
    From.Bolts->EndDistance = 30;
    From.Bolts->ColumnSpacing = 55;
    From.Bolts->EdgeDistance = 40;
    From.Bolts->IsFullPinned = true;
    From.SpliceWelds->Throat = 4;
    From.SpliceWelds->FlangeWidth = 80;
    From.SpliceWelds->WithWebWeld = false;
    From.FrontWeld->SetWeldType(1);
    From.FrontWeld->Throat = 9;
    From.BeamLoads().Nd = 7000;
    From.BeamLoads().Mk = 2e6;

    EC3.GammaM2 = 2; // not carried: the new object has its own
    std::unique_ptr<TConnection> Moved = TransferConnection(From, MakeEC3);
    auto& To = dynamic_cast<TRavimokEC3&>(*Moved);
    EXPECT_EQ(To.Category, 1);
    EXPECT_EQ(To.SupportPosition, 14);
    EXPECT_EQ(To.NodeNumber, 3);
    EXPECT_EQ(To.SpliceLength, 110);
    EXPECT_EQ(To.ElementThickness, 14);
    EXPECT_EQ(To.JointType, 1);
    EXPECT_FALSE(To.OneSided);
    EXPECT_TRUE(To.OnlyExternalWelds);
    EXPECT_EQ(To.Fastening, 1);
    EXPECT_EQ(To.Plate->Length, 250);
    EXPECT_EQ(To.Plate->Height, 140);
    EXPECT_EQ(To.Plate->Thickness, 12);
    EXPECT_EQ(To.Bolts->Rows, 3);
    EXPECT_EQ(To.Bolts->Cols, 2);
    EXPECT_EQ(To.Bolts->RowSpacing, 45);
    EXPECT_EQ(To.Bolts->EndDistance, 30);
    EXPECT_EQ(To.Bolts->ColumnSpacing, 55);
    EXPECT_EQ(To.Bolts->EdgeDistance, 40);
    EXPECT_TRUE(To.Bolts->IsFullPinned);
    EXPECT_EQ(To.Bolts->Bolt->Diameter, 20);
    EXPECT_EQ(To.SpliceWelds->Throat, 4);
    EXPECT_EQ(To.SpliceWelds->FlangeWidth, 80);
    EXPECT_FALSE(To.SpliceWelds->WithWebWeld);
    EXPECT_FALSE(To.SpliceWelds->IsSingle);
    EXPECT_EQ(To.FrontWeld->Kind, 1);
    EXPECT_EQ(To.FrontWeld->Throat, 9);
    EXPECT_EQ(To.BeamLoads().Nd, 7000);
    EXPECT_EQ(To.BeamLoads().Mk, 2e6);
    EXPECT_EQ(To.GammaM2, 1.25);

    // And back: the same transfer bytes.
    std::unique_ptr<TConnection> Back = TransferConnection(To, MakePN90);
    EXPECT_EQ(Transferred(*Back), Transferred(From));
}
