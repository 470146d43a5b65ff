// The load-case dialog of the force imports over hand-made case lists: the grids by the
// connection's category and type, the marked largest ratio and its pass rule, the status
// pictures, and what a double-click and the two buttons put into the connection.
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <memory>

#include "Connection.h"
#include "DialogStrings.h"
#include "Global.h"
#include "GlobalsFixture.h"
#include "ImportCombinationsForm.h"
#include "Loads.h"
#include "UiFixture.h"
#include "Unit.h"

namespace {

class TCasesConnection : public TConnection
{
public:
    TCasesConnection(std::unique_ptr<TLoads> ALoads, uint8_t Type, uint8_t ACategory) : TConnection(std::move(ALoads))
    {
        SupportPosition = Type;
        Category = ACategory;
    }
    std::unique_ptr<TConnection> Create() const override
    {
        return std::make_unique<TCasesConnection>(Loads->Create(), SupportPosition, Category);
    }
    void Calculate() override {}
    void UpdateGeometry() override {}
};

std::unique_ptr<TMendritLoads> SpliceCase(const std::string& Name, bool Design, double Scale)
{
    auto Case = std::make_unique<TMendritLoads>();
    (Design ? Case->NdCaseName : Case->NkCaseName) = Name;
    const TForces F{-1000 * Scale, 2000 * Scale, 3e6 * Scale};
    for (int Member = 0; Member < 2; ++Member)
    {
        Case->SetMemberDesign(Member, Design ? F.N : 0, Design ? F.V * (Member + 1) : 0, Design ? F.M : 0);
        Case->SetMemberCharacteristic(Member, Design ? 0 : F.N, Design ? 0 : F.V * (Member + 1), Design ? 0 : F.M);
    }
    return Case;
}

class TImportCombinationsFormTest : public uitest::TUiFixture
{
protected:
    void SetUp() override
    {
        TGlobalsFixture::ResetGlobals();
        TUiFixture::SetUp();
        ui::DialogLibrary = Module("VedoDlgPL");
        WorkStringsLib = Module("VedoStrPL");
        BitmapLib = Module("VedoBmp");
        Units = std::make_unique<TUnit>();
    }
    void TearDown() override
    {
        Form.reset();
        TGlobalsFixture::ResetGlobals();
        TUiFixture::TearDown();
    }

    // ULS and SLS lists of splice cases with the given ratios.
    void Fill(const std::vector<double>& Uls, const std::vector<double>& Sls)
    {
        for (size_t I = 0; I < Uls.size(); ++I)
        {
            Lists.UlsCases.AddCase(SpliceCase("ULS" + std::to_string(I + 1), true, double(I + 1)));
            Lists.UlsRatios.AddItem(Uls[I]);
        }
        for (size_t I = 0; I < Sls.size(); ++I)
        {
            Lists.SlsCases.AddCase(SpliceCase("SLS" + std::to_string(I + 1), false, double(I + 1)));
            Lists.SlsRatios.AddItem(Sls[I]);
        }
    }
    void Show(uint8_t Type, uint8_t Category, std::unique_ptr<TLoads> Loads = std::make_unique<TMendritLoads>())
    {
        Connection = std::make_unique<TCasesConnection>(std::move(Loads), Type, Category);
        Form = std::make_unique<ui::TImportCombinationsForm>();
        Form->ShowCases(Lists, *Connection, [this] { ++Recalculated; });
        Form->show();
    }
    TMendritLoads& SpliceLoads() { return static_cast<TMendritLoads&>(*Connection->Loads); }

    TCaseLists Lists;
    std::unique_ptr<TCasesConnection> Connection;
    std::unique_ptr<ui::TImportCombinationsForm> Form;
    int Recalculated = 0;
};

} // namespace

TEST(LargestRatioIndex, StrictWalkTiesKeepTheFirstAndNotFiniteIsTheLargest)
{
    const double NaN = std::numeric_limits<double>::quiet_NaN();
    const struct
    {
        std::vector<double> Ratios;
        int Index;
    } Cases[] = {
        {{}, 0},
        {{0, 0, 0}, 0},
        {{0.5, 0.9, 0.9}, 1},
        {{0.2, 1.3, 0.7}, 1},
        {{0.2, NaN, 5.0, NaN}, 1},
        {{0.2, 0.4, std::numeric_limits<double>::infinity()}, 2},
    };
    for (const auto& Case : Cases)
    {
        TVectorDouble Ratios;
        for (double R : Case.Ratios)
            Ratios.AddItem(R);
        EXPECT_EQ(ui::LargestRatioIndex(Ratios), Case.Index);
    }
}

