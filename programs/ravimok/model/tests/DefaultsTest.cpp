// A new plate joint of either code, its derived front weld, the base part of the calculation
// and the result record.
#include "RavimokFixture.h"

#include <array>
#include <cmath>

namespace {

class RavimokDefaults : public TGlobalsFixture
{
};

template <class T, class TPart> bool IsA(const std::unique_ptr<TPart>& Part)
{
    return dynamic_cast<const T*>(Part.get()) != nullptr;
}

} // namespace

TEST_F(RavimokDefaults, ANewJointIsABoltedOnePlateSpliceInEitherCode)
{
    TRavimokPN90 PN90;
    TRavimokEC3 EC3;
    for (TRavimok* J : std::vector<TRavimok*>{&PN90, &EC3})
    {
        SCOPED_TRACE(J == &PN90 ? "PN-90" : "EN");
        EXPECT_EQ(J->SupportPosition, 14);
        EXPECT_EQ(J->Category, 0);
        EXPECT_EQ(J->NodeNumber, -1);
        EXPECT_EQ(J->JointType, 0);
        EXPECT_EQ(J->Fastening, 0);
        EXPECT_TRUE(J->OneSided);
        EXPECT_FALSE(J->OnlyExternalWelds);
        EXPECT_EQ(J->SpliceLength, 70);
        EXPECT_EQ(J->ElementThickness, 10);
        EXPECT_EQ(J->Plate->Length, 270);
        EXPECT_EQ(J->Plate->Height, 130);
        EXPECT_EQ(J->Plate->Thickness, 10);
        // The plate's steel takes the plate's thickness for its strength band.
        EXPECT_EQ(J->Plate->Material->Thickness, 10);

        // The bolt group keeps its own defaults: 2 x 1, a 60, a1 35, a3 60, a2 35, M10 "4.6".
        const TBoltsGroup& B = *J->Bolts;
        EXPECT_EQ(B.Rows, 2);
        EXPECT_EQ(B.Cols, 1);
        EXPECT_EQ(B.RowSpacing, 60);
        EXPECT_EQ(B.EndDistance, 35);
        EXPECT_EQ(B.ColumnSpacing, 60);
        EXPECT_EQ(B.EdgeDistance, 35);
        EXPECT_EQ(B.Bolt->Diameter, 10);
        EXPECT_EQ(B.Bolt->Name, "4.6");

        for (const TFilletWeld* W : {J->SpliceWelds.get(), J->FrontWeld.get()})
        {
            EXPECT_EQ(W->Kind, 0);
            EXPECT_EQ(W->Length, 100);
            EXPECT_EQ(W->Throat, 5);
        }
        EXPECT_FALSE(J->SpliceWelds->IsSingle);
        EXPECT_TRUE(J->FrontWeld->IsSingle);

        J->UpdateGeometry();
        EXPECT_EQ(J->FrontWeld->Length, 130);
        EXPECT_EQ(J->SpliceWelds->Length, 100) << "only the front weld follows the plate";
    }

    // Every part in the classes of its code.
    EXPECT_TRUE(IsA<TPlatePN90>(PN90.Plate));
    EXPECT_TRUE(IsA<TBoltsGroupPN90>(PN90.Bolts));
    EXPECT_TRUE(IsA<TFilletWeldPN90>(PN90.SpliceWelds) && IsA<TFilletWeldPN90>(PN90.FrontWeld));
    EXPECT_TRUE(IsA<TSteelMaterialPN90>(PN90.ElementMaterial));
    EXPECT_TRUE(IsA<TPlateEC3>(EC3.Plate));
    EXPECT_TRUE(IsA<TBoltsGroupEC3>(EC3.Bolts));
    EXPECT_TRUE(IsA<TFilletWeldsEC3>(EC3.SpliceWelds) && IsA<TFilletWeldsEC3>(EC3.FrontWeld));
    EXPECT_TRUE(IsA<TSteelMaterialEC3>(EC3.ElementMaterial));
    EXPECT_EQ(&PN90.BaseResults(), PN90.Results.get());
    EXPECT_EQ(&EC3.BaseResults(), EC3.Results.get());

    EXPECT_EQ(EC3.GammaM0, 1.0);
    EXPECT_EQ(EC3.GammaM1, 1.0);
    EXPECT_EQ(EC3.GammaM2, 1.25);
    EXPECT_EQ(EC3.GammaM3, 1.25);
    EXPECT_EQ(EC3.GammaM3ser, 1.1);

    // Create gives a fresh joint of the same class.
    EXPECT_NE(dynamic_cast<TRavimokPN90*>(PN90.Create().get()), nullptr);
    EXPECT_NE(dynamic_cast<TRavimokEC3*>(EC3.Create().get()), nullptr);
    // Both steels take part in a change of the material partial factor.
    EXPECT_EQ(PN90.Materials(), (std::vector<TSteelMaterial*>{PN90.Plate->Material.get(), PN90.ElementMaterial.get()}));
}

