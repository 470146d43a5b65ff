// The derived weld geometry and the detailing rules of the splice.
#include <functional>
#include <string>

#include "SpliceFixture.h"

namespace {

class SpliceGeometry : public TSpliceFixture
{
};

TEST_F(SpliceGeometry, WeldsFollowThePlates)
{
    TMendritPN90 C;
    C.WebJoint = {jtBolted, jtWelded};
    for (auto* W : {&C.WebWelds, &C.UpperWelds, &C.LowerWelds})
        for (auto& Weld : *W)
            Weld->Throat = 4;
    C.UpdateGeometry();
    // s 10, plates 270 x 130: end welds 130, side welds (270 - 10)/2 = 130, bolted or not.
    for (int i = 0; i < 2; ++i)
        for (auto* W : {&C.WebWelds, &C.UpperWelds, &C.LowerWelds}) {
            EXPECT_EQ((*W)[i]->Length, 130);
            EXPECT_EQ((*W)[i]->FlangeWidth, 130);
            EXPECT_EQ((*W)[i]->Throat, 4);
        }
    // A web plate 250 long: side welds (250 - 10)/2 = 120; a flange plate 200 wide: end 200.
    C.WebPlate->SetPlateLength(250);
    C.UpperPlate->SetPlateHeight(200);
    C.UpdateGeometry();
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(C.WebWelds[i]->FlangeWidth, 120);
        EXPECT_EQ(C.UpperWelds[i]->Length, 200);
        EXPECT_EQ(C.LowerWelds[i]->Length, 130);
    }
}

TEST_F(SpliceGeometry, JointQueriesCountFlangesOnlyWithFlangePlates)
{
    TMendritEC3 C;
    C.WebJoint = {jtWelded, jtWelded};
    C.UpperJoint = {jtBolted, jtWelded};
    C.LowerJoint = {jtWelded, jtWelded};
    EXPECT_TRUE(C.HasBoltedJoint(0));
    EXPECT_FALSE(C.HasBoltedJoint(1));
    C.FlangePlates = false;
    EXPECT_FALSE(C.HasBoltedJoint(0));
    C.WebJoint = {jtBolted, jtBolted};
    EXPECT_FALSE(C.HasWeldedJoint(0));
    EXPECT_THROW(C.HasBoltedJoint(2), std::out_of_range);
}

using TKey = std::pair<int, int>;

int MessageNumber(const TError& E)
{
    for (uint16_t No = 1; No <= MessageCount(E.Category); ++No)
        if (MessageIds(E.Category, No) == TMessageIds{E.TextId, E.PictureId})
            return No;
    return 0;
}

std::vector<TKey> Keys(const TConnection& C)
{
    std::vector<TKey> List;
    for (const auto& E : C.Messages->List)
        List.emplace_back(E->Category, MessageNumber(*E));
    return List;
}

void SetBolts(TMendrit& C, double D)
{
    for (auto* Groups : {&C.WebBolts, &C.UpperBolts, &C.LowerBolts})
        for (auto& G : *Groups)
            G->Bolt->SetDiameter(D);
}

