// A program's main window under test: a clean process state, the recording services, and a
// temporary folder for the settings and the report; the program folder is the test's own, so
// the built resource modules, data and help are found.
#pragma once

#include <QAction>
#include <QByteArray>
#include <QFileDialog>
#include <QLineEdit>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QStringDecoder>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FormReadBack.h"
#include "GlobalsFixture.h"
#include "HtmlResultsForm.h"
#include "LoadsForm.h"
#include "NumEdit.h"
#include "MainForm.h"
#include "UiFixture.h"

namespace uitest {

// The user at the loads dialog: types Nd and Vd over the fields' texts and presses Enter. The
// dialog's result.
inline int TypeLoads(ui::TBeamLoadsForm& Loads, const char* Nd, const char* Vd)
{
    for (auto [Field, Text] : {std::pair{Loads.NdNumEdit, Nd}, std::pair{Loads.VdNumEdit, Vd}})
    {
        Field->setFocus();
        Field->selectAll();
        QTest::keyClicks(Field, Text);
    }
    QTest::keyClick(Loads.VdNumEdit, Qt::Key_Return);
    return Loads.result();
}

// The user at the loads dialog who types Nd (when given) over the design axial force and
// presses Enter. The dialog's result.
inline int ConfirmLoads(ui::TLoadsForm& Loads, const std::string& Nd)
{
    if (!Nd.empty())
    {
        Loads.NdNumEdit->setFocus();
        Loads.NdNumEdit->selectAll();
        QTest::keyClicks(Loads.NdNumEdit, QString::fromStdString(Nd));
    }
    QTest::keyClick(Loads.NdNumEdit, Qt::Key_Return);
    return Loads.result();
}

// The user at a file dialog: goes to the folder of Next, types its name into the name field as
// the user does and accepts; Next is emptied. Without a Next (or without the name field) the
// dialog is cancelled. The dialog's result.
inline int ChooseFile(QFileDialog& Files, std::filesystem::path& Next)
{
    auto* Name = Files.findChild<QLineEdit*>("fileNameEdit");
    if (Next.empty() || !Name)
        return int(QDialog::Rejected);
    Files.setDirectory(QString::fromStdString(Next.parent_path().string()));
    Name->setText(QString::fromStdString(Next.filename().string()));
    Next.clear();
    static_cast<QDialog&>(Files).accept(); // QFileDialog's own accept
    return Files.result();
}

class TMainWindowFixture : public TUiFixture
{
protected:
    void SetUp() override
    {
        TUiFixture::SetUp();
        TGlobalsFixture::ResetGlobals();
        ASSERT_TRUE(Temp.isValid());
        Root = std::filesystem::path(Temp.path().toStdString());
        Options.ProgramFolder = ProgramFolder();
        Options.SettingsFile = Root / "Vedo.ini";
        Options.NotesFolder = Root / "notes";
    }
    void TearDown() override
    {
        Form.reset();
        TGlobalsFixture::ResetGlobals();
        TUiFixture::TearDown();
    }

    // Every message box shown so far, a line each.
    std::string BoxTexts() const
    {
        std::string All;
        for (const auto& Box : Fake.Boxes)
            All += Box.Text.toStdString() + "\n";
        return All;
    }
    // The window's own Open (the file dialog answered with NextFile, see ChooseFile) and Save
    // commands and the boxes shown, as a saved-projects drive over the frame's Table.
    formtest::TProjectDrive MenuDrive(std::filesystem::path& NextFile, std::function<formtest::TReadBack()> Table)
    {
        formtest::TProjectDrive Drive;
        Drive.Open = [this, &NextFile](const std::filesystem::path& File) {
            NextFile = File;
            Form->OpenItem->trigger();
            return Form->Session().CurrentFile();
        };
        Drive.Messages = [this] { return BoxTexts(); };
        Drive.Save = [this] { Form->SaveItem->trigger(); };
        Drive.Table = std::move(Table);
        return Drive;
    }
    // The report as the browser reads it (the page is written in ISO-8859-2).
    QString Note() const
    {
        std::ifstream In(Root / "notes" / "Note.html", std::ios::binary);
        const std::string Bytes{std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
        return QStringDecoder("ISO-8859-2").decode(QByteArray::fromStdString(Bytes));
    }

    QTemporaryDir Temp;
    std::filesystem::path Root;
    TSessionOptions Options;
    std::unique_ptr<ui::TMainForm> Form;
};

// The main window with the home and XDG folders inside the test's folder: the dialogs that
// keep a user database or a recent list find it there, and nothing of the user's is read or
// changed. The variables are put back after the window is gone.
class THomeWindowFixture : public TMainWindowFixture
{
protected:
    void SetUp() override
    {
        TMainWindowFixture::SetUp();
        if (HasFatalFailure())
            return;
        for (size_t I = 0; I < std::size(HomeVariables); ++I)
        {
            std::filesystem::create_directories(Root / HomeFolders[I]);
            SavedHome.push_back(qgetenv(HomeVariables[I]));
            qputenv(HomeVariables[I], (Root / HomeFolders[I]).c_str());
        }
        // Qt refuses a runtime folder that others may read.
        std::filesystem::permissions(Root / "runtime", std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace);
    }
    void TearDown() override
    {
        Form.reset();
        for (size_t I = 0; I < SavedHome.size(); ++I)
            qputenv(HomeVariables[I], SavedHome[I]);
        TMainWindowFixture::TearDown();
    }

