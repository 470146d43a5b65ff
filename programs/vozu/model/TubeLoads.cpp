#include "TubeLoads.h"

#include <stdexcept>
#include <string>

void TTubeLoads::ArchiveBraces(uint8_t Mode, TStream& Stream)
{
    ArchiveDouble(Mode, Stream, Unnamed[0], "TTubeLoads.Unnamed1");
    ArchiveDouble(Mode, Stream, Unnamed[1], "TTubeLoads.Unnamed2");
    ArchiveDouble(Mode, Stream, N1, "TTubeLoads.N1");
    ArchiveDouble(Mode, Stream, M1, "TTubeLoads.M1");
    ArchiveDouble(Mode, Stream, Unnamed[2], "TTubeLoads.Unnamed3");
    ArchiveDouble(Mode, Stream, Unnamed[3], "TTubeLoads.Unnamed4");
    ArchiveDouble(Mode, Stream, N2, "TTubeLoads.N2");
    ArchiveDouble(Mode, Stream, M2, "TTubeLoads.M2");
    ArchiveDouble(Mode, Stream, Unnamed[4], "TTubeLoads.Unnamed5");
    ArchiveDouble(Mode, Stream, Unnamed[5], "TTubeLoads.Unnamed6");
    ArchiveDouble(Mode, Stream, N3, "TTubeLoads.N3");
    ArchiveDouble(Mode, Stream, M3, "TTubeLoads.M3");
}

void TTubeLoads::Archive(uint8_t Mode, TStream& Stream)
{
    if (Mode != 0) {
        TMendritLoads::Archive(Mode, Stream);
        ArchiveBraces(Mode, Stream);
        return;
    }
    TTubeLoads Read(*this);
    Read.TMendritLoads::Archive(0, Stream);
    Read.ArchiveBraces(0, Stream);
    *this = Read;
}

void TTubeLoads::WriteTo(TStream& Stream)
{
    TMendritLoads::WriteTo(Stream);
}

void TTubeLoads::ReadFrom(TStream& Stream)
{
    TMendritLoads::ReadFrom(Stream);
}

std::unique_ptr<TLoads> TTubeLoads::Create() const
{
    return std::make_unique<TTubeLoads>();
}

double TTubeLoads::BraceN(int Slot) const
{
    switch (Slot) {
    case 0: return N2;
    case 1: return N1;
    case 2: return N3;
    }
    throw std::out_of_range("TTubeLoads: brace slot " + std::to_string(Slot) + " is not 0, 1 or 2");
}

double TTubeLoads::BraceM(int Slot) const
{
    switch (Slot) {
    case 0: return M2;
    case 1: return M1;
    case 2: return M3;
    }
    throw std::out_of_range("TTubeLoads: brace slot " + std::to_string(Slot) + " is not 0, 1 or 2");
}
