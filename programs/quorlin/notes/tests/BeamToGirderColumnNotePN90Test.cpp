// The PN-90 report of the beam connection: the loads tables, the report's own checks of the
// notched end and the column web, which chapters a connection writes, and that every force a
// chapter prints is the force its check receives and the calculation stored.
#include "NotePN90Fixture.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>

#include "Numbers.h"

namespace
{

class QuorlinNotePN90 : public TNotePN90Fixture
{
};

// Sees every check row with its raw arguments.
class TCheckTexts : public TCheckObserver
{
public:
    std::vector<std::string> Texts;
    std::vector<double> Left;
    void OnCheck(const std::string& Text, uint8_t, double L, double, double, bool, bool) override
    {
        Texts.push_back(Text);
        Left.push_back(L);
    }
    bool Has(const std::string& Text) const { return std::find(Texts.begin(), Texts.end(), Text) != Texts.end(); }
};

// Design loads of every force test: three magnitudes no slot shares.
constexpr double kN = 12, kV = 34, kM = 5.6; // kN, kN, kNm

TBeamLoads& LoadsOf(TBeamToGirderColumn& C) { return static_cast<TBeamLoads&>(*C.Loads); }

} // namespace

// --- loads -----------------------------------------------------------------------------------

TEST_F(QuorlinNotePN90, LoadsTablesByCategoryAndSupportPosition)
{
    struct TCase
    {
        uint8_t Position, Category;
        std::vector<uint16_t> Pictures; // in page order
    };
    const TCase Cases[] = {
        {spGirderWeb, 0, {615}},
        {spGirderWeb, 1, {615, 616}},
        {spColumnFlange, 1, {619, 620}},
        {spColumnWeb, 1, {623, 624}},
        {spColumnWeb, 2, {623}}, // only category B has the characteristic table
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(std::to_string(Case.Position) + "/" + std::to_string(Case.Category));
        TBeamToGirderColumnPN90 C;
        C.SupportPosition = Case.Position;
        C.Category = Case.Category;
        LoadsOf(C).Nd = 12e3;
        TStrevanColumnNotePN90 Report(C, false, false, false);
        const size_t Start = Report.Note.Lines.size();
        Report.WriteLoads();
        const auto& Lines = Report.Note.Lines;

        std::vector<uint16_t> Shown;
        size_t Rows = 0, ThreeRows = 0;
        for (size_t I = Start; I < Lines.size(); ++I) {
            Rows += Lines[I].rfind("<td width=\"20%\">", 0) == 0;
            ThreeRows += Lines[I].find("rowspan=\"3\"") != std::string::npos;
            EXPECT_EQ(Lines[I].find("rowspan=\"4\""), std::string::npos);
            for (const uint16_t Id : {615, 616, 619, 620, 623, 624})
                if (Lines[I].find("img src=\"./imgVedoBmp_" + std::to_string(Id) + ".bmp\"") != std::string::npos)
                    Shown.push_back(Id);
        }
        EXPECT_EQ(Shown, Case.Pictures);
        EXPECT_EQ(Rows, 3 * Case.Pictures.size());
        EXPECT_EQ(ThreeRows, Case.Pictures.size());
        EXPECT_EQ(Has(Report.Note, Id(257)), Case.Category == 1);
        // The second table closes with a break; the first one alone does not.
        EXPECT_EQ(Lines.back() == "<br>", Case.Category == 1);
        EXPECT_TRUE(Has(Report.Note, "<td width=\"15%\">" + Units->FormatValue(qForce, 12e3) + "</td>"));
        EXPECT_TRUE(Has(Report.Note, "<td width=\"8%\">" + MarkupToHtml("N{d} =") + "</td>"));
    }
}

TEST_F(QuorlinNotePN90, LoadsOfAnotherPositionHaveNoPicture)
{
    TBeamToGirderColumnPN90 C;
    C.SupportPosition = 2;
    TStrevanColumnNotePN90 Report(C, false, false, false);
    Report.WriteLoads();
    EXPECT_FALSE(Has(Report.Note, "<img"));
}

// --- the notched end -------------------------------------------------------------------------

namespace
{
// A notched end with round numbers; V_R = 100 kN.
TResultsProfileWithCutsPN90 NotchRecord()
{
    TResultsProfileWithCutsPN90 R;
    R.ClearValues();
    R.A = 2000;
    R.A_v = 1200;
    R.W_y = 150e3;
    R.Alpha_p = 1.1;
    R.Phi_pv = 1;
    R.V_R = 100e3;
    R.M_R = 30e6;
    R.M_RV = 28e6;
    R.N_Rt = 400e3;
    R.V_RN = 95e3;
    R.I_y = 20e6;
    R.I_V = 8e6;
    R.RatioV = 0.45;
    R.RatioM = 0.3;
    R.RatioMRV = 0.32;
    R.RatioVM = 0.29;
    R.RatioN = 0.05;
    R.RatioMN = 0.35;
    R.RatioMRVN = 0.37;
    return R;
}
} // namespace

