#include "ShearWelds.h"

void TShearWelds::ArchiveFields(uint8_t Mode, TStream& Stream)
{
    ArchiveByte(Mode, Stream, Spare, "TShearWelds.Spare");
    ArchiveDouble(Mode, Stream, Aw, "TShearWelds.Aw");
    ArchiveDouble(Mode, Stream, Af, "TShearWelds.Af");
    ArchiveBool(Mode, Stream, FlangeWelds, "TShearWelds.FlangeWelds");
}

void TShearWelds::Archive(uint8_t Mode, TStream& Stream)
{
    if (Mode != 0)
    {
        ArchiveFields(Mode, Stream);
        return;
    }
    TShearWelds Read(*this);
    Read.ArchiveFields(0, Stream);
    *this = Read;
}

void TShearWelds::WriteTo(TStream& Stream) { ArchiveFields(1, Stream); }

void TShearWelds::ReadFrom(TStream& Stream) { Archive(0, Stream); }

void TResultsShearWelds::Clear() { *this = TResultsShearWelds{}; }

void TResultsShearWeldsPN90::Clear()
{
    TResultsShearWelds::Clear();
    Kappa = 0;
}

void TResultsShearWeldsEC3::Clear()
{
    TResultsShearWelds::Clear();
    BetaW = 0;
    Fu = 0;
}
