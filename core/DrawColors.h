// Colours of the 2D drawing and of the 3D view. Colours are Integers of the form $00BBGGRR,
// as the files hold them; the user-interface edge converts them.
#pragma once

#include <cstdint>
#include <memory>

#include "Archive.h"

constexpr int32_t RGB(int r, int g, int b)
{
    return static_cast<int32_t>((static_cast<uint32_t>(r) & 0xFF) | (static_cast<uint32_t>(g) & 0xFF) << 8 |
                                (static_cast<uint32_t>(b) & 0xFF) << 16);
}

// The colours and the fill switch of the 2D drawing; they travel in every project file.
class TDrawColors : public TArchive
{
public:
    // 37 bytes; files of version 16 and lower have no BoltsColor (33 bytes), and a load of
    // one keeps the current BoltsColor.
    void Archive(uint8_t Mode, TStream& Stream) override;

    int32_t BorderColor = 0;
    int32_t MainColor = RGB(217, 217, 217);
    int32_t ProfilesColor = RGB(215, 215, 215);
    int32_t DimensionsColor = 0;
    int32_t WeldsColor = 0xFF00FF;
    int32_t PlatesColor = 0x00FF00;
    int32_t TextColor = 0;
    int32_t BackgroundColor = 0xFFFFFF;
    bool IsSolid = true; // fill the elements, else outlines only
    int32_t BoltsColor = RGB(171, 171, 171);
};

class TDrawBaseColors : public TArchive
{
public:
    // BoltsColor, the fourth Integer, is read only from files newer than version 16.
    void Archive(uint8_t Mode, TStream& Stream) override;

    bool IsSolid = true;
    int32_t BackgroundColor = 0xFFFFFF;
    int32_t BordersColor = 0;
    int32_t ProfilesColor = RGB(217, 217, 217);
    int32_t PlatesColor = 0x00FF00;
    int32_t WeldsColor = 0xFF00FF;
    int32_t BoltsColor = 0;
};

// The colours of the 3D view; they live in the settings file only.
class TDrawColors3D : public TDrawBaseColors
{
public:
    // The base layout; files of version 16 and lower hold BoltsColor after it. The four
    // border colours are not stored.
    void Archive(uint8_t Mode, TStream& Stream) override;

    int32_t ProfilesBorderColor = 0;
    int32_t PlatesBorderColor = 0;
    int32_t WeldsBorderColor = 0;
    int32_t BoltsBorderColor = 0;
};

// The program's instances; the main window creates them at start.
extern std::unique_ptr<TDrawColors> DrawColors;
extern std::unique_ptr<TDrawColors3D> DrawColors3D;
