// The node geometry: e0 and the gaps that follow from the leading parameter, and the edits
// that the geometry cannot take.
#include <cmath>
#include <functional>
#include <string>

#include "TubeFixture.h"

namespace
{
// 90/(2 sin 45°) = 45·√2: the half-footprint of a 90 mm brace at 45°.
const double Foot45 = 45 * std::sqrt(2.0); // 63.6396
} // namespace

class DeriveGeometry : public TGlobalsFixture
{
};

TEST_F(DeriveGeometry, GapsAndEccentricityUnderTheLeadingParameter)
{
    {
        SCOPED_TRACE("reinforcement plate lifts the toes, then g leading gives e0 back");
        TTubeEC3 J;
        J.HorizontalReinforcement = true;
        J.UpdateGeometry();
        // H = 75 + 0 + 10: each gap + 10/tan 45°.
        EXPECT_NEAR(J.Gap1, 21.3604, 5e-5);
        EXPECT_NEAR(J.Gap2, 21.3604, 5e-5);
        EXPECT_NEAR(J.Gap, 42.7208, 5e-5);
        J.SetLeadParameter(lpGap);
        J.Eccentricity = 99; // stale: rule A must recompute it
        J.UpdateGeometry();
        // Rule A: (42.7208 + 2·63.6396)/(1 + 1) − 75 − 10 = 85 − 85 = 0.
        EXPECT_NEAR(J.Eccentricity, 0, 1e-9);
        EXPECT_NEAR(J.Gap1 + J.Gap2, J.Gap, 1e-9);
    }
    {
        SCOPED_TRACE("N joint: g2 to the upright 90 mm post, and back");
        TTubeEC3 J;
        J.JointType = jtN;
        J.UpdateGeometry();
        EXPECT_NEAR(J.Gap2, 11.3604 - 45, 5e-5); // −33.6396
        J.SetLeadParameter(lpGap2);
        J.Eccentricity = 99;
        J.UpdateGeometry();
        // Rule C: (−33.6396 + 63.6396 + 45)·tan 45° − 75 = 0.
        EXPECT_NEAR(J.Eccentricity, 0, 1e-9);
    }
    {
        SCOPED_TRACE("θ1 60° under θ1 leading: g kept, e0 moves");
        TTubeEC3 J;
        J.SetLeadParameter(lpAngle1);
        const double g = J.Gap;
        J.SetAngle1(60);
        // Rule A: (22.7208 + 90/(2 sin 60°) + 63.6396)/(cot 60° + 1) − 75
        //       = (22.72078 + 51.96152 + 63.63961)/1.577350 − 75 = 12.69258.
        EXPECT_NEAR(J.Eccentricity, 12.69258, 5e-6);
        EXPECT_DOUBLE_EQ(J.Gap, g);
        // x1 = 87.69258·cot 60° − 51.96152 = −1.33219, x2 = 87.69258 − 63.63961 = 24.05297.
        EXPECT_NEAR(J.Gap1, -1.33219, 5e-6);
        EXPECT_NEAR(J.Gap2, 24.05297, 5e-6);
    }
    {
        SCOPED_TRACE("θ1 60° under e0 leading: e0 kept, gaps move");
        TTubeEC3 J;
        J.SetAngle1(60);
        EXPECT_DOUBLE_EQ(J.Eccentricity, 0);
        EXPECT_NEAR(J.Gap1, 75 / std::sqrt(3.0) - 90 / std::sqrt(3.0), 1e-9); // −8.6603
        EXPECT_NEAR(J.Gap2, 11.3604, 5e-5);
        EXPECT_NEAR(J.Gap, 2.70014, 5e-6); // −8.66025 + 11.36039
    }
    {
        SCOPED_TRACE("a turned brace 2 stands on its width");
        TTubeEC3 J;
        J.SetBrace2Position(1);
        EXPECT_NEAR(J.Gap2, 75 - 35.3553, 5e-5); // 50/(2 sin 45°) = 35.3553: 39.6447
        EXPECT_NEAR(J.Gap1, 11.3604, 5e-5);
        // A round brace ignores its position.
        SetCHS(*J.Braces[1], 90, 5);
        J.SetBrace1Position(1);
        EXPECT_NEAR(J.Gap1, 11.3604, 5e-5);
    }
    {
        SCOPED_TRACE("θ1 90° on K: the toe lies before the node's projection");
        TTubeEC3 J;
        J.SetAngle1(90);
        EXPECT_NEAR(J.Gap1, -45, 1e-9);
        EXPECT_NEAR(J.Gap, -45 + 11.3604, 5e-5);
    }
    {
        SCOPED_TRACE("X joint, g leading: nothing of the node is derived");
        TTubeEC3 J;
        J.JointType = jtX;
        J.SetLeadParameter(lpGap);
        const double g1 = J.Gap1, g2 = J.Gap2;
        J.SetGap(50);
        EXPECT_DOUBLE_EQ(J.Eccentricity, 0);
        EXPECT_DOUBLE_EQ(J.Gap, 50);
        EXPECT_DOUBLE_EQ(J.Gap1, g1);
        EXPECT_DOUBLE_EQ(J.Gap2, g2);
        J.SetAngle1(30);
        EXPECT_DOUBLE_EQ(J.Gap, 50);
    }
    {
        SCOPED_TRACE("UpdateGeometry after a direct plate write");
        TTubeEC3 J;
        J.HorizontalReinforcement = true;
        J.HorizontalPlate->SetPlateThickness(12);
        J.UpdateGeometry();
        EXPECT_NEAR(J.Gap1, 87 - Foot45, 1e-9);
        EXPECT_NEAR(J.Gap2, 87 - Foot45, 1e-9);
    }
}

