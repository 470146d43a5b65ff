#include "Beam2BeamScene.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "DrawParts3D.h"
#include "DrawText3D.h"
#include "RigidJoint3D.h"
#include "RigidScenes.h"
#include "SectionLabel3D.h"

using rigidscene::At;
using rigidscene::BracketRoot;
using ui::draw3d::SectionLabel;
using ui::draw3d::TDrawElement;
using ui::glview::TOpenGLForm;
namespace d3 = ui::draw3d;

namespace dorvesk {

namespace {

constexpr double Rad = std::numbers::pi / 180;

// The side's values of a rotation or position in the tables: left, right.
struct TLR
{
    int Side;
    template <class T> T operator()(T Left, T Right) const { return Side == 0 ? Left : Right; }
};

// Left-side elements are turned by 180 degrees about z; a right one given no rotation keeps none.
void Turn(TDrawElement* E, const TLR& LR)
{
    if (LR.Side == 0) E->SetRotation(0, 0, 180);
}

class TSideBuilder
{
public:
    TSideBuilder(TOpenGLForm& AForm, const TBeam2Beam& AJ, const TBeam2BeamLayout& ALayout, int ASide,
                 std::vector<TLeftOut>& AWarnings)
        : Form(AForm), J(AJ), Layout(ALayout), S(ALayout.Sides[ASide]), Side(ASide), LR{ASide},
          Warnings(AWarnings), A(AJ.Angles[ASide]), C(std::cos(A * Rad)), Sn(std::sin(A * Rad))
    {
    }

    void Build()
    {
        LabelAndBeam();
        switch (J.UpperFlangeElements[Side]) {
        case feStiffener: UpperStiffener(); break;
        case feBracket: UpperBracket(); break;
        default: break;
        }
        switch (J.LowerFlangeElements[Side]) {
        case feStiffener: LowerStiffener(); break;
        case feBracket: LowerBracket(); break;
        default: break;
        }
        BeamWelds();
    }

private:
    // A part whose size is not above zero is left out with one warning.
    bool Fits(double Size, TLeftOutPart Part)
    {
        if (Size > 0) return true;
        Warnings.push_back({Side, Part, Size});
        return false;
    }

    void LabelAndBeam()
    {
        TProfile& B = *J.Beams[Side];
        const double La = S.L - 3, Lb = B.Height / 2 + 0.1;
        const double Dx = La * C - Lb * Sn, Z = Layout.Zc + La * Sn + Lb * C;
        At(Form.AddText3D(SectionLabel(B)), S.X0 + LR(-Dx, Dx), LR(1, -1) * (B.FlangeWidth / 2 - 3), Z, 0, LR(A, -A),
           LR(-90, 90));
        TDrawElement* Beam = rigidscene::AddCutBeam(Form, B, S.L, A);
        At(Beam, S.X0, 0, Layout.Zc);
        Turn(Beam, LR);
    }

    void UpperStiffener()
    {
        const TStiffFlangeBeam& St = *J.UpperStiffeners[Side];
        const double L = St.Length, H = St.Height, T = St.Thickness, Ch = St.c;
        if (!Fits(std::min(L, H), TLeftOutPart::UpperStiffener)) return;
        TDrawElement* E = d3::AddStiffenerSemiRigid(Form, L, H, T, Ch, A);
        At(E, S.X0, 0, S.Zt);
        Turn(E, LR);
        if (!Fits(H - Ch, TLeftOutPart::UpperStiffenerWelds)) return;
        const double Aw = J.Welds[Side]->awsu;
        At(Form.AddWeld(Aw, H - Ch), S.X0, -T / 2, S.Zt + LR(Ch, H), 0, LR(-90, 90), 0);
        At(Form.AddWeld(Aw, H - Ch), S.X0, T / 2, S.Zt + LR(H, Ch), -90, LR(-90, 90), LR(90, -90));
    }

