#include "Classes.h"

namespace usterna::impl {

HRESULT SeRiQuorlin::Construct()
{
    HRESULT Hr = CreateInOrder(
        Part{CLSID_SeRiBeam, Beam_, BeamImpl},
        Part{CLSID_SeRiColumn, Column_, ColumnImpl},
        Part{CLSID_SeRiPlate, Plate_, PlateImpl},
        Part{CLSID_SeRiBolts, Bolts_, BoltsImpl},
        Part{CLSID_SeRiWelds, Welds_, WeldsImpl},
        Part{CLSID_SeRiStiffener, StiffUp_, StiffUpImpl},
        Part{CLSID_SeRiStiffener, StiffLow_, StiffLowImpl},
        Part{CLSID_SeRiBracket, BracketUp_, BracketUpImpl},
        Part{CLSID_SeRiBracket, BracketLow_, BracketLowImpl},
        Part{CLSID_SeRiLoads, Loads_, LoadsImpl},
        Part{CLSID_SeRiDistributionFactors, Factors_, FactorsImpl},
        Part{CLSID_SeRiResultsPN90, ResultsPN90_, ResultsPN90Impl},
        Part{CLSID_SeRiResultsQuorlinEC3, ResultsEC3_, ResultsEC3Impl});
    return Hr;
}

HRESULT SeRiResultsPN90::Construct()
{
    HRESULT Hr = CreateInOrder(
        Part{CLSID_SeRiResultsBoltsPN90, Bolts_, BoltsImpl},
        Part{CLSID_SeRiResultsWeldsPN90, Welds_, WeldsImpl},
        Part{CLSID_SeRiResultsPlatePN90, Plate_, PlateImpl},
        Part{CLSID_SeRiResultsFlangeBeamPN90, FlangeUp_, FlangeUpImpl},
        Part{CLSID_SeRiResultsFlangeBeamPN90, FlangeLow_, FlangeLowImpl},
        Part{CLSID_SeRiResultsFlangeBeamPN90, WidthFlangeBracketUp_, WidthFlangeBracketUpImpl},
        Part{CLSID_SeRiResultsFlangeBeamPN90, WidthFlangeBracketLow_, WidthFlangeBracketLowImpl},
        Part{CLSID_SeRiResultsStabilityWebColumnPN90, WebFlangeUp_, WebFlangeUpImpl},
        Part{CLSID_SeRiResultsStabilityWebColumnPN90, WebFlangeLow_, WebFlangeLowImpl},
        Part{CLSID_SeRiResultsStabilityWebColumnPN90, WebFlangeBracketUp_, WebFlangeBracketUpImpl},
        Part{CLSID_SeRiResultsStabilityWebColumnPN90, WebFlangeBracketLow_, WebFlangeBracketLowImpl},
        Part{CLSID_SeRiResultsSection, Section_, SectionImpl});
    if (Succeeded(Hr))
        Reset();
    return Hr;
}

void SeRiResultsPN90::Reset()
{
    BoltsImpl->Reset();
    WeldsImpl->Reset();
    PlateImpl->Reset();
    FlangeUpImpl->Reset();
    FlangeLowImpl->Reset();
    WidthFlangeBracketUpImpl->Reset();
    WidthFlangeBracketLowImpl->Reset();
    WebFlangeUpImpl->Reset();
    WebFlangeLowImpl->Reset();
    WebFlangeBracketUpImpl->Reset();
    WebFlangeBracketLowImpl->Reset();
    SectionImpl->Reset();
    Ratios.clear();
}

HRESULT SeRiResultsEC3::Construct()
{
    HRESULT Hr = CreateInOrder(
        Part{CLSID_SeRiResultsBoltsEC3, Bolts_, BoltsImpl},
        Part{CLSID_SeRiResultsWeldsEC3, Welds_, WeldsImpl},
        Part{CLSID_SeRiResultsFlangeBeamEC3, FlangeUp_, FlangeUpImpl},
        Part{CLSID_SeRiResultsFlangeBeamEC3, FlangeLow_, FlangeLowImpl});
    if (Succeeded(Hr))
        Reset();
    return Hr;
}

void SeRiResultsEC3::Reset()
{
    BoltsImpl->Reset();
    WeldsImpl->Reset();
    FlangeLowImpl->Reset();
    FlangeUpImpl->Reset();
    Ratios.clear();
}

void SeRiResultsBoltsEC3::Reset()
{
    Data = {};
    Rows_.clear();
    RowsImpl_.clear();
}

SeRiResultsBoltsInRowEC3* SeRiResultsBoltsEC3::AppendRow()
{
    SeRiResultsBoltsInRowEC3* Item = AppendOwn<SeRiResultsBoltsInRowEC3>(Rows_);
    RowsImpl_.push_back(Item);
    return Item;
}

void SeRiResultsBoltsPN90::Reset()
{
    Data = {};
    Rows_.clear();
    RowsImpl_.clear();
}

ResultsBoltsInRowPN90* SeRiResultsBoltsPN90::AppendRow()
{
    ResultsBoltsInRowPN90* Item = AppendOwn<ResultsBoltsInRowPN90>(Rows_);
    RowsImpl_.push_back(Item);
    return Item;
}

void SeRiResultsWeldsEC3::Reset()
{
    Data = {};
    Points_.clear();
    PointsImpl_.clear();
}

SeRiResultsWeldsInPointEC3* SeRiResultsWeldsEC3::AppendPoint(SERI_WELDS_POINT_POSITION Position)
{
    SeRiResultsWeldsInPointEC3* Item = AppendOwn<SeRiResultsWeldsInPointEC3>(Points_);
    PointsImpl_.push_back(Item);
    Item->Data.Position = Position;
    return Item;
}

void SeRiResultsWeldsPN90::Reset()
{
    Data = {};
    Points_.clear();
    PointsImpl_.clear();
}

SeRiResultsWeldsInPointPN90* SeRiResultsWeldsPN90::AppendPoint(SERI_WELDS_POINT_POSITION Position)
{
    SeRiResultsWeldsInPointPN90* Item = AppendOwn<SeRiResultsWeldsInPointPN90>(Points_);
    PointsImpl_.push_back(Item);
    Item->Data.Position = Position;
    return Item;
}

void ResultsBoltsInRowPN90::Reset()
{
    Data = {};
}

void ResultsBoltsInRowEC3::Reset()
{
    Data = {};
}

HRESULT SeRiBeamBeam::Construct()
{
    HRESULT Hr = CreateInOrder(
        Part{CLSID_SeRiBeam, BeamLeft_, BeamLeftImpl},
        Part{CLSID_SeRiWelds, WeldsLeft_, WeldsLeftImpl},
        Part{CLSID_SeRiLoads, LoadsLeft_, LoadsLeftImpl},
        Part{CLSID_SeRiStiffener, StiffUpLeft_, StiffUpLeftImpl},
        Part{CLSID_SeRiStiffener, StiffLowLeft_, StiffLowLeftImpl},
        Part{CLSID_SeRiBracket, BracketUpLeft_, BracketUpLeftImpl},
        Part{CLSID_SeRiBracket, BracketLowLeft_, BracketLowLeftImpl},
        Part{CLSID_SeRiDistributionFactors, FactorsLeft_, FactorsLeftImpl},
        Part{CLSID_SeRiBeam, BeamRight_, BeamRightImpl},
        Part{CLSID_SeRiWelds, WeldsRight_, WeldsRightImpl},
        Part{CLSID_SeRiLoads, LoadsRight_, LoadsRightImpl},
        Part{CLSID_SeRiStiffener, StiffUpRight_, StiffUpRightImpl},
        Part{CLSID_SeRiStiffener, StiffLowRight_, StiffLowRightImpl},
        Part{CLSID_SeRiBracket, BracketUpRight_, BracketUpRightImpl},
        Part{CLSID_SeRiBracket, BracketLowRight_, BracketLowRightImpl},
        Part{CLSID_SeRiDistributionFactors, FactorsRight_, FactorsRightImpl},
        Part{CLSID_SeRiPlate, Plate_, PlateImpl},
        Part{CLSID_SeRiBolts, Bolts_, BoltsImpl},
        Part{CLSID_SeRiBeamBeamResultsPN90, ResultsPN90_, ResultsPN90Impl},
        Part{CLSID_SeRiResultsBeamBeamEC3, ResultsEC3_, ResultsEC3Impl});
    return Hr;
}

HRESULT SeRiBeamBeamResultsPN90::Construct()
{
    HRESULT Hr = CreateInOrder(
        Part{CLSID_SeRiResultsBoltsPN90, BoltsSide_[0], BoltsSideImpl[0]},
        Part{CLSID_SeRiResultsWeldsPN90, WeldsSide_[0], WeldsSideImpl[0]},
        Part{CLSID_SeRiResultsPlatePN90, PlateSide_[0], PlateSideImpl[0]},
        Part{CLSID_SeRiResultsBoltsPN90, BoltsSide_[1], BoltsSideImpl[1]},
        Part{CLSID_SeRiResultsWeldsPN90, WeldsSide_[1], WeldsSideImpl[1]},
        Part{CLSID_SeRiResultsPlatePN90, PlateSide_[1], PlateSideImpl[1]});
    if (Succeeded(Hr))
        Reset();
    return Hr;
}

void SeRiBeamBeamResultsPN90::Reset()
{
    BoltsSideImpl[0]->Reset();
    BoltsSideImpl[1]->Reset();
    WeldsSideImpl[0]->Reset();
    WeldsSideImpl[1]->Reset();
    PlateSideImpl[0]->Reset();
    PlateSideImpl[1]->Reset();
    Ratios.clear();
}

void SeRiResultsBoltsInRowEC3::Reset()
{
    Data = {};
}

void SeRiResultsPlatePN90::Reset()
{
    Data = {};
}

void SeRiResultsFlangeBeamPN90::Reset()
{
    Data = {};
}

void SeRiResultsStabilityWebColumnPN90::Reset()
{
    Data = {};
}

void SeRiResultsFlangeBeamEC3::Reset()
{
    Data = {};
}

void SeRiResultsShearPanelColumnEC3::Reset()
{
    Data = {};
}

HRESULT SeRiResultsQuorlinEC3::Construct()
{
    HRESULT Hr = CreateInOrder(
        Part{CLSID_SeRiResultsShearPanelColumnEC3, ShearPanelColumn_, ShearPanelColumnImpl},
        Part{CLSID_SeRiResultsBoltsEC3, Bolts_, BoltsImpl},
        Part{CLSID_SeRiResultsWeldsEC3, Welds_, WeldsImpl},
        Part{CLSID_SeRiResultsFlangeBeamEC3, FlangeUp_, FlangeUpImpl},
        Part{CLSID_SeRiResultsFlangeBeamEC3, FlangeLow_, FlangeLowImpl},
        Part{CLSID_SeRiResultsComponentsEC3, Components_, ComponentsImpl});
    if (Succeeded(Hr))
        Reset();
    return Hr;
}

void SeRiResultsQuorlinEC3::Reset()
{
    ShearPanelColumnImpl->Reset();
    WeldsImpl->Reset();
    FlangeLowImpl->Reset();
    FlangeUpImpl->Reset();
    BoltsImpl->Reset();
    ComponentsImpl->Reset();
    Ratios.clear();
}

HRESULT SeRiResultsBeamBeamEC3::Construct()
{
    HRESULT Hr = CreateInOrder(
        Part{CLSID_SeRiResultsWeldsEC3, WeldsSide_[0], WeldsSideImpl[0]},
        Part{CLSID_SeRiResultsWeldsEC3, WeldsSide_[1], WeldsSideImpl[1]});
    if (Succeeded(Hr))
        Reset();
    return Hr;
}

void SeRiResultsBeamBeamEC3::Reset()
{
    WeldsSideImpl[0]->Reset();
    WeldsSideImpl[1]->Reset();
    Ratios.clear();
}

void SeRiResultsSection::Reset()
{
    Data = {};
}

} // namespace usterna::impl
