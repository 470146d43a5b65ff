// Project files through the session: the bytes of a new project, the strict open, the
// conversion from the other code, the atomic save, the default file name and the caption.
#include "SessionFixture.h"

#include <cstring>

#include "DrawColors.h"
#include "NotePreferences.h"
#include "Stream.h"
#include "Unit.h"

namespace {

std::vector<uint8_t> Slice(const std::vector<uint8_t>& Bytes, size_t From, size_t To)
{
    return std::vector<uint8_t>(Bytes.begin() + static_cast<std::ptrdiff_t>(From),
                                Bytes.begin() + static_cast<std::ptrdiff_t>(To));
}

std::vector<uint8_t> DoubleBytes(std::initializer_list<double> Values)
{
    std::vector<uint8_t> Bytes;
    for (double Value : Values) {
        uint8_t Raw[8];
        std::memcpy(Raw, &Value, 8);
        Bytes.insert(Bytes.end(), Raw, Raw + 8);
    }
    return Bytes;
}

TEST_F(TSessionTest, ANewEnProjectHasTheGoldenLayoutAndSavesOpensAndSavesAlike)
{
    Start({}, "[Calculate]\nCode=1\n");
    const std::vector<uint8_t> Bytes = ReadBytes(SaveAs("new.qrn"));
    ASSERT_GT(Bytes.size(), 189u);
    EXPECT_EQ(Slice(Bytes, 0, 2), Hex("16 00")); // version 22
    // The report preferences of a first start.
    EXPECT_EQ(Slice(Bytes, 102, 112), Hex("01 01 01 01 01 00 01 00 00 00"));
    // The 2D colours: main, members, plates, welds, bolts, three black ones, the white
    // background and the fill switch.
    EXPECT_EQ(Slice(Bytes, 112, 149), Hex("D9 D9 D9 00 D7 D7 D7 00 00 FF 00 00 FF 00 FF 00 AB AB AB 00 "
                                          "00 00 00 00 00 00 00 00 00 00 00 00 FF FF FF 00 01"));
    // The connection from 149 on, ending with its five partial factors.
    EXPECT_EQ(Slice(Bytes, 149, Bytes.size()), Saved(Session->Connection()));
    EXPECT_EQ(Slice(Bytes, Bytes.size() - 40, Bytes.size()), DoubleBytes({1.0, 1.0, 1.25, 1.25, 1.1}));
}

TEST_F(TSessionTest, SaveOpenSaveIsByteIdenticalForBothCodes)
{
    for (const uint8_t Code : {CodePN90, CodeEC3}) {
        SCOPED_TRACE(int(Code));
        Start({}, "[Calculate]\nCode=" + std::to_string(Code) + "\n");
        Beam(Session->Connection()).Gap = 12.5;
        Session->GeometryCommand(); // the derived geometry, as a calculation leaves it
        const fs::path First = SaveAs("first.qrn");
        ASSERT_TRUE(Session->OpenFile(First, true));
        const fs::path Second = SaveAs("second.qrn");
        EXPECT_EQ(ReadBytes(First), ReadBytes(Second));
        EXPECT_EQ(Beam(Session->Connection()).Gap, 12.5);
        Session->ShutDown();
        fs::remove(Folder / "Vedo.ini");
    }
}

// A connection that reads one byte and notes where it started, for the layout of old files.
class TStubConnection : public TConnection
{
public:
    TStubConnection() : TConnection(std::make_unique<TBeamLoads>()) { SupportPosition = 3; }
    std::unique_ptr<TConnection> Create() const override { return std::make_unique<TStubConnection>(); }
    void Archive(uint8_t Mode, TStream& Stream) override
    {
        if (Mode == 0) // where a read starts; the program also builds the bytes of a save
            Start = Stream.Position();
        uint8_t Byte = 0;
        if (Mode == 0 && Stream.Read(&Byte, 1) != 1)
            throw StreamReadError(Stream.Name(), Stream.Position(), "stub", "cut");
        if (Mode == 1)
            Stream.Write(&Byte, 1);
    }
    void Calculate() override {}
    void UpdateGeometry() override {}
    static inline uint64_t Start = 0;
};

TEST_F(TSessionTest, AVersion16FileHasItsConnectionAt145)
{
    Start();
    // Without BoltsColor, the fifth colour (bytes 128-131 of a current file).
    const std::vector<uint8_t> Current = ReadBytes(SaveAs("v22.qrn"));
    std::vector<uint8_t> Bytes = Slice(Current, 0, 128);
    const std::vector<uint8_t> Rest = Slice(Current, 132, 149);
    Bytes.insert(Bytes.end(), Rest.begin(), Rest.end());
    Bytes[0] = 16;
    Bytes.push_back(0);
    WriteBytes(Folder / "v16.qrn", Bytes);
    Session->ShutDown();
    Session.reset();

    Profile.ApplyStartState = {};
    Profile.Codes[CodePN90].NewConnection = [] { return std::make_unique<TStubConnection>(); };
    Profile.Codes[CodeEC3].NewConnection = [] { return std::make_unique<TStubConnection>(); };
    Start({(Folder / "v16.qrn").string()});
    EXPECT_EQ(Session->CurrentFile(), Folder / "v16.qrn") << (Window.Errors.empty() ? "" : Window.Errors[0]);
    EXPECT_EQ(TStubConnection::Start, 145u);
    EXPECT_EQ(DrawColors->BoltsColor, RGB(171, 171, 171)); // old files keep the current one
}

TEST_F(TSessionTest, AStrictOpenRefusesDamagedFilesAndChangesNothing)
{
    Start();
    Beam(Session->Connection()).Gap = 33;
    const std::vector<uint8_t> Good = ReadBytes(SaveAs("good.qrn"));
    const size_t End = Good.size();
    // Another project is current while the bad ones are tried.
    Beam(Session->Connection()).Gap = 44;
    const fs::path Current = SaveAs("current.qrn");
    const std::vector<uint8_t> Before = State();
    const std::string Caption = Window.Caption;
    const TConnection* Object = &Session->Connection();
    const TResourceLibrary* NoteModule = NoteStringsLib.get();

    auto Cut = [&](size_t Size) { return Slice(Good, 0, Size); };
    auto Patched = [&](size_t At, uint8_t Value) {
        std::vector<uint8_t> Bytes = Good;
        Bytes[At] = Value;
        return Bytes;
    };
    std::vector<uint8_t> Trailing = Good;
    Trailing.push_back(0);
    struct TCase
    {
        const char* Name;
        std::vector<uint8_t> Bytes;
        const char* Message; // the dialog string of the message
        std::string Detail;  // a damaged file: the line under the sentence, with offset and field
    };
    const TCase Cases[] = {
        {"one byte", Cut(1), "[9334]", "[9335] 0 version = 0"},
        {"cut in the units", Cut(101), "[9334]", "[9335] 94 TUnit.Spare15Factor"},
        {"cut in the preferences", Cut(111), "[9334]", "[9335] 111 TNotePreferences.ResultsType"},
        {"cut in the colours", Cut(148), "[9334]", "[9335] 148 TDrawColors.IsSolid"},
        {"no connection", Cut(149), "[9334]", "[9335] 149 TConnection.Category"},
        {"one byte short", Cut(End - 1), "[9334]", "[9335] " + std::to_string(End - 8) + " TCutBeam.CutLength"},
        {"a trailing byte", Trailing, "[9334]", "[9336] " + std::to_string(End)},
        {"version 23", Patched(0, 23), "[9204]", ""},
        {"version 0", Patched(0, 0), "[9334]", "[9335] 0 version = 0"},
        {"a beam-to-girder project", Patched(150, 1), "[9206]", ""},
        {"a Boolean 2", Patched(102, 2), "[9334]", "[9335] 102 TNotePreferences.IsProjectInfo"},
        {"category D", Patched(149, 3), "[9334]", "[9335] 149 Category = 3"},
    };
    const std::string Damaged = "[9334] " + (Folder / "bad.qrn").string() + " Quorlin";
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        WriteBytes(Folder / "bad.qrn", Case.Bytes);
        Window.Errors.clear();
        EXPECT_FALSE(Session->OpenFile(Folder / "bad.qrn", true));
        ASSERT_EQ(Window.Errors.size(), 1u);
        EXPECT_EQ(Window.Errors[0].rfind(Case.Message, 0), 0u) << Window.Errors[0];
        // One sentence naming the file and the program, the detail on the line below.
        if (!Case.Detail.empty()) {
            EXPECT_EQ(Window.Errors[0], Damaged + "\n" + Case.Detail);
        }
        EXPECT_NE(Window.Errors[0].find("bad.qrn"), std::string::npos);
        EXPECT_EQ(State(), Before);
        EXPECT_EQ(&Session->Connection(), Object);
        EXPECT_EQ(NoteStringsLib.get(), NoteModule);
        EXPECT_EQ(Session->CurrentFile(), Current);
        EXPECT_EQ(Window.Caption, Caption);
        EXPECT_EQ(FileVersion, 22);
        EXPECT_EQ(ReadBytes(Folder / "bad.qrn"), Case.Bytes);
    }
    // Neither a missing file nor a folder opens.
    for (const fs::path& Path : {Folder / "absent.qrn", Folder}) {
        Window.Errors.clear();
        EXPECT_FALSE(Session->OpenFile(Path, true));
        ASSERT_EQ(Window.Errors.size(), 1u);
        EXPECT_EQ(Window.Errors[0].rfind("[9202]", 0), 0u) << Window.Errors[0];
        EXPECT_EQ(State(), Before);
    }
}

