#include "DiameterClassBoltFrame.h"

#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

#include "Bolt.h"
#include "DialogStrings.h"
#include "Global.h"
#include "HintWindow.h"
#include "Numbers.h"
#include "Services.h"
#include "Unit.h"
#include "UserBoltForm.h"

namespace ui {

namespace {

constexpr uint16_t UserBoltPicture = 959;
// The size of the user-bolt face when the picture library is missing.
constexpr int GlyphWidth = 150;
constexpr int GlyphHeight = 38;

QString Text(const std::string& S)
{
    return QString::fromStdString(S);
}

// The rows of the standard list: the text 2 pixels from the left at the top of the row, the
// last row (the user bolt) in bold.
class TTypeBoltsDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override
    {
        const bool Selected = Option.state & QStyle::State_Selected;
        Painter->save();
        Painter->fillRect(Option.rect, Option.palette.brush(Selected ? QPalette::Highlight : QPalette::Base));
        QFont Font = Option.font;
        Font.setBold(Index.row() == Index.model()->rowCount() - 1);
        Painter->setFont(Font);
        Painter->setPen(Option.palette.color(Selected ? QPalette::HighlightedText : QPalette::Text));
        Painter->drawText(Option.rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                          Index.data(Qt::DisplayRole).toString());
        Painter->restore();
    }
};

} // namespace

QStringList BoltClassNames(uint8_t Standard)
{
    QStringList Names;
    const int First = Standard == 0 ? 0 : FirstEnBoltClass;
    const int Last = Standard == 0 ? FirstEnBoltClass : BoltClassCount;
    for (int I = First; I < Last; ++I)
        Names << QString::fromLatin1(BoltClasses[I].Name);
    return Names;
}

int BoltStandardItem(uint8_t ClassIndex)
{
    if (ClassIndex < FirstEnBoltClass)
        return 0;
    return ClassIndex >= UserBoltClass ? 2 : 1;
}

TDiameterClassBoltFrame::TDiameterClassBoltFrame(QWidget* Parent) : TVedoFrame(Parent)
{
    auto* Grid = new QGridLayout(this);
    Grid->setContentsMargins(0, 0, 0, 0);

    TypeLabel = new QLabel(QStringLiteral("Norma"), this);
    TypeBoltsComboBox = new QComboBox(this);
    TypeBoltsComboBox->addItems({QStringLiteral("PN-90/B-03200"), QStringLiteral("EN 1993-1-8"),
                                 QStringLiteral("Uzytkownik")});
    // The user bolt stands out from the two standards, in the list and in the closed box.
    QFont Bold = TypeBoltsComboBox->font();
    Bold.setBold(true);
    TypeBoltsComboBox->setItemData(2, Bold, Qt::FontRole);
    TypeBoltsComboBox->setItemDelegate(new TTypeBoltsDelegate(TypeBoltsComboBox));

    ClassBoltsLabel = new QLabel(QStringLiteral("Klasa"), this);
    SetHintProvider(ClassBoltsLabel, [this] { return ClassHint(); });
    BoltsClassComboBox = new QComboBox(this);
    FillClassList(0);

    TittleDiamterLabel = new QLabel(QString::fromUtf8("Średnica"), this);
    dLabel = new QLabel(QStringLiteral("d ="), this);
    DiameterComboBox = new QComboBox(this);
    DiameterComboBox->addItems({"8", "10", "12", "14", "16", "18", "20", "24", "30"});
    UserBoltsBitBtn = new QPushButton(this);
    UserBoltsBitBtn->hide();

    ShearPartLabel = new QLabel(QString::fromUtf8("Płaszczyzna ścinania"), this);
    ShearPartComboBox = new QComboBox(this);
    ShearPartComboBox->addItems({QStringLiteral("Nienagwintowana"), QStringLiteral("Gwintowana")});

    Grid->addWidget(TypeLabel, 0, 0);
    Grid->addWidget(TypeBoltsComboBox, 0, 1, 1, 2);
    Grid->addWidget(ClassBoltsLabel, 1, 0);
    Grid->addWidget(BoltsClassComboBox, 1, 1, 1, 2);
    Grid->addWidget(TittleDiamterLabel, 2, 0);
    Grid->addWidget(dLabel, 2, 1);
    Grid->addWidget(DiameterComboBox, 2, 2);
    Grid->addWidget(UserBoltsBitBtn, 1, 1, 2, 2);
    // The label over its box: the box's texts are long.
    Grid->addWidget(ShearPartLabel, 3, 0, 1, 3);
    Grid->addWidget(ShearPartComboBox, 4, 0, 1, 3);

    // Only the user's choices run the handlers; the frame's own index changes do not.
    connect(TypeBoltsComboBox, &QComboBox::activated, this,
            [this] { Guarded(this, [this] { TypeBoltsComboBoxChange(); }); });
    connect(BoltsClassComboBox, &QComboBox::activated, this,
            [this] { Guarded(this, [this] { BoltsClassComboBoxChange(); }); });
    connect(DiameterComboBox, &QComboBox::activated, this,
            [this] { Guarded(this, [this] { DiameterComboBoxChange(); }); });
    connect(ShearPartComboBox, &QComboBox::activated, this,
            [this] { Guarded(this, [this] { ShearPartComboBoxChange(); }); });
    connect(UserBoltsBitBtn, &QPushButton::clicked, this,
            [this] { Guarded(this, [this] { UserBoltsBitBtnClick(); }); });
}

