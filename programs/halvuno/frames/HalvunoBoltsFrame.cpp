#include "HalvunoBoltsFrame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>
#include <stdexcept>

#include "Bolt.h"
#include "DiameterClassBoltFrame.h"
#include "DialogStrings.h"
#include "DrawColors.h"
#include "Global.h"
#include "HalvunoBolts.h"
#include "HoleTypesForm.h"
#include "FrameControls.h"
#include "IndexLabel.h"
#include "NumEdit.h"
#include "Numbers.h"
#include "OpenGLControl.h"
#include "Plate.h"
#include "Services.h"
#include "SurfacesForm.h"

namespace halvuno {

namespace {

constexpr uint16_t BoltsPicture = 398;
constexpr uint16_t SlipGlyph = 947;
constexpr uint16_t HoleGlyph = 948;
// Port dialog strings of this page.
constexpr uint16_t MsgRows = 9870;
constexpr uint16_t MsgBoltsInRow = 9871;
constexpr uint16_t MsgSpacing = 9872;
constexpr uint16_t MsgNoRoom = 9873;

[[noreturn]] void Refuse(uint16_t Id)
{
    throw std::invalid_argument(ui::LoadDialogStringUtf8(Id));
}

QTableWidget* MakeGrid(QWidget* Parent, int Rows)
{
    auto* Grid = new QTableWidget(Rows, 2, Parent);
    Grid->horizontalHeader()->hide();
    Grid->verticalHeader()->hide();
    Grid->setColumnWidth(0, 33);
    Grid->horizontalHeader()->setStretchLastSection(true);
    Grid->setEditTriggers(QAbstractItemView::AllEditTriggers);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    return Grid;
}

// A spacing as the grid takes it: digits with at most one decimal point, above zero.
std::optional<double> ReadSpacing(const QString& Text)
{
    static const QRegularExpression Pattern(QStringLiteral("^(\\d+\\.?\\d*|\\.\\d+)$"));
    if (!Pattern.match(Text.trimmed()).hasMatch())
        return std::nullopt;
    const double Value = Text.trimmed().toDouble();
    if (!std::isfinite(Value) || Value <= 0)
        return std::nullopt;
    return Value;
}

} // namespace

// ---- the grids' delegate ---------------------------------------------------------------------

TBoltsGridDelegate::TBoltsGridDelegate(THalvunoBoltsFrame& AFrame, bool ASpacing, QObject* Parent)
    : QStyledItemDelegate(Parent), Frame(AFrame), Spacing(ASpacing)
{
}

void TBoltsGridDelegate::paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const
{
    if (Index.column() != 0) {
        QStyledItemDelegate::paint(Painter, Option, Index);
        return;
    }
    // The symbol, then the row number lowered like a subscript.
    Painter->save();
    Painter->fillRect(Option.rect, Option.palette.button());
    const QRect Text = Option.rect.translated(5, 0);
    Painter->setPen(Option.palette.buttonText().color());
    Painter->drawText(Text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, Frame.RowSymbol(Spacing));
    const int Drop = int(std::nearbyint(0.4 * Option.fontMetrics.height()));
    Painter->drawText(Text.translated(Spacing ? -6 : -3, Drop), Qt::AlignCenter | Qt::TextSingleLine,
                      QString::number(Index.row() + 1));
    Painter->restore();
}

QWidget* TBoltsGridDelegate::createEditor(QWidget* Parent, const QStyleOptionViewItem& Option,
                                          const QModelIndex& Index) const
{
    if (Index.column() == 0)
        return nullptr;
    QWidget* Editor = QStyledItemDelegate::createEditor(Parent, Option, Index);
    if (Editor)
        Editor->installEventFilter(const_cast<TBoltsGridDelegate*>(this));
    return Editor;
}

bool TBoltsGridDelegate::eventFilter(QObject* Object, QEvent* Event)
{
    if (Event->type() == QEvent::KeyPress) {
        auto* Key = static_cast<QKeyEvent*>(Event);
        auto* Editor = qobject_cast<QWidget*>(Object);
        if (Key->key() == Qt::Key_Return || Key->key() == Qt::Key_Enter) {
            emit commitData(Editor);
            emit closeEditor(Editor, QAbstractItemDelegate::NoHint);
            Frame.GridEnter(Spacing ? Frame.SpacingVStringGrid : Frame.NumberStringGrid);
            return true;
        }
        const QString Text = Key->text();
        if (Key->key() != Qt::Key_Backspace && !Text.isEmpty() && Text.at(0).isPrint() &&
            !Frame.KeyPasses(Spacing, Text.at(0)))
            return true;
    }
    return QStyledItemDelegate::eventFilter(Object, Event);
}

// ---- the frame -------------------------------------------------------------------------------

THalvunoBoltsFrame::THalvunoBoltsFrame(QWidget* Parent) : TElementConnectionFrame(Parent)
{
    auto* Main = new QHBoxLayout(this);
    Main->setContentsMargins(0, 0, 0, 0);
    BoltsGroupBox = new QGroupBox(QString::fromUtf8("Parametry śrub [mm]"), this);
    Main->addWidget(BoltsGroupBox);
    auto* Page = new QHBoxLayout(BoltsGroupBox);
    auto* Inputs = new QGridLayout;
    Page->addLayout(Inputs);

    int Row = 0;
    DiameterClassBoltFrame = new ui::TDiameterClassBoltFrame(BoltsGroupBox);
    Inputs->addWidget(DiameterClassBoltFrame, Row++, 0, 1, 3);
    SpaceBoltsImage = new QLabel(BoltsGroupBox);
    Inputs->addWidget(SpaceBoltsImage, Row++, 0, 1, 3);

    FrictionCoeffLabel = new QLabel(QString::fromUtf8("Współczynnik tarcia"), BoltsGroupBox);
    MikroBitBtn = new QPushButton(QStringLiteral("1"), BoltsGroupBox);
    Inputs->addWidget(FrictionCoeffLabel, Row, 0, 1, 2);
    Inputs->addWidget(MikroBitBtn, Row++, 2);
    CoeffLabel = new QLabel(QString::fromUtf8("Współczynnik"), BoltsGroupBox);
    CoeffsBitBtn = new QPushButton(QStringLiteral("1"), BoltsGroupBox);
    Inputs->addWidget(CoeffLabel, Row, 0, 1, 2);
    Inputs->addWidget(CoeffsBitBtn, Row++, 2);

    RowsLabel = new QLabel(QString::fromUtf8("Liczba wierszy"), BoltsGroupBox);
    wLabel = MakeIndexLabel(BoltsGroupBox, "w =");
    RowsNumEdit = MakeNumEdit(BoltsGroupBox, ui::ntNatural, "w", false, 3);
    Inputs->addWidget(RowsLabel, Row, 0);
    Inputs->addWidget(wLabel, Row, 1);
    Inputs->addWidget(RowsNumEdit, Row++, 2);

    ColsLabel = new QLabel(QString::fromUtf8("Maksymalna liczba kolumn"), BoltsGroupBox);
    kLabel = MakeIndexLabel(BoltsGroupBox, "k =");
    ColsComboBox = new QComboBox(BoltsGroupBox);
    ColsComboBox->addItems({QStringLiteral("2"), QStringLiteral("4")});
    Inputs->addWidget(ColsLabel, Row, 0);
    Inputs->addWidget(kLabel, Row, 1);
    Inputs->addWidget(ColsComboBox, Row++, 2);

    Label2 = new QLabel(QString::fromUtf8("Odległość"), BoltsGroupBox);
    e1IndexLabel = MakeIndexLabel(BoltsGroupBox, "a{1} =");
    a1NumEdit = PositiveEdit(BoltsGroupBox, "a1", 40);
    Inputs->addWidget(Label2, Row, 0);
    Inputs->addWidget(e1IndexLabel, Row, 1);
    Inputs->addWidget(a1NumEdit, Row++, 2);

    SpacingHLabel = new QLabel(QString::fromUtf8("Rozstaw poziomy"), BoltsGroupBox);
    w1IndexLabel = MakeIndexLabel(BoltsGroupBox, "w{1} =");
    w1NumEdit = MakeNumEdit(BoltsGroupBox, ui::ntNatural, "w1", true, 70);
    Inputs->addWidget(SpacingHLabel, Row, 0);
    Inputs->addWidget(w1IndexLabel, Row, 1);
    Inputs->addWidget(w1NumEdit, Row++, 2);

    SpacingH2Label = new QLabel(QString::fromUtf8("Rozstaw poziomy"), BoltsGroupBox);
    w2IndexLabel = MakeIndexLabel(BoltsGroupBox, "w{2} =");
    w2NumEdit = MakeNumEdit(BoltsGroupBox, ui::ntNatural, "w2", true, 30);
    Inputs->addWidget(SpacingH2Label, Row, 0);
    Inputs->addWidget(w2IndexLabel, Row, 1);
    Inputs->addWidget(w2NumEdit, Row++, 2);
    ShowW2(false);

    SpaceBoltsLabel = new QLabel(QString::fromUtf8("Rozstawy śrub"), BoltsGroupBox);
    Inputs->addWidget(SpaceBoltsLabel, Row++, 0, 1, 3);
    NumberStringGrid = MakeGrid(BoltsGroupBox, 3);
    SpacingVStringGrid = MakeGrid(BoltsGroupBox, 2);
    NumberStringGrid->setItemDelegate(new TBoltsGridDelegate(*this, false, NumberStringGrid));
    SpacingVStringGrid->setItemDelegate(new TBoltsGridDelegate(*this, true, SpacingVStringGrid));
    Inputs->addWidget(NumberStringGrid, Row, 0, 1, 1);
    Inputs->addWidget(SpacingVStringGrid, Row++, 1, 1, 2);
    for (int R = 0; R < 3; ++R)
        SetCell(NumberStringGrid, R, QStringLiteral("2"));
    SetCell(SpacingVStringGrid, 0, QStringLiteral("80"));
    SetCell(SpacingVStringGrid, 1, QStringLiteral("180"));
    IsEqualSpacingCheckBox = new QCheckBox(QString::fromUtf8("Równe rozstawy"), BoltsGroupBox);
    Inputs->addWidget(IsEqualSpacingCheckBox, Row++, 0, 1, 3);

    Shape1 = new QFrame(BoltsGroupBox);
    Shape1->setStyleSheet(QStringLiteral("background-color: yellow"));
    auto* PreviewLayout = new QVBoxLayout(Shape1);
    PreviewLayout->setContentsMargins(2, 2, 2, 2);
    OpenGLControl = new TOpenGLControl(Shape1);
    OpenGLControl->setStyleSheet(QString());
    PreviewLayout->addWidget(OpenGLControl);
    Page->addWidget(Shape1, 0, Qt::AlignTop);

    auto Guard = [this](auto Fn) { return [this, Fn] { ui::Guarded(this, [this, Fn] { (this->*Fn)(); }); }; };
    RowsNumEdit->OnExit = [this] { RowsNumEditExit(); };
    a1NumEdit->OnExit = [this] { a1NumEditExit(); };
    w1NumEdit->OnExit = [this] { w1NumEditExit(); };
    w2NumEdit->OnExit = [this] { w2NumEditExit(); };
    // A text the rows field cannot take gets the rows' own message.
    RowsNumEdit->Komunikat = ui::LoadDialogString(MsgRows);
    connect(ColsComboBox, &QComboBox::activated, this, Guard(&THalvunoBoltsFrame::ColsComboBoxChange));
    connect(IsEqualSpacingCheckBox, &QCheckBox::clicked, this,
            Guard(&THalvunoBoltsFrame::IsEqualSpacingCheckBoxClick));
    connect(MikroBitBtn, &QPushButton::clicked, this, Guard(&THalvunoBoltsFrame::MikroBitBtnClick));
    connect(CoeffsBitBtn, &QPushButton::clicked, this, Guard(&THalvunoBoltsFrame::CoeffsBitBtnClick));
    connect(NumberStringGrid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* Item) {
        if (!Filling && Item->column() == 1)
            ui::Guarded(this, [this, Item] { NumberCellEdited(Item->row()); });
    });
    connect(SpacingVStringGrid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* Item) {
        if (!Filling && Item->column() == 1)
            ui::Guarded(this, [this, Item] { SpacingCellEdited(Item->row()); });
    });
    for (QTableWidget* Grid : {NumberStringGrid, SpacingVStringGrid})
        connect(Grid, &QTableWidget::currentCellChanged, this,
                [this] { ui::Guarded(this, [this] { DrawBoltsPreview(); }); });
    DiameterClassBoltFrame->ChangeNotification = [this] { DrawBoltsPreview(); };
}

