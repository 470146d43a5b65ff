// The input-frame tree driven offscreen: how the connection frame and the element frames pass
// the code, the category, the language and the skin down to the bolt frames, and the plate and
// steel-grade leaf frames against bound objects.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <memory>

#include "BoltsWeldsFrame.h"
#include "Connection.h"
#include "ConnectionFrame.h"
#include "ElementConnectionFrame.h"
#include "IndexLabel.h"
#include "Loads.h"
#include "MaterialUserFrame.h"
#include "NumEdit.h"
#include "Plate.h"
#include "PlateFrame.h"
#include "SteelMaterial.h"
#include "UiFixture.h"
#include "Unit.h"

using namespace ui;
using uitest::TUiFixture;

namespace {

class TBareConnection : public TConnection
{
public:
    TBareConnection() : TConnection(std::make_unique<TBeamLoads>()) {}
    std::unique_ptr<TConnection> Create() const override { return std::make_unique<TBareConnection>(); }
    void Calculate() override {}
    void UpdateGeometry() override {}
};

// A bolt frame that counts the ShowBoltsGroup calls instead of reading bound objects.
class TCountingBoltsFrame : public TBoltsWeldsFrame
{
public:
    using TBoltsWeldsFrame::TBoltsWeldsFrame;
    void ShowBoltsGroup() override { ++Shown; }
    int Shown = 0;
};

// Root -> Element; bolt frames directly in Element, in its group box, in a panel of that group
// box, in a group box inside the group box, and in a nested element frame.
struct TTree
{
    TConnectionFrame Root;
    TElementConnectionFrame* Element = nullptr;
    TElementConnectionFrame* Nested = nullptr;
    TCountingBoltsFrame* Direct = nullptr;
    TCountingBoltsFrame* InBox = nullptr;
    TCountingBoltsFrame* InPanel = nullptr;
    TCountingBoltsFrame* InInnerBox = nullptr;
    TCountingBoltsFrame* InNested = nullptr;
    TIndexLabel* DeepLabel = nullptr;

    TTree()
    {
        Element = new TElementConnectionFrame(&Root);
        Direct = new TCountingBoltsFrame(Element);
        auto* Box = new QGroupBox(Element);
        InBox = new TCountingBoltsFrame(Box);
        auto* Panel = new QWidget(Box);
        InPanel = new TCountingBoltsFrame(Panel);
        auto* InnerBox = new QGroupBox(Box);
        InInnerBox = new TCountingBoltsFrame(InnerBox);
        DeepLabel = new TIndexLabel(InnerBox);
        Nested = new TElementConnectionFrame(Element);
        InNested = new TCountingBoltsFrame(Nested);
    }
    std::vector<TBoltsWeldsFrame*> All() const { return {Direct, InBox, InPanel, InInnerBox, InNested}; }
};

using FramesTest = TUiFixture;

TEST_F(FramesTest, ShowConnectionMapsTheCategoryOntoTheListAndAppliesIt)
{
    struct TCase
    {
        uint8_t Base;
        uint8_t Stored;
        const char* Item;
    };
    // The list's rows start at the frame's category base (0 for A-C of the bearing
    // connections, 3 for the preloaded D-F of the rigid joints). Showing never writes the row
    // back as the category: a category the list has no row for leaves the fresh list at its
    // first row and stays as stored (a category-3 joint used to become 0 here).
    const TCase Cases[] = {{0, 0, "A"}, {0, 1, "B"}, {0, 2, "C"}, {0, 3, "A"}, {0, 5, "A"},
                           {3, 3, "A"}, {3, 4, "B"}, {3, 5, "C"}, {3, 0, "A"}};
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(std::to_string(Case.Base) + "/" + std::to_string(Case.Stored));
        TTree Tree;
        Tree.Root.CategoryBase = Case.Base;
        TBareConnection Connection;
        Connection.Category = Case.Stored;
        Tree.Root.SetConnection(&Connection);
        Tree.Root.ShowConnection();
        EXPECT_EQ(Tree.Root.CategoryComboBox->currentText(), Case.Item);
        EXPECT_EQ(Connection.Category, Case.Stored);
        EXPECT_EQ(Tree.Root.CategoryCache, Case.Stored);
        EXPECT_EQ(Tree.Direct->Category, Case.Stored);
    }
}

TEST_F(FramesTest, ChoosingARowAddsTheCategoryBase)
{
    TTree Tree;
    Tree.Root.CategoryBase = 3;
    TBareConnection Connection;
    Connection.Category = 3;
    Tree.Root.SetConnection(&Connection);
    Tree.Root.ShowConnection();
    Tree.Root.CategoryComboBox->setCurrentIndex(2);
    Tree.Root.CategoryComboBoxChange();
    EXPECT_EQ(Connection.Category, 5);
    EXPECT_EQ(Tree.Direct->Category, 5);
}

