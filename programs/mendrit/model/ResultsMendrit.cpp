#include "ResultsMendrit.h"

#include <stdexcept>
#include <string>

#include "ResultsEqual.h"

namespace {

template <class T>
bool Complete(const TResultsMendrit::TRecordPair<T>& Pair)
{
    return Pair[0] && Pair[1];
}

template <class T>
void ClearPair(const TResultsMendrit::TRecordPair<T>& Pair)
{
    Pair[0]->Clear();
    Pair[1]->Clear();
}

// The record pairs of both results compared member by member with Same.
template <class T, class TSame>
bool SamePair(const TResultsMendrit::TRecordPair<T>& A, const TResultsMendrit::TRecordPair<T>& B, TSame Same)
{
    return Same(A[0].get(), B[0].get()) && Same(A[1].get(), B[1].get());
}

} // namespace

size_t TResultsMendrit::Slot(int Member)
{
    if (Member < 0 || Member >= MemberCount)
        throw std::out_of_range("TResultsMendrit: member index " + std::to_string(Member) + " is not 0 or 1");
    return static_cast<size_t>(Member);
}

TResultsMendrit::TResultsMendrit(TRecords OwnedRecords) : Records(std::move(OwnedRecords))
{
    const TRecords& R = Records;
    if (!(Complete(R.BeamNetSection) && Complete(R.WebPlateNetSection) && Complete(R.UpperPlateNetSection) &&
          Complete(R.LowerPlateNetSection) && Complete(R.WebBoltsResult) && Complete(R.UpperBoltsResult) &&
          Complete(R.LowerBoltsResult) && Complete(R.WebWeldsResult) && Complete(R.UpperWeldsResult) &&
          Complete(R.LowerWeldsResult) && Complete(R.BeamBlockTearing) && Complete(R.PlateBlockTearing)))
        throw std::invalid_argument("TResultsMendrit: a result record is missing");
}

TResultsMendrit::~TResultsMendrit() = default;

void TResultsMendrit::Clear()
{
    TResults::Clear();
    for (TPair* Numbers : {&WebArea, &FlangeArea, &WebAxialForce, &Nd, &Vd, &Md, &Nk, &Vk, &Mk, &WebMomentD,
                           &FlangeMomentD, &WebMomentK, &FlangeMomentK})
        Numbers->fill(0.0);
    const TRecords& R = Records;
    for (const auto* Pair : {&R.BeamNetSection, &R.WebPlateNetSection, &R.UpperPlateNetSection,
                             &R.LowerPlateNetSection, &R.BeamBlockTearing, &R.PlateBlockTearing})
        ClearPair(*Pair);
    for (const auto* Pair : {&R.WebBoltsResult, &R.UpperBoltsResult, &R.LowerBoltsResult})
        ClearPair(*Pair);
    for (const auto* Pair : {&R.WebWeldsResult, &R.UpperWeldsResult, &R.LowerWeldsResult})
        ClearPair(*Pair);
}

bool TResultsMendrit::operator==(const TResultsMendrit& Other) const
{
    if (!(static_cast<const TResults&>(*this) == static_cast<const TResults&>(Other)))
        return false;
    if (!(WebArea == Other.WebArea && FlangeArea == Other.FlangeArea && WebAxialForce == Other.WebAxialForce &&
          Nd == Other.Nd && Vd == Other.Vd && Md == Other.Md && Nk == Other.Nk && Vk == Other.Vk &&
          Mk == Other.Mk && WebMomentD == Other.WebMomentD && FlangeMomentD == Other.FlangeMomentD &&
          WebMomentK == Other.WebMomentK && FlangeMomentK == Other.FlangeMomentK))
        return false;
    const auto SameHoles = [](const TResultsProfileWithHoles* X, const TResultsProfileWithHoles* Y) {
        return EqualAs<TResultsProfileWithHolesPN90, TResultsTensionProfileWithHolesPN90, TProfileOnShearPN90,
                       TResultsProfileWithHolesEC3, TResultsTensionProfileWithHolesEC3,
                       TResultsProfileOnBlockTearingEC3>(X, Y);
    };
    const auto SameBolts = [](const TResultsBolts* X, const TResultsBolts* Y) {
        return EqualAs<TResultsBoltsBendingPN90, TResultsBoltsBendingEC3>(X, Y);
    };
    const auto SameWelds = [](const TResultsWeldsFillet* X, const TResultsWeldsFillet* Y) {
        return EqualAs<TResultsWeldsFilletPN90, TResultsWeldsFilletEC3>(X, Y);
    };
    const TRecords& A = Records;
    const TRecords& B = Other.Records;
    return SamePair(A.BeamNetSection, B.BeamNetSection, SameHoles) &&
           SamePair(A.WebPlateNetSection, B.WebPlateNetSection, SameHoles) &&
           SamePair(A.UpperPlateNetSection, B.UpperPlateNetSection, SameHoles) &&
           SamePair(A.LowerPlateNetSection, B.LowerPlateNetSection, SameHoles) &&
           SamePair(A.WebBoltsResult, B.WebBoltsResult, SameBolts) &&
           SamePair(A.UpperBoltsResult, B.UpperBoltsResult, SameBolts) &&
           SamePair(A.LowerBoltsResult, B.LowerBoltsResult, SameBolts) &&
           SamePair(A.WebWeldsResult, B.WebWeldsResult, SameWelds) &&
           SamePair(A.UpperWeldsResult, B.UpperWeldsResult, SameWelds) &&
           SamePair(A.LowerWeldsResult, B.LowerWeldsResult, SameWelds) &&
           SamePair(A.BeamBlockTearing, B.BeamBlockTearing, SameHoles) &&
           SamePair(A.PlateBlockTearing, B.PlateBlockTearing, SameHoles);
}

// The typed views are filled by Make, which runs for the base before Views copies them.
TResultsMendritPN90::TResultsMendritPN90() : TResultsMendritPN90(TViews{}) {}

TResultsMendritPN90::TResultsMendritPN90(TViews Typed) : TResultsMendrit(Typed.Make()), Views(Typed) {}

TResultsMendritEC3::TResultsMendritEC3() : TResultsMendritEC3(TViews{}) {}

TResultsMendritEC3::TResultsMendritEC3(TViews Typed) : TResultsMendrit(Typed.Make()), Views(Typed) {}
