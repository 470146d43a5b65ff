#include "TestConnection.h"

TTestConnection::TTestConnection(std::unique_ptr<TProfile> ABeam, std::unique_ptr<TPlate> APlate,
                                 std::unique_ptr<TBoltsGroup> ABolts, std::unique_ptr<TFilletWeld> AWeld,
                                 std::unique_ptr<THalvunoBolts> AEndPlateBolts)
    : TConnection(std::make_unique<TBeamLoads>()),
      Beam(std::move(ABeam)),
      Plate(std::move(APlate)),
      Bolts(std::move(ABolts)),
      Weld(std::move(AWeld)),
      EndPlateBolts(std::move(AEndPlateBolts))
{
}

void TTestConnection::Archive(uint8_t Mode, TStream& Stream)
{
    TConnection::Archive(Mode, Stream);
    Beam->Archive(Mode, Stream);
    if (Mode != 0 || FileVersion > 7)
        Plate->Archive(Mode, Stream);
    Bolts->Archive(Mode, Stream);
    Weld->Archive(Mode, Stream);
    EndPlateBolts->Archive(Mode, Stream);
}

void TTestConnection::WriteTo(TStream& Stream)
{
    TConnection::WriteTo(Stream);
    Beam->WriteTo(Stream);
    Plate->WriteTo(Stream);
    Bolts->WriteTo(Stream);
    Weld->WriteTo(Stream);
    EndPlateBolts->WriteTo(Stream);
}

void TTestConnection::ReadFrom(TStream& Stream)
{
    TConnection::ReadFrom(Stream);
    Beam->ReadFrom(Stream);
    Plate->ReadFrom(Stream);
    Bolts->ReadFrom(Stream);
    Weld->ReadFrom(Stream);
    EndPlateBolts->ReadFrom(Stream);
}

std::vector<TSteelMaterial*> TTestConnection::Materials()
{
    return {Beam->Material.get(), Plate->Material.get()};
}

TTestConnectionPN90::TTestConnectionPN90()
    : TTestConnection(std::make_unique<TProfilePN90>(), std::make_unique<TPlatePN90>(),
                      std::make_unique<TBoltsGroupPN90>(), std::make_unique<TFilletWeldPN90>(),
                      std::make_unique<THalvunoBoltsPN90>())
{
}

std::unique_ptr<TConnection> TTestConnectionPN90::Create() const
{
    return std::make_unique<TTestConnectionPN90>();
}

TTestConnectionEC3::TTestConnectionEC3()
    : TTestConnection(std::make_unique<TProfileEC3>(), std::make_unique<TPlateEC3>(),
                      std::make_unique<TBoltsGroupEC3>(), std::make_unique<TFilletWeldsEC3>(),
                      std::make_unique<THalvunoBoltsEC3>())
{
}

std::unique_ptr<TConnection> TTestConnectionEC3::Create() const
{
    return std::make_unique<TTestConnectionEC3>();
}

void TTestConnectionEC3::Archive(uint8_t Mode, TStream& Stream)
{
    TTestConnection::Archive(Mode, Stream);
    ArchiveDouble(Mode, Stream, GammaM0, "TTestConnectionEC3.GammaM0");
    ArchiveDouble(Mode, Stream, GammaM1, "TTestConnectionEC3.GammaM1");
    ArchiveDouble(Mode, Stream, GammaM2, "TTestConnectionEC3.GammaM2");
    ArchiveDouble(Mode, Stream, GammaM3, "TTestConnectionEC3.GammaM3");
    ArchiveDouble(Mode, Stream, GammaM3ser, "TTestConnectionEC3.GammaM3ser");
}
