#include "TubeLoadsForm.h"

#include <QGroupBox>
#include <QLabel>

#include "IndexLabel.h"
#include "NumEdit.h"
#include "TubeLoads.h"

namespace ui {

namespace {

constexpr double ForceScale = 1000.0;      // kN
constexpr double MomentScale = 1000000.0;  // kNm

// The design group grows to hold the brace rows below the chord ends and the picture.
constexpr int DesignHeight = 310;
constexpr int Diag1Top = 92;      // the brace-1 panel on the left, under the chord end 01
constexpr int Diag1LowerTop = 222; // ... and under the chord for X, where brace 1 points down
constexpr int Column2 = 376;      // the column of the chord end 02 and of brace 2
constexpr int Column3 = 190;      // the post, under the picture

constexpr uint8_t TypeK = 0, TypeN = 1, TypeX = 2, TypeT = 4, TypeKWithPost = 5, TypeSingle = 6;

void Show(bool Visible, std::initializer_list<QWidget*> Widgets)
{
    for (QWidget* W : Widgets)
        W->setVisible(Visible);
}

} // namespace

TTubeLoadsForm::TTubeLoadsForm(QWidget* Parent) : TMendritLoadsForm(Parent)
{
    DesignGroupBox->setFixedHeight(DesignHeight);
    CharacGroupBox->move(CharacGroupBox->x(), DesignGroupBox->y() + DesignHeight + 4);
    // The picture stays between the chord ends, above the post's rows, scaled to clear the
    // labels of the chord end 02 (the pictures are 225 x 112).
    for (QLabel* Image : {Image2, LoadsImage}) {
        Image->setGeometry(Column3, 14, Column2 - Column3 - 8, (Column2 - Column3 - 8) / 2);
        Image->setScaledContents(true);
    }

    Diag1Panel = new QGroupBox(DesignGroupBox);
    Diag1Panel->setObjectName("Diag1Panel");
    Diag1Panel->setFlat(true);
    Diag1Panel->setStyleSheet("QGroupBox#Diag1Panel { border: 0; }");
    Diag1Panel->setGeometry(0, Diag1Top, Column3, 80);
    N1NumEdit = AddField(Diag1Panel, 0, "N{1%s} =", "[kN]", N1IndexLabel, N1UnitLabel, "N1");
    M1NumEdit = AddField(Diag1Panel, 1, "M{1%s} =", "[kNm]", M1IndexLabel, M1UnitLabel, "M1");
    N2NumEdit = AddField(DesignGroupBox, 4, "N{2%s} =", "[kN]", N2IndexLabel, N2UnitLabel, "N2", Column2);
    M2NumEdit = AddField(DesignGroupBox, 5, "M{2%s} =", "[kNm]", M2IndexLabel, M2UnitLabel, "M2", Column2);
    N3NumEdit = AddField(DesignGroupBox, 4, "N{3%s} =", "[kN]", N3IndexLabel, N3UnitLabel, "N3", Column3);
    M3NumEdit = AddField(DesignGroupBox, 5, "M{3%s} =", "[kNm]", M3IndexLabel, M3UnitLabel, "M3", Column3);

    N1NumEdit->OnExit = [this] { TakeScaled(*N1NumEdit, ForceScale, N1); };
    M1NumEdit->OnExit = [this] { TakeScaled(*M1NumEdit, MomentScale, M1); };
    N2NumEdit->OnExit = [this] { TakeScaled(*N2NumEdit, ForceScale, N2); };
    M2NumEdit->OnExit = [this] { TakeScaled(*M2NumEdit, MomentScale, M2); };
    N3NumEdit->OnExit = [this] { TakeScaled(*N3NumEdit, ForceScale, N3); };
    M3NumEdit->OnExit = [this] { TakeScaled(*M3NumEdit, MomentScale, M3); };

    // The chord ends, then the braces 1, 3 and 2 as they stand from left to right.
    Fields = {NdLNumEdit, VdLNumEdit, MdLNumEdit, NdNumEdit, VdNumEdit, MdNumEdit, N1NumEdit, M1NumEdit,
              N3NumEdit,  M3NumEdit,  N2NumEdit,  M2NumEdit, NkLNumEdit, VkLNumEdit, MkLNumEdit, NkNumEdit,
              VkNumEdit,  MkNumEdit};
    for (size_t I = 1; I < Fields.size(); ++I)
        setTabOrder(Fields[I - 1], Fields[I]);
}

uint16_t TTubeLoadsForm::LoadsPicture(uint8_t Type)
{
    static constexpr uint16_t Pictures[] = {887, 886, 885, 884, 883, 888, 882};
    return Type <= TypeSingle ? Pictures[Type] : 0;
}

void TTubeLoadsForm::SetJointType(uint8_t Type)
{
    if (Type == JointType)
        return;
    JointType = Type;
    // Type 6 has the chord end 02 only; its V01 row stays, as the form always had it.
    Show(Type != TypeSingle, {NdLIndexLabel, NdLNumEdit, NdLUnitLabel, MdLIndexLabel, MdLNumEdit, MdLUnitLabel});
    Diag1Panel->setVisible(Type == TypeK || Type == TypeX || Type == TypeKWithPost);
    Diag1Panel->move(Diag1Panel->x(), Type == TypeX ? Diag1LowerTop : Diag1Top);
    Show(Type != TypeT && Type != TypeSingle,
         {N2IndexLabel, N2NumEdit, N2UnitLabel, M2IndexLabel, M2NumEdit, M2UnitLabel});
    Show(Type == TypeN || Type == TypeT || Type == TypeKWithPost || Type == TypeSingle,
         {N3IndexLabel, N3NumEdit, N3UnitLabel, M3IndexLabel, M3NumEdit, M3UnitLabel});
}

void TTubeLoadsForm::SetLoads(const TLoads& Loads, uint8_t Category, uint16_t CharacteristicPictureId,
                              uint16_t DesignPictureId, const QString& IndexText)
{
    TMendritLoadsForm::SetLoads(Loads, Category, CharacteristicPictureId, DesignPictureId, IndexText);
    NdLIndexLabel->SetCaption(WithIndex("N{01%s} =", IndexText));
    VdLIndexLabel->SetCaption(WithIndex("V{01%s} =", IndexText));
    MdLIndexLabel->SetCaption(WithIndex("M{01%s} =", IndexText));
    NdIndexLabel->SetCaption(WithIndex("N{02%s} =", IndexText));
    VdIndexLabel->SetCaption(WithIndex("V{02%s} =", IndexText));
    MdIndexLabel->SetCaption(WithIndex("M{02%s} =", IndexText));
    N1IndexLabel->SetCaption(WithIndex("N{1%s} =", IndexText));
    M1IndexLabel->SetCaption(WithIndex("M{1%s} =", IndexText));
    N2IndexLabel->SetCaption(WithIndex("N{2%s} =", IndexText));
    M2IndexLabel->SetCaption(WithIndex("M{2%s} =", IndexText));
    N3IndexLabel->SetCaption(WithIndex("N{3%s} =", IndexText));
    M3IndexLabel->SetCaption(WithIndex("M{3%s} =", IndexText));
    N1 = M1 = N2 = M2 = N3 = M3 = 0;
    if (const auto* Tube = dynamic_cast<const TTubeLoads*>(&Loads))
    {
        N1 = Tube->N1;
        M1 = Tube->M1;
        N2 = Tube->N2;
        M2 = Tube->M2;
        N3 = Tube->N3;
        M3 = Tube->M3;
    }
    N1NumEdit->SetValue(N1 / ForceScale);
    M1NumEdit->SetValue(M1 / MomentScale);
    N2NumEdit->SetValue(N2 / ForceScale);
    M2NumEdit->SetValue(M2 / MomentScale);
    N3NumEdit->SetValue(N3 / ForceScale);
    M3NumEdit->SetValue(M3 / MomentScale);
}

void TTubeLoadsForm::StoreInto(TLoads& Loads) const
{
    TMendritLoadsForm::StoreInto(Loads);
    if (auto* Tube = dynamic_cast<TTubeLoads*>(&Loads))
    {
        Tube->N1 = N1;
        Tube->M1 = M1;
        Tube->N2 = N2;
        Tube->M2 = M2;
        Tube->N3 = N3;
        Tube->M3 = M3;
    }
}

} // namespace ui
