#include "ImportCombinationsForm.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "Connection.h"
#include "ImportFrame.h"
#include "MainForm.h"
#include "DialogStrings.h"
#include "Global.h"
#include "Loads.h"
#include "RatioMarks.h"
#include "Services.h"
#include "Unit.h"

namespace ui {

namespace {

QString Qt8(const std::string& Text)
{
    return QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
}

constexpr int RowHeight = 25;
constexpr int NumberWidth = 40;
constexpr int StatusWidth = 40;
constexpr int NameWidth = 200;
constexpr int ValueWidth = 100;
constexpr uint16_t PassPicture = 728;
constexpr uint16_t FailPicture = 729;
constexpr uint16_t RatioHeadingId = 127;
constexpr uint16_t NameHeadingId = 186;
constexpr uint16_t NotComputedId = 9001;

// The forces of a case by the value column: N, V, M of one member, of both (L first), or N, V.
struct TForceField
{
    char Symbol; // 'N', 'V', 'M'
    int Member;  // 0 left (L fields), 1 the inherited fields
};

std::vector<TForceField> FieldsOf(const TCasesLayout& Layout)
{
    std::vector<TForceField> Fields;
    const size_t Count = Layout.Values.size();
    const char Symbols[] = {'N', 'V', 'M'};
    for (size_t I = 0; I < Count; ++I)
        Fields.push_back({Symbols[I % 3], Count == 6 && I < 3 ? 0 : 1});
    return Fields;
}

double ForceOf(const TLoads& Loads, TForceField Field, bool Design)
{
    if (Field.Member == 0)
        if (const auto* Two = dynamic_cast<const TMendritLoads*>(&Loads))
        {
            const TMemberForces F = Two->MemberForces(0);
            const TForces& P = Design ? F.Design : F.Characteristic;
            return Field.Symbol == 'N' ? P.N : Field.Symbol == 'V' ? P.V : P.M;
        }
    if (Field.Symbol == 'N')
        return Design ? Loads.Nd : Loads.Nk;
    if (const auto* Beam = dynamic_cast<const TBeamLoads*>(&Loads))
        return Field.Symbol == 'V' ? (Design ? Beam->Vd : Beam->Vk) : (Design ? Beam->Md : Beam->Mk);
    if (const auto* Shear = dynamic_cast<const TShearLoads*>(&Loads))
        return Field.Symbol == 'V' ? (Design ? Shear->Vd : Shear->Vk) : 0.0;
    return 0.0;
}

// The design (or characteristic) part of From into To, with its case name.
void CopyPart(const TLoads& From, TLoads& To, bool Design)
{
    if (Design)
    {
        To.NdCaseName = From.NdCaseName;
        To.Nd = From.Nd;
    }
    else
    {
        To.NkCaseName = From.NkCaseName;
        To.Nk = From.Nk;
    }
    if (const auto* S = dynamic_cast<const TShearLoads*>(&From))
        if (auto* T = dynamic_cast<TShearLoads*>(&To))
            (Design ? T->Vd : T->Vk) = Design ? S->Vd : S->Vk;
    if (const auto* S = dynamic_cast<const TBeamLoads*>(&From))
        if (auto* T = dynamic_cast<TBeamLoads*>(&To))
        {
            (Design ? T->Vd : T->Vk) = Design ? S->Vd : S->Vk;
            (Design ? T->Md : T->Mk) = Design ? S->Md : S->Mk;
        }
    if (const auto* S = dynamic_cast<const TMendritLoads*>(&From))
        if (auto* T = dynamic_cast<TMendritLoads*>(&To))
        {
            const TMemberForces F = S->MemberForces(0);
            const TForces& P = Design ? F.Design : F.Characteristic;
            if (Design)
                T->SetMemberDesign(0, P.N, P.V, P.M);
            else
                T->SetMemberCharacteristic(0, P.N, P.V, P.M);
        }
}

} // namespace

TCasesLayout CasesLayoutFor(uint8_t ConnectionType)
{
    TCasesLayout Layout;
    if (ConnectionType == 5 || ConnectionType == 6)
    {
        const bool Pictures = ConnectionType == 5;
        Layout.Values = {{"NiL", uint16_t(Pictures ? 2086 : 0)}, {"ViL", uint16_t(Pictures ? 2088 : 0)},
                         {"MiL", uint16_t(Pictures ? 2089 : 0)}, {"NiR", uint16_t(Pictures ? 2087 : 0)},
                         {"ViR", uint16_t(Pictures ? 2088 : 0)}, {"MiR", uint16_t(Pictures ? 2090 : 0)}};
    }
    else if (ConnectionType >= 16 && ConnectionType <= 18)
        Layout.Values = {{"Ni", 2087}, {"Vi", 2088}};
    else
        Layout.Values = {{"Ni", 0}, {"Vi", 0}, {"Mi", 0}};
    Layout.RatioColumn = int(Layout.Values.size()) + 1;
    Layout.StatusColumn = Layout.RatioColumn + 1;
    Layout.NameColumn = Layout.StatusColumn + 1;
    return Layout;
}

int LargestRatioIndex(const TVectorDouble& Ratios)
{
    int Index = 0;
    double Largest = 0;
    bool NotFinite = false;
    for (int I = 0; I < Ratios.Count(); ++I)
    {
        const double Ratio = Ratios.GetItem(I);
        if (NotFinite)
            break;
        if (!std::isfinite(Ratio))
        {
            Index = I;
            NotFinite = true;
        }
        else if (Ratio > Largest)
        {
            Largest = Ratio;
            Index = I;
        }
    }
    return Index;
}

// --- The grid's model ----------------------------------------------------------------------------

TCasesTableModel::TCasesTableModel(const TCasesLoads& ACases, const TVectorDouble& ARatios, TCasesLayout ALayout,
                                   bool ADesign, bool ASecondName, QObject* Parent)
    : QAbstractTableModel(Parent), Cases(ACases), Ratios(ARatios), FLayout(std::move(ALayout)), Design(ADesign),
      SecondName(ASecondName), FLargest(LargestRatioIndex(ARatios))
{
}

int TCasesTableModel::rowCount(const QModelIndex& Parent) const
{
    return Parent.isValid() ? 0 : Cases.CaseCount() + 1;
}

int TCasesTableModel::columnCount(const QModelIndex& Parent) const
{
    return Parent.isValid() ? 0 : FLayout.ColumnCount();
}

Qt::ItemFlags TCasesTableModel::flags(const QModelIndex& Index) const
{
    if (Index.row() == 0 || Index.column() == 0)
        return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

QString TCasesTableModel::ValueText(const TLoads& Loads, int Value) const
{
    const TForceField Field = FieldsOf(FLayout)[size_t(Value)];
    const double Force = ForceOf(Loads, Field, Design);
    const uint8_t Quantity = Field.Symbol == 'M' ? qMoment : qForce;
    const std::string Number = ::Units ? ::Units->FormatWithUnit(Quantity, Force) : std::to_string(Force);
    return QStringLiteral("%1%2= %3").arg(QChar(Field.Symbol)).arg(Design ? "d" : "k").arg(Qt8(Number));
}

QVariant TCasesTableModel::data(const QModelIndex& Index, int Role) const
{
    const int Row = Index.row(), Column = Index.column();
    if (Role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    if (Row == 0)
    {
        if (Column == 0)
            return {};
        if (Role == Qt::DisplayRole)
        {
            if (Column <= int(FLayout.Values.size()))
                return QString::fromLatin1(FLayout.Values[size_t(Column - 1)].Heading);
            if (Column == FLayout.RatioColumn)
                return LoadDialogString(RatioHeadingId);
            if (Column == FLayout.StatusColumn)
                return QStringLiteral("Status");
            return LoadDialogString(NameHeadingId);
        }
        if (Role == Qt::DecorationRole && Column <= int(FLayout.Values.size()))
            if (const uint16_t Picture = FLayout.Values[size_t(Column - 1)].PictureId; Picture != 0)
                return LoadBitmap(BitmapLib.get(), Picture);
        return {};
    }
    const int Entry = Row - 1;
    if (Entry >= Cases.CaseCount())
        return {};
    const TLoads& Loads = Cases.GetCase(Entry);
    const double Ratio = Entry < Ratios.Count() ? Ratios.GetItem(Entry) : kNotComputed;
    if (Role == LargestRole)
        return Column == FLayout.RatioColumn && Entry == FLargest;
    if (Role == PassedRole)
        return IsPassedRatio(Ratio);
    if (Role == Qt::DecorationRole && Column == FLayout.StatusColumn)
        return LoadBitmap(BitmapLib.get(), IsPassedRatio(Ratio) ? PassPicture : FailPicture);
    if (Role != Qt::DisplayRole)
        return {};
    if (Column == 0)
        return QString::number(Row);
    if (Column <= int(FLayout.Values.size()))
        return ValueText(Loads, Column - 1);
    if (Column == FLayout.RatioColumn)
    {
        if (!std::isfinite(Ratio))
            return Qt8(LoadWorkString(NotComputedId));
        return Qt8(::Units ? ::Units->FormatWithUnit(qRatio, Ratio) : std::to_string(Ratio));
    }
    if (Column == FLayout.NameColumn)
    {
        if (!Design)
            return Qt8(Loads.NkCaseName);
        if (SecondName && !Loads.NkCaseName.empty())
            return Qt8(Loads.NdCaseName + "\n" + Loads.NkCaseName);
        return Qt8(Loads.NdCaseName);
    }
    return {};
}

// --- Painting ---------------------------------------------------------------------------------

void TCasesDelegate::paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const
{
    QStyleOptionViewItem Cell = Option;
    initStyleOption(&Cell, Index);
    const QRect Box = Option.rect;
    Painter->save();
    Painter->fillRect(Box, Cell.state & QStyle::State_Selected ? Option.palette.highlight() : Option.palette.base());
    Painter->setPen(Option.palette.mid().color());
    Painter->drawRect(Box.adjusted(0, 0, -1, -1));
    QRect TextBox = Box;
    QFont Font = Option.font;
    bool Selected = Cell.state & QStyle::State_Selected;
    if (Index.row() == 0 || Index.column() == 0)
    {
        Painter->fillRect(Box.adjusted(1, 1, -1, -1), Option.palette.button());
        const QPixmap Picture = Index.data(Qt::DecorationRole).value<QPixmap>();
        if (!Picture.isNull())
        {
            Painter->drawPixmap(Box.topLeft() + QPoint(1, 1), Picture);
            TextBox.setLeft(Box.left() + 1 + Picture.width());
        }
    }
    else if (Index.data(TCasesTableModel::LargestRole).toBool())
    {
        // The grid's largest ratio: bold in a box, red when it does not pass, else green.
        Font.setBold(true);
        const QColor Mark = Index.data(TCasesTableModel::PassedRole).toBool() ? QColor(0, 128, 0) : QColor(255, 0, 0);
        Painter->fillRect(Box.adjusted(1, 1, -1, -1), Mark);
        TextBox = Box.adjusted(2, 2, -2, -2);
        Painter->fillRect(TextBox, Option.palette.base());
        // The box is filled as an unselected cell, so its ratio is written as in one.
        Selected = false;
    }
    else
    {
        const QPixmap Status = Index.data(Qt::DecorationRole).value<QPixmap>();
        if (!Status.isNull())
            Painter->drawPixmap(Box.left() + (Box.width() - Status.width()) / 2,
                                Box.top() + (Box.height() - Status.height()) / 2, Status);
    }
    const QColor Ink = Selected ? Option.palette.highlightedText().color() : Option.palette.text().color();
    Painter->setFont(Font);
    Painter->setPen(Ink);
    const QString Text = Index.data(Qt::DisplayRole).toString();
    const qsizetype Break = Index.row() > 0 ? Text.indexOf(QLatin1Char('\n')) : -1;
    if (Break < 0)
        Painter->drawText(TextBox, Qt::AlignCenter, Text);
    else
    {
        // Two case names in one row: the design name in the upper half, the characteristic
        // name in the lower half, a line between them, each in a font that fits its half.
        const int Middle = TextBox.top() + TextBox.height() / 2;
        const QRect Upper(TextBox.left(), TextBox.top(), TextBox.width(), Middle - TextBox.top());
        const QRect Lower(TextBox.left(), Middle + 1, TextBox.width(), TextBox.bottom() - Middle);
        QFont Small = Font;
        for (int Pixels = Upper.height(); Pixels > 6 && QFontMetrics(Small).height() > Upper.height(); --Pixels)
            Small.setPixelSize(Pixels);
        Painter->setFont(Small);
        Painter->drawText(Upper, Qt::AlignCenter, Text.left(Break));
        Painter->drawText(Lower, Qt::AlignCenter, Text.mid(Break + 1));
        Painter->setPen(Selected ? Ink : Option.palette.mid().color());
        Painter->drawLine(TextBox.left() + 4, Middle, TextBox.right() - 4, Middle);
    }
    Painter->restore();
}

// --- The dialog ---------------------------------------------------------------------------------

namespace {

QTableView* NewGrid(QWidget* Parent, const char* Name)
{
    auto* Grid = new QTableView(Parent);
    Grid->setObjectName(Name);
    Grid->horizontalHeader()->hide();
    Grid->verticalHeader()->hide();
    Grid->verticalHeader()->setDefaultSectionSize(RowHeight);
    Grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Grid->horizontalHeader()->setDefaultSectionSize(ValueWidth);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setItemDelegate(new TCasesDelegate(Grid));
    Grid->setShowGrid(false);
    return Grid;
}

QLabel* Heading(QWidget* Parent, const char* Text)
{
    auto* Label = new QLabel(QString::fromUtf8(Text), Parent);
    QFont Bold = Label->font();
    Bold.setBold(true);
    Label->setFont(Bold);
    return Label;
}

} // namespace

TImportCombinationsForm::TImportCombinationsForm(QWidget* Parent) : TVedoBaseForm(Parent)
{
    setObjectName("ImportCombinationsForm");
    setWindowTitle(QStringLiteral("Kombinacje z programu obliczeniowego"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    // Sizable, unlike the other dialogs.
    layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    setMinimumSize(1100, 700);
    OKBitBtn->hide();
    CancelBitBtn->setText(QStringLiteral("Zamknij"));

    auto* Main = new QVBoxLayout(ClientPanel);
    Main->setContentsMargins(4, 4, 4, 4);
    Splitter1 = new QSplitter(Qt::Vertical, ClientPanel);
    Splitter1->setObjectName("Splitter1");
    Panel1 = new QWidget(Splitter1);
    Panel1->setObjectName("Panel1");
    auto* Upper = new QVBoxLayout(Panel1);
    Upper->setContentsMargins(0, 0, 0, 0);
    Upper->addWidget(Heading(Panel1, "Stan graniczny nośności"));
    LoadsDrawGrid = NewGrid(Panel1, "LoadsDrawGrid");
    Upper->addWidget(LoadsDrawGrid, 1);
    Panel2 = new QWidget(Splitter1);
    Panel2->setObjectName("Panel2");
    auto* Lower = new QVBoxLayout(Panel2);
    Lower->setContentsMargins(0, 0, 0, 0);
    Lower->addWidget(Heading(Panel2, "Stan graniczny użytkowalności"));
    LoadsCharacDrawGrid = NewGrid(Panel2, "LoadsCharacDrawGrid");
    Lower->addWidget(LoadsCharacDrawGrid, 1);
    Main->addWidget(Splitter1, 1);

    for (auto [Button, Name] : {std::pair{&GetActiveSGNActiveSGUBitBtn, "GetActiveSGNActiveSGUBitBtn"},
                                std::pair{&GetSGNMaxSGUMaxBitBtn, "GetSGNMaxSGUMaxBitBtn"}})
    {
        *Button = new QPushButton(BottomPanel);
        (*Button)->setObjectName(Name);
        QFont Bold = (*Button)->font();
        Bold.setBold(true);
        (*Button)->setFont(Bold);
        (*Button)->setFixedWidth(170);
        (*Button)->hide();
        if (auto* Row = qobject_cast<QHBoxLayout*>(BottomPanel->layout()))
            Row->insertWidget(2, *Button);
    }
    connect(GetActiveSGNActiveSGUBitBtn, &QPushButton::clicked, this,
            [this] { Guarded(this, [this] { ApplyCases(SelectedUlsRow() - 1, SelectedSlsRow() - 1); }); });
    connect(GetSGNMaxSGUMaxBitBtn, &QPushButton::clicked, this,
            [this] { Guarded(this, [this] { ApplyCases(UlsModel->Largest(), SlsModel->Largest()); }); });
    connect(LoadsDrawGrid, &QTableView::doubleClicked, this, [this](const QModelIndex& Index) {
        Guarded(this, [this, Index] { ApplyWholeCase(true, Index.row()); });
    });
    connect(LoadsCharacDrawGrid, &QTableView::doubleClicked, this, [this](const QModelIndex& Index) {
        Guarded(this, [this, Index] { ApplyWholeCase(false, Index.row()); });
    });
}

void TImportCombinationsForm::ShowCases(TCaseLists& ALists, TConnection& AConnection, std::function<void()> ARecalculate)
{
    Lists = &ALists;
    Connection = &AConnection;
    AfterApply = std::move(ARecalculate);
    const uint8_t Category = Connection->Category;
    const TCasesLayout Layout = CasesLayoutFor(Connection->SupportPosition);
    const bool SecondName = Category == 1 || Category == 4;
    UlsModel = new TCasesTableModel(Lists->UlsCases, Lists->UlsRatios, Layout, true, SecondName, this);
    SlsModel = new TCasesTableModel(Lists->SlsCases, Lists->SlsRatios, Layout, false, false, this);
    for (auto [Grid, Model] : {std::pair{LoadsDrawGrid, UlsModel}, std::pair{LoadsCharacDrawGrid, SlsModel}})
    {
        Grid->setModel(Model);
        Grid->setColumnWidth(0, NumberWidth);
        Grid->setColumnWidth(Layout.StatusColumn, StatusWidth);
        Grid->setColumnWidth(Layout.NameColumn, NameWidth);
        // The ratio's heading is a long dialog string: its column is wide enough to show it.
        const QString RatioHeading = Model->index(0, Layout.RatioColumn).data().toString();
        Grid->setColumnWidth(Layout.RatioColumn,
                             std::max(ValueWidth, Grid->fontMetrics().horizontalAdvance(RatioHeading) + 12));
        if (Model->rowCount() > 1)
            Grid->selectRow(1);
        connect(Grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this] { UpdateActiveCaption(); });
    }
    // Category B uses both limit states and offers the buttons; A, C and the preloaded ones
    // without E show the ultimate cases only; E and above keep both grids.
    const bool Both = Category == 1 || Category == 4 || Category > 5;
    Panel2->setVisible(Both);
    const bool Buttons = Category == 1;
    GetActiveSGNActiveSGUBitBtn->setVisible(Buttons);
    GetSGNMaxSGUMaxBitBtn->setVisible(Buttons);
    const bool Applicable = Lists->UlsCases.CaseCount() > 0 && Lists->SlsCases.CaseCount() > 0;
    GetActiveSGNActiveSGUBitBtn->setEnabled(Applicable);
    GetSGNMaxSGUMaxBitBtn->setEnabled(Applicable);
    GetSGNMaxSGUMaxBitBtn->setText(
        QStringLiteral("(%1)SGN  (%2)SGU").arg(UlsModel->Largest() + 1).arg(SlsModel->Largest() + 1));
    UpdateActiveCaption();
    // The grid's designed size, within the dialog's minimum.
    const int GridWidth = NumberWidth + 4 * ValueWidth + NameWidth + 10;
    const int GridHeight = 7 * RowHeight + 11;
    resize(std::max(minimumWidth(), GridWidth + 5), std::max(minimumHeight(), GridHeight + 29 + 15));
}

int TImportCombinationsForm::SelectedUlsRow() const
{
    const QModelIndex Current = LoadsDrawGrid->currentIndex();
    return Current.isValid() ? Current.row() : 0;
}

int TImportCombinationsForm::SelectedSlsRow() const
{
    const QModelIndex Current = LoadsCharacDrawGrid->currentIndex();
    return Current.isValid() ? Current.row() : 0;
}

void TImportCombinationsForm::UpdateActiveCaption()
{
    GetActiveSGNActiveSGUBitBtn->setText(QStringLiteral("(%1)SGN  (%2)SGU").arg(SelectedUlsRow()).arg(SelectedSlsRow()));
}

void TImportCombinationsForm::ApplyWholeCase(bool Uls, int Row)
{
    if (!Lists || !Connection)
        return;
    TCasesLoads& Cases = Uls ? Lists->UlsCases : Lists->SlsCases;
    const int Entry = Row - 1;
    if (Entry < 0 || Entry >= Cases.CaseCount())
        return;
    const TLoads& Case = Cases.GetCase(Entry);
    CopyPart(Case, *Connection->Loads, true);
    CopyPart(Case, *Connection->Loads, false);
    Recalculate();
}

bool TImportCombinationsForm::ApplyCases(int UlsIndex, int SlsIndex)
{
    if (!Lists || !Connection)
        return false;
    // Both indices first: nothing is applied unless both cases exist.
    if (UlsIndex < 0 || UlsIndex >= Lists->UlsCases.CaseCount() || SlsIndex < 0 ||
        SlsIndex >= Lists->SlsCases.CaseCount())
        return false;
    CopyPart(Lists->UlsCases.GetCase(UlsIndex), *Connection->Loads, true);
    CopyPart(Lists->SlsCases.GetCase(SlsIndex), *Connection->Loads, false);
    Recalculate();
    return true;
}

void TImportCombinationsForm::Recalculate()
{
    if (AfterApply)
        AfterApply();
}

void ShowImportedCases(TMainForm& Window, TImportFrame& Imported, TCaseLists& Lists)
{
    TImportCombinationsForm Dialog(&Window);
    Dialog.SetSkinStyle(Window.Session().SkinStyle());
    TConnection& Connection = *Imported.Connection();
    Dialog.ShowCases(Lists, Connection, [&Window, &Imported, &Connection] {
        Connection.UpdateGeometry();
        Connection.CheckGeometry();
        Connection.SendLoads();
        Connection.Calculate();
        if (TConnectionNote* Note = Imported.Report())
            Window.Session().WriteCasesReport(*Note);
    });
    CurrentServices().Exec(Dialog);
    Window.Session().RefreshModified();
}

} // namespace ui