    void LowerStiffener()
    {
        const TStiffFlangeBeam& St = *J.LowerStiffeners[Side];
        const double L = St.Length, H = St.Height, T = St.Thickness, Ch = St.c;
        if (!Fits(std::min(L, H), TLeftOutPart::LowerStiffener)) return;
        // Turned under the lower flange, its angle negated.
        At(d3::AddStiffenerSemiRigid(Form, L, H, T, Ch, -A), S.X0, 0, S.Zb, 180, 0, LR(180, 0));
        if (!Fits(H - Ch, TLeftOutPart::LowerStiffenerWelds)) return;
        const double Aw = J.Welds[Side]->awsl;
        At(Form.AddWeld(Aw, H - Ch), S.X0, -T / 2, S.Zb - LR(H, Ch), 0, LR(-90, 90), 0);
        At(Form.AddWeld(Aw, H - Ch), S.X0, T / 2, S.Zb - LR(Ch, H), -90, LR(-90, 90), LR(90, -90));
    }

    // The flange beads of a bracket: one outside over the whole flange width, two inside
    // beside the web; Zo the outer face at the plate, Zi the inner one.
    void BracketBeads(const TBracket& B, double Throat, uint8_t OuterSide, double Angle, double Zo, double Zi,
                      TLeftOutPart InnerPart)
    {
        const double R = BracketRoot(B), Inner = (B.bf - B.Thickness) / 2 - R;
        TDrawElement* E = d3::AddWeldSemiRigid(Form, OuterSide, Throat, B.bf, Angle);
        At(E, S.X0, S.Sy * B.bf / 2, Zo);
        Turn(E, LR);
        if (!Fits(Inner, InnerPart)) return;
        for (const double Y : {S.Sy * B.bf / 2, -S.Sy * (B.Thickness / 2 + R)}) {
            E = d3::AddWeldSemiRigid(Form, uint8_t(1 - OuterSide), Throat, Inner, Angle);
            At(E, S.X0, Y, Zi);
            Turn(E, LR);
        }
    }

    void UpperBracket()
    {
        const TBracket& B = *J.UpperBrackets[Side];
        const double L = B.Length, H = B.Height, Tw = B.Thickness;
        if (!Fits(std::min(L, H), TLeftOutPart::UpperBracket)) return;
        const double Ly = L * C, Hy = H - L * Sn;
        const double Beta = std::atan(Hy / Ly) / Rad, CBeta = std::cos(std::atan(Hy / Ly));
        const double R = BracketRoot(B);
        // Turned over onto the upper flange, its angle negated.
        At(rigidscene::AddBracket(Form, B, -A), S.X0, 0, S.Zt, 180, 0, LR(180, 0));
        if (B.BracketType == 0)
            At(Form.AddText3D(SectionLabel(*B.Section)), S.X0 + LR(-Ly, Ly), LR(1, -1) * (B.bf / 2 - 3),
               S.Zt + L * Sn + 0.1, 0, LR(-Beta, Beta), LR(-90, 90));
        const double Zi = S.Zt + H - B.tf / CBeta;
        BracketBeads(B, J.Welds[Side]->awbfu, 0, -Beta, S.Zt + H, Zi, TLeftOutPart::UpperBracketInnerBeads);
        const double Web = H - B.c - (B.tf + R) / CBeta;
        if (!Fits(Web, TLeftOutPart::UpperBracketWebWelds)) return;
        const double Aw = J.Welds[Side]->awbwu, Zr = S.Zt + H - (B.tf + R) / CBeta, Zc = S.Zt + B.c;
        At(Form.AddWeld(Aw, Web), S.X0, -Tw / 2, LR(Zc, Zr), 0, LR(-90, 90), 0);
        At(Form.AddWeld(Aw, Web), S.X0, Tw / 2, LR(Zr, Zc), -90, LR(-90, 90), LR(90, -90));
    }

