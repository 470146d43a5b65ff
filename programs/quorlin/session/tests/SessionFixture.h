// The session under test: the real beam connection classes, a window of fakes that records
// every call in one log, resource modules held in memory, and a temporary folder for the
// settings, the projects and the report.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "ArchiveBytes.h"
#include "BeamToGirderColumn.h"
#include "ConnectionNote.h"
#include "GlobalsFixture.h"
#include "IdStrings.h"
#include "MainSession.h"
#include "SteelMaterial.h"

namespace fs = std::filesystem;

// Every dialog string is "[Id]", so a message shows which string it came from; string 4 is
// the caption's.
class TFakeDialogLibrary : public TIdStrings
{
public:
    explicit TFakeDialogLibrary(std::string AName) : TIdStrings(AName), English(AName == "VedoDlgEN") {}
    std::optional<std::string> String(uint32_t Id) const override
    {
        if (Id == 4) return English ? "Beam-to-column connection" : "Połączenie belka słup";
        return TIdStrings::String(Id);
    }

private:
    bool English;
};

// One log for the whole window, so the order of calls across the fakes is visible.
struct TFakeWindow : TSessionPrompts, TReportViewer, TSessionMessages, TFrameBinder, TDrawingSeam
{
    std::vector<std::string> Log;

    // Answers.
    std::optional<TLoadValues> LoadsAnswer;
    int StatusPresses = 0; // how often the status dialog's report button is pressed
    std::optional<fs::path> OpenAnswer;
    std::vector<std::optional<fs::path>> SaveAnswers; // one per save dialog, in order
    TSaveChangesAnswer SaveChangesAnswer = TSaveChangesAnswer::Cancel;
    std::vector<TSaveChangesQuestion> SaveChangesQuestions;

    // What was asked and shown.
    std::vector<TLoadsRequest> LoadsRequests;
    std::vector<double> StatusRatios;
    std::vector<bool> StatusCheckedNothing;
    std::vector<std::string> Proposed;
    std::vector<std::string> Errors, Notices, Warnings;
    std::vector<fs::path> Reports;
    std::string Caption;
    TConnection* Bound = nullptr;
    std::vector<uint8_t> Codes;
    uint8_t Skin = 255;

    std::optional<TLoadValues> AskLoads(const TLoadsRequest& Request) override
    {
        Log.push_back("AskLoads");
        LoadsRequests.push_back(Request);
        return LoadsAnswer;
    }
    void ShowStatus(double MaxRatio, bool CheckedNothing, const std::function<void()>& WriteReport) override
    {
        Log.push_back("ShowStatus");
        StatusRatios.push_back(MaxRatio);
        StatusCheckedNothing.push_back(CheckedNothing);
        for (int I = 0; I < StatusPresses; ++I)
            WriteReport();
    }
    std::optional<fs::path> AskOpenFile() override
    {
        Log.push_back("AskOpenFile");
        return OpenAnswer;
    }
    std::optional<fs::path> AskSaveFile(const std::string& AProposed) override
    {
        Log.push_back("AskSaveFile");
        Proposed.push_back(AProposed);
        if (SaveAnswers.empty())
            return std::nullopt;
        std::optional<fs::path> Answer = SaveAnswers.front();
        SaveAnswers.erase(SaveAnswers.begin());
        return Answer;
    }
    TSaveChangesAnswer AskSaveChanges(const TSaveChangesQuestion& Question) override
    {
        Log.push_back("AskSaveChanges");
        SaveChangesQuestions.push_back(Question);
        return SaveChangesAnswer;
    }
    void ShowIncomplete(const std::string& Reason, const std::function<void()>& WriteReport) override
    {
        Log.push_back("ShowIncomplete " + Reason);
        for (int I = 0; I < StatusPresses; ++I)
            WriteReport();
    }
    void ShowGeometryMessages(const TGeometryMessages& Messages) override
    {
        Log.push_back("ShowGeometryMessages " + std::to_string(Messages.List.size()));
    }
    void ShowReport(const fs::path& NoteFile) override
    {
        Log.push_back("ShowReport");
        Reports.push_back(NoteFile);
    }
    void Error(const std::string& Text) override
    {
        Log.push_back("Error");
        Errors.push_back(Text);
    }
    void Notice(const std::string& Text) override
    {
        Log.push_back("Notice");
        Notices.push_back(Text);
    }
    void Warning(const std::string& Text) override { Warnings.push_back(Text); }
    void SetConnection(TConnection& Connection) override
    {
        Log.push_back("SetConnection");
        Bound = &Connection;
    }
    void ShowConnection() override { Log.push_back("ShowConnection"); }
    void SetCode(uint8_t Code) override
    {
        Log.push_back("SetCode " + std::to_string(Code));
        Codes.push_back(Code);
    }
    void SetSkinStyle(uint8_t Style) override { Skin = Style; }
    void CommitEdit() override { Log.push_back("CommitEdit"); }
    void SetCaption(const std::string& ACaption) override { Caption = ACaption; }
    void ApplyLanguage(uint8_t Language) override { Log.push_back("ApplyLanguage " + std::to_string(Language)); }
    bool DrawingFails = false;
    void SaveDrawing(TConnection&, const fs::path& File) override
    {
        Log.push_back("SaveDrawing " + File.filename().string());
        if (DrawingFails)
            throw std::runtime_error("the drawing cannot be saved");
        std::ofstream(File, std::ios::binary) << "BM";
    }
};

