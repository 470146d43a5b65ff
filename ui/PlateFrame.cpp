#include "PlateFrame.h"

#include <QGridLayout>
#include <QLabel>

#include "DialogStrings.h"
#include "Global.h"
#include "IndexLabel.h"
#include "MaterialUserFrame.h"
#include "NumEdit.h"
#include "Plate.h"

namespace ui {

namespace {

TNumEdit* MakeEdit(QWidget* Parent, const char* FieldName)
{
    auto* Edit = new TNumEdit(Parent);
    Edit->NumType = ntRealMoreThanZero;
    Edit->SetPositiveOnly(true);
    Edit->SetFieldName(QString::fromUtf8(FieldName));
    return Edit;
}

} // namespace

TPlateFrame::TPlateFrame(QWidget* Parent) : TVedoFrame(Parent)
{
    lpIndexLabel = new TIndexLabel(this);
    hpIndexLabel = new TIndexLabel(this);
    tpIndexLabel = new TIndexLabel(this);
    LengthNumEdit = MakeEdit(this, "l");
    HeightNumEdit = MakeEdit(this, "h");
    ThickNumEdit = MakeEdit(this, "t");
    DimImage = new QLabel(this);
    DimImage->setObjectName("DimImage");
    MaterialUserFrame = new TMaterialUserFrame(this);

    auto* Layout = new QGridLayout(this);
    Layout->addWidget(lpIndexLabel, 0, 0);
    Layout->addWidget(LengthNumEdit, 0, 1);
    Layout->addWidget(hpIndexLabel, 1, 0);
    Layout->addWidget(HeightNumEdit, 1, 1);
    Layout->addWidget(tpIndexLabel, 2, 0);
    Layout->addWidget(ThickNumEdit, 2, 1);
    Layout->addWidget(DimImage, 0, 2, 3, 1);
    Layout->addWidget(MaterialUserFrame, 3, 0, 1, 3);
    Layout->setRowStretch(4, 1);

    LengthNumEdit->OnExit = [this] { LengthNumEditExit(); };
    HeightNumEdit->OnExit = [this] { HeightNumEditExit(); };
    ThickNumEdit->OnExit = [this] { ThickNumEditExit(); };
}

void TPlateFrame::SetPlate(uint16_t APictureId, TPlate* APlate, const QString& Suffix,
                           std::function<void()> OnChange)
{
    Plate = APlate;
    ChangeNotification = std::move(OnChange);
    lpIndexLabel->SetCaption(QString("l{%1} =").arg(Suffix));
    hpIndexLabel->SetCaption(QString("h{%1} =").arg(Suffix));
    tpIndexLabel->SetCaption(QString("t{%1} =").arg(Suffix));
    MaterialUserFrame->SetMaterial(Plate->Material.get(), false);
    PictureId = APictureId;
    if (BitmapLib)
        DimImage->setPixmap(LoadBitmap(BitmapLib.get(), PictureId));
}

void TPlateFrame::SetDimPicture(uint16_t APictureId)
{
    PictureId = APictureId;
    DimImage->setPixmap(BitmapLib ? LoadBitmap(BitmapLib.get(), PictureId) : QPixmap());
}

void TPlateFrame::ShowPlate()
{
    LengthNumEdit->SetValue(Plate->Length);
    HeightNumEdit->SetValue(Plate->Height);
    ThickNumEdit->SetValue(Plate->Thickness);
    MaterialUserFrame->UpdateControls();
}

void TPlateFrame::ApplyLanguage(int NewLanguage)
{
    Language = NewLanguage;
    MaterialUserFrame->ApplyLanguage(NewLanguage);
}

void TPlateFrame::SetFrameEnabled(bool Enabled)
{
    if (Enabled == FEnabled)
        return;
    FEnabled = Enabled;
    for (QWidget* Child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    {
        if (auto* Grade = qobject_cast<TMaterialUserFrame*>(Child))
            Grade->SetFrameEnabled(Enabled);
        else
            Child->setEnabled(Enabled);
    }
}

void TPlateFrame::LengthNumEditExit()
{
    Plate->SetPlateLength(LengthNumEdit->GetValue());
    if (ChangeNotification)
        ChangeNotification();
}

void TPlateFrame::HeightNumEditExit()
{
    Plate->SetPlateHeight(HeightNumEdit->GetValue());
    if (ChangeNotification)
        ChangeNotification();
}

void TPlateFrame::ThickNumEditExit()
{
    // The thickness changes the strength band, not the drawing: its own signal, not the
    // drawing's notification.
    Plate->SetPlateThickness(ThickNumEdit->GetValue());
    emit ThicknessChanged(Plate->Thickness);
}

} // namespace ui