TEST_F(TSessionTest, AFileOfTheOtherCodeIsCarriedOverWithDefaultFactors)
{
    Start();
    TBeamToGirderColumn& Old = Beam(Session->Connection());
    Old.Gap = 17;
    Old.ConnectionType = 0;
    Session->Connection().Category = 1;
    NotePreferences->Language = 1; // an English report
    const std::vector<uint8_t> Transfer = Transferred(Session->Connection());
    const fs::path File = SaveAs("pn.qrn");
    const std::vector<uint8_t> FileBytes = ReadBytes(File);

    ASSERT_TRUE(Session->SwitchCode(CodeEC3));
    Profile.WriteFactors(Session->Connection(), TPartialFactors{1.25, 2, 2, 2, 2, 2, 1});
    NotePreferences->Language = 0;
    NoteStringsLib = std::make_unique<TMemoryLibrary>("VedoStrPL");
    const fs::path ReportFolder = NotePreferences->NotesDir;
    Window.Notices.clear();
    ASSERT_TRUE(Session->OpenFile(File, false));
    // The file's report language comes with its module; the report folder stays the program's.
    EXPECT_EQ(NotePreferences->Language, 1);
    EXPECT_EQ(NoteStringsLib->Name(), "VedoStrEN");
    EXPECT_EQ(NotePreferences->NotesDir, ReportFolder);
    EXPECT_EQ(Transferred(Session->Connection()), Transfer);
    const auto& Ec3 = dynamic_cast<const TBeamToGirderColumnEC3&>(Session->Connection());
    EXPECT_EQ((std::vector<double>{Ec3.GammaM0, Ec3.GammaM1, Ec3.GammaM2, Ec3.GammaM3, Ec3.GammaM3ser}),
              (std::vector<double>{1.0, 1.0, 1.25, 1.25, 1.1}));
    ASSERT_EQ(Window.Notices.size(), 1u);
    // The notice names the factors that were set to their defaults.
    EXPECT_EQ(Window.Notices[0],
              "[9393] pn.qrn \u03B3M0 = 1, \u03B3M1 = 1, \u03B3M2 = 1.25, \u03B3M3 = 1.25, \u03B3M3,ser = 1.1");
    EXPECT_EQ(ReadBytes(File), FileBytes);
    EXPECT_EQ(Window.Caption, "Połączenie belka słup  \"pn.qrn\"  EN 1993-1-8:2006");
}

