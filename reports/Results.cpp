#include "Results.h"
#include "ResultsEqual.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();

void Append(TDistanceList& List1, TDistanceList& List2, int Element, const std::string& Name, double Value)
{
    if (Element == 1)
        List1.push_back({Name, Value});
    else if (Element == 2)
        List2.push_back({Name, Value});
}

} // namespace

// ---------------------------------------------------------------------------------------------

void TResults::Clear()
{
    ClearRatios();
}

void TResults::AddRatio(double Value)
{
    Ratios.push_back(Value);
}

void TResults::ClearRatios()
{
    Ratios.clear();
}

double TResults::MaxRatio() const
{
    // A calculation that recorded no ratio checked nothing: it must not show as passed.
    if (Ratios.empty())
        return Infinity;
    double Result = 0.0;
    for (const double Ratio : Ratios) {
        if (!std::isfinite(Ratio) || Ratio < 0.0)
            return Infinity;
        Result = std::max(Result, Ratio);
    }
    return Result;
}

// ---------------------------------------------------------------------------------------------

void TResultsBolts::Clear()
{
    m = 1;
    NameId1 = NameId2 = PictureId1 = PictureId2 = 0;
    Alpha_b1 = Alpha_b2 = Alpha_bx1 = Alpha_bx2 = Alpha_bz1 = Alpha_bz2 = 0;
    Distances.fill(0.0);
    A1List1.clear();
    A1List2.clear();
    E2List1.clear();
    E2List2.clear();
    E1List1.clear();
    E1List2.clear();
    Lj = 0;
}

void TResultsBolts::AddEndDistanceA1(int Element, const std::string& Name, double Value)
{
    Append(A1List1, A1List2, Element, Name, Value);
}

void TResultsBolts::AddEdgeDistanceE2(int Element, const std::string& Name, double Value)
{
    Append(E2List1, E2List2, Element, Name, Value);
}

void TResultsBolts::AddEndDistanceE1(int Element, const std::string& Name, double Value)
{
    Append(E1List1, E1List2, Element, Name, Value);
}

double TResultsBolts::MinOf(const TDistanceList& List)
{
    double Result = Infinity;
    for (const auto& Entry : List)
        Result = std::min(Result, Entry.Value);
    return Result;
}

void TResultsBoltsPN90::Clear()
{
    TResultsBolts::Clear();
    // Every field this class adds is a Double that Clear zeroes.
    ResetAddedFields<TResultsBolts>(*this);
}

void TResultsBoltsBendingPN90::Clear()
{
    TResultsBoltsPN90::Clear();
    ResetAddedFields<TResultsBoltsPN90>(*this);
}

void TResultsBoltsEC3::Clear()
{
    TResultsBolts::Clear();
    // The per-direction k_1 factors stay as they are: the checks write them before reading.
    const double Keep[] = {k1x_1, k1z_1, k1x_2, k1z_2};
    ResetAddedFields<TResultsBolts>(*this);
    k1x_1 = Keep[0];
    k1z_1 = Keep[1];
    k1x_2 = Keep[2];
    k1z_2 = Keep[3];
}

void TResultsBoltsBendingEC3::Clear()
{
    TResultsBoltsEC3::Clear();
    ResetAddedFields<TResultsBoltsEC3>(*this);
}

// ---------------------------------------------------------------------------------------------

void TResultsWeldsFillet::Clear()
{
    *this = TResultsWeldsFillet{};
}

void TResultsWeldsFilletPN90::Clear()
{
    TResultsWeldsFillet::Clear();
    Chi = Alpha_perp = Alpha_par = Nu = 0;
}

void TResultsWeldsFilletEC3::Clear()
{
    TResultsWeldsFillet::Clear();
    Beta_w = Fu_w = 0;
}

// ---------------------------------------------------------------------------------------------

void TResultsProfileWithHoles::Clear()
{
    h_v = w_t = A_nt = A_nv = 0;
}

void TProfileOnShearPN90::Clear()
{
    TResultsProfileWithHoles::Clear();
    F_Rj = Ratio = 0;
}

void TResultsTensionProfileWithHolesPN90::Clear()
{
    TResultsProfileWithHoles::Clear();
    A_t = A_tn = A_psi = Psi_0t = sigma = sigma_et = Ratio = Ratio2 = 0;
}

