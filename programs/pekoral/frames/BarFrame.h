// The bar tab of Pekoral's connection frame: the bar section, how it lies on the gusset plate
// (position, placing point d_x, d_z and angle alpha) and its bolts or fillet welds.
#pragma once

#include <QString>
#include <cstdint>

#include "ElementConnectionFrame.h"
#include "FrameParts.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class TBarFilletWelds;
class TPekoral;
class TSteelMaterial;

namespace ui {
class TIndexLabel;
class TJointEditProfileForm;
class TNumEdit;
class TSectionHintButton;
struct TEditedSection;
} // namespace ui

namespace pekoral {

// The bar's bolts or welds: two longitudinal welds l1, l2 and an optional cross weld, or a
// bolt group whose columns may be spread over the connected leg.
class TTrussBoltsWeldsFrame : public TCentredColumnsFrame
{
    Q_OBJECT
public:
    explicit TTrussBoltsWeldsFrame(QWidget* Parent = nullptr);

    // The bar welds behind the inherited weld (not owned).
    TBarFilletWelds* BarWelds() const;

    void ShowBoltsGroup() override;
    void ApplyLanguage(int NewLanguage) override;
    // Shows or hides the cross weld's controls and stores the switch when it changed.
    void SetCrossWeld(bool State);

    void Length1NumEditExit();
    void Length2NumEditExit();
    void CrossThickNumEditExit();

    ui::TIndexLabel* l1IndexLabel = nullptr;
    ui::TNumEdit* Length1NumEdit = nullptr;
    ui::TIndexLabel* l2IndexLabel = nullptr;
    ui::TNumEdit* Length2NumEdit = nullptr;
    QCheckBox* CrossWeldExistCheckBox = nullptr;
    QGroupBox* CrossWeldsGroupBox = nullptr;
    ui::TIndexLabel* bpmIndexLabel = nullptr;
    ui::TNumEdit* CrossThickNumEdit = nullptr;

private:
    bool ShownCrossWeld = false;
};

class TBarFrame : public ui::TElementConnectionFrame
{
    Q_OBJECT
public:
    explicit TBarFrame(QWidget* Parent = nullptr);

    // Not owned.
    TPekoral* Connection = nullptr;
    // The series the frame last laid out (27 at creation).
    uint8_t ShownSeries = 27;
    // The span the bar's bolt columns are spread over: the connected leg.
    double SpanLength = 0;

    void BindConnection(TPekoral* AConnection);
    void ShowBoltsGroups() override;
    void ApplyLanguage(int NewLanguage) override;
    // Lays the frame out for a section series (nothing when it is the one laid out); Remap
    // lets the position follow the new list (a section chosen now), else the list shows the
    // position the joint holds.
    void ShowSeries(uint8_t Series, bool Remap = true);

    void DimaNumEditExit();
    void DimbNumEditExit();
    void AlfaNumEditExit();
    void PosComboBoxChange();
    void ProfilBarBitBtnClick();
    // The section the dialog gave, with the grade the dialog shows (may be null).
    void ApplySection(const ui::TEditedSection& Section, const TSteelMaterial* Grade);
    QString BarHint() const;

    // The picture ids the own images show.
    uint16_t BarImageId = 0;
    uint16_t SectionImageId = 0;

    QGroupBox* BarGroupBox = nullptr;
    QLabel* SectionLabel = nullptr;
    ui::TSectionHintButton* ProfilBarBitBtn = nullptr;
    QLabel* PositionLabel = nullptr;
    TPositionComboBox* PosComboBox = nullptr;
    QLabel* PosSectionImage = nullptr;
    QLabel* BarPositionImage = nullptr;
    ui::TIndexLabel* dxIndexLabel = nullptr;
    ui::TNumEdit* DimaNumEdit = nullptr;
    ui::TIndexLabel* dzIndexLabel = nullptr;
    ui::TNumEdit* DimbNumEdit = nullptr;
    QLabel* AlfaLabel = nullptr;
    ui::TNumEdit* AlfaNumEdit = nullptr;
    QLabel* DegLabel = nullptr;
    TTrussBoltsWeldsFrame* TrussBoltsWeldsFrame = nullptr;

private:
    void ShowPictures();
    void ShowBarImage(uint16_t Id);
    void ShowSectionImage(uint16_t Id);
    void ShowCaption();
    void RefreshSpan();
};

} // namespace pekoral
