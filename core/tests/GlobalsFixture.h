// A test fixture that starts and ends every test with the process-wide state of core as a
// program finds it before its main window fills it in.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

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

// Sets an environment variable for one scope, or unsets it (a null Value).
class TEnvironmentScope
{
public:
    TEnvironmentScope(const char* Name, const char* Value) : Name(Name)
    {
        if (const char* Old = std::getenv(Name))
            Saved = Old;
        if (Value)
            setenv(Name, Value, 1);
        else
            unsetenv(Name);
    }
    TEnvironmentScope(const char* Name, const std::string& Value) : TEnvironmentScope(Name, Value.c_str()) {}
    ~TEnvironmentScope()
    {
        if (Saved)
            setenv(Name, Saved->c_str(), 1);
        else
            unsetenv(Name);
    }
    TEnvironmentScope(const TEnvironmentScope&) = delete;
    TEnvironmentScope& operator=(const TEnvironmentScope&) = delete;

private:
    const char* Name;
    std::optional<std::string> Saved;
};
