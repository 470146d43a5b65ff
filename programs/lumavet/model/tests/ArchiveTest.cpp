// The project stream of the beam-plate connection (golden bytes, strict and all-or-nothing
// reading) and its carrying over into the other design code.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <random>

#include "ArchiveBytes.h"
#include "DrawColors.h"
#include "GlobalsFixture.h"
#include "LumavetColumn.h"
#include "NotePreferences.h"
#include "ProjectFile.h"
#include "Unit.h"

namespace fs = std::filesystem;
using TBytes = std::vector<uint8_t>;

namespace
{

TBytes D(double Value)
{
    TBytes Bytes(8);
    std::memcpy(Bytes.data(), &Value, 8);
    return Bytes;
}

void Append(TBytes& To, const TBytes& Part) { To.insert(To.end(), Part.begin(), Part.end()); }

TConnectionFactory MakePN90 = [] { return std::unique_ptr<TConnection>(new TLumavetColumnPN90); };
TConnectionFactory MakeEC3 = [] { return std::unique_ptr<TConnection>(new TLumavetColumnEC3); };

// Every stored field away from its default.
void SetDistinct(TLumavetColumn& C)
{
    C.Category = 1;
    C.SupportPosition = ctColumnWeb;
    C.NodeNumber = 17;
    auto& L = C.ShearLoads();
    L.Nd = 1100;
    L.Nk = 900;
    L.NdCaseName = "ULS 3";
    L.NkCaseName = "SLS 1";
    L.Vd = 61000;
    L.Vk = 41000;
    C.Level = 12.5;
    C.Ep1 = 22;
    C.Ep2 = 18;
    C.ChannelPosition = 1;
    C.MainProfile->Name = "HEB200";
    C.MainProfile->SetHeight(200);
    C.MainProfile->SetFlangeWidth(200);
    C.MainProfile->SetFlangeThickness(15);
    C.BeamProfile->SetWebThickness(7.1);
    C.Plate->SetPlateLength(110);
    C.Plate->SetPlateThickness(12);
    C.Bolts->SetRows(3);
    C.Bolts->ColumnSpacing = 64;
    C.Bolts->EndDistance = 31;
    C.ShearWelds->Spare = 7;
    C.ShearWelds->Aw = 4;
    C.ShearWelds->Af = 3.5;
    C.ShearWelds->FlangeWelds = true;
    C.CutBeam->TopDepth = 25;
    C.CutBeam->BottomDepth = 15;
    C.CutBeam->CutLength = 90;
}

} // namespace

class LumavetArchive : public TGlobalsFixture
{
};

// Written from the layout: the connection part, the own fields, the parts in their own
// layouts (pinned by the core tests), the weld tail and the notch.
TEST_F(LumavetArchive, DefaultConnectionGoldenBytes)
{
    TLumavetColumnPN90 C;
    TBytes Expected = Hex("00 10 FF FF FF FF");        // category A, type 16, no imported node
    Append(Expected, D(5000));                          // N_d
    Append(Expected, D(5000));                          // N_k
    Append(Expected, Hex("00 00 00 00"));               // two empty case names
    Append(Expected, D(50000));                         // V_d
    Append(Expected, D(30000));                         // V_k
    Append(Expected, D(0));                             // Level
    Append(Expected, D(30));                            // Ep1
    Append(Expected, D(30));                            // Ep2
    Append(Expected, Hex("00"));                        // ChannelPosition
    Append(Expected, Saved(*C.MainProfile));
    Append(Expected, Saved(*C.BeamProfile));
    Append(Expected, Saved(*C.Plate));
    Append(Expected, Saved(*C.Bolts));
    Append(Expected, Hex("00"));                        // the spare weld byte
    Append(Expected, D(5));                             // a_w
    Append(Expected, D(6));                             // a_f
    Append(Expected, Hex("00"));                        // no flange welds
    Append(Expected, D(20));                            // the notch: top depth 20,
    Append(Expected, D(0));                             // no bottom depth,
    Append(Expected, D(70));                            // length 70
    EXPECT_EQ(Saved(C), Expected);
    EXPECT_EQ(Expected.size(), 610u);

    TLumavetColumnEC3 E;
    TBytes EC3 = Saved(E);
    ASSERT_EQ(EC3.size(), 608u);
    TBytes Factors;
    for (double F : {1.0, 1.0, 1.25, 1.25, 1.1})
        Append(Factors, D(F));
    EXPECT_EQ(TBytes(EC3.end() - 40, EC3.end()), Factors);
}

