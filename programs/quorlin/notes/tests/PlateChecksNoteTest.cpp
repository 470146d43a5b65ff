// The reports of the connecting element at its bolts: the EN chapter of the fin plate, the
// angle legs and the beam web in shear and bending (formula, numbers, result), the bending row
// that is printed as not needed, and English reports of both codes without a Polish line.
#include "NoteTestFixture.h"

#include <filesystem>

#include "BeamToGirderColumnNoteEC3.h"
#include "BeamToGirderColumnNotePN90.h"

namespace
{

class QuorlinPlateChecksNote : public TNoteTestFixture
{
};

template <class TReport, class TCode> std::string Page(TCode& C, bool Short)
{
    C.CheckGeometry();
    C.Calculate();
    TReport Report(C, Short, Short, Short);
    Report.WriteHeader();
    Report.WriteData();
    Report.WriteWarnings();
    Report.WriteLoads();
    Report.WriteResults();
    return PageText(Report.Note);
}

// The page's lines are UTF-8 until it is saved.
bool HasPolishLetter(const std::string& Line)
{
    for (const char* Letter : {"ą", "ć", "ę", "ł", "ń", "ó", "ś", "ź", "ż", "Ą", "Ć", "Ę", "Ł", "Ń", "Ó", "Ś", "Ź", "Ż"})
        if (Line.find(Letter) != std::string::npos)
            return true;
    return false;
}

} // namespace

// The plate of the SCI/CTICM fin-plate example (360 x 10, S275, 5 rows x 2 lines, M20 8.8,
// V_Ed = 350 kN): the report prints the gross shear (360*10/1.27)*275/sqrt(3) = 450.06 kN
// against V_0 = 350 kN with its ratio 0.78, the net shear 10*(360 - 5*22) = 2500 mm2 and
// 496.52 kN, and the bending as not needed (2.73*80 = 218.4 <= 360); then the beam web.
TEST_F(QuorlinPlateChecksNote, FinPlateChapterWithFormulaNumbersAndResult)
{
    auto C = MakeConnection<TBeamToGirderColumnEC3>(0, spColumnFlange, 0, 350, 0, [](TBeamToGirderColumnEC3& X) {
        SetISection(*X.Beam, 500, 200, 10.2, 16, 21);
        for (TSteelMaterial* M : X.Materials())
            M->SetGrade(29); // S 275
        X.SinglePlate = true;
        X.Plate->Height = 360;
        X.Plate->Thickness = 10;
        X.Plate->Length = 160;
        X.PlateOffset = 50;
        auto& G = *X.PlateBolts;
        G.SetRows(5);
        G.SetCols(2);
        G.RowSpacing = 70;
        G.ColumnSpacing = 60;
        G.EndDistance = 40;
        G.EdgeDistance = 50;
        G.Bolt->SetDiameter(20);
    });
    const std::string Text = Page<TStrevanColumnNoteEC3>(*C, false);
    EXPECT_TRUE(InOrder(Text, {Id(9301), Id(17), "V<sub>0</sub> = V<sub>Ed</sub> = 350.00", Id(9305),
                               "V<sub>Rd,g</sub> = (h<sub>p</sub>*t<sub>p</sub>/1.27)*f<sub>y</sub>/(√3*γ<sub>M0</sub>)"
                               " = (360.00",
                               "= 450.06", "|350.00", "450.06", "<b>0.78</b>", Id(9306),
                               "A<sub>v,net</sub> = t<sub>p</sub>*(h<sub>p</sub> - n<sub>1</sub>*d<sub>0</sub>)",
                               "(360.00", "5*22.00", "= 2500.00", "= 496.52", "<b>0.70</b>", Id(9307),
                               "z = 80.00", Id(9314), "2.73*z = 2.73*80.00", "218.40", "&le; h<sub>p</sub> = 360.00",
                               Id(9304), Id(9306)}))
        << Text;
    // No bending rows for a deep plate.
    EXPECT_EQ(Count(Text, "M<sub>Rd</sub> = W<sub>el</sub>"), 0u);

    // A short plate on a long lever prints them (130 x 10 of the default, 120 long: z 85).
    auto Short = MakeConnection<TBeamToGirderColumnEC3>(0, spColumnFlange, 0, 100, 0, [](TBeamToGirderColumnEC3& X) {
        X.SinglePlate = true;
        X.Plate->Length = 120;
    });
    const std::string ShortText = Page<TStrevanColumnNoteEC3>(*Short, false);
    EXPECT_TRUE(InOrder(ShortText, {Id(9307), "h<sub>p</sub> = 130.00", "&lt; 2.73*z", Id(9311),
                                    "W<sub>el</sub> = t<sub>p</sub>*h<sub>p</sub><sup>2</sup>/6", Id(9312),
                                    "M<sub>Ed</sub> = V<sub>0</sub>*z", Id(9313), "M<sub>Rd</sub> = W<sub>el</sub>",
                                    "|M<sub>Ed</sub>| &le; M<sub>Rd</sub>"}))
        << ShortText;
    EXPECT_EQ(Count(ShortText, Id(9314)), 0u);
    // The short form keeps the results and the not-needed line.
    EXPECT_TRUE(InOrder(Page<TStrevanColumnNoteEC3>(*C, true), {Id(9301), Id(9308), Id(9309), Id(9314)}));
}