void THalvunoBoltsFrame::SetCell(QTableWidget* Grid, int Row, const QString& Text)
{
    const bool Was = Filling;
    Filling = true;
    if (!Grid->item(Row, 0)) {
        auto* Label = new QTableWidgetItem;
        Label->setFlags(Qt::ItemIsEnabled);
        Grid->setItem(Row, 0, Label);
    }
    if (QTableWidgetItem* Item = Grid->item(Row, 1))
        Item->setText(Text);
    else
        Grid->setItem(Row, 1, new QTableWidgetItem(Text));
    Filling = Was;
}

QString THalvunoBoltsFrame::CellText(QTableWidget* Grid, int Row) const
{
    const QTableWidgetItem* Item = Grid->item(Row, 1);
    return Item ? Item->text() : QString();
}

void THalvunoBoltsFrame::SetBolts(uint8_t ACategory, THalvunoBolts* ABolts, const TBoltsPreviewJoint& AJoint)
{
    CategoryCache = 255;
    Bolts = ABolts;
    Joint = AJoint;
    Joint.Bolts = ABolts;
    SpaceBoltsImage->setPixmap(ui::LoadBitmap(BitmapLib.get(), BoltsPicture));
    for (auto [Button, Id] : {std::pair{MikroBitBtn, SlipGlyph}, std::pair{CoeffsBitBtn, HoleGlyph}}) {
        const QPixmap Glyph = ui::LoadBitmap(BitmapLib.get(), Id);
        if (!Glyph.isNull()) {
            Button->setIcon(QIcon(Glyph));
            Button->setIconSize(Glyph.size());
        }
    }
    DiameterClassBoltFrame->SetBolt(Bolts ? Bolts->Bolt.get() : nullptr);
    SetCategory(ACategory);
    DrawBoltsPreview();
}

