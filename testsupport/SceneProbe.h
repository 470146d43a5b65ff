// Probes of a built 3D scene, for every program: the class of each element and world
// coordinates of local points.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "DrawParts3D.h"
#include "DrawProfile3D.h"
#include "DrawSections3D.h"
#include "DrawText3D.h"
#include "GlobalsFixture.h"
#include "OpenGLForm.h"
#include "RigidJoint3D.h"
#include "UiFixture.h"

namespace scenetest {

using namespace ui::draw3d;
using ui::glview::TOpenGLForm;

using TVec = std::array<double, 3>;

// P + Rx(ax) * Ry(ay) * Rz(az) * p: the placement the elements apply when drawn.
inline TVec World(const TDrawElement& E, TVec p)
{
    auto Turn = [](TVec v, int Axis, double Degrees) {
        const double a = Degrees * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
        const int i = (Axis + 1) % 3, j = (Axis + 2) % 3;
        TVec r = v;
        r[i] = c * v[i] - s * v[j];
        r[j] = s * v[i] + c * v[j];
        return r;
    };
    p = Turn(p, 2, E.AngleZ);
    p = Turn(p, 1, E.AngleY);
    p = Turn(p, 0, E.AngleX);
    return {E.X + p[0], E.Y + p[1], E.Z + p[2]};
}

// A world direction: the turn alone.
inline TVec Direction(const TDrawElement& E, TVec d)
{
    TVec Origin = World(E, {0, 0, 0});
    TVec Tip = World(E, d);
    return {Tip[0] - Origin[0], Tip[1] - Origin[1], Tip[2] - Origin[2]};
}

inline void ExpectNear(const TVec& Actual, const TVec& Expected, const std::string& What)
{
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(Actual[k], Expected[k], 1e-9) << What << ", coordinate " << "xyz"[k];
}

// An element's position and its rotation angles (degrees about x, y, z).
inline void ExpectPlaced(const TDrawElement* E, TVec Position, TVec Rotation, const std::string& What)
{
    ExpectNear({E->X, E->Y, E->Z}, Position, What + " position");
    ExpectNear({E->AngleX, E->AngleY, E->AngleZ}, Rotation, What + " rotation");
}

// A weld bead of the rigid joints with its arguments and its placement.
inline void ExpectBead(const TDrawElement* E, uint8_t Side, double Throat, double Length, double Angle,
                       TVec Position, TVec Rotation, const std::string& What)
{
    auto* B = dynamic_cast<const TDrawWeldSemiRigid*>(E);
    ASSERT_NE(B, nullptr) << What << ": not a bead";
    EXPECT_EQ(B->Side, Side) << What;
    EXPECT_NEAR(B->Throat, Throat, 1e-9) << What;
    EXPECT_NEAR(B->Length, Length, 1e-9) << What;
    EXPECT_NEAR(B->Angle, Angle, 1e-9) << What;
    ExpectPlaced(E, Position, Rotation, What);
}

// A straight fillet weld with its arguments and its placement.
inline void ExpectWeld(const TDrawElement* E, double Throat, double Length, TVec Position, TVec Rotation,
                       const std::string& What)
{
    auto* W = dynamic_cast<const TDrawWeld*>(E);
    ASSERT_NE(W, nullptr) << What << ": not a weld";
    EXPECT_NEAR(W->Throat, Throat, 1e-9) << What;
    EXPECT_NEAR(W->Length, Length, 1e-9) << What;
    ExpectPlaced(E, Position, Rotation, What);
}

// The smallest box around the world images of the corners of a local box.
struct TBox
{
    TVec Min, Max;
};
inline TBox WorldBox(const TDrawElement& E, TVec Lo, TVec Hi)
{
    TBox B{{1e300, 1e300, 1e300}, {-1e300, -1e300, -1e300}};
    for (int m = 0; m < 8; ++m)
    {
        const TVec w = World(E, {(m & 1) ? Hi[0] : Lo[0], (m & 2) ? Hi[1] : Lo[1], (m & 4) ? Hi[2] : Lo[2]});
        for (int k = 0; k < 3; ++k)
        {
            B.Min[k] = std::min(B.Min[k], w[k]);
            B.Max[k] = std::max(B.Max[k], w[k]);
        }
    }
    return B;
}
inline void ExpectBox(const TBox& B, TVec Min, TVec Max, const std::string& What)
{
    ExpectNear(B.Min, Min, What + " min");
    ExpectNear(B.Max, Max, What + " max");
}

// A short code for an element's class (most derived first).
inline std::string Kind(const TDrawElement* E)
{
    if (dynamic_cast<const TDrawIRolledProfile3D*>(E)) return "IRolled";
    if (dynamic_cast<const TDrawIRolledWebProfile3D*>(E)) return "IRolledWeb";
    if (dynamic_cast<const TDrawIWeldedProfile3D*>(E)) return "IWelded";
    if (dynamic_cast<const TDrawCRolledProfile3D*>(E)) return "CRolled";
    if (dynamic_cast<const TDrawCRolledWebProfile3D*>(E)) return "CRolledWeb";
    if (dynamic_cast<const TDrawCWeldedProfile3D*>(E)) return "CWelded";
    if (dynamic_cast<const TDrawTRolledProfile3D*>(E)) return "TRolled";
    if (dynamic_cast<const TDrawTRolledWebProfile3D*>(E)) return "TRolledWeb";
    if (dynamic_cast<const TDrawTWeldedProfile3D*>(E)) return "TWelded";
    if (dynamic_cast<const TDrawLRolledProfile3D*>(E)) return "Angle";
    if (dynamic_cast<const TDrawRRolledProfile3D*>(E)) return "RRolled";
    if (dynamic_cast<const TDrawRWeldedProfile3D*>(E)) return "RWelded";
    if (dynamic_cast<const TDrawOProfile3D*>(E)) return "Tube";
    if (dynamic_cast<const TDrawIRolledCutProfile3D*>(E)) return "IRolledCut";
    if (dynamic_cast<const TDrawIRolledWebCutProfile3D*>(E)) return "IRolledWebCut";
    if (dynamic_cast<const TDrawIWeldedCutProfile3D*>(E)) return "IWeldedCut";
    if (dynamic_cast<const TDrawProfile3D*>(E)) return "Profile";
    if (dynamic_cast<const TDrawBracketRolledWeb3D*>(E)) return "BracketRolledWeb";
    if (dynamic_cast<const TDrawBracketWelded3D*>(E)) return "BracketWelded";
    if (dynamic_cast<const TDrawStiffenerSemiRigid*>(E)) return "StiffenerSemiRigid";
    if (dynamic_cast<const TDrawWeldSemiRigid*>(E)) return "Bead";
    if (dynamic_cast<const TDrawPlate*>(E)) return "Plate";
    if (dynamic_cast<const TDrawStiffener*>(E)) return "Stiffener";
    if (dynamic_cast<const TDrawBolt*>(E)) return "Bolt";
    if (dynamic_cast<const TDrawWeld*>(E)) return "Weld";
    if (dynamic_cast<const TDrawText3D*>(E)) return "Text";
    return "?";
}

// Distinct colours per kind, so a wrong pick shows ($00BBGGRR: red in the low byte).
inline TDrawColors3D TestColours()
{
    TDrawColors3D C;
    C.ProfilesColor = RGB(1, 2, 3);
    C.ProfilesBorderColor = RGB(4, 5, 6);
    C.PlatesColor = RGB(7, 8, 9);
    C.PlatesBorderColor = RGB(10, 11, 12);
    C.BoltsColor = RGB(13, 14, 15);
    C.BoltsBorderColor = RGB(16, 17, 18);
    C.WeldsColor = RGB(19, 20, 21);
    C.WeldsBorderColor = RGB(22, 23, 24);
    return C;
}

// An empty 3D form holding the test colours, over the widget fixture and a clean process
// state; the element list read back by kind.
class TSceneProbeFixture : public uitest::TUiFixture
{
protected:
    void SetUp() override
    {
        TUiFixture::SetUp();
        TGlobalsFixture::ResetGlobals();
        NewForm();
    }
    void TearDown() override
    {
        Form.reset();
        TGlobalsFixture::ResetGlobals();
        TUiFixture::TearDown();
    }
    void NewForm()
    {
        Form = std::make_unique<TOpenGLForm>();
        Form->SetColors(TestColours());
    }
    std::vector<TDrawElement*> Elements() const
    {
        std::vector<TDrawElement*> List;
        for (size_t i = 0; i < Form->ElementCount(); ++i)
            List.push_back(Form->GetElement(i));
        return List;
    }
    std::vector<TDrawElement*> OfKind(const std::string& K) const
    {
        std::vector<TDrawElement*> List;
        for (TDrawElement* E : Elements())
            if (Kind(E) == K)
                List.push_back(E);
        return List;
    }
    std::vector<std::string> Kinds() const
    {
        std::vector<std::string> List;
        for (TDrawElement* E : Elements())
            List.push_back(Kind(E));
        return List;
    }

    std::unique_ptr<TOpenGLForm> Form;
};

// The same with a connection of a program's class (made with its defaults before each test,
// dropped after the form).
template <class TConnectionClass> class TSceneConnectionFixture : public TSceneProbeFixture
{
protected:
    void SetUp() override
    {
        TSceneProbeFixture::SetUp();
        C = std::make_unique<TConnectionClass>();
    }
    void TearDown() override
    {
        Form.reset();
        C.reset();
        TSceneProbeFixture::TearDown();
    }

    std::unique_ptr<TConnectionClass> C;
};

} // namespace scenetest