TEST_F(QuorlinNotePN90, NotchTensionPartOnlyUnderTension)
{
    const double Cases[] = {0, -50e3, 1e-12, 20e3};
    for (const double N0 : Cases)
        for (const bool Short : {true, false}) {
            SCOPED_TRACE(std::to_string(N0) + (Short ? " short" : " full"));
            TBeamToGirderColumnPN90 C;
            TStrevanColumnNotePN90 Report(C, false, false, Short);
            TCheckTexts Checks;
            Report.Note.CheckObserver = &Checks;
            const auto R = NotchRecord();
            if (Short)
                Report.WriteNotchCheckShort(R, N0, 45e3, 9e6);
            else
                Report.WriteNotchCheck(R, N0, 45e3, 9e6, 200, 6.6, 215);
            const bool Tension = N0 > 1e-11;
            EXPECT_EQ(Checks.Has("N{0}/N{Rt} @Ł 1"), Tension);
            EXPECT_EQ(Checks.Has("[M{0}/M{R} + N{0}/N{Rt}] @Ł 1"), Tension);
            EXPECT_EQ(Checks.Has("[M{0}/M{RV} + N{0}/N{Rt}] @Ł 1"), Tension);
            EXPECT_EQ(Has(Report.Note, "[9318]"), Tension && !Short);
            // The short form always shows the reduced resistance.
            if (Short) {
                EXPECT_TRUE(Checks.Has("|M{0}| @Ł M{RV}"));
            }
        }
}

TEST_F(QuorlinNotePN90, NotchShearReductionLineAndCheck)
{
    struct TCase
    {
        const char* Name;
        double V0, TopCut, BottomCut;
        uint8_t NotchClass;
        int Formula; // 0 none, 6 the 1.1-0.3 line, 3 the I_V/I_y line
        bool Check;
    };
    // V_R = 100 kN: the limits are 30 kN and 60 kN.
    const TCase Cases[] = {
        {"equal notches, class 1, between the limits", 45e3, 20, 20, 1, 0, true},
        {"equal notches, class 2, above 0.6 V_R", 70e3, 20, 20, 2, 6, true},
        {"equal notches, class 3", 45e3, 20, 20, 3, 3, true},
        {"unequal notches", 45e3, 20, 0, 1, 3, true},
        {"uplift on unequal notches", -45e3, 20, 0, 1, 3, true},
        {"below 0.3 V_R", 20e3, 20, 0, 1, 0, false},
        {"exactly 0.6 V_R", 60e3, 20, 20, 1, 0, true},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TBeamToGirderColumnPN90 C;
        C.SupportPosition = spGirderWeb;
        C.Notch->TopDepth = Case.TopCut;
        C.Notch->BottomDepth = Case.BottomCut;
        C.Notch->CutLength = 70;
        TStrevanColumnNotePN90 Report(C, false, false, false);
        TCheckTexts Checks;
        Report.Note.CheckObserver = &Checks;
        auto R = NotchRecord();
        R.NotchClass = Case.NotchClass;
        Report.WriteNotchCheck(R, 0, Case.V0, 9e6, 200, 6.6, 215);
        EXPECT_EQ(Has(Report.Note, MarkupToHtml("M{RV}= M{R} * [1.1-0.3*(V{0}/V{R}){^2}]")), Case.Formula == 6);
        EXPECT_EQ(Has(Report.Note, MarkupToHtml("M{RV}= M{R} * [1-(I{V}/I{y})*(V{0}/V{R}){^2}]")), Case.Formula == 3);
        EXPECT_EQ(Checks.Has("|M{0}| @Ł M{RV}"), Case.Check);
        EXPECT_EQ(Has(Report.Note, Id(201)), Case.Check);
    }
}

// h_v = 577.5 with t_wb 6.6 and f_db 215: lambda_p in shear = 87.5/70 = 1.25, phi_pv = 0.8. The
// record's Lambda_p (2.0 here) is the bending value of a web slender in bending as well, and
// the shear lines never show it.
TEST_F(QuorlinNotePN90, NotchShearBucklingLinesByWebClass)
{
    for (const uint8_t WebClass : {1, 4}) {
        SCOPED_TRACE(int(WebClass));
        TBeamToGirderColumnPN90 C;
        TStrevanColumnNotePN90 Report(C, false, false, false);
        auto R = NotchRecord();
        R.WebClass = WebClass;
        R.Lambda_p = 2.0;
        R.Phi_pv = WebClass == 4 ? 0.8 : 1.0;
        Report.WriteNotchCheck(R, 0, 45e3, 9e6, 577.5, 6.6, 215);
        const bool Slender = WebClass == 4;
        EXPECT_EQ(Has(Report.Note, Id(198)), Slender);
        EXPECT_EQ(HasFormula(Report.Note, "@j{pv} = " + F(qRatio, 1.0)), !Slender);
        EXPECT_EQ(HasFormula(Report.Note, "@j{pv} = min(1.0, 1/@l{p}) = min(1.0, 1/" + F(qRatio, 1.25) +
                                              ") = " + F(qRatio, 0.8)),
                  Slender);
    }
}