void THalvunoBoltsFrame::FillGrids()
{
    const int Rows = Bolts->Rows;
    {
        const bool Was = Filling;
        Filling = true;
        NumberStringGrid->setRowCount(Rows);
        // One row has no spacing; the grid keeps a placeholder row that reaches nothing.
        SpacingVStringGrid->setRowCount(std::max(1, Rows - 1));
        Filling = Was;
    }
    for (int R = 0; R < Rows; ++R)
        SetCell(NumberStringGrid, R, QString::number(Bolts->BoltsInRow.GetItem(R)));
    for (int R = 0; R < Rows - 1; ++R)
        SetCell(SpacingVStringGrid, R, QString::fromStdString(FloatToStr(Bolts->RowSpacings.GetItem(R))));
    if (Rows == 1)
        SetCell(SpacingVStringGrid, 0, QString());
}

void THalvunoBoltsFrame::ShowW2(bool Visible)
{
    for (QWidget* W : {static_cast<QWidget*>(SpacingH2Label), static_cast<QWidget*>(w2IndexLabel),
                       static_cast<QWidget*>(w2NumEdit)})
        W->setVisible(Visible);
}

void THalvunoBoltsFrame::ShowBoltsGroups()
{
    if (!Bolts)
        return;
    RowsNumEdit->SetValueInteger(Bolts->Rows);
    a1NumEdit->SetValue(Bolts->A1);
    w1NumEdit->SetValue(Bolts->W1);
    w2NumEdit->SetValue(Bolts->W2);
    FillGrids();
    bool Four = false;
    for (int R = 0; R < Bolts->BoltsInRow.Count(); ++R)
        Four = Four || Bolts->BoltsInRow.GetItem(R) == 4;
    ColsComboBox->setCurrentIndex(Four ? 1 : 0);
    ShowW2(Four);
    {
        const QSignalBlocker Block(IsEqualSpacingCheckBox);
        IsEqualSpacingCheckBox->setChecked(Bolts->EqualSpacing);
    }
    SpacingVStringGrid->setEnabled(!Bolts->EqualSpacing);
    DiameterClassBoltFrame->UpdateControls();
    if (Bolts->Bolt) {
        if (Bolts->Bolt->SlipCoeff)
            MikroBitBtn->setText(QString::fromStdString(FloatToStr(Bolts->Bolt->SlipCoeff->Value)));
        if (Bolts->Bolt->HoleCoeff)
            CoeffsBitBtn->setText(QString::fromStdString(FloatToStr(Bolts->Bolt->HoleCoeff->Value)));
    }
    DrawBoltsPreview();
}

