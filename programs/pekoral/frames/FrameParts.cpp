#include "FrameParts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QSignalBlocker>

#include "BoltsGroup.h"
#include "DialogStrings.h"
#include "Global.h"
#include "IndexLabel.h"
#include "NumEdit.h"
#include "PekoralPictures.h"
#include "Profile.h"
#include "Services.h"

namespace pekoral {

TPositionComboBox::TPositionComboBox(QWidget* Parent) : QComboBox(Parent)
{
    setIconSize(QSize(48, 40));
}

void TPositionComboBox::SetItems(int Count, uint16_t AItem0)
{
    if (Count == count() && AItem0 == FItem0)
        return;
    const QSignalBlocker Block(this);
    const int Current = currentIndex();
    FItem0 = AItem0;
    clear();
    for (int I = 0; I < Count; ++I)
    {
        const QPixmap Picture = ui::LoadBitmap(BitmapLib.get(), ItemPicture(I));
        addItem(Picture.isNull() ? QIcon() : QIcon(Picture), QString::number(I + 1));
    }
    if (Current >= 0 && Current < Count)
        setCurrentIndex(Current);
}

void TPositionComboBox::SelectSilently(int Index)
{
    const QSignalBlocker Block(this);
    setCurrentIndex(Index);
}

bool ShowAnglePositions(TPositionComboBox& List, const TProfile& Section, uint8_t& Position, bool Remap)
{
    const auto Layout = AnglePositions(Section.Series, Section.Height, Section.FlangeWidth, Position);
    if (!Layout)
        return false;
    int Count = Layout->Count;
    uint8_t Shown = Layout->Position;
    if (Remap)
        Position = Shown;
    else if (Position >= Count)
    {
        // A joint read with a position the series does not offer: shown as it stands.
        Count = 4;
        Shown = Position;
    }
    List.SetItems(Count, Layout->Item0);
    List.SelectSilently(Shown);
    return true;
}

ui::TNumEdit* MakeLengthEdit(QWidget* Parent, const QString& FieldName)
{
    auto* Edit = new ui::TNumEdit(Parent);
    Edit->NumType = ui::ntRealMoreThanZero;
    Edit->SetPositiveOnly(true);
    Edit->SetFieldName(FieldName);
    return Edit;
}

TCentredColumnsFrame::TCentredColumnsFrame(QWidget* Parent) : ui::TBoltsWeldsFrame(Parent)
{
    // These joints have no centring of the rows.
    HideVerticalCentring = true;
    IsEqualSpacingVCheckBox->hide();
    IsEqualSpacingHCheckBox = new QCheckBox(QString::fromUtf8("Wyśrodkuj"), BoltsPanel);
    IsEqualSpacingHCheckBox->hide();
    if (auto* Grid = qobject_cast<QGridLayout*>(BoltsPanel->layout()))
        Grid->addWidget(IsEqualSpacingHCheckBox, Grid->rowCount(), 0, 1, 4);
    aIndexLabel->SetCaption("a{pm} =");

    a2NumEdit->OnExit = [this] { OwnA2NumEditExit(); };
    ColsNumEdit->OnExit = [this] { OwnColsNumEditExit(); };
    connect(IsEqualSpacingHCheckBox, &QCheckBox::toggled, this,
            [this] { ui::Guarded(this, [this] { IsEqualSpacingHCheckBoxClick(); }); });
}

void TCentredColumnsFrame::ShowBoltsGroup()
{
    ui::TBoltsWeldsFrame::ShowBoltsGroup();
    if (!Group)
        return;
    IsEqualSpacingHCheckBox->setVisible(Group->Cols > 1);
    {
        const QSignalBlocker Block(IsEqualSpacingHCheckBox);
        IsEqualSpacingHCheckBox->setChecked(Group->IsEqualSpacingH());
    }
    a3NumEdit->setEnabled(!Group->IsEqualSpacingH());
}

void TCentredColumnsFrame::CentreColumns()
{
    if (!Group || !ColumnSpan || !Group->IsEqualSpacingH() || Group->Cols < 2)
        return;
    Group->ColumnSpacing = (*ColumnSpan - 2 * Group->EdgeDistance) / (double(Group->Cols) - 1);
    a3NumEdit->SetValueDouble(Group->ColumnSpacing);
}

void TCentredColumnsFrame::IsEqualSpacingHCheckBoxClick()
{
    if (!Group)
        return;
    Group->SetEqualSpacingH(IsEqualSpacingHCheckBox->isChecked());
    a3NumEdit->setEnabled(!Group->IsEqualSpacingH());
    CentreColumns();
}

void TCentredColumnsFrame::OwnA2NumEditExit()
{
    a2NumEditExit();
    CentreColumns();
}

void TCentredColumnsFrame::OwnColsNumEditExit()
{
    ColsNumEditExit();
    if (!Group)
        return;
    // One column has nothing to spread: the switch goes off (its handler clears it) and away.
    if (Group->Cols == 1 && IsEqualSpacingHCheckBox->isChecked())
        IsEqualSpacingHCheckBox->setChecked(false);
    CentreColumns();
    IsEqualSpacingHCheckBox->setVisible(Group->Cols > 1);
}

} // namespace pekoral