TEST_F(TImportCombinationsFormTest, CategoryAShowsTheUltimateGridOnlyWithoutButtons)
{
    Fill(std::vector<double>(12, 0.5), {0.3});
    Show(5, 0);
    EXPECT_EQ(Form->UlsModel->rowCount(), 13);
    EXPECT_EQ(Form->UlsModel->columnCount(), 10);
    EXPECT_FALSE(Form->Panel2->isVisible());
    EXPECT_TRUE(Form->LoadsDrawGrid->isVisible());
    EXPECT_FALSE(Form->GetActiveSGNActiveSGUBitBtn->isVisible());
    EXPECT_FALSE(Form->GetSGNMaxSGUMaxBitBtn->isVisible());
    EXPECT_GE(Form->width(), 1100);
    EXPECT_GE(Form->height(), 700);
    // Headings, the row numbers and the values of the two members.
    auto Text = [this](int Row, int Column) { return Form->UlsModel->index(Row, Column).data().toString(); };
    EXPECT_EQ(Text(0, 1), "NiL");
    EXPECT_EQ(Text(0, 6), "MiR");
    EXPECT_EQ(Text(0, 7), ui::LoadDialogString(127));
    EXPECT_EQ(Text(0, 8), "Status");
    EXPECT_EQ(Text(0, 9), ui::LoadDialogString(186));
    EXPECT_EQ(Text(3, 0), "3");
    EXPECT_EQ(Text(1, 2), QString::fromStdString("Vd= " + Units->FormatWithUnit(qForce, 2000)));
    EXPECT_EQ(Text(1, 5), QString::fromStdString("Vd= " + Units->FormatWithUnit(qForce, 4000)));
    EXPECT_EQ(Text(2, 3), QString::fromStdString("Md= " + Units->FormatWithUnit(qMoment, 6e6)));
    EXPECT_EQ(Text(2, 9), "ULS2");
    EXPECT_FALSE(Form->UlsModel->index(0, 1).data(Qt::DecorationRole).value<QPixmap>().isNull());
    // Every heading fits its column.
    for (int Column = 1; Column < Form->UlsModel->columnCount(); ++Column)
        EXPECT_LE(Form->LoadsDrawGrid->fontMetrics().horizontalAdvance(Text(0, Column)),
                  Form->LoadsDrawGrid->columnWidth(Column))
            << Text(0, Column).toStdString();
}

TEST_F(TImportCombinationsFormTest, CategoryBShowsBothGridsAndTheButtonsFollowTheSelection)
{
    Fill({0.9, 0.4, 0.9}, {0.6, 0.2});
    Show(5, 1);
    EXPECT_TRUE(Form->Panel2->isVisible());
    ASSERT_TRUE(Form->GetActiveSGNActiveSGUBitBtn->isVisible());
    EXPECT_TRUE(Form->GetSGNMaxSGUMaxBitBtn->isVisible());
    EXPECT_EQ(Form->GetActiveSGNActiveSGUBitBtn->text(), "(1)SGN  (1)SGU");
    // Equal largest ratios: the first is marked.
    EXPECT_EQ(Form->GetSGNMaxSGUMaxBitBtn->text(), "(1)SGN  (1)SGU");
    Form->LoadsDrawGrid->selectRow(3);
    EXPECT_EQ(Form->GetActiveSGNActiveSGUBitBtn->text(), "(3)SGN  (1)SGU");
    Form->LoadsCharacDrawGrid->selectRow(2);
    EXPECT_EQ(Form->GetActiveSGNActiveSGUBitBtn->text(), "(3)SGN  (2)SGU");

    // The combined button: the design part of ULS 3, the characteristic part of SLS 2.
    Form->GetActiveSGNActiveSGUBitBtn->click();
    EXPECT_EQ(Recalculated, 1);
    EXPECT_EQ(SpliceLoads().NdCaseName, "ULS3");
    EXPECT_EQ(SpliceLoads().NkCaseName, "SLS2");
    EXPECT_EQ(SpliceLoads().MemberForces(1).Design, (TForces{-3000, 12000, 9e6}));
    EXPECT_EQ(SpliceLoads().MemberForces(0).Characteristic, (TForces{-2000, 4000, 6e6}));

    // A double-click on a ULS row: the whole entry, its characteristic forces zero.
    Form->ApplyWholeCase(true, 2);
    EXPECT_EQ(Recalculated, 2);
    EXPECT_EQ(SpliceLoads().NdCaseName, "ULS2");
    EXPECT_EQ(SpliceLoads().NkCaseName, "");
    EXPECT_EQ(SpliceLoads().MemberForces(0).Characteristic, TForces{});
    EXPECT_EQ(SpliceLoads().MemberForces(1).Characteristic, TForces{});
}

