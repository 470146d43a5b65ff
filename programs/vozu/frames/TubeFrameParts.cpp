#include "TubeFrameParts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <algorithm>
#include <stdexcept>

#include "DialogStrings.h"
#include "Global.h"
#include "MainFrameParts.h"
#include "NumEdit.h"
#include "Profile.h"
#include "SectionBrowserForm.h"
#include "Services.h"
#include "Tube.h"

namespace vozu {

void ShowPicture(QLabel* Image, uint16_t Id, uint16_t& Shown)
{
    Shown = Id;
    Image->setPixmap(BitmapLib ? ui::LoadBitmap(BitmapLib.get(), Id) : QPixmap());
}

TPictureItemDelegate::TPictureItemDelegate(std::function<uint16_t(int)> APicture, QSize AItemSize, QObject* Parent)
    : QStyledItemDelegate(Parent), Picture(std::move(APicture)), ItemSize(AItemSize)
{
}

void TPictureItemDelegate::paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const
{
    const bool Selected = Option.state & QStyle::State_Selected;
    Painter->fillRect(Option.rect, Option.palette.brush(Selected ? QPalette::Highlight : QPalette::Base));
    LastDrawnId = Picture(Index.row());
    if (BitmapLib)
        Painter->drawPixmap(Option.rect.topLeft() + QPoint(1, 1), ui::LoadBitmap(BitmapLib.get(), LastDrawnId));
}

QSize TPictureItemDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return ItemSize + QSize(2, 2);
}

TPictureComboBox::TPictureComboBox(int Count, std::function<uint16_t(int)> Picture, QSize ItemSize, QWidget* Parent)
    : QComboBox(Parent), FDelegate(new TPictureItemDelegate(std::move(Picture), ItemSize, this))
{
    setItemDelegate(FDelegate);
    setIconSize(ItemSize);
    // The box shows the picture whole, with room for its arrow.
    setMinimumSize(ItemSize + QSize(36, 8));
    for (int Row = 0; Row < Count; ++Row)
        addItem(QString());
    RefreshIcons();
}

void TPictureComboBox::SetPictures(std::function<uint16_t(int)> Picture)
{
    FDelegate->Picture = std::move(Picture);
    RefreshIcons();
}

void TPictureComboBox::Show(int Row)
{
    // The bitmap library may have come after the box was made.
    RefreshIcons();
    // A programmatic index runs no user handler: they listen to activated.
    setCurrentIndex(Row);
}

void TPictureComboBox::RefreshIcons()
{
    for (int Row = 0; Row < count(); ++Row)
        setItemIcon(Row, BitmapLib ? QIcon(ui::LoadBitmap(BitmapLib.get(), FDelegate->Picture(Row))) : QIcon());
}

void SetLeading(QWidget* Field, bool Leading)
{
    if (auto* Edit = qobject_cast<QLineEdit*>(Field))
        Edit->setReadOnly(!Leading);
}

bool IsLeading(const QWidget* Field)
{
    const auto* Edit = qobject_cast<const QLineEdit*>(Field);
    return Edit && !Edit->isReadOnly() && Edit->isEnabled();
}

void GeometryEdit(const std::function<void()>& Edit)
{
    try {
        Edit();
    } catch (const TTubeGeometryError& Refused) {
        throw std::runtime_error(ui::LoadDialogString(Refused.MessageId).toStdString());
    }
}

void TakeGeometryValue(const ui::TNumEdit& Field, TTube& Joint, void (TTube::*Set)(double))
{
    const double Value = Field.GetValue();
    GeometryEdit([&] { (Joint.*Set)(Value); });
}

void TakePosition(QWidget* Owner, TPictureComboBox& List, TTube& Joint, void (TTube::*Set)(uint8_t),
                  const uint8_t& Stored)
{
    if (!GuardedGeometry(Owner, [&] { (Joint.*Set)(uint8_t(List.currentIndex())); }))
        List.Show(Stored);
}

bool GuardedGeometry(QWidget* Widget, const std::function<void()>& Fn)
{
    bool Refused = false;
    const bool Done = ui::Guarded(Widget, [&] {
        try {
            Fn();
        } catch (const TTubeGeometryError& Error) {
            Refused = true;
            ui::CurrentServices().Error(Widget, ui::ApplicationCaption(), ui::LoadDialogString(Error.MessageId));
        }
    });
    return Done && !Refused;
}

void TakeOverSection(TProfile& Section, const ui::TEditedSection& Edited)
{
    Edited.CheckFinite();
    Edited.CopyTo(Section);
    // A rolled tube has one wall: the browser may give its web another thickness, which the
    // checks and the file would then disagree on.
    if (Section.Series >= 45 && Section.Series <= 48)
        Section.SetWebThickness(Section.FlangeThickness);
    if (Section.Material)
        Section.Material->SetThickness(std::min(Section.WebThickness, Section.FlangeThickness));
}

bool BrowseSection(QWidget* Owner, TProfile& Section, bool AllowIH, int SkinStyle)
{
    ui::TProfilesExist Exist;
    Exist.IProfiles = AllowIH;
    Exist.RProfiles = true;
    Exist.OProfiles = true;
    const auto Form = ui::EditMemberSection(Owner, Section, Exist, SkinStyle);
    if (!Form)
        return false;
    const ui::TEditedSection Edited = ui::TEditedSection::FromForm(*Form);
    Edited.CheckFinite();
    if (Section.Material && Form->WorkMaterial)
        ui::TakeDialogGrade(*Section.Material, *Form->WorkMaterial);
    TakeOverSection(Section, Edited);
    return true;
}

QString TubeSectionHint(TProfile& Section, const QString& Index)
{
    std::vector<std::pair<QString, double>> Lines;
    const double t = Section.WallThickness();
    switch (Section.Family) {
    case sfRoundTube:
        Lines = {{"d" + Index + "= ", Section.Height}, {"t" + Index + "= ", t}};
        break;
    case sfIH:
        Lines = {{"h" + Index + "= ", Section.Height},
                 {"b" + Index + "= ", Section.FlangeWidth},
                 {"tf= ", Section.FlangeThickness},
                 {"tw= ", Section.WebThickness},
                 {"r= ", Section.RootRadius}};
        break;
    default:
        Lines = {{"h" + Index + "= ", Section.Height}, {"b" + Index + "= ", Section.FlangeWidth}, {"t" + Index + "= ", t}};
        break;
    }
    return ui::SectionHintText(QString::fromStdString(Section.FindCatalogueName()), Lines, Section.Material.get());
}

} // namespace vozu