TEST_F(FramesTest, CodeCategoryAndLanguageReachTheNearBoltFramesOnly)
{
    TTree Tree;
    TBareConnection Connection;
    Tree.Root.SetConnection(&Connection);
    Tree.Root.SetCode(1);
    Tree.Root.SetCategory(2);
    Tree.Root.ApplyLanguage(1);

    struct TExpect
    {
        TBoltsWeldsFrame* Frame;
        bool Reached;
    };
    const TExpect Expected[] = {{Tree.Direct, true}, {Tree.InBox, true}, {Tree.InPanel, false},
                                {Tree.InInnerBox, false}, {Tree.InNested, false}};
    for (size_t i = 0; i < std::size(Expected); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(Expected[i].Frame->Code, Expected[i].Reached ? 1 : 0);
        EXPECT_EQ(Expected[i].Frame->Category, Expected[i].Reached ? 2 : 0);
        EXPECT_EQ(Expected[i].Frame->Language, Expected[i].Reached ? 1 : 0);
    }
    EXPECT_EQ(Connection.Category, 2);

    // The same values again stop at the root and at the element frame.
    Tree.Direct->SetCode(0);
    Tree.Direct->SetCategory(0);
    Tree.Root.SetCode(1);
    Tree.Root.SetCategory(2);
    Tree.Element->SetCode(1);
    Tree.Element->SetCategory(2);
    EXPECT_EQ(Tree.Direct->Code, 0);
    EXPECT_EQ(Tree.Direct->Category, 0);
}

TEST_F(FramesTest, ShowBoltsGroupsReachesEveryBoltFrameTheElementOwns)
{
    TTree Tree;
    TBareConnection Connection;
    Tree.Root.SetConnection(&Connection);
    Tree.Root.ShowConnection();
    EXPECT_EQ(Tree.Direct->Shown, 1);
    EXPECT_EQ(Tree.InBox->Shown, 1);
    EXPECT_EQ(Tree.InPanel->Shown, 1);
    EXPECT_EQ(Tree.InInnerBox->Shown, 1);
    // The nested element frame owns its own bolt frame.
    EXPECT_EQ(Tree.InNested->Shown, 0);
}

TEST_F(FramesTest, SkinStyleReachesTheWholeTreeAndAnUnchangedStyleNothing)
{
    TTree Tree;
    Tree.Root.SetSkinStyle(2);
    for (TBoltsWeldsFrame* Frame : Tree.All())
        EXPECT_EQ(Frame->SkinStyle, 2);
    EXPECT_EQ(Tree.DeepLabel->SkinStyle(), 2);
    Tree.DeepLabel->SetSkinStyle(0);
    Tree.Root.SetSkinStyle(2);
    EXPECT_EQ(Tree.DeepLabel->SkinStyle(), 0);
}

TEST_F(FramesTest, CategoryLabelFollowsTheWorkLanguage)
{
    DialogLibrary = Module("VedoDlgEN");
    TTree Tree;
    Tree.Root.ApplyLanguage(1);
    EXPECT_EQ(Tree.Root.CategoryLabel->text(), "Connection category");
    EXPECT_TRUE(Tree.Root.NodeNumberStaticText->isHidden());
}

class PlateFrameTest : public TUiFixture
{
protected:
    static bool Type(TNumEdit* Edit, const QString& Text)
    {
        Edit->setText(Text);
        return Edit->Commit();
    }
    TPlatePN90 Plate;
    TPlateFrame Frame;
    int Notified = 0;
    void Bind() { Frame.SetPlate(431, &Plate, "p", [this] { ++Notified; }); Frame.ShowPlate(); }
};

TEST_F(PlateFrameTest, CaptionsEditsAndNotifications)
{
    Bind();
    EXPECT_EQ(Frame.lpIndexLabel->Caption(), "l{p} =");
    EXPECT_EQ(Frame.hpIndexLabel->Caption(), "h{p} =");
    EXPECT_EQ(Frame.tpIndexLabel->Caption(), "t{p} =");
    EXPECT_EQ(Frame.MaterialUserFrame->Material, Plate.Material.get());
    EXPECT_TRUE(Frame.MaterialUserFrame->RmIndexLabel->isHidden());
    EXPECT_EQ(Frame.LengthNumEdit->GetValue(), 80);

    EXPECT_TRUE(Type(Frame.LengthNumEdit, "95"));
    EXPECT_TRUE(Type(Frame.HeightNumEdit, "150"));
    EXPECT_EQ(Notified, 2);
    EXPECT_TRUE(Type(Frame.ThickNumEdit, "12"));
    EXPECT_EQ(Notified, 2); // the thickness does not change the drawing
    EXPECT_EQ(Plate.Length, 95);
    EXPECT_EQ(Plate.Height, 150);
    EXPECT_EQ(Plate.Thickness, 12);
    EXPECT_EQ(Plate.Material->Thickness, 12);
}