// The base part of the calculation empties the record and copies the six forces.
TEST_F(RavimokDefaults, CalculateStartsFromAClearedRecordWithTheLoads)
{
    TRavimokPN90 PN90;
    TRavimokEC3 EC3;
    for (TRavimok* J : std::vector<TRavimok*>{&PN90, &EC3})
    {
        TBeamLoads& L = J->BeamLoads();
        L.Nd = 1;
        L.Vd = 2;
        L.Md = 3;
        L.Nk = 4;
        L.Vk = 5;
        L.Mk = 6;
        TResultsRavimok& R = J->BaseResults();
        R.AddRatio(7);
        R.BoltsResults().NameId1 = 99;
        J->TRavimok::Calculate();
        EXPECT_TRUE(R.Ratios.empty());
        EXPECT_EQ(R.BoltsResults().NameId1, 0);
        EXPECT_EQ((std::array<double, 6>{R.Nd, R.Vd, R.Md, R.Nk, R.Vk, R.Mk}),
                  (std::array<double, 6>{1, 2, 3, 4, 5, 6}));
    }
}

// After Clear every force is 0, every record equals a fresh cleared one, and the ratio list is
// empty: its largest ratio is that of an empty list, which never passes.
TEST_F(RavimokDefaults, ClearEmptiesEveryPartOfTheRecord)
{
    TResultsRavimokPN90 PN90;
    TResultsRavimokEC3 EC3;
    for (TResultsRavimok* R : std::vector<TResultsRavimok*>{&PN90, &EC3})
    {
        R->Nd = R->Vd = R->Md = R->Nk = R->Vk = R->Mk = 12;
        R->AddRatio(0.5);
        R->BoltsResults().Lj = 1;
        R->SpliceWeldResults().e = 2;
        R->FrontWeldResults().M_0 = 3;
    }
    PN90.BoltsResults().M_0_ser = 4;
    PN90.BoltsResults().e_0 = 1;
    PN90.NetSectionResults().RatioV = 5;
    EC3.BoltsResults().M_0 = 6;
    PN90.SpliceWeldResults().Chi = 7;
    EC3.FrontWeldResults().Beta_w = 8;

    for (TResultsRavimok* R : std::vector<TResultsRavimok*>{&PN90, &EC3})
    {
        R->Clear();
        EXPECT_EQ((std::array<double, 6>{R->Nd, R->Vd, R->Md, R->Nk, R->Vk, R->Mk}), (std::array<double, 6>{}));
        EXPECT_TRUE(R->Ratios.empty());
        EXPECT_EQ(R->MaxRatio(), TResults{}.MaxRatio());
        EXPECT_TRUE(std::isinf(R->MaxRatio())) << "nothing checked never passes";
    }

    auto Cleared = [](auto Record) {
        Record.Clear();
        return Record;
    };
    EXPECT_EQ(PN90.BoltsResults(), Cleared(TResultsBoltsBendingPN90{}));
    EXPECT_EQ(PN90.SpliceWeldResults(), Cleared(TResultsWeldsFilletPN90{}));
    EXPECT_EQ(PN90.FrontWeldResults(), Cleared(TResultsWeldsFilletPN90{}));
    EXPECT_EQ(PN90.NetSectionResults(), Cleared(TResultsProfileWithHolesPN90{}));
    EXPECT_EQ(EC3.BoltsResults(), Cleared(TResultsBoltsBendingEC3{}));
    EXPECT_EQ(EC3.SpliceWeldResults(), Cleared(TResultsWeldsFilletEC3{}));
    EXPECT_EQ(EC3.FrontWeldResults(), Cleared(TResultsWeldsFilletEC3{}));
    // The base-class views are the same records.
    EXPECT_EQ(&static_cast<TResultsRavimok&>(PN90).BoltsResults(), &PN90.BoltsResults());
    EXPECT_EQ(&static_cast<TResultsRavimok&>(EC3).FrontWeldResults(), &EC3.FrontWeldResults());
}