TEST_F(TImportCombinationsFormTest, TheRatioCellFollowsTheOnePassRule)
{
    const double NaN = std::numeric_limits<double>::quiet_NaN();
    const struct
    {
        double Ratio;
        bool Passed;
    } Cases[] = {{0.97, true}, {1.0, true}, {1.0001, false}, {NaN, false}};
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Ratio);
        Lists = TCaseLists{};
        Fill({0.1, Case.Ratio}, {});
        Show(5, 0);
        const QModelIndex Ratio = Form->UlsModel->index(2, Form->UlsModel->Layout().RatioColumn);
        EXPECT_TRUE(Ratio.data(ui::TCasesTableModel::LargestRole).toBool());
        EXPECT_EQ(Ratio.data(ui::TCasesTableModel::PassedRole).toBool(), Case.Passed);
        const QPixmap Status =
            Form->UlsModel->index(2, Form->UlsModel->Layout().StatusColumn).data(Qt::DecorationRole).value<QPixmap>();
        EXPECT_EQ(Status.toImage(), ui::LoadBitmap(BitmapLib.get(), Case.Passed ? 728 : 729).toImage());
        if (std::isnan(Case.Ratio))
        {
            EXPECT_EQ(Ratio.data().toString().toStdString(), LoadWorkString(9001));
        }
        // The delegate paints the marked cell without complaint.
        Form->LoadsDrawGrid->viewport()->repaint();
    }
}

TEST_F(TImportCombinationsFormTest, AnEmptyListAppliesNothing)
{
    Fill({0.5, 0.7}, {});
    Show(5, 1);
    EXPECT_FALSE(Form->GetActiveSGNActiveSGUBitBtn->isEnabled());
    EXPECT_FALSE(Form->GetSGNMaxSGUMaxBitBtn->isEnabled());
    const TMendritLoads Before = SpliceLoads();
    EXPECT_FALSE(Form->ApplyCases(0, 0));
    EXPECT_EQ(SpliceLoads().MemberForces(0), Before.MemberForces(0));
    EXPECT_EQ(SpliceLoads().NdCaseName, Before.NdCaseName);
    Form->ApplyWholeCase(false, 1);
    EXPECT_EQ(Recalculated, 0);
}

TEST_F(TImportCombinationsFormTest, AShearConnectionShowsNAndVInSixColumns)
{
    auto Case = std::make_unique<TShearLoads>();
    Case->NdCaseName = "C1";
    Case->Nd = 1000;
    Case->Vd = 7000;
    Lists.UlsCases.AddCase(std::move(Case));
    Lists.UlsRatios.AddItem(0.4);
    Show(17, 0, std::make_unique<TShearLoads>());
    EXPECT_EQ(Form->UlsModel->columnCount(), 6);
    EXPECT_EQ(Form->UlsModel->index(0, 1).data().toString(), "Ni");
    EXPECT_EQ(Form->UlsModel->index(0, 2).data().toString(), "Vi");
    EXPECT_EQ(Form->UlsModel->index(1, 2).data().toString(),
              QString::fromStdString("Vd= " + Units->FormatWithUnit(qForce, 7000)));
    Form->ApplyWholeCase(true, 1);
    const auto& Shear = static_cast<TShearLoads&>(*Connection->Loads);
    EXPECT_EQ(Shear.Vd, 7000);
    EXPECT_EQ(Shear.NdCaseName, "C1");
}