void THalvunoBoltsFrame::SetCode(uint8_t ACode)
{
    Code = ACode;
    e1IndexLabel->SetCaption(ACode == 0 ? QStringLiteral("a{1}") : QStringLiteral("e{1}"));
    SpacingVStringGrid->viewport()->update();
}

void THalvunoBoltsFrame::SetCategory(uint8_t ACategory)
{
    if (ACategory == CategoryCache)
        return;
    CategoryCache = ACategory;
    Category = ACategory;
    const bool Shown = ACategory != 0 && ACategory != 3;
    for (QWidget* W : {static_cast<QWidget*>(MikroBitBtn), static_cast<QWidget*>(FrictionCoeffLabel),
                       static_cast<QWidget*>(CoeffsBitBtn), static_cast<QWidget*>(CoeffLabel)})
        W->setVisible(Shown);
}

void THalvunoBoltsFrame::ApplyLanguage(int NewLanguage)
{
    Language = NewLanguage;
    DiameterClassBoltFrame->ApplyLanguage(NewLanguage);
    RowsLabel->setText(ui::LoadDialogString(23));
    ColsLabel->setText(ui::LoadDialogString(24));
    SpacingHLabel->setText(ui::LoadDialogString(109));
    SpacingH2Label->setText(ui::LoadDialogString(109));
    BoltsGroupBox->setTitle(DialogText(StrBoltParameters, "Parametry śrub [mm]"));
    FrictionCoeffLabel->setText(ui::LoadDialogString(185));
    CoeffLabel->setText(DialogText(StrCoefficient, "Współczynnik"));
    Label2->setText(DialogText(StrDistance, "Odległość"));
    SpaceBoltsLabel->setText(DialogText(StrBoltSpacings, "Rozstawy śrub"));
    IsEqualSpacingCheckBox->setText(DialogText(StrEqualSpacings, "Równe rozstawy"));
    RowsNumEdit->Komunikat = ui::LoadDialogString(MsgRows);
}

