#include "ResultsLumavetColumn.h"

#include <stdexcept>

TResultsLumavetColumn::TResultsLumavetColumn(std::unique_ptr<TResultsBolts> ABolts,
                                             std::unique_ptr<TResultsShearWelds> AShearWelds)
    : Bolts(std::move(ABolts)), ShearWelds(std::move(AShearWelds))
{
    if (!Bolts || !ShearWelds)
        throw std::logic_error("the beam-plate results need both their records");
}

TResultsLumavetColumn::~TResultsLumavetColumn() = default;

void TResultsLumavetColumn::Clear()
{
    TResults::Clear();
    Nd = Vd = Nk = Vk = 0;
    Bolts->Clear();
    ShearWelds->Clear();
}

bool TResultsLumavetColumn::SameValues(const TResultsLumavetColumn& Other) const
{
    return TResults::operator==(Other) && Nd == Other.Nd && Vd == Other.Vd && Nk == Other.Nk && Vk == Other.Vk;
}

// ---- PN-90 ----------------------------------------------------------------------------------
// The typed views point at the records the base was just given in these very classes.

TResultsLumavetColumnPN90::TResultsLumavetColumnPN90()
    : TResultsLumavetColumn(std::make_unique<TResultsBoltsBendingPN90>(), std::make_unique<TResultsShearWeldsPN90>()),
      TypedBolts(static_cast<TResultsBoltsBendingPN90*>(&TResultsLumavetColumn::BoltsResults())),
      TypedWelds(static_cast<TResultsShearWeldsPN90*>(&TResultsLumavetColumn::ShearWeldsResults()))
{
}

bool TResultsLumavetColumnPN90::operator==(const TResultsLumavetColumnPN90& Other) const
{
    return SameValues(Other) && *TypedBolts == *Other.TypedBolts && *TypedWelds == *Other.TypedWelds;
}

// ---- EN 1993-1-8 ----------------------------------------------------------------------------

TResultsLumavetColumnEC3::TResultsLumavetColumnEC3()
    : TResultsLumavetColumn(std::make_unique<TResultsBoltsBendingEC3>(), std::make_unique<TResultsShearWeldsEC3>()),
      TypedBolts(static_cast<TResultsBoltsBendingEC3*>(&TResultsLumavetColumn::BoltsResults())),
      TypedWelds(static_cast<TResultsShearWeldsEC3*>(&TResultsLumavetColumn::ShearWeldsResults())),
      BlockTearing(std::make_unique<TResultsProfileOnBlockTearingEC3>())
{
}

TResultsLumavetColumnEC3::~TResultsLumavetColumnEC3() = default;

void TResultsLumavetColumnEC3::Clear()
{
    TResultsLumavetColumn::Clear();
    BlockTearing->Clear();
}

bool TResultsLumavetColumnEC3::operator==(const TResultsLumavetColumnEC3& Other) const
{
    return SameValues(Other) && *TypedBolts == *Other.TypedBolts && *TypedWelds == *Other.TypedWelds &&
           *BlockTearing == *Other.BlockTearing;
}