namespace {

// The name cell of a grid's row painted by the grid's delegate into an image of its size.
QImage PaintedCell(QTableView& Grid, const QModelIndex& Index, bool Selected = false)
{
    QStyleOptionViewItem Option;
    Option.initFrom(Grid.viewport());
    Option.rect = QRect(0, 0, Grid.columnWidth(Index.column()), Grid.rowHeight(Index.row()));
    Option.font = Grid.font();
    if (Selected)
        Option.state |= QStyle::State_Selected;
    else
        Option.state &= ~QStyle::State_Selected;
    QImage Image(Option.rect.size(), QImage::Format_RGB32);
    Image.fill(Qt::white);
    QPainter Painter(&Image);
    Grid.itemDelegate()->paint(&Painter, Option, Index);
    Painter.end();
    return Image;
}

// Pixels of row Y inside the cell's border that have Colour.
int PixelsOfColour(const QImage& Image, int Y, QColor Colour)
{
    int Count = 0;
    for (int X = 2; X < Image.width() - 2; ++X)
        Count += Image.pixel(X, Y) == Colour.rgb() ? 1 : 0;
    return Count;
}

// Dark (text) pixels of rows From to To inside the cell's border.
int InkPixels(const QImage& Image, int From, int To)
{
    int Count = 0;
    for (int Y = From; Y <= To; ++Y)
        for (int X = 2; X < Image.width() - 2; ++X)
            Count += Image.pixelColor(X, Y).lightness() < 128 ? 1 : 0;
    return Count;
}

} // namespace

TEST_F(TImportCombinationsFormTest, TwoCaseNamesInOneCellAreParted)
{
    // A beam-plate case of category B carries both names; the second ULS case only one.
    auto Both = std::make_unique<TBeamLoads>();
    Both->NdCaseName = "ULS7";
    Both->NkCaseName = "SLS7";
    Lists.UlsCases.AddCase(std::move(Both));
    Lists.UlsRatios.AddItem(0.4);
    auto One = std::make_unique<TBeamLoads>();
    One->NdCaseName = "ULS8";
    Lists.UlsCases.AddCase(std::move(One));
    Lists.UlsRatios.AddItem(0.3);
    Show(1, 1, std::make_unique<TBeamLoads>());
    const int Name = Form->UlsModel->Layout().NameColumn;
    EXPECT_EQ(Form->UlsModel->index(1, Name).data().toString(), "ULS7\nSLS7");
    EXPECT_EQ(Form->UlsModel->index(2, Name).data().toString(), "ULS8");

    const QImage Two = PaintedCell(*Form->LoadsDrawGrid, Form->UlsModel->index(1, Name));
    const QImage Single = PaintedCell(*Form->LoadsDrawGrid, Form->UlsModel->index(2, Name));
    ASSERT_EQ(Two.height(), 25);
    const int Middle = Two.height() / 2;
    const QColor Line = Form->LoadsDrawGrid->viewport()->palette().mid().color();
    // A line across the middle of the cell, a name above it and one below it.
    EXPECT_GT(PixelsOfColour(Two, Middle, Line), Two.width() / 2);
    EXPECT_GT(InkPixels(Two, 1, Middle - 1), 10);
    EXPECT_GT(InkPixels(Two, Middle + 1, Two.height() - 2), 10);
    // Neither name runs into the line.
    EXPECT_EQ(InkPixels(Two, Middle, Middle), 0);
    // One name: no line, the name across the middle.
    EXPECT_LT(PixelsOfColour(Single, Middle, Line), Single.width() / 4);
    EXPECT_GT(InkPixels(Single, Middle - 2, Middle + 2), 5);
}

TEST_F(TImportCombinationsFormTest, TheMarkedRatioOfASelectedRowIsWrittenInTheTextColour)
{
    Fill({0.8, 0.3}, {});
    Show(5, 0);
    const QModelIndex Ratio = Form->UlsModel->index(1, Form->UlsModel->Layout().RatioColumn);
    ASSERT_TRUE(Ratio.data(ui::TCasesTableModel::LargestRole).toBool());
    // Its inner box is white in a selected row too; the number must not be white on white.
    const QImage Cell = PaintedCell(*Form->LoadsDrawGrid, Ratio, true);
    EXPECT_GT(InkPixels(Cell, 3, Cell.height() - 4), 10);
}
