#include "MainFrameParts.h"

#include <QComboBox>
#include <QEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QStackedWidget>
#include <QStringList>
#include <QToolTip>
#include <cmath>
#include <stdexcept>

#include "ConnectionFrame.h"
#include "DialogStrings.h"
#include "Global.h"
#include "Profile.h"
#include "SectionBrowserForm.h"
#include "Services.h"
#include "SteelMaterial.h"
#include "Unit.h"

namespace ui {

QStackedWidget* PlaceMainFrame(TConnectionFrame& Frame, int Height)
{
    delete Frame.layout();
    Frame.resize(ElementPageWidth, Height);
    Frame.CategoryLabel->setGeometry(470, 4, 130, 22);
    Frame.CategoryComboBox->setGeometry(605, 4, 49, 22);
    Frame.NodeLabel->setGeometry(470, 30, 60, 20);
    Frame.NodeNumberStaticText->setGeometry(535, 30, 40, 20);
    auto* Stack = new QStackedWidget(&Frame);
    Stack->setGeometry(1, 1, ElementPageWidth, 525);
    return Stack;
}

QPushButton* MakeTypicalButton(QWidget& Frame, int Y, QLabel*& Label)
{
    Label = new QLabel(QStringLiteral("Baza"), &Frame);
    Label->setGeometry(470, Y + 2, 60, 22);
    auto* Button = new QPushButton(QStringLiteral("IW"), &Frame);
    Button->setGeometry(535, Y, 50, 26);
    QFont Bold = Button->font();
    Bold.setBold(true);
    Button->setFont(Bold);
    return Button;
}

QString SectionHintText(const QString& Name, const std::vector<std::pair<QString, double>>& Dimensions,
                        TSteelMaterial* Material, bool WithUnit)
{
    const auto Value = [WithUnit](uint8_t Quantity, double V) {
        if (!Units)
            return WithUnit ? QString::number(V) : QString();
        return QString::fromStdString(WithUnit ? Units->FormatWithUnit(Quantity, V) : Units->FormatValue(Quantity, V));
    };
    QStringList Lines;
    Lines << LoadDialogString(42) + " " + Name;
    for (const auto& [Label, V] : Dimensions)
        Lines << Label + Value(qLength, V);
    if (!Material)
        return Lines.join('\n');
    Lines << "Stal " + QString::fromStdString(Material->GradeName);
    if (auto* PN90 = dynamic_cast<TSteelMaterialPN90*>(Material)) {
        Lines << "fd= " + Value(qStress, PN90->Fd);
        Lines << "Re= " + Value(qStress, PN90->GetRe());
        Lines << "Rm= " + Value(qStress, PN90->Rm);
    } else if (auto* EC3 = dynamic_cast<TSteelMaterialEC3*>(Material)) {
        Lines << "fu= " + Value(qStress, EC3->Fu);
        Lines << "fy= " + Value(qStress, EC3->Fy);
    }
    return Lines.join('\n');
}

QString SectionHint(TProfile& Section, TSectionHintKind Kind)
{
    const bool Member = Kind == TSectionHintKind::Member;
    const std::string Name = Member ? Section.FindCatalogueName() : Section.Name;
    std::vector<std::pair<QString, double>> Dimensions = {
        {"h= ", Section.Height}, {"bf= ", Section.FlangeWidth}, {"tf= ", Section.FlangeThickness}};
    if (Member)
        Dimensions.push_back({"tw= ", Section.WebThickness});
    return SectionHintText(QString::fromStdString(Name), Dimensions, Section.Material.get(),
                           Kind != TSectionHintKind::Part);
}

bool TSectionHintButton::event(QEvent* Event)
{
    if (Event->type() == QEvent::ToolTip && HintSource) {
        QString Text;
        if (Guarded(this, [&] { Text = HintSource(); })) {
            setToolTip(Text);
            QToolTip::showText(static_cast<QHelpEvent*>(Event)->globalPos(), Text, this);
        }
        return true;
    }
    return QPushButton::event(Event);
}

QString GradeName(const TProfile& Section)
{
    return Section.Material ? QString::fromStdString(Section.Material->GradeName) : QString();
}

QString SectionCaption(QWidget* Owner, TProfile& Section)
{
    QString Name = QString::fromStdString(Section.Name);
    Guarded(Owner, [&] { Name = QString::fromStdString(Section.FindCatalogueName()); });
    return QStringLiteral("%1 %2").arg(Name, GradeName(Section));
}

TEditedSection TEditedSection::FromForm(const TJointEditProfileForm& Form)
{
    TEditedSection S;
    S.Name = Form.SectionName;
    S.Series = Form.Series;
    S.H = Form.H;
    S.Tw = Form.Tw;
    S.Bf = Form.Bf;
    S.Tf = Form.Tf;
    S.Bf2 = Form.Bf2;
    S.Tf2 = Form.Tf2;
    S.R = Form.R;
    S.R1 = Form.R1;
    return S;
}

void TEditedSection::CheckFinite() const
{
    for (double Value : {H, Tw, Bf, Tf, Bf2, Tf2, R, R1})
        if (!std::isfinite(Value))
            throw std::invalid_argument("the edited section has a dimension that is not a number");
}

void TEditedSection::CopyTo(TProfile& Section) const
{
    Section.Name = Name.toStdString();
    Section.SetSeries(Series);
    Section.SetHeight(H);
    Section.SetWebThickness(Tw);
    Section.SetFlangeWidth(Bf);
    Section.SetFlangeThickness(Tf);
    Section.FlangeWidth2 = Bf2;
    Section.FlangeThickness2 = Tf2;
    Section.SetRootRadius(R);
    Section.SetToeRadius(R1);
}

void TakeDialogGrade(TSteelMaterial& To, const TSteelMaterial& From)
{
    To.SetGrade(From.Grade);
    To.GradeName = From.GradeName;
    auto* ToPN90 = dynamic_cast<TSteelMaterialPN90*>(&To);
    auto* FromPN90 = dynamic_cast<const TSteelMaterialPN90*>(&From);
    auto* ToEC3 = dynamic_cast<TSteelMaterialEC3*>(&To);
    auto* FromEC3 = dynamic_cast<const TSteelMaterialEC3*>(&From);
    if (ToPN90 && FromPN90)
    {
        ToPN90->Fd = FromPN90->Fd;
        ToPN90->Rm = FromPN90->Rm;
        ToPN90->Re = FromPN90->Re;
    }
    else if (ToEC3 && FromEC3)
    {
        ToEC3->Fy = FromEC3->Fy;
        ToEC3->Fu = FromEC3->Fu;
    }
}

std::unique_ptr<TJointEditProfileForm> EditMemberSection(QWidget* Owner, TProfile& Section,
                                                         const TProfilesExist& Exist, int SkinStyle)
{
    auto Form = TJointEditProfileForm::CreateForMember(Owner, Exist, Section.Series,
                                                       QString::fromStdString(Section.FindCatalogueName()),
                                                       *Section.Material, Section.Material->Grade, Section.Height);
    Form->SetSkinStyle(SkinStyle);
    if (CurrentServices().Exec(*Form) != QDialog::Accepted)
        return nullptr;
    return Form;
}

void TElementListBox::keyPressEvent(QKeyEvent* Event)
{
    if (Event->text().compare(QLatin1String("d"), Qt::CaseInsensitive) == 0) {
        Event->ignore();
        return;
    }
    QListWidget::keyPressEvent(Event);
}

} // namespace ui