// The notched end of the fin plate at a girder (IPE270, f_d 215, V = 100 kN, l = 70), calculated,
// then printed: every line below is worked by hand from the section.
//  - both flanges cut (30/20): h_w = 220, A_v = 1452; lambda_p in shear 220/6.6/70 = 0.47619,
//    phi_pv 1; V_R = 0.9*0.58*1452*215 = 162 957.96 N (the web alone keeps 0.9);
//    W_y = 220^2*6.6/6 = 53 240; under M_n alone psi' = 0, kappa = 2.2, alpha = 0.5, the web
//    (33.33 > 42/2.2) is of class 4 in bending: lambda_p = 33.33*2.2/56 = 1.30952 (the value
//    the record keeps), phi_p = 0.8*1.30952^-1.6 = 0.51965, M_R = phi_p*53 240*215 = 5 948 193.
//  - the top flange cut (20/0): h_w = 270 - 20 - 10.2 = 239.8 > 25*6.6, lambda_p in shear
//    239.8/6.6/70 = 0.51905; V_R = 0.58*1582.68*215 = 197 360.2 N.
//  - a shallow top cut (5/0), both flanges left: h_w = 249.6, class 1 in shear and bending;
//    A = 5.2*135 + 10.2*135 + 249.6*6.6 = 3726.36, y = 110.9987 from the bottom, I = 41 048 975,
//    top fibre 154.0013, W_y = I/154.0013 = 266 549.53, M_R = 266 549.53*215 = 57 308 148.6.
TEST_F(QuorlinNotePN90, NotchLinesGiveTheirResults)
{
    const std::string Root = "@Ö";
    const auto Lambda = [&](double hw, double L) {
        return "@l{p} = min( 5.0, (h{w}/t{wb})*(0.8/56)*" + Root + "[f{db}/215] ) = min( 5.0, (" +
               F(qLength, hw) + "/" + F(qLength, 6.6) + ")*(0.8/56)*" + Root + "[" + F(qStress, 215) +
               "/215] ) = " + F(qRatio, L);
    };
    const auto PhiPv = [&](double L) {
        return "@j{pv} = min(1.0, 1/@l{p}) = min(1.0, 1/" + F(qRatio, L) + ") = " + F(qRatio, 1.0);
    };
    const auto ShearR = [&](bool WebOnly, double Av, double VR) {
        return std::string(WebOnly ? "V{R} = 0.9*0.58*@j{pv}*A{v}*f{db} = 0.9*0.58*"
                                   : "V{R} = 0.58*@j{pv}*A{v}*f{db} = 0.58*") +
               F(qRatio, 1.0) + "*" + F(qArea, Av) + "*" + F(qStress, 215) + " = " + F(qForce, VR);
    };
    struct TCase
    {
        const char* Name;
        double TopCut, BottomCut;
        uint8_t WebClass;
        std::vector<std::string> Lines;
    };
    const TCase Cases[] = {
        {"web alone",
         30,
         20,
         4,
         {Lambda(220, 0.47619), PhiPv(0.47619), ShearR(true, 1452, 162957.96),
          "W{y} = (h{v}{^2}*t{wb})/6 = ((" + F(qLength, 220) + "){^2}*" + F(qLength, 6.6) + ")/6 = " +
              F(qModulus, 53240),
          "M{R}= @j{p}*W{y}*f{db} = " + F(qRatio, 0.51965) + "*" + F(qModulus, 53240) + "*" + F(qStress, 215) +
              " = " + F(qMoment, 5948193)}},
        {"top flange cut",
         20,
         0,
         4,
         {Lambda(239.8, 0.51905), PhiPv(0.51905), ShearR(false, 1582.68, 197360.2)}},
        {"both flanges left",
         5,
         0,
         1,
         {"@j{pv} = " + F(qRatio, 1.0), ShearR(false, 1647.36, 205425.79),
          "M{R}= W{y}*f{db} = " + F(qModulus, 266549.53) + "*" + F(qStress, 215) + " = " +
              F(qMoment, 57308148.6)}},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        auto C = Calculated(0, spGirderWeb, 0, 100, 0, [&](TBeamToGirderColumnPN90& X) {
            X.Notch->TopDepth = Case.TopCut;
            X.Notch->BottomDepth = Case.BottomCut;
            X.Notch->CutLength = 70;
        });
        const auto& NE = C->Results->NotchedEndResults();
        ASSERT_EQ(NE.WebClass, Case.WebClass);
        if (Case.TopCut == 30) {
            EXPECT_NEAR(NE.Lambda_p, 1.30952, 1e-5);
            EXPECT_NEAR(NE.M_R, 5948193, 1);
        }
        TStrevanColumnNotePN90 Report(*C, false, false, false);
        Report.WriteNotchCheck(NE, 0, 100e3, NE.M_n, NE.A_v / 6.6, 6.6, 215);
        for (const auto& Line : Case.Lines)
            EXPECT_TRUE(HasFormula(Report.Note, Line)) << Line;
        // The plastic reserve is not taken, so alpha_p is never printed as a factor of M_R.
        EXPECT_FALSE(Has(Report.Note, MarkupToHtml("M{R}= @a{p}")));
    }
}