TEST_F(TSessionTest, AFailedSaveKeepsTheOldFileAndLeavesNoTemporary)
{
    Start();
    const fs::path File = SaveAs("kept.qrn");
    const std::vector<uint8_t> Old = ReadBytes(File);
    Beam(Session->Connection()).Gap = 55;

    // A writer that gives out half way, as a full disk does.
    Writer = [](const uint8_t* Data, size_t Count, std::FILE* Stream) {
        return std::fwrite(Data, 1, Count / 2, Stream);
    };
    Session->ShutDown();
    Session.reset();
    Start({File.string()});
    Beam(Session->Connection()).Gap = 55;
    EXPECT_FALSE(Session->Save());
    ASSERT_EQ(Window.Errors.size(), 1u);
    EXPECT_EQ(Window.Errors[0].rfind("[9207] " + File.string(), 0), 0u) << Window.Errors[0];
    EXPECT_EQ(ReadBytes(File), Old);
    EXPECT_EQ(FolderEntries(), (std::set<std::string>{"kept.qrn", "Vedo.ini", "VedoNotes"}));
    EXPECT_EQ(Session->CurrentFile(), File);

    // Save as into a folder that does not exist changes nothing either.
    Window.SaveAnswers = {Folder / "no" / "such.qrn"};
    EXPECT_FALSE(Session->SaveAs());
    EXPECT_EQ(Session->CurrentFile(), File);
    EXPECT_EQ(Window.Errors.size(), 2u);
}

