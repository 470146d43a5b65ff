// What the three input frames of the tube joint share: the pictures of their images, the
// owner-drawn lists whose items are pictures, the refusals of the node geometry shown in the
// work language, the section browser over a chord or brace with its take-over, and the hints
// of the section buttons.
#pragma once

#include <QComboBox>
#include <QString>
#include <QStyledItemDelegate>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class QLabel;
class TProfile;

class TTube;

namespace ui {
class TNumEdit;
struct TEditedSection;
} // namespace ui

namespace vozu {

// Loads picture Id of the bitmap library into Image and remembers it in Shown.
void ShowPicture(QLabel* Image, uint16_t Id, uint16_t& Shown);

// Draws a list item as the picture Picture(row) at the item's top left corner plus one pixel,
// on the item's filled rectangle.
class TPictureItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    TPictureItemDelegate(std::function<uint16_t(int Row)> APicture, QSize AItemSize, QObject* Parent);
    void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override;
    QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override;

    std::function<uint16_t(int Row)> Picture;
    QSize ItemSize;
    // The picture the last paint drew.
    mutable uint16_t LastDrawnId = 0;
};

// A list of Count picture items; the closed box shows the picture of the selected one.
class TPictureComboBox : public QComboBox
{
    Q_OBJECT
public:
    TPictureComboBox(int Count, std::function<uint16_t(int Row)> Picture, QSize ItemSize, QWidget* Parent);
    // Another picture per row (brace 1 of an X joint points down).
    void SetPictures(std::function<uint16_t(int Row)> Picture);
    TPictureItemDelegate* Delegate() const { return FDelegate; }
    // Selects Row without running the user's handler.
    void Show(int Row);

private:
    void RefreshIcons();
    TPictureItemDelegate* FDelegate;
};

// Opens the field of the leading parameter for typing; the others stay read-only, so they
// still show what the node derives (a disabled field of this suite shows no text).
void SetLeading(QWidget* Field, bool Leading);
bool IsLeading(const QWidget* Field);

// Runs a geometry edit from a field's exit handler: a refusal of the joint becomes the
// field's one message, the dialog string of the refusal, and the field shows its old value.
void GeometryEdit(const std::function<void()>& Edit);

// A field's exit that stores its value through a geometry setter of the joint, as
// GeometryEdit runs it.
void TakeGeometryValue(const ui::TNumEdit& Field, TTube& Joint, void (TTube::*Set)(double));

// A position picked in List, stored through a setter of the joint that derives; a refusal is
// one message and the list shows Stored (the joint's value) again.
void TakePosition(QWidget* Owner, TPictureComboBox& List, TTube& Joint, void (TTube::*Set)(uint8_t),
                  const uint8_t& Stored);

// Runs Fn outside a field: a refusal of the node geometry is one message (its dialog string),
// any other failure the guarded one; false after either. The joint refuses all or nothing.
bool GuardedGeometry(QWidget* Widget, const std::function<void()>& Fn);

// The section browser over Section with the families allowed; on OK the section takes the
// browser's name, series, dimensions and grade, its steel the band of the thinner of web
// and flange, and a rolled tube (series 45 to 48, one wall) the flange thickness as its web
// thickness too. False when cancelled; Section is then unchanged.
bool BrowseSection(QWidget* Owner, TProfile& Section, bool AllowIH, int SkinStyle);
// The take-over of an accepted browser result (throws before writing on a dimension that is
// not a number).
void TakeOverSection(TProfile& Section, const ui::TEditedSection& Edited);

// The hint of a section button: dialog string 42 and the name, then the dimensions by the
// family with Index ("0" for the chord: "h0= ", "b0= ", "t0= " or "d0= ", "t0= "; an I chord
// "h0= ", "b0= ", "tf= ", "tw= ", "r= "), the grade and its strengths.
QString TubeSectionHint(TProfile& Section, const QString& Index);

} // namespace vozu
