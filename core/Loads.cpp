#include "Loads.h"

void TLoads::ArchiveFields(uint8_t Mode, TStream& Stream)
{
    ArchiveDouble(Mode, Stream, Nd, "TLoads.Nd");
    ArchiveDouble(Mode, Stream, Nk, "TLoads.Nk");
    ArchiveString(Mode, Stream, NdCaseName, "TLoads.NdCaseName");
    ArchiveString(Mode, Stream, NkCaseName, "TLoads.NkCaseName");
}

void TLoads::Archive(uint8_t Mode, TStream& Stream)
{
    ArchiveFields(Mode, Stream);
}

void TLoads::WriteTo(TStream& Stream)
{
    ArchiveFields(1, Stream);
}

void TLoads::ReadFrom(TStream& Stream)
{
    ArchiveFields(0, Stream);
}

std::unique_ptr<TLoads> TLoads::Create() const
{
    return std::make_unique<TLoads>();
}

void TBeamLoads::ArchiveFields(uint8_t Mode, TStream& Stream)
{
    ArchiveDouble(Mode, Stream, Vd, "TBeamLoads.Vd");
    ArchiveDouble(Mode, Stream, Md, "TBeamLoads.Md");
    ArchiveDouble(Mode, Stream, Vk, "TBeamLoads.Vk");
    ArchiveDouble(Mode, Stream, Mk, "TBeamLoads.Mk");
}

void TBeamLoads::Archive(uint8_t Mode, TStream& Stream)
{
    TLoads::Archive(Mode, Stream);
    ArchiveFields(Mode, Stream);
}

void TBeamLoads::WriteTo(TStream& Stream)
{
    TLoads::WriteTo(Stream);
    ArchiveFields(1, Stream);
}

void TBeamLoads::ReadFrom(TStream& Stream)
{
    TLoads::ReadFrom(Stream);
    ArchiveFields(0, Stream);
}

std::unique_ptr<TLoads> TBeamLoads::Create() const
{
    return std::make_unique<TBeamLoads>();
}
