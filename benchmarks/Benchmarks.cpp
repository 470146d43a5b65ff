// What an engineer waits for, on a real session of each program with its shipped modules and
// the sample project: the recalculation behind Enter, the report into a report folder (one in
// the home folder, one in the temporary folder, one in memory where the machine has it), the
// save and open of the project, the joint drawing and a sweep of 10 000 load cases.
//
// Each joint is a session of its own, started from the settings file of its design code; the
// EN 1993-1-8 sample opened under PN-90 is carried over into a PN-90 joint. A later program adds
// its joints to Joints() below.
#include <QApplication>
#include <benchmark/benchmark.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

#include "Connection.h"
#include "Global.h"
#include "Loads.h"
#include "LumavetProfile.h"
#include "MainForm.h"
#include "MainSession.h"
#include "NotePreferences.h"
#include "ProjectFile.h"
#include "QuorlinProfile.h"
#include "StrevanProfile.h"
#include "Unit.h"

namespace fs = std::filesystem;

namespace {

// ---- The joints -------------------------------------------------------------------------

struct TJoint
{
    std::string Name;
    std::function<TProgramProfile()> Profile;
    std::function<ui::TWindowParts()> Parts;
    uint8_t Code = CodeEC3;
    std::string Project; // relative to the program folder
};

const std::vector<TJoint>& Joints()
{
    static const std::vector<TJoint> List = {
        {"QuorlinEN", quorlin::QuorlinProfile, quorlin::QuorlinWindowParts, CodeEC3, quorlin::SampleFileName},
        {"QuorlinPN", quorlin::QuorlinProfile, quorlin::QuorlinWindowParts, CodePN90, quorlin::SampleFileName},
        // Strevan ships no sample of its own; it opens Quorlin's as its column-flange joint.
        {"StrevanEN", strevan::StrevanProfile, strevan::StrevanWindowParts, CodeEC3, quorlin::SampleFileName},
        {"StrevanPN", strevan::StrevanProfile, strevan::StrevanWindowParts, CodePN90, quorlin::SampleFileName},
        {"LumavetEN", lumavet::LumavetProfile, lumavet::LumavetWindowParts, CodeEC3, lumavet::SampleFileName},
        {"LumavetPN", lumavet::LumavetProfile, lumavet::LumavetWindowParts, CodePN90, lumavet::SampleFileName},
    };
    return List;
}

// ---- Folders ------------------------------------------------------------------------------

fs::path BinFolder()
{
    std::error_code Error;
    const fs::path Self = fs::read_symlink("/proc/self/exe", Error);
    return Error ? fs::current_path() : Self.parent_path();
}

// A fresh folder under Parent, removed at the end of the run.
class TScratch
{
public:
    explicit TScratch(const fs::path& Parent)
    {
        std::string Pattern = (Parent / ".vedo-benchmarks-XXXXXX").string();
        if (!mkdtemp(Pattern.data()))
            throw std::runtime_error("cannot make a folder in " + Parent.string());
        Path = Pattern;
    }
    ~TScratch()
    {
        std::error_code Error;
        fs::remove_all(Path, Error);
    }
    TScratch(const TScratch&) = delete;
    TScratch& operator=(const TScratch&) = delete;
    fs::path Path;
};

// The report folders by name: "Home" a folder in the home folder (a real disk, as users have),
// "Temp" one in the temporary folder, "Memory" one in /dev/shm where the machine has it.
std::map<std::string, std::unique_ptr<TScratch>>& Folders()
{
    static std::map<std::string, std::unique_ptr<TScratch>> List;
    return List;
}

void MakeFolders()
{
    const char* Home = std::getenv("HOME");
    Folders()["Home"] = std::make_unique<TScratch>(Home && *Home ? fs::path(Home) : fs::temp_directory_path());
    Folders()["Temp"] = std::make_unique<TScratch>(fs::temp_directory_path());
    std::error_code Error;
    if (fs::is_directory("/dev/shm", Error) && access("/dev/shm", W_OK) == 0)
        Folders()["Memory"] = std::make_unique<TScratch>("/dev/shm");
}

// ---- A session with a window that only answers ------------------------------------------

class TBenchWindow : public TSessionPrompts,
                     public TReportViewer,
                     public TSessionMessages,
                     public TFrameBinder,
                     public TDrawingSeam
{
public:
    explicit TBenchWindow(ui::TDrawJoint Draw) : Draw(std::move(Draw)) {}

    std::optional<TLoadValues> AskLoads(const TLoadsRequest& Request) override { return Request.Loads; }
    void ShowStatus(double, bool, const std::function<void()>&) override {}
    std::optional<fs::path> AskOpenFile() override { return std::nullopt; }
    std::optional<fs::path> AskSaveFile(const std::string&) override { return SaveAnswer; }
    void ShowGeometryMessages(const TGeometryMessages&) override {}
    TSaveChangesAnswer AskSaveChanges(const TSaveChangesQuestion&) override { return TSaveChangesAnswer::Discard; }
    void ShowIncomplete(const std::string&, const std::function<void()>&) override {}
    void ShowReport(const fs::path&) override {}
    void Error(const std::string& Text) override { Errors += Text + "\n"; }
    // The notice of a project carried over into the other design code is expected.
    void Notice(const std::string&) override {}
    void Warning(const std::string&) override {}
    void SetConnection(TConnection&) override {}
    void ShowConnection() override {}
    void SetCode(uint8_t) override {}
    void SetSkinStyle(uint8_t) override {}
    void CommitEdit() override {}
    void SetCaption(const std::string&) override {}
    void SaveDrawing(TConnection& Connection, const fs::path& File) override
    {
        ui::SaveDrawingBitmap(Draw, Connection, File);
    }

    std::string Errors;
    std::optional<fs::path> SaveAnswer;
    ui::TDrawJoint Draw;
};

// One joint's session with its report folder in Folder; Ready() is false (and the state says
// why) when anything failed to start or to calculate.
class TBenchSession
{
public:
    TBenchSession(benchmark::State& State, const TJoint& Joint, const std::string& FolderName = "Temp")
        : State(State), Parts(Joint.Parts()), Window(Parts.DrawConnection)
    {
        const auto Found = Folders().find(FolderName);
        if (Found == Folders().end()) {
            State.SkipWithError(("no folder " + FolderName).c_str());
            return;
        }
        Root = Found->second->Path / Joint.Name;
        std::error_code Error;
        fs::remove_all(Root, Error);
        fs::create_directories(Root / "notes");
        std::ofstream(Root / "Vedo.ini") << "[Calculate]\nCode=" << int(Joint.Code) << "\n";

        TSessionOptions Options;
        Options.ProgramFolder = BinFolder();
        Options.SettingsFile = Root / "Vedo.ini";
        Options.NotesFolder = Root / "notes";
        Session = std::make_unique<TMainSession>(Joint.Profile(),
                                                 TSessionPorts{&Window, &Window, &Window, &Window, &Window}, Options);
        if (Session->StartUp({(BinFolder() / Joint.Project).string()}) != 0 || !Session->HasConnection() ||
            Session->CurrentFile().empty() || Session->Code() != Joint.Code) {
            Fail("the joint did not start");
            return;
        }
        // Saved at once into the scratch folder, so that a save never touches the sample.
        Window.SaveAnswer = Root / ("Joint." + Session->Profile().Suffix);
        if (!Session->SaveAs()) {
            Fail("the joint could not be saved");
            return;
        }
        Recalculate();
        if (!Window.Errors.empty())
            Fail("the joint did not calculate");
    }
    ~TBenchSession()
    {
        if (Session)
            Session->ShutDown();
    }