QString THalvunoBoltsFrame::RowSymbol(bool SpacingGrid) const
{
    if (!SpacingGrid)
        return QStringLiteral("m`");
    return Code == 0 ? QStringLiteral("a`") : QStringLiteral("p`");
}

bool THalvunoBoltsFrame::KeyPasses(bool SpacingGrid, QChar Key) const
{
    if (SpacingGrid)
        return Key.isDigit() || Key == QLatin1Char('.');
    return Key == QLatin1Char('2') || (ColsComboBox->currentIndex() == 1 && Key == QLatin1Char('4'));
}

std::optional<double> THalvunoBoltsFrame::EqualSpacing(int Rows, double A1) const
{
    if (Rows < 2 || !Joint.Plate)
        return std::nullopt;
    const double Free = Joint.Plate->Height - 2 * A1;
    if (!(Free > 0))
        Refuse(MsgNoRoom);
    return Free / (Rows - 1);
}

void THalvunoBoltsFrame::EqualizeSpacings()
{
    if (Bolts && Bolts->EqualSpacing) {
        if (const std::optional<double> Sp = EqualSpacing(Bolts->Rows, Bolts->A1)) {
            const QString Text = QString::fromStdString(FloatToStr(*Sp));
            for (int R = 0; R < Bolts->RowSpacings.Count(); ++R) {
                Bolts->RowSpacings.SetItem(R, *Sp);
                SetCell(SpacingVStringGrid, R, Text);
            }
        }
    }
    DrawBoltsPreview();
}

