// The column side of the rigid joint: the end-plate page (width, thickness, steel and the
// projections ep1, ep2; the height follows from the beam), and the column-web page with its
// two sub-pages, the stiffeners opposite the beam flanges and brackets, and the web plates.
#pragma once

#include <QImage>
#include <cstdint>
#include <functional>

#include "ElementConnectionFrame.h"
#include "PlateFrame.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QStackedWidget;
class THalvuno;

namespace ui {
class TIndexLabel;
class TMaterialUserFrame;
class TNumEdit;
} // namespace ui

namespace halvuno {

class THalvunoPlateFrame : public ui::TPlateFrame
{
    Q_OBJECT
public:
    explicit THalvunoPlateFrame(QWidget* Parent = nullptr);

    double* ep1 = nullptr; // not owned
    double* ep2 = nullptr;
    // The main frame's redraw after a projection changed; may be empty.
    std::function<void()> OnEdgeDistanceChange;

    void SetEndPlate(uint16_t APictureId, TPlate* APlate, double* Aep1, double* Aep2);
    void ApplyLanguage(int NewLanguage) override;
    // The picture of the elements at the beam flanges.
    void SetPlatePicture(uint8_t Upper, uint8_t Lower);
    void ShowPlate() override;
    void epUpNumEditExit();
    void epLowNumEditExit();

    QLabel* TittleLabel = nullptr;
    ui::TIndexLabel* ep1IndexLabel = nullptr;
    ui::TIndexLabel* ep2IndexLabel = nullptr;
    ui::TNumEdit* epUpNumEdit = nullptr;
    ui::TNumEdit* epLowNumEdit = nullptr;
};

class THalvunoPlateWebFrame : public ui::TElementConnectionFrame
{
    Q_OBJECT
public:
    explicit THalvunoPlateWebFrame(QWidget* Parent = nullptr);

    THalvuno* Joint = nullptr;
    void SetConnection(THalvuno* AJoint);
    void ShowBoltsGroups() override;
    void ApplyLanguage(int NewLanguage) override;
    void OneSidedCheckBoxClick();

    QGroupBox* TittleGroupBox = nullptr;
    QCheckBox* OneSidedCheckBox = nullptr;
    ui::TPlateFrame* PlateFrame = nullptr;
};

class TStiffenersFrame : public ui::TElementConnectionFrame
{
    Q_OBJECT
public:
    explicit TStiffenersFrame(QWidget* Parent = nullptr);

    THalvuno* Joint = nullptr;
    void SetConnection(THalvuno* AJoint);
    // The check boxes and thicknesses from the joint (each check box's own handling runs).
    void ShowBoltsGroups() override;
    void ApplyLanguage(int NewLanguage) override;
    // The base picture of the joint, with a green bar for each present stiffener painted on a
    // copy of it; the library's image is never drawn on.
    void UpdatePicture();
    // The bracket check boxes shown for the brackets the joint has.
    void UpdateBracketChecks();
    uint16_t PictureId() const { return FPictureId; }
    const QImage& ShownImage() const { return FShown; }

    // Row 0 opposite the upper bracket, 1 the upper beam flange, 2 the lower beam flange, 3 the
    // lower bracket.
    void CheckBoxClick(int Row);
    void ThicknessExit(int Row);

    QGroupBox* StiffenersTittleGroupBox = nullptr;
    QLabel* StiffenersImage = nullptr;
    QCheckBox* BracketUpCheckBox = nullptr;
    QCheckBox* BeamFlangeUpCheckBox = nullptr;
    QCheckBox* BeamFlangeLowCheckBox = nullptr;
    QCheckBox* BracketLowCheckBox = nullptr;
    ui::TIndexLabel* tsbuTittleIndexLabel = nullptr;
    ui::TIndexLabel* tsfuTittleIndexLabel = nullptr;
    ui::TIndexLabel* tsflTittleIndexLabel = nullptr;
    ui::TIndexLabel* tsblTittleIndexLabel = nullptr;
    QLabel* ThicknessBracketUpLabel = nullptr;
    QLabel* ThicknessUpLabel = nullptr;
    QLabel* ThicknessDownLabel = nullptr;
    QLabel* ThicknessBracketLowLabel = nullptr;
    ui::TIndexLabel* tsbuIndexLabel = nullptr;
    ui::TIndexLabel* tsfuIndexLabel = nullptr;
    ui::TIndexLabel* tslIndexLabel = nullptr;
    ui::TIndexLabel* tsblIndexLabel = nullptr;
    ui::TNumEdit* tsbuNumEdit = nullptr;
    ui::TNumEdit* tsfuNumEdit = nullptr;
    ui::TNumEdit* tsflNumEdit = nullptr;
    ui::TNumEdit* tsblNumEdit = nullptr;
    QLabel* tsbuUnitLabel = nullptr;
    QLabel* tsfuUnitLabel = nullptr;
    QLabel* tsflUnitLabel = nullptr;
    QLabel* tsblLabel = nullptr;
    ui::TMaterialUserFrame* MaterialUserFrame = nullptr;

private:
    struct TRow
    {
        QCheckBox* Check;
        ui::TIndexLabel* Title;
        QLabel* Thickness;
        ui::TIndexLabel* Index;
        ui::TNumEdit* Edit;
        QLabel* Unit;
    };
    TRow Row(int I) const;
    bool* Exists(int I) const;
    double* Thick(int I) const;
    void ShowRow(int I, bool Visible);

    uint16_t FPictureId = 0;
    QImage FShown;
};

class TColumnWebFrame : public ui::TElementConnectionFrame
{
    Q_OBJECT
public:
    explicit TColumnWebFrame(QWidget* Parent = nullptr);

    THalvuno* Joint = nullptr;
    void SetConnection(THalvuno* AJoint);
    // 1 the stiffeners in front, 2 the plates; 0 and the cached kind change nothing.
    void SetElementKind(uint8_t Kind);
    uint8_t ElementKind() const { return FKind; }
    // Both sub-pages from the joint, the front one by its column-web element and the bracket
    // check boxes by its flange elements, so the page always shows the joint it holds.
    void ShowBoltsGroups() override;
    void ApplyLanguage(int NewLanguage) override;

    QStackedWidget* Pages = nullptr;
    THalvunoPlateWebFrame* PlateWebColumnFrame = nullptr;
    TStiffenersFrame* StiffenersFrame = nullptr;

private:
    uint8_t FKind = 0;
};

} // namespace halvuno
