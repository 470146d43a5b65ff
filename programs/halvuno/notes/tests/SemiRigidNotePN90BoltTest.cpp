// The resistances of one bolt and the end-plate thickness, printed for the hand-worked joint
// the real server calculated. The hand values: M20 8.8 (R_m 830, R_e 660, A_s 245) on an HEB 300
// flange (t 19, f_d 205, edge (300 − 70)/2 = 115) through a plate 135 × 20 (f_d 205, edge
// (135 − 70)/2 = 32.5), w1 70, row spacings 80/180.
#include <gtest/gtest.h>

#include <numbers>
#include <string>

#include "PN90NoteFixture.h"
#include "ResultsOverride.h"

using namespace usterna;

namespace {

class SemiRigidPN90Bolts : public TPN90NoteFixture {};

// The colour of the check row that holds Text.
std::string RowColour(const std::string& Page, const std::string& Text)
{
    const size_t At = Page.find(MarkupToHtml(Text));
    if (At == std::string::npos)
        return "missing";
    const size_t Row = Page.rfind("BGCOLOR=", At);
    return Page.substr(Row + 8, 7);
}

constexpr const char* Green = "#00ff40";
constexpr const char* Red = "#ff3e3e";
constexpr const char* Yellow = "#f2f80e";
constexpr const char* Blue = "#24b8ff";
constexpr const char* Orange = "#ff9e3e";

std::string BoltSection(THTMLNote& Note, THalvunoPN90& J, ISeRiResultsBoltsPN90& Bolts)
{
    TSemiRigidNotePN90 W(Note);
    return Written(Note, [&] {
        W.WriteJointBoltResistances(J.Category, 0, FdOf(J.Column->Material.get()), FdOf(J.Plate->Material.get()),
                                    J.Column->FlangeThickness, J.Plate->Thickness, PN90Bolts(J), Bolts);
    });
}

TEST_F(SemiRigidPN90Bolts, HandJointPrintsEveryResistanceWithTheServersNumbers)
{
    THalvunoPN90 J;
    MakeHandJoint(J);
    TJointResults R = Calculated(J);
    THTMLNote Note("VedoBmp");
    const std::string Page = BoltSection(Note, J, *R.Bolts.Get());

    EXPECT_TRUE(InOrder(Page, {
        Id(60), Id(61), Id(64),
        // min(0.65·830·245, 0.85·660·245) = min(132 177.5; 137 445).
        Line(Format("S{Rt} = min[0.65*R{m}*A{s}; 0.85*R{e}*A{s}] = min[0.65*%s*%s; 0.85*%s*%s] = %s",
                    U(qStress, 830), U(qArea, 245), U(qStress, 660), U(qArea, 245), U(qForce, 132177.5))),
        Id(62), Id(258),
        // The shank in the shear plane: π·20²/4 = 314.16.
        Line(Format("A{v} = 0.25*@p*d{^2} = 0.25*%s*(%s){^2} = %s", U(qRatio, std::numbers::pi), U(qLength, 20),
                    U(qArea, 314.16))),
        Id(65),
        // 0.45·1·830·314.16 = 117 339.
        Line(Format("S{Rv} = 0.45*m*R{m}*A{v} = 0.45*1*%s*%s = %s", U(qStress, 830), U(qArea, 314.16),
                    U(qForce, 117339))),
        Id(63), Id(120), Picture(803), Id(67),
        // min(115/20; 70/20 − 0.75; 2.5) = 2.5.
        Line(Format("@a{^|} = min[a{1min}/d; (min[a{^`}{i}; w{1}]/d)-0.75; 2.5] = min[%s/%s; (min[%s; %s]/%s)-0.75; "
                    "2.5] = %s",
                    U(qLength, 115), U(qLength, 20), U(qLength, 80), U(qLength, 70), U(qLength, 20), U(qRatio, 2.5))),
        Line("@a{^|} @> 0"), Id(66),
        // 2.5·205·20·19 = 194 750.
        Line(Format("S{^|}{Rb} = @a{^|}*f{d}*d*@St{i} = %s*%s*%s*%s = %s", N(qRatio, 2.5), U(qStress, 205),
                    U(qLength, 20), U(qLength, 19), U(qForce, 194750))),
        Id(119), Picture(805), Id(67),
        // min(32.5/20; 70/20 − 0.75; 2.5) = 1.625.
        Line(Format("@a{^||} = min[a{1min}/d; (min[a{^`}{i}; w{1}]/d)-0.75; 2.5] = min[%s/%s; (min[%s; %s]/%s)-0.75; "
                    "2.5] = %s",
                    U(qLength, 32.5), U(qLength, 20), U(qLength, 80), U(qLength, 70), U(qLength, 20),
                    U(qRatio, 1.625))),
        // 1.625·205·20·20 = 133 250.
        Line(Format("S{^||}{Rb} = @a{^||}*f{d}*d*@St{i} = %s*%s*%s*%s = %s", N(qRatio, 1.625), U(qStress, 205),
                    U(qLength, 20), U(qLength, 20), U(qForce, 133250))),
    })) << Page;
    // Category D: no joint-opening resistance.
    EXPECT_FALSE(Has(Page, Id(319))) << Page;
    EXPECT_FALSE(Has(Page, Line("S{Rr}")));
    // Both factors are above the recommended 1.5.
    EXPECT_EQ(RowColour(Page, "@a{^|} @> 0"), Green);
    EXPECT_EQ(RowColour(Page, "@a{^||} @> 0"), Green);
    // The plate's distances with their least.
    EXPECT_TRUE(Has(Page, Line("a{1min} = min[ a{11}; a{12}; a{21} ] = " + U(qLength, 32.5)))) << Page;
}

TEST_F(SemiRigidPN90Bolts, JointOpeningLineFollowsTheCategoryAndTheLoadType)
{
    const struct
    {
        uint8_t Category, LoadType;
        std::string Expected; // empty: no line and no text 319
    } Cases[] = {
        {3, 0, ""},
        {3, 1, ""},
        // 0.85·132 177.5 = 112 350.9; 0.6·132 177.5 = 79 306.5.
        {4, 0, Format("S{Rr} = 0.85*S{Rt} = 0.85*%s = %s", U(qForce, 132177.5), U(qForce, 112350.9))},
        {5, 0, Format("S{Rr} = 0.85*S{Rt} = 0.85*%s = %s", U(qForce, 132177.5), U(qForce, 112350.9))},
        {4, 1, Format("S{Rr} = 0.6*S{Rt} = 0.6*%s = %s", U(qForce, 132177.5), U(qForce, 79306.5))},
        {5, 1, Format("S{Rr} = 0.6*S{Rt} = 0.6*%s = %s", U(qForce, 132177.5), U(qForce, 79306.5))},
    };
    for (const auto& Case : Cases) {
        THalvunoPN90 J;
        MakeHandJoint(J);
        J.Category = Case.Category;
        PN90Bolt(J).LoadType = Case.LoadType;
        TJointResults R = Calculated(J);
        THTMLNote Note("VedoBmp");
        const std::string Page = BoltSection(Note, J, *R.Bolts.Get());
        const std::string Tag = "category " + std::to_string(Case.Category) + " load " + std::to_string(Case.LoadType);
        if (Case.Expected.empty()) {
            EXPECT_FALSE(Has(Page, Id(319))) << Tag;
        } else {
            EXPECT_TRUE(InOrder(Page, {Id(64), Id(319), Line(Case.Expected), Id(62)})) << Tag << "\n" << Page;
        }
    }
}

// The server receives a 10.9 bolt as GRADE_10_9 by its class name, from the PN-90 row (index
// 8) and from the EN row (index 16) alike, and then shears 0.8·A_s: the report prints that
// area for both rows, and S_Rv = 0.45·R_m·A_v gives the server's value.
TEST_F(SemiRigidPN90Bolts, ThreadShearAreaFollowsTheClassNameTheServerIsSent)
{
    const struct
    {
        uint8_t Class;
        double Rm, Av;
        std::string AvLine;
    } Cases[] = {
        {7, 830, 245, Format("A{v} = A{s} = %s", U(qArea, 245))},
        {8, 1040, 196, Format("A{v} = 0.8*A{s} = 0.8*%s = %s", U(qArea, 245), U(qArea, 196))},
        {16, 1000, 196, Format("A{v} = 0.8*A{s} = 0.8*%s = %s", U(qArea, 245), U(qArea, 196))},
    };
    for (const auto& Case : Cases) {
        THalvunoPN90 J;
        MakeHandJoint(J);
        PN90Bolt(J).SetBoltClass(Case.Class);
        PN90Bolt(J).ShearPart = 1;
        TJointResults R = Calculated(J);
        THTMLNote Note("VedoBmp");
        const std::string Page = BoltSection(Note, J, *R.Bolts.Get());
        const std::string Tag = "class " + std::to_string(Case.Class);
        EXPECT_TRUE(InOrder(Page, {Id(258), Line(Case.AvLine), Id(65),
                                   Line(Format("S{Rv} = 0.45*m*R{m}*A{v} = 0.45*1*%s*%s = %s", U(qStress, Case.Rm),
                                               U(qArea, Case.Av), U(qForce, 0.45 * Case.Rm * Case.Av)))}))
            << Tag << "\n" << Page;
        // Thread in the shear plane: both bearing lines with 0.7.
        EXPECT_TRUE(Has(Page, Line("S{^|}{Rb} = @a{^|}*f{d}*0.7*d*@St{i} = "))) << Tag;
        EXPECT_TRUE(Has(Page, Line("S{^||}{Rb} = @a{^||}*f{d}*0.7*d*@St{i} = "))) << Tag;
    }
}

// A factor above 1.5 is green, 1.5 itself and below are yellow, 0 and below red; the lines of a
// layout with a row of four show w2.
TEST_F(SemiRigidPN90Bolts, BearingFactorRowsAndTheFourBoltForm)
{
    THalvunoPN90 J;
    MakeHandJoint(J);
    TJointResults R = Calculated(J);
    const struct
    {
        double Alpha;
        const char* Colour;
    } Cases[] = {{2.5, Green}, {1.5000001, Green}, {1.5, Yellow}, {1.2, Yellow}, {0.01, Yellow}, {0, Red}, {-1, Red}};
    for (const auto& Case : Cases) {
        semirigidtest::TOverrides O;
        O.Values["alpha1"] = O.Values["alpha2"] = Case.Alpha;
        semirigidtest::TBoltsStandIn Bolts(O, *R.Bolts.Get());
        THTMLNote Note("VedoBmp");
        const std::string Page = BoltSection(Note, J, Bolts);
        EXPECT_EQ(RowColour(Page, "@a{^|} @> 0"), Case.Colour) << Case.Alpha;
        EXPECT_EQ(RowColour(Page, "@a{^||} @> 0"), Case.Colour) << Case.Alpha;
        EXPECT_EQ(O.References, 0);
    }

    PN90Bolts(J).BoltsInRow.SetItem(1, 4);
    THTMLNote Note("VedoBmp");
    const std::string Page = BoltSection(Note, J, *R.Bolts.Get());
    for (const char* Sign : {"|", "||"})
        EXPECT_TRUE(Has(Page, Line(Format("@a{^%s} = min[a{1min}/d; (min[a{^`}{i}; w{1}; w{2}]/d)-0.75; 2.5] = "
                                          "min[%s/%s; (min[%s; %s; %s]/%s)-0.75; 2.5]",
                                          Sign, U(qLength, std::string(Sign) == "|" ? 115 : 32.5), U(qLength, 20),
                                          U(qLength, 80), U(qLength, 70), U(qLength, 30), U(qLength, 20)))))
            << Sign << "\n" << Page;
}

TEST_F(SemiRigidPN90Bolts, ColumnWebPrintsItsOwnTextAndPicture)
{
    THalvunoPN90 J;
    MakeHandJoint(J);
    TJointResults R = Calculated(J);
    THTMLNote Note("VedoBmp");
    TSemiRigidNotePN90 W(Note);
    const std::string Page = Written(Note, [&] {
        W.WriteJointBoltResistances(3, 1, 205, 205, 11, 20, PN90Bolts(J), *R.Bolts.Get());
    });
    EXPECT_TRUE(InOrder(Page, {Id(121), Picture(2117), Line("S{^|}{Rb}"), Id(119), Picture(805)})) << Page;
    EXPECT_FALSE(Has(Page, Id(120)));
    // The thickness the caller passes is the one printed.
    EXPECT_TRUE(Has(Page, U(qLength, 11) + " = ")) << Page;
}

// The hand values of the server's tests: c = 324.65 − 294.65 − √2·7 − 11 = 9.1005;
// b_s = 2·(c + d) = 58.20 since 135/2 = 67.5 is not less; t_min1 = 1.2·√(9.1005·132 177.5 /
// (58.201·205)) = 12.049; t_min2 = 20·∛0.83 = 18.796; β = max(1; 2.67 − 20/18.796) = 1.6059.
TEST_F(SemiRigidPN90Bolts, EndPlateThicknessOfTheHandJoint)
{
    THalvunoPN90 J;
    MakeHandJoint(J);
    TJointResults R = Calculated(J);
    THTMLNote Note("VedoBmp");
    TSemiRigidNotePN90 W(Note);
    const std::string Page = Written(Note, [&] { W.WriteEndPlateThickness(*J.Plate, PN90Bolts(J), *R.Plate.Get()); });
    EXPECT_TRUE(InOrder(Page, {
        Id(315), Line("c = " + U(qLength, 9.1005)), Id(313),
        Line(Format("b{s} = 2*(c+d) = 2*(%s+%s) = %s", U(qLength, 9.1005), U(qLength, 20), U(qLength, 58.201))),
        Line(Format("t{min1} = 1.2 *@Ö[ (c*S{Rt})/(b{s}*f{d}) ] = 1.2 * @Ö[ (%s*%s)/(%s*%s) ] = %s", U(qLength, 9.1005),
                    U(qForce, 132177.5), U(qLength, 58.201), U(qStress, 205), U(qLength, 12.049))),
        Line(Format("t{min2} = d * {^3}@Ö[R{m}/1000] = %s * {^3}@Ö[%s/1000] = %s", U(qLength, 20), U(qStress, 830),
                    U(qLength, 18.796))),
        Line("Minimalna grubość blachy czołowej"),
        Line(Format("t{min} = max(t{min1}, t{min2}) = max(%s; %s) = %s", U(qLength, 12.049), U(qLength, 18.796),
                    U(qLength, 18.796))),
        Line("t{p} @ł t{min}"), Id(314),
        Line(Format("@b = max(1; 2.67-t{p}/t{min}) = max(1; 2.67-%s/%s) = %s", U(qLength, 20), U(qLength, 18.796),
                    U(qRatio, 1.6059))),
    })) << Page;
    EXPECT_EQ(RowColour(Page, "t{p} @ł t{min}"), Blue);
    EXPECT_FALSE(Has(Page, Line("1.62*t{min1}")));
    EXPECT_FALSE(Has(Page, Line("1.25*t{min2}")));

    // A plate of 12: the check fails, and β = 2.67 − 12/18.796 = 2.0316.
    J.Plate->SetPlateThickness(12);
    R = Calculated(J);
    const std::string Thin = Written(Note, [&] { W.WriteEndPlateThickness(*J.Plate, PN90Bolts(J), *R.Plate.Get()); });
    EXPECT_EQ(RowColour(Thin, "t{p} @ł t{min}"), Orange);
    EXPECT_TRUE(Has(Thin, Line(Format("= max(1; 2.67-%s/%s) = %s", U(qLength, 12), U(qLength, 18.796),
                                      U(qRatio, 2.0316)))))
        << Thin;

    // Dynamic loads: the 1.62 and 1.25 checks and t_min = max(1.62·12.049; 1.25·18.7957) = 23.4947.
    J.Plate->SetPlateThickness(20);
    PN90Bolt(J).LoadType = 1;
    R = Calculated(J);
    const std::string Dynamic =
        Written(Note, [&] { W.WriteEndPlateThickness(*J.Plate, PN90Bolts(J), *R.Plate.Get()); });
    EXPECT_TRUE(InOrder(Dynamic, {
        Line(Format("1.62*t{min1} = 1.62*%s = %s", U(qLength, 12.049), U(qLength, 1.62 * 12.049))),
        Line(Format("1.25*t{min2} = 1.25*%s = %s", U(qLength, 18.796), U(qLength, 23.4947))),
        Line(Format("t{min} = max(1.62*t{min1}, 1.25*t{min2}) = max(1.62*%s; 1.25*%s) = %s", U(qLength, 12.049),
                    U(qLength, 18.796), U(qLength, 23.4947))),
    })) << Dynamic;
    EXPECT_EQ(RowColour(Dynamic, "t @ł 1.62*t{min1}"), Blue);   // 20 ≥ 19.52
    EXPECT_EQ(RowColour(Dynamic, "t @ł 1.25*t{min2}"), Orange); // 20 < 23.50
}

TEST_F(SemiRigidPN90Bolts, EndPlateShortFormShowsTheServersMinimumAndBeta)
{
    THalvunoPN90 J;
    MakeHandJoint(J);
    TJointResults R = Calculated(J);
    THTMLNote Note("VedoBmp");
    TSemiRigidNotePN90 W(Note);
    const std::string Page = Written(Note, [&] { W.WriteEndPlateThicknessShort(*R.Plate.Get()); });
    EXPECT_TRUE(InOrder(Page, {Id(314), Line("t{min}") + " = " + Line(U(qLength, 18.796)), "[6.2.4.3 (a)]", Id(314),
                               Line("@b") + " = " + Line(U(qRatio, 1.6059)), "[6.2.4.3 (84)]"}))
        << Page;
}

// A failing read ends the section with the server's error, and the references the section took
// are given back.
TEST_F(SemiRigidPN90Bolts, AFailingReadThrowsAndReleasesWhatWasTaken)
{
    THalvunoPN90 J;
    MakeHandJoint(J);
    TJointResults R = Calculated(J);
    for (const char* Member : {"SRt", "SRb2", "Row.omegatM", "Rows"}) {
        semirigidtest::TOverrides O;
        O.Failing = Member;
        O.Fail = 2;
        semirigidtest::TBoltsStandIn Bolts(O, *R.Bolts.Get());
        THTMLNote Note("VedoBmp");
        TSemiRigidNotePN90 W(Note);
        EXPECT_THROW(
            {
                W.WriteJointBoltResistances(3, 0, 205, 205, 19, 20, PN90Bolts(J), Bolts);
                W.WriteJointBoltResistances(3, 0, 205, 205, 19, 20, PN90Bolts(J), Bolts);
                W.WriteJointMomentDesignCheck(3, 0, 100e6, 0, 0, *J.BracketUp, *J.BracketLow, *J.Beam, Bolts);
                W.WriteJointMomentDesignCheck(3, 0, 100e6, 0, 0, *J.BracketUp, *J.BracketLow, *J.Beam, Bolts);
            },
            vcom::ComError)
            << Member;
        EXPECT_EQ(O.References, 0) << Member;
    }
}

} // namespace
