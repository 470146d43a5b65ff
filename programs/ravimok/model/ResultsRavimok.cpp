#include "ResultsRavimok.h"

#include <stdexcept>
#include <utility>

TResultsRavimok::TResultsRavimok(std::unique_ptr<TResultsBolts> ABolts,
                                 std::unique_ptr<TResultsWeldsFillet> ASpliceWeld,
                                 std::unique_ptr<TResultsWeldsFillet> AFrontWeld)
    : Bolts(std::move(ABolts)), SpliceWeld(std::move(ASpliceWeld)), FrontWeld(std::move(AFrontWeld))
{
    if (!Bolts || !SpliceWeld || !FrontWeld)
        throw std::logic_error("the plate-joint result record needs all of its records");
}

TResultsRavimok::~TResultsRavimok() = default;

void TResultsRavimok::Clear()
{
    TResults::Clear();
    Nk = Vk = Mk = Nd = Vd = Md = 0;
    Bolts->Clear();
    SpliceWeld->Clear();
    FrontWeld->Clear();
}

// ---- PN-90/B-03200 ---------------------------------------------------------------------------

TResultsRavimokPN90::TResultsRavimokPN90()
    : TResultsRavimok(std::make_unique<TResultsBoltsBendingPN90>(), std::make_unique<TResultsWeldsFilletPN90>(),
                      std::make_unique<TResultsWeldsFilletPN90>()),
      NetSection(std::make_unique<TResultsProfileWithHolesPN90>())
{
    TypedBolts = static_cast<TResultsBoltsBendingPN90*>(&TResultsRavimok::BoltsResults());
    TypedSpliceWeld = static_cast<TResultsWeldsFilletPN90*>(&TResultsRavimok::SpliceWeldResults());
    TypedFrontWeld = static_cast<TResultsWeldsFilletPN90*>(&TResultsRavimok::FrontWeldResults());
}

TResultsRavimokPN90::~TResultsRavimokPN90()
{
    NetSection.reset();
}

void TResultsRavimokPN90::Clear()
{
    TResultsRavimok::Clear();
    NetSection->Clear();
}

// ---- EN 1993-1-8 -----------------------------------------------------------------------------

TResultsRavimokEC3::TResultsRavimokEC3()
    : TResultsRavimok(std::make_unique<TResultsBoltsBendingEC3>(), std::make_unique<TResultsWeldsFilletEC3>(),
                      std::make_unique<TResultsWeldsFilletEC3>())
{
    TypedBolts = static_cast<TResultsBoltsBendingEC3*>(&TResultsRavimok::BoltsResults());
    TypedSpliceWeld = static_cast<TResultsWeldsFilletEC3*>(&TResultsRavimok::SpliceWeldResults());
    TypedFrontWeld = static_cast<TResultsWeldsFilletEC3*>(&TResultsRavimok::FrontWeldResults());
}

TResultsRavimokEC3::~TResultsRavimokEC3() = default;
