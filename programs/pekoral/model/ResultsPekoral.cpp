#include "ResultsPekoral.h"

void TResultsPekoral::Clear()
{
    TResults::Clear();
    Nk = Nd = NkSin = NkCos = NdSin = NdCos = 0;
    ClearRecords();
}

bool TResultsPekoral::ForcesEqual(const TResultsPekoral& Other) const
{
    return TResults::operator==(Other) && Nk == Other.Nk && Nd == Other.Nd && NkSin == Other.NkSin &&
           NkCos == Other.NkCos && NdSin == Other.NdSin && NdCos == Other.NdCos;
}

// ---- PN-90 -----------------------------------------------------------------------------------

TResultsPekoralPN90::TResultsPekoralPN90()
    : BoltsBarRecord(std::make_unique<TResultsBoltsBendingPN90>()),
      WeldsBarRecord(std::make_unique<TResultsWeldsFilletPN90>()),
      BlockTearingRecord(std::make_unique<TProfileOnShearPN90>()),
      BoltsPlateRecord(std::make_unique<TResultsBoltsBendingPN90>()),
      NetTensionRecord(std::make_unique<TResultsTensionProfileWithHolesPN90>()),
      NetSectionRecord(std::make_unique<TResultsProfileWithHolesPN90>()),
      WeldsPlate1Record(std::make_unique<TResultsWeldsFilletPN90>()),
      WeldsPlate2Record(std::make_unique<TResultsWeldsFilletPN90>()),
      ResultsBarRecord(std::make_unique<TResultsBarPN90>())
{
    TResultsPekoralPN90::Clear();
}

TResultsPekoralPN90::~TResultsPekoralPN90() { ResultsBarRecord.reset(); }

void TResultsPekoralPN90::ClearRecords()
{
    BoltsBarRecord->Clear();
    WeldsBarRecord->Clear();
    BlockTearingRecord->Clear();
    BoltsPlateRecord->Clear();
    NetTensionRecord->Clear();
    NetSectionRecord->Clear();
    WeldsPlate1Record->Clear();
    WeldsPlate2Record->Clear();
    *ResultsBarRecord = TResultsBarPN90{};
}

bool TResultsPekoralPN90::operator==(const TResultsPekoralPN90& Other) const
{
    return ForcesEqual(Other) && BoltsBar() == Other.BoltsBar() && WeldsBar() == Other.WeldsBar() &&
           BlockTearing() == Other.BlockTearing() && BoltsPlate() == Other.BoltsPlate() &&
           NetTension() == Other.NetTension() && NetSection() == Other.NetSection() &&
           WeldsPlate1() == Other.WeldsPlate1() && WeldsPlate2() == Other.WeldsPlate2() &&
           ResultsBar() == Other.ResultsBar();
}

// ---- EN 1993-1-8 -------------------------------------------------------------------------------

TResultsPekoralEC3::TResultsPekoralEC3()
    : BoltsBarRecord(std::make_unique<TResultsBoltsBendingEC3>()),
      WeldsBarRecord(std::make_unique<TResultsWeldsFilletEC3>()),
      BlockTearingRecord(std::make_unique<TResultsProfileOnBlockTearingEC3>()),
      BoltsPlateRecord(std::make_unique<TResultsBoltsBendingEC3>()),
      NetTensionRecord(std::make_unique<TResultsTensionProfileWithHolesEC3>()),
      NetSectionRecord(std::make_unique<TResultsProfileWithHolesEC3>()),
      WeldsPlate1Record(std::make_unique<TResultsWeldsFilletEC3>()),
      WeldsPlate2Record(std::make_unique<TResultsWeldsFilletEC3>())
{
    TResultsPekoralEC3::Clear();
}

TResultsPekoralEC3::~TResultsPekoralEC3() = default;

void TResultsPekoralEC3::ClearRecords()
{
    BoltsBarRecord->Clear();
    WeldsBarRecord->Clear();
    BlockTearingRecord->Clear();
    BoltsPlateRecord->Clear();
    NetTensionRecord->Clear();
    NetSectionRecord->Clear();
    WeldsPlate1Record->Clear();
    WeldsPlate2Record->Clear();
}

bool TResultsPekoralEC3::operator==(const TResultsPekoralEC3& Other) const
{
    return ForcesEqual(Other) && BoltsBar() == Other.BoltsBar() && WeldsBar() == Other.WeldsBar() &&
           BlockTearing() == Other.BlockTearing() && BoltsPlate() == Other.BoltsPlate() &&
           NetTension() == Other.NetTension() && NetSection() == Other.NetSection() &&
           WeldsPlate1() == Other.WeldsPlate1() && WeldsPlate2() == Other.WeldsPlate2();
}
