// The joint in the project file: the golden bytes of a new joint, the round trip of a joint
// with every field changed, the version gates, the strict open, a file of the other design
// code, and the transfer of a design-code change.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <random>
#include <string>

#include "ArchiveBytes.h"
#include "JointFixture.h"
#include "Listing.h"
#include "ProjectFile.h"

namespace fs = std::filesystem;

namespace {

std::unique_ptr<TConnection> MakePN90() { return std::make_unique<THalvunoPN90>(); }
std::unique_ptr<TConnection> MakeEC3() { return std::make_unique<THalvunoEC3>(); }

std::vector<TListingLine> ReadListing()
{
    return ReadListingFile(fs::path(HALVUNO_TEST_DATA_DIR) / "DefaultProjectHalvunoPN90.hex");
}

template <class T> TBytes LittleEndian(T Value)
{
    TBytes Bytes(sizeof(T));
    std::memcpy(Bytes.data(), &Value, sizeof(T));
    return Bytes;
}

bool StartsWith(const std::string& Text, const std::string& Prefix) { return Text.rfind(Prefix, 0) == 0; }
bool EndsWith(const std::string& Text, const std::string& Suffix)
{
    return Text.size() >= Suffix.size() && Text.compare(Text.size() - Suffix.size(), Suffix.size(), Suffix) == 0;
}

// Whether a file of Version holds Field: the joint's own gates and those of the shared parts.
bool HeldBy(const std::string& Field, int Version)
{
    if (Field == "DrawColors.BoltsColor")
        return Version > 16;
    if (Field == "Connection.NodeNumber")
        return Version > 20;
    if (StartsWith(Field, "Loads.") && Field != "Loads.Nd" && Field != "Loads.Nk" && Field != "Loads.Vd" &&
        Field != "Loads.Vk" && Field != "Loads.Md" && Field != "Loads.Mk" && !EndsWith(Field, "CaseName"))
        return Version >= 5;
    if (Field == "Joint.ColumnPosition")
        return Version > 10;
    if (StartsWith(Field, "Joint.") && Field.find("Bracket") != std::string::npos)
        return Version > 14;
    if (StartsWith(Field, "StiffMaterial."))
        return Version > 9;
    for (const char* Bracket : {"BracketUp.", "BracketLow."}) {
        const std::string B = Bracket;
        if (Field == B + "c" || Field == B + "BracketType" || StartsWith(Field, B + "Section."))
            return Version > 15;
    }
    // The sections' and bolts' own gates.
    if (EndsWith(Field, ".SpareWord") && !StartsWith(Field, "Bolts."))
        return Version > 4;
    if (EndsWith(Field, ".WeldThroat"))
        return Version >= 6;
    if (Field == "Bolts.Bolt.HeadHeight" || Field == "Bolts.Bolt.WidthAcrossCorners" ||
        Field == "Bolts.Bolt.WidthAcrossFlats")
        return Version > 11;
    if (Field == "Bolts.EqualSpacing")
        return Version >= 20;
    return true;
}

using TPatches = std::vector<std::pair<std::string, TBytes>>;

// The listing as a file of Version, the fields it lacks left out, the patched ones replaced.
TBytes ListingFile(int Version, const TPatches& Patches = {})
{
    TBytes Bytes;
    for (TListingLine Line : ReadListing()) {
        if (!HeldBy(Line.Field, Version))
            continue;
        if (Line.Field == "FileVersion")
            Line.Bytes = LittleEndian(static_cast<uint16_t>(Version));
        for (const auto& [Field, Value] : Patches)
            if (Line.Field == Field) {
                EXPECT_EQ(Line.Bytes.size(), Value.size()) << Field;
                Line.Bytes = Value;
            }
        Bytes.insert(Bytes.end(), Line.Bytes.begin(), Line.Bytes.end());
    }
    return Bytes;
}

uint64_t OffsetOf(const std::string& Field)
{
    for (const TListingLine& Line : ReadListing())
        if (Line.Field == Field)
            return Line.Offset;
    ADD_FAILURE() << "no field " << Field;
    return 0;
}

TBytes ReadFile(const fs::path& Path)
{
    std::ifstream File(Path, std::ios::binary);
    return TBytes(std::istreambuf_iterator<char>(File), {});
}

void WriteFile(const fs::path& Path, const TBytes& Bytes)
{
    std::ofstream File(Path, std::ios::binary | std::ios::trunc);
    File.write(reinterpret_cast<const char*>(Bytes.data()), static_cast<std::streamsize>(Bytes.size()));
}

// Every field of the joint and of its parts given a value of its own.
void ChangeEveryField(THalvuno& J)
{
    J.Category = 5;
    J.NodeNumber = 42;
    THalvunoLoads& L = J.HalvunoLoads();
    L.Nd = 1001;
    L.Vd = 1002;
    L.Md = 1003;
    L.Nk = 1004;
    L.Vk = 1005;
    L.Mk = 1006;
    L.BeamLeftExists = L.ColumnUpExists = L.ColumnDownExists = true;
    double Force = 2000;
    for (double* F : {&L.Nb2k, &L.Vb2k, &L.Mb2k, &L.Nb2d, &L.Mb2d, &L.Vb2d, &L.Nc1d, &L.Vc1d, &L.Mc1d, &L.Nc1k,
                      &L.Vc1k, &L.Mc1k, &L.Nc2d, &L.Vc2d, &L.Mc2d, &L.Nc2k, &L.Vc2k, &L.Mc2k})
        *F = ++Force;
    J.TypeConnection = 1;
    J.Angle = 3.5;
    J.ep1 = 71;
    J.ep2 = 21;
    J.SpareValueA = 0.25;
    J.ElementColumnWeb = 2;
    J.ThickStiffColWebBeamFlangeUp = 11;
    J.ThickStiffColWebBeamFlangeLow = 12;
    J.SpareValueB = 0.5;
    J.PlateWebOneSided = true;
    J.ElementFlangeUpper = 2;
    J.ElementFlangeLower = 1;
    J.StiffColWebBeamFlangeUpExist = false;
    J.StiffColWebBeamFlangeLowExist = false;
    J.ColumnPosition = 1;
    J.ThickStiffColWebBracketUp = 13;
    J.ThickStiffColWebBracketLow = 14;
    J.StiffColWebBracketUpExist = true;
    J.StiffColWebBracketLowExist = true;
    J.Column->Name = "HEB300";
    J.Column->SetHeight(300);
    J.Column->SetFlangeWidth(300);
    J.Column->SetFlangeThickness(19);
    J.Column->SetWebThickness(11);
    J.Column->SetRootRadius(27);
    J.Beam->SetHeight(330);
    J.Beam->Material->SetGrade(12);
    J.Plate->SetPlateLength(160);
    J.Plate->SetPlateThickness(25);
    TSemiRigidWelds& W = *J.Welds;
    W.WeldsType = 1;
    W.aw = 4.1;
    W.af = 7.2;
    W.awsu = 4.3;
    W.awsl = 4.4;
    W.awbfu = 4.5;
    W.awbwu = 4.6;
    W.awbfl = 4.7;
    W.awbwl = 4.8;
    J.SparePlateA->SetPlateLength(81);
    J.SparePlateB->SetPlateHeight(131);
    J.BracketUp->SetCut(22);
    J.BracketUp->SetBracketType(1);
    J.BracketUp->SetTf(11.5);
    J.BracketLow->SetBf(140);
    J.BracketLow->Section->SetHeight(300);
    J.StiffUp->SetCut(19);
    J.StiffLow->SetPlateHeight(61);
    J.PlateWeb->SetPlateThickness(9);
    J.Bolts->SetRowCount(4);
    J.Bolts->BoltsInRow.SetItem(0, 4);
    J.Bolts->RowSpacings.SetItem(1, 75);
    J.Bolts->A1 = 45;
    J.Bolts->W2 = 35;
    J.Bolts->EqualSpacing = true;
    J.Bolts->Bolt->SetDiameter(20);
    J.StiffMaterial->SetGrade(14);
}

class HalvunoArchive : public TJointFixture
{
protected:
    void SetUp() override
    {
        TJointFixture::SetUp();
        Folder = fs::temp_directory_path() / ("vedo-halvuno-" + std::to_string(std::random_device{}()));
        fs::create_directories(Folder);
    }
    void TearDown() override
    {
        std::error_code Ignored;
        fs::remove_all(Folder, Ignored);
        TJointFixture::TearDown();
    }
    void Save(const fs::path& Path, TConnection& Connection)
    {
        TUnit Unit;
        TNotePreferences Preferences("");
        TDrawColors Colors;
        SaveProject(Path, Unit, Preferences, Colors, Connection);
    }
    // The file's bytes opened under the active code (PN-90 when Pn).
    TLoadedProject Open(const TBytes& Bytes, bool Pn = true)
    {
        const fs::path Path = Folder / "open.hlv";
        WriteFile(Path, Bytes);
        return Pn ? LoadProject(Path, MakePN90, MakeEC3) : LoadProject(Path, MakeEC3, MakePN90);
    }
    fs::path Folder;
};

const std::string D10 = "00 00 00 00 00 00 24 40 ";
const std::string D5 = "00 00 00 00 00 00 14 40 ";
const std::string D1 = "00 00 00 00 00 00 F0 3F ";
const std::string Zero8 = "00 00 00 00 00 00 00 00 ";

TEST_F(HalvunoArchive, GoldenBytesOfANewJoint)
{
    THalvunoPN90 J;
    const TBytes Bytes = Archived(J);
    const uint64_t Own = OwnPartOffset(J);
    // The joint's own block, rows 2 to 20.
    const TBytes Block = Hex("00 " + Zero8 + "00 00 00 00 00 80 51 40 " + "00 00 00 00 00 00 34 40 " + Zero8 + "01 " +
                             D10 + D10 + Zero8 + "00 00 00 01 01 " + "00 " + D10 + D10 + "00 00");
    ASSERT_EQ(Block.size(), 82u);
    EXPECT_EQ(TBytes(Bytes.begin() + Own, Bytes.begin() + Own + 82), Block);
    // The moments of the beam (3e7 and 2e7 N·mm) among the loads.
    const TBytes Md = Hex("00 00 00 00 38 9C 7C 41"), Mk = Hex("00 00 00 00 D0 12 73 41");
    EXPECT_NE(std::search(Bytes.begin(), Bytes.begin() + Own, Md.begin(), Md.end()), Bytes.begin() + Own);
    EXPECT_NE(std::search(Bytes.begin(), Bytes.begin() + Own, Mk.begin(), Mk.end()), Bytes.begin() + Own);
    // The welds after the column, the beam and the end plate.
    const uint64_t WeldsAt = Own + 82 + Saved(*J.Column).size() + Saved(*J.Beam).size() + Saved(*J.Plate).size();
    EXPECT_EQ(TBytes(Bytes.begin() + WeldsAt, Bytes.begin() + WeldsAt + 65),
              Hex(D5 + D5 + D5 + D5 + "00 " + D5 + "00 00 00 00 00 00 1C 40 " + D5 + D5));
    // The PN-90 trailer: CalcAutomatic and the fourteen factors.
    std::string Factors;
    for (int i = 0; i < 14; ++i)
        Factors += D1;
    EXPECT_EQ(TBytes(Bytes.end() - 113, Bytes.end()), Hex("01 " + Factors));

    // The EN 1993-1-8 joint ends in its five factors instead.
    THalvunoEC3 En;
    const TBytes EnBytes = Archived(En);
    EXPECT_EQ(TBytes(EnBytes.end() - 40, EnBytes.end()),
              Hex(D1 + D1 + "00 00 00 00 00 00 F4 3F 00 00 00 00 00 00 F4 3F 9A 99 99 99 99 99 F1 3F"));
}

TEST_F(HalvunoArchive, ANewProjectEqualsTheAnnotatedListing)
{
    const std::vector<TListingLine> Listing = ReadListing();
    const TBytes Expected = JoinListing(Listing);
    ASSERT_EQ(Expected.size(), 2109u);
    THalvunoPN90 J;
    const fs::path Path = Folder / "new.hlv";
    Save(Path, J);
    const TBytes File = ReadFile(Path);
    ASSERT_EQ(File.size(), Expected.size());
    for (const TListingLine& Line : Listing)
        EXPECT_EQ(TBytes(File.begin() + Line.Offset, File.begin() + Line.Offset + Line.Bytes.size()), Line.Bytes)
            << Line.Field << " at " << Line.Offset;
    EXPECT_EQ(OffsetOf("Connection.SupportPosition"), 150u);
}

TEST_F(HalvunoArchive, ANewJointOfEitherCodeReopensByteForByte)
{
    for (bool Pn : {true, false}) {
        std::unique_ptr<TConnection> J = Pn ? MakePN90() : MakeEC3();
        const fs::path First = Folder / "new.hlv", Second = Folder / "again.hlv";
        Save(First, *J);
        TLoadedProject Loaded = LoadProject(First, Pn ? MakePN90 : MakeEC3, Pn ? MakeEC3 : MakePN90);
        EXPECT_FALSE(Loaded.CarriedOver);
        Save(Second, *Loaded.Connection);
        EXPECT_EQ(ReadFile(Second), ReadFile(First)) << (Pn ? "PN-90" : "EN 1993-1-8");
        // The EN file ends in 40 bytes of factors instead of 113 and holds EN steels.
        EXPECT_EQ(ReadFile(First).size(), Pn ? 2109u : 1834u);
    }
}

TEST_F(HalvunoArchive, EveryFieldSurvivesSaveAndOpenInBothCodes)
{
    for (bool Pn : {true, false}) {
        SCOPED_TRACE(Pn ? "PN-90" : "EN 1993-1-8");
        std::unique_ptr<TConnection> Made = Pn ? MakePN90() : MakeEC3();
        auto& J = static_cast<THalvuno&>(*Made);
        ChangeEveryField(J);
        if (auto* P = dynamic_cast<THalvunoPN90*>(&J)) {
            P->CalcAutomatic = false;
            double F = 0.5;
            for (double* Factor : {&P->Factors->omegar1M, &P->Factors->omegat1M, &P->Factors->omegar4M,
                                   &P->Factors->omegatN_Central, &P->Factors->omegarN_Central})
                *Factor = (F += 0.05);
        } else {
            auto& E = static_cast<THalvunoEC3&>(J);
            E.SetGammaM0(1.05);
            E.SetGammaM1(1.15);
            E.SetGammaM2(1.3);
            E.gammaM3 = 1.35;
            E.gammaM3ser = 1.2;
        }
        const fs::path First = Folder / "first.hlv", Second = Folder / "second.hlv";
        Save(First, J);
        TLoadedProject Loaded = LoadProject(First, Pn ? MakePN90 : MakeEC3, Pn ? MakeEC3 : MakePN90);
        EXPECT_FALSE(Loaded.CarriedOver);
        Save(Second, *Loaded.Connection);
        EXPECT_EQ(ReadFile(Second), ReadFile(First));
        auto& Back = static_cast<THalvuno&>(*Loaded.Connection);
        EXPECT_EQ(Back.ColumnPosition, 1);
        EXPECT_EQ(Back.BracketUp->BracketType, 1);
        EXPECT_EQ(Back.Bolts->Rows, 4);
        EXPECT_EQ(Back.HalvunoLoads().Mc2k, 2018);
        EXPECT_EQ(FileVersion, 22);

        // The transfer carries the same fields; the trailer takes the new object's defaults.
        std::unique_ptr<TConnection> Moved = TransferConnection(J, Pn ? MakePN90 : MakeEC3);
        EXPECT_EQ(Transferred(*Moved), Transferred(J));
        auto& M = static_cast<THalvuno&>(*Moved);
        EXPECT_EQ(M.ElementFlangeUpper, 2);
        EXPECT_EQ(M.Welds->awbwl, 4.8);
        EXPECT_EQ(M.StiffMaterial->Grade, 14);
        if (auto* P = dynamic_cast<THalvunoPN90*>(&M)) {
            EXPECT_TRUE(P->CalcAutomatic);
            EXPECT_EQ(P->Factors->omegar1M, 1);
        } else {
            auto& E = static_cast<THalvunoEC3&>(M);
            EXPECT_EQ(E.gammaM0, 1.0);
            EXPECT_EQ(E.gammaM2, 1.25);
            EXPECT_EQ(E.gammaM3ser, 1.1);
        }
        // Archived bytes differ from the original only in the trailer.
        const TBytes A = Archived(J), B = Archived(M);
        const size_t Trailer = Pn ? 113 : 40;
        EXPECT_EQ(TBytes(A.begin(), A.end() - Trailer), TBytes(B.begin(), B.end() - Trailer));
    }
}

TEST_F(HalvunoArchive, OlderFilesKeepTheDefaultsOfWhatTheyDoNotHold)
{
    // Version 15: no chamfer, type or section of the brackets.
    {
        TLoadedProject P = Open(ListingFile(15, {{"Joint.ColumnPosition", {1}}}));
        auto& J = static_cast<THalvuno&>(*P.Connection);
        EXPECT_EQ(J.ColumnPosition, 1);
        EXPECT_EQ(J.BracketUp->c, 20);
        EXPECT_EQ(J.BracketLow->BracketType, 0);
        EXPECT_EQ(FileVersion, 22);
    }
    // Version 10: no column position nor the stiffeners opposite the brackets.
    {
        TLoadedProject P = Open(ListingFile(10, {{"Joint.ThickStiffColWebBeamFlangeUp", LittleEndian(12.0)}}));
        auto& J = static_cast<THalvuno&>(*P.Connection);
        EXPECT_EQ(J.ThickStiffColWebBeamFlangeUp, 12);
        EXPECT_EQ(J.ColumnPosition, 0);
        EXPECT_EQ(J.ThickStiffColWebBracketUp, 10);
        EXPECT_EQ(J.ThickStiffColWebBracketLow, 10);
        EXPECT_FALSE(J.StiffColWebBracketUpExist);
        EXPECT_FALSE(J.StiffColWebBracketLowExist);
        EXPECT_EQ(J.StiffMaterial->Grade, 9);
    }
    // Version 9: the column-web steel as created, too.
    {
        TLoadedProject P = Open(ListingFile(9, {{"Plate.Material.Grade", {12}}}));
        auto& J = static_cast<THalvuno&>(*P.Connection);
        EXPECT_EQ(J.Plate->Material->Grade, 12);
        EXPECT_EQ(J.StiffMaterial->Grade, TSteelMaterialPN90().Grade);
    }
    // Version 4: the beam loads only.
    {
        TLoadedProject P = Open(ListingFile(4, {{"Loads.Md", LittleEndian(4.5e7)}}));
        auto& J = static_cast<THalvuno&>(*P.Connection);
        EXPECT_EQ(J.HalvunoLoads().Md, 4.5e7);
        EXPECT_FALSE(J.HalvunoLoads().BeamLeftExists);
        EXPECT_EQ(J.HalvunoLoads().Mc2k, 0);
    }
    // A version-15 file that still holds the bracket fields does not end where it should.
    TBytes Wrong = ListingFile(22);
    Wrong[0] = 15;
    EXPECT_THROW(Open(Wrong), ProjectFileError);
}

TEST_F(HalvunoArchive, ImpossibleValuesAreRefusedAtTheirField)
{
    const double NaN = std::numeric_limits<double>::quiet_NaN();
    const std::vector<std::pair<std::string, TBytes>> Cases = {
        {"Joint.StiffColWebBeamFlangeUpExist", {2}},
        {"Joint.PlateWebOneSided", {2}},
        {"Joint.StiffColWebBracketLowExist", {2}},
        {"Joint.ElementFlangeUpper", {3}},
        {"Joint.ElementFlangeLower", {3}},
        {"Joint.ElementColumnWeb", {3}},
        {"Joint.TypeConnection", {2}},
        {"Joint.ColumnPosition", {2}},
        {"Welds.WeldsType", {2}},
        {"BracketLow.BracketType", {2}},
        {"Joint.CalcAutomatic", {2}},
        {"Loads.ColumnUpExists", {2}},
        {"Connection.Category", {2}},
        {"Connection.Category", {6}},
        {"Joint.ep1", LittleEndian(NaN)},
        {"Loads.Mc1d", LittleEndian(std::numeric_limits<double>::infinity())},
    };
    THalvunoPN90 Live;
    Live.ep1 = 66;
    const TBytes LiveBefore = Archived(Live);
    for (const auto& [Field, Value] : Cases) {
        SCOPED_TRACE(Field);
        try {
            Open(ListingFile(22, {{Field, Value}}));
            ADD_FAILURE() << "opened";
        } catch (const ProjectFileError& Error) {
            EXPECT_EQ(Error.Active.Offset, OffsetOf(Field));
            const std::string Name = Field.substr(Field.find('.') + 1);
            EXPECT_NE(Error.Active.Field.find(Name), std::string::npos) << Error.Active.Field;
            EXPECT_NE(std::string(Error.what()).find("open.hlv"), std::string::npos);
        }
        EXPECT_EQ(FileVersion, 22);
    }
    EXPECT_EQ(Archived(Live), LiveBefore);
}

TEST_F(HalvunoArchive, AFileCutAtAnyLengthIsRefused)
{
    const TBytes Golden = ListingFile(22);
    THalvunoPN90 Live;
    const TBytes LiveBefore = Archived(Live);
    for (size_t Length = 0; Length < Golden.size(); ++Length) {
        try {
            Open(TBytes(Golden.begin(), Golden.begin() + static_cast<long>(Length)));
            ADD_FAILURE() << "a file of " << Length << " bytes opened";
        } catch (const ProjectFileError& Error) {
            EXPECT_LE(Error.Active.Offset, Length) << Length;
            EXPECT_FALSE(Error.Active.Field.empty()) << Length;
        }
        ASSERT_EQ(FileVersion, 22) << Length;
    }
    // A byte too many.
    TBytes Longer = Golden;
    Longer.push_back(0);
    EXPECT_THROW(Open(Longer), ProjectFileError);
    EXPECT_EQ(Archived(Live), LiveBefore);
}

TEST_F(HalvunoArchive, AFileOfTheOtherCodeIsCarriedOver)
{
    // PN-90 file under EN 1993-1-8.
    THalvunoPN90 Pn;
    ChangeEveryField(Pn);
    Pn.CalcAutomatic = false;
    const fs::path PnPath = Folder / "pn.hlv";
    Save(PnPath, Pn);
    TLoadedProject AsEn = LoadProject(PnPath, MakeEC3, MakePN90);
    EXPECT_TRUE(AsEn.CarriedOver);
    auto* En = dynamic_cast<THalvunoEC3*>(AsEn.Connection.get());
    ASSERT_NE(En, nullptr);
    EXPECT_EQ(En->ep1, 71);
    EXPECT_EQ(En->Bolts->Rows, 4);
    EXPECT_EQ((std::vector<double>{En->gammaM0, En->gammaM1, En->gammaM2, En->gammaM3, En->gammaM3ser}),
              (std::vector<double>{1.0, 1.0, 1.25, 1.25, 1.1}));
    EXPECT_EQ(FileVersion, 22);

    // EN 1993-1-8 file under PN-90.
    THalvunoEC3 Ec;
    Ec.ep2 = 33;
    Ec.gammaM2 = 1.4;
    const fs::path EnPath = Folder / "en.hlv";
    Save(EnPath, Ec);
    TLoadedProject AsPn = LoadProject(EnPath, MakePN90, MakeEC3);
    EXPECT_TRUE(AsPn.CarriedOver);
    auto* P = dynamic_cast<THalvunoPN90*>(AsPn.Connection.get());
    ASSERT_NE(P, nullptr);
    EXPECT_EQ(P->ep2, 33);
    EXPECT_TRUE(P->CalcAutomatic);
    EXPECT_EQ(P->Factors->omegat2M, 1);
    // Under its own code the factor stays.
    TLoadedProject Own = LoadProject(EnPath, MakeEC3, MakePN90);
    EXPECT_FALSE(Own.CarriedOver);
    EXPECT_EQ(static_cast<THalvunoEC3&>(*Own.Connection).gammaM2, 1.4);
}

TEST_F(HalvunoArchive, WhatParsesUnderNeitherCodeNamesBothAttempts)
{
    // A joint file of a version this program does not know, and one of another connection kind.
    TBytes Newer = ListingFile(22);
    Newer[0] = 23;
    TBytes Zero = ListingFile(22);
    Zero[0] = 0;
    const uint64_t Kind = OffsetOf("Connection.SupportPosition");
    TBytes OtherKind = ListingFile(22, {{"Connection.SupportPosition", {3}}});
    for (const TBytes* Bytes : {&Newer, &Zero, &OtherKind})
        for (bool Pn : {true, false}) {
            try {
                Open(*Bytes, Pn);
                ADD_FAILURE() << "opened";
            } catch (const ProjectFileError& Error) {
                EXPECT_FALSE(Error.Active.Reason.empty());
                EXPECT_FALSE(Error.Other.Reason.empty());
                // Version 0 already stops in the head (it lacks the bolts colour).
                if (Bytes == &Newer) {
                    EXPECT_EQ(Error.Active.Offset, 0u);
                    EXPECT_EQ(Error.Active.Field, "FileVersion");
                } else if (Bytes == &OtherKind) {
                    EXPECT_EQ(Error.Active.Offset, Kind);
                    EXPECT_EQ(Error.Other.Offset, Kind);
                    EXPECT_EQ(Error.Active.Field, "TConnection.SupportPosition");
                }
            }
        }
    // A real project of the beam connection program (kind 3) under either code.
    const fs::path Quorlin = fs::path(QUORLIN_SAMPLES_DIR) / "FinPlateOnColumnFlangeEC3.qrn";
    ASSERT_TRUE(fs::exists(Quorlin));
    for (bool Pn : {true, false}) {
        try {
            Pn ? LoadProject(Quorlin, MakePN90, MakeEC3) : LoadProject(Quorlin, MakeEC3, MakePN90);
            ADD_FAILURE() << "a Quorlin project opened as a joint";
        } catch (const ProjectFileError& Error) {
            // Its category (B) is refused before its kind.
            for (const auto* Attempt : {&Error.Active, &Error.Other})
                EXPECT_TRUE(Attempt->Field == "TConnection.Category" || Attempt->Field == "TConnection.SupportPosition")
                    << Attempt->Field;
        }
    }
}

TEST_F(HalvunoArchive, OtherModesMoveNoByte)
{
    THalvunoPN90 J;
    THalvunoEC3 E;
    for (THalvuno* C : {static_cast<THalvuno*>(&J), static_cast<THalvuno*>(&E)}) {
        TMemoryStream Stream;
        C->Archive(2, Stream);
        EXPECT_EQ(Stream.Size(), 0u);
    }
}

} // namespace