// A report that logs its sections.
class TRecordingNote : public TConnectionNote
{
public:
    TRecordingNote(std::vector<std::string>& ALog, const TReportVariants& V)
        : TConnectionNote(V.ShortData, V.ShortWarnings, V.ShortResults), Log(ALog)
    {
        Log.push_back("NewReport " + std::to_string(V.ShortData) + std::to_string(V.ShortWarnings) +
                      std::to_string(V.ShortResults));
    }
    ~TRecordingNote() override { Log.push_back("~Report"); }
    void WriteHeader() override { Log.push_back("WriteHeader"); }
    void WriteDrawing() override { Log.push_back("WriteDrawing"); }
    void WriteData() override { Log.push_back("WriteData"); }
    void WriteWarnings() override { Log.push_back("WriteWarnings"); }
    void WriteLoads() override { Log.push_back("WriteLoads"); }
    void WriteResults() override { Log.push_back("WriteResults"); }

private:
    std::vector<std::string>& Log;
};

// The calculation steps of the real EN class, logged; Calculate itself only logs (the ratio
// comes from the fixture), unless Throw is set.
class TLoggedEC3 : public TBeamToGirderColumnEC3
{
public:
    explicit TLoggedEC3(std::vector<std::string>* ALog) : Log(ALog) {}
    std::unique_ptr<TConnection> Create() const override { return std::make_unique<TLoggedEC3>(Log); }
    void UpdateGeometry() override
    {
        if (Log)
            Log->push_back("UpdateGeometry");
        TBeamToGirderColumnEC3::UpdateGeometry();
    }
    void CheckGeometry() override
    {
        if (Log)
            Log->push_back("CheckGeometry");
        TBeamToGirderColumnEC3::CheckGeometry();
    }
    void SendLoads() override
    {
        if (Log)
            Log->push_back("SendLoads");
    }
    void Calculate() override
    {
        if (Log)
            Log->push_back("Calculate");
        if (Throw)
            throw std::runtime_error("the calculation broke off");
    }
    std::vector<std::string>* Log = nullptr;
    static inline bool Throw = false;
};

inline TBeamToGirderColumn& Beam(TConnection& C) { return dynamic_cast<TBeamToGirderColumn&>(C); }

// The profile of Quorlin as its program sets it up, over the real classes.
inline TProgramProfile BeamProfile(std::vector<std::string>& Log)
{
    TProgramProfile Profile;
    Profile.Codes[CodePN90] = {[] { return std::make_unique<TBeamToGirderColumnPN90>(); },
                               [&Log](TConnection&, const TReportVariants& V) {
                                   return std::make_unique<TRecordingNote>(Log, V);
                               }};
    Profile.Codes[CodeEC3] = {[] { return std::make_unique<TBeamToGirderColumnEC3>(); },
                              [&Log](TConnection&, const TReportVariants& V) {
                                  return std::make_unique<TRecordingNote>(Log, V);
                              }};
    Profile.ApplyStartState = [](TConnection& C) {
        TBeamToGirderColumn& B = Beam(C);
        B.SupportPosition = spColumnFlange;
        B.Notch->TopDepth = 0;
        B.Notch->BottomDepth = 0;
        B.Notch->CutLength = 0;
    };
    Profile.ElementType = [](const TConnection& C) -> std::optional<uint8_t> {
        const auto* B = dynamic_cast<const TBeamToGirderColumn*>(&C);
        if (!B)
            return std::nullopt;
        return B->ConnectionType;
    };
    Profile.Members = [](TConnection& C) {
        TBeamToGirderColumn& B = Beam(C);
        return std::pair<TProfile*, TProfile*>{B.Support.get(), B.Beam.get()};
    };
    Profile.ReadFactors = [](const TConnection& C) -> std::optional<TPartialFactors> {
        const auto* E = dynamic_cast<const TBeamToGirderColumnEC3*>(&C);
        if (!E)
            return std::nullopt;
        TPartialFactors F;
        F.GammaM0 = E->GammaM0;
        F.GammaM1 = E->GammaM1;
        F.GammaM2 = E->GammaM2;
        F.GammaM3 = E->GammaM3;
        F.GammaM3ser = E->GammaM3ser;
        return F;
    };
    Profile.WriteFactors = [](TConnection& C, const TPartialFactors& F) {
        auto& E = dynamic_cast<TBeamToGirderColumnEC3&>(C);
        E.GammaM0 = F.GammaM0;
        E.GammaM1 = F.GammaM1;
        E.GammaM2 = F.GammaM2;
        E.GammaM3 = F.GammaM3;
        E.GammaM3ser = F.GammaM3ser;
    };
    Profile.MaxRatio = [](const TConnection& C) { return Beam(const_cast<TConnection&>(C)).BaseResults().MaxRatio(); };
    Profile.ClearResults = [](TConnection& C) { Beam(C).BaseResults().Clear(); };
    return Profile;
}

class TSessionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TGlobalsFixture::ResetGlobals();
        GammaK = 1.25;
        TLoggedEC3::Throw = false;
        Folder = fs::temp_directory_path() /
                 ("vedo-session-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(Folder);
        fs::create_directories(Folder);
        Profile = BeamProfile(Window.Log);
    }
    void TearDown() override
    {
        Session.reset();
        TGlobalsFixture::ResetGlobals();
        GammaK = 1.25;
        std::error_code Ignored;
        fs::remove_all(Folder, Ignored);
    }
    TSessionOptions Options()
    {
        TSessionOptions O;
        O.ProgramFolder = Folder;
        O.SettingsFile = Folder / "Vedo.ini";
        O.NotesFolder = Folder / "VedoNotes";
        O.LoadModule = [this](const std::string& BaseName) -> std::unique_ptr<TResourceLibrary> {
            Modules.push_back(BaseName);
            if (BaseName == MissingModule)
                throw ResourceLibraryError("cannot load " + (Folder / (BaseName + ".so")).string() + ": no such file");
            if (BaseName.rfind("VedoDlg", 0) == 0)
                return std::make_unique<TFakeDialogLibrary>(BaseName);
            return std::make_unique<TMemoryLibrary>(BaseName);
        };
        O.ProjectWriter = Writer;
        return O;
    }

    // A started session; Settings, when given, is the content of "Vedo.ini".
    TMainSession& Start(const std::vector<std::string>& Arguments = {}, const std::string& Settings = "")
    {
        if (!Settings.empty())
            std::ofstream(Folder / "Vedo.ini", std::ios::binary) << Settings;
        Session = std::make_unique<TMainSession>(Profile, TSessionPorts{&Window, &Window, &Window, &Window, &Window},
                                                 Options());
        EXPECT_EQ(Session->StartUp(Arguments), 0);
        StartLog = Window.Log;
        Window.Log.clear();
        return *Session;
    }

    static std::vector<uint8_t> ReadBytes(const fs::path& File)
    {
        std::ifstream Stream(File, std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(Stream), std::istreambuf_iterator<char>());
    }
    static void WriteBytes(const fs::path& File, const std::vector<uint8_t>& Bytes)
    {
        std::ofstream(File, std::ios::binary).write(reinterpret_cast<const char*>(Bytes.data()),
                                                    static_cast<std::streamsize>(Bytes.size()));
    }
    static std::string ReadText(const fs::path& File)
    {
        std::ifstream Stream(File, std::ios::binary);
        std::ostringstream Text;
        Text << Stream.rdbuf();
        return Text.str();
    }
    // Saves the current project to Name in the folder through Save as.
    fs::path SaveAs(const std::string& Name)
    {
        Window.SaveAnswers = {Folder / Name};
        EXPECT_TRUE(Session->SaveAs());
        return Folder / Name;
    }
    // The four objects a project holds, as bytes.
    std::vector<uint8_t> State() const
    {
        TMemoryStream Stream;
        Units->Archive(1, Stream);
        NotePreferences->Archive(1, Stream);
        DrawColors->Archive(1, Stream);
        Session->Connection().Archive(1, Stream);
        return Stream.Bytes();
    }
    std::set<std::string> FolderEntries() const
    {
        std::set<std::string> Names;
        for (const auto& Entry : fs::directory_iterator(Folder))
            Names.insert(Entry.path().filename().string());
        return Names;
    }

    fs::path Folder;
    TFakeWindow Window;
    TProgramProfile Profile;
    std::vector<std::string> Modules;
    std::vector<std::string> StartLog; // the window's log of the last Start
    std::string MissingModule;
    TChunkWriter Writer;
    std::unique_ptr<TMainSession> Session;
};
