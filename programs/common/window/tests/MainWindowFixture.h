// A program's main window under test: a clean process state, the recording services, and a
// temporary folder for the settings and the report; the program folder is the test's own, so
// the built resource modules, data and help are found.
#pragma once

#include <QTemporaryDir>
#include <filesystem>
#include <memory>

#include "GlobalsFixture.h"
#include "MainForm.h"
#include "UiFixture.h"

namespace uitest {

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

    QTemporaryDir Temp;
    std::filesystem::path Root;
    TSessionOptions Options;
    std::unique_ptr<ui::TMainForm> Form;
};

} // namespace uitest