// One row per case: the change from the default and the whole expected message list.
TEST_F(SpliceGeometry, DetailingTable)
{
    struct TCase
    {
        const char* Name;
        bool EN;
        std::function<void(TMendrit&)> Change;
        std::vector<TKey> Expected;
    };
    auto M20 = [](TMendrit& C) { SetBolts(C, 20); };
    // d_pw = t_f + R + 4 = 29.2 on IPE 270 with a_w 5.
    auto WeldedLeft = [](TMendrit& C) {
        SetBolts(C, 20);
        C.WebJoint[0] = jtWelded;
        C.WebWelds[0]->Throat = 5;
        C.WebPlateOffset = 29.2;
    };
    auto Throat = [](double Aw, double Tpw) {
        return [=](TMendrit& C) {
            SetBolts(C, 20);
            C.WebJoint[0] = jtWelded;
            C.WebWelds[0]->Throat = Aw;
            C.WebPlate->SetPlateThickness(Tpw);
        };
    };
    const std::vector<TCase> Cases = {
        // 1.5*20 = 30 <= 35, 2.5*20 = 50 <= 60; EN d0 22: 26.4, 48.4, 52.8.
        {"PN-90 M20", false, M20, {}},
        {"EN M20", true, M20, {}},
        // 1.5*24 = 36 > 35 for a1, a12, a2, a22; 2.5*24 = 60 is not above 60.
        {"PN-90 M24", false, [](TMendrit& C) { SetBolts(C, 24); },
         {{16, 1}, {16, 3}, {16, 4}, {16, 6}, {16, 10}, {16, 12}, {16, 13}, {16, 15}}},
        // d0 27: p2 60 < 2.4*27 = 64.8 (2.2*27 = 59.4 would pass); e 35 >= 32.4, p1 60 >= 59.4.
        {"EN M24", true, [](TMendrit& C) { SetBolts(C, 24); }, {{17, 5}, {17, 14}}},
        // 29.2 < 10.2 + 15 + 5 = 30.2; PN-90 also 5 > min(0.7*6.6, 16) = 4.62.
        {"PN-90 welded web plate", false, WeldedLeft, {{15, 1}, {16, 8}}},
        {"EN welded web plate", true, WeldedLeft, {{15, 1}}},
        {"1 x 1 web group on member 0", false,
         [](TMendrit& C) {
             SetBolts(C, 20);
             C.WebBolts[0]->SetRows(1);
             C.WebBolts[0]->SetCols(1);
         },
         {{15, 5}}},
        // The common rules look at the left member only.
        {"1 x 1 web group on member 1", true,
         [](TMendrit& C) {
             SetBolts(C, 20);
             C.WebBolts[1]->SetRows(1);
             C.WebBolts[1]->SetCols(1);
         },
         {}},
        {"flange plates 200 wide", false,
         [](TMendrit& C) {
             SetBolts(C, 20);
             C.UpperPlate->SetPlateHeight(200);
             C.LowerPlate->SetPlateHeight(200);
         },
         {{15, 6}, {15, 7}}},
        {"no flange plates, 200 wide", false,
         [](TMendrit& C) {
             SetBolts(C, 20);
             C.FlangePlates = false;
             C.UpperPlate->SetPlateHeight(200);
             C.LowerPlate->SetPlateHeight(200);
         },
         {}},
        // A web plate 230 high: h_pw > 270 - 20.4 - 30 = 219.6 gives rows 3 and 4 together;
        // d_pw 20 < 25.2 row 1; 270 - 20 - 230 = 20 < 25.2 row 2; a12 = 230 - 95 = 135.
        {"web plate too high", false,
         [](TMendrit& C) {
             SetBolts(C, 20);
             C.WebPlate->SetPlateHeight(230);
             C.WebPlateOffset = 20;
         },
         {{15, 1}, {15, 2}, {15, 3}, {15, 4}}},
        // t_pw 10, t_w 6.6: limits min(0.2*10, 10) = 2.0 and min(0.7*6.6, 16) = 4.62.
        {"throat 1.9", false, Throat(1.9, 10), {{16, 7}}},
        {"throat 2.1", false, Throat(2.1, 10), {}},
        {"throat 4.6", false, Throat(4.6, 10), {}},
        {"throat 4.7", false, Throat(4.7, 10), {{16, 8}}},
        // t_pw 20: min(0.2*20, 10) = 4.0 > 3; the old min(2.5; ...) never exceeded 2.5.
        {"throat 3 on a 20 mm plate", false, Throat(3, 20), {{16, 7}}},
        {"member 1 welded, member 0 M24", false,
         [](TMendrit& C) {
             SetBolts(C, 24);
             C.WebJoint[1] = jtWelded;
         },
         {{16, 1}, {16, 3}, {16, 4}, {16, 6}, {16, 17}}},
        {"EN welded web plates have no throat rule", true,
         [](TMendrit& C) {
             C.WebJoint = {jtWelded, jtWelded};
             C.WebWelds[0]->Throat = 30;
         },
         {}},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        std::unique_ptr<TConnection> Made = Case.EN ? MakeEC3() : MakePN90();
        auto& C = static_cast<TMendrit&>(*Made);
        Case.Change(C);
        C.UpdateGeometry();
        C.CheckGeometry();
        EXPECT_EQ(Keys(C), Case.Expected);
        // Every message the rules raise has a text and a picture id.
        for (const auto& E : C.Messages->List) {
            EXPECT_NE(E->TextId, 0);
            EXPECT_NE(E->PictureId, 0);
        }
        // A second run starts afresh.
        C.CheckGeometry();
        EXPECT_EQ(Keys(C).size(), Case.Expected.size());
    }
}

