#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <sstream>

#include "GlobalsFixture.h"
#include "Listing.h"
#include "ProjectFile.h"
#include "TestConnection.h"

namespace fs = std::filesystem;

namespace {

using TBytes = std::vector<uint8_t>;

std::unique_ptr<TConnection> MakePN90() { return std::make_unique<TTestConnectionPN90>(); }
std::unique_ptr<TConnection> MakeEC3() { return std::make_unique<TTestConnectionEC3>(); }

std::vector<TListingLine> ReadListing()
{
    const char* Folder = std::getenv("VEDO_TEST_DATA");
    return ReadListingFile(fs::path(Folder ? Folder : VEDO_TEST_DATA_DIR) / "DefaultProjectPN90.hex");
}

TBytes Join(const std::vector<TListingLine>& Lines) { return JoinListing(Lines); }

// The fields an older file does not hold. A prefix ending in '.' names a whole part.
struct TGate
{
    const char* Field;
    std::function<bool(int)> Holds;
};

const std::vector<TGate>& Gates()
{
    static const std::vector<TGate> Table = {
        {"DrawColors.BoltsColor", [](int V) { return V > 16; }},
        {"Connection.NodeNumber", [](int V) { return V > 20; }},
        {"Beam.SpareWord", [](int V) { return V > 4; }},
        {"Beam.WeldThroat", [](int V) { return V >= 6; }},
        {"Plate.", [](int V) { return V > 7; }},
        {"Bolts.Bolt.HeadHeight", [](int V) { return V > 11; }},
        {"Bolts.Bolt.WidthAcrossCorners", [](int V) { return V > 11; }},
        {"Bolts.Bolt.WidthAcrossFlats", [](int V) { return V > 11; }},
        {"Bolts.IsFullPinned", [](int V) { return V >= 4; }},
        {"Bolts.IsEqualSpacingV", [](int V) { return V >= 22; }},
        {"Bolts.SpareFlag", [](int V) { return V >= 22; }},
        {"Weld.IsSingle", [](int V) { return V > 17; }},
        {"Weld.WithWebWeld", [](int V) { return V > 18; }},
        {"EndPlate.Bolt.HeadHeight", [](int V) { return V > 11; }},
        {"EndPlate.Bolt.WidthAcrossCorners", [](int V) { return V > 11; }},
        {"EndPlate.Bolt.WidthAcrossFlats", [](int V) { return V > 11; }},
        {"EndPlate.EqualSpacing", [](int V) { return V >= 20; }},
    };
    return Table;
}

bool HeldBy(const std::string& Field, int Version)
{
    for (const TGate& Gate : Gates()) {
        const std::string Name = Gate.Field;
        const bool Matches = Name.back() == '.' ? Field.rfind(Name, 0) == 0 : Field == Name;
        if (Matches)
            return Gate.Holds(Version);
    }
    return true;
}

template <class T>
TBytes LittleEndian(T Value)
{
    TBytes Bytes(sizeof(T));
    std::memcpy(Bytes.data(), &Value, sizeof(T));
    return Bytes;
}

using TPatches = std::vector<std::pair<std::string, TBytes>>;

// The listing as a file of Version: the version word set, the fields it lacks left out, the
// patched fields given new bytes.
std::vector<TListingLine> CutListing(int Version, const TPatches& Patches)
{
    std::vector<TListingLine> Lines;
    for (TListingLine Line : ReadListing()) {
        if (!HeldBy(Line.Field, Version))
            continue;
        if (Line.Field == "FileVersion")
            Line.Bytes = LittleEndian(static_cast<uint16_t>(Version));
        for (const auto& [Field, Bytes] : Patches)
            if (Line.Field == Field) {
                EXPECT_EQ(Line.Bytes.size(), Bytes.size()) << Field;
                Line.Bytes = Bytes;
            }
        Lines.push_back(std::move(Line));
    }
    return Lines;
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

TBytes Transfer(TConnection& Connection)
{
    TMemoryStream Stream;
    Connection.WriteTo(Stream);
    return Stream.Bytes();
}

TBytes Archived(TConnection& Connection)
{
    TMemoryStream Stream;
    Connection.Archive(1, Stream);
    return Stream.Bytes();
}

class ProjectFileTest : public TGlobalsFixture
{
protected:
    void SetUp() override
    {
        TGlobalsFixture::SetUp();
        const ::testing::TestInfo* Info = ::testing::UnitTest::GetInstance()->current_test_info();
        Folder = fs::temp_directory_path() /
                 ("vedo-project-" + std::string(Info->name()) + "-" + std::to_string(std::random_device{}()));
        fs::create_directories(Folder);
    }
    void TearDown() override
    {
        std::error_code Ignored;
        fs::remove_all(Folder, Ignored);
        TGlobalsFixture::TearDown();
    }

    // Saves a project of the given connection with new shared objects.
    size_t Save(const fs::path& Path, TConnection& Connection, const TChunkWriter& Writer = {})
    {
        TUnit Unit;
        TNotePreferences Preferences("");
        TDrawColors Colors;
        return SaveProject(Path, Unit, Preferences, Colors, Connection, Writer);
    }

    std::set<fs::path> FolderContents() const
    {
        std::set<fs::path> Names;
        for (const auto& Entry : fs::directory_iterator(Folder))
            Names.insert(Entry.path().filename());
        return Names;
    }

    fs::path Folder;
};

// --- Save -----------------------------------------------------------------------------------

TEST_F(ProjectFileTest, DefaultPN90ProjectEqualsTheAnnotatedListing)
{
    const std::vector<TListingLine> Listing = ReadListing();
    const TBytes Expected = Join(Listing);
    ASSERT_EQ(Expected.size(), 727u);

    TTestConnectionPN90 Connection;
    const fs::path Path = Folder / "default.qrn";
    EXPECT_EQ(Save(Path, Connection), 0u);
    const TBytes Saved = ReadFile(Path);
    ASSERT_EQ(Saved.size(), Expected.size());
    for (const TListingLine& Line : Listing)
        EXPECT_EQ(TBytes(Saved.begin() + Line.Offset, Saved.begin() + Line.Offset + Line.Bytes.size()), Line.Bytes)
            << Line.Field << " at " << Line.Offset;
    // The head of the file: the connection starts after 2 + 100 + 10 + 37 bytes.
    EXPECT_EQ(std::find_if(Listing.begin(), Listing.end(),
                           [](const TListingLine& L) { return L.Field == "Connection.Category"; })
                  ->Offset,
              149u);
}

TEST_F(ProjectFileTest, SaveReplacesTheOldFileKeepingItsPermissions)
{
    const fs::path Path = Folder / "project.qrn";
    WriteFile(Path, TBytes(5000, 0xAB));
    fs::permissions(Path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read,
                    fs::perm_options::replace);

    TTestConnectionEC3 Connection;
    Save(Path, Connection);
    // 727 bytes of the PN-90 listing, less 2 x 16 of material strengths, plus 2 x 6 of bolt
    // strengths (three Doubles against two and two spare Bytes) and 40 of partial factors.
    EXPECT_EQ(ReadFile(Path).size(), 747u);
    EXPECT_EQ(fs::status(Path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(FolderContents(), std::set<fs::path>{"project.qrn"});
}

TEST_F(ProjectFileTest, CharactersWithoutACodePointAreCountedAndSavedAsQuestionMarks)
{
    TTestConnectionPN90 Connection;
    Connection.Beam->Name = "IPE≥270"; // U+2265 is not in Windows-1250
    const fs::path Path = Folder / "lossy.qrn";
    EXPECT_EQ(Save(Path, Connection), 1u);
    const TBytes Saved = ReadFile(Path);
    const TBytes Name = {0x07, 0x00, 'I', 'P', 'E', '?', '2', '7', '0'};
    EXPECT_NE(std::search(Saved.begin(), Saved.end(), Name.begin(), Name.end()), Saved.end());
}

// A failed save leaves the old file byte for byte and no temporary file.
TEST_F(ProjectFileTest, FailedSavesKeepTheOldFile)
{
    struct TCase
    {
        const char* Name;
        long FailAfter;          // the writer takes this many bytes, then no more; -1 never fails
        bool LongName;           // a 70 000-byte load-case name, which no String field can hold
        bool MissingFolder;
    };
    const TCase Cases[] = {
        {"fails at once", 0, false, false},
        {"fails after one byte", 1, false, false},
        {"fails inside the connection", 300, false, false},
        {"fails at the last byte", 726, false, false},
        {"string too long", -1, true, false},
        {"folder missing", -1, false, true},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        const fs::path Path = Case.MissingFolder ? Folder / "missing" / "project.qrn" : Folder / "project.qrn";
        const TBytes Old(1234, 0x5A);
        if (!Case.MissingFolder)
            WriteFile(Path, Old);
        const std::set<fs::path> ContentsBefore = FolderContents();
        TTestConnectionPN90 Connection;
        if (Case.LongName)
            Connection.Loads->NdCaseName = std::string(70000, 'x');
        long Budget = Case.FailAfter;
        TChunkWriter Writer;
        if (Case.FailAfter >= 0)
            Writer = [&Budget](const uint8_t* Data, size_t Count, std::FILE* File) -> size_t {
                const size_t Take = std::min<size_t>(Count, static_cast<size_t>(Budget));
                Budget -= static_cast<long>(Take);
                return std::fwrite(Data, 1, Take, File);
            };
        try {
            Save(Path, Connection, Writer);
            ADD_FAILURE() << "the save succeeded";
        } catch (const FileStreamError& Error) {
            EXPECT_NE(std::string(Error.what()).find(Path.string()), std::string::npos) << Error.what();
        }
        EXPECT_EQ(FolderContents(), ContentsBefore);
        if (!Case.MissingFolder) {
            EXPECT_EQ(ReadFile(Path), Old);
        }
    }
}

// --- Open -----------------------------------------------------------------------------------

TEST_F(ProjectFileTest, TheListingOpensUnderItsOwnCodeAndSavesBackTheSameBytes)
{
    const fs::path Path = Folder / "golden.qrn";
    const TBytes Golden = Join(ReadListing());
    WriteFile(Path, Golden);
    FileVersion = 3; // whatever a reader left behind, the open reads the file's own version

    TLoadedProject Project = LoadProject(Path, MakePN90, MakeEC3);
    EXPECT_EQ(FileVersion, 22);
    EXPECT_EQ(Project.Version, 22);
    EXPECT_FALSE(Project.CarriedOver);
    ASSERT_NE(dynamic_cast<TTestConnectionPN90*>(Project.Connection.get()), nullptr);
    EXPECT_TRUE(Project.NotePreferences->NotesDir.empty());

    const fs::path Again = Folder / "again.qrn";
    SaveProject(Again, *Project.Unit, *Project.NotePreferences, *Project.DrawColors, *Project.Connection);
    EXPECT_EQ(ReadFile(Again), Golden);
}

TEST_F(ProjectFileTest, AFileCutAtAnyLengthIsRefusedAndChangesNothing)
{
    const TBytes Golden = Join(ReadListing());
    TTestConnectionPN90 Live;
    Live.BeamLoads().Md = 12345;
    const TBytes LiveBefore = Archived(Live);
    const fs::path Path = Folder / "cut.qrn";
    for (size_t Length = 0; Length < Golden.size(); ++Length) {
        WriteFile(Path, TBytes(Golden.begin(), Golden.begin() + static_cast<long>(Length)));
        try {
            LoadProject(Path, MakePN90, MakeEC3);
            ADD_FAILURE() << "a file of " << Length << " bytes opened";
        } catch (const ProjectFileError& Error) {
            EXPECT_EQ(Error.Path, Path);
            // The active code's parse stops inside the file, at the field that was cut.
            EXPECT_LE(Error.Active.Offset, Length) << Length;
            EXPECT_FALSE(Error.Active.Field.empty()) << Length;
            EXPECT_NE(std::string(Error.what()).find(Path.string()), std::string::npos);
        }
        EXPECT_EQ(FileVersion, 22) << Length;
    }
    EXPECT_EQ(Archived(Live), LiveBefore);
}

TEST_F(ProjectFileTest, AFileOfTheOtherCodeIsCarriedOver)
{
    // EN 1993-1-8 file: the beam in S 355 (fy 355, fu 510 at 7.1 mm), bolts fyb 300, fub 500,
    // a partial factor changed.
    TTestConnectionEC3 Ec3;
    Ec3.Beam->Material->SetGrade(30);
    Ec3.Bolts->Bolt->SetStrengths(300, 500);
    Ec3.BeamLoads().Md = 4.8e6;
    Ec3.GammaM2 = 1.3;
    const fs::path Ec3Path = Folder / "ec3.qrn";
    Save(Ec3Path, Ec3);

    TLoadedProject AsPN90 = LoadProject(Ec3Path, MakePN90, MakeEC3);
    EXPECT_TRUE(AsPN90.CarriedOver);
    auto* Pn = dynamic_cast<TTestConnectionPN90*>(AsPN90.Connection.get());
    ASSERT_NE(Pn, nullptr);
    auto& PnMaterial = dynamic_cast<TSteelMaterialPN90&>(*Pn->Beam->Material);
    EXPECT_EQ(PnMaterial.Grade, 30);
    EXPECT_DOUBLE_EQ(PnMaterial.Re, 355);
    EXPECT_DOUBLE_EQ(PnMaterial.Rm, 510);
    EXPECT_DOUBLE_EQ(PnMaterial.Fd, 355 / GammaK);
    EXPECT_DOUBLE_EQ(Pn->Bolts->Bolt->YieldStrength(), 300);
    EXPECT_DOUBLE_EQ(Pn->Bolts->Bolt->TensileStrength(), 500);
    EXPECT_DOUBLE_EQ(Pn->BeamLoads().Md, 4.8e6);
    EXPECT_EQ(FileVersion, 22);

    // And back: the PN-90 file opened under EN 1993-1-8 gets the code's default factors.
    const fs::path PnPath = Folder / "pn90.qrn";
    Save(PnPath, *Pn);
    TLoadedProject AsEC3 = LoadProject(PnPath, MakeEC3, MakePN90);
    EXPECT_TRUE(AsEC3.CarriedOver);
    auto* Ec = dynamic_cast<TTestConnectionEC3*>(AsEC3.Connection.get());
    ASSERT_NE(Ec, nullptr);
    auto& EcMaterial = dynamic_cast<TSteelMaterialEC3&>(*Ec->Beam->Material);
    EXPECT_DOUBLE_EQ(EcMaterial.Fy, 355);
    EXPECT_DOUBLE_EQ(EcMaterial.Fu, 510);
    EXPECT_DOUBLE_EQ(Ec->Bolts->Bolt->YieldStrength(), 300);
    EXPECT_EQ((std::vector<double>{Ec->GammaM0, Ec->GammaM1, Ec->GammaM2, Ec->GammaM3, Ec->GammaM3ser}),
              (std::vector<double>{1.0, 1.0, 1.25, 1.25, 1.1}));

    // Its own file under its own code is not carried over and keeps its factor.
    TLoadedProject Own = LoadProject(Ec3Path, MakeEC3, MakePN90);
    EXPECT_FALSE(Own.CarriedOver);
    EXPECT_DOUBLE_EQ(dynamic_cast<TTestConnectionEC3&>(*Own.Connection).GammaM2, 1.3);
}

TEST_F(ProjectFileTest, AFileThatFitsNeitherCodeNamesBothAttempts)
{
    const TBytes Golden = Join(ReadListing());
    TBytes Newer = Golden;
    Newer[0] = 23;
    Newer.push_back(0);
    TBytes Random(900);
    std::mt19937 Generator(7);
    for (uint8_t& Byte : Random)
        Byte = static_cast<uint8_t>(Generator());
    Random[0] = 22;
    Random[1] = 0;
    TBytes Extra = Golden;
    Extra.push_back(0);

    struct TCase
    {
        const char* Name;
        TBytes Bytes;
        bool Newer;
    };
    const TCase Cases[] = {
        {"one byte more", Extra, false},
        {"random bytes", Random, false},
        {"newer version", Newer, true},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        const fs::path Path = Folder / "neither.qrn";
        WriteFile(Path, Case.Bytes);
        try {
            LoadProject(Path, MakePN90, MakeEC3);
            ADD_FAILURE() << "the file opened";
        } catch (const ProjectFileError& Error) {
            const std::string Text = Error.what();
            EXPECT_NE(Text.find(Path.string()), std::string::npos) << Text;
            EXPECT_NE(Text.find("active design code: " + Error.Active.Reason), std::string::npos) << Text;
            EXPECT_NE(Text.find("other design code: " + Error.Other.Reason), std::string::npos) << Text;
            EXPECT_FALSE(Error.Active.Reason.empty());
            EXPECT_FALSE(Error.Other.Reason.empty());
            const size_t Note = Text.find("file version 23 is newer than 22");
            EXPECT_EQ(Note != std::string::npos, Case.Newer) << Text;
            if (Case.Newer) { // stated once, not once per attempt
                EXPECT_EQ(Text.find("is newer than", Note + 17), std::string::npos) << Text;
            }
        }
        EXPECT_EQ(FileVersion, 22);
    }
    // One byte more: the active parse read everything and stopped at the end.
    WriteFile(Folder / "extra.qrn", Extra);
    try {
        LoadProject(Folder / "extra.qrn", MakePN90, MakeEC3);
    } catch (const ProjectFileError& Error) {
        EXPECT_EQ(Error.Active.Field, "end of file");
        EXPECT_EQ(Error.Active.Offset, Golden.size());
    }
    EXPECT_THROW(LoadProject(Folder / "no such file.qrn", MakePN90, MakeEC3), FileStreamError);
}

// Older files, cut from the listing: each loads exactly, the fields it lacks keep the new
// object's values (or the stated ones), and a patched field after the cuts shows that the
// rest was read in step.
struct TOlderCase
{
    int Version;
    TPatches Patches;
    std::function<void(TTestConnectionPN90&, const TLoadedProject&)> Check;
};

TEST_F(ProjectFileTest, OlderVersionsLoadWithTheirGates)
{
    const TBytes W2 = LittleEndian(31.5); // the end-plate W2, patched in every file
    const TOlderCase Cases[] = {
        {3, {{"Beam.WebThickness", LittleEndian(10.0)}, {"Bolts.Bolt.Diameter", LittleEndian(20.0)}},
         [](TTestConnectionPN90& C, const TLoadedProject&) {
             EXPECT_EQ(C.Beam->WeldThroat, 7); // Round(0.7 * 10)
             EXPECT_FALSE(C.Bolts->IsFullPinned);
             EXPECT_DOUBLE_EQ(C.Bolts->Bolt->Diameter, 20);
             EXPECT_DOUBLE_EQ(C.Bolts->Bolt->HeadHeight, 6.4); // kept
             EXPECT_DOUBLE_EQ(C.Plate->Thickness, 10);        // no plate in the file
         }},
        {5, {{"Beam.SpareWord", {7, 0}}, {"Beam.WebThickness", LittleEndian(10.0)}, {"Bolts.IsFullPinned", {1}}},
         [](TTestConnectionPN90& C, const TLoadedProject&) {
             EXPECT_EQ(C.Beam->SpareWord, 7);
             EXPECT_EQ(C.Beam->WeldThroat, 7);
             EXPECT_TRUE(C.Bolts->IsFullPinned);
         }},
        {11, {{"Plate.Thickness", LittleEndian(12.0)}, {"Beam.WeldThroat", LittleEndian(4.0)}},
         [](TTestConnectionPN90& C, const TLoadedProject&) {
             EXPECT_DOUBLE_EQ(C.Plate->Thickness, 12);
             EXPECT_DOUBLE_EQ(C.Beam->WeldThroat, 4);
             EXPECT_DOUBLE_EQ(C.EndPlateBolts->Bolt->WidthAcrossFlats, 16); // kept
         }},
        {16, {{"Bolts.Bolt.HeadHeight", LittleEndian(13.0)}},
         [](TTestConnectionPN90& C, const TLoadedProject& P) {
             EXPECT_DOUBLE_EQ(C.Bolts->Bolt->HeadHeight, 13);
             EXPECT_EQ(P.DrawColors->BoltsColor, RGB(171, 171, 171)); // kept
         }},
        {17, {{"DrawColors.BoltsColor", LittleEndian(int32_t(0x123456))}},
         [](TTestConnectionPN90& C, const TLoadedProject& P) {
             EXPECT_EQ(P.DrawColors->BoltsColor, 0x123456);
             EXPECT_TRUE(C.Weld->IsSingle); // kept
         }},
        {19, {{"Weld.IsSingle", {0}}, {"Weld.WithWebWeld", {0}}},
         [](TTestConnectionPN90& C, const TLoadedProject&) {
             EXPECT_FALSE(C.Weld->IsSingle);
             EXPECT_FALSE(C.Weld->WithWebWeld);
             EXPECT_FALSE(C.EndPlateBolts->EqualSpacing); // kept
         }},
        {20, {{"EndPlate.EqualSpacing", {1}}},
         [](TTestConnectionPN90& C, const TLoadedProject&) {
             EXPECT_TRUE(C.EndPlateBolts->EqualSpacing);
             EXPECT_EQ(C.NodeNumber, -1); // kept
         }},
        {21, {{"Connection.NodeNumber", LittleEndian(int32_t(7))}},
         [](TTestConnectionPN90& C, const TLoadedProject&) {
             EXPECT_EQ(C.NodeNumber, 7);
             EXPECT_FALSE(C.Bolts->IsEqualSpacingV); // stated, whatever the new group held
             EXPECT_EQ(C.Bolts->SpareFlag, 0);
         }},
    };
    for (const TOlderCase& Case : Cases) {
        SCOPED_TRACE("version " + std::to_string(Case.Version));
        TPatches Patches = Case.Patches;
        Patches.push_back({"EndPlate.W2", W2});
        const std::vector<TListingLine> Lines = CutListing(Case.Version, Patches);
        size_t ConnectionOffset = 0;
        for (size_t i = 0; Lines[i].Field != "Connection.Category"; ++i)
            ConnectionOffset += Lines[i].Bytes.size();
        EXPECT_EQ(ConnectionOffset, Case.Version <= 16 ? 145u : 149u);
        const fs::path Path = Folder / ("v" + std::to_string(Case.Version) + ".qrn");
        WriteFile(Path, Join(Lines));

        TLoadedProject Project = LoadProject(Path, MakePN90, MakeEC3);
        EXPECT_EQ(Project.Version, Case.Version);
        EXPECT_FALSE(Project.CarriedOver);
        EXPECT_EQ(FileVersion, 22);
        auto& Loaded = dynamic_cast<TTestConnectionPN90&>(*Project.Connection);
        EXPECT_DOUBLE_EQ(Loaded.EndPlateBolts->W2, 31.5);
        Case.Check(Loaded, Project);
    }
}

// --- Transfer -------------------------------------------------------------------------------

TEST_F(ProjectFileTest, TransferThereAndBackKeepsTheTransferBytes)
{
    TTestConnectionPN90 Pn;
    Pn.Category = 2;
    Pn.NodeNumber = 12;
    Pn.BeamLoads().Vd = 81000;
    Pn.Loads->NdCaseName = "Kombinacja ż";
    Pn.Beam->SetByCatalogueName("IPE270");
    Pn.Plate->SetPlateThickness(12);
    Pn.Bolts->SetRows(4);
    Pn.Bolts->Bolt->SetDiameter(20);
    Pn.Weld->IsSingle = false;
    Pn.EndPlateBolts->SetRowCount(5);
    const TBytes Before = Transfer(Pn);
    const TBytes ArchivedBefore = Archived(Pn);

    std::unique_ptr<TConnection> Ec = TransferConnection(Pn, MakeEC3);
    ASSERT_NE(dynamic_cast<TTestConnectionEC3*>(Ec.get()), nullptr);
    EXPECT_EQ(Transfer(*Ec), Before);
    std::unique_ptr<TConnection> Back = TransferConnection(*Ec, MakePN90);
    ASSERT_NE(dynamic_cast<TTestConnectionPN90*>(Back.get()), nullptr);
    EXPECT_EQ(Transfer(*Back), Before);
    EXPECT_EQ(dynamic_cast<TTestConnectionPN90&>(*Back).EndPlateBolts->Rows, 5);
    EXPECT_EQ(Archived(Pn), ArchivedBefore);
}

// After a switch to PN-90 the program sets GammaK and re-applies it through Materials().
TEST_F(ProjectFileTest, ACarriedOverConnectionTakesANewGammaKInEveryMaterial)
{
    struct TRestore
    {
        double Old = GammaK;
        ~TRestore() { GammaK = Old; }
    } Restore;
    TTestConnectionEC3 Ec3;
    Ec3.Beam->Material->SetGrade(30);  // S 355
    Ec3.Plate->Material->SetGrade(28); // S 235
    std::unique_ptr<TConnection> Pn = TransferConnection(Ec3, MakePN90);
    GammaK = 1.15;
    Pn->ReapplyGammaK();
    auto& C = dynamic_cast<TTestConnectionPN90&>(*Pn);
    EXPECT_DOUBLE_EQ(dynamic_cast<TSteelMaterialPN90&>(*C.Beam->Material).Fd, 355 / 1.15);
    EXPECT_DOUBLE_EQ(dynamic_cast<TSteelMaterialPN90&>(*C.Plate->Material).Fd, 235 / 1.15);
}

// A receiving class that cannot take the bytes: the old object stays as it was.
class TRefusingConnection : public TTestConnectionEC3
{
public:
    void ReadFrom(TStream& Stream) override
    {
        TTestConnectionEC3::ReadFrom(Stream);
        throw StreamReadError(Stream.Name(), Stream.Position(), "TRefusingConnection", "refused");
    }
};

// A sending class that writes one byte more than any receiver reads.
class TLongerConnection : public TTestConnectionPN90
{
public:
    void WriteTo(TStream& Stream) override
    {
        TTestConnectionPN90::WriteTo(Stream);
        WriteByte(Stream, 0);
    }
};

TEST_F(ProjectFileTest, AFailedTransferLeavesTheOldObjectAsItWas)
{
    TTestConnectionPN90 Pn;
    Pn.BeamLoads().Md = 777;
    const TBytes Before = Archived(Pn);
    EXPECT_THROW(TransferConnection(Pn, [] { return std::make_unique<TRefusingConnection>(); }), StreamReadError);
    EXPECT_EQ(Archived(Pn), Before);

    TLongerConnection Longer;
    try {
        TransferConnection(Longer, MakeEC3);
        ADD_FAILURE() << "a transfer with a byte left over succeeded";
    } catch (const StreamReadError& Error) {
        EXPECT_EQ(Error.Field, "end of transfer");
        EXPECT_EQ(Error.Offset, Transfer(Longer).size() - 1);
    }
}

} // namespace

// A killed save leaves its temporary; the next save of the same project removes it once it is
// ten minutes old, and nothing else.
TEST_F(ProjectFileTest, ASaveRemovesOnlyStaleTemporariesOfItsOwnProject)
{
    const auto Now = fs::file_time_type::clock::now();
    const auto Old = Now - std::chrono::minutes(11);
    const auto Young = Now - std::chrono::minutes(9);
    struct TCase
    {
        const char* Name;
        fs::file_time_type::clock::time_point Written;
        bool Removed;
    };
    const TCase Cases[] = {
        {".project.qrn.0123456789abcdef.tmp", Old, true},
        {".project.qrn.fedcba9876543210.tmp", Young, false},   // perhaps a save in progress
        {".other.qrn.0123456789abcdef.tmp", Old, false},       // another project's
        {".project.qrn.0123456789ABCDEF.tmp", Old, false},     // not a name this program makes
        {".project.qrn.0123456789abcde.tmp", Old, false},      // 15 digits
        {".project.qrn.0123456789abcdef0.tmp", Old, false},    // 17 digits
        {".project.qrn.0123456789abcdeg.tmp", Old, false},
        {"project.qrn.0123456789abcdef.tmp", Old, false},      // not hidden
        {".project.qrn.0123456789abcdef.tmp~", Old, false},
        {".project.qrn.0123456789abcdef", Old, false},
        {".project.qrn.tmp", Old, false},
    };
    for (const TCase& Case : Cases) {
        WriteFile(Folder / Case.Name, TBytes{1, 2, 3});
        fs::last_write_time(Folder / Case.Name, Case.Written);
    }
    // A folder and a link of the exact pattern are not files a save made.
    fs::create_directory(Folder / ".project.qrn.00000000000000aa.tmp");
    const fs::path Outside = Folder / "outside.txt";
    WriteFile(Outside, TBytes{7});
    fs::create_symlink(Outside, Folder / ".project.qrn.00000000000000bb.tmp");
    for (const char* Special : {".project.qrn.00000000000000aa.tmp", "outside.txt"})
        fs::last_write_time(Folder / Special, Old);

    TTestConnectionPN90 Connection;
    Save(Folder / "project.qrn", Connection);
    std::set<fs::path> Expected{"project.qrn", ".project.qrn.00000000000000aa.tmp",
                                ".project.qrn.00000000000000bb.tmp", "outside.txt"};
    for (const TCase& Case : Cases)
        if (!Case.Removed)
            Expected.insert(Case.Name);
    EXPECT_EQ(FolderContents(), Expected);
    EXPECT_EQ(ReadFile(Outside), TBytes{7});
}

// A file above 16 MiB is refused before it is read; one at the limit is read and parsed.
TEST_F(ProjectFileTest, AFileAboveSixteenMebibytesIsRefusedBeforeItIsRead)
{
    const struct
    {
        uintmax_t Size;
        bool TooLarge;
    } Cases[] = {{MaxProjectFileSize + 1, true}, {512ull << 20, true}, {MaxProjectFileSize, false}};
    EXPECT_EQ(MaxProjectFileSize, 16u << 20);
    const fs::path Path = Folder / "large.qrn";
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Size);
        WriteFile(Path, Join(ReadListing()));
        fs::resize_file(Path, Case.Size); // sparse: no disk is used
        try {
            LoadProject(Path, MakePN90, MakeEC3);
            ADD_FAILURE() << "opened";
        } catch (const ProjectFileError& Error) {
            EXPECT_FALSE(Case.TooLarge) << Error.what();
            EXPECT_EQ(Error.Active.Field, "end of file");
        } catch (const FileStreamError& Error) {
            EXPECT_TRUE(Case.TooLarge) << Error.what();
            EXPECT_NE(std::string(Error.what()).find(std::to_string(Case.Size) + " bytes"), std::string::npos)
                << Error.what();
        }
    }
}