    void LowerBracket()
    {
        const TBracket& B = *J.LowerBrackets[Side];
        const double L = B.Length, H = B.Height, Tw = B.Thickness;
        if (!Fits(std::min(L, H), TLeftOutPart::LowerBracket)) return;
        const double Ly = L * C, Hy = H + L * Sn, TBeta = Hy / Ly;
        const double Beta = std::atan(TBeta) / Rad, CBeta = std::cos(std::atan(TBeta));
        const double R = BracketRoot(B);
        TDrawElement* E = rigidscene::AddBracket(Form, B, A);
        At(E, S.X0, 0, S.Zb);
        Turn(E, LR);
        if (B.BracketType == 0)
            At(Form.AddText3D(SectionLabel(*B.Section)), S.X0 + LR(-(Ly - 8), Ly - 8), LR(1, -1) * (B.bf / 2 - 3),
               S.Zb - H + (Ly - 8) * TBeta - 0.1, 0, LR(Beta + 180, 180 - Beta), LR(-90, 90));
        const double Zi = S.Zb - H + B.tf / CBeta;
        BracketBeads(B, J.Welds[Side]->awbfl, 1, Beta, S.Zb - H, Zi, TLeftOutPart::LowerBracketInnerBeads);
        const double Web = H - B.c - (B.tf + R) / CBeta;
        if (!Fits(Web, TLeftOutPart::LowerBracketWebWelds)) return;
        const double Aw = J.Welds[Side]->awbwl, Zr = S.Zb - H + (B.tf + R) / CBeta, Zc = S.Zb - B.c;
        At(Form.AddWeld(Aw, Web), S.X0, -Tw / 2, LR(Zr, Zc), 0, LR(-90, 90), 0);
        At(Form.AddWeld(Aw, Web), S.X0, Tw / 2, LR(Zc, Zr), -90, LR(-90, 90), LR(90, -90));
    }

    void BeamWelds()
    {
        const TProfile& B = *J.Beams[Side];
        const TSemiRigidWelds& W = *J.Welds[Side];
        const double Bb = B.FlangeWidth, Tw = B.WebThickness, R = B.RootRadius, Inner = (Bb - Tw) / 2 - R;
        const double Zu = Layout.Zc + (B.Height / 2 - B.FlangeThickness) / C, Zl = S.Zb + B.FlangeThickness2 / C;
        auto Bead = [&](uint8_t BeadSide, double Length, double Y, double Z) {
            TDrawElement* E = d3::AddWeldSemiRigid(Form, BeadSide, W.af, Length, A);
            At(E, S.X0, Y, Z);
            Turn(E, LR);
        };
        Bead(0, Bb, S.Sy * Bb / 2, S.Zt);
        if (Fits(Inner, TLeftOutPart::BeamInnerBeads)) {
            Bead(1, Inner, S.Sy * Bb / 2, Zu);
            Bead(1, Inner, -S.Sy * (Tw / 2 + R), Zu);
            Bead(0, Inner, S.Sy * Bb / 2, Zl);
            Bead(0, Inner, -S.Sy * (Tw / 2 + R), Zl);
        }
        Bead(1, Bb, S.Sy * Bb / 2, S.Zb);
        if (!Fits(S.V, TLeftOutPart::BeamWebWelds)) return;
        const double Lo = Layout.Zc - S.V / 2, Hi = Layout.Zc + S.V / 2;
        At(Form.AddWeld(W.aw, S.V), S.X0, -Tw / 2, LR(Lo, Hi), 0, LR(-90, 90), 0);
        At(Form.AddWeld(W.aw, S.V), S.X0, Tw / 2, LR(Hi, Lo), -90, LR(-90, 90), LR(90, -90));
    }