void THalvunoBoltsFrame::DrawBoltsPreview()
{
    if (!Bolts || !Joint.Beam || !Joint.Plate)
        return;
    OpenGLControl->MakeCurrent();
    static const TDrawColors3D Defaults;
    BuildBoltsPreview(OpenGLControl->Scene, Joint, DrawColors3D ? *DrawColors3D : Defaults);
    OpenGLControl->FitView();
    OpenGLControl->Repaint();
}

void THalvunoBoltsFrame::RowsNumEditExit()
{
    const double Value = RowsNumEdit->GetValue();
    if (!(Value >= 1 && Value <= MaxBoltRows))
        Refuse(MsgRows);
    if (!Bolts)
        return;
    const int Rows = int(Value);
    // Nothing changes before the new count is known to fit the plate.
    if (Bolts->EqualSpacing)
        EqualSpacing(Rows, Bolts->A1);
    const int Old = Bolts->Rows;
    Bolts->SetRowCount(uint16_t(Rows));
    FillGrids();
    for (int R = Old; R < Rows; ++R) {
        SetCell(NumberStringGrid, R, QStringLiteral("2"));
        SetCell(SpacingVStringGrid, R - 1, QStringLiteral("60"));
    }
    EqualizeSpacings();
}

void THalvunoBoltsFrame::ColsComboBoxChange()
{
    if (ColsComboBox->currentIndex() == 1) {
        ShowW2(true);
        return;
    }
    ShowW2(false);
    if (!Bolts)
        return;
    for (int R = 0; R < Bolts->BoltsInRow.Count(); ++R)
        if (Bolts->BoltsInRow.GetItem(R) == 4) {
            Bolts->BoltsInRow.SetItem(R, 2);
            SetCell(NumberStringGrid, R, QStringLiteral("2"));
            DrawBoltsPreview();
        }
}

void THalvunoBoltsFrame::a1NumEditExit()
{
    const double Value = a1NumEdit->GetValue();
    if (!Bolts)
        return;
    if (Bolts->EqualSpacing)
        EqualSpacing(Bolts->Rows, Value);
    Bolts->A1 = Value;
    EqualizeSpacings();
}

void THalvunoBoltsFrame::w1NumEditExit()
{
    const double Value = w1NumEdit->GetValue();
    if (!Bolts)
        return;
    Bolts->W1 = Value;
    DrawBoltsPreview();
}

void THalvunoBoltsFrame::w2NumEditExit()
{
    const double Value = w2NumEdit->GetValue();
    if (!Bolts)
        return;
    Bolts->W2 = Value;
    DrawBoltsPreview();
}

