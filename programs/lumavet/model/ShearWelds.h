// The welds that join the beam end to the plate, and the record of their check.
#pragma once

#include <cstdint>

#include "Archive.h"

// Two web welds of throat Aw, and, when FlangeWelds is set, the flange welds of throat Af
// (mm). Both layouts: a spare byte (kept as read), Aw, Af, FlangeWelds; 1 + 8 + 8 + 1 bytes.
class TShearWelds : public TArchive
{
public:
    uint8_t Spare = 0;
    double Aw = 5;
    double Af = 6;
    bool FlangeWelds = false;

    // Reading is all or nothing: a stream that fails part way, or a FlangeWelds byte other
    // than 0 and 1, leaves every field as it was.
    void Archive(uint8_t Mode, TStream& Stream) override;
    void WriteTo(TStream& Stream) override;
    void ReadFrom(TStream& Stream) override;

    bool operator==(const TShearWelds&) const = default;

private:
    void ArchiveFields(uint8_t Mode, TStream& Stream);
};

// Areas (mm2), stresses (MPa) and ratios of the shear welds. Not stored.
class TResultsShearWelds
{
public:
    TResultsShearWelds() = default;
    virtual ~TResultsShearWelds() = default;
    TResultsShearWelds(const TResultsShearWelds&) = default;
    TResultsShearWelds& operator=(const TResultsShearWelds&) = default;

    double Awfu = 0;           // upper flange welds
    double Awfl = 0;           // lower flange welds
    double Aww = 0;            // the two web welds
    double Aw = 0;             // Aww + Awfu + Awfl
    double Sigma = 0;          // N / Aw
    double SigmaPerp = 0;      // Sigma / sqrt(2)
    double TauPerp = 0;        // Sigma / sqrt(2)
    double TauPar = 0;         // V / Aww
    double SigmaPerpRatio = 0; // the perpendicular-stress check
    double Reduced = 0;        // sqrt(SigmaPerp^2 + 3 (TauPerp^2 + TauPar^2))
    double Ratio = 0;          // the combined check

    // Every value 0.
    virtual void Clear();

    bool operator==(const TResultsShearWelds&) const = default;
};

class TResultsShearWeldsPN90 : public TResultsShearWelds
{
public:
    double Kappa = 0; // the weld coefficient

    void Clear() override;

    bool operator==(const TResultsShearWeldsPN90&) const = default;
};

class TResultsShearWeldsEC3 : public TResultsShearWelds
{
public:
    double BetaW = 0; // the correlation factor
    double Fu = 0;    // the ultimate strength the check used (MPa)

    void Clear() override;

    bool operator==(const TResultsShearWeldsEC3&) const = default;
};