// One welded L80 leg (l = 130, a = 4) on IPE270, N = 20 kN, V = +-100 kN, worked by hand in the
// calculation's test: the group takes tau_N = 20 000/1160 = 17.241, sigma_M = 2 447 241/11 266.7
// = 217.211 on W_s = 4*130^2/6, sigma_perp = (234.452 + 17.241 + 37.910)/sqrt2 = 204.780 and
// tau_par = 86.207 + 32.321 = 118.528. Each line prints the numbers that give its result, the
// uplift's as well.
TEST_F(QuorlinNotePN90, SupportAngleWeldLinesGiveTheirResults)
{
    const auto S = [](double Value) { return F(qStress, Value); };
    for (const double VkN : {100.0, -100.0}) {
        SCOPED_TRACE(VkN);
        auto C = Calculated(1, spColumnFlange, 20, VkN, 0, [](TBeamToGirderColumnPN90& X) {
            X.SingleAngle = true;
            X.AngleLength = 130;
            X.AngleSupportWelded = true;
            X.AngleSupportWeld->Throat = 4;
        });
        const auto& SW = C->Results->SupportWeldResults();
        ASSERT_EQ(SW.Method, TWeldCheckMethod::GroupWithNormal);
        TStrevanColumnNotePN90 Report(*C, false, false, false);
        Report.WriteResults();
        EXPECT_TRUE(HasFormula(Report.Note, "@t{N} = N{0}/A{s} = " + F(qForce, 20e3) + "/" + F(qArea, 1160) + " = " +
                                                S(17.241)));
        EXPECT_TRUE(HasFormula(Report.Note, "@s{M} = M{0}/W{s} = " + F(qMoment, std::copysign(2447241.4, VkN)) +
                                                "/" + F(qModulus, 11266.667) + " = " + S(std::copysign(217.211, VkN))));
        EXPECT_TRUE(HasFormula(Report.Note, "@s{@^}=@s/@Ö2+(|@t{Fx}|+|@t{Mx}|)/@Ö2=" + S(234.452) + "/@Ö2+(" +
                                                S(17.241) + "+" + S(37.910) + ")/@Ö2 = " + S(204.780)));
        EXPECT_TRUE(HasFormula(Report.Note, "@t{II}=|@t{Fz}|+|@t{Mz}|=" + S(86.207) + "+" + S(32.321) + " = " +
                                                S(118.528)));
    }
}

// --- the column web --------------------------------------------------------------------------

TEST_F(QuorlinNotePN90, ColumnWebTensionOnlyForAPullingFlange)
{
    struct TCase
    {
        double P;
        bool Tension;
    };
    const TCase Cases[] = {{50e3, true}, {0, false}, {-50e3, false}};
    for (const auto& Case : Cases)
        for (const bool Short : {true, false}) {
            SCOPED_TRACE(std::to_string(Case.P) + (Short ? " short" : " full"));
            TBeamToGirderColumnPN90 C;
            C.SupportPosition = spColumnFlange;
            TStrevanColumnNotePN90 Report(C, false, false, Short);
            TCheckTexts Checks;
            Report.Note.CheckObserver = &Checks;
            TResultsProfileWebPN90 R;
            R.P = Case.P;
            R.c = 17.07;
            R.P_Rf = 300e3;
            R.P_Rw = 250e3;
            if (Short)
                Report.WriteColumnWebCheckShort(R);
            else
                Report.WriteColumnWebCheck('u', R, Case.P, 10, 5);
            ASSERT_EQ(Checks.Texts.size(), 1u);
            EXPECT_EQ(Checks.Texts[0], Case.Tension ? "P{t} @Ł P{R,f}" : "|P{c}| @Ł P{R,w}");
            EXPECT_EQ(Has(Report.Note, Id(400)), !Case.Tension && !Short);
            EXPECT_EQ(Has(Report.Note, Case.Tension ? "(98)" : "(99)"), Short);
        }
}

// c = t_p + 2*a_cp/sqrt(2) = 10 + 7.071 = 17.07 mm, as the calculation stores it.
TEST_F(QuorlinNotePN90, ColumnWebSpreadIsTheRecordsOne)
{
    auto C = Calculated(10, spColumnFlange, kN, kV, kM, [](TBeamToGirderColumnPN90& C) {
        C.UpperCoverPlate->Thickness = 10;
        C.UpperCoverSupportWeld->Throat = 5;
    });
    const auto& R = C->Results->UpperColumnWebResults();
    EXPECT_NEAR(R.c, 17.0711, 1e-4);
    TStrevanColumnNotePN90 Report(*C, false, false, false);
    Report.WriteResults();
    EXPECT_TRUE(HasFormula(Report.Note, "c = t{pu}+2*a{cpu}/@Ö2 = " + F(qLength, 10) + "+2*" + F(qLength, 5) +
                                            "/@Ö2 = " + F(qLength, R.c)));
    EXPECT_NE(F(qLength, R.c).find("17.07"), std::string::npos);
}

// --- which chapters a connection writes ------------------------------------------------------

TEST_F(QuorlinNotePN90, ChaptersOfTheConnection)
{
    struct TCase
    {
        const char* Name;
        uint8_t Type, Position;
        std::function<void(TBeamToGirderColumnPN90&)> Edit;
        std::vector<int> Present, Absent; // report-string ids of chapters and headings
    };
    const TCase Cases[] = {
        {"bolted fin plate", 0, spColumnFlange, {}, {107, 204, 17, 13, 203}, {148, 206, 402}},
        {"welded fin plate, bolted cover plates", 10, spColumnFlange,
         [](TBeamToGirderColumnPN90& C) { C.PlateWelded = true; }, {148, 152, 153, 204, 158, 159, 402},
         {107, 203, 17}},
        {"girder without a notch", 0, spGirderWeb, {}, {107}, {206}},
        {"girder, top notch only", 0, spGirderWeb,
         [](TBeamToGirderColumnPN90& C) {
             C.Notch->TopDepth = 30;
             C.Notch->CutLength = 80;
         },
         {206}, {}},
        {"column web", 10, spColumnWeb, {}, {152, 153}, {402}},
        {"column flange, both web stiffeners", 10, spColumnFlange,
         [](TBeamToGirderColumnPN90& C) { C.UpperWebStiffener = C.LowerWebStiffener = true; }, {204}, {402}},
        {"bolted angles", 1, spColumnFlange, {}, {102, 105, 204, 16, 203, 254}, {145, 146, 255}},
        {"bolted angles, category B", 1, spColumnFlange, [](TBeamToGirderColumnPN90& C) { C.Category = 1; },
         {102, 105, 254, 255}, {}},
        {"welded angles", 1, spGirderWeb,
         [](TBeamToGirderColumnPN90& C) { C.AngleSupportWelded = C.AngleBeamWelded = true; }, {138, 146},
         {99, 105, 204, 203}},
    };
    for (const auto& Case : Cases)
        for (const bool Short : {false, true}) {
            SCOPED_TRACE(std::string(Case.Name) + (Short ? " short" : " full"));
            auto C = Calculated(Case.Type, Case.Position, kN, kV, kM, Case.Edit);
            TStrevanColumnNotePN90 Report(*C, false, false, Short);
            Report.WriteResults();
            for (const int Present : Case.Present)
                EXPECT_TRUE(Has(Report.Note, Id(Present))) << Present;
            for (const int Absent : Case.Absent)
                EXPECT_FALSE(Has(Report.Note, Id(Absent))) << Absent;
        }
}

