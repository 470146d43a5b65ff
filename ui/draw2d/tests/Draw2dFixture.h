// Every drawing test starts with default colours, a fresh report folder and no dialog
// strings, and leaves the process state as it found it.
#pragma once

#include <QTemporaryDir>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

#include "DialogStrings.h"
#include "DrawColors.h"
#include "Global.h"
#include "Sheet.h"

namespace draw2dtest {

class TDrawFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DrawColors = std::make_unique<TDrawColors>();
        NotesDir = std::filesystem::path(Folder.path().toStdString()) / "notes";
    }
    void TearDown() override
    {
        DrawColors.reset();
        NotesDir.clear();
        ui::DialogLibrary.reset();
    }

    QTemporaryDir Folder;
};

// A small joint in millimetres, composed as a program's drawing would be: an IPE 300 end-on,
// an end plate, two bolts in side view through it, a bolt end, the plate's height, a fillet
// weld and a title. 11 elements.
inline void ComposeFixture(ui::draw2d::Sheet& S)
{
    using namespace ui::draw2d;
    const TDrawColors& C = *DrawColors;
    S.FillISectionV(C.ProfilesColor, 0, 0, 300, 150, 10.7, 10.7, 7.1, 15);
    S.DrawISectionV(C.BorderColor, 0, 0, 300, 150, 10.7, 10.7, 7.1, 15);
    S.AddPolygon({200, 215, 215, 200}, {20, 20, 280, 280}, C.PlatesColor);
    S.AddPolyline({200, 215, 215, 200, 200}, {20, 20, 280, 280, 20}, C.BorderColor, psSolid);
    S.AddBolt(0, 215, 80, 16, 10, 24, 15);
    S.AddBolt(0, 215, 220, 16, 10, 24, 15);
    S.DrawBoltEnd(C.BorderColor, 75, 150, 27);
    S.AddDimension(240, 280, 240, 20);
    S.AddLeaderFillet(1, 215, 250, 4);
    S.AddText(C.TextColor, "Węzeł A", 0, 340);
}

} // namespace draw2dtest
