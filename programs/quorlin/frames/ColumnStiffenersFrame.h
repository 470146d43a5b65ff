// TColumnWebStiffFrame: the column-web stiffeners -- which of the two, their thicknesses and
// their steel grade (one grade for both plates).
#pragma once

#include <cstdint>

#include "VedoFrame.h"

class QComboBox;
class QGroupBox;
class QLabel;
class TBeamToGirderColumn;

namespace ui {
class TIndexLabel;
class TMaterialUserFrame;
class TNumEdit;
} // namespace ui

namespace quorlin {

class TColumnWebStiffFrame : public ui::TVedoFrame
{
    Q_OBJECT
public:
    explicit TColumnWebStiffFrame(QWidget* Parent = nullptr);

    // Not owned.
    TBeamToGirderColumn* Connection = nullptr;

    void SetConnection(TBeamToGirderColumn* AConnection);
    // The type from the flags (both 0, upper only 1, lower only 2), both thicknesses and the
    // material, so an opened project shows what it holds.
    void ShowConnection();
    void ApplyLanguage(int NewLanguage) override;

    // The handlers.
    void TypeComboBoxChange();
    void tsuNumEditExit();
    void tsdNumEditExit();

    uint16_t StiffenersImageId = 0;

    QGroupBox* ParametersGroupBox = nullptr;
    QLabel* TypeLabel = nullptr;
    QComboBox* TypeComboBox = nullptr;
    QLabel* ThicknessUpLabel = nullptr;
    ui::TIndexLabel* tsuIndexLabel = nullptr;
    ui::TNumEdit* tsuNumEdit = nullptr;
    QLabel* ThicknessDownLabel = nullptr;
    ui::TIndexLabel* tsdIndexLabel = nullptr;
    ui::TNumEdit* tsdNumEdit = nullptr;
    QLabel* StiffenersImage = nullptr;
    ui::TMaterialUserFrame* StiffenersMaterialFrame = nullptr;

private:
    void ShowType(int Index);
    // The lower plate takes the upper's grade whenever the grade changes.
    void CopyGradeToLower();
};

} // namespace quorlin
