#include "FrameCommon.h"

#include <QCheckBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QStringList>
#include <QVariant>
#include <stdexcept>

#include "AngleFrame.h"
#include "BeamToGirderColumn.h"
#include "BoltsWeldsFrame.h"
#include "DialogStrings.h"
#include "FinPlateFrame.h"
#include "FramePictures.h"
#include "Global.h"
#include "NumEdit.h"
#include "Numbers.h"
#include "Profile.h"

namespace quorlin {

static_assert(sizeof(bool) == 1, "the joint switches are written as one byte");

uint8_t* JointSwitch(bool& Switch)
{
    return reinterpret_cast<uint8_t*>(&Switch);
}

namespace {

constexpr const char* PositiveField = "VedoPositiveField";

} // namespace

ui::TNumEdit* MakePositiveEdit(QWidget* Parent, const QString& FieldName, const QString& Text)
{
    auto* Edit = new ui::TNumEdit(Parent);
    MarkPositive(*Edit, FieldName);
    Edit->setText(Text);
    return Edit;
}

void MarkPositive(ui::TNumEdit& Edit, const QString& FieldName)
{
    Edit.NumType = ui::ntRealMoreThanZero;
    Edit.SetPositiveOnly(true);
    Edit.SetFieldName(FieldName);
    Edit.setProperty(PositiveField, FieldName);
}

QString ZeroRefusalText(const QString& FieldName)
{
    QString Text = ui::LoadDialogString(60170);
    if (Text.isEmpty())
        Text = QStringLiteral("%s");
    return Text.replace(QStringLiteral("%s"), FieldName);
}

void RefuseZeroOnExit(QWidget& Frame)
{
    for (ui::TNumEdit* Edit : Frame.findChildren<ui::TNumEdit*>()) {
        const QVariant Field = Edit->property(PositiveField);
        if (!Field.isValid())
            continue;
        Edit->OnExit = [Edit, Name = Field.toString(), Own = Edit->OnExit] {
            // A text that is no number at all gets the edit's own message afterwards.
            double Value = 1;
            try {
                Value = ParseDouble(Edit->text().toStdString());
            } catch (const std::invalid_argument&) {
            }
            if (!(Value > 0))
                throw std::invalid_argument(ZeroRefusalText(Name).toStdString());
            if (Own)
                Own();
        };
    }
}

void ShowPicture(QLabel* Image, uint16_t Id, uint16_t& Shown)
{
    Shown = Id;
    if (BitmapLib)
        Image->setPixmap(ui::LoadBitmap(BitmapLib.get(), Id));
}

void SetJointPictures(ui::TBoltsWeldsFrame& Frame, const TJointPictures& Pictures)
{
    Frame.SetPicturePN90(Pictures.PN90);
    Frame.SetPictureEC3(Pictures.EC3);
    Frame.SetPictureWelds(Pictures.Welds);
}

void ApplyCentring(TBeamToGirderColumn& C, TToPlateFrame& Plate, TToAnglesFrame& Angles)
{
    if (Plate.CentralCheckBox->isChecked()) {
        C.PlateOffset = (C.Beam->Height - C.Plate->Height) / 2;
        const QSignalBlocker Block(Plate.DistDPlateNumEdit);
        Plate.DistDPlateNumEdit->SetValue(C.PlateOffset);
    }
    if (Angles.CentralCheckBox->isChecked()) {
        C.AngleOffset = (C.Beam->Height - C.AngleLength) / 2;
        const QSignalBlocker Block(Angles.DistDAngleNumEdit);
        Angles.DistDAngleNumEdit->SetValue(C.AngleOffset);
    }
}

} // namespace quorlin
