// The result record of the truss-bar joint: the forces of the calculation and one record per
// checked element, in the classes of the design code. Every record is owned; the accessors
// are typed, so no caller casts.
#pragma once

#include <memory>

#include "Results.h"

class TResultsPekoral : public TResults
{
public:
    double Nk = 0;    // characteristic axial force of the bar (N)
    double Nd = 0;    // design axial force of the bar (N)
    double NkSin = 0; // Nk*sin(alpha): across the chord
    double NkCos = 0; // Nk*cos(alpha): along the chord
    double NdSin = 0;
    double NdCos = 0;

    // Empties the ratio list, zeroes the forces and clears every record.
    void Clear() override;

    bool ForcesEqual(const TResultsPekoral& Other) const;

protected:
    virtual void ClearRecords() = 0;
};

// The bar in tension by PN-90: the connected and the outstanding part of the section.
struct TResultsBarPN90
{
    double A1 = 0; // area of the connected part (mm2)
    double A2 = 0; // area of the outstanding part (mm2)
    double A = 0;  // effective area (mm2)
    double NR = 0; // resistance (N)
    double Ratio = 0;
    uint16_t Holes = 0; // holes deducted from the connected part

    bool operator==(const TResultsBarPN90&) const = default;
};

class TResultsPekoralPN90 : public TResultsPekoral
{
public:
    // Created cleared.
    TResultsPekoralPN90();
    ~TResultsPekoralPN90() override;

    TResultsBoltsBendingPN90& BoltsBar() const { return *BoltsBarRecord; }
    TResultsWeldsFilletPN90& WeldsBar() const { return *WeldsBarRecord; }
    TProfileOnShearPN90& BlockTearing() const { return *BlockTearingRecord; }
    TResultsBoltsBendingPN90& BoltsPlate() const { return *BoltsPlateRecord; }
    // The net section in tension; no PN-90 check fills it (the bar's tension is ResultsBar).
    TResultsTensionProfileWithHolesPN90& NetTension() const { return *NetTensionRecord; }
    TResultsProfileWithHolesPN90& NetSection() const { return *NetSectionRecord; }
    TResultsWeldsFilletPN90& WeldsPlate1() const { return *WeldsPlate1Record; }
    TResultsWeldsFilletPN90& WeldsPlate2() const { return *WeldsPlate2Record; }
    TResultsBarPN90& ResultsBar() const { return *ResultsBarRecord; }

    // The forces, the ratios and every record.
    bool operator==(const TResultsPekoralPN90& Other) const;

protected:
    void ClearRecords() override;

private:
    std::unique_ptr<TResultsBoltsBendingPN90> BoltsBarRecord;
    std::unique_ptr<TResultsWeldsFilletPN90> WeldsBarRecord;
    std::unique_ptr<TProfileOnShearPN90> BlockTearingRecord;
    std::unique_ptr<TResultsBoltsBendingPN90> BoltsPlateRecord;
    std::unique_ptr<TResultsTensionProfileWithHolesPN90> NetTensionRecord;
    std::unique_ptr<TResultsProfileWithHolesPN90> NetSectionRecord;
    std::unique_ptr<TResultsWeldsFilletPN90> WeldsPlate1Record;
    std::unique_ptr<TResultsWeldsFilletPN90> WeldsPlate2Record;
    std::unique_ptr<TResultsBarPN90> ResultsBarRecord;
};

class TResultsPekoralEC3 : public TResultsPekoral
{
public:
    TResultsPekoralEC3();
    ~TResultsPekoralEC3() override;

    TResultsBoltsBendingEC3& BoltsBar() const { return *BoltsBarRecord; }
    TResultsWeldsFilletEC3& WeldsBar() const { return *WeldsBarRecord; }
    TResultsProfileOnBlockTearingEC3& BlockTearing() const { return *BlockTearingRecord; }
    TResultsBoltsBendingEC3& BoltsPlate() const { return *BoltsPlateRecord; }
    TResultsTensionProfileWithHolesEC3& NetTension() const { return *NetTensionRecord; }
    TResultsProfileWithHolesEC3& NetSection() const { return *NetSectionRecord; }
    TResultsWeldsFilletEC3& WeldsPlate1() const { return *WeldsPlate1Record; }
    TResultsWeldsFilletEC3& WeldsPlate2() const { return *WeldsPlate2Record; }

    bool operator==(const TResultsPekoralEC3& Other) const;

protected:
    void ClearRecords() override;

private:
    std::unique_ptr<TResultsBoltsBendingEC3> BoltsBarRecord;
    std::unique_ptr<TResultsWeldsFilletEC3> WeldsBarRecord;
    std::unique_ptr<TResultsProfileOnBlockTearingEC3> BlockTearingRecord;
    std::unique_ptr<TResultsBoltsBendingEC3> BoltsPlateRecord;
    std::unique_ptr<TResultsTensionProfileWithHolesEC3> NetTensionRecord;
    std::unique_ptr<TResultsProfileWithHolesEC3> NetSectionRecord;
    std::unique_ptr<TResultsWeldsFilletEC3> WeldsPlate1Record;
    std::unique_ptr<TResultsWeldsFilletEC3> WeldsPlate2Record;
};
