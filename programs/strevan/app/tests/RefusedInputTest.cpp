// Input no calculation can work with, refused by both programs' main windows under both codes:
// one message in the user-interface language that names the field as the form labels it, and
// no report. The same model serves Quorlin (a column flange) and Strevan (a girder web), so one
// table drives both windows.
#include <QDialog>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BeamToGirderColumn.h"
#include "Global.h"
#include "GlobalsFixture.h"
#include "HtmlResultsForm.h"
#include "LoadsForm.h"
#include "MainForm.h"
#include "MainWindowFixture.h"
#include "QuorlinProfile.h"
#include "StatusForm.h"
#include "StrevanProfile.h"

namespace fs = std::filesystem;

namespace {

enum class TProgram
{
    Quorlin,
    Strevan
};

class TRefusedInput : public uitest::TMainWindowFixture
{
protected:
    void SetUp() override
    {
        TMainWindowFixture::SetUp();
        Fake.ExecScript = [this](QDialog& Dialog) {
            // The loads as the dialog shows them; the status dialog closed without its report.
            if (qobject_cast<ui::TBeamLoadsForm*>(&Dialog))
                return int(QDialog::Accepted);
            if (qobject_cast<reportwindow::THtmlResultsForm*>(&Dialog))
                ++Reports;
            return int(QDialog::Rejected);
        };
    }

    void Start(TProgram Program, uint8_t Code)
    {
        Form.reset();
        TGlobalsFixture::ResetGlobals();
        std::ofstream(Root / "Vedo.ini") << "[Calculate]\nCode=" << int(Code) << "\n";
        if (Program == TProgram::Strevan)
            Form = strevan::NewMainForm(Options);
        else
            Form = std::make_unique<ui::TMainForm>(quorlin::QuorlinProfile(), quorlin::QuorlinWindowParts(), Options);
        ASSERT_EQ(Form->StartUp({}), 0);
    }
    TBeamToGirderColumn& Joint() { return dynamic_cast<TBeamToGirderColumn&>(Form->Session().Connection()); }
    fs::path NoteFile() const { return Root / "notes" / "Note.html"; }