// Types no input frame makes (4-9) and the ends of the type range follow their groups; none
// of them breaks the report, in either form.
TEST_F(QuorlinNotePN90, EveryTypeIsReported)
{
    int Reported = 0;
    for (uint8_t Type = 0; Type <= 12; ++Type)
        for (const uint8_t Position : {spGirderWeb, spColumnFlange, spColumnWeb}) {
            SCOPED_TRACE(std::to_string(Type) + "/" + std::to_string(Position));
            auto C = MakeConnection<TBeamToGirderColumnPN90>(Type, Position, kN, kV, kM);
            try {
                C->Calculate();
            } catch (const TCalculationInputError&) {
                continue; // refused input is not reported
            }
            for (const bool Short : {false, true}) {
                TStrevanColumnNotePN90 Report(*C, false, false, Short);
                EXPECT_NO_THROW(Report.WriteResults());
            }
            ++Reported;
        }
    // At least the five types of the input frames at every position were calculated.
    EXPECT_GE(Reported, 15);
}

// With the plate welded to the beam, chapter 204 holds the two cover plates and nothing else.
TEST_F(QuorlinNotePN90, NetSectionsOfAWeldedPlateAreTheCoverPlates)
{
    auto C = Calculated(10, spColumnFlange, kN, kV, kM, [](TBeamToGirderColumnPN90& C) { C.PlateWelded = true; });
    TStrevanColumnNotePN90 Report(*C, false, false, false);
    Report.WriteResults();
    const size_t Net = Find(Report.Note, Id(204));
    const size_t Web = Find(Report.Note, Id(402));
    ASSERT_NE(Net, std::string::npos);
    ASSERT_NE(Web, std::string::npos);
    const size_t Upper = Find(Report.Note, Id(158), Net), Lower = Find(Report.Note, Id(159), Net);
    EXPECT_LT(Net, Upper);
    EXPECT_LT(Upper, Lower);
    EXPECT_LT(Lower, Web);
    for (size_t I = Net; I < Web; ++I)
        EXPECT_EQ(Report.Note.Lines[I].find(Id(13)), std::string::npos) << Report.Note.Lines[I];
}

// The lower cover plate's net section: its own material, thickness and two holes per bolt
// column, the "-" line, and an A_tn line whose numbers give the stored A_tn.
TEST_F(QuorlinNotePN90, LowerCoverPlateNetSection)
{
    auto C = Calculated(10, spColumnFlange, kN, kV, kM, [](TBeamToGirderColumnPN90& C) {
        dynamic_cast<TSteelMaterialPN90&>(*C.LowerCoverPlate->Material).Fd = 305;
        C.LowerCoverPlate->Thickness = 14;
    });
    const auto& NR = C->Results->LowerCoverNetResults();
    TRecordingNotePN90 Report(*C, false, false, false);
    Report.WriteResults();
    const TNotePN90Call* Lower = nullptr;
    for (const auto& R : Report.Calls)
        if (R.Call.Record == &NR)
            Lower = &R.Call;
    ASSERT_NE(Lower, nullptr);
    EXPECT_EQ(Lower->Writer, "WriteNetSectionTensionCheck");
    EXPECT_DOUBLE_EQ(Lower->fd, 305);
    EXPECT_DOUBLE_EQ(Lower->t, 14);
    EXPECT_EQ(Lower->Count, 2); // two holes per column, one column
    const double d0 = C->LowerCoverBolts->Bolt->HoleDiameter();
    EXPECT_NEAR(NR.A_t - Lower->t * d0 * Lower->Count, NR.A_tn, 1e-9);
    const auto& CV = C->Results->ConnectionValues;
    const double hb = C->Beam->Height;
    EXPECT_DOUBLE_EQ(Lower->N, CV.N_flange - CV.M / hb);
    EXPECT_TRUE(HasFormula(Report.Note, "N{0} = N{fd} - M{d}/h{b} = " + F(qForce, CV.N_flange) + " - " +
                                            F(qMoment, CV.M) + "/" + F(qLength, hb) + " = " + F(qForce, Lower->N)));
    const size_t Heading = Find(Report.Note, Id(159), Find(Report.Note, Id(204)));
    const size_t Areas = Find(Report.Note, MarkupToHtml("A{tn} = A{t} - t*d{0}*n{t}"), Heading);
    ASSERT_NE(Areas, std::string::npos);
    EXPECT_NE(Report.Note.Lines[Areas].find(MarkupToHtml(F(qArea, NR.A_tn))), std::string::npos)
        << Report.Note.Lines[Areas];
}

// --- the forces printed are the forces passed ------------------------------------------------

