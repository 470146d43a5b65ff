#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include "Plate.h"
#include "Stream.h"

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

TEST(Plate, CodeClassesCreateTheMaterialOfTheirCode)
{
    TPlatePN90 PlatePn;
    TStiffEC3 StiffEn;
    EXPECT_NE(dynamic_cast<TSteelMaterialPN90*>(PlatePn.Material.get()), nullptr);
    EXPECT_NE(dynamic_cast<TSteelMaterialEC3*>(StiffEn.Material.get()), nullptr);
    EXPECT_NE(dynamic_cast<TSteelMaterialEC3*>(TPlateEC3().Material.get()), nullptr);
    EXPECT_NE(dynamic_cast<TSteelMaterialPN90*>(TStiffPN90().Material.get()), nullptr);

    // The virtual constructor gives the same class with its defaults.
    PlatePn.SetPlateHeight(300);
    const std::unique_ptr<TPlate> Fresh = PlatePn.Create();
    ASSERT_NE(dynamic_cast<TPlatePN90*>(Fresh.get()), nullptr);
    EXPECT_DOUBLE_EQ(Fresh->Height, 130);
    const std::unique_ptr<TPlate> Stiff = StiffEn.Create();
    auto* S = dynamic_cast<TStiffEC3*>(Stiff.get());
    ASSERT_NE(S, nullptr);
    EXPECT_DOUBLE_EQ(S->Snip4, 25);
    EXPECT_NE(dynamic_cast<TSteelMaterialEC3*>(S->Material.get()), nullptr);
}

TEST(Plate, SettersKeepDimensionsAboveTheMinimumAndPassTheThicknessOn)
{
    TPlatePN90 Plate;
    auto& Material = static_cast<TSteelMaterialPN90&>(*Plate.Material);

    Plate.SetPlateThickness(0);
    EXPECT_DOUBLE_EQ(Plate.Thickness, 1e-11);
    EXPECT_DOUBLE_EQ(Material.Thickness, 1e-11);

    Plate.SetPlateThickness(20); // band 16-40 of St3SX
    EXPECT_DOUBLE_EQ(Material.Thickness, 20);
    EXPECT_DOUBLE_EQ(Material.Fd, 205);

    Plate.SetPlateHeight(-5);
    Plate.SetPlateLength(0);
    EXPECT_DOUBLE_EQ(Plate.Height, 1e-11);
    EXPECT_DOUBLE_EQ(Plate.Length, 1e-11);

    // An unchanged thickness leaves the material alone, and height and length never touch it.
    Material.Thickness = 33;
    Material.Fd = 1;
    Plate.SetPlateThickness(20);
    Plate.SetPlateHeight(1e-11);
    Plate.SetPlateHeight(250);
    Plate.SetPlateLength(90);
    EXPECT_DOUBLE_EQ(Material.Thickness, 33);
    EXPECT_DOUBLE_EQ(Material.Fd, 1);
    EXPECT_DOUBLE_EQ(Plate.Height, 250);
    EXPECT_DOUBLE_EQ(Plate.Length, 90);

    for (double Bad : {NaN, std::numeric_limits<double>::infinity()})
    {
        EXPECT_THROW(Plate.SetPlateThickness(Bad), std::invalid_argument);
        EXPECT_THROW(Plate.SetPlateHeight(Bad), std::invalid_argument);
        EXPECT_THROW(Plate.SetPlateLength(-Bad), std::invalid_argument);
    }
    EXPECT_DOUBLE_EQ(Plate.Thickness, 20);
    EXPECT_DOUBLE_EQ(Plate.Height, 250);
    EXPECT_DOUBLE_EQ(Plate.Length, 90);
    EXPECT_DOUBLE_EQ(Material.Thickness, 33);
}

std::vector<uint8_t> Doubles(std::initializer_list<double> Values)
{
    TMemoryStream S;
    for (double V : Values)
        WriteDouble(S, V);
    return S.Bytes();
}

