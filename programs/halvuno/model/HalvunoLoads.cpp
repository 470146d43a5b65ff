#include "HalvunoLoads.h"

void THalvunoLoads::ArchiveFields(uint8_t Mode, TStream& Stream)
{
    ArchiveBool(Mode, Stream, BeamLeftExists, "THalvunoLoads.BeamLeftExists");
    ArchiveBool(Mode, Stream, ColumnUpExists, "THalvunoLoads.ColumnUpExists");
    ArchiveBool(Mode, Stream, ColumnDownExists, "THalvunoLoads.ColumnDownExists");
    struct TField
    {
        double THalvunoLoads::*Value;
        const char* Name;
    };
    static constexpr TField Forces[] = {
        {&THalvunoLoads::Nb2k, "THalvunoLoads.Nb2k"}, {&THalvunoLoads::Vb2k, "THalvunoLoads.Vb2k"},
        {&THalvunoLoads::Mb2k, "THalvunoLoads.Mb2k"}, {&THalvunoLoads::Nb2d, "THalvunoLoads.Nb2d"},
        {&THalvunoLoads::Mb2d, "THalvunoLoads.Mb2d"}, {&THalvunoLoads::Vb2d, "THalvunoLoads.Vb2d"},
        {&THalvunoLoads::Nc1d, "THalvunoLoads.Nc1d"}, {&THalvunoLoads::Vc1d, "THalvunoLoads.Vc1d"},
        {&THalvunoLoads::Mc1d, "THalvunoLoads.Mc1d"}, {&THalvunoLoads::Nc1k, "THalvunoLoads.Nc1k"},
        {&THalvunoLoads::Vc1k, "THalvunoLoads.Vc1k"}, {&THalvunoLoads::Mc1k, "THalvunoLoads.Mc1k"},
        {&THalvunoLoads::Nc2d, "THalvunoLoads.Nc2d"}, {&THalvunoLoads::Vc2d, "THalvunoLoads.Vc2d"},
        {&THalvunoLoads::Mc2d, "THalvunoLoads.Mc2d"}, {&THalvunoLoads::Nc2k, "THalvunoLoads.Nc2k"},
        {&THalvunoLoads::Vc2k, "THalvunoLoads.Vc2k"}, {&THalvunoLoads::Mc2k, "THalvunoLoads.Mc2k"},
    };
    for (const TField& F : Forces)
        ArchiveDouble(Mode, Stream, this->*F.Value, F.Name);
}

// The copy is read whole and assigned only as this class, so a failed read changes nothing.
void THalvunoLoads::Archive(uint8_t Mode, TStream& Stream)
{
    if (Mode != 0) {
        TBeamLoads::Archive(Mode, Stream);
        // On saving FileVersion is the current one, so the additions are always written.
        if (FileVersion >= 5)
            ArchiveFields(Mode, Stream);
        return;
    }
    THalvunoLoads Read(*this);
    Read.TBeamLoads::Archive(0, Stream);
    if (FileVersion >= 5)
        Read.ArchiveFields(0, Stream);
    THalvunoLoads::operator=(Read);
}

void THalvunoLoads::WriteTo(TStream& Stream)
{
    TBeamLoads::WriteTo(Stream);
    ArchiveFields(1, Stream);
}

void THalvunoLoads::ReadFrom(TStream& Stream)
{
    THalvunoLoads Read(*this);
    Read.TBeamLoads::ReadFrom(Stream);
    Read.ArchiveFields(0, Stream);
    THalvunoLoads::operator=(Read);
}

std::unique_ptr<TLoads> THalvunoLoads::Create() const
{
    return std::make_unique<THalvunoLoads>();
}
