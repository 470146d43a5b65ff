// The numeric edits of Mendrit's frames: their refusals name the field and carry the
// program's name in the box's caption.
#pragma once

#include <QString>

class QWidget;

namespace ui {
class TNumEdit;
}

namespace mendrit {

// The caption of the boxes of the frames' edits.
QString ProgramCaption();
// A real edit that refuses 0 and less with the message naming FieldName.
ui::TNumEdit* MakePositiveEdit(QWidget* Parent, const QString& FieldName);
// A real edit of either sign.
ui::TNumEdit* MakeRealEdit(QWidget* Parent, const QString& FieldName);

} // namespace mendrit