TEST(Plate, LayoutsPutTheMaterialFirstThenLengthHeightThicknessThenSnips)
{
    TStiffPN90 Stiff;
    Stiff.SetPlateLength(81);
    Stiff.SetPlateHeight(131);
    Stiff.SetPlateThickness(12);
    Stiff.Snip1 = 1;
    Stiff.Snip2 = 2;
    Stiff.Snip3 = 3;
    Stiff.Snip4 = 4;

    TMemoryStream MaterialOnly;
    Stiff.Material->Archive(1, MaterialOnly);
    std::vector<uint8_t> Expected = MaterialOnly.Bytes();
    const std::vector<uint8_t> Tail = Doubles({81, 131, 12, 1, 2, 3, 4});
    Expected.insert(Expected.end(), Tail.begin(), Tail.end());

    TMemoryStream Versioned;
    Stiff.Archive(1, Versioned);
    EXPECT_EQ(Versioned.Bytes(), Expected);

    TMemoryStream In(Versioned.Bytes());
    TStiffPN90 Loaded;
    Loaded.Archive(0, In);
    EXPECT_EQ(In.Remaining(), 0u);
    EXPECT_DOUBLE_EQ(Loaded.Length, 81);
    EXPECT_DOUBLE_EQ(Loaded.Height, 131);
    EXPECT_DOUBLE_EQ(Loaded.Thickness, 12);
    EXPECT_DOUBLE_EQ(Loaded.Material->Thickness, 12);
    EXPECT_DOUBLE_EQ(Loaded.Snip4, 4);

    // Transfer into the other code: the material's transfer layout, then the same doubles.
    TMemoryStream Transfer;
    Stiff.WriteTo(Transfer);
    TMemoryStream MaterialTransfer;
    Stiff.Material->WriteTo(MaterialTransfer);
    EXPECT_EQ(Transfer.Size(), MaterialTransfer.Size() + 7 * 8);
    TMemoryStream Back(Transfer.Bytes());
    TStiffEC3 En;
    En.ReadFrom(Back);
    EXPECT_EQ(Back.Remaining(), 0u);
    EXPECT_DOUBLE_EQ(static_cast<TSteelMaterialEC3&>(*En.Material).Fy, 235); // St3SX at 12 mm
    EXPECT_DOUBLE_EQ(En.Snip3, 3);
    EXPECT_DOUBLE_EQ(En.Height, 131);

    // A plate has no snips.
    TPlateEC3 Plate;
    TMemoryStream PlateOut;
    Plate.Archive(1, PlateOut);
    TMemoryStream EnMaterial;
    Plate.Material->Archive(1, EnMaterial);
    EXPECT_EQ(PlateOut.Size(), EnMaterial.Size() + 3 * 8);

    // A non-finite dimension in the stream is refused.
    std::vector<uint8_t> Bad = PlateOut.Bytes();
    const double Inf = std::numeric_limits<double>::infinity();
    std::memcpy(Bad.data() + EnMaterial.Size() + 8, &Inf, 8);
    TMemoryStream BadIn(Bad);
    TPlateEC3 Target;
    try
    {
        Target.Archive(0, BadIn);
        FAIL() << "no error";
    }
    catch (const StreamReadError& Error)
    {
        EXPECT_EQ(Error.Field, "TPlate.Height");
        EXPECT_EQ(Error.Offset, EnMaterial.Size() + 8);
    }
}

TEST(CutBeam, NotchWithoutLengthOrDepthCutsNothing)
{
    struct TCase
    {
        double Top, Bottom, Length;
        double TopCut, BottomCut, CutLength;
    };
    const TCase Cases[] = {
        {20, 0, 70, 20, 0, 70},     // the default
        {20, 15, 0, 0, 0, 0},       // no length: no cuts
        {20, 15, 1e-14, 0, 0, 1e-14}, // at the tolerance counts as nothing
        {20, 15, 2e-14, 20, 15, 2e-14},
        {0, 0, 70, 0, 0, 0},        // no depths: no length
        {1e-14, 1e-14, 70, 1e-14, 1e-14, 0},
        {0, 5, 70, 0, 5, 70},
    };
    for (const TCase& C : Cases)
    {
        SCOPED_TRACE(testing::Message() << C.Top << " " << C.Bottom << " " << C.Length);
        TCutBeam Notch;
        Notch.TopDepth = C.Top;
        Notch.BottomDepth = C.Bottom;
        Notch.CutLength = C.Length;
        EXPECT_EQ(Notch.GetTopCut(), C.TopCut);
        EXPECT_EQ(Notch.GetBottomCut(), C.BottomCut);
        EXPECT_EQ(Notch.GetCutLength(), C.CutLength);
    }
}

TEST(CutBeam, LayoutIsTopBottomLength)
{
    TCutBeam Notch;
    Notch.BottomDepth = 7;
    TMemoryStream Out;
    Notch.Archive(1, Out);
    EXPECT_EQ(Out.Bytes(), Doubles({20, 7, 70}));
    TMemoryStream Transfer;
    Notch.WriteTo(Transfer);
    EXPECT_EQ(Transfer.Bytes(), Out.Bytes());

    TMemoryStream In(Doubles({1, 2, 3}));
    const std::unique_ptr<TCutBeam> Loaded = Notch.Create();
    Loaded->ReadFrom(In);
    EXPECT_DOUBLE_EQ(Loaded->TopDepth, 1);
    EXPECT_DOUBLE_EQ(Loaded->BottomDepth, 2);
    EXPECT_DOUBLE_EQ(Loaded->CutLength, 3);
}

} // namespace
