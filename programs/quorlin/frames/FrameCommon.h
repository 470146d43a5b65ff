// Helpers shared by Quorlin's input frames.
#pragma once

#include <QString>
#include <cstdint>

class QLabel;
class QWidget;
class TBeamToGirderColumn;
class TProfile;

namespace ui {
class TBoltsWeldsFrame;
class TNumEdit;
} // namespace ui

namespace quorlin {

struct TJointPictures;
class TToPlateFrame;
class TToAnglesFrame;

// The joint switches of the model are Booleans; the bolts frame writes a byte 0 or 1, which
// is a Boolean's own representation.
uint8_t* JointSwitch(bool& Switch);

// A positive-only edit of a length or thickness that names its field when it refuses a value.
ui::TNumEdit* MakePositiveEdit(QWidget* Parent, const QString& FieldName, const QString& Text);

// The frames' own message for a positive field left at 0 or less (dialog string 60170 with
// the field's name).
QString ZeroRefusalText(const QString& FieldName);

// Makes every positive edit of Frame made by MakePositiveEdit (or marked with MarkPositive)
// refuse 0 when it is left, before its own exit handler runs: one message naming the field,
// the text stays for correction and the model keeps its value. Run it once, after the frame
// has set the edits' handlers.
void RefuseZeroOnExit(QWidget& Frame);
// Marks an edit made elsewhere as one of these positive fields.
void MarkPositive(ui::TNumEdit& Edit, const QString& FieldName);

// Shows picture Id of the bitmap library in Image and stores it in Shown.
void ShowPicture(QLabel* Image, uint16_t Id, uint16_t& Shown);

// Gives a bolts frame its three pictures (PN-90 bolts, EN bolts, welds).
void SetJointPictures(ui::TBoltsWeldsFrame& Frame, const TJointPictures& Pictures);

// After a new beam section: the fin plate and the angles whose centring box is checked are
// centred on the beam's height again, and their offset edits show it without running their
// handlers.
void ApplyCentring(TBeamToGirderColumn& C, TToPlateFrame& Plate, TToAnglesFrame& Angles);

} // namespace quorlin