namespace
{
// The last formula line before Before that starts with the symbol Head.
std::string LastLine(const THTMLNote& Note, size_t Before, const std::string& Head)
{
    const std::string Html = MarkupToHtml(Head);
    for (size_t I = Before; I-- > 0;)
        if (Note.Lines[I].rfind(Html, 0) == 0)
            return Note.Lines[I];
    return {};
}
bool EndsWith(const std::string& Text, const std::string& Tail)
{
    return Text.size() >= Tail.size() && Text.compare(Text.size() - Tail.size(), Tail.size(), Tail) == 0;
}
} // namespace

TEST_F(QuorlinNotePN90, ForcesPrintedAreTheForcesPassed)
{
    struct TCase
    {
        const char* Name;
        uint8_t Type, Position;
        std::function<void(TBeamToGirderColumnPN90&)> Edit;
        const char* Writer; // the chapter's check whose forces are pinned below
        double kN, kV;      // its N and V as shares of the design N and V (NaN: not pinned)
    };
    const double Free = std::numeric_limits<double>::quiet_NaN();
    const TCase Cases[] = {
        {"single plate, fillet", 0, spColumnFlange, [](auto& C) { C.SinglePlate = true; },
         "WriteFilletWeldsDirectionalCheck", 0.5, 0.5},
        {"two plates, outer fillets", 0, spColumnFlange,
         [](auto& C) {
             C.SinglePlate = false;
             C.OnlyExternalWelds = true;
         },
         "WriteFilletWeldsDirectionalCheck", 0.5, 0.5},
        {"two plates, four fillets", 0, spColumnFlange,
         [](auto& C) {
             C.SinglePlate = false;
             C.OnlyExternalWelds = false;
         },
         "WriteFilletWeldsDirectionalCheck", 0.25, 0.25},
        {"single plate, butt", 0, spGirderWeb,
         [](auto& C) {
             C.SinglePlate = true;
             C.PlateSupportWeld->Kind = 1;
         },
         "WriteFilletWeldsCheck", 1, 1},
        {"single plate welded to the beam", 0, spColumnWeb,
         [](auto& C) {
             C.SinglePlate = true;
             C.PlateWelded = true;
         },
         "WriteWeldGroupStressCheck", 1, 1},
        {"one angle, bolted", 1, spColumnFlange, [](auto& C) { C.SingleAngle = true; }, "WriteBoltTensionShearCheck",
         1, Free},
        {"two angles, bolted", 1, spColumnFlange, [](auto& C) { C.SingleAngle = false; }, "WriteMomentBoltsCheck", 0,
         0.5},
        {"two angles welded to the support", 1, spGirderWeb,
         [](auto& C) {
             C.SingleAngle = false;
             C.AngleSupportWelded = true;
         },
         "WriteWeldGroupCheck", 0.5, 0.5},
        {"two angles with cover plates, welded to the beam", 11, spColumnFlange,
         [](auto& C) {
             C.SingleAngle = false;
             C.AngleBeamWelded = true;
         },
         "WriteWeldGroupStressCheck", Free, 0.5},
        {"fin plate with cover plates, bolted", 10, spColumnFlange, {}, "WriteAxialBoltsCheck", Free, Free},
        {"stiffener, welded", 2, spGirderWeb, [](auto& C) { C.StiffenerWelded = true; }, "WriteWeldGroupStressCheck",
         1, 1},
        {"stiffener, bolted", 2, spGirderWeb, {}, "WriteMomentBoltsCheck", 1, 1},
        {"two angles, category B", 1, spColumnFlange,
         [](auto& C) {
             C.SingleAngle = false;
             C.Category = 1;
         },
         "WriteMomentBoltsServiceCheck", Free, 0.5},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        auto C = Calculated(Case.Type, Case.Position, kN, kV, kM, Case.Edit);
        const auto& R = *C->Results;
        const auto& CV = R.ConnectionValues;
        TRecordingNotePN90 Report(*C, false, false, false);
        Report.WriteResults();
        ASSERT_FALSE(Report.CallsOf(Case.Writer).empty());

        size_t Previous = 0;
        for (const auto& Recorded : Report.Calls) {
            const TNotePN90Call& Call = Recorded.Call;
            SCOPED_TRACE(Call.Writer);
            // Each force line printed for this check ends in the number the check receives.
            const struct
            {
                const char* Head;
                uint8_t Quantity;
                double Value;
            } Lines[] = {{"N{0}", qForce, Call.N}, {"V{0}", qForce, Call.V}, {"M{0}", qMoment, Call.M}};
            for (const auto& L : Lines) {
                const std::string Line = LastLine(Report.Note, Recorded.LineCount, L.Head);
                if (Line.empty() || Find(Report.Note, Line, Previous) >= Recorded.LineCount)
                    continue; // no such line printed for this check
                // The N lines of two fin plates on fillet welds print the plain unit label.
                EXPECT_TRUE(EndsWith(Line, MarkupToHtml(F(L.Quantity, L.Value))) ||
                            EndsWith(Line, Units->FormatWithUnit(L.Quantity, L.Value)))
                    << Line;
            }
            Previous = Recorded.LineCount;

            // The moment handed over is the one the calculation stored.
            if (Call.Record == &R.SupportWeldResults() && Call.Writer != "WriteWeldGroupCheck") {
                EXPECT_DOUBLE_EQ(Call.M, R.SupportWeldResults().M_0);
            }
            if (Call.Writer == "WriteBoltTensionShearCheck") {
                EXPECT_DOUBLE_EQ(Call.M, Call.Characteristic ? R.SupportBoltsResults().M_0t_ser
                                                              : R.SupportBoltsResults().M_0t);
            }
            if (Call.Writer == "WriteMomentBoltsCheck" && Call.Record == &R.SupportBoltsResults()) {
                EXPECT_DOUBLE_EQ(Call.M, R.SupportBoltsResults().M_0);
            }
            if (Call.Writer == "WriteMomentBoltsCheck" && Call.Record == &R.BeamBoltsResults()) {
                EXPECT_DOUBLE_EQ(Call.M, R.BeamBoltsResults().M_0);
            }
            if (Call.Writer == "WriteMomentBoltsServiceCheck" && Call.Record == &R.BeamBoltsResults()) {
                EXPECT_DOUBLE_EQ(Call.M, R.BeamBoltsResults().M_0_ser);
            }
            if (Call.Writer == "WriteAxialBoltsCheck") {
                const bool Upper = Call.Record == &R.UpperCoverBoltsResults();
                const double hb = C->Beam->Height;
                EXPECT_DOUBLE_EQ(Call.N, Upper ? CV.N_flange + CV.M / hb : CV.N_flange - CV.M / hb);
                const auto& G = Upper ? *C->UpperCoverBolts : *C->LowerCoverBolts;
                EXPECT_EQ(Call.Count, 2 * G.Rows * G.Cols);
            }
        }
        const TNotePN90Call Main = Report.CallsOf(Case.Writer).front();
        if (!std::isnan(Case.kN)) {
            EXPECT_DOUBLE_EQ(Main.N, Case.kN * (Case.Type == 11 || Case.Type == 10 ? CV.N_web : CV.N));
        }
        if (!std::isnan(Case.kV)) {
            EXPECT_DOUBLE_EQ(Main.V, Case.kV * (Main.Writer == "WriteMomentBoltsServiceCheck" ? CV.V_ser : CV.V));
        }
    }
}

