// The gusset-plate tab of Pekoral's connection frame: the plate's size, steel and corner
// cuts, and its joint to the chord (bolts, or a fillet or butt weld) with the pictures of the
// chord it meets.
#pragma once

#include <QString>
#include <cstdint>

#include "ElementConnectionFrame.h"
#include "FrameParts.h"
#include "PlateFrame.h"

class QGroupBox;
class QRadioButton;
class TPekoral;
class TTrussMainElement;
class TTrussPlate;

namespace ui {
class TIndexLabel;
class TNumEdit;
} // namespace ui

namespace pekoral {

// The gusset plate: the plate frame's length, height, thickness and grade, and the four
// corner cuts c1 (down the left edge), c2, c3 (along the top) and c4 (down the right edge).
class TBarPlateFrame : public ui::TPlateFrame
{
    Q_OBJECT
public:
    explicit TBarPlateFrame(QWidget* Parent = nullptr);

    TTrussPlate* TrussPlate() const;

    // No change notification of its own: the owner sets one afterwards.
    void SetPlate(uint16_t APictureId, TPlate* APlate, const QString& Suffix, std::function<void()> OnChange) override;
    void ShowPlate() override;
    void ApplyLanguage(int NewLanguage) override;

    // Each refuses, with one message and the plate unchanged, a cut that would leave the
    // outline no convex hexagon: c1, c4 above h, c2 + c3 above l.
    void Cut1NumEditExit();
    void Cut2NumEditExit();
    void Cut3NumEditExit();
    void Cut4NumEditExit();

    ui::TIndexLabel* c1IndexLabel = nullptr;
    ui::TNumEdit* Cut1NumEdit = nullptr;
    ui::TIndexLabel* c2IndexLabel = nullptr;
    ui::TNumEdit* Cut2NumEdit = nullptr;
    ui::TIndexLabel* c3IndexLabel = nullptr;
    ui::TNumEdit* Cut3NumEdit = nullptr;
    ui::TIndexLabel* c4IndexLabel = nullptr;
    ui::TNumEdit* Cut4NumEdit = nullptr;

private:
    // The same rule for a new length or height with the cuts the plate has.
    void OwnLengthNumEditExit();
    void OwnHeightNumEditExit();
};

// Why cuts c1..c4 on an l x h plate leave no convex outline; "" when they do.
QString CutsProblem(double Length, double Height, double Cut1, double Cut2, double Cut3, double Cut4);

// The gusset plate's joint to the chord.
class TPlateBoltsWeldsFrame : public TCentredColumnsFrame
{
    Q_OBJECT
public:
    explicit TPlateBoltsWeldsFrame(QWidget* Parent = nullptr);

    // The chord the gusset plate is joined to (not owned): its kind, family and position
    // choose the pictures and the joints offered.
    const TTrussMainElement* Chord = nullptr;

    void ShowBoltsGroup() override;
    void ApplyLanguage(int NewLanguage) override;
    // The weld and bolts pictures for the chord and the weld type.
    void UpdateJointPictures();
    // A chord only welded (I, tee, hollow) selects the weld and offers the butt weld; one
    // that can be bolted (channels, angles) selects the fillet weld and offers the bolts.
    // Nothing when Family was the one laid out, unless Force.
    void SetChordFamily(uint8_t Family, bool Force = false);
    // A flat-plate chord: fillet weld, no butt weld, and the bolts offered.
    void ShowFlatChord();

    void FilletRadioButtonClick();
    void ButtRadioButtonClick();

    uint8_t ShownFamily = 2;
    QGroupBox* WeldsTypeGroupBox = nullptr;
    QRadioButton* FilletRadioButton = nullptr;
    QRadioButton* ButtRadioButton = nullptr;

private:
    void SelectWeldType(uint8_t Kind);
};

class TPlateTrussFrame : public ui::TElementConnectionFrame
{
    Q_OBJECT
public:
    explicit TPlateTrussFrame(QWidget* Parent = nullptr);

    TPekoral* Connection = nullptr;

    void BindConnection(TPekoral* AConnection);
    void ShowBoltsGroups() override;
    void ApplyLanguage(int NewLanguage) override;
    void UpdateJointPictures();

    QGroupBox* PlateParametersGroupBox = nullptr;
    TBarPlateFrame* BarPlateFrame = nullptr;
    TPlateBoltsWeldsFrame* PlateBoltsWeldsFrame = nullptr;
};

} // namespace pekoral
