#include "DrawColors.h"

std::unique_ptr<TDrawColors> DrawColors;
std::unique_ptr<TDrawColors3D> DrawColors3D;

namespace {

// A save writes every field; only a load of an old file leaves BoltsColor out.
bool HasBoltsColor(uint8_t Mode) { return Mode != 0 || FileVersion > 16; }

} // namespace

void TDrawColors::Archive(uint8_t Mode, TStream& Stream)
{
    ArchiveInt(Mode, Stream, MainColor, "TDrawColors.MainColor");
    ArchiveInt(Mode, Stream, ProfilesColor, "TDrawColors.ProfilesColor");
    ArchiveInt(Mode, Stream, PlatesColor, "TDrawColors.PlatesColor");
    ArchiveInt(Mode, Stream, WeldsColor, "TDrawColors.WeldsColor");
    if (HasBoltsColor(Mode))
        ArchiveInt(Mode, Stream, BoltsColor, "TDrawColors.BoltsColor");
    ArchiveInt(Mode, Stream, DimensionsColor, "TDrawColors.DimensionsColor");
    ArchiveInt(Mode, Stream, BorderColor, "TDrawColors.BorderColor");
    ArchiveInt(Mode, Stream, TextColor, "TDrawColors.TextColor");
    ArchiveInt(Mode, Stream, BackgroundColor, "TDrawColors.BackgroundColor");
    ArchiveBool(Mode, Stream, IsSolid, "TDrawColors.IsSolid");
}

void TDrawBaseColors::Archive(uint8_t Mode, TStream& Stream)
{
    ArchiveInt(Mode, Stream, ProfilesColor, "TDrawBaseColors.ProfilesColor");
    ArchiveInt(Mode, Stream, PlatesColor, "TDrawBaseColors.PlatesColor");
    ArchiveInt(Mode, Stream, WeldsColor, "TDrawBaseColors.WeldsColor");
    if (HasBoltsColor(Mode))
        ArchiveInt(Mode, Stream, BoltsColor, "TDrawBaseColors.BoltsColor");
    ArchiveInt(Mode, Stream, BordersColor, "TDrawBaseColors.BordersColor");
    ArchiveInt(Mode, Stream, BackgroundColor, "TDrawBaseColors.BackgroundColor");
    ArchiveBool(Mode, Stream, IsSolid, "TDrawBaseColors.IsSolid");
}

void TDrawColors3D::Archive(uint8_t Mode, TStream& Stream)
{
    TDrawBaseColors::Archive(Mode, Stream);
    // Old files kept the bolt colour at the end of the block.
    if (!HasBoltsColor(Mode))
        ArchiveInt(Mode, Stream, BoltsColor, "TDrawColors3D.BoltsColor");
}
