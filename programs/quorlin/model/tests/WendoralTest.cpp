// The EN 1993-1-8 connection and its Wendoral section object.
#include "ModelFixture.h"

#include "wendoral.h"

TEST(QuorlinWendoral, UpdateGeometryHandsTheFactorsAndTheBeamOver)
{
    TBeamToGirderColumnEC3 C;
    ASSERT_NE(C.Wendoral, nullptr);
    // HEB200: h 200, b 200, tf 15, tw 9, r 18.
    C.Beam->Name = "HEB200";
    C.Beam->SetHeight(200);
    C.Beam->SetFlangeWidth(200);
    C.Beam->SetFlangeThickness(15);
    C.Beam->SetWebThickness(9);
    C.Beam->SetRootRadius(18);
    C.GammaM0 = 1.05;
    C.GammaM2 = 1.3;
    C.UpdateGeometry();
    EXPECT_DOUBLE_EQ(C.Wendoral->GetGammaM0(), 1.05);
    EXPECT_DOUBLE_EQ(C.Wendoral->GetGammaM2(), 1.3);
    // The model never runs Wendoral's calculation; the placeholder sums the five dimensions:
    // 200 + 200 + 15 + 9 + 18.
    C.Wendoral->Calculate();
    ASSERT_NE(C.Wendoral->GetResults(), nullptr);
    EXPECT_DOUBLE_EQ(C.Wendoral->GetResults()->GetResult4(), 442);
    // The base geometry ran first.
    EXPECT_NEAR(C.Eccentricity, 80 - 35 + 4, 1e-9); // the IPE360 support's tw/2 at position 1
}

TEST(QuorlinWendoral, ANullSectionObjectIsAClearError)
{
    try
    {
        TBeamToGirderColumnEC3 C(nullptr);
        FAIL() << "no error";
    }
    catch (const std::runtime_error& E)
    {
        EXPECT_NE(std::string(E.what()).find("InitWendoralObj"), std::string::npos) << E.what();
    }
}

TEST(QuorlinWendoral, EveryConnectionOwnsItsOwnObject)
{
    auto A = std::make_unique<TBeamToGirderColumnEC3>();
    auto B = std::make_unique<TBeamToGirderColumnEC3>();
    EXPECT_NE(A->Wendoral.get(), B->Wendoral.get());
    A->GammaM0 = 1.2;
    A->UpdateGeometry();
    B->UpdateGeometry();
    EXPECT_DOUBLE_EQ(A->Wendoral->GetGammaM0(), 1.2);
    EXPECT_DOUBLE_EQ(B->Wendoral->GetGammaM0(), 1.0);
    // Freed with their connections; the sanitizer build reports any object left behind.
    A.reset();
    B->UpdateGeometry();
    auto Copy = B->Create();
    EXPECT_NE(dynamic_cast<TBeamToGirderColumnEC3&>(*Copy).Wendoral.get(), B->Wendoral.get());
}

// The record of each code class, and the calculation stub that never leaves a record reading as
// a pass.
TEST(QuorlinWendoral, ResultRecords)
{
    TBeamToGirderColumnEC3 C;
    ASSERT_NE(C.Results, nullptr);
    ASSERT_NE(C.BeamCalc, nullptr);
    EXPECT_EQ(C.Results->SectionResults, C.Wendoral->GetResults());
    EXPECT_EQ(&C.BaseResults(), C.Results.get());
    EXPECT_NE(dynamic_cast<TResultsBoltsBendingEC3*>(&C.BaseResults().UpperCoverBoltsResults()), nullptr);
    EXPECT_NE(dynamic_cast<TResultsBoltsEC3*>(&C.BaseResults().SpareBoltsResults4()), nullptr);
    EXPECT_NE(dynamic_cast<TResultsWeldsFilletEC3*>(&C.BaseResults().LowerCoverBeamWeldResults()), nullptr);
    EXPECT_NE(dynamic_cast<TResultsTensionProfileWithHolesEC3*>(&C.BaseResults().LowerCoverNetResults()), nullptr);

    C.Results->AddRatio(0.5);
    C.Results->NetResults[4]->RatioNet = 3;
    C.Results->BeamNetResults().V_Rd_g = 5;
    C.Results->NotchedEndResults->Values[19] = 4;
    // Clearing the record also clears the six records of its own.
    C.Results->Clear();
    EXPECT_TRUE(C.Results->Ratios.empty());
    EXPECT_TRUE(C.Results->ConnectionValues.BoltedWeb);
    EXPECT_DOUBLE_EQ(C.Results->NetResults[4]->RatioNet, 0);
    EXPECT_DOUBLE_EQ(C.Results->BeamNetResults().V_Rd_g, 0);
    EXPECT_DOUBLE_EQ(C.Results->NotchedEndResults->Values[19], 0);

    TBeamToGirderColumnPN90 P;
    ASSERT_NE(P.Results, nullptr);
    ASSERT_NE(P.BeamCalc, nullptr);
    EXPECT_EQ(&P.BaseResults(), P.Results.get());
}
