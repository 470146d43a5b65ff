// Pieces both of Pekoral's joints use: the position list of an angle, drawn as pictures, and
// a bolts-and-welds frame whose bolt columns can be spread evenly over a span.
#pragma once

#include <QComboBox>
#include <QString>
#include <cstdint>

#include "BoltsWeldsFrame.h"

class QCheckBox;
class TProfile;

namespace ui {
class TNumEdit;
}

namespace pekoral {

// A list of pictures: item i shows picture Item0 + i of the bitmap library.
class TPositionComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit TPositionComboBox(QWidget* Parent = nullptr);

    // Refills the list with Count items from picture Item0 on, without a change signal;
    // nothing when it already holds them.
    void SetItems(int Count, uint16_t AItem0);
    // Selects Index without a change signal.
    void SelectSilently(int Index);
    uint16_t Item0() const { return FItem0; }
    // The picture item Index shows.
    uint16_t ItemPicture(int Index) const { return uint16_t(FItem0 + Index); }

private:
    uint16_t FItem0 = 0;
};

// Fills List for an angle or double angle section (nothing for another series; false then):
// Remap lets Position follow the new list (a section chosen now), else the list shows the
// Position the joint holds, with four items when the series offers fewer.
bool ShowAnglePositions(TPositionComboBox& List, const TProfile& Section, uint8_t& Position, bool Remap);

// A numeric edit of a length that refuses 0 and less, naming its field.
ui::TNumEdit* MakeLengthEdit(QWidget* Parent, const QString& FieldName);

// Columns spread evenly: while the group's horizontal-centring switch is set, the column
// spacing a3 is the span less both edge distances a2, shared by the gaps between the columns.
class TCentredColumnsFrame : public ui::TBoltsWeldsFrame
{
    Q_OBJECT
public:
    explicit TCentredColumnsFrame(QWidget* Parent = nullptr);

    // The span the columns are spread over; not owned.
    const double* ColumnSpan = nullptr;

    void ShowBoltsGroup() override;
    // a3 := (span - 2 a2) / (columns - 1) while the switch is set. A single column has no
    // spacing to share: a3 stays as it is (the division would store an infinity).
    void CentreColumns();

    void IsEqualSpacingHCheckBoxClick();
    void OwnA2NumEditExit();
    void OwnColsNumEditExit();

    QCheckBox* IsEqualSpacingHCheckBox = nullptr;
};

} // namespace pekoral
