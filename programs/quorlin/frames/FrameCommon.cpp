#include "FrameCommon.h"

#include <QLabel>
#include <QStringList>

#include "BoltsWeldsFrame.h"
#include "DialogStrings.h"
#include "FramePictures.h"
#include "Global.h"
#include "NumEdit.h"
#include "Profile.h"
#include "SteelMaterial.h"
#include "Unit.h"

namespace quorlin {

static_assert(sizeof(bool) == 1, "the joint switches are written as one byte");

uint8_t* JointSwitch(bool& Switch)
{
    return reinterpret_cast<uint8_t*>(&Switch);
}

ui::TNumEdit* MakePositiveEdit(QWidget* Parent, const QString& FieldName, const QString& Text)
{
    auto* Edit = new ui::TNumEdit(Parent);
    Edit->NumType = ui::ntRealMoreThanZero;
    Edit->SetPositiveOnly(true);
    Edit->SetFieldName(FieldName);
    Edit->setText(Text);
    return Edit;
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

QString SectionHint(TProfile& Section, bool WithWeb)
{
    const auto Length = [](double V) { return QString::fromStdString(FormatInUnits(qLength, V)); };
    const auto Stress = [](double V) { return QString::fromStdString(FormatInUnits(qStress, V)); };
    QStringList Lines;
    Lines << ui::LoadDialogString(42) + " " + QString::fromStdString(Section.Name);
    Lines << "h= " + Length(Section.Height);
    Lines << "bf= " + Length(Section.FlangeWidth);
    Lines << "tf= " + Length(Section.FlangeThickness);
    if (WithWeb)
        Lines << "tw= " + Length(Section.WebThickness);
    if (!Section.Material)
        return Lines.join('\n');
    Lines << "Stal " + QString::fromStdString(Section.Material->GradeName);
    if (auto* PN90 = dynamic_cast<TSteelMaterialPN90*>(Section.Material.get()))
    {
        Lines << "fd= " + Stress(PN90->Fd);
        Lines << "Re= " + Stress(PN90->GetRe());
        Lines << "Rm= " + Stress(PN90->Rm);
    }
    else if (auto* EC3 = dynamic_cast<TSteelMaterialEC3*>(Section.Material.get()))
    {
        Lines << "fu= " + Stress(EC3->Fu);
        Lines << "fy= " + Stress(EC3->Fy);
    }
    return Lines.join('\n');
}

} // namespace quorlin
