#include "LoadsForm.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "DialogStrings.h"
#include "Global.h"
#include "IndexLabel.h"
#include "Loads.h"
#include "NumEdit.h"

namespace ui {

namespace {

// Forces show in kN, moments in kNm.
constexpr double ForceScale = 1000.0;
constexpr double MomentScale = 1000000.0;

constexpr int GroupLeft = 4;
constexpr int GroupGap = 4;
constexpr int FirstRowTop = 22;
constexpr int RowPitch = 28;

// A numbered caption when the library has one, else the designed caption stays.
void CaptionFrom(QWidget& Widget, uint16_t Id)
{
    const QString Text = LoadDialogString(Id);
    if (Text.isEmpty())
        return;
    if (auto* Group = qobject_cast<QGroupBox*>(&Widget))
        Group->setTitle(Text);
    else if (auto* Button = qobject_cast<QAbstractButton*>(&Widget))
        Button->setText(Text);
    else
        Widget.setWindowTitle(Text);
}

QPixmap Picture(uint16_t Id)
{
    return LoadBitmap(BitmapLib.get(), Id);
}

} // namespace

bool NeedsCharacteristicLoads(uint8_t Category)
{
    return Category == 1 || Category == 4;
}

TLoadsForm::TLoadsForm(QWidget* Parent) : TLoadsForm(Parent, 355, 317, 134)
{
    setWindowTitle(QString::fromUtf8("Siły"));
    CaptionFrom(*this, 9359);
    NdNumEdit = AddField(DesignGroupBox, 0, "N{%s} =", "[kN]", NdIndexLabel, NdUnitLabel, "Nd");
    NkNumEdit = AddField(CharacGroupBox, 0, "N{k} =", "[kN]", NkIndexLabel, NkUnitLabel, "Nk");
    NdNumEdit->OnExit = [this] { NdNumEditExit(); };
    NkNumEdit->OnExit = [this] { NkNumEditExit(); };
}

TLoadsForm::TLoadsForm(QWidget* Parent, int Width, int Height, int GroupHeight) : TVedoBaseForm(Parent)
{
    FullClientHeight = Height - BottomPanel->height();
    ClientPanel->setFixedSize(Width, FullClientHeight);

    const int GroupWidth = Width - 2 * GroupLeft;
    DesignGroupBox = new QGroupBox(QString::fromUtf8("Obciązenia obliczeniowe"), ClientPanel);
    DesignGroupBox->setObjectName("DesignGroupBox");
    DesignGroupBox->setGeometry(GroupLeft, GroupGap, GroupWidth, GroupHeight);
    CharacGroupBox = new QGroupBox(QString::fromUtf8("Obciązenia charakterystyczne"), ClientPanel);
    CharacGroupBox->setObjectName("CharacGroupBox");
    CharacGroupBox->setGeometry(GroupLeft, 2 * GroupGap + GroupHeight, GroupWidth, GroupHeight);

    // The pictures fill the right part of each group.
    const int PictureLeft = 190;
    const QRect PictureBox(PictureLeft, 14, GroupWidth - PictureLeft - 6, GroupHeight - 20);
    Image2 = new QLabel(DesignGroupBox);
    Image2->setObjectName("Image2");
    Image2->setGeometry(PictureBox);
    Image2->setAlignment(Qt::AlignCenter);
    LoadsImage = new QLabel(CharacGroupBox);
    LoadsImage->setObjectName("LoadsImage");
    LoadsImage->setGeometry(PictureBox);
    LoadsImage->setAlignment(Qt::AlignCenter);
}

TNumEdit* TLoadsForm::AddField(QGroupBox* Group, int Row, const QString& Label, const QString& Unit,
                               TIndexLabel*& IndexLabel, QLabel*& UnitLabel, const char* Name, int Column)
{
    const int Top = FirstRowTop + Row * RowPitch;
    IndexLabel = new TIndexLabel(Group);
    IndexLabel->setObjectName(QString(Name) + "IndexLabel");
    IndexLabel->SetCaption(Label);
    IndexLabel->move(Column + 12, Top + 3);

    auto* Edit = new TNumEdit(Group);
    Edit->setObjectName(QString(Name) + "NumEdit");
    // Forces may act either way: any real number.
    Edit->NumType = ntReal;
    Edit->setGeometry(Column + 70, Top, 72, 21);

    UnitLabel = new QLabel(Unit, Group);
    UnitLabel->setObjectName(QString(Name) + "UnitLabel");
    UnitLabel->setGeometry(Column + 148, Top + 2, 40, 17);

    Fields.push_back(Edit);
    return Edit;
}

QString TLoadsForm::WithIndex(const QString& Caption, const QString& IndexText)
{
    QString Result = Caption;
    return Result.replace("%s", IndexText);
}

void TLoadsForm::SetLoads(const TLoads& Loads, uint8_t Category, uint16_t CharacteristicPictureId,
                          uint16_t DesignPictureId, const QString& IndexText)
{
    CaptionFrom(*this, 88);
    CaptionFrom(*CancelBitBtn, 103);
    LoadsImage->setPixmap(Picture(CharacteristicPictureId));
    Image2->setPixmap(Picture(DesignPictureId));
    CharacteristicPictureShown = CharacteristicPictureId;
    DesignPictureShown = DesignPictureId;

    Nd = Loads.Nd;
    Nk = Loads.Nk;
    NdNumEdit->SetValue(Nd / ForceScale);
    NkNumEdit->SetValue(Nk / ForceScale);

    const bool Characteristic = NeedsCharacteristicLoads(Category);
    CharacGroupBox->setVisible(Characteristic);
    NdIndexLabel->SetCaption(WithIndex("N{%s} =", IndexText));

    // Without the lower group the dialog ends below the design group: no gap is left.
    const int DesignBottom = DesignGroupBox->y() + DesignGroupBox->height();
    ClientPanel->setFixedHeight(Characteristic ? FullClientHeight : DesignBottom + 4);

    CaptionFrom(*DesignGroupBox, 182);
    CaptionFrom(*CharacGroupBox, 183);
}

void TLoadsForm::StoreInto(TLoads& Loads) const
{
    Loads.Nd = Nd;
    Loads.Nk = Nk;
}

void TLoadsForm::NdNumEditExit()
{
    Nd = NdNumEdit->GetValue() * ForceScale;
}

void TLoadsForm::NkNumEditExit()
{
    Nk = NkNumEdit->GetValue() * ForceScale;
}

void TLoadsForm::accept()
{
    // Every field is taken over, the focused one included; a field whose exit already failed
    // has shown its message, any other says what is wrong now. Either keeps the dialog open.
    for (TNumEdit* Field : Fields)
    {
        if (Field->ExitFailed() || !Field->Commit())
        {
            Field->setFocus(Qt::OtherFocusReason);
            Field->selectAll();
            return;
        }
    }
    QDialog::accept();
}

// --- TBeamLoadsForm --------------------------------------------------------------------------

TBeamLoadsForm::TBeamLoadsForm(QWidget* Parent) : TBeamLoadsForm(Parent, 429, 264, 110, 0)
{
}

TBeamLoadsForm::TBeamLoadsForm(QWidget* Parent, int Width, int Height, int GroupHeight, int FieldColumn)
    : TLoadsForm(Parent, Width, Height, GroupHeight)
{
    setWindowTitle("BeamLoadsForm");
    const int X = FieldColumn;
    NdNumEdit = AddField(DesignGroupBox, 0, "N{%s} =", "[kN]", NdIndexLabel, NdUnitLabel, "Nd", X);
    VdNumEdit = AddField(DesignGroupBox, 1, "V{%s} =", "[kN]", VdIndexLabel, VdUnitLabel, "Vd", X);
    MdNumEdit = AddField(DesignGroupBox, 2, "M{%s} =", "[kNm]", MdIndexLabel, MdUnitLabel, "Md", X);
    NkNumEdit = AddField(CharacGroupBox, 0, "N{k} =", "[kN]", NkIndexLabel, NkUnitLabel, "Nk", X);
    VkNumEdit = AddField(CharacGroupBox, 1, "V{k} =", "[kN]", VkIndexLabel, VkUnitLabel, "Vk", X);
    MkNumEdit = AddField(CharacGroupBox, 2, "M{k} =", "[kNm]", MkIndexLabel, MkUnitLabel, "Mk", X);
    NdNumEdit->OnExit = [this] { NdNumEditExit(); };
    NkNumEdit->OnExit = [this] { NkNumEditExit(); };
    VdNumEdit->OnExit = [this] { Vd = VdNumEdit->GetValue() * ForceScale; };
    MdNumEdit->OnExit = [this] { Md = MdNumEdit->GetValue() * MomentScale; };
    VkNumEdit->OnExit = [this] { Vk = VkNumEdit->GetValue() * ForceScale; };
    MkNumEdit->OnExit = [this] { Mk = MkNumEdit->GetValue() * MomentScale; };
}

void TBeamLoadsForm::SetLoads(const TLoads& Loads, uint8_t Category, uint16_t CharacteristicPictureId,
                              uint16_t DesignPictureId, const QString& IndexText)
{
    TLoadsForm::SetLoads(Loads, Category, CharacteristicPictureId, DesignPictureId, IndexText);
    Vd = Md = Vk = Mk = 0;
    if (const auto* Beam = dynamic_cast<const TBeamLoads*>(&Loads))
    {
        Vd = Beam->Vd;
        Md = Beam->Md;
        Vk = Beam->Vk;
        Mk = Beam->Mk;
    }
    VdIndexLabel->SetCaption(WithIndex("V{%s} =", IndexText));
    MdIndexLabel->SetCaption(WithIndex("M{%s} =", IndexText));
    VdNumEdit->SetValue(Vd / ForceScale);
    MdNumEdit->SetValue(Md / MomentScale);
    VkNumEdit->SetValue(Vk / ForceScale);
    MkNumEdit->SetValue(Mk / MomentScale);
}

void TBeamLoadsForm::StoreInto(TLoads& Loads) const
{
    TLoadsForm::StoreInto(Loads);
    if (auto* Beam = dynamic_cast<TBeamLoads*>(&Loads))
    {
        Beam->Vd = Vd;
        Beam->Md = Md;
        Beam->Vk = Vk;
        Beam->Mk = Mk;
    }
}

// --- TMendritLoadsForm ------------------------------------------------------------------------

void TLoadsForm::TakeScaled(const TNumEdit& Edit, double Scale, double& Value)
{
    const double Product = Edit.GetValue() * Scale;
    if (Product != Value)
        Value = Product;
}

TMendritLoadsForm::TMendritLoadsForm(QWidget* Parent) : TBeamLoadsForm(Parent, 606, 279, 116, MendritFieldColumn)
{
    setWindowTitle(QString::fromUtf8("Siły"));
    NdLNumEdit = AddField(DesignGroupBox, 0, "N{%sL} =", "[kN]", NdLIndexLabel, NdLUnitLabel, "NdL");
    VdLNumEdit = AddField(DesignGroupBox, 1, "V{%sL} =", "[kN]", VdLIndexLabel, VdLUnitLabel, "VdL");
    MdLNumEdit = AddField(DesignGroupBox, 2, "M{%sL} =", "[kNm]", MdLIndexLabel, MdLUnitLabel, "MdL");
    NkLNumEdit = AddField(CharacGroupBox, 0, "N{kL} =", "[kN]", NkLIndexLabel, NkLUnitLabel, "NkL");
    VkLNumEdit = AddField(CharacGroupBox, 1, "V{kL} =", "[kN]", VkLIndexLabel, VkLUnitLabel, "VkL");
    MkLNumEdit = AddField(CharacGroupBox, 2, "M{kL} =", "[kNm]", MkLIndexLabel, MkLUnitLabel, "MkL");
    NkIndexLabel->SetCaption("N{kP} =");
    VkIndexLabel->SetCaption("V{kP} =");
    MkIndexLabel->SetCaption("M{kP} =");
    for (TNumEdit* Edit : {NdLNumEdit, VdLNumEdit, MdLNumEdit, NkLNumEdit, VkLNumEdit, MkLNumEdit})
        Edit->setText("1");

    // The picture stands between the two members' fields: from the left member's units to
    // just short of the right member's labels.
    const int PictureLeft = 190;
    const int PictureRight = MendritFieldColumn + 12 - 4;
    for (QLabel* Image : {Image2, LoadsImage})
        Image->setGeometry(PictureLeft, 14, PictureRight - PictureLeft, DesignGroupBox->height() - 20);

    NdLNumEdit->OnExit = [this] { TakeScaled(*NdLNumEdit, ForceScale, NdL); };
    VdLNumEdit->OnExit = [this] { TakeScaled(*VdLNumEdit, ForceScale, VdL); };
    MdLNumEdit->OnExit = [this] { TakeScaled(*MdLNumEdit, MomentScale, MdL); };
    NkLNumEdit->OnExit = [this] { TakeScaled(*NkLNumEdit, ForceScale, NkL); };
    VkLNumEdit->OnExit = [this] { TakeScaled(*VkLNumEdit, ForceScale, VkL); };
    MkLNumEdit->OnExit = [this] { TakeScaled(*MkLNumEdit, MomentScale, MkL); };

    // The left member's fields, then the right member's, group by group: the tab order and
    // the order OK takes them over.
    Fields = {NdLNumEdit, VdLNumEdit, MdLNumEdit, NdNumEdit, VdNumEdit, MdNumEdit,
              NkLNumEdit, VkLNumEdit, MkLNumEdit, NkNumEdit, VkNumEdit, MkNumEdit};
    for (size_t I = 1; I < Fields.size(); ++I)
        setTabOrder(Fields[I - 1], Fields[I]);
}

void TMendritLoadsForm::SetLoads(const TLoads& Loads, uint8_t Category, uint16_t CharacteristicPictureId,
                                 uint16_t DesignPictureId, const QString& IndexText)
{
    TBeamLoadsForm::SetLoads(Loads, Category, CharacteristicPictureId, DesignPictureId, IndexText);
    // A picture wider than its place is shown smaller, whole, rather than under the labels.
    for (QLabel* Image : {Image2, LoadsImage})
    {
        const QPixmap Shown = Image->pixmap();
        if (!Image->hasScaledContents() && !Shown.isNull() &&
            (Shown.width() > Image->width() || Shown.height() > Image->height()))
            Image->setPixmap(Shown.scaled(Image->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    NdLIndexLabel->SetCaption(WithIndex("N{%sL} =", IndexText));
    VdLIndexLabel->SetCaption(WithIndex("V{%sL} =", IndexText));
    MdLIndexLabel->SetCaption(WithIndex("M{%sL} =", IndexText));
    NdIndexLabel->SetCaption(WithIndex("N{%sP} =", IndexText));
    VdIndexLabel->SetCaption(WithIndex("V{%sP} =", IndexText));
    MdIndexLabel->SetCaption(WithIndex("M{%sP} =", IndexText));
    NdL = VdL = MdL = NkL = VkL = MkL = 0;
    if (const auto* Two = dynamic_cast<const TMendritLoads*>(&Loads))
    {
        NdL = Two->NdL;
        VdL = Two->VdL;
        MdL = Two->MdL;
        NkL = Two->NkL;
        VkL = Two->VkL;
        MkL = Two->MkL;
    }
    NdLNumEdit->SetValue(NdL / ForceScale);
    VdLNumEdit->SetValue(VdL / ForceScale);
    MdLNumEdit->SetValue(MdL / MomentScale);
    NkLNumEdit->SetValue(NkL / ForceScale);
    VkLNumEdit->SetValue(VkL / ForceScale);
    MkLNumEdit->SetValue(MkL / MomentScale);
}

void TMendritLoadsForm::StoreInto(TLoads& Loads) const
{
    TBeamLoadsForm::StoreInto(Loads);
    if (auto* Two = dynamic_cast<TMendritLoads*>(&Loads))
    {
        Two->NdL = NdL;
        Two->VdL = VdL;
        Two->MdL = MdL;
        Two->NkL = NkL;
        Two->VkL = VkL;
        Two->MkL = MkL;
    }
}

} // namespace ui