void THalvunoBoltsFrame::NumberCellEdited(int Row)
{
    if (!Bolts || Row >= Bolts->BoltsInRow.Count())
        return;
    const QString Text = CellText(NumberStringGrid, Row).trimmed();
    const bool Four = ColsComboBox->currentIndex() == 1;
    if (Text != QLatin1String("2") && !(Four && Text == QLatin1String("4"))) {
        SetCell(NumberStringGrid, Row, QString::number(Bolts->BoltsInRow.GetItem(Row)));
        Refuse(MsgBoltsInRow);
    }
    Bolts->BoltsInRow.SetItem(Row, Text.toInt());
    DrawBoltsPreview();
}

void THalvunoBoltsFrame::SpacingCellEdited(int Row)
{
    if (!Bolts)
        return;
    // The placeholder row of a single row reaches nothing.
    if (Row >= Bolts->RowSpacings.Count()) {
        SetCell(SpacingVStringGrid, Row, QString());
        return;
    }
    const std::optional<double> Value = ReadSpacing(CellText(SpacingVStringGrid, Row));
    if (!Value) {
        SetCell(SpacingVStringGrid, Row, QString::fromStdString(FloatToStr(Bolts->RowSpacings.GetItem(Row))));
        Refuse(MsgSpacing);
    }
    Bolts->RowSpacings.SetItem(Row, *Value);
    DrawBoltsPreview();
}

void THalvunoBoltsFrame::IsEqualSpacingCheckBoxClick()
{
    if (!Bolts)
        return;
    const bool On = IsEqualSpacingCheckBox->isChecked();
    if (On) {
        try {
            EqualSpacing(Bolts->Rows, Bolts->A1);
        } catch (...) {
            const QSignalBlocker Block(IsEqualSpacingCheckBox);
            IsEqualSpacingCheckBox->setChecked(false);
            throw;
        }
    }
    Bolts->EqualSpacing = On;
    SpacingVStringGrid->setEnabled(!On);
    QPalette Palette = SpacingVStringGrid->palette();
    Palette.setColor(QPalette::Base, On ? palette().color(QPalette::Button) : palette().color(QPalette::Base));
    SpacingVStringGrid->setPalette(Palette);
    EqualizeSpacings();
}

void THalvunoBoltsFrame::MikroBitBtnClick()
{
    TBolt* Bolt = Bolts ? Bolts->Bolt.get() : nullptr;
    if (!Bolt || !Bolt->SlipCoeff)
        return;
    ui::TSurfacesForm Form(this);
    Form.ApplyLanguage(Language);
    Form.SetSlipCoeff(*Bolt->SlipCoeff);
    Form.SetSkinStyle(SkinStyle);
    // On OK only the value changes: its method and the button's caption stay.
    if (ui::CurrentServices().Exec(Form) == QDialog::Accepted)
        Bolt->SlipCoeff->Value = Form.Mikro();
}

void THalvunoBoltsFrame::CoeffsBitBtnClick()
{
    TBolt* Bolt = Bolts ? Bolts->Bolt.get() : nullptr;
    if (!Bolt || !Bolt->HoleCoeff)
        return;
    ui::THoleTypesForm Form(this);
    Form.ApplyLanguage(Language);
    Form.SetHoleCoeff(*Bolt->HoleCoeff);
    Form.SetSkinStyle(SkinStyle);
    if (ui::CurrentServices().Exec(Form) == QDialog::Accepted)
        Bolt->HoleCoeff->Value = Form.Coeff();
}

void THalvunoBoltsFrame::GridEnter(QTableWidget* Grid)
{
    const int Next = Grid->currentRow() + 1;
    if (Next < Grid->rowCount())
        Grid->setCurrentCell(Next, 1);
    if (OnGridEnter)
        OnGridEnter();
}

} // namespace halvuno