    static constexpr const char* HomeVariables[] = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                                                    "XDG_RUNTIME_DIR"};
    static constexpr const char* HomeFolders[] = {"home", "config", "data", "cache", "runtime"};
    std::vector<QByteArray> SavedHome;
};

// One program's window end to end: started with a settings file in the test's folder under
// the program's profile and window parts, every modal dialog played by the test's Play.
class TProgramWindowFixture : public THomeWindowFixture
{
protected:
    virtual TProgramProfile Profile() const = 0;
    virtual ui::TWindowParts Parts() const = 0;
    // The user at every modal dialog: the dialog's result.
    virtual int Play(QDialog& Dialog) = 0;
    // What the program's own window does to the shared one after it is made (its size).
    virtual void Arrange(ui::TMainForm&) const {}

    void SetUp() override
    {
        THomeWindowFixture::SetUp();
        Fake.ExecScript = [this](QDialog& Dialog) { return Play(Dialog); };
    }
    void Start(const std::vector<std::string>& Arguments, const std::string& Settings, TProgramProfile Own)
    {
        std::ofstream(Root / "Vedo.ini") << Settings;
        Form = std::make_unique<ui::TMainForm>(std::move(Own), Parts(), Options);
        Arrange(*Form);
        ASSERT_EQ(Form->StartUp(Arguments), 0);
        Form->show();
    }
    void Start(const std::vector<std::string>& Arguments, const std::string& Settings)
    {
        Start(Arguments, Settings, Profile());
    }
    // The design code by the settings file.
    void Start(uint8_t Code, const std::vector<std::string>& Arguments = {})
    {
        Start(Arguments, "[Calculate]\nCode=" + std::to_string(Code) + "\n");
    }
    void Stop()
    {
        Form->ShutDown();
        Form.reset();
    }
    // The dialogs every program's test answers alike: the report window (counted when it shows
    // a report) and the file dialogs (answered with NextFile, the proposed name and the filters
    // kept). Empty for any other dialog, which the test's Play answers.
    std::optional<int> PlayReportOrFile(QDialog& Dialog)
    {
        if (auto* Results = qobject_cast<reportwindow::THtmlResultsForm*>(&Dialog))
        {
            ReportShown += Results->NoteLoaded() ? 1 : 0;
            return int(QDialog::Accepted);
        }
        if (auto* Files = qobject_cast<QFileDialog*>(&Dialog))
        {
            ProposedNames << Files->selectedFiles().value(0);
            Filters << Files->nameFilters().join(";");
            return ChooseFile(*Files, NextFile);
        }
        return std::nullopt;
    }
    std::string Title() const { return Form->windowTitle().toStdString(); }
    // Save as under Name in the test's folder.
    std::filesystem::path SaveAs(const std::string& Name)
    {
        NextFile = Root / Name;
        Form->SaveAsItem->trigger();
        return Root / Name;
    }
    std::string Ini() const { return formtest::FileBytes(Root / "Vedo.ini"); }
    // Every saved project driven, one design code after the other: a fresh start in the code
    // (StartIn), the new project read back against Table, then each project of that code opened
    // through the menu, read back, left field by field and saved with its bytes kept; After
    // (when given) runs after each project.
    void DriveSavedProjectsByCode(const formtest::TSavedProjects& Projects, std::filesystem::path& NextFile,
                                  const std::function<void(uint8_t Code)>& StartIn,
                                  const std::function<QWidget&()>& Frame,
                                  const std::function<formtest::TReadBack()>& Table,
                                  const std::function<void()>& After = {})
    {
        for (uint8_t Code : {CodePN90, CodeEC3})
        {
            SCOPED_TRACE(Code == CodePN90 ? "PN-90" : "EN 1993-1-8");
            StartIn(Code);
            if (::testing::Test::HasFatalFailure())
                return;
            QWidget& Root = Frame();
            Table().Check(Root, "the new project");
            formtest::TProjectDrive Drive = MenuDrive(NextFile, Table);
            Drive.After = After;
            formtest::DriveSavedProjects(Root, Projects, Code, Drive);
            EXPECT_TRUE(Fake.Boxes.empty()) << BoxTexts();
            Stop();
        }
    }

    int ReportShown = 0;
    QStringList ProposedNames, Filters;
    std::filesystem::path NextFile; // what the next file dialog answers
};

// The main window's 3D command: it needs the xcb platform inside a virtual X server, so without
// a display (the offscreen platform) the test skips visibly.
class TWindow3DFixture : public TMainWindowFixture
{
protected:
    void SetUp() override
    {
        TMainWindowFixture::SetUp();
        if (QGuiApplication::platformName() == "offscreen")
            GTEST_SKIP() << "no display: the offscreen platform has no OpenGL window";
    }
};

} // namespace uitest