// Bolted angles on both sides print both legs, the support legs first, then the beam web.
TEST_F(QuorlinPlateChecksNote, AngleLegsOnBothSides)
{
    auto C = MakeConnection<TBeamToGirderColumnEC3>(1, spColumnFlange, 0, 100, 0,
                                                    [](TBeamToGirderColumnEC3& X) { X.SingleAngle = false; });
    const std::string Text = Page<TStrevanColumnNoteEC3>(*C, false);
    EXPECT_TRUE(InOrder(Text, {Id(9301), Id(9303), "V<sub>0</sub> = 0.5*V<sub>Ed</sub>", "h<sub>a</sub>*t<sub>a</sub>",
                               Id(9302), "h<sub>a</sub>*t<sub>a</sub>", Id(9304), "t<sub>w</sub>*(h<sub>v</sub>"}))
        << Text;
    // Welded angles have no bolts to check there.
    auto Welded = MakeConnection<TBeamToGirderColumnEC3>(1, spColumnFlange, 0, 100, 0, [](TBeamToGirderColumnEC3& X) {
        X.AngleSupportWelded = X.AngleBeamWelded = true;
    });
    EXPECT_EQ(Count(Page<TStrevanColumnNoteEC3>(*Welded, false), Id(9301)), 0u);
}

// English reports with the real English strings: no line of a fin-plate or web-angle joint of
// either code holds a Polish letter (the weld-section modulus and the stress and tension lines
// printed Polish literals before). The full and the short form, a welded and a bolted joint.
TEST_F(QuorlinPlateChecksNote, EnglishReportsHaveNoPolishLine)
{
    NoteStringsLib = LoadResourceModule(std::filesystem::current_path() / "VedoStrEN.so");
    int Scanned = 0;
    auto Scan = [&](const std::string& Text) {
        ++Scanned;
        size_t Start = 0;
        while (Start < Text.size()) {
            const size_t End = Text.find('\n', Start);
            const std::string Line = Text.substr(Start, End - Start);
            EXPECT_FALSE(HasPolishLetter(Line)) << Line;
            if (End == std::string::npos) break;
            Start = End + 1;
        }
    };
    for (const uint8_t Type : {0, 1})
        for (const bool Welded : {false, true})
            for (const bool Short : {false, true}) {
                SCOPED_TRACE(std::to_string(Type) + (Welded ? " welded" : " bolted") + (Short ? " short" : " full"));
                auto Edit = [&](auto& X) {
                    X.PlateWelded = X.AngleBeamWelded = X.AngleSupportWelded = Welded;
                    X.SinglePlate = X.SingleAngle = true;
                };
                auto EN = MakeConnection<TBeamToGirderColumnEC3>(Type, spColumnFlange, 10, 100, 0,
                                                                 std::function<void(TBeamToGirderColumnEC3&)>(Edit));
                Scan(Page<TStrevanColumnNoteEC3>(*EN, Short));
                auto PN = MakeConnection<TBeamToGirderColumnPN90>(Type, spColumnFlange, 10, 100, 0,
                                                                  std::function<void(TBeamToGirderColumnPN90&)>(Edit));
                Scan(Page<TStrevanColumnNotePN90>(*PN, Short));
            }
    EXPECT_EQ(Scanned, 16);
}
