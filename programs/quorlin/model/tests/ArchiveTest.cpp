// The project stream (golden bytes, the version-7 gate, strict reading) and the design-code
// change through the project-file service.
#include "ModelFixture.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <random>

#include "Archive.h"
#include "DrawColors.h"
#include "NotePreferences.h"
#include "ProjectFile.h"

namespace fs = std::filesystem;

namespace
{

const fs::path GoldenFile = fs::path(QUORLIN_TEST_DATA_DIR) / "BeamToGirderColumnPN90.bin";

TBytes ReadFileBytes(const fs::path& Path)
{
    std::ifstream In(Path, std::ios::binary);
    return TBytes(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
}

TBytes DoubleBytes(double Value)
{
    TBytes Bytes(8);
    std::memcpy(Bytes.data(), &Value, 8);
    return Bytes;
}

void PutDouble(TBytes& Bytes, uint64_t Offset, double Value)
{
    std::memcpy(Bytes.data() + Offset, &Value, 8);
}

TBytes Slice(const TBytes& Bytes, uint64_t Offset, uint64_t Count)
{
    return TBytes(Bytes.begin() + Offset, Bytes.begin() + Offset + Count);
}

template <class T> std::unique_ptr<T> Load(const TBytes& Bytes)
{
    auto C = std::make_unique<T>();
    TMemoryStream Stream(Bytes, "fixture.qrn");
    C->Archive(0, Stream);
    EXPECT_EQ(Stream.Position(), Bytes.size()) << "every byte read";
    return C;
}

TConnectionFactory MakePN90 = [] { return std::unique_ptr<TConnection>(new TBeamToGirderColumnPN90); };
TConnectionFactory MakeEC3 = [] { return std::unique_ptr<TConnection>(new TBeamToGirderColumnEC3); };

// The project stream of C as a file of version 7 or 8 holds it. The parts' own layouts are
// the same in both versions, but they differ from the current one: before version 21 the
// connection has no node number, before 12 a bolt no head sizes, before 22 a bolt group no
// centring switches, before 20 the end-plate rows no equal-spacing switch, before 18 a fillet
// weld neither its single-line nor its web-weld switch.
TBytes LegacyBytes(TBeamToGirderColumn& C, int Version)
{
    const TBytes Current = Archived(C);
    const uint64_t Own = OwnPartOffset(C);
    TBytes Out;
    auto Append = [&](const TBytes& Part) { Out.insert(Out.end(), Part.begin(), Part.end()); };
    auto Written = [](TArchive& Part) {
        TMemoryStream Stream;
        Part.Archive(1, Stream);
        return Stream.Bytes();
    };
    auto WithoutBoltHeads = [](TBytes Part) {
        // Diameter and AreaS (16 bytes), then the three head sizes.
        Part.erase(Part.begin() + 16, Part.begin() + 40);
        return Part;
    };
    auto DropTail = [](TBytes Part, size_t Count) {
        Part.resize(Part.size() - Count);
        return Part;
    };

    TBytes Head = Slice(Current, 0, Own);
    Head.erase(Head.begin() + 2, Head.begin() + 6); // NodeNumber
    Append(Head);
    Append(Slice(Current, Own, 9 + 9 * 8));
    if (Version > 7)
        Append(Slice(Current, Own + 81, 6));
    for (TArchive* P : {static_cast<TArchive*>(C.Support.get()), static_cast<TArchive*>(C.Beam.get()),
                        static_cast<TArchive*>(C.Angle.get()), static_cast<TArchive*>(C.ExtraSection1.get()),
                        static_cast<TArchive*>(C.ExtraSection2.get()), static_cast<TArchive*>(C.ExtraSection3.get()),
                        static_cast<TArchive*>(C.ExtraSection4.get()), static_cast<TArchive*>(C.Plate.get()),
                        static_cast<TArchive*>(C.Stiffener.get()), static_cast<TArchive*>(C.ExtraPlate.get())})
        Append(Written(*P));
    if (Version > 7)
        for (TPlate* P : {C.UpperCoverPlate.get(), C.LowerCoverPlate.get(), C.UpperWebStiffenerPlate.get(),
                          C.LowerWebStiffenerPlate.get()})
            Append(Written(*P));
    Append(DropTail(WithoutBoltHeads(Written(*C.RowBolts)), 1));
    std::vector<TBoltsGroup*> Groups = {C.AngleSupportBolts.get(), C.AngleBeamBolts.get(), C.PlateBolts.get(),
                                        C.StiffenerBolts.get()};
    for (auto& B : C.ExtraBolts)
        Groups.push_back(B.get());
    Groups.push_back(C.UpperCoverBolts.get());
    Groups.push_back(C.LowerCoverBolts.get());
    for (TBoltsGroup* B : Groups)
        Append(DropTail(WithoutBoltHeads(Written(*B)), 2));
    std::vector<TFilletWeld*> Welds = {C.AngleSupportWeld.get(), C.AngleBeamWeld.get(), C.StiffenerWeld.get(),
                                       C.PlateSupportWeld.get(), C.PlateBeamWeld.get()};
    for (auto& W : C.ExtraWelds)
        Welds.push_back(W.get());
    for (TFilletWeld* W : {C.UpperCoverSupportWeld.get(), C.LowerCoverSupportWeld.get(), C.UpperCoverBeamWeld.get(),
                           C.LowerCoverBeamWeld.get()})
        Welds.push_back(W);
    for (TFilletWeld* W : Welds)
        Append(DropTail(Written(*W), 2));
    Append(Written(*C.Notch));
    return Out;
}

class QuorlinArchive : public TModelFixture
{
};

} // namespace

TEST_F(QuorlinArchive, GoldenBytesOfANewPN90Connection)
{
    TBeamToGirderColumnPN90 C;
    const TBytes Bytes = Archived(C);
    if (std::getenv("QUORLIN_WRITE_GOLDEN"))
    {
        std::ofstream(GoldenFile, std::ios::binary).write(reinterpret_cast<const char*>(Bytes.data()), Bytes.size());
        GTEST_SKIP() << "golden file written";
    }
    EXPECT_EQ(Bytes, ReadFileBytes(GoldenFile));

    // Category 0, SupportPosition 1, NodeNumber -1, then the beam loads.
    EXPECT_EQ(Slice(Bytes, 0, 6), (TBytes{0x00, 0x01, 0xFF, 0xFF, 0xFF, 0xFF}));
    const uint64_t Own = OwnPartOffset(C);
    // ConnectionType 1 and eight Booleans/Bytes at 0.
    EXPECT_EQ(Slice(Bytes, Own, 9), (TBytes{0x01, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Slice(Bytes, Own + 9, 8), (TBytes{0x00, 0x00, 0x00, 0x00, 0x00, 0x40, 0x60, 0x40})); // 130.0
    EXPECT_EQ(Slice(Bytes, Own + 17, 8), (TBytes{0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x51, 0x40})); // 70.0
    EXPECT_EQ(Slice(Bytes, Own + 25, 8), (TBytes{0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x34, 0x40})); // 20.0
    // The six switches of version 8, all 0, and the last part: the notch 20, 0, 70.
    EXPECT_EQ(Slice(Bytes, Own + 81, 6), TBytes(6, 0));
    TBytes Notch = DoubleBytes(20);
    for (double V : {0.0, 70.0})
    {
        const TBytes D = DoubleBytes(V);
        Notch.insert(Notch.end(), D.begin(), D.end());
    }
    EXPECT_EQ(Slice(Bytes, Bytes.size() - 24, 24), Notch);
}

TEST_F(QuorlinArchive, EC3AppendsItsFactorsToTheSameLayout)
{
    TBeamToGirderColumnEC3 C;
    const TBytes Bytes = Archived(C);
    TBytes Factors;
    for (double V : {1.0, 1.0, 1.25, 1.25, 1.1})
    {
        const TBytes D = DoubleBytes(V);
        Factors.insert(Factors.end(), D.begin(), D.end());
    }
    ASSERT_GT(Bytes.size(), 40u);
    EXPECT_EQ(Slice(Bytes, Bytes.size() - 40, 40), Factors);
    // The base layout holds the same own fields at the same place.
    TBeamToGirderColumnPN90 PN90;
    const uint64_t Own = OwnPartOffset(C);
    EXPECT_EQ(Own, OwnPartOffset(PN90));
    TBytes PN90Bytes = Archived(PN90);
    EXPECT_EQ(Slice(Bytes, Own, 87), Slice(PN90Bytes, Own, 87));
}

// Every field the layout holds comes back, and saving again gives the same bytes.
TEST_F(QuorlinArchive, ResavingAReadFileGivesIdenticalBytes)
{
    auto Edit = [](TBeamToGirderColumn& C) {
        C.SupportPosition = 3;
        C.Category = 2;
        C.ConnectionType = 11;
        C.AngleArm = 1;
        C.SingleAngle = true;
        C.ExtraFlag = true;
        C.AngleOffset = -5; // a signed edit
        C.Eccentricity = 12.5;
        C.UpperCoverWelded = true;
        C.WebReinforcement = 1;
        C.OnlyExternalWelds = true;
        C.PlateSupportWeld->SetWeldType(1);
        C.LowerCoverPlate->SetPlateThickness(14);
        C.ExtraBolts[5]->SetRows(4);
        C.ExtraWelds[2]->Throat = 7;
        C.Notch->BottomDepth = 12;
    };
    {
        TBeamToGirderColumnPN90 C;
        Edit(C);
        const TBytes Bytes = Archived(C);
        auto Read = Load<TBeamToGirderColumnPN90>(Bytes);
        EXPECT_EQ(Archived(*Read), Bytes);
        EXPECT_EQ(Read->ConnectionType, 11);
        EXPECT_EQ(Read->AngleArm, 1);
        EXPECT_DOUBLE_EQ(Read->AngleOffset, -5);
        EXPECT_EQ(Read->PlateSupportWeld->Kind, 1);
        EXPECT_EQ(Read->ExtraBolts[5]->Rows, 4);
        EXPECT_DOUBLE_EQ(Read->Notch->BottomDepth, 12);
    }
    {
        TBeamToGirderColumnEC3 C;
        Edit(C);
        C.GammaM0 = 1.05;
        C.GammaM3ser = 1.2;
        const TBytes Bytes = Archived(C);
        auto Read = Load<TBeamToGirderColumnEC3>(Bytes);
        EXPECT_EQ(Archived(*Read), Bytes);
        EXPECT_DOUBLE_EQ(Read->GammaM0, 1.05);
        EXPECT_DOUBLE_EQ(Read->GammaM3ser, 1.2);
        EXPECT_EQ(Read->Support->Name, "IPE360");
    }
}

TEST_F(QuorlinArchive, OtherModesMoveNoByte)
{
    TBeamToGirderColumnPN90 C;
    C.ConnectionType = 0;
    TMemoryStream Stream;
    C.Archive(2, Stream);
    EXPECT_EQ(Stream.Size(), 0u);
    EXPECT_EQ(C.ConnectionType, 0);
}

TEST_F(QuorlinArchive, VersionGate)
{
    TBeamToGirderColumnPN90 Source;
    Source.UpperCoverWelded = true;
    Source.LowerWebStiffener = true;
    Source.WebReinforcement = 1;
    Source.UpperCoverPlate->SetPlateLength(222);
    Source.LowerWebStiffenerPlate->SetPlateHeight(111);
    Source.UpperCoverBolts->SetRows(5); // the bolt groups are not gated
    Source.AngleLength = 150;

    for (int Version : {7, 8})
    {
        SCOPED_TRACE(Version);
        const TBytes Bytes = LegacyBytes(Source, Version);
        TFileVersionScope Scope;
        FileVersion = uint16_t(Version);
        TBeamToGirderColumnPN90 Target;
        Target.OnlyExternalWelds = true; // a value the version-7 file must not change
        Target.UpperCoverPlate->SetPlateLength(333);
        TMemoryStream Stream(Bytes, "old.qrn");
        Target.Archive(0, Stream);
        EXPECT_EQ(Stream.Position(), Bytes.size());
        EXPECT_DOUBLE_EQ(Target.AngleLength, 150);
        EXPECT_EQ(Target.UpperCoverBolts->Rows, 5);
        if (Version == 7)
        {
            EXPECT_FALSE(Target.UpperCoverWelded);
            EXPECT_TRUE(Target.OnlyExternalWelds);
            EXPECT_EQ(Target.WebReinforcement, 0);
            EXPECT_DOUBLE_EQ(Target.UpperCoverPlate->Length, 333);
            EXPECT_NEAR(Target.LowerWebStiffenerPlate->Height, 249.6, 1e-9);
        }
        else
        {
            EXPECT_TRUE(Target.UpperCoverWelded);
            EXPECT_TRUE(Target.LowerWebStiffener);
            EXPECT_FALSE(Target.OnlyExternalWelds);
            EXPECT_EQ(Target.WebReinforcement, 1);
            EXPECT_DOUBLE_EQ(Target.UpperCoverPlate->Length, 222);
            EXPECT_DOUBLE_EQ(Target.LowerWebStiffenerPlate->Height, 111);
        }
    }
}

// A damaged file: the error names the field, and for a value the offset of its byte.
TEST_F(QuorlinArchive, StrictReading)
{
    TBeamToGirderColumnPN90 PN90;
    TBeamToGirderColumnEC3 EC3;
    const TBytes Good = Archived(PN90);
    const TBytes GoodEC3 = Archived(EC3);
    const uint64_t Own = OwnPartOffset(PN90);
    const uint64_t End = Good.size();
    const uint64_t EndEC3 = GoodEC3.size();
    const double NaN = std::numeric_limits<double>::quiet_NaN();

    struct TCase
    {
        const char* Name;
        bool IsEC3;
        std::function<void(TBytes&)> Damage;
        const char* Field; // nullptr: no error
        int64_t Offset;    // -1: not checked
    };
    const TCase Cases[] = {
        {"support position 2", false, [](TBytes& B) { B[1] = 2; }, "TConnection.SupportPosition", 1},
        {"support position 0", false, [](TBytes& B) { B[1] = 0; }, "TConnection.SupportPosition", 1},
        {"support position 4", false, [](TBytes& B) { B[1] = 4; }, nullptr, -1},
        {"any connection type", false, [&](TBytes& B) { B[Own] = 200; }, nullptr, -1},
        {"AngleArm 2", false, [&](TBytes& B) { B[Own + 1] = 2; }, "TBeamToGirderColumn.AngleArm", int64_t(Own + 1)},
        {"AngleSupportWelded 2", false, [&](TBytes& B) { B[Own + 2] = 2; }, "TBeamToGirderColumn.AngleSupportWelded",
         int64_t(Own + 2)},
        {"SingleAngle 255", false, [&](TBytes& B) { B[Own + 8] = 255; }, "TBeamToGirderColumn.SingleAngle",
         int64_t(Own + 8)},
        {"AngleLength NaN", false, [&](TBytes& B) { PutDouble(B, Own + 9, NaN); }, "TBeamToGirderColumn.AngleLength",
         int64_t(Own + 9)},
        {"Eccentricity infinite", false,
         [&](TBytes& B) { PutDouble(B, Own + 73, std::numeric_limits<double>::infinity()); },
         "TBeamToGirderColumn.Eccentricity", int64_t(Own + 73)},
        {"negative AngleOffset", false, [&](TBytes& B) { PutDouble(B, Own + 41, -40); }, nullptr, -1},
        {"WebReinforcement 2", false, [&](TBytes& B) { B[Own + 85] = 2; }, "TBeamToGirderColumn.WebReinforcement",
         int64_t(Own + 85)},
        {"OnlyExternalWelds 3", false, [&](TBytes& B) { B[Own + 86] = 3; }, "TBeamToGirderColumn.OnlyExternalWelds",
         int64_t(Own + 86)},
        // The last weld's Kind: the notch (24 bytes) follows a fillet weld of Throat, Length,
        // Kind, FlangeWidth, IsSingle, WithWebWeld (27 bytes).
        {"weld kind 2", false, [&](TBytes& B) { B[End - 24 - 27 + 16] = 2; }, "TWeld.Kind",
         int64_t(End - 24 - 27 + 16)},
        {"cut in the choice bytes", false, [&](TBytes& B) { B.resize(Own + 5); }, "TBeamToGirderColumn.ExtraFlag",
         -1},
        {"cut in the six switches", false, [&](TBytes& B) { B.resize(Own + 84); },
         "TBeamToGirderColumn.LowerWebStiffener", -1},
        {"cut in the notch", false, [&](TBytes& B) { B.resize(End - 3); }, "TCutBeam.CutLength", -1},
        {"EC3 factor 0", true, [&](TBytes& B) { PutDouble(B, EndEC3 - 40, 0); }, "TBeamToGirderColumnEC3.GammaM0",
         int64_t(EndEC3 - 40)},
        {"EC3 factor negative", true, [&](TBytes& B) { PutDouble(B, EndEC3 - 8, -1.1); },
         "TBeamToGirderColumnEC3.GammaM3ser", int64_t(EndEC3 - 8)},
        {"EC3 factor NaN", true, [&](TBytes& B) { PutDouble(B, EndEC3 - 16, NaN); },
         "TBeamToGirderColumnEC3.GammaM3", int64_t(EndEC3 - 16)},
        {"EC3 cut inside a factor", true, [&](TBytes& B) { B.resize(EndEC3 - 3); },
         "TBeamToGirderColumnEC3.GammaM3ser", int64_t(EndEC3 - 8)},
        // What a PN-90 file looks like to the EN 1993-1-8 class: the base layout and no factors.
        {"EC3 without factors", true, [&](TBytes& B) { B.resize(EndEC3 - 40); }, "TBeamToGirderColumnEC3.GammaM0",
         int64_t(EndEC3 - 40)},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        TBytes Bytes = Case.IsEC3 ? GoodEC3 : Good;
        Case.Damage(Bytes);
        std::unique_ptr<TBeamToGirderColumn> Target;
        if (Case.IsEC3)
            Target = std::make_unique<TBeamToGirderColumnEC3>();
        else
            Target = std::make_unique<TBeamToGirderColumnPN90>();
        TMemoryStream Stream(Bytes, "damaged.qrn");
        if (!Case.Field)
        {
            EXPECT_NO_THROW(Target->Archive(0, Stream));
            continue;
        }
        try
        {
            Target->Archive(0, Stream);
            ADD_FAILURE() << "no error";
        }
        catch (const StreamReadError& E)
        {
            EXPECT_EQ(E.Field, Case.Field);
            EXPECT_EQ(E.StreamName, "damaged.qrn");
            if (Case.Offset >= 0)
            {
                EXPECT_EQ(E.Offset, uint64_t(Case.Offset));
            }
        }
    }
}

class QuorlinCodeChange : public TModelFixture
{
protected:
    void SetUp() override
    {
        TModelFixture::SetUp();
        Folder = fs::temp_directory_path() / ("quorlin-model-" + std::to_string(std::random_device{}()));
        fs::create_directories(Folder);
    }
    void TearDown() override
    {
        std::error_code Ignored;
        fs::remove_all(Folder, Ignored);
        TModelFixture::TearDown();
    }
    fs::path Folder;
};

TEST_F(QuorlinCodeChange, PN90ToEC3AndBack)
{
    TBeamToGirderColumnPN90 Start;
    Start.SupportPosition = 4;
    Start.AngleArm = 1;
    Start.SingleAngle = true;
    Start.SinglePlate = true;
    Start.PlateSupportWeld->SetWeldType(1);
    Start.LowerCoverSupportWeld->SetWeldType(1);
    Start.WebReinforcement = 1;
    Start.Angle->SetHeight(100);
    Start.Notch->CutLength = 0;
    Start.RowBolts->SetRowCount(5);

    std::unique_ptr<TConnection> Moved = TransferConnection(Start, MakeEC3);
    auto* EC3 = dynamic_cast<TBeamToGirderColumnEC3*>(Moved.get());
    ASSERT_NE(EC3, nullptr);
    EXPECT_EQ(EC3->AngleArm, 1);
    EXPECT_TRUE(EC3->SingleAngle);
    EXPECT_TRUE(EC3->SinglePlate);
    EXPECT_EQ(EC3->PlateSupportWeld->Kind, 1);
    EXPECT_EQ(EC3->LowerCoverSupportWeld->Kind, 1);
    EXPECT_EQ(EC3->UpperCoverSupportWeld->Kind, 0);
    EXPECT_EQ(EC3->SupportPosition, 4);
    EXPECT_EQ(EC3->WebReinforcement, 1);
    EXPECT_DOUBLE_EQ(EC3->Angle->Height, 100);
    EXPECT_EQ(EC3->Support->Name, "IPE270"); // the support came along
    EXPECT_EQ(EC3->RowBolts->Rows, 5);
    EXPECT_NE(dynamic_cast<TBoltsGroupEC3*>(EC3->PlateBolts.get()), nullptr);
    EXPECT_DOUBLE_EQ(EC3->GammaM0, 1.0);
    EXPECT_DOUBLE_EQ(EC3->GammaM2, 1.25);
    EXPECT_DOUBLE_EQ(EC3->GammaM3ser, 1.1);

    // The factors belong to the code: a changed one does not travel.
    EC3->GammaM2 = 1.5;
    std::unique_ptr<TConnection> Back = TransferConnection(*EC3, MakePN90);
    auto* PN90 = dynamic_cast<TBeamToGirderColumnPN90*>(Back.get());
    ASSERT_NE(PN90, nullptr);
    EXPECT_EQ(PN90->AngleArm, 1);
    EXPECT_TRUE(PN90->SingleAngle);
    EXPECT_EQ(PN90->PlateSupportWeld->Kind, 1);
    EXPECT_EQ(PN90->LowerCoverSupportWeld->Kind, 1);
    EXPECT_EQ(Archived(*PN90), Archived(Start));
    auto Again = TransferConnection(*PN90, MakeEC3);
    EXPECT_DOUBLE_EQ(dynamic_cast<TBeamToGirderColumnEC3&>(*Again).GammaM2, 1.25);
}

TEST_F(QuorlinCodeChange, ACorruptedTransferKeepsTheOldObject)
{
    TBeamToGirderColumnPN90 Old;
    Old.AngleArm = 3; // set behind the frame's back: the transfer refuses it
    Old.Gap = 33;
    const TBytes Before = [&] {
        TMemoryStream S;
        Old.WriteTo(S);
        return S.Bytes();
    }();
    try
    {
        TransferConnection(Old, MakeEC3);
        ADD_FAILURE() << "no error";
    }
    catch (const StreamReadError& E)
    {
        EXPECT_EQ(E.Field, "TBeamToGirderColumn.AngleArm");
    }
    EXPECT_EQ(Old.AngleArm, 3);
    EXPECT_DOUBLE_EQ(Old.Gap, 33);
    TMemoryStream After;
    Old.WriteTo(After);
    EXPECT_EQ(After.Bytes(), Before);
}

TEST_F(QuorlinCodeChange, APN90FileOpensAsAnEC3ConnectionWhileEC3IsActive)
{
    const fs::path Path = Folder / "pn90.qrn";
    TBeamToGirderColumnPN90 Saved;
    Saved.SupportPosition = 3;
    Saved.ConnectionType = 10;
    Saved.AngleArm = 1;
    Saved.UpperCoverSupportWeld->SetWeldType(1);
    TUnit Unit;
    TNotePreferences Preferences("");
    TDrawColors Colors;
    SaveProject(Path, Unit, Preferences, Colors, Saved);

    TLoadedProject Opened = LoadProject(Path, MakeEC3, MakePN90);
    EXPECT_TRUE(Opened.CarriedOver);
    auto* EC3 = dynamic_cast<TBeamToGirderColumnEC3*>(Opened.Connection.get());
    ASSERT_NE(EC3, nullptr);
    EXPECT_EQ(EC3->ConnectionType, 10);
    EXPECT_EQ(EC3->SupportPosition, 3);
    EXPECT_EQ(EC3->AngleArm, 1);
    EXPECT_EQ(EC3->UpperCoverSupportWeld->Kind, 1);
    EXPECT_DOUBLE_EQ(EC3->GammaM3, 1.25);

    // Under its own code it opens as it was, and saving it again gives the same file.
    TLoadedProject Own = LoadProject(Path, MakePN90, MakeEC3);
    EXPECT_FALSE(Own.CarriedOver);
    const fs::path Again = Folder / "again.qrn";
    SaveProject(Again, *Own.Unit, *Own.NotePreferences, *Own.DrawColors, *Own.Connection);
    EXPECT_EQ(ReadFileBytes(Again), ReadFileBytes(Path));

    // An EN 1993-1-8 file under its own code keeps its factors.
    TBeamToGirderColumnEC3 SavedEC3;
    SavedEC3.GammaM1 = 1.1;
    const fs::path PathEC3 = Folder / "ec3.qrn";
    SaveProject(PathEC3, Unit, Preferences, Colors, SavedEC3);
    TLoadedProject OpenedEC3 = LoadProject(PathEC3, MakeEC3, MakePN90);
    EXPECT_FALSE(OpenedEC3.CarriedOver);
    EXPECT_DOUBLE_EQ(dynamic_cast<TBeamToGirderColumnEC3&>(*OpenedEC3.Connection).GammaM1, 1.1);

    // And under PN-90 it arrives as a PN-90 connection with the support it was saved with.
    TLoadedProject AsPN90 = LoadProject(PathEC3, MakePN90, MakeEC3);
    EXPECT_TRUE(AsPN90.CarriedOver);
    auto* PN90 = dynamic_cast<TBeamToGirderColumnPN90*>(AsPN90.Connection.get());
    ASSERT_NE(PN90, nullptr);
    EXPECT_EQ(PN90->Support->Name, "IPE360");
    EXPECT_DOUBLE_EQ(PN90->Support->FlangeThickness, 12.7);
}
