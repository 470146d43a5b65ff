// What one calculation of the splice produces: the member forces as the calculation used them,
// their split between web and flanges, a few section quantities and one element-check record
// per checked component of each member, each field indexed by member (0 left, 1 right). The
// ratio list decides whether the report is written. Nothing of it is stored in a project.
#pragma once

#include <array>
#include <cstddef>
#include <memory>

#include "Results.h"

class TResultsMendrit : public TResults
{
public:
    static constexpr int MemberCount = 2;
    using TPair = std::array<double, 2>;

    // mm2, N, N*mm.
    TPair WebArea{};       // web area of the section (PN-90 with flange plates)
    TPair FlangeArea{};    // (A - A_w)/2 (PN-90 with flange plates)
    TPair WebAxialForce{}; // N_d*A_w/A (PN-90 with flange plates)
    TPair Nd{};            // design forces of the member
    TPair Vd{};
    TPair Md{};
    TPair Nk{};            // characteristic forces of the member
    TPair Vk{};
    TPair Mk{};
    TPair WebMomentD{};    // design moment the web carries
    TPair FlangeMomentD{}; // design moment the flanges carry
    TPair WebMomentK{};    // the same for the characteristic moment
    TPair FlangeMomentK{};

    template <class T>
    using TRecordPair = std::array<std::unique_ptr<T>, 2>;

    // The records of both members in their base classes, in the order the results list them.
    struct TRecords
    {
        TRecordPair<TResultsProfileWithHoles> BeamNetSection, WebPlateNetSection, UpperPlateNetSection,
            LowerPlateNetSection;
        TRecordPair<TResultsBolts> WebBoltsResult, UpperBoltsResult, LowerBoltsResult;
        TRecordPair<TResultsWeldsFillet> WebWeldsResult, UpperWeldsResult, LowerWeldsResult;
        TRecordPair<TResultsProfileWithHoles> BeamBlockTearing, PlateBlockTearing;
    };

    ~TResultsMendrit() override;
    TResultsMendrit(const TResultsMendrit&) = delete;
    TResultsMendrit& operator=(const TResultsMendrit&) = delete;

    // The ratio list emptied, every number 0, then every record cleared.
    void Clear() override;

    // The records in their base classes. A member other than 0 or 1 throws std::out_of_range.
    TResultsProfileWithHoles& BeamNetSection(int Member) const { return *Records.BeamNetSection[Slot(Member)]; }
    TResultsProfileWithHoles& WebPlateNetSection(int Member) const
    {
        return *Records.WebPlateNetSection[Slot(Member)];
    }
    TResultsProfileWithHoles& UpperPlateNetSection(int Member) const
    {
        return *Records.UpperPlateNetSection[Slot(Member)];
    }
    TResultsProfileWithHoles& LowerPlateNetSection(int Member) const
    {
        return *Records.LowerPlateNetSection[Slot(Member)];
    }
    TResultsBolts& WebBoltsResult(int Member) const { return *Records.WebBoltsResult[Slot(Member)]; }
    TResultsBolts& UpperBoltsResult(int Member) const { return *Records.UpperBoltsResult[Slot(Member)]; }
    TResultsBolts& LowerBoltsResult(int Member) const { return *Records.LowerBoltsResult[Slot(Member)]; }
    TResultsWeldsFillet& WebWeldsResult(int Member) const { return *Records.WebWeldsResult[Slot(Member)]; }
    TResultsWeldsFillet& UpperWeldsResult(int Member) const { return *Records.UpperWeldsResult[Slot(Member)]; }
    TResultsWeldsFillet& LowerWeldsResult(int Member) const { return *Records.LowerWeldsResult[Slot(Member)]; }
    TResultsProfileWithHoles& BeamBlockTearing(int Member) const { return *Records.BeamBlockTearing[Slot(Member)]; }
    TResultsProfileWithHoles& PlateBlockTearing(int Member) const
    {
        return *Records.PlateBlockTearing[Slot(Member)];
    }

    // Equal ratio lists, numbers and records, the records compared by value in their own
    // classes. Values compare as numbers do: a field holding kNotComputed (NaN) is unequal even
    // to itself, so two results with a ratio that was not computed never compare equal.
    bool operator==(const TResultsMendrit& Other) const;

    // The array slot of a member index; any index other than 0 or 1 throws std::out_of_range.
    static size_t Slot(int Member);

protected:
    // Every record of both members must be given.
    explicit TResultsMendrit(TRecords OwnedRecords);

    // The records of one code in their own classes: creates them and keeps typed views, so
    // that no calculation or report downcasts.
    template <class TNet, class TTensionNet, class TBolts, class TWelds, class TTearing>
    struct TTypedRecords
    {
        std::array<TNet*, 2> BeamNet{}, WebPlateNet{};
        std::array<TTensionNet*, 2> UpperPlateNet{}, LowerPlateNet{};
        std::array<TBolts*, 2> WebBolts{}, UpperBolts{}, LowerBolts{};
        std::array<TWelds*, 2> WebWelds{}, UpperWelds{}, LowerWelds{};
        std::array<TTearing*, 2> BeamTearing{}, PlateTearing{};