// Each field reports its change: the length and the height through the notification, the
// thickness through its signal with the stored value; a refused value reports nothing and
// showing the plate reports nothing either.
TEST_F(PlateFrameTest, ThicknessChangeIsReported)
{
    Bind();
    QSignalSpy Thickness(&Frame, &TPlateFrame::ThicknessChanged);
    const struct
    {
        TNumEdit* TPlateFrame::*Edit;
        const char* Text;
        bool Accepted;
        int Notified, Signals;
    } Cases[] = {
        {&TPlateFrame::ThickNumEdit, "12", true, 0, 1},
        {&TPlateFrame::LengthNumEdit, "95", true, 1, 1},
        {&TPlateFrame::ThickNumEdit, "0", false, 1, 1},
        {&TPlateFrame::HeightNumEdit, "140", true, 2, 1},
        {&TPlateFrame::ThickNumEdit, "14.5", true, 2, 2},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Text);
        EXPECT_EQ(Type(Frame.*Case.Edit, Case.Text), Case.Accepted);
        EXPECT_EQ(Notified, Case.Notified);
        EXPECT_EQ(Thickness.count(), Case.Signals);
    }
    EXPECT_EQ(Thickness.at(0).at(0).toDouble(), 12);
    EXPECT_EQ(Thickness.at(1).at(0).toDouble(), 14.5);
    EXPECT_EQ(Plate.Thickness, 14.5);
    Frame.ShowPlate();
    EXPECT_EQ(Thickness.count(), 2);
}

TEST_F(PlateFrameTest, NonPositiveDimensionsAreRefusedAndTheOldValuesKept)
{
    Bind();
    for (TNumEdit* Edit : {Frame.LengthNumEdit, Frame.HeightNumEdit, Frame.ThickNumEdit})
    {
        const size_t Before = Fake.Boxes.size();
        EXPECT_FALSE(Type(Edit, "0"));
        EXPECT_EQ(Fake.Boxes.size(), Before + 1);
    }
    EXPECT_EQ(Plate.Length, 80);
    EXPECT_EQ(Plate.Height, 130);
    EXPECT_EQ(Plate.Thickness, 10);
    EXPECT_EQ(Notified, 0);
}

TEST_F(PlateFrameTest, DisablingReachesTheChildrenOnly)
{
    Bind();
    Frame.SetFrameEnabled(false);
    EXPECT_TRUE(Frame.isEnabled());
    EXPECT_FALSE(Frame.LengthNumEdit->isEnabled());
    EXPECT_FALSE(Frame.ThickNumEdit->isEnabled());
    EXPECT_FALSE(Frame.MaterialUserFrame->MaterialComboBox->isEnabled());
    Frame.SetFrameEnabled(true);
    EXPECT_TRUE(Frame.LengthNumEdit->isEnabled());
    EXPECT_TRUE(Frame.MaterialUserFrame->MaterialComboBox->isEnabled());
}

class MaterialFrameTest : public TUiFixture
{
protected:
    void SetUp() override
    {
        TUiFixture::SetUp();
        Units = std::make_unique<TUnit>();
    }
    void TearDown() override
    {
        Units.reset();
        TUiFixture::TearDown();
    }
    TMaterialUserFrame Frame;
};

