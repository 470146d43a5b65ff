// TToStiffFrame: the girder stiffener the beam web is bolted or welded to -- its size and
// corner cuts, its grade (shown, chosen elsewhere) and its joint with the beam web.
#pragma once

#include <cstdint>

#include "ElementConnectionFrame.h"
#include "FramePictures.h"

class QGroupBox;
class QLabel;
class TBeamToGirderColumn;

namespace ui {
class TBoltsWeldsFrame;
class TIndexLabel;
class TMaterialUserFrame;
class TNumEdit;
} // namespace ui

namespace strevan {

class TToStiffFrame : public ui::TElementConnectionFrame
{
    Q_OBJECT
public:
    explicit TToStiffFrame(QWidget* Parent = nullptr);

    // Not owned; every SetConnection rebinds every pointer to the new object.
    TBeamToGirderColumn* Connection = nullptr;
    // The mode last set: 1 a stiffener welded to the girder web, 2 one with its corner cuts
    // h1, h2 and d; 0 before the first.
    uint8_t StiffenerMode = 0;
    // The beam web height the stiffener's bolt rows are spread over (mm).
    double SpanLength = 0;
    // The bolts pictures of mode 1, set by the main frame from the girder and beam shapes.
    quorlin::TJointPictures ModeOnePictures{245, 280, 364};
    uint16_t DimensionsImageId = 0;

    void SetConnection(TBeamToGirderColumn* AConnection);
    void ShowBoltsGroups() override;
    void ApplyLanguage(int NewLanguage) override;
    // 1 or 2; nothing for an unchanged or another value.
    void SetStiffenerMode(uint8_t Mode);
    // Stores the pictures of mode 1 and shows them while mode 2 is not set.
    void SetModeOnePictures(const quorlin::TJointPictures& Pictures);
    // The beam height, less both notch depths while the end is notched.
    void UpdateSpan();

    // The exits of the edits: each writes its value into the stiffener.
    void StiffThickNumEditExit();
    void StiffLengthNumEditExit();
    void h1NumEditExit();
    void h2NumEditExit();
    void dNumEditExit();
    void CutEdgeNumEditExit();

    QGroupBox* StiffenerGroupBox = nullptr;
    QLabel* DimensionsImage = nullptr;
    ui::TIndexLabel* tsIndexLabel = nullptr;
    ui::TNumEdit* StiffThickNumEdit = nullptr;
    ui::TIndexLabel* lsIndexLabel = nullptr;
    ui::TNumEdit* StiffLengthNumEdit = nullptr;
    ui::TIndexLabel* csIndexLabel = nullptr;
    ui::TNumEdit* CutEdgeNumEdit = nullptr;
    ui::TIndexLabel* h1IndexLabel = nullptr;
    ui::TNumEdit* h1NumEdit = nullptr;
    ui::TIndexLabel* h2IndexLabel = nullptr;
    ui::TNumEdit* h2NumEdit = nullptr;
    ui::TIndexLabel* dLabel = nullptr;
    ui::TNumEdit* dNumEdit = nullptr;
    ui::TMaterialUserFrame* MaterialUserFrame = nullptr;
    ui::TBoltsWeldsFrame* BoltsWeldsFrame = nullptr;

private:
    void ShowModePictures();
    bool Captioned = false;
};

} // namespace strevan
