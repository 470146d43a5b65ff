#include "Archive.h"

#include <stdexcept>

uint16_t CurrentVersion = 22;
uint16_t FileVersion = 22;

void ArchiveVersion(uint8_t Mode, TStream& Stream)
{
    if (Mode == 0)
        FileVersion = ReadWord(Stream, "FileVersion");
    else if (Mode == 1)
        WriteWord(Stream, CurrentVersion);
}

void TArchive::WriteTo(TStream&)
{
    throw std::logic_error("this object has no transfer layout (WriteTo)");
}

void TArchive::ReadFrom(TStream&)
{
    throw std::logic_error("this object has no transfer layout (ReadFrom)");
}