// The leading parameters the frame offers for K: g1 + g2 = g after each derivation.
TEST_F(DeriveGeometry, AKJointsGapsAddUp)
{
    for (uint8_t Lead : {lpEccentricity, lpGap, lpAngle1, lpAngle2})
    {
        TTubeEC3 J;
        J.SetLeadParameter(Lead);
        const std::function<void()> Edits[] = {
            [&] { J.SetAngle1(50); },
            [&] { J.SetAngle2(70); },
            [&] { J.SetBrace1Position(1); },
            [&] { J.SetChordPosition(1); },
            [&] { Lead == lpGap ? J.SetGap(-12) : J.SetEccentricity(8); },
            [&] { J.HorizontalReinforcement = true; J.UpdateGeometry(); },
        };
        for (const auto& Edit : Edits)
        {
            Edit();
            EXPECT_NEAR(J.Gap1 + J.Gap2, J.Gap, 1e-9) << int(Lead);
        }
    }
}

// Each edit that the node cannot take is refused with its dialog string, and the joint is
// byte for byte what it was before the call.
TEST_F(DeriveGeometry, RefusedEditsLeaveTheJointAsItWas)
{
    struct TCase
    {
        const char* Name;
        std::function<void(TTubeEC3&)> Prepare;
        std::function<void(TTubeEC3&)> Edit;
        uint16_t MessageId;
    };
    const TCase Cases[] = {
        // cot 90° + cot 90° is 1.2e-16 in floating point: rule A would divide by it.
        {"θ1 = θ2 = 90° with g leading", [](TTubeEC3& J) { J.SetLeadParameter(lpGap); J.SetAngle1(90); },
         [](TTubeEC3& J) { J.SetAngle2(90); }, msgNodeUndetermined},
        {"θ1 + θ2 = 180° with g leading", [](TTubeEC3& J) { J.SetLeadParameter(lpGap); J.SetAngle1(120); },
         [](TTubeEC3& J) { J.SetAngle2(60); }, msgNodeUndetermined},
        {"θ1 = 90° with g1 leading (rule B)", [](TTubeEC3& J) { J.SetLeadParameter(lpGap1); },
         [](TTubeEC3& J) { J.SetAngle1(90); }, msgNodeUndetermined},
        {"θ2 = 90° on N with g2 leading (rule C)", [](TTubeEC3& J) { J.JointType = jtN; J.SetLeadParameter(lpGap2); },
         [](TTubeEC3& J) { J.SetAngle2(90); }, msgNodeUndetermined},
        {"θ1 = 0", [](TTubeEC3&) {}, [](TTubeEC3& J) { J.SetAngle1(0); }, msgAngleOutOfRange},
        {"θ1 = 180", [](TTubeEC3&) {}, [](TTubeEC3& J) { J.SetAngle1(180); }, msgAngleOutOfRange},
        {"θ2 = 180 on X, where nothing is derived", [](TTubeEC3& J) { J.JointType = jtX; },
         [](TTubeEC3& J) { J.SetAngle2(180); }, msgAngleOutOfRange},
        {"θ2 = −30", [](TTubeEC3&) {}, [](TTubeEC3& J) { J.SetAngle2(-30); }, msgAngleOutOfRange},
        {"a stored angle of 0 that the derivation needs", [](TTubeEC3& J) { J.Angles[0] = 0; },
         [](TTubeEC3& J) { J.SetEccentricity(5); }, msgAngleOutOfRange},
        {"g leading with both braces upright after a file", [](TTubeEC3& J) {
             J.SetLeadParameter(lpGap); J.Angles[0] = J.Angles[1] = 90; },
         [](TTubeEC3& J) { J.UpdateGeometry(); }, msgNodeUndetermined},
    };
    for (const TCase& C : Cases)
    {
        SCOPED_TRACE(C.Name);
        TTubeEC3 J;
        C.Prepare(J);
        const TBytes Before = Saved(J);
        try
        {
            C.Edit(J);
            ADD_FAILURE() << "not refused";
        }
        catch (const TTubeGeometryError& E)
        {
            EXPECT_EQ(E.MessageId, C.MessageId);
        }
        EXPECT_EQ(Saved(J), Before);
    }

    TTubeEC3 J;
    EXPECT_THROW(J.SetEccentricity(std::nan("")), std::invalid_argument);
    EXPECT_THROW(J.SetChordPosition(2), std::invalid_argument);
    EXPECT_THROW(J.SetLeadParameter(6), std::invalid_argument);
}
