// Skins and colours of the user interface. A skin is the Fusion style with one of four
// palettes; inside the shared controls it also decides the text colour of the index labels.
// Colours travel as the programs' Integers $00BBGGRR (red in the low byte); a value with the
// high byte $FF names a colour of the palette instead.
#pragma once

#include <QColor>
#include <QPalette>
#include <cstdint>
#include <optional>

class QApplication;
class QWidget;

namespace ui {

enum TSkinStyle : int
{
    SKIN_WINDOWS = 0,
    SKIN_CARBON = 1,
    SKIN_CHARCOAL_DASRK_SLATE = 2,
    SKIN_COBALT_XE_MEDIA = 3,
};

// A style outside 0..3 counts as 0.
int NormalSkinStyle(int Style);

// The palette of a skin: 0 Fusion's light standard palette; 1 dark grey, 2 slate, 3 dark blue,
// each with light text.
QPalette SkinPalette(int Style);

// Fusion with the palette of Style, for the whole application.
void ApplySkin(QApplication& Application, int Style);

using TColor = int32_t;

// The palette colours the controls use, as the Windows programs named them.
constexpr TColor clSystemColor = static_cast<TColor>(0xFF000000u);
constexpr TColor clWindow = clSystemColor | 5;
constexpr TColor clWindowText = clSystemColor | 8;
constexpr TColor clBtnFace = clSystemColor | 15;
constexpr TColor clBtnShadow = clSystemColor | 16;
constexpr TColor clGrayText = clSystemColor | 17;
constexpr TColor clBtnHighlight = clSystemColor | 20;
constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clBlue = 0xFF0000;

// $00BBGGRR to a colour; a palette colour is taken from Palette (the application's by default).
QColor ToQColor(TColor Color);
QColor ToQColor(TColor Color, const QPalette& Palette);
// A colour to $00BBGGRR (alpha dropped).
TColor FromQColor(const QColor& Color);

// The services' colour picker for a colour of the files: the chosen colour, or nothing when
// cancelled.
std::optional<TColor> PickColor(QWidget* Parent, TColor Initial);

} // namespace ui