// A welded plate's support weld takes k*(M + V*e0) with e0 the beam weld's lever arm; type 11
// prints the web share and hands it to the beam-side weld check.
TEST_F(QuorlinNotePN90, SupportWeldMomentAndWebShare)
{
    auto Plate = Calculated(0, spColumnFlange, kN, kV, kM, [](auto& C) {
        C.SinglePlate = true;
        C.PlateWelded = true;
    });
    const auto& R = *Plate->Results;
    // k = 0.5 for the fillet welds of one plate.
    const double Expected = 0.5 * (kM * 1e6 + kV * 1e3 * R.BeamWeldResults().e);
    EXPECT_NEAR(R.SupportWeldResults().M_0, Expected, 1e-6);
    TRecordingNotePN90 PlateReport(*Plate, false, false, false);
    PlateReport.WriteResults();
    EXPECT_NEAR(PlateReport.CallsOf("WriteFilletWeldsDirectionalCheck").at(0).M, Expected, 1e-6);

    auto Angles = Calculated(11, spColumnFlange, kN, kV, kM, [](auto& C) {
        C.SingleAngle = false;
        C.AngleBeamWelded = true;
    });
    const auto& CV = Angles->Results->ConnectionValues;
    TRecordingNotePN90 AngleReport(*Angles, false, false, false);
    AngleReport.WriteResults();
    EXPECT_DOUBLE_EQ(AngleReport.CallsOf("WriteWeldGroupStressCheck").at(0).N, 0.5 * CV.N_web);
    EXPECT_TRUE(HasFormula(AngleReport.Note,
                           "N{0} = 0.5*N{wd} = 0.5*" + F(qForce, CV.N_web) + " = " + F(qForce, 0.5 * CV.N_web)));
}

// With cover plates the flanges take the beam's moment and the fin plate's bolts only V*e0;
// the moment line then shows no M_d term, so its numbers give the stored moment.
TEST_F(QuorlinNotePN90, BeamBoltMomentLineFollowsWhatTheBoltsCarry)
{
    for (const uint8_t Type : {0, 10}) {
        SCOPED_TRACE(int(Type));
        auto C = Calculated(Type, spColumnFlange, kN, kV, kM);
        const auto& BB = C->Results->BeamBoltsResults();
        const auto& CV = C->Results->ConnectionValues;
        TStrevanColumnNotePN90 Report(*C, false, false, false);
        Report.WriteResults();
        const bool WithM = Type == 0;
        // M_0 = M_d + V*e0 for type 0, V*e0 alone for type 10.
        EXPECT_NEAR(BB.M_0, (WithM ? kM * 1e6 : 0) + kV * 1e3 * BB.e_0, 1e-6);
        EXPECT_EQ(HasFormula(Report.Note, "M{0}= M{d}+V{0}*e{0} = " + F(qMoment, CV.M) + "+" + F(qForce, CV.V) + "*" +
                                              F(qLength, BB.e_0) + " = " + F(qMoment, BB.M_0)),
                  WithM);
        EXPECT_EQ(HasFormula(Report.Note, "M{0} = V{0}*e{0} = " + F(qForce, CV.V) + "*" + F(qLength, BB.e_0) +
                                              " = " + F(qMoment, BB.M_0)),
                  !WithM);
    }
}

