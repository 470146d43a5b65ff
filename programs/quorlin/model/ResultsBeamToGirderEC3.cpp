#include "ResultsBeamToGirderEC3.h"

namespace
{

// The typed view of a record this class created itself in that class.
template <class T, class TBase> T* View(TBase& Record) { return &static_cast<T&>(Record); }

} // namespace

TResultsBeamToGirderColumn::TRecords TResultsBeamToGirderEC3::MakeRecords()
{
    TRecords R;
    for (auto* Slot : {&R.SupportBolts, &R.BeamBolts, &R.UpperCoverBolts, &R.LowerCoverBolts})
        *Slot = std::make_unique<TResultsBoltsBendingEC3>();
    for (auto* Slot : {&R.SpareBolts1, &R.SpareBolts2, &R.SpareBolts3, &R.SpareBolts4})
        *Slot = std::make_unique<TResultsBoltsEC3>();
    R.WebBlockTearing = std::make_unique<TResultsProfileOnBlockTearingEC3>();
    R.BeamBlockTearing = std::make_unique<TResultsProfileOnBlockTearingEC3>();
    for (auto* Slot : {&R.SupportWeld, &R.BeamWeld, &R.SpareWeld1, &R.SpareWeld2, &R.SpareWeld3, &R.SpareWeld4,
                       &R.UpperCoverSupportWeld, &R.LowerCoverSupportWeld, &R.UpperCoverBeamWeld,
                       &R.LowerCoverBeamWeld})
        *Slot = std::make_unique<TResultsWeldsFilletEC3>();
    R.UpperCoverNet = std::make_unique<TResultsTensionProfileWithHolesEC3>();
    R.LowerCoverNet = std::make_unique<TResultsTensionProfileWithHolesEC3>();
    return R;
}

TResultsBeamToGirderEC3::TResultsBeamToGirderEC3(TResultsSectionEC3* ASectionResults)
    : TResultsBeamToGirderColumn(MakeRecords()),
      NotchedEndResults(std::make_unique<TResultsProfileWithCutsEC3>()),
      SectionResults(ASectionResults),
      SupportBlockTearing(std::make_unique<TResultsProfileOnBlockTearingEC3>())
{
    for (auto& Net : NetResults)
        Net = std::make_unique<TResultsProfileWithHolesEC3>();
    const TResultsBeamToGirderColumn& Base = *this;
    BendingBolts = {View<TResultsBoltsBendingEC3>(Base.SupportBoltsResults()),
                    View<TResultsBoltsBendingEC3>(Base.BeamBoltsResults()),
                    View<TResultsBoltsBendingEC3>(Base.UpperCoverBoltsResults()),
                    View<TResultsBoltsBendingEC3>(Base.LowerCoverBoltsResults())};
    SpareBolts = {View<TResultsBoltsEC3>(Base.SpareBoltsResults1()), View<TResultsBoltsEC3>(Base.SpareBoltsResults2()),
                  View<TResultsBoltsEC3>(Base.SpareBoltsResults3()), View<TResultsBoltsEC3>(Base.SpareBoltsResults4())};
    BlockTearing = {View<TResultsProfileOnBlockTearingEC3>(Base.WebBlockTearingResults()),
                    View<TResultsProfileOnBlockTearingEC3>(Base.BeamBlockTearingResults())};
    Welds = {View<TResultsWeldsFilletEC3>(Base.SupportWeldResults()),
             View<TResultsWeldsFilletEC3>(Base.BeamWeldResults()),
             View<TResultsWeldsFilletEC3>(Base.SpareWeldResults1()),
             View<TResultsWeldsFilletEC3>(Base.SpareWeldResults2()),
             View<TResultsWeldsFilletEC3>(Base.SpareWeldResults3()),
             View<TResultsWeldsFilletEC3>(Base.SpareWeldResults4()),
             View<TResultsWeldsFilletEC3>(Base.UpperCoverSupportWeldResults()),
             View<TResultsWeldsFilletEC3>(Base.LowerCoverSupportWeldResults()),
             View<TResultsWeldsFilletEC3>(Base.UpperCoverBeamWeldResults()),
             View<TResultsWeldsFilletEC3>(Base.LowerCoverBeamWeldResults())};
    CoverNets = {View<TResultsTensionProfileWithHolesEC3>(Base.UpperCoverNetResults()),
                 View<TResultsTensionProfileWithHolesEC3>(Base.LowerCoverNetResults())};
}

TResultsBeamToGirderEC3::~TResultsBeamToGirderEC3() = default;

void TResultsBeamToGirderEC3::Clear()
{
    TResultsBeamToGirderColumn::Clear();
    for (auto& Net : NetResults)
        Net->Clear();
    NotchedEndResults->ClearValues();
    SupportBlockTearing->Clear();
    Unchecked.clear();
}