void TDiameterClassBoltFrame::SetBolt(TBolt* ABolt)
{
    Bolt = ABolt;
    if (!Bolt)
        return;
    const int Standard = BoltStandardItem(Bolt->ClassIndex);
    TypeBoltsComboBox->setCurrentIndex(Standard);
    if (Standard < 2)
        FillClassList(uint8_t(Standard));
    SelectClassByName();
    DrawUserBoltGlyph();
}

void TDiameterClassBoltFrame::SelectClassByName()
{
    const int Found = Bolt ? BoltsClassComboBox->findText(Text(Bolt->Name)) : -1;
    BoltsClassComboBox->setCurrentIndex(Found >= 0 ? Found : 0);
}

void TDiameterClassBoltFrame::UpdateControls()
{
    if (!Bolt)
        return;
    TypeBoltsComboBox->setCurrentIndex(BoltStandardItem(Bolt->ClassIndex));
    SelectClassByName();
    // A diameter outside the list (36, say) leaves it without a selection.
    DiameterComboBox->setCurrentIndex(DiameterComboBox->findText(Text(FloatToStr(Bolt->Diameter))));
    ShearPartComboBox->setCurrentIndex(Bolt->ShearPart <= 1 ? Bolt->ShearPart : 0);
    const bool User = Bolt->ClassIndex == UserBoltClass;
    BoltsClassComboBox->setVisible(!User);
    DiameterComboBox->setVisible(!User);
    dLabel->setVisible(!User);
    UserBoltsBitBtn->setVisible(User);
    if (User)
        DrawUserBoltGlyph();
}

void TDiameterClassBoltFrame::FillClassList(uint8_t Standard)
{
    const QSignalBlocker Block(BoltsClassComboBox);
    BoltsClassComboBox->clear();
    BoltsClassComboBox->addItems(BoltClassNames(Standard));
}

void TDiameterClassBoltFrame::DrawUserBoltGlyph()
{
    QPixmap Picture = LoadBitmap(BitmapLib.get(), UserBoltPicture);
    if (Picture.isNull())
    {
        Picture = QPixmap(GlyphWidth, GlyphHeight);
        Picture.fill(Qt::white);
    }
    if (Bolt)
    {
        QPainter Painter(&Picture);
        QFont Font = font();
        Font.setBold(true);
        Painter.setFont(Font);
        Painter.setPen(Qt::black);
        const int Width = Picture.width() - 35;
        Painter.drawText(QRect(35, 4, Width, 17), Qt::AlignLeft | Qt::AlignTop, Text(Bolt->Name));
        Painter.drawText(QRect(35, 21, Width, 17), Qt::AlignLeft | Qt::AlignTop,
                         Text(Format("d = %s[mm]", FloatToStr(Bolt->Diameter))));
    }
    FGlyph = Picture;
    UserBoltsBitBtn->setIcon(QIcon(FGlyph));
    UserBoltsBitBtn->setIconSize(FGlyph.size());
}

