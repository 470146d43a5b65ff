// A small connection of both design codes for the project-file tests: a beam section, a plate,
// a bolt group, a fillet weld, end-plate bolt rows and the beam loads, archived in that order.
#pragma once

#include <memory>

#include "BoltsGroup.h"
#include "Connection.h"
#include "HalvunoBolts.h"
#include "Loads.h"
#include "Plate.h"
#include "Profile.h"
#include "Weld.h"

class TTestConnection : public TConnection
{
public:
    std::unique_ptr<TProfile> Beam;
    std::unique_ptr<TPlate> Plate;
    std::unique_ptr<TBoltsGroup> Bolts;
    std::unique_ptr<TFilletWeld> Weld;
    std::unique_ptr<THalvunoBolts> EndPlateBolts;

    TBeamLoads& BeamLoads() { return static_cast<TBeamLoads&>(*Loads); }

    // The base, then the beam, the plate (only in files newer than version 7, which the
    // plate came with), the bolt group, the weld and the end-plate rows.
    void Archive(uint8_t Mode, TStream& Stream) override;
    // The same parts in the same order without gates.
    void WriteTo(TStream& Stream) override;
    void ReadFrom(TStream& Stream) override;

    void Calculate() override {}
    void UpdateGeometry() override {}
    std::vector<TSteelMaterial*> Materials() override;

protected:
    TTestConnection(std::unique_ptr<TProfile> ABeam, std::unique_ptr<TPlate> APlate,
                    std::unique_ptr<TBoltsGroup> ABolts, std::unique_ptr<TFilletWeld> AWeld,
                    std::unique_ptr<THalvunoBolts> AEndPlateBolts);
};

class TTestConnectionPN90 : public TTestConnection
{
public:
    TTestConnectionPN90();
    std::unique_ptr<TConnection> Create() const override;
};

class TTestConnectionEC3 : public TTestConnection
{
public:
    double GammaM0 = 1.0;
    double GammaM1 = 1.0;
    double GammaM2 = 1.25;
    double GammaM3 = 1.25;
    double GammaM3ser = 1.1;

    TTestConnectionEC3();
    std::unique_ptr<TConnection> Create() const override;
    // The base layout, then the five partial factors. The transfer layout has none of them:
    // they belong to the code.
    void Archive(uint8_t Mode, TStream& Stream) override;
};