TEST_F(TSessionTest, DefaultFileName)
{
    Start();
    TBeamToGirderColumn& C = Beam(Session->Connection());
    struct TCase
    {
        uint8_t Type;
        const char* Support;
        const char* Beam;
        const char* Expected;
    };
    const TCase Cases[] = {
        {0, "HEB200", "IPE270", "HEB200+IPE270_[58]"},
        {1, "HEB200", "IPE270", "HEB200+IPE270_[59]"},
        {10, "HEB200", "IPE270", "HEB200+IPE270_Do blachy i nakładek"},
        {11, "HEB200", "IPE270", "HEB200+IPE270_Do kątowników i nakładek"},
        {7, "HEB200", "IPE270", "HEB200+IPE270_"},
        {0, "RK 100/5", "I 2\0", "RK 100-5+I 2_[58]"},
    };
    for (const TCase& Case : Cases) {
        C.ConnectionType = Case.Type;
        C.Support->Name = Case.Support;
        C.Beam->Name = Case.Beam;
        EXPECT_EQ(Session->DefaultFileName(), Case.Expected);
    }
    C.Beam->Name = std::string("A\0B", 3);
    EXPECT_EQ(Session->DefaultFileName(), "RK 100-5+A-B_[58]");

    // Save without a current file proposes it; a cancelled dialog leaves no file.
    Window.SaveAnswers = {std::nullopt};
    EXPECT_FALSE(Session->Save());
    EXPECT_EQ(Window.Proposed, (std::vector<std::string>{"RK 100-5+A-B_[58]"}));
    EXPECT_EQ(Window.Log.front(), "CommitEdit"); // the edited field is taken over first
}