void TDiameterClassBoltFrame::ApplyLanguage(int NewLanguage)
{
    Language = NewLanguage;
    Captioned = true;
    TypeLabel->setText(LoadDialogString(162));
    ClassBoltsLabel->setText(LoadDialogString(9344));
    TittleDiamterLabel->setText(LoadDialogString(25));
    ShearPartLabel->setText(LoadDialogString(163));
    // Changing an item's text keeps the selection.
    TypeBoltsComboBox->setItemText(2, LoadDialogString(119));
    // The short name of the shear plane through the shank: the whole one does not fit the frame.
    ShearPartComboBox->setItemText(0, LoadDialogString(9362));
    ShearPartComboBox->setItemText(1, LoadDialogString(160));
}

QString TDiameterClassBoltFrame::ClassHint() const
{
    if (!Bolt)
        return {};
    auto Stress = [](double V) { return Units ? Text(Units->FormatWithUnit(qStress, V)) : QString(); };
    if (dynamic_cast<const TBoltEC3*>(Bolt))
        return "fu = " + Stress(Bolt->TensileStrength()) + "\nfy = " + Stress(Bolt->YieldStrength());
    return "Re = " + Stress(Bolt->YieldStrength()) + "\nRm = " + Stress(Bolt->TensileStrength());
}

void TDiameterClassBoltFrame::Notify()
{
    if (ChangeNotification)
        ChangeNotification();
}

void TDiameterClassBoltFrame::TypeBoltsComboBoxChange()
{
    const int Item = TypeBoltsComboBox->currentIndex();
    const bool Standard = Item == 0 || Item == 1;
    BoltsClassComboBox->setVisible(Standard);
    DiameterComboBox->setVisible(Standard);
    dLabel->setVisible(Standard);
    UserBoltsBitBtn->setVisible(Item == 2);
    if (!Bolt)
        return;
    if (Standard)
    {
        FillClassList(uint8_t(Item));
        SelectClassByName();
        BoltsClassComboBoxChange();
    }
    else if (Item == 2)
    {
        Bolt->SetBoltClass(UserBoltClass);
        DrawUserBoltGlyph();
        Notify();
    }
}

void TDiameterClassBoltFrame::DiameterComboBoxChange()
{
    if (!Bolt || DiameterComboBox->currentIndex() < 0)
        return;
    Bolt->SetDiameter(ParseDouble(DiameterComboBox->currentText().toStdString()));
    Notify();
}

void TDiameterClassBoltFrame::BoltsClassComboBoxChange()
{
    const int Position = BoltsClassComboBox->currentIndex();
    const int Item = TypeBoltsComboBox->currentIndex();
    // The calculation must use the class shown: the position in the list is the class index
    // of PN-90, and 10 plus the position that of EN 1993-1-8.
    if (Bolt && Position >= 0 && (Item == 0 || Item == 1))
        Bolt->SetBoltClass(uint8_t(Item == 0 ? Position : FirstEnBoltClass + Position));
    Notify();
}

void TDiameterClassBoltFrame::ShearPartComboBoxChange()
{
    if (!Bolt || ShearPartComboBox->currentIndex() < 0)
        return;
    Bolt->ShearPart = uint8_t(ShearPartComboBox->currentIndex());
    Notify();
}

void TDiameterClassBoltFrame::UserBoltsBitBtnClick()
{
    if (!Bolt)
        return;
    TUserBoltForm Form(this, UserDatabasePath);
    Form.ApplyLanguage(Language);
    Form.LoadBolt(*Bolt);
    Form.SetSkinStyle(SkinStyle);
    if (CurrentServices().Exec(Form) != QDialog::Accepted)
        return;
    Form.StoreInto(*Bolt);
    DrawUserBoltGlyph();
    Notify();
}

} // namespace ui
