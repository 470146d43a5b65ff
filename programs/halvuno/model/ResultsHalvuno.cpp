#include "ResultsHalvuno.h"

void TResultsWeldsHalvuno::Clear()
{
    Values.fill(0);
    for (auto& Row : Table)
        Row.fill(0);
}

TResultsHalvuno::TResultsHalvuno(std::unique_ptr<TResultsBolts> ABolts, std::unique_ptr<TResultsWeldsHalvuno> AWelds)
    : Bolts(std::move(ABolts)), Welds(std::move(AWelds))
{
}

void TResultsHalvuno::Clear()
{
    TResults::Clear();
    Values.fill(0);
    Bolts->Clear();
    List.clear();
}

TResultsHalvunoPN90::TResultsHalvunoPN90()
    : TResultsHalvuno(std::make_unique<TResultsBoltsPN90>(), std::make_unique<TResultsWeldsHalvunoPN90>())
{
}

void TResultsHalvunoPN90::Clear()
{
    TResultsHalvuno::Clear();
    for (auto& Row : Table)
        Row.fill(0);
}

TResultsHalvunoEC3::TResultsHalvunoEC3()
    : TResultsHalvuno(std::make_unique<TResultsBoltsEC3>(), std::make_unique<TResultsWeldsHalvunoEC3>()),
      ZoneShear(std::make_unique<TResultsZoneShearEC3>()),
      ZoneCompression(std::make_unique<TResultsZoneCompressionEC3>())
{
}

void TResultsHalvunoEC3::Clear()
{
    TResultsHalvuno::Clear();
    *ZoneShear = {};
    *ZoneCompression = {};
}