TEST_F(TSessionTest, CaptionsFollowOneRule)
{
    Start();
    EXPECT_EQ(Window.Caption, "Połączenie belka słup  PN-90/B-03200");
    SaveAs("a.qrn");
    EXPECT_EQ(Window.Caption, "Połączenie belka słup  \"a.qrn\"  PN-90/B-03200");
    SaveAs("b.qrn"); // a second Save as replaces the name
    EXPECT_EQ(Window.Caption, "Połączenie belka słup  \"b.qrn\"  PN-90/B-03200");
    ASSERT_TRUE(Session->SwitchCode(CodeEC3)); // the switch keeps the file
    // The file still holds the PN-90 project: the switch is an unsaved change.
    EXPECT_EQ(Window.Caption, "Połączenie belka słup  \"b.qrn\"  EN 1993-1-8:2006 *");
    EXPECT_TRUE(Session->Save());
    EXPECT_EQ(Window.Caption, "Połączenie belka słup  \"b.qrn\"  EN 1993-1-8:2006");
    EXPECT_EQ(Window.Proposed.size(), 2u); // Save wrote to b.qrn without asking
    Window.SaveAnswers = {std::nullopt};  // a cancelled Save as forgets the file
    EXPECT_FALSE(Session->SaveAs());
    EXPECT_EQ(Window.Caption, "Połączenie belka słup  EN 1993-1-8:2006");
    EXPECT_EQ(Session->CurrentFile(), fs::path());
    Session->SetWorkLanguage(1);
    EXPECT_EQ(Window.Caption, "Beam-to-column connection  EN 1993-1-8:2006");
    // Menu Open sets the file.
    Window.OpenAnswer = Folder / "a.qrn";
    EXPECT_TRUE(Session->OpenCommand());
    EXPECT_EQ(Window.Caption, "Beam-to-column connection  \"a.qrn\"  EN 1993-1-8:2006");
}

} // namespace

// A rename over a file needs only the folder's permission: Save must not replace a file the
// user made read-only, nor a link to one.
TEST_F(TSessionTest, SaveRefusesAReadOnlyFileAndKeepsIt)
{
    struct TCase
    {
        const char* Name;
        fs::perms Mode;
        bool Link; // the project is a link to the file
        bool Refused;
    };
    const TCase Cases[] = {
        {"0444", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read, false, true},
        {"0400", fs::perms::owner_read, false, true},
        {"a link to a 0444 file", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read, true, true},
        {"0644 is replaced", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read, false, false},
    };
    Start();
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        const fs::path File = SaveAs("project.qrn");
        fs::path Project = File;
        if (Case.Link) {
            Project = Folder / "link.qrn";
            fs::remove(Project);
            fs::create_symlink(File, Project);
            ASSERT_TRUE(Session->OpenFile(Project, false));
        }
        const std::vector<uint8_t> Old = ReadBytes(File);
        fs::permissions(File, Case.Mode, fs::perm_options::replace);
        Beam(Session->Connection()).Gap = 33;
        Window.Errors.clear();
        EXPECT_EQ(Session->Save(), !Case.Refused);
        if (Case.Refused) {
            EXPECT_EQ(Window.Errors, (std::vector<std::string>{"[9391] " + Project.string()}));
            EXPECT_EQ(ReadBytes(File), Old);
            EXPECT_EQ(fs::status(File).permissions() & fs::perms::all, Case.Mode);
            EXPECT_EQ(fs::is_symlink(Project), Case.Link);
        } else {
            EXPECT_TRUE(Window.Errors.empty());
            EXPECT_NE(ReadBytes(File), Old);
        }
        fs::permissions(File, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
        Beam(Session->Connection()).Gap = 10;
    }
}

// A file whose unit factors disagree with its units opens with them corrected and one notice.
TEST_F(TSessionTest, AnOpenCorrectsUnitFactorsWithOneNotice)
{
    Start();
    const fs::path File = SaveAs("units.qrn");
    std::vector<uint8_t> Bytes = ReadBytes(File);
    // After the version word: ForceFactor is the third Double of the units (2 + 20 + 16), the
    // moment selector the fourth Byte.
    const double One = 1;
    std::memcpy(Bytes.data() + 38, &One, 8);
    Bytes[2 + 3] = 40;
    WriteBytes(File, Bytes);
    Window.Notices.clear();
    ASSERT_TRUE(Session->OpenFile(File, false));
    EXPECT_EQ(Window.Notices, (std::vector<std::string>{"[9390] units.qrn [kN], [kNm]"}));
    EXPECT_EQ(Units->FormatWithUnit(qForce, 5000), "5.00[kN]");
    EXPECT_EQ(Units->MomentUnit, 8);

    // Saved again, the file is consistent and opens without a word.
    ASSERT_TRUE(Session->Save());
    Window.Notices.clear();
    ASSERT_TRUE(Session->OpenFile(File, false));
    EXPECT_TRUE(Window.Notices.empty());
}