void TResultsProfileWithHolesPN90::Clear()
{
    TResultsTensionProfileWithHolesPN90::Clear();
    n_t = 0;
    A = W = A_v = V_0 = V_R = RatioV = A_vn = Psi_ov = tau = tau_e = RatioTau = sigma_M = sigma_ze = RatioZe = 0;
}

void TResultsProfileOnBlockTearingEC3::Clear()
{
    TResultsProfileWithHoles::Clear();
    Veff_1_Rd = Veff_2_Rd = Ratio = 0;
}

void TResultsTensionProfileWithHolesEC3::Clear()
{
    *this = TResultsTensionProfileWithHolesEC3{};
}

double TResultsProfileWithHolesEC3::MaxRatio() const
{
    return GoverningOf({RatioGross, RatioNet, RatioM});
}

void TResultsProfileWithHolesEC3::Clear()
{
    *this = TResultsProfileWithHolesEC3{};
}

// ---------------------------------------------------------------------------------------------

void TResultsProfileWithCutsPN90::ClearValues()
{
    *this = TResultsProfileWithCutsPN90{};
    NotchClass = 1;
    WebClass = 1;
}

double TResultsProfileWithCutsPN90::MaxRatio() const
{
    return GoverningOf({RatioV, RatioVN, RatioM, RatioMRV, RatioMN, RatioMRVN, RatioN, RatioVM});
}

// ---------------------------------------------------------------------------------------------

TResultsBeamToGirderColumn::TResultsBeamToGirderColumn(TRecords OwnedRecords)
    : Records(std::move(OwnedRecords))
{
    const bool Complete = Records.SupportBolts && Records.BeamBolts && Records.SpareBolts1 &&
                          Records.SpareBolts2 && Records.SpareBolts3 && Records.SpareBolts4 &&
                          Records.UpperCoverBolts && Records.LowerCoverBolts && Records.WebBlockTearing &&
                          Records.BeamBlockTearing && Records.SupportWeld && Records.BeamWeld &&
                          Records.SpareWeld1 && Records.SpareWeld2 && Records.SpareWeld3 &&
                          Records.SpareWeld4 && Records.UpperCoverSupportWeld &&
                          Records.LowerCoverSupportWeld && Records.UpperCoverBeamWeld &&
                          Records.LowerCoverBeamWeld && Records.UpperCoverNet && Records.LowerCoverNet;
    if (!Complete)
        throw std::invalid_argument("TResultsBeamToGirderColumn: a result record is missing");
}

TResultsBeamToGirderColumn::~TResultsBeamToGirderColumn() = default;

void TResultsBeamToGirderColumn::Clear()
{
    TResults::Clear();
    ConnectionValues = TConnectionValues{};
    ConnectionValues.BoltedWeb = true;
    ConnectionValues.SecondFlag = true;
    for (TResultsBolts* Bolts : {Records.SupportBolts.get(), Records.BeamBolts.get(), Records.SpareBolts1.get(),
                                 Records.SpareBolts2.get(), Records.SpareBolts3.get(), Records.SpareBolts4.get(),
                                 Records.UpperCoverBolts.get(), Records.LowerCoverBolts.get()})
        Bolts->Clear();
    Records.WebBlockTearing->Clear();
    Records.BeamBlockTearing->Clear();
    for (TResultsWeldsFillet* Weld :
         {Records.SupportWeld.get(), Records.BeamWeld.get(), Records.SpareWeld1.get(), Records.SpareWeld2.get(),
          Records.SpareWeld3.get(), Records.SpareWeld4.get(), Records.UpperCoverSupportWeld.get(),
          Records.LowerCoverSupportWeld.get(), Records.UpperCoverBeamWeld.get(), Records.LowerCoverBeamWeld.get()})
        Weld->Clear();
    Records.UpperCoverNet->Clear();
    Records.LowerCoverNet->Clear();
}

