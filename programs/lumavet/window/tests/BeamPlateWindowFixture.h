// The beam-plate window driven end to end on the offscreen platform, for both builds' tests:
// the shared main window with a build's profile and parts under a temporary home, settings
// file and report folder. Every modal dialog runs through the recording services, whose
// script plays the user: the shear-loads dialog takes the typed V_d (or is cancelled), the
// status and report dialogs, the About box and the file dialogs are recorded.
#pragma once

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "AboutForm.h"
#include "BeamPlateWindow.h"
#include "HtmlResultsForm.h"
#include "ImportCombinationsForm.h"
#include "IndexLabel.h"
#include "LumavetColumn.h"
#include "LumavetColumnFrame.h"
#include "MainForm.h"
#include "MainWindowFixture.h"
#include "NumEdit.h"
#include "ShearLoadsForm.h"
#include "StatusForm.h"
#include "Stream.h"

namespace beamplatetest {

using TPictures = std::pair<uint16_t, uint16_t>;

// Welds whose transfer read always fails, and an EN 1993-1-8 connection made with them: the
// code switch must keep the old connection.
class TFailingWelds : public TShearWelds
{
public:
    void ReadFrom(TStream&) override { throw StreamReadError("memory", 0, "TShearWelds.Aw", "injected"); }
};

class TFailingEC3 : public TLumavetColumnEC3
{
public:
    TFailingEC3() { ShearWelds = std::make_unique<TFailingWelds>(); }
    std::unique_ptr<TConnection> Create() const override { return std::make_unique<TFailingEC3>(); }
};

class TBeamPlateWindowFixture : public uitest::THomeWindowFixture
{
protected:
    void SetUp() override
    {
        THomeWindowFixture::SetUp();
        Fake.ExecScript = [this](QDialog& Dialog) { return Play(Dialog); };
    }

    // The build's own profile unless another is given.
    void Start(const std::vector<std::string>& Arguments, const std::string& Settings,
               std::optional<TProgramProfile> Profile = std::nullopt)
    {
        std::ofstream(Root / "Vedo.ini") << Settings;
        TProgramProfile P = Profile ? std::move(*Profile) : lumavet::BeamPlateProfile(Build);
        if (WithImport)
            Form = lumavet::NewBeamPlateMainForm(Build, std::move(P), Options);
        else
            Form = std::make_unique<ui::TMainForm>(std::move(P), lumavet::BeamPlateWindowParts(Build), Options);
        ASSERT_EQ(Form->StartUp(Arguments), 0);
        Form->show();
    }
    void Start(uint8_t Code, const std::vector<std::string>& Arguments = {})
    {
        Start(Arguments, "[Calculate]\nCode=" + std::to_string(Code) + "\n");
    }
    void Stop()
    {
        Form->ShutDown();
        Form.reset();
    }

    // The user at every modal dialog.
    int Play(QDialog& Dialog)
    {
        QApplication::setActiveWindow(&Dialog);
        if (auto* Cases = qobject_cast<ui::TImportCombinationsForm*>(&Dialog))
        {
            ++CasesShown;
            if (PlayCases)
                PlayCases(*Cases);
            return int(QDialog::Rejected);
        }
        if (auto* Loads = qobject_cast<lumavet::TShearLoadsForm*>(&Dialog))
        {
            LoadsSeen.push_back({Loads->DesignPictureShown, Loads->CharacteristicPictureShown,
                                 Loads->VzdIndexLabel->Caption(), Loads->NdNumEdit->text(), Loads->VzdNumEdit->text()});
            if (CancelLoads)
                return int(QDialog::Rejected);
            if (!VdTyped.empty())
            {
                Loads->VzdNumEdit->setFocus();
                Loads->VzdNumEdit->selectAll();
                QTest::keyClicks(Loads->VzdNumEdit, QString::fromStdString(VdTyped));
            }
            QTest::keyClick(Loads->VzdNumEdit, Qt::Key_Return);
            QTest::keyClick(Loads->VzkNumEdit, Qt::Key_Return);
            return Loads->result();
        }
        if (qobject_cast<ui::TLoadsForm*>(&Dialog))
        {
            ++OtherLoadsDialogs;
            return int(QDialog::Rejected);
        }
        if (qobject_cast<ui::TStatusForm*>(&Dialog))
        {
            ++StatusShown;
            return int(QDialog::Rejected);
        }
        if (auto* Results = qobject_cast<reportwindow::THtmlResultsForm*>(&Dialog))
        {
            ReportShown += Results->NoteLoaded() ? 1 : 0;
            return int(QDialog::Accepted);
        }
        if (auto* About = qobject_cast<ui::TAboutForm*>(&Dialog))
        {
            AboutTitle = About->TittleLabel->text();
            return int(QDialog::Accepted);
        }
        if (auto* Files = qobject_cast<QFileDialog*>(&Dialog))
        {
            ProposedNames << Files->selectedFiles().value(0);
            return uitest::ChooseFile(*Files, NextFile);
        }
        return int(QDialog::Rejected);
    }

