// Plain connecting elements: a rectangular plate with its steel material, a stiffener plate
// with four corner snips, and the notch of a beam end.
#pragma once

#include <memory>

#include "Archive.h"
#include "SteelMaterial.h"

// Dimensions in mm. Only the code classes can be made: they create the material of their code.
class TPlate : public TArchive
{
public:
    double Thickness = 10;
    double Length = 80;
    double Height = 130;
    std::unique_ptr<TSteelMaterial> Material;

    // A fresh object of the same class with its defaults and a new material of its code.
    virtual std::unique_ptr<TPlate> Create() const = 0;

    // When Value differs from the current one: store max(Value, 1e-11). The thickness is
    // passed on to the material, which re-applies its grade table. Non-finite values throw
    // std::invalid_argument.
    void SetPlateHeight(double Value);
    void SetPlateLength(double Value);
    void SetPlateThickness(double Value);

    // The material's own layout first, then Length, Height, Thickness; both layouts alike.
    void Archive(uint8_t Mode, TStream& Stream) override;
    void WriteTo(TStream& Stream) override;
    void ReadFrom(TStream& Stream) override;

protected:
    explicit TPlate(std::unique_ptr<TSteelMaterial> AMaterial);

private:
    void ArchiveDimensions(uint8_t Mode, TStream& Stream);
};

class TStiff : public TPlate
{
public:
    // Snip1 and Snip2 are the cuts along the stiffener's height: its weld along the height
    // is Height - Snip1 - Snip2 long.
    double Snip1 = 0;
    double Snip2 = 0;
    double Snip3 = 0;
    double Snip4 = 25;

    // Each stores Value only when it differs from the stored one (exact comparison).
    void SetSnip1(double Value);
    void SetSnip2(double Value);
    void SetSnip3(double Value);
    void SetSnip4(double Value);

    // The plate's layout, then Snip1..Snip4.
    void Archive(uint8_t Mode, TStream& Stream) override;
    void WriteTo(TStream& Stream) override;
    void ReadFrom(TStream& Stream) override;

protected:
    using TPlate::TPlate;

private:
    void ArchiveSnips(uint8_t Mode, TStream& Stream);
};

class TPlatePN90 : public TPlate
{
public:
    TPlatePN90();
    std::unique_ptr<TPlate> Create() const override;
};

class TPlateEC3 : public TPlate
{
public:
    TPlateEC3();
    std::unique_ptr<TPlate> Create() const override;
};

class TStiffPN90 : public TStiff
{
public:
    TStiffPN90();
    std::unique_ptr<TPlate> Create() const override;
};

class TStiffEC3 : public TStiff
{
public:
    TStiffEC3();
    std::unique_ptr<TPlate> Create() const override;
};

// The notch of a beam end: a cut of TopDepth and/or BottomDepth over CutLength (mm).
class TCutBeam : public TArchive
{
public:
    double TopDepth = 20;
    double BottomDepth = 0;
    double CutLength = 70;

    virtual std::unique_ptr<TCutBeam> Create() const;

    // A notch without length cuts nothing, and one without depth has no length
    // (1e-14 counts as nothing).
    double GetTopCut() const;
    double GetBottomCut() const;
    double GetCutLength() const;

    // TopDepth, BottomDepth, CutLength; both layouts alike.
    void Archive(uint8_t Mode, TStream& Stream) override;
    void WriteTo(TStream& Stream) override;
    void ReadFrom(TStream& Stream) override;
};
