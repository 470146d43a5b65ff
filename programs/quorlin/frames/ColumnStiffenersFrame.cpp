#include "ColumnStiffenersFrame.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

#include "BeamToGirderColumn.h"
#include "DialogStrings.h"
#include "FrameCommon.h"
#include "FramePictures.h"
#include "Global.h"
#include "IndexLabel.h"
#include "MaterialUserFrame.h"
#include "NumEdit.h"
#include "Plate.h"
#include "Services.h"
#include "SteelMaterial.h"

namespace quorlin {

TColumnWebStiffFrame::TColumnWebStiffFrame(QWidget* Parent) : TVedoFrame(Parent)
{
    resize(460, 525);
    ParametersGroupBox = new QGroupBox(QString::fromUtf8("Parametry żeber [mm]"), this);
    TypeLabel = new QLabel(QString::fromUtf8("Typ"), ParametersGroupBox);
    TypeComboBox = new QComboBox(ParametersGroupBox);
    TypeComboBox->setIconSize(QSize(100, 33));
    for (int i = 0; i < 3; ++i)
        TypeComboBox->addItem(QString());
    ThicknessUpLabel = new QLabel(QString::fromUtf8("Grubość"), ParametersGroupBox);
    tsuIndexLabel = new ui::TIndexLabel(ParametersGroupBox);
    tsuIndexLabel->SetCaption("t{su} =");
    tsuNumEdit = MakePositiveEdit(ParametersGroupBox, "t_su", "10");
    ThicknessDownLabel = new QLabel(QString::fromUtf8("Grubość"), ParametersGroupBox);
    tsdIndexLabel = new ui::TIndexLabel(ParametersGroupBox);
    tsdIndexLabel->SetCaption("t{sd} =");
    tsdNumEdit = MakePositiveEdit(ParametersGroupBox, "t_sd", "10");
    StiffenersImage = new QLabel(ParametersGroupBox);
    StiffenersMaterialFrame = new ui::TMaterialUserFrame(ParametersGroupBox);

    auto* Grid = new QGridLayout(ParametersGroupBox);
    Grid->addWidget(TypeLabel, 0, 0);
    Grid->addWidget(TypeComboBox, 0, 1, 1, 2);
    Grid->addWidget(ThicknessUpLabel, 1, 0);
    Grid->addWidget(tsuIndexLabel, 1, 1);
    Grid->addWidget(tsuNumEdit, 1, 2);
    Grid->addWidget(ThicknessDownLabel, 2, 0);
    Grid->addWidget(tsdIndexLabel, 2, 1);
    Grid->addWidget(tsdNumEdit, 2, 2);
    Grid->addWidget(StiffenersImage, 0, 3, 3, 1);
    Grid->addWidget(StiffenersMaterialFrame, 3, 0, 1, 4);
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(ParametersGroupBox);
    Layout->addStretch(1);

    connect(TypeComboBox, &QComboBox::currentIndexChanged, this,
            [this] { ui::Guarded(this, [this] { TypeComboBoxChange(); }); });
    tsuNumEdit->OnExit = [this] { tsuNumEditExit(); };
    tsdNumEdit->OnExit = [this] { tsdNumEditExit(); };
    StiffenersMaterialFrame->ChangeNotification = [this] { CopyGradeToLower(); };
    RefuseZeroOnExit(*this);
}

void TColumnWebStiffFrame::SetConnection(TBeamToGirderColumn* AConnection)
{
    Connection = AConnection;
    StiffenersMaterialFrame->SetMaterial(Connection->UpperWebStiffenerPlate->Material.get(), false);
    for (int i = 0; i < 3; ++i)
        if (BitmapLib)
            TypeComboBox->setItemIcon(i, QIcon(ui::LoadBitmap(BitmapLib.get(), StiffenersItemPicture(i))));
    ShowPicture(StiffenersImage, StiffenersPicture(0), StiffenersImageId);
}

void TColumnWebStiffFrame::ShowType(int Index)
{
    ShowPicture(StiffenersImage, StiffenersPicture(Index), StiffenersImageId);
    for (QWidget* W : {static_cast<QWidget*>(ThicknessUpLabel), static_cast<QWidget*>(tsuIndexLabel),
                       static_cast<QWidget*>(tsuNumEdit)})
        W->setVisible(Index != 2);
    for (QWidget* W : {static_cast<QWidget*>(ThicknessDownLabel), static_cast<QWidget*>(tsdIndexLabel),
                       static_cast<QWidget*>(tsdNumEdit)})
        W->setVisible(Index != 1);
}

void TColumnWebStiffFrame::ShowConnection()
{
    if (!Connection)
        return;
    const TBeamToGirderColumn& C = *Connection;
    // Both or neither flag shows "both": the type box has no "none".
    int Index = 0;
    if (C.UpperWebStiffener && !C.LowerWebStiffener)
        Index = 1;
    else if (!C.UpperWebStiffener && C.LowerWebStiffener)
        Index = 2;
    {
        const QSignalBlocker Block(TypeComboBox);
        TypeComboBox->setCurrentIndex(Index);
    }
    ShowType(Index);
    tsuNumEdit->SetValue(C.UpperWebStiffenerPlate->Thickness);
    tsdNumEdit->SetValue(C.LowerWebStiffenerPlate->Thickness);
    StiffenersMaterialFrame->SetMaterial(C.UpperWebStiffenerPlate->Material.get(), false);
    CopyGradeToLower();
}

void TColumnWebStiffFrame::TypeComboBoxChange()
{
    const int Index = TypeComboBox->currentIndex();
    if (Index < 0)
        return;
    ShowType(Index);
    if (!Connection)
        return;
    Connection->UpperWebStiffener = Index != 2;
    Connection->LowerWebStiffener = Index != 1;
}

void TColumnWebStiffFrame::tsuNumEditExit()
{
    Connection->UpperWebStiffenerPlate->SetPlateThickness(tsuNumEdit->GetValue());
}

void TColumnWebStiffFrame::tsdNumEditExit()
{
    Connection->LowerWebStiffenerPlate->SetPlateThickness(tsdNumEdit->GetValue());
}

void TColumnWebStiffFrame::CopyGradeToLower()
{
    if (!Connection)
        return;
    const TSteelMaterial& Upper = *Connection->UpperWebStiffenerPlate->Material;
    TSteelMaterial& Lower = *Connection->LowerWebStiffenerPlate->Material;
    Lower.SetGrade(Upper.Grade);
    Lower.GradeName = Upper.GradeName;
}

void TColumnWebStiffFrame::ApplyLanguage(int NewLanguage)
{
    TVedoFrame::ApplyLanguage(NewLanguage);
    StiffenersMaterialFrame->ApplyLanguage(NewLanguage);
}

} // namespace quorlin