    TOpenGLForm& Form;
    const TBeam2Beam& J;
    const TBeam2BeamLayout& Layout;
    const TBeam2BeamSideLayout& S;
    int Side;
    TLR LR;
    std::vector<TLeftOut>& Warnings;
    double A, C, Sn;
};

// The plates and the bolts, drawn once: from the outer face of the right plate, the grip of
// both plates.
void AddPlatesAndBolts(TOpenGLForm& Form, const TBeam2Beam& J)
{
    const TPlate& P = *J.EndPlate;
    const double Lp = P.Length, Hp = P.Height, Tp = P.Thickness;
    if (J.JointKind == jkBolted) {
        At(Form.AddPlate(Lp, Hp, Tp), -Tp / 2, -Lp / 2, -Hp / 2, 0, 0, 90);
        At(Form.AddPlate(Lp, Hp, Tp), Tp / 2, -Lp / 2, -Hp / 2, 0, 0, 90);
        const TBolt& B = *J.Bolts->Bolt;
        for (const auto& [Y, Z] : rigidscene::BoltPositions(*J.Bolts, Hp))
            Form.AddBolt3D(B.Diameter, B.HeadHeight, B.WidthAcrossCorners, 2 * Tp, Tp + B.HeadHeight, Y, Z)
                ->SetRotation(0, 90, 0);
    } else {
        At(Form.AddPlate(Lp, Hp, Tp), 0, -Lp / 2, -Hp / 2, 0, 0, 90);
    }
}

double ElementSize(uint8_t Kind, double Stiffener, double Bracket)
{
    return Kind == feStiffener ? Stiffener : Kind == feBracket ? Bracket : 0;
}

} // namespace

TBeam2BeamLayout Beam2BeamLayout(const TBeam2Beam& J)
{
    TBeam2BeamLayout Out;
    const TPlate& P = *J.EndPlate;
    Out.D0 = J.JointKind == jkBolted ? P.Thickness : P.Thickness / 2;
    const double HL = J.Beams[0]->Height, CL = std::cos(J.Angles[0] * Rad);
    Out.Zc = -P.Height / 2 + J.Ep2 + HL / (2 * CL) +
             ElementSize(J.LowerFlangeElements[0], J.LowerStiffeners[0]->Height, J.LowerBrackets[0]->Height);
    for (int Side = 0; Side < 2; ++Side) {
        TBeam2BeamSideLayout& S = Out.Sides[Side];
        const TProfile& B = *J.Beams[Side];
        const double A = J.Angles[Side], C = std::cos(A * Rad), T = std::tan(A * Rad), H = B.Height;
        const uint8_t Ku = J.UpperFlangeElements[Side], Kl = J.LowerFlangeElements[Side];
        S.X0 = Side == 0 ? -Out.D0 : Out.D0;
        S.Sy = Side == 0 ? 1 : -1;
        S.Zt = Out.Zc + H / (2 * C);
        S.Zb = Out.Zc - H / (2 * C);
        S.Lsu = Ku == feStiffener ? J.UpperStiffeners[Side]->Length : 0;
        S.Lbu = Ku == feBracket ? J.UpperBrackets[Side]->Length : 0;
        S.Lsl = Kl == feStiffener ? J.LowerStiffeners[Side]->Length : 0;
        S.Lbl = Kl == feBracket ? J.LowerBrackets[Side]->Length : 0;
        S.U = std::max(S.Lsu, S.Lbu) + 50;
        S.W = std::max(S.Lsl, S.Lbl) + 50;
        const double Rise = H * T, End = Out.D0 / C;
        const bool None = Ku == feNone && Kl == feNone;
        if (A >= 0)
            S.L = None ? Rise / 2 + 100 + End : S.W >= S.U + Rise ? S.W - Rise / 2 + End : S.U + Rise / 2 + End;
        else
            S.L = None ? 100 - Rise / 2 + End : S.U >= S.W - Rise ? S.U + Rise / 2 + End : S.W - Rise / 2 + End;
        S.V = (H - B.FlangeThickness - B.FlangeThickness2 - 2 * B.RootRadius) / C;
    }
    return Out;
}

std::vector<TLeftOut> BuildBeam2BeamModel(TOpenGLForm& Form, const TBeam2Beam& J)
{
    for (int Side = 0; Side < 2; ++Side)
        if (!(std::abs(J.Angles[Side]) < 90))
            throw std::invalid_argument(std::string(Side == 0 ? "The left" : "The right") +
                                        " beam's slope is not below 90 degrees: the scene cannot be drawn");
    const TBeam2BeamLayout Layout = Beam2BeamLayout(J);
    std::vector<TLeftOut> Warnings;
    AddPlatesAndBolts(Form, J);
    for (int Side = 0; Side < 2; ++Side)
        TSideBuilder(Form, J, Layout, Side, Warnings).Build();
    return Warnings;
}

} // namespace dorvesk
