// A test fixture that starts and ends every test with the process-wide state of core as a
// program finds it before its main window fills it in.
#pragma once

#include <gtest/gtest.h>

#include "Archive.h"
#include "DrawColors.h"
#include "Global.h"
#include "NotePreferences.h"
#include "Unit.h"

class TGlobalsFixture : public ::testing::Test
{
public:
    static void ResetGlobals()
    {
        ProjectInfo = TProjectInfo{};
        ExeDir.clear();
        NotesDir.clear();
        NoteStringsLib.reset();
        WorkStringsLib.reset();
        BitmapLib.reset();
        ErrorBitmapLib.reset();
        NotePreferences.reset();
        Units.reset();
        DrawColors.reset();
        DrawColors3D.reset();
        FileVersion = CurrentVersion;
    }

protected:
    void SetUp() override { ResetGlobals(); }
    void TearDown() override { ResetGlobals(); }
};
