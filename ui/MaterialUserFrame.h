// TMaterialUserFrame: the steel grade of a member or plate -- the standard (PN-90/B-03200,
// EN 1993-1-1 or a user grade), the grade, and optionally the strengths the grade gives.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <string>

#include "VedoFrame.h"

class QComboBox;
class QLabel;
class QPushButton;
class TSteelMaterial;

namespace ui {

class TIndexLabel;

// The grade lists of the two standards; a grade's index is its position, plus 28 for EN.
const QStringList& GradeListPN90();
const QStringList& GradeListEC3();

class TMaterialUserFrame : public TVedoFrame
{
    Q_OBJECT
public:
    explicit TMaterialUserFrame(QWidget* Parent = nullptr);

    // Not owned.
    TSteelMaterial* Material = nullptr;
    // Copies of the material's fields as last shown.
    std::string GradeName;
    uint8_t Grade = 0;
    double Thickness = 0;
    // The strengths shown: fd, the yield strength (Re or fy) and the tensile strength (Rm or
    // fu). The section editor reads them back.
    double FdStrength = 0;
    double YieldStrength = 0;
    double TensileStrength = 0;
    // Called after the user changed the grade; may be empty.
    std::function<void()> ChangeNotification;

    // Binds the material and shows it; the strength labels are shown exactly when asked.
    void SetMaterial(TSteelMaterial* AMaterial, bool ShowStrengths);
    // Shows the material's standard and grade; a standard other than the one listed refills
    // the grade list, so a material replaced behind the frame (a project opened) shows right.
    void UpdateControls() override;
    void ApplyLanguage(int NewLanguage) override;
    // Greys the grade list with the frame.
    void SetFrameEnabled(bool Enabled);
    // Shows the standard, the grade and the strengths as they are, legible, while neither
    // list nor the user-grade button takes a click, a key or the wheel.
    void SetReadOnly(bool ReadOnly);
    bool IsReadOnly() const { return FReadOnly; }

    // The handlers of the two lists and of the user-grade button.
    void TypeMaterialComboBoxChange();
    void MaterialComboBoxChange();
    void UserBitBtnMouseMove();
    // No user-grade editor belongs to this system.
    void UserBitBtnClick() {}

    QLabel* DatabaseLabel = nullptr;
    QComboBox* TypeMaterialComboBox = nullptr;
    QLabel* MaterialLabel = nullptr;
    QComboBox* MaterialComboBox = nullptr;
    QPushButton* UserBitBtn = nullptr;
    TIndexLabel* fdIndexLabel = nullptr;
    TIndexLabel* ReIndexLabel = nullptr;
    TIndexLabel* RmIndexLabel = nullptr;

private:
    // The standard a grade index belongs to: 0 PN-90, 1 EN, 2 user.
    static int StandardOf(uint8_t GradeIndex);
    void FillGrades(int Standard);
    void SelectGrade();
    void CopyMaterial();
    void ShowStrengthLabels();

    int FilledStandard = -1;
    bool FReadOnly = false;
    bool Captioned = false;
};

} // namespace ui
