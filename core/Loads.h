// The design forces of a connection. Forces are held in N, moments in N·mm.
#pragma once

#include <memory>
#include <string>

#include "Archive.h"

// Both layouts are the same field order with no version gates. The programs derive their
// own loads: a derived class calls the inherited operation and then archives its own fields,
// each operation calling the base's same operation (never another one) so no field is
// written twice.
class TLoads : public TArchive
{
public:
    double Nd = 5000;         // design axial force
    double Nk = 5000;         // characteristic axial force
    std::string NdCaseName;   // load case of Nd
    std::string NkCaseName;   // load case of Nk

    void Archive(uint8_t Mode, TStream& Stream) override;
    void WriteTo(TStream& Stream) override;
    void ReadFrom(TStream& Stream) override;

    // A fresh object of the same class with its defaults.
    virtual std::unique_ptr<TLoads> Create() const;

private:
    void ArchiveFields(uint8_t Mode, TStream& Stream);
};

class TBeamLoads : public TLoads
{
public:
    double Vd = 10000; // design shear force
    double Md = 0;     // design bending moment
    double Vk = 10000; // characteristic shear force
    double Mk = 0;     // characteristic bending moment

    void Archive(uint8_t Mode, TStream& Stream) override;
    void WriteTo(TStream& Stream) override;
    void ReadFrom(TStream& Stream) override;

    std::unique_ptr<TLoads> Create() const override;

private:
    void ArchiveFields(uint8_t Mode, TStream& Stream);
};