// A fully pinned support group prints no moment about the group and hands over none; the
// tension part still prints M_0t.
TEST_F(QuorlinNotePN90, PinnedSupportBoltsHaveNoGroupMoment)
{
    auto C = Calculated(1, spColumnFlange, kN, kV, kM, [](auto& C) {
        C.SingleAngle = true;
        C.AngleSupportBolts->IsFullPinned = true;
    });
    const auto& SB = C->Results->SupportBoltsResults();
    TRecordingNotePN90 Report(*C, false, false, false);
    Report.WriteResults();
    const auto Moment = Report.CallsOf("WriteMomentBoltsCheck");
    ASSERT_FALSE(Moment.empty());
    EXPECT_EQ(Moment.front().Record, &SB);
    EXPECT_DOUBLE_EQ(Moment.front().M, 0);
    EXPECT_FALSE(Has(Report.Note, MarkupToHtml("M{0} = V{0}*e{0} =")));
    EXPECT_TRUE(Has(Report.Note, MarkupToHtml("M{0t}= M{d}+V{0}*e{0} = ")));
    EXPECT_DOUBLE_EQ(Report.CallsOf("WriteBoltTensionShearCheck").at(0).M, SB.M_0t);
}

// The support bolts of web angles bear on the column flange on a column flange, on the web
// elsewhere (IPE360: tf 12.7 mm, tw 8 mm).
TEST_F(QuorlinNotePN90, SupportBoltsBearOnTheSupportsPlate)
{
    for (const uint8_t Position : {spColumnFlange, spColumnWeb}) {
        SCOPED_TRACE(int(Position));
        auto C = Calculated(1, Position, kN, kV, kM);
        TStrevanColumnNotePN90 Report(*C, false, false, false);
        Report.WriteResults();
        const double t1 = Position == spColumnFlange ? 12.7 : 8.0;
        const size_t Chapter = Find(Report.Note, Id(102));
        const size_t Bearing = Find(Report.Note, MarkupToHtml("*" + F(qLength, t1) + " = "), Chapter);
        EXPECT_LT(Bearing, Find(Report.Note, Id(254), Chapter));
    }
}

// --- the whole page --------------------------------------------------------------------------

namespace
{
void WriteAll(TStrevanColumnNotePN90& Report)
{
    WholePage(Report);
}

std::string ReadBytes(const std::filesystem::path& Path)
{
    std::ifstream In(Path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
}
} // namespace

// The default fin plate, full form, with the "[id]" strings: the whole page, byte for byte.
// Regenerate with VEDO_UPDATE_GOLDEN=1 after a deliberate change, and read the difference.
// Checked by hand in the stored page: N 5 kN and V 10 kN on two plates with four weld lines
// give N0 = 0.25*5 = 1.25 kN, V0 = 0.25*10 = 2.50 kN and M0 = 2.50 kN * 48.30 mm = 0.12 kNm at
// the support weld; the beam bolts take M0 = 10 kN * 48.30 mm = 0.48 kNm, one plate's net
// section half of it; the notched end (c1 20 mm, l 70 mm) keeps h_v = 270 - 20 - 10.2 =
// 239.80 mm of web, A_v = 239.80 * 6.60 = 1582.68 mm2, and takes M0 = 0 - 10 kN * 45 mm.
TEST_F(QuorlinNotePN90, GoldenPageOfTheDefaultFinPlate)
{
    TBeamToGirderColumnPN90 C;
    C.ConnectionType = 0;
    C.UpdateGeometry();
    C.CheckGeometry();
    C.Calculate();
    TStrevanColumnNotePN90 Report(C, false, false, false);
    WriteAll(Report);
    const std::string Page = PageText(Report.Note);
    const std::filesystem::path Golden =
        std::filesystem::path(QUORLIN_NOTES_TEST_DATA_DIR) / "DefaultFinPlatePN90.html";
    if (std::getenv("VEDO_UPDATE_GOLDEN")) {
        std::ofstream(Golden, std::ios::binary) << Page;
        GTEST_SKIP() << "golden page written";
    }
    ASSERT_TRUE(std::filesystem::exists(Golden));
    EXPECT_EQ(Page, ReadBytes(Golden));
    EXPECT_TRUE(Warnings.empty());
}

// The default connection's saved page holds the headings of data, warnings, loads and results
// in that order, in the page's ISO-8859-2.
TEST_F(QuorlinNotePN90, SavedPageHoldsTheSectionsInOrder)
{
    auto Strings = std::make_unique<TMemoryLibrary>("VedoStrPL.so");
    Strings->Strings = {{25, "Dane"}, {26, "Ostrzeżenia"}, {27, "Obciążenia"}, {28, "Wyniki"}};
    NoteStringsLib = std::move(Strings);
    TBeamToGirderColumnPN90 C;
    C.UpdateGeometry();
    C.CheckGeometry();
    if (C.Messages->List.empty())
        C.Messages->AddMessage({.MsgNo = 7, .Relation = relLess, .Value1 = 25, .Value2 = 30, .Category = 6,
                                .Kind = 3, .Quantity = qLength, .Name1 = "e", .Name2 = "emin", .Name1Html = "e",
                                .Name2Html = "e{min}"});
    C.Calculate();
    TStrevanColumnNotePN90 Report(C, false, false, false);
    WriteAll(Report);
    Report.SaveNote();
    const std::string Bytes = ReadBytes(NotesDir / "Note.html");
    // ż is 0xBF and ą 0xB1 in ISO-8859-2.
    EXPECT_TRUE(InOrder(Bytes, {"<h2>Dane</h2>", "<h2>Ostrze\xBF" "enia</h2>", "<h2>Obci\xB1\xBF" "enia</h2>",
                                "<h2>Wyniki</h2>"}));
}