bool TResultsBeamToGirderColumn::operator==(const TResultsBeamToGirderColumn& Other) const
{
    if (!(static_cast<const TResults&>(*this) == static_cast<const TResults&>(Other)) ||
        !(ConnectionValues == Other.ConnectionValues))
        return false;
    const TRecords& A = Records;
    const TRecords& B = Other.Records;
    const auto SameBolts = [](const auto& X, const auto& Y) {
        return EqualAs<TResultsBoltsBendingPN90, TResultsBoltsPN90, TResultsBoltsBendingEC3, TResultsBoltsEC3,
                       TResultsBolts>(X.get(), Y.get());
    };
    const auto SameWeld = [](const auto& X, const auto& Y) {
        return EqualAs<TResultsWeldsFilletPN90, TResultsWeldsFilletEC3, TResultsWeldsFillet>(X.get(), Y.get());
    };
    const auto SameHoles = [](const auto& X, const auto& Y) {
        return EqualAs<TProfileOnShearPN90, TResultsTensionProfileWithHolesPN90, TResultsProfileWithHolesPN90,
                       TResultsProfileOnBlockTearingEC3, TResultsTensionProfileWithHolesEC3,
                       TResultsProfileWithHolesEC3>(X.get(), Y.get());
    };
    return SameBolts(A.SupportBolts, B.SupportBolts) && SameBolts(A.BeamBolts, B.BeamBolts) &&
           SameBolts(A.SpareBolts1, B.SpareBolts1) && SameBolts(A.SpareBolts2, B.SpareBolts2) &&
           SameBolts(A.SpareBolts3, B.SpareBolts3) && SameBolts(A.SpareBolts4, B.SpareBolts4) &&
           SameBolts(A.UpperCoverBolts, B.UpperCoverBolts) && SameBolts(A.LowerCoverBolts, B.LowerCoverBolts) &&
           SameHoles(A.WebBlockTearing, B.WebBlockTearing) && SameHoles(A.BeamBlockTearing, B.BeamBlockTearing) &&
           SameWeld(A.SupportWeld, B.SupportWeld) && SameWeld(A.BeamWeld, B.BeamWeld) &&
           SameWeld(A.SpareWeld1, B.SpareWeld1) && SameWeld(A.SpareWeld2, B.SpareWeld2) &&
           SameWeld(A.SpareWeld3, B.SpareWeld3) && SameWeld(A.SpareWeld4, B.SpareWeld4) &&
           SameWeld(A.UpperCoverSupportWeld, B.UpperCoverSupportWeld) &&
           SameWeld(A.LowerCoverSupportWeld, B.LowerCoverSupportWeld) &&
           SameWeld(A.UpperCoverBeamWeld, B.UpperCoverBeamWeld) &&
           SameWeld(A.LowerCoverBeamWeld, B.LowerCoverBeamWeld) && SameHoles(A.UpperCoverNet, B.UpperCoverNet) &&
           SameHoles(A.LowerCoverNet, B.LowerCoverNet);
}

// ---------------------------------------------------------------------------------------------

TResultsBeamToGirderColumn::TRecords TResultsBeamToGirderColumnPN90::MakeRecords()
{
    TRecords R;
    R.SupportBolts = std::make_unique<TResultsBoltsBendingPN90>();
    R.BeamBolts = std::make_unique<TResultsBoltsBendingPN90>();
    for (auto* Slot : {&R.SpareBolts1, &R.SpareBolts2, &R.SpareBolts3, &R.SpareBolts4, &R.UpperCoverBolts,
                       &R.LowerCoverBolts})
        *Slot = std::make_unique<TResultsBoltsPN90>();
    R.WebBlockTearing = std::make_unique<TProfileOnShearPN90>();
    R.BeamBlockTearing = std::make_unique<TProfileOnShearPN90>();
    for (auto* Slot : {&R.SupportWeld, &R.BeamWeld, &R.SpareWeld1, &R.SpareWeld2, &R.SpareWeld3, &R.SpareWeld4,
                       &R.UpperCoverSupportWeld, &R.LowerCoverSupportWeld, &R.UpperCoverBeamWeld,
                       &R.LowerCoverBeamWeld})
        *Slot = std::make_unique<TResultsWeldsFilletPN90>();
    R.UpperCoverNet = std::make_unique<TResultsTensionProfileWithHolesPN90>();
    R.LowerCoverNet = std::make_unique<TResultsTensionProfileWithHolesPN90>();
    return R;
}

