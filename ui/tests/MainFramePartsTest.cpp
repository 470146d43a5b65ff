// The shared pieces of the main frames: the section hint of a member and of a part, and the
// edited section written into a member.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DialogStrings.h"
#include "Global.h"
#include "IdStrings.h"
#include "MainFrameParts.h"
#include "Profile.h"
#include "SteelMaterial.h"
#include "UiFixture.h"
#include "Unit.h"

namespace {

class MainFrameParts : public uitest::TUiFixture
{
protected:
    void SetUp() override
    {
        TUiFixture::SetUp();
        ui::DialogLibrary = std::make_unique<TIdStrings>();
    }
    void TearDown() override
    {
        Units.reset();
        TUiFixture::TearDown();
    }
    // IPE270 by its catalogue table: h 270, b 135, tf 10.2, tw 6.6.
    static std::unique_ptr<TProfile> Ipe270(bool EN)
    {
        std::unique_ptr<TProfile> P;
        if (EN)
            P = std::make_unique<TProfileEC3>();
        else
            P = std::make_unique<TProfilePN90>();
        P->Name = "IPE270";
        P->Height = 270;
        P->FlangeWidth = 135;
        P->FlangeThickness = 10.2;
        P->WebThickness = 6.6;
        return P;
    }
};

// One builder for both kinds: a member names its catalogue name, its web and every value with
// its unit; a part its own name, no web and the bare values. The strengths are those of
// St3SX up to 16 mm (fd 215, Re 235, Rm 375 MPa) and the EN class's defaults (fu 375, fy 235).
TEST_F(MainFrameParts, SectionHintOfAMemberAndOfAPart)
{
    Units = std::make_unique<TUnit>(); // mm and MPa, two decimals
    struct TCase
    {
        bool EN;
        ui::TSectionHintKind Kind;
        const char* Expected;
    };
    const TCase Cases[] = {
        {false, ui::TSectionHintKind::Member,
         "[42] IPE270\nh= 270.00[mm]\nbf= 135.00[mm]\ntf= 10.20[mm]\ntw= 6.60[mm]\nStal St3SX\n"
         "fd= 215.00[MPa]\nRe= 235.00[MPa]\nRm= 375.00[MPa]"},
        {true, ui::TSectionHintKind::Member,
         "[42] IPE270\nh= 270.00[mm]\nbf= 135.00[mm]\ntf= 10.20[mm]\ntw= 6.60[mm]\nStal St3SX\n"
         "fu= 375.00[MPa]\nfy= 235.00[MPa]"},
        {false, ui::TSectionHintKind::Part,
         "[42] IPE270\nh= 270.00\nbf= 135.00\ntf= 10.20\nStal St3SX\nfd= 215.00\nRe= 235.00\nRm= 375.00"},
        {true, ui::TSectionHintKind::Part, "[42] IPE270\nh= 270.00\nbf= 135.00\ntf= 10.20\nStal St3SX\nfu= 375.00\nfy= 235.00"},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(std::string(Case.EN ? "EN " : "PN-90 ") + (Case.Kind == ui::TSectionHintKind::Part ? "part" : "member"));
        const std::unique_ptr<TProfile> Section = Ipe270(Case.EN);
        ASSERT_TRUE(Section->Material);
        EXPECT_EQ(ui::SectionHint(*Section, Case.Kind).toStdString(), Case.Expected);
    }
    // Without a material the hint ends after the dimensions.
    const std::unique_ptr<TProfile> Bare = Ipe270(false);
    Bare->Material.reset();
    EXPECT_EQ(ui::SectionHint(*Bare, ui::TSectionHintKind::Part).toStdString(), "[42] IPE270\nh= 270.00\nbf= 135.00\ntf= 10.20");
}

// The second flange is written after the flange setters, which set both flanges: an
// unsymmetric section keeps its own second flange.
TEST_F(MainFrameParts, EditedSectionKeepsTheSecondFlange)
{
    const ui::TEditedSection Edited{"HEB300", 8, 300, 11, 300, 19, 250, 15, 27, 0};
    TProfilePN90 Section;
    Edited.CopyTo(Section);
    EXPECT_EQ(Section.Name, "HEB300");
    EXPECT_EQ(Section.Series, 8);
    EXPECT_DOUBLE_EQ(Section.Height, 300);
    EXPECT_DOUBLE_EQ(Section.WebThickness, 11);
    EXPECT_DOUBLE_EQ(Section.FlangeWidth, 300);
    EXPECT_DOUBLE_EQ(Section.FlangeThickness, 19);
    EXPECT_DOUBLE_EQ(Section.FlangeWidth2, 250);
    EXPECT_DOUBLE_EQ(Section.FlangeThickness2, 15);
}

} // namespace