TEST_F(LumavetArchive, EveryFieldSurvivesBothLayouts)
{
    for (const TConnectionFactory& Make : {MakePN90, MakeEC3})
    {
        auto Written = Make();
        auto& C = static_cast<TLumavetColumn&>(*Written);
        SetDistinct(C);
        if (auto* E = dynamic_cast<TLumavetColumnEC3*>(&C))
            E->GammaM2 = 1.3;
        const TBytes Stored = Saved(C);
        const TBytes Transfer = Transferred(C);

        auto Read = Make();
        TMemoryStream In(Stored);
        Read->Archive(0, In);
        EXPECT_EQ(In.Position(), Stored.size());
        EXPECT_EQ(Saved(*Read), Stored);

        auto ReadBack = Make();
        TMemoryStream InTransfer(Transfer);
        ReadBack->ReadFrom(InTransfer);
        EXPECT_EQ(InTransfer.Position(), Transfer.size());
        EXPECT_EQ(Transferred(*ReadBack), Transfer);
        // A couple of fields by name, so that a layout read into the wrong field shows.
        auto& R = static_cast<TLumavetColumn&>(*ReadBack);
        EXPECT_EQ(R.ChannelPosition, 1);
        EXPECT_EQ(R.SupportPosition, ctColumnWeb);
        EXPECT_DOUBLE_EQ(R.Ep2, 18);
        EXPECT_DOUBLE_EQ(R.ShearWelds->Af, 3.5);
        EXPECT_DOUBLE_EQ(R.CutBeam->CutLength, 90);
    }
}

// A cut stream, and a two-valued byte that is neither 0 nor 1: one error naming the field,
// and the object reading it keeps every value it had.
TEST_F(LumavetArchive, RefusedStreamsChangeNothing)
{
    TLumavetColumnEC3 Source;
    SetDistinct(Source);
    const TBytes Stored = Saved(Source);
    const TBytes Transfer = Transferred(Source);

    TLumavetColumnEC3 Target;
    const TBytes Before = Saved(Target);
    for (size_t Length = 0; Length < Stored.size(); ++Length)
    {
        TMemoryStream In(TBytes(Stored.begin(), Stored.begin() + Length));
        EXPECT_THROW(Target.Archive(0, In), StreamReadError) << "cut at " << Length;
        ASSERT_EQ(Saved(Target), Before) << "cut at " << Length;
    }
    for (size_t Length = 0; Length < Transfer.size(); ++Length)
    {
        TMemoryStream In(TBytes(Transfer.begin(), Transfer.begin() + Length));
        EXPECT_THROW(Target.ReadFrom(In), StreamReadError) << "cut at " << Length;
        ASSERT_EQ(Saved(Target), Before) << "cut at " << Length;
    }

    // ChannelPosition follows the connection part (42 bytes here: two case names of 5 bytes)
    // and the three lengths; FlangeWelds is the byte before the notch.
    const size_t ChannelAt = 6 + 16 + 7 + 7 + 16 + 24;
    const size_t FlangeWeldsAt = Stored.size() - 40 - 24 - 1;
    ASSERT_EQ(Stored[ChannelAt], 1);
    ASSERT_EQ(Stored[FlangeWeldsAt], 1);
    const std::pair<size_t, const char*> Cases[] = {{ChannelAt, "TLumavetColumn.ChannelPosition"},
                                                    {FlangeWeldsAt, "TShearWelds.FlangeWelds"}};
    for (const auto& [At, Field] : Cases)
    {
        TBytes Bad = Stored;
        Bad[At] = 2;
        TMemoryStream In(Bad);
        try
        {
            Target.Archive(0, In);
            ADD_FAILURE() << Field << " 2 was accepted";
        }
        catch (const StreamReadError& Error)
        {
            EXPECT_EQ(Error.Field, Field);
            EXPECT_EQ(Error.Offset, At);
        }
        EXPECT_EQ(Saved(Target), Before);
    }
}

