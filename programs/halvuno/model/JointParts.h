// The parts of the rigid beam-to-column joint that the beam-to-beam program reuses: the haunch
// bracket, the beam-flange stiffener, the weld throats and the PN-90 load distribution
// factors. Standard C++ only; nothing here knows the joint itself.
#pragma once

#include <cstdint>
#include <memory>

#include "Archive.h"
#include "Plate.h"
#include "Profile.h"

// A haunch bracket at a beam flange (plate part: web thickness, length along the beam, depth).
// Only the code classes can be made: they create the material and the section of their code.
class TBracket : public TPlate
{
public:
    uint8_t Position;        // 0 upper bracket, 1 lower bracket; given at creation, not stored
    double tf = 0;           // flange thickness
    double bf = 0;           // flange width
    double c = 20;           // corner chamfer
    uint8_t BracketType = 0; // 0 cut from a rolled section, 1 welded from plates
    std::unique_ptr<TProfile> Section; // the rolled section a cut bracket is made of

    void SetBracketType(uint8_t Value) { BracketType = Value; }
    void SetCut(double Value) { c = Value; }
    void SetTf(double Value) { tf = Value; }
    void SetBf(double Value) { bf = Value; }

    // The slope of the bracket's sloping edge (degrees) on a beam inclined by BeamAngle
    // (degrees): the upper bracket loses l·sin a of its depth, the lower one gains it.
    double EdgeAngle(double BeamAngle) const;

    // The plate's layout, tf, bf; c, BracketType and the section only in files after
    // version 15 (a file of that age holds none of them).
    void Archive(uint8_t Mode, TStream& Stream) override;
    // The plate's transfer, tf, bf, c, BracketType, Position, the section's transfer.
    void WriteTo(TStream& Stream) override;
    void ReadFrom(TStream& Stream) override;

protected:
    TBracket(uint8_t APosition, std::unique_ptr<TSteelMaterial> AMaterial, std::unique_ptr<TProfile> ASection);

private:
    void ArchiveShape(uint8_t Mode, TStream& Stream);
};

class TBracketPN90 : public TBracket
{
public:
    explicit TBracketPN90(uint8_t APosition);
    std::unique_ptr<TPlate> Create() const override;
};

class TBracketEC3 : public TBracket
{
public:
    explicit TBracketEC3(uint8_t APosition);
    std::unique_ptr<TPlate> Create() const override;
};

// A flange stiffener of the beam at the end plate.
class TStiffFlangeBeam : public TPlate
{
public:
    double c = 20; // corner chamfer

    void SetCut(double Value); // stores only a change

    // The plate's layout, then c; both layouts alike.
    void Archive(uint8_t Mode, TStream& Stream) override;
    void WriteTo(TStream& Stream) override;
    void ReadFrom(TStream& Stream) override;

protected:
    explicit TStiffFlangeBeam(std::unique_ptr<TSteelMaterial> AMaterial);
};

class TStiffFlangeBeamPN90 : public TStiffFlangeBeam
{
public:
    TStiffFlangeBeamPN90();
    std::unique_ptr<TPlate> Create() const override;
};

class TStiffFlangeBeamEC3 : public TStiffFlangeBeam
{
public:
    TStiffFlangeBeamEC3();
    std::unique_ptr<TPlate> Create() const override;
};

// The weld throats of the joint (mm).
class TSemiRigidWelds : public TArchive
{
public:
    uint8_t WeldsType = 0; // 0 fillet welds, 1 butt welds
    double aw = 5;         // beam web
    double af = 7;         // beam flanges
    double awsu = 5;       // upper and lower flange stiffener
    double awsl = 5;
    double awbfu = 5;      // upper bracket: flange, web
    double awbwu = 5;
    double awbfl = 5;      // lower bracket: flange, web
    double awbwl = 5;

    // awbfu, awbfl, awbwu, awbwl, WeldsType, aw, af, awsu, awsl; both layouts alike.
    void Archive(uint8_t Mode, TStream& Stream) override;
    void WriteTo(TStream& Stream) override;
    void ReadFrom(TStream& Stream) override;

private:
    void ArchiveFields(uint8_t Mode, TStream& Stream);
};

// The PN-90 rule for a bolt row of an end plate against the beam flanges. x is the row's
// distance from the beam's lower outer face along the plate, H and T the beam's height and
// flange thickness in the plate's plane. The zone: 0 above the middle of the upper flange
// (Distance x − H), 1 below it down to mid-height (H − T − x), 2 above the lower flange up to
// mid-height (x − T), 3 below the middle of the lower flange (|x|); −1 for a row exactly on a
// bound, which is not tested. Each zone is reported for its first row that is too close.
struct TRowZone
{
    int Zone = -1;
    double Distance = 0;
};
TRowZone EndPlateRowZonePN90(double x, double H, double T);

// The fourteen PN-90 load distribution factors of the bolt rows, used when the joint does
// not derive them itself.
class TCoeffsLoadPN90 : public TArchive
{
public:
    double omegar1M = 1, omegar2M = 1, omegar3M = 1, omegar4M = 1; // bending, rows 1 to 4
    double omegat1M = 1, omegat2M = 1, omegat3M = 1, omegat4M = 1;
    double omegatN_External = 1, omegatN_Internal = 1, omegatN_Central = 1; // axial force
    double omegarN_External = 1, omegarN_Internal = 1, omegarN_Central = 1;

    // Row by row (r before t), then the axial ones t before r.
    void Archive(uint8_t Mode, TStream& Stream) override;
    // The factors do not travel with a change of design code: these move no byte.
    void WriteTo(TStream& Stream) override;
    void ReadFrom(TStream& Stream) override;
};