        TRecords Make()
        {
            TRecords R;
            Create(R.BeamNetSection, BeamNet);
            Create(R.WebPlateNetSection, WebPlateNet);
            Create(R.UpperPlateNetSection, UpperPlateNet);
            Create(R.LowerPlateNetSection, LowerPlateNet);
            Create(R.WebBoltsResult, WebBolts);
            Create(R.UpperBoltsResult, UpperBolts);
            Create(R.LowerBoltsResult, LowerBolts);
            Create(R.WebWeldsResult, WebWelds);
            Create(R.UpperWeldsResult, UpperWelds);
            Create(R.LowerWeldsResult, LowerWelds);
            Create(R.BeamBlockTearing, BeamTearing);
            Create(R.PlateBlockTearing, PlateTearing);
            return R;
        }

    private:
        template <class TBase, class T>
        static void Create(TRecordPair<TBase>& Owned, std::array<T*, 2>& View)
        {
            for (size_t i = 0; i < 2; ++i) {
                auto Record = std::make_unique<T>();
                View[i] = Record.get();
                Owned[i] = std::move(Record);
            }
        }
    };

private:
    TRecords Records;
};

// The splice results by PN-90/B-03200.
class TResultsMendritPN90 : public TResultsMendrit
{
public:
    TResultsMendritPN90();

    TResultsProfileWithHolesPN90& BeamNetSectionPN90(int Member) const { return *Views.BeamNet[Slot(Member)]; }
    TResultsProfileWithHolesPN90& WebPlateNetSectionPN90(int Member) const
    {
        return *Views.WebPlateNet[Slot(Member)];
    }
    TResultsTensionProfileWithHolesPN90& UpperPlateNetSectionPN90(int Member) const
    {
        return *Views.UpperPlateNet[Slot(Member)];
    }
    TResultsTensionProfileWithHolesPN90& LowerPlateNetSectionPN90(int Member) const
    {
        return *Views.LowerPlateNet[Slot(Member)];
    }
    TResultsBoltsBendingPN90& WebBoltsPN90(int Member) const { return *Views.WebBolts[Slot(Member)]; }
    TResultsBoltsBendingPN90& UpperBoltsPN90(int Member) const { return *Views.UpperBolts[Slot(Member)]; }
    TResultsBoltsBendingPN90& LowerBoltsPN90(int Member) const { return *Views.LowerBolts[Slot(Member)]; }
    TResultsWeldsFilletPN90& WebWeldsPN90(int Member) const { return *Views.WebWelds[Slot(Member)]; }
    TResultsWeldsFilletPN90& UpperWeldsPN90(int Member) const { return *Views.UpperWelds[Slot(Member)]; }
    TResultsWeldsFilletPN90& LowerWeldsPN90(int Member) const { return *Views.LowerWelds[Slot(Member)]; }
    TProfileOnShearPN90& BeamBlockTearingPN90(int Member) const { return *Views.BeamTearing[Slot(Member)]; }
    TProfileOnShearPN90& PlateBlockTearingPN90(int Member) const { return *Views.PlateTearing[Slot(Member)]; }

private:
    using TViews = TTypedRecords<TResultsProfileWithHolesPN90, TResultsTensionProfileWithHolesPN90,
                                 TResultsBoltsBendingPN90, TResultsWeldsFilletPN90, TProfileOnShearPN90>;
    explicit TResultsMendritPN90(TViews Typed);
    TViews Views;
};

// The splice results by EN 1993-1-8.
class TResultsMendritEC3 : public TResultsMendrit
{
public:
    TResultsMendritEC3();

    TResultsProfileWithHolesEC3& BeamNetSectionEC3(int Member) const { return *Views.BeamNet[Slot(Member)]; }
    TResultsProfileWithHolesEC3& WebPlateNetSectionEC3(int Member) const
    {
        return *Views.WebPlateNet[Slot(Member)];
    }
    TResultsTensionProfileWithHolesEC3& UpperPlateNetSectionEC3(int Member) const
    {
        return *Views.UpperPlateNet[Slot(Member)];
    }
    TResultsTensionProfileWithHolesEC3& LowerPlateNetSectionEC3(int Member) const
    {
        return *Views.LowerPlateNet[Slot(Member)];
    }
    TResultsBoltsBendingEC3& WebBoltsEC3(int Member) const { return *Views.WebBolts[Slot(Member)]; }
    TResultsBoltsBendingEC3& UpperBoltsEC3(int Member) const { return *Views.UpperBolts[Slot(Member)]; }
    TResultsBoltsBendingEC3& LowerBoltsEC3(int Member) const { return *Views.LowerBolts[Slot(Member)]; }
    TResultsWeldsFilletEC3& WebWeldsEC3(int Member) const { return *Views.WebWelds[Slot(Member)]; }
    TResultsWeldsFilletEC3& UpperWeldsEC3(int Member) const { return *Views.UpperWelds[Slot(Member)]; }
    TResultsWeldsFilletEC3& LowerWeldsEC3(int Member) const { return *Views.LowerWelds[Slot(Member)]; }
    TResultsProfileOnBlockTearingEC3& BeamBlockTearingEC3(int Member) const
    {
        return *Views.BeamTearing[Slot(Member)];
    }
    TResultsProfileOnBlockTearingEC3& PlateBlockTearingEC3(int Member) const
    {
        return *Views.PlateTearing[Slot(Member)];
    }

private:
    using TViews = TTypedRecords<TResultsProfileWithHolesEC3, TResultsTensionProfileWithHolesEC3,
                                 TResultsBoltsBendingEC3, TResultsWeldsFilletEC3, TResultsProfileOnBlockTearingEC3>;
    explicit TResultsMendritEC3(TViews Typed);
    TViews Views;
};