class LumavetCodeChange : public TGlobalsFixture
{
protected:
    void SetUp() override
    {
        TGlobalsFixture::SetUp();
        Folder = fs::temp_directory_path() / ("lumavet-model-" + std::to_string(std::random_device{}()));
        fs::create_directories(Folder);
    }
    void TearDown() override
    {
        std::error_code Ignored;
        fs::remove_all(Folder, Ignored);
        TGlobalsFixture::TearDown();
    }
    fs::path Folder;
};

TEST_F(LumavetCodeChange, FilesOfTheOtherCodeOpenThroughTheFallback)
{
    TUnit Unit;
    TNotePreferences Preferences("");
    TDrawColors Colors;

    TLumavetColumnPN90 PN90;
    SetDistinct(PN90);
    const fs::path PathPN90 = Folder / "pn90.lmv";
    SaveProject(PathPN90, Unit, Preferences, Colors, PN90);
    TLoadedProject AsEC3 = LoadProject(PathPN90, MakeEC3, MakePN90);
    EXPECT_TRUE(AsEC3.CarriedOver);
    auto* E = dynamic_cast<TLumavetColumnEC3*>(AsEC3.Connection.get());
    ASSERT_NE(E, nullptr);
    EXPECT_EQ(Transferred(*E), Transferred(PN90));
    EXPECT_DOUBLE_EQ(E->GammaM0, 1.0);
    EXPECT_DOUBLE_EQ(E->GammaM1, 1.0);
    EXPECT_DOUBLE_EQ(E->GammaM2, 1.25);
    EXPECT_DOUBLE_EQ(E->GammaM3, 1.25);
    EXPECT_DOUBLE_EQ(E->GammaM3ser, 1.1);

    TLumavetColumnEC3 EC3;
    SetDistinct(EC3);
    EC3.GammaM1 = 1.1;
    const fs::path PathEC3 = Folder / "ec3.lmv";
    SaveProject(PathEC3, Unit, Preferences, Colors, EC3);
    TLoadedProject AsPN90 = LoadProject(PathEC3, MakePN90, MakeEC3);
    EXPECT_TRUE(AsPN90.CarriedOver);
    auto* P = dynamic_cast<TLumavetColumnPN90*>(AsPN90.Connection.get());
    ASSERT_NE(P, nullptr);
    EXPECT_EQ(Transferred(*P), Transferred(EC3));
    TLoadedProject Own = LoadProject(PathEC3, MakeEC3, MakePN90);
    EXPECT_FALSE(Own.CarriedOver);
    EXPECT_DOUBLE_EQ(dynamic_cast<TLumavetColumnEC3&>(*Own.Connection).GammaM1, 1.1);
}

TEST_F(LumavetCodeChange, PN90ToEC3AndBackKeepsEveryItem)
{
    TLumavetColumnPN90 Start;
    SetDistinct(Start);
    std::unique_ptr<TConnection> EC3 = TransferConnection(Start, MakeEC3);
    ASSERT_NE(dynamic_cast<TLumavetColumnEC3*>(EC3.get()), nullptr);
    EXPECT_DOUBLE_EQ(static_cast<TLumavetColumnEC3&>(*EC3).GammaM3ser, 1.1);
    std::unique_ptr<TConnection> Back = TransferConnection(*EC3, MakePN90);
    ASSERT_NE(dynamic_cast<TLumavetColumnPN90*>(Back.get()), nullptr);
    EXPECT_EQ(Saved(*Back), Saved(Start));
}
