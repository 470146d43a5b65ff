// Every widget test starts with no libraries, no help file and the recording services, and
// ends the same way.
#pragma once

#include <QApplication>
#include <QImage>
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

    // Picture Id of the bitmap library exists and is more than one colour.
    static void ExpectPictureDrawn(uint16_t Id)
    {
        const QImage Image = ui::LoadBitmap(BitmapLib.get(), Id).toImage();
        ASSERT_FALSE(Image.isNull()) << Id;
        const QRgb First = Image.pixel(0, 0);
        bool Drawn = false;
        for (int Y = 0; Y < Image.height() && !Drawn; ++Y)
            for (int X = 0; X < Image.width() && !Drawn; ++X)
                Drawn = Image.pixel(X, Y) != First;
        EXPECT_TRUE(Drawn) << "picture " << Id << " is blank";
    }

    TRecordingServices Fake;
    std::unique_ptr<ui::ScopedServices> Scope;
};

} // namespace uitest
