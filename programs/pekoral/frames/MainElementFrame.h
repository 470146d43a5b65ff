// The chord tab of Pekoral's connection frame: a rolled section with its position and the
// offset m of the gusset plate, or a flat plate. The chord decides which joints the gusset
// plate offers.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>

#include "ElementConnectionFrame.h"
#include "FrameParts.h"

class QGroupBox;
class QLabel;
class QRadioButton;
class TPekoral;

namespace ui {
class TNumEdit;
class TPlateFrame;
class TSectionHintButton;
struct TEditedSection;
} // namespace ui

namespace pekoral {

class TPlateBoltsWeldsFrame;

class TMainElementConstructionFrame : public ui::TElementConnectionFrame
{
    Q_OBJECT
public:
    explicit TMainElementConstructionFrame(QWidget* Parent = nullptr);

    TPekoral* Connection = nullptr;
    // Run after every change of the chord, once its joined thickness is current.
    std::function<void()> Callback;
    // The gusset joint the chord lays out (not owned; may be null).
    TPlateBoltsWeldsFrame* GussetJoint = nullptr;
    // The kind and family last laid out (2: none yet).
    uint8_t ShownKind = 2;
    uint8_t ShownFamily = 2;
    uint16_t ChordImageId = 0;

    void BindConnection(TPekoral* AConnection, std::function<void()> ACallback);
    // Shows the chord as the joint holds it; writes nothing.
    void ShowBoltsGroups() override;
    void ApplyLanguage(int NewLanguage) override;

    // The radio buttons' handler: 0 a section, 1 a flat plate.
    void SetChordKind(uint8_t Kind);
    // After a new chord section of Family.
    void ShowChordFamily(uint8_t Family);
    void ProfileBitBtnClick();
    void ApplySection(const ui::TEditedSection& Section);
    QString ChordHint() const;
    void mNumEditExit();
    void PosComboBoxChange();

    QGroupBox* TypeGroupBox = nullptr;
    QRadioButton* PlateRadioButton = nullptr;
    QRadioButton* ProfileRadioButton = nullptr;
    QGroupBox* PlateGroupBox = nullptr;
    ui::TPlateFrame* PlateFrame = nullptr;
    QLabel* ProfileLabel = nullptr;
    ui::TSectionHintButton* ProfileBitBtn = nullptr;
    QLabel* MainElementImage = nullptr;
    QLabel* PositionLabel = nullptr;
    TPositionComboBox* PosComboBox = nullptr;
    QLabel* MoveLabel = nullptr;
    QLabel* mLabel = nullptr;
    ui::TNumEdit* mNumEdit = nullptr;

private:
    // Updates the joined thickness, then runs the callback.
    void ChordChanged();
    void ShowChordImage();
    void ShowCaption();
    void ShowOffset(bool Visible);
    void ShowPositionList(bool Remap);
};

} // namespace pekoral