    bool Ready() const { return Session && Window.Errors.empty() && !State.error_occurred(); }
    void Fail(const std::string& What)
    {
        State.SkipWithError((What + ": " + Window.Errors).c_str());
        Window.Errors.clear();
    }
    TConnection& Connection() { return Session->Connection(); }
    TMainSession& Main() { return *Session; }
    const fs::path& Folder() const { return Root; }
    TBenchWindow& Seams() { return Window; }

    // What Enter in a field runs.
    void Recalculate()
    {
        TConnection& Joint = Connection();
        Joint.UpdateGeometry();
        Joint.CheckGeometry();
        Joint.Calculate();
    }

    void SetLoads(const TLoadValues& Loads)
    {
        const TProgramProfile& Profile = Session->Profile();
        if (Profile.WriteLoads) {
            Profile.WriteLoads(Connection(), Loads);
            return;
        }
        Connection().Loads->Nd = Loads.Nd;
        Connection().Loads->Nk = Loads.Nk;
        if (auto* Beam = dynamic_cast<TBeamLoads*>(Connection().Loads.get())) {
            Beam->Vd = Loads.Vd;
            Beam->Md = Loads.Md;
            Beam->Vk = Loads.Vk;
            Beam->Mk = Loads.Mk;
        }
    }
    TLoadValues Loads() const
    {
        TConnection& Joint = Session->Connection();
        if (Session->Profile().ReadLoads)
            return Session->Profile().ReadLoads(Joint);
        TLoadValues Values;
        Values.Nd = Joint.Loads->Nd;
        Values.Nk = Joint.Loads->Nk;
        if (auto* Beam = dynamic_cast<TBeamLoads*>(Joint.Loads.get())) {
            Values.Vd = Beam->Vd;
            Values.Md = Beam->Md;
            Values.Vk = Beam->Vk;
            Values.Mk = Beam->Mk;
        }
        return Values;
    }

private:
    benchmark::State& State;
    ui::TWindowParts Parts;
    TBenchWindow Window;
    fs::path Root;
    std::unique_ptr<TMainSession> Session;
};

// ---- The benchmarks -----------------------------------------------------------------------

void Recalc(benchmark::State& State, const TJoint& Joint)
{
    TBenchSession Bench(State, Joint);
    if (!Bench.Ready())
        return;
    for (auto _ : State)
        Bench.Recalculate();
}

// 10 000 recalculations, the shear and the axial force stepping through their range.
void Sweep10000(benchmark::State& State, const TJoint& Joint)
{
    TBenchSession Bench(State, Joint);
    if (!Bench.Ready())
        return;
    const TLoadValues Start = Bench.Loads();
    double Checksum = 0;
    for (auto _ : State) {
        for (int I = 0; I < 10000; ++I) {
            TLoadValues Step = Start;
            Step.Vd = Step.Vk = 1000.0 * (1 + I % 100);  // 1 to 100 kN
            Step.Nd = Step.Nk = 500.0 * (I / 100 % 20); // 0 to 9.5 kN
            Bench.SetLoads(Step);
            Bench.Recalculate();
            if (Bench.Main().Profile().MaxRatio)
                Checksum += Bench.Main().Profile().MaxRatio(Bench.Connection());
        }
    }
    benchmark::DoNotOptimize(Checksum);
    Bench.SetLoads(Start);
}

struct TReportShape
{
    bool Short = false;
    bool Drawing = false;
};

void Report(benchmark::State& State, const TJoint& Joint, const std::string& FolderName, TReportShape Shape)
{
    TBenchSession Bench(State, Joint, FolderName);
    if (!Bench.Ready())
        return;
    TNotePreferences& Preferences = Bench.Main().Preferences();
    Preferences.IsProjectInfo = Preferences.IsData = Preferences.IsWarnings = true;
    Preferences.IsLoads = Preferences.IsResults = true;
    Preferences.IsDraw = Shape.Drawing;
    Preferences.DataType = Preferences.WarningsType = Preferences.ResultsType = Shape.Short ? 1 : 0;
    for (auto _ : State)
        if (!Bench.Main().RewriteReport()) {
            Bench.Fail("the report was not written");
            break;
        }
}

void SaveOpen(benchmark::State& State, const TJoint& Joint, const std::string& FolderName)
{
    TBenchSession Bench(State, Joint, FolderName);
    if (!Bench.Ready())
        return;
    const fs::path File = Bench.Main().CurrentFile();
    for (auto _ : State)
        if (!Bench.Main().Save() || !Bench.Main().OpenFile(File, Bench.Main().Profile().UpdateGeometryOnOpen)) {
            Bench.Fail("the project did not save and open");
            break;
        }
}

void Sheet2D(benchmark::State& State, const TJoint& Joint)
{
    TBenchSession Bench(State, Joint);
    if (!Bench.Ready())
        return;
    const fs::path File = Bench.Folder() / "notes" / Bench.Main().DrawingFileName();
    for (auto _ : State)
        Bench.Seams().SaveDrawing(Bench.Connection(), File);
}

void RegisterAll()
{
    std::vector<std::string> FolderNames;
    for (const auto& [Name, Folder] : Folders())
        FolderNames.push_back(Name);
    for (const TJoint& Joint : Joints()) {
        const std::string& J = Joint.Name;
        benchmark::RegisterBenchmark(("BM_Recalc/" + J).c_str(), Recalc, Joint)->Unit(benchmark::kMicrosecond);
        for (const std::string& Folder : FolderNames) {
            benchmark::RegisterBenchmark(("BM_ReportFull/" + J + "/" + Folder).c_str(), Report, Joint, Folder,
                                         TReportShape{false, false})
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("BM_ReportFull/" + J + "/" + Folder + "/Drawing").c_str(), Report, Joint,
                                         Folder, TReportShape{false, true})
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("BM_ReportShort/" + J + "/" + Folder).c_str(), Report, Joint, Folder,
                                         TReportShape{true, false})
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("BM_SaveOpen/" + J + "/" + Folder).c_str(), SaveOpen, Joint, Folder)
                ->Unit(benchmark::kMillisecond);
        }
        benchmark::RegisterBenchmark(("BM_Sheet2D/" + J).c_str(), Sheet2D, Joint)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_Sweep10000/" + J).c_str(), Sweep10000, Joint)
            ->Unit(benchmark::kMillisecond);
    }
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication Application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    int Result = 0;
    try {
        MakeFolders();
        RegisterAll();
        benchmark::RunSpecifiedBenchmarks();
    } catch (const std::exception& Error) {
        std::cerr << "vedo_benchmarks: " << Error.what() << '\n';
        Result = 1;
    }
    Folders().clear();
    benchmark::Shutdown();
    return Result;
}
