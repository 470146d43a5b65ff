// The main input frame of the beam-plate programs, hosted by the girder build (a beam with a
// plate to a girder web) and the column build (to a column flange or web). It edits the bound
// connection directly: the two sections, the beam's level and end notch (girder), the position
// of a channel girder, the flange-or-web choice (column), and on three pages the plate, the
// bolts and the welds.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>

#include "ConnectionFrame.h"

class QGroupBox;
class QLabel;
class QRadioButton;
class QStackedWidget;
class QTabBar;
class QWidget;
class TLumavetColumn;
class TProfile;

namespace halvuno {
class THalvunoPlateFrame;
}

namespace ui {
class TIndexLabel;
class TNumEdit;
class TSectionHintButton;
struct TEditedSection;
} // namespace ui

namespace lumavet {

class TBoltsFrame;
class TWeldsFrame;

class TLumavetColumnFrame : public ui::TConnectionFrame
{
    Q_OBJECT
public:
    explicit TLumavetColumnFrame(QWidget* Parent = nullptr);

    TLumavetColumn* Column = nullptr; // not owned
    // The main window's way of changing the application icon ("ZINTORA_FLANGE",
    // "ZINTORA_WEB"); the column build fills it, the girder build never reaches it.
    std::function<void(const QString&)> SetApplicationIcon;

    void SetConnection(TConnection* AConnection) override;
    void SetConnection(TLumavetColumn* AConnection);
    // Once per run: 16 the girder build's layout, 17 (or 18) the column build's.
    void SetConnectionType(uint8_t ConnectionType);
    bool ColumnLayout() const { return FColumnLayout; }
    void ShowConnection() override;
    void ApplyLanguage(int NewLanguage) override;
    // The numbers the force import found: the node and the two bars, shown from then on.
    void ShowImportNumbers(int Node, int MainBar, int BeamBar);
    // After the force import changed the connection: the plate height derived again, the rows
    // spaced again over it (one row keeps its pitch), every field shown anew.
    void RefreshAfterImport();

    void MainTabControlChange();
    void MainProfBitBtnClick();
    void BeamProfBitBtnClick();
    // What OK of the section browser does with the section it gives back.
    void ApplyMainSection(const ui::TEditedSection& Section);
    void ApplyBeamSection(const ui::TEditedSection& Section);
    QString MainHint() const;
    QString BeamHint() const;
    void LengthCutBeamNumEditExit();
    void HeightCutBeamUpNumEditExit();
    void HeightCutBeamDownNumEditExit();
    void LevelNumEditExit();
    void ToFlangeRadioButtonClick();
    void ToWebRadioButtonClick();
    void InCRadioButtonClick();
    void OutCRadioButtonClick();
    // The plate frame's change handler: the plate height follows, the rows are spaced again.
    void PlateChanged();

    uint16_t LevelPictureId() const { return FLevelPicture; }
    uint16_t CutPictureId() const { return FCutPicture; }

    QTabBar* MainTabControl = nullptr;
    QStackedWidget* Pages = nullptr;
    halvuno::THalvunoPlateFrame* PlateFrame = nullptr;
    TBoltsFrame* BoltsFrame = nullptr;
    TWeldsFrame* WeldsFrame = nullptr;
    QWidget* MainProfPanel = nullptr;
    QLabel* GirderLabel = nullptr;
    ui::TSectionHintButton* MainProfBitBtn = nullptr;
    QLabel* NumberMainStaticText = nullptr;
    QLabel* BeamLabel = nullptr;
    ui::TSectionHintButton* BeamProfBitBtn = nullptr;
    QLabel* NumberBeamStaticText = nullptr;
    QGroupBox* ColumnPositionGroupBox = nullptr;
    QRadioButton* ToFlangeRadioButton = nullptr;
    QLabel* ToFlangeImage = nullptr;
    QRadioButton* ToWebRadioButton = nullptr;
    QLabel* ToWebImage = nullptr;
    QGroupBox* CProfilePositionGroupBox = nullptr;
    QRadioButton* InCRadioButton = nullptr;
    QLabel* InCImage = nullptr;
    QRadioButton* OutCRadioButton = nullptr;
    QLabel* OutCImage = nullptr;
    QGroupBox* BeamGroupBox = nullptr;
    QLabel* LevelBeamImage = nullptr;
    QLabel* LevelLabel = nullptr;
    ui::TNumEdit* LevelNumEdit = nullptr;
    QGroupBox* CutBeamEndGroupBox = nullptr;
    QLabel* CutBeamImage = nullptr;
    QLabel* LengthLabel = nullptr;
    ui::TNumEdit* LengthCutBeamNumEdit = nullptr;
    ui::TIndexLabel* c1IndexLabel = nullptr;
    ui::TNumEdit* HeightCutBeamUpNumEdit = nullptr;
    ui::TIndexLabel* c2IndexLabel = nullptr;
    ui::TNumEdit* HeightCutBeamDownNumEdit = nullptr;

private:
    void UpdateLevelPictures();
    void BeamProfileChanged();
    void MainProfileChanged();
    void SetType(uint8_t Type);
    void SetLevelPicture(uint16_t Id);
    void SetCutPicture(uint16_t Id);
    // Refuses plate edge distances that leave no plate on the beam.
    void CheckPlateDistances(double Ep1, double Ep2) const;
    // Refuses notch depths that together reach the beam's height.
    void CheckNotch(double Top, double Bottom) const;
    void TakeSection(TProfile& Section, const ui::TEditedSection& Edited);

    bool FColumnLayout = false;
    bool Captioned = false;
    uint16_t FLevelPicture = 0;
    uint16_t FCutPicture = 0;
};

} // namespace lumavet