TResultsBeamToGirderColumnPN90::TResultsBeamToGirderColumnPN90()
    : TResultsBeamToGirderColumn(MakeRecords()),
      WebNet(std::make_unique<TResultsProfileWithHolesPN90>()),
      SupportNet(std::make_unique<TResultsProfileWithHolesPN90>()),
      BeamNet(std::make_unique<TResultsProfileWithHolesPN90>()),
      SpareTension1(std::make_unique<TResultsTensionProfileWithHolesPN90>()),
      SpareTension2(std::make_unique<TResultsTensionProfileWithHolesPN90>()),
      Table1(std::make_unique<TResultsTableTPN90>()),
      Table2(std::make_unique<TResultsTableTPN90>()),
      NotchedEnd(std::make_unique<TResultsProfileWithCutsPN90>()),
      UpperColumnWeb(std::make_unique<TResultsProfileWebPN90>()),
      LowerColumnWeb(std::make_unique<TResultsProfileWebPN90>())
{
    // MakeRecords created every base record in the class cast to here.
    using Base = TResultsBeamToGirderColumn;
    SupportBolts = &static_cast<TResultsBoltsBendingPN90&>(Base::SupportBoltsResults());
    BeamBolts = &static_cast<TResultsBoltsBendingPN90&>(Base::BeamBoltsResults());
    SpareBolts = {&static_cast<TResultsBoltsPN90&>(Base::SpareBoltsResults1()),
                  &static_cast<TResultsBoltsPN90&>(Base::SpareBoltsResults2()),
                  &static_cast<TResultsBoltsPN90&>(Base::SpareBoltsResults3()),
                  &static_cast<TResultsBoltsPN90&>(Base::SpareBoltsResults4()),
                  &static_cast<TResultsBoltsPN90&>(Base::UpperCoverBoltsResults()),
                  &static_cast<TResultsBoltsPN90&>(Base::LowerCoverBoltsResults())};
    BlockTearing = {&static_cast<TProfileOnShearPN90&>(Base::WebBlockTearingResults()),
                    &static_cast<TProfileOnShearPN90&>(Base::BeamBlockTearingResults())};
    Welds = {&static_cast<TResultsWeldsFilletPN90&>(Base::SupportWeldResults()),
             &static_cast<TResultsWeldsFilletPN90&>(Base::BeamWeldResults()),
             &static_cast<TResultsWeldsFilletPN90&>(Base::SpareWeldResults1()),
             &static_cast<TResultsWeldsFilletPN90&>(Base::SpareWeldResults2()),
             &static_cast<TResultsWeldsFilletPN90&>(Base::SpareWeldResults3()),
             &static_cast<TResultsWeldsFilletPN90&>(Base::SpareWeldResults4()),
             &static_cast<TResultsWeldsFilletPN90&>(Base::UpperCoverSupportWeldResults()),
             &static_cast<TResultsWeldsFilletPN90&>(Base::LowerCoverSupportWeldResults()),
             &static_cast<TResultsWeldsFilletPN90&>(Base::UpperCoverBeamWeldResults()),
             &static_cast<TResultsWeldsFilletPN90&>(Base::LowerCoverBeamWeldResults())};
    CoverNets = {&static_cast<TResultsTensionProfileWithHolesPN90&>(Base::UpperCoverNetResults()),
                 &static_cast<TResultsTensionProfileWithHolesPN90&>(Base::LowerCoverNetResults())};
}

TResultsBeamToGirderColumnPN90::~TResultsBeamToGirderColumnPN90() = default;

void TResultsBeamToGirderColumnPN90::Clear()
{
    TResultsBeamToGirderColumn::Clear();
    WebNet->Clear();
    SupportNet->Clear();
    BeamNet->Clear();
    SpareTension1->Clear();
    SpareTension2->Clear();
    NotchedEnd->ClearValues();
    UpperColumnWeb->ClearValues();
    LowerColumnWeb->ClearValues();
}

bool TResultsBeamToGirderColumnPN90::operator==(const TResultsBeamToGirderColumnPN90& Other) const
{
    return static_cast<const TResultsBeamToGirderColumn&>(*this) ==
               static_cast<const TResultsBeamToGirderColumn&>(Other) &&
           EqualOwned(WebNet, Other.WebNet) && EqualOwned(SupportNet, Other.SupportNet) &&
           EqualOwned(BeamNet, Other.BeamNet) && EqualOwned(SpareTension1, Other.SpareTension1) &&
           EqualOwned(SpareTension2, Other.SpareTension2) && EqualOwned(Table1, Other.Table1) &&
           EqualOwned(Table2, Other.Table2) && EqualOwned(NotchedEnd, Other.NotchedEnd) &&
           EqualOwned(UpperColumnWeb, Other.UpperColumnWeb) && EqualOwned(LowerColumnWeb, Other.LowerColumnWeb);
}
