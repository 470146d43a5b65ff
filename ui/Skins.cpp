#include "Skins.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

#include "Services.h"

namespace ui {

int NormalSkinStyle(int Style)
{
    return Style >= SKIN_WINDOWS && Style <= SKIN_COBALT_XE_MEDIA ? Style : SKIN_WINDOWS;
}

namespace {

struct TDarkColors
{
    QColor Window, Base, Alternate, Button, Text, Highlight, Link;
};

QPalette DarkPalette(const TDarkColors& C)
{
    QPalette P;
    const QColor Disabled = C.Text.darker(170);
    P.setColor(QPalette::Window, C.Window);
    P.setColor(QPalette::WindowText, C.Text);
    P.setColor(QPalette::Base, C.Base);
    P.setColor(QPalette::AlternateBase, C.Alternate);
    P.setColor(QPalette::ToolTipBase, C.Window.lighter(130));
    P.setColor(QPalette::ToolTipText, C.Text);
    P.setColor(QPalette::PlaceholderText, Disabled);
    P.setColor(QPalette::Text, C.Text);
    P.setColor(QPalette::Button, C.Button);
    P.setColor(QPalette::ButtonText, C.Text);
    P.setColor(QPalette::BrightText, Qt::white);
    P.setColor(QPalette::Light, C.Button.lighter(160));
    P.setColor(QPalette::Midlight, C.Button.lighter(130));
    P.setColor(QPalette::Mid, C.Button.darker(130));
    P.setColor(QPalette::Dark, C.Button.darker(170));
    P.setColor(QPalette::Shadow, Qt::black);
    P.setColor(QPalette::Highlight, C.Highlight);
    P.setColor(QPalette::HighlightedText, Qt::white);
    P.setColor(QPalette::Link, C.Link);
    P.setColor(QPalette::LinkVisited, C.Link.darker(120));
    for (auto Role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        P.setColor(QPalette::Disabled, Role, Disabled);
    return P;
}

} // namespace

QPalette SkinPalette(int Style)
{
    switch (NormalSkinStyle(Style))
    {
    case SKIN_CARBON:
        return DarkPalette({QColor(53, 53, 53), QColor(35, 35, 35), QColor(45, 45, 45), QColor(60, 60, 60),
                            QColor(230, 230, 230), QColor(90, 120, 160), QColor(120, 170, 255)});
    case SKIN_CHARCOAL_DASRK_SLATE:
        return DarkPalette({QColor(47, 55, 64), QColor(33, 39, 46), QColor(42, 49, 57), QColor(58, 68, 79),
                            QColor(225, 230, 235), QColor(84, 110, 130), QColor(130, 180, 230)});
    case SKIN_COBALT_XE_MEDIA:
        return DarkPalette({QColor(24, 40, 72), QColor(14, 26, 50), QColor(20, 34, 62), QColor(32, 54, 96),
                            QColor(225, 232, 245), QColor(50, 100, 180), QColor(140, 190, 255)});
    default:
        break;
    }
    QStyle* Fusion = QStyleFactory::create("Fusion");
    const QPalette Standard = Fusion ? Fusion->standardPalette() : QPalette();
    delete Fusion;
    return Standard;
}

void ApplySkin(QApplication& Application, int Style)
{
    Application.setStyle(QStyleFactory::create("Fusion"));
    Application.setPalette(SkinPalette(Style));
}

QColor ToQColor(TColor Color)
{
    return ToQColor(Color, QApplication::palette());
}

QColor ToQColor(TColor Color, const QPalette& Palette)
{
    const auto Bits = static_cast<uint32_t>(Color);
    if ((Bits & 0xFF000000u) == 0xFF000000u)
    {
        switch (Bits & 0xFFu)
        {
        case 5: return Palette.color(QPalette::Active, QPalette::Base);
        case 8: return Palette.color(QPalette::Active, QPalette::WindowText);
        case 15: return Palette.color(QPalette::Active, QPalette::Button);
        case 16: return Palette.color(QPalette::Active, QPalette::Dark);
        case 17: return Palette.color(QPalette::Disabled, QPalette::Text);
        case 20: return Palette.color(QPalette::Active, QPalette::Light);
        default: return Palette.color(QPalette::Active, QPalette::Window);
        }
    }
    return QColor(static_cast<int>(Bits & 0xFF), static_cast<int>((Bits >> 8) & 0xFF),
                  static_cast<int>((Bits >> 16) & 0xFF));
}

TColor FromQColor(const QColor& Color)
{
    return static_cast<TColor>(static_cast<uint32_t>(Color.red()) | static_cast<uint32_t>(Color.green()) << 8 |
                               static_cast<uint32_t>(Color.blue()) << 16);
}

std::optional<TColor> PickColor(QWidget* Parent, TColor Initial)
{
    const auto Chosen = CurrentServices().PickColor(Parent, ToQColor(Initial));
    if (!Chosen)
        return std::nullopt;
    return FromQColor(*Chosen);
}

} // namespace ui