TEST_F(MaterialFrameTest, SetMaterialShowsStandardGradeAndStrengths)
{
    struct TCase
    {
        bool EN;
        uint8_t Grade;
        const char* Standard;
        const char* GradeShown; // "" with the list hidden
        bool FdShown;
        const char* RmPrefix;
    };
    const TCase Cases[] = {
        {false, 4, "PN-90/B-03200", "S 355 S", true, "R{m} = "},
        {true, 30, "EN 1993-1-1", "S 355", false, "f{y} = 355"},
        {false, 43, "Użytkownik", "", true, "R{m} = "},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Standard);
        std::unique_ptr<TSteelMaterial> Material;
        if (Case.EN)
            Material = std::make_unique<TSteelMaterialEC3>();
        else
            Material = std::make_unique<TSteelMaterialPN90>();
        Material->SetGrade(Case.Grade);
        if (Case.Grade == GradeCount)
            Material->GradeName = "Mój gatunek";
        Frame.SetMaterial(Material.get(), true);
        EXPECT_EQ(Frame.TypeMaterialComboBox->currentText(), QString::fromUtf8(Case.Standard));
        const bool User = *Case.GradeShown == 0;
        EXPECT_EQ(Frame.MaterialComboBox->isHidden(), User);
        EXPECT_EQ(Frame.UserBitBtn->isHidden(), !User);
        if (User)
            EXPECT_EQ(Frame.UserBitBtn->text(), QString::fromUtf8("Mój gatunek"));
        else
            EXPECT_EQ(Frame.MaterialComboBox->currentText(), Case.GradeShown);
        EXPECT_EQ(Frame.fdIndexLabel->isHidden(), !Case.FdShown);
        EXPECT_TRUE(Frame.RmIndexLabel->Caption().startsWith(Case.RmPrefix)) << Frame.RmIndexLabel->Caption().toStdString();
        EXPECT_EQ(Frame.Grade, Case.Grade);
    }
}

TEST_F(MaterialFrameTest, EnStrengthsAreKeptCrosswiseAsShown)
{
    TSteelMaterialEC3 Material;
    Material.SetGrade(30); // S 355 up to 16 mm: fy 355, fu 510
    Frame.SetMaterial(&Material, true);
    EXPECT_EQ(Frame.YieldStrength, Material.Fy);
    EXPECT_EQ(Frame.TensileStrength, Material.Fu);
    EXPECT_TRUE(Frame.ReIndexLabel->Caption().startsWith("f{u} = "));
}

TEST_F(MaterialFrameTest, UpdateControlsRefillsTheListAfterTheStandardChanged)
{
    TSteelMaterialPN90 Material;
    Material.SetGrade(4);
    Frame.SetMaterial(&Material, false);
    Material.SetGrade(30); // as after opening a project
    Frame.UpdateControls();
    EXPECT_EQ(Frame.TypeMaterialComboBox->currentIndex(), 1);
    EXPECT_EQ(Frame.MaterialComboBox->count(), GradeListEC3().size());
    EXPECT_EQ(Frame.MaterialComboBox->currentText(), "S 355");
    Material.SetGrade(2);
    Frame.UpdateControls();
    EXPECT_EQ(Frame.MaterialComboBox->currentText(), "S 275 S");
}

TEST_F(MaterialFrameTest, ListChangesWriteTheGradeAndNotify)
{
    TSteelMaterialPN90 Material;
    Material.SetGrade(4);
    int Notified = 0;
    Frame.SetMaterial(&Material, true);
    Frame.ChangeNotification = [&] { ++Notified; };

    Frame.MaterialComboBox->setCurrentIndex(9);
    Frame.MaterialComboBoxChange();
    EXPECT_EQ(Material.Grade, 9);
    EXPECT_EQ(Frame.GradeName, "St3SX");
    EXPECT_EQ(Notified, 1);

    Frame.TypeMaterialComboBox->setCurrentIndex(1);
    Frame.TypeMaterialComboBoxChange();
    EXPECT_EQ(Material.Grade, 28); // the first EN grade
    EXPECT_EQ(Frame.MaterialComboBox->currentText(), "S 235");

    Frame.TypeMaterialComboBox->setCurrentIndex(2);
    Frame.TypeMaterialComboBoxChange();
    EXPECT_EQ(Material.Grade, 43);
    EXPECT_TRUE(Frame.MaterialComboBox->isHidden());
    EXPECT_FALSE(Frame.UserBitBtn->isHidden());
    EXPECT_GT(Notified, 2);
}

TEST_F(MaterialFrameTest, UserButtonHintListsTheStrengths)
{
    TSteelMaterialEC3 Material;
    Material.SetGrade(30);
    Frame.SetMaterial(&Material, false);
    Frame.UserBitBtnMouseMove();
    const QStringList Lines = Frame.UserBitBtn->toolTip().split('\n');
    ASSERT_EQ(Lines.size(), 3);
    EXPECT_EQ(Lines[0], "S 355");
    EXPECT_TRUE(Lines[1].startsWith("fy = 355"));
    EXPECT_TRUE(Lines[2].startsWith("fu = "));
}

TEST_F(MaterialFrameTest, LanguageCaptionsTheLabelsAndTheUserItem)
{
    DialogLibrary = Module("VedoDlgEN");
    Frame.ApplyLanguage(1);
    EXPECT_EQ(Frame.MaterialLabel->text(), "Steel grade");
    EXPECT_EQ(Frame.DatabaseLabel->text(), "Standard");
    EXPECT_EQ(Frame.TypeMaterialComboBox->itemText(2), "User");
}

} // namespace