    int Reports = 0;
};

// Every dimension of both members at -1 and 0: refused before a number is computed, with the
// part and the section editor's label in the message, and no report. A root radius of 0 is a
// valid section (a welded one) and is calculated. The texts are the Polish window's, which
// the programs start in: "Belka" (beam), "Słup" (column), "Podciąg" (girder), and the reason
// "wartość nie jest większa od zera" (not above zero).
TEST_F(TRefusedInput, EverySectionFieldAtMinusOneAndZeroIsRefusedWithItsLabel)
{
    struct TField
    {
        const char* Label; // as the section editor labels it, in plain text
        std::function<double&(TProfile&)> Of;
    };
    const TField Fields[] = {
        {"h", [](TProfile& S) -> double& { return S.Height; }},
        {"t_w", [](TProfile& S) -> double& { return S.WebThickness; }},
        {"b_f", [](TProfile& S) -> double& { return S.FlangeWidth; }},
        {"t_f", [](TProfile& S) -> double& { return S.FlangeThickness; }},
        {"t_f2", [](TProfile& S) -> double& { return S.FlangeThickness2; }},
        {"R", [](TProfile& S) -> double& { return S.RootRadius; }},
    };
    for (const TProgram Program : {TProgram::Quorlin, TProgram::Strevan})
        for (const uint8_t Code : {CodePN90, CodeEC3})
        {
            SCOPED_TRACE(std::string(Program == TProgram::Quorlin ? "Quorlin " : "Strevan ") +
                         (Code == CodePN90 ? "PN-90" : "EN"));
            Start(Program, Code);
            ASSERT_EQ(Form->Session().WorkLanguage(), 0);
            const std::string SupportName = Program == TProgram::Quorlin ? "Słup" : "Podciąg";
            for (const bool OfBeam : {true, false})
                for (const TField& F : Fields)
                    for (const double Value : {-1.0, 0.0})
                    {
                        SCOPED_TRACE(std::string(OfBeam ? "beam " : "support ") + F.Label + " = " +
                                     std::to_string(Value));
                        TProfile& Section = OfBeam ? *Joint().Beam : *Joint().Support;
                        double& Field = F.Of(Section);
                        const double Kept = Field;
                        Field = Value;
                        Fake.Boxes.clear();
                        std::error_code Ignored;
                        fs::remove(NoteFile(), Ignored);
                        const int ReportsBefore = Reports;
                        Form->Session().Calculate();
                        const bool Valid = std::string(F.Label) == "R" && Value == 0;
                        if (Valid)
                            EXPECT_TRUE(Fake.Boxes.empty());
                        else
                        {
                            ASSERT_EQ(Fake.Boxes.size(), 1u);
                            const std::string Text = Fake.Boxes[0].Text.toStdString();
                            const std::string Named =
                                (OfBeam ? std::string("Belka") : SupportName) + ", " + F.Label + " = ";
                            EXPECT_NE(Text.find("Nie można obliczyć połączenia:"), std::string::npos) << Text;
                            EXPECT_NE(Text.find(Named), std::string::npos) << Text;
                            EXPECT_EQ(Text.find("Beam."), std::string::npos) << Text;
                            EXPECT_EQ(Text.find("Support."), std::string::npos) << Text;
                            if (F.Label != std::string("R") && F.Label != std::string("h"))
                            {
                                EXPECT_NE(Text.find("wartość nie jest większa od zera"), std::string::npos) << Text;
                            }
                            EXPECT_FALSE(fs::exists(NoteFile()));
                            EXPECT_EQ(Reports, ReportsBefore);
                            EXPECT_TRUE(Joint().BaseResults().Ratios.empty());
                        }
                        Field = Kept;
                    }
        }
}

// Geometry that no calculation can work with, in both programs and both codes: the field as
// the bolt and weld frames label it (a1/a2 under PN-90, e1/e2 under EN), in the English window
// after a language switch, and no report. Fin plate M10 (d0 = 11), bolts 2 rows at 60 with
// a1 = a2 = 35 on a 130 x 80 plate: e1 = 0 puts the hole outside the plate (0 < d0/2 = 5.5);
// h_p = 80 leaves 80 - (35 + 60) = -15 below the last row; a 5 mm fillet weld of the welded
// fin plate on a 1 mm plate is thicker than the plate. Under EN, e2 = 6 keeps the hole in the
// plate (6 > 5.5) but makes k1 = 2.8*6/11 - 1.7 = -0.17 negative.
TEST_F(TRefusedInput, ImpossibleGeometryIsRefusedWithTheFrameLabels)
{
    struct TCase
    {
        const char* Name;
        uint8_t Code;
        std::function<void(TBeamToGirderColumn&)> Edit;
        const char* Named; // the part and the label of the refused field
        const char* Reason;
    };
    auto Bolted = [](TBeamToGirderColumn& J) {
        J.ConnectionType = 0;
        J.PlateWelded = false;
    };
    auto ThinWeldedPlate = [](TBeamToGirderColumn& J) {
        J.ConnectionType = 0;
        J.PlateWelded = true;
        J.Plate->SetPlateThickness(1);
        J.PlateBeamWeld->Throat = 5;
    };
    const TCase Cases[] = {
        {"e1 = 0, PN-90", CodePN90, [&](auto& J) { Bolted(J); J.PlateBolts->EndDistance = 0; },
         "Bolts of the plate in the beam web, a₁ = ", "the hole leaves the part"},
        {"e1 = 0, EN", CodeEC3, [&](auto& J) { Bolted(J); J.PlateBolts->EndDistance = 0; },
         "Bolts of the plate in the beam web, e₁ = ", "the hole leaves the part"},
        {"row below the plate, PN-90", CodePN90, [&](auto& J) { Bolted(J); J.Plate->Height = 80; },
         "Bolts of the plate in the beam web, a₁₂ = ", "the hole leaves the part"},
        {"row below the plate, EN", CodeEC3, [&](auto& J) { Bolted(J); J.Plate->Height = 80; },
         "Bolts of the plate in the beam web, e₁₂ = ", "the hole leaves the part"},
        {"k1 negative, EN", CodeEC3, [&](auto& J) { Bolted(J); J.PlateBolts->EdgeDistance = 6; },
         "Bolts of the plate in the beam web, e₂ = ", "bearing resistance of the bolt would be negative"},
        {"5 mm weld on a 1 mm plate, PN-90", CodePN90, ThinWeldedPlate, "Welds of the plate to the beam web, a_pb = ",
         "larger than the thickness of the thinner part"},
        {"5 mm weld on a 1 mm plate, EN", CodeEC3, ThinWeldedPlate, "Welds of the plate to the beam web, a_pb = ",
         "larger than the thickness of the thinner part"},
    };
    for (const TProgram Program : {TProgram::Quorlin, TProgram::Strevan})
        for (const TCase& Case : Cases)
        {
            SCOPED_TRACE(std::string(Program == TProgram::Quorlin ? "Quorlin: " : "Strevan: ") + Case.Name);
            Start(Program, Case.Code);
            ASSERT_TRUE(Form->Session().SetLanguage(1));
            Case.Edit(Joint());
            Fake.Boxes.clear();
            Form->Session().Calculate();
            ASSERT_EQ(Fake.Boxes.size(), 1u);
            const std::string Text = Fake.Boxes[0].Text.toStdString();
            EXPECT_NE(Text.find("The connection cannot be calculated:"), std::string::npos) << Text;
            EXPECT_NE(Text.find(Case.Named), std::string::npos) << Text;
            EXPECT_NE(Text.find(Case.Reason), std::string::npos) << Text;
            EXPECT_FALSE(fs::exists(NoteFile()));
            EXPECT_EQ(Reports, 0);
            // The geometry window shows the same geometry as a message that blocks.
            Joint().UpdateGeometry();
            Joint().CheckGeometry();
            EXPECT_TRUE(Joint().Messages->HasBlocking());
        }
}

} // namespace
