#include "HoleTypesForm.h"

#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QRadioButton>
#include <algorithm>
#include <array>
#include <cmath>

#include "Bolt.h"
#include "DialogStrings.h"
#include "Global.h"
#include "NumEdit.h"
#include "Services.h"

namespace ui {

namespace {

constexpr std::array<double, 3> HoleCoeffs = {0.70, 0.85, 1.00};
constexpr int FirstHolePicture = 949;

} // namespace

int HoleItemForCoeff(double Value)
{
    if (Value >= 0 && Value <= 0.775)
        return 0;
    if (Value > 0.775 && Value <= 0.925)
        return 1;
    return 2;
}

double HoleCoeffForItem(int Item)
{
    return HoleCoeffs[static_cast<size_t>(std::clamp(Item, 0, 2))];
}

// --- THoleItemDelegate -----------------------------------------------------------------

int THoleItemDelegate::PictureTop(int Top, int Height)
{
    // Halves go to the even neighbour (the default rounding mode).
    return Top + static_cast<int>(std::nearbyint((THoleTypesForm::RowHeight - Height) / 2.0));
}

QSize THoleItemDelegate::sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const
{
    QSize Size = QStyledItemDelegate::sizeHint(Option, Index);
    Size.setHeight(THoleTypesForm::RowHeight);
    return Size;
}

void THoleItemDelegate::paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const
{
    Painter->save();
    const bool Selected = Option.state & QStyle::State_Selected;
    const QPalette& Palette = Option.palette;
    Painter->fillRect(Option.rect, Selected ? Palette.highlight() : Palette.base());
    Painter->setPen(Selected ? Palette.highlightedText().color() : Palette.text().color());
    Painter->setFont(Option.font);
    const QRect TextRect = Option.rect.adjusted(TextLeft, 0, 0, 0);
    Painter->drawText(TextRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      Index.data(Qt::DisplayRole).toString());
    const QPixmap Picture = LoadBitmap(BitmapLib.get(), static_cast<uint32_t>(FirstHolePicture + Index.row()));
    if (!Picture.isNull())
        Painter->drawPixmap(Option.rect.left() + PictureLeft, PictureTop(Option.rect.top(), Picture.height()), Picture);
    Painter->restore();
}

// --- THoleTypesForm --------------------------------------------------------------------

THoleTypesForm::THoleTypesForm(QWidget* Parent) : TVedoBaseForm(Parent)
{
    setWindowTitle("Otwory");
    ClientPanel->setFixedSize(461, 245 - 37);

    CoeffImage = new QLabel(ClientPanel);
    CoeffImage->setObjectName("CoeffImage");
    CoeffImage->setGeometry(8, 8, 120, 40);

    CoeffNumEdit = new TNumEdit(ClientPanel);
    CoeffNumEdit->setObjectName("CoeffNumEdit");
    CoeffNumEdit->NumType = ntRealMoreThanZero;
    CoeffNumEdit->SetPositiveOnly(true);
    CoeffNumEdit->SetFieldName(QString::fromUtf8("\u03b7"));
    CoeffNumEdit->setGeometry(136, 16, 60, 21);
    CoeffNumEdit->OnExit = [this] { CoeffNumEditExit(); };

    BezposrednioRadioButton = new QRadioButton(QString::fromUtf8("Bezpośrednio"), ClientPanel);
    BezposrednioRadioButton->setObjectName("BezposrednioRadioButton");
    BezposrednioRadioButton->setGeometry(220, 8, 200, 19);
    BezposrednioRadioButton->setChecked(true);
    CodeRadioButton = new QRadioButton("Norma", ClientPanel);
    CodeRadioButton->setObjectName("CodeRadioButton");
    CodeRadioButton->setGeometry(220, 30, 200, 19);

    MainListBox = new QListWidget(ClientPanel);
    MainListBox->setObjectName("MainListBox");
    MainListBox->setGeometry(8, 58, 445, 3 * RowHeight + 4);
    MainListBox->setItemDelegate(new THoleItemDelegate(MainListBox));
    MainListBox->setUniformItemSizes(true);
    MainListBox->addItem(QString::fromUtf8("Otwory owalne długie równoległe do kierunku obciążenia"));
    MainListBox->addItem(QString::fromUtf8("Otwory okrągłe powiększone lub owalne krótkie") + QString(15, ' '));
    MainListBox->addItem(QString::fromUtf8("Otwory okrągłe pasowane lub średnio dokładne"));
    MainListBox->hide();

    CoeffNumEdit->SetValue(FCoeff);

    // Checking a radio button from code acts as a click on it; only the checked one acts.
    connect(BezposrednioRadioButton, &QRadioButton::toggled, this, [this](bool On) {
        if (On)
            Guarded(this, [this] { BezposrednioRadioButtonClick(); });
    });
    connect(CodeRadioButton, &QRadioButton::toggled, this, [this](bool On) {
        if (On)
            Guarded(this, [this] { CodeRadioButtonClick(); });
    });
    connect(MainListBox, &QListWidget::itemClicked, this, [this] { Guarded(this, [this] { MainListBoxClick(); }); });
}

void THoleTypesForm::SetHoleCoeff(const TBoltCoeff& Coeff)
{
    CoeffImage->setPixmap(LoadBitmap(BitmapLib.get(), 948));
    if (const QString Name = LoadDialogString(184); !Name.isEmpty())
        CoeffNumEdit->SetFieldName(Name);
    FCoeff = Coeff.Value;
    CoeffNumEdit->SetValue(FCoeff);
    if (Coeff.Method == 1)
        CodeRadioButton->setChecked(true);
    else
        BezposrednioRadioButton->setChecked(true);
}

void THoleTypesForm::StoreInto(TBoltCoeff& Coeff) const
{
    Coeff.Value = FCoeff;
    Coeff.Method = FMethod;
}

void THoleTypesForm::BezposrednioRadioButtonClick()
{
    MainListBox->hide();
    CoeffNumEdit->setEnabled(true);
    if (isVisible())
        CoeffNumEdit->setFocus(Qt::OtherFocusReason);
    FMethod = 0;
}

void THoleTypesForm::CodeRadioButtonClick()
{
    MainListBox->show();
    MainListBox->setCurrentRow(HoleItemForCoeff(FCoeff));
    MainListBoxClick();
    CoeffNumEdit->setEnabled(false);
    FMethod = 1;
}

void THoleTypesForm::MainListBoxClick()
{
    const int Item = MainListBox->currentRow();
    if (Item < 0)
        return;
    FCoeff = HoleCoeffForItem(Item);
    CoeffNumEdit->SetValue(FCoeff);
}

void THoleTypesForm::CoeffNumEditExit()
{
    // A coefficient above 1 is cut to 1, and the edit shows what is stored.
    FCoeff = std::min(CoeffNumEdit->GetValue(), 1.0);
    CoeffNumEdit->SetValue(FCoeff);
}

} // namespace ui
