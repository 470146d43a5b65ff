// Every widget test starts with no libraries, no help file and the recording services, and
// ends the same way.
#pragma once

#include <QApplication>
#include <gtest/gtest.h>
#include <memory>

#include "DialogStrings.h"
#include "Global.h"
#include "HtmlHelp.h"
#include "RecordingServices.h"

namespace uitest {

class TUiFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Reset();
        Scope = std::make_unique<ui::ScopedServices>(Fake);
    }
    void TearDown() override
    {
        // Boxes posted by focus handlers run here, still into the fake.
        QApplication::processEvents();
        Scope.reset();
        Reset();
    }
    static void Reset()
    {
        ui::DialogLibrary.reset();
        ui::HelpFile.clear();
        BitmapLib.reset();
    }
    // A resource module of the build, from the folder of the test program.
    static std::unique_ptr<TResourceLibrary> Module(const char* Name)
    {
        return LoadResourceLibrary(Name, ProgramFolder());
    }

    TRecordingServices Fake;
    std::unique_ptr<ui::ScopedServices> Scope;
};

} // namespace uitest