    TLumavetColumn& Column() { return dynamic_cast<TLumavetColumn&>(Form->Session().Connection()); }
    lumavet::TLumavetColumnFrame& Frame() { return dynamic_cast<lumavet::TLumavetColumnFrame&>(*Form->Frame()); }
    TShearLoads& Loads() { return Column().ShearLoads(); }
    std::string Title() const { return Form->windowTitle().toStdString(); }
    std::filesystem::path SaveAs(const std::string& Name)
    {
        NextFile = Root / Name;
        Form->SaveAsItem->trigger();
        return Root / Name;
    }
    // A copy of a sample beside the program (its path below the program folder), to change.
    std::filesystem::path CopyOfSample(const std::string& Sample)
    {
        const std::filesystem::path Copy = Root / "sample.lmv";
        std::filesystem::copy_file(std::filesystem::path(ProgramFolder()) / Sample, Copy, std::filesystem::copy_options::overwrite_existing);
        return Copy;
    }

    struct TLoadsSeen
    {
        uint16_t Design, Characteristic;
        QString Index, Nd, Vd;
    };
    std::vector<TLoadsSeen> LoadsSeen;
    std::string VdTyped;
    bool CancelLoads = false;
    int OtherLoadsDialogs = 0;
    int StatusShown = 0;
    int ReportShown = 0;
    int CasesShown = 0; // the case dialog after a force import
    // The user at the case dialog, before it is closed.
    std::function<void(ui::TImportCombinationsForm&)> PlayCases;
    QString AboutTitle;
    QStringList ProposedNames;
    std::filesystem::path NextFile;
    // Starts under PN-90 with the build's profile whose EN class fails the transfer read.
    void StartWithFailingSwitch()
    {
        TProgramProfile Failing = lumavet::BeamPlateProfile(Build);
        Failing.Codes[CodeEC3].NewConnection = [] { return std::make_unique<TFailingEC3>(); };
        Start({}, "[Calculate]\nCode=0\n", std::move(Failing));
    }
    // The switch to EN 1993-1-8 fails: the old connection, its code, its type and the caption
    // stay, with one message naming the failure.
    void ExpectTheFailedSwitchKeepsTheConnection()
    {
        TConnection* Before = &Form->Session().Connection();
        const uint8_t Type = Column().SupportPosition;
        const std::string Caption = Title();
        EXPECT_FALSE(Form->Session().SwitchCode(CodeEC3));
        EXPECT_EQ(&Form->Session().Connection(), Before);
        EXPECT_EQ(Form->Session().Code(), CodePN90);
        EXPECT_EQ(Column().SupportPosition, Type);
        EXPECT_EQ(Title(), Caption);
        ASSERT_EQ(Fake.Boxes.size(), 1u);
        EXPECT_TRUE(Fake.Boxes[0].Text.contains("injected")) << BoxTexts();
    }
    // Opening File is refused with one message naming it; the open connection stays.
    void ExpectTheOpenRefused(const std::filesystem::path& File)
    {
        TConnection* Before = &Form->Session().Connection();
        const uint8_t Type = Column().SupportPosition;
        NextFile = File;
        Form->OpenItem->trigger();
        ASSERT_EQ(Fake.Boxes.size(), 1u);
        EXPECT_TRUE(Fake.Boxes[0].Text.contains(QString::fromStdString(File.string()))) << BoxTexts();
        EXPECT_EQ(&Form->Session().Connection(), Before);
        EXPECT_EQ(Column().SupportPosition, Type);
    }

    // The build the window runs, and whether it has its force-import frame.
    lumavet::TBeamPlateBuild Build;
    bool WithImport = false;
};

} // namespace beamplatetest