const TError& Message(const TConnection& C, int Category, int No)
{
    for (const auto& E : C.Messages->List)
        if (E->Category == Category && MessageNumber(*E) == No)
            return *E;
    throw std::runtime_error("no message " + std::to_string(Category) + "/" + std::to_string(No));
}

// The texts of one row per category, whole, for the screen and the report.
TEST_F(SpliceGeometry, LimitTexts)
{
    TMendritPN90 Pn;
    SetBolts(Pn, 20);
    Pn.WebJoint[0] = jtWelded;
    Pn.WebPlateOffset = 29.2;
    Pn.WebBolts[1]->Bolt->SetDiameter(24);
    Pn.WebBolts[1]->SetRows(1);
    Pn.WebBolts[1]->SetCols(1);
    Pn.CheckGeometry();
    const TError& Fit = Message(Pn, 15, 1);
    EXPECT_EQ(Fit.Value1, 29.2);
    EXPECT_DOUBLE_EQ(Fit.Value2, 30.2);
    EXPECT_EQ(Fit.Name1, "d{pw}");
    EXPECT_EQ(Fit.Name2, "t{f}+R+a{w}=10.20[mm]+15.00[mm]+5.00[mm]");
    EXPECT_EQ(Fit.Name2Html, "t{f}+R+a{w}=" + Units->FormatWithUnitHtml(qLength, 10.2) + "+" +
                                 Units->FormatWithUnitHtml(qLength, 15) + "+" +
                                 Units->FormatWithUnitHtml(qLength, 5));
    // Member 1's a1: the first row keeps the screen label in the report.
    const TError& A1 = Message(Pn, 16, 10);
    EXPECT_EQ(A1.Name1, "a{1}");
    EXPECT_EQ(A1.Name2, "1.5*d=1.5*24.00[mm]");
    EXPECT_EQ(A1.Name2Html, "1.5*d=1.5*24.00[mm]");
    EXPECT_EQ(A1.Kind, 1);
    EXPECT_EQ(A1.Relation, relLess);
    const TError& Upper = Message(Pn, 16, 8);
    EXPECT_EQ(Upper.Kind, 2);
    EXPECT_EQ(Upper.Name1, "a{w}");
    EXPECT_NE(Upper.Name2.find("0.7*min(t{pw}; t{wb})"), std::string::npos) << Upper.Name2;

    TMendritPN90 Few;
    Few.WebBolts[0]->SetRows(1);
    Few.WebBolts[0]->SetCols(1);
    Few.CheckGeometry();
    const TError& Count = Message(Few, 15, 5);
    EXPECT_EQ(Count.Value1, 1);
    EXPECT_EQ(Count.Value2, 2);
    EXPECT_EQ(Count.Name1, "n{b}=w+k=1+1");
    EXPECT_EQ(Count.Name2, "n{bmin}");
    EXPECT_EQ(Count.Quantity, qCount);

    TMendritEC3 En;
    SetBolts(En, 24);
    En.CheckGeometry();
    const TError& P2 = Message(En, 17, 5);
    EXPECT_EQ(P2.Name1, "p{2}");
    EXPECT_EQ(P2.Value1, 60);
    // M24 in a normal round hole: d0 = 26 mm.
    EXPECT_DOUBLE_EQ(P2.Value2, 62.4);
    EXPECT_EQ(P2.Name2, "2.4*d{0}=2.4*26.00[mm]");
    EXPECT_EQ(P2.Name2Html, "2.4*d{0}=2.4*" + Units->FormatWithUnitHtml(qLength, 26));
}

} // namespace
