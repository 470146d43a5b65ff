// What one calculation of the beam-plate connection produces: the loads it used, the bolt
// group record, the shear-weld record and, by EN 1993-1-8, the block tearing of the plate.
// The ratio list decides. Nothing of it is stored in a project.
#pragma once

#include <memory>

#include "Results.h"
#include "ShearWelds.h"

class TResultsLumavetColumn : public TResults
{
public:
    double Nd = 0; // N
    double Vd = 0;
    double Nk = 0;
    double Vk = 0;

    ~TResultsLumavetColumn() override;
    TResultsLumavetColumn(const TResultsLumavetColumn&) = delete;
    TResultsLumavetColumn& operator=(const TResultsLumavetColumn&) = delete;

    // The ratio list emptied, the loads 0, then the owned records cleared.
    void Clear() override;

    // The records in their base classes; the code classes hide these with typed ones.
    TResultsBolts& BoltsResults() const { return *Bolts; }
    TResultsShearWelds& ShearWeldsResults() const { return *ShearWelds; }

protected:
    // Both records must be given.
    TResultsLumavetColumn(std::unique_ptr<TResultsBolts> ABolts, std::unique_ptr<TResultsShearWelds> AShearWelds);
    // The ratio list and the loads (the records are compared by the code classes).
    bool SameValues(const TResultsLumavetColumn& Other) const;

private:
    std::unique_ptr<TResultsBolts> Bolts;
    std::unique_ptr<TResultsShearWelds> ShearWelds;
};

class TResultsLumavetColumnPN90 : public TResultsLumavetColumn
{
public:
    TResultsLumavetColumnPN90();

    TResultsBoltsBendingPN90& BoltsResults() const { return *TypedBolts; }
    TResultsShearWeldsPN90& ShearWeldsResults() const { return *TypedWelds; }

    bool operator==(const TResultsLumavetColumnPN90& Other) const;

private:
    TResultsBoltsBendingPN90* TypedBolts = nullptr;
    TResultsShearWeldsPN90* TypedWelds = nullptr;
};

class TResultsLumavetColumnEC3 : public TResultsLumavetColumn
{
public:
    TResultsLumavetColumnEC3();
    ~TResultsLumavetColumnEC3() override;

    // The inherited Clear, then the block tearing record.
    void Clear() override;

    TResultsBoltsBendingEC3& BoltsResults() const { return *TypedBolts; }
    TResultsShearWeldsEC3& ShearWeldsResults() const { return *TypedWelds; }
    TResultsProfileOnBlockTearingEC3& BlockTearingResults() const { return *BlockTearing; }

    bool operator==(const TResultsLumavetColumnEC3& Other) const;

private:
    TResultsBoltsBendingEC3* TypedBolts = nullptr;
    TResultsShearWeldsEC3* TypedWelds = nullptr;
    std::unique_ptr<TResultsProfileOnBlockTearingEC3> BlockTearing;
};
