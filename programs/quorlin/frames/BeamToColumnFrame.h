// TBeamToColumnFrame: Quorlin's main input frame. It edits the column and beam sections, the
// side of the column the beam meets, the connecting element, the gap and the column-web
// stiffeners, and hosts the element frames on one stacked place.
#pragma once

#include <array>

#include <QPushButton>
#include <cstdint>
#include <vector>

#include "ConnectionFrame.h"
#include "ElementConnectionFrame.h"
#include "MainFrameParts.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QRadioButton;
class QStackedWidget;
class QTabBar;
class TBeamToGirderColumn;
class TProfile;

namespace ui {
class TNumEdit;
} // namespace ui

namespace quorlin {

class TToPlateFrame;
class TToAnglesFrame;
class TBracketFrame;
class TColumnWebStiffFrame;

// One entry of the connecting-element list: its caption and the connection type it sets.
struct TElementEntry
{
    uint8_t Type;
    QString Caption;
};

// The connecting elements a column family and a beam family allow, in list order: the fin
// plate for columns of family 0, 4 or 5; the angles for an I/H column; the fin plate with
// cover plates for an I/H or rectangular hollow column under an I/H beam; the angles with
// cover plates for an I/H column and an I/H beam.
std::vector<TElementEntry> ElementEntries(uint8_t ColumnFamily, uint8_t BeamFamily);

// The picture base of the element list's items by side, beam family and column family;
// 0 when the combination has no pictures.
uint16_t ElementPictureBase(uint8_t Side, uint8_t BeamFamily, uint8_t ColumnFamily);

class TBeamToColumnFrame : public ui::TConnectionFrame
{
    Q_OBJECT
public:
    explicit TBeamToColumnFrame(QWidget* Parent = nullptr);
    ~TBeamToColumnFrame() override;

    // The edited connection (not owned); also the base frame's connection.
    TBeamToGirderColumn* Connection = nullptr;
    // The type last applied; 255 makes the next SetConnectionType apply.
    uint8_t ShownType = 255;
    uint8_t SupportSide = 0; // 0 column flange, 1 column web
    uint8_t BeamFamily = 0;
    uint8_t ColumnFamily = 0;
    // The picture the dimension image shows.
    uint16_t DimPictureId = 0;
    // Where the "IW" button finds the typical connections (the program folder's by default).
    QString TypicalDatabasePath;
    QString TypicalBeamFolder;

    void SetConnection(TConnection* AConnection) override;
    void ShowConnection() override;
    void ApplyLanguage(int NewLanguage) override;

    void SetSupportSide(uint8_t Side);
    void SetConnectionType(uint8_t Type);
    void SetBeamFamily(uint8_t Family);
    void SetColumnFamily(uint8_t Family);
    void UpdateElementPictures();
    // Whether the column-web stiffener controls apply: an I/H column, the flange side and a
    // type with cover plates.
    bool WebStiffenerRule() const;

    // The handlers.
    void ColumnSectionBitBtnClick();
    void BeamSectionBitBtnClick();
    void ToFlangeRadioButtonClick();
    void ToWebRadioButtonClick();
    void ToElementListBoxClick();
    void MainTabControlChange();
    void ColumnWebComboBoxChange();
    void SpaceNumEditChange();
    void VireBitBtnClick();

    QTabBar* MainTabControl = nullptr;
    QStackedWidget* FrameStack = nullptr;
    TToPlateFrame* ToPlateFrame = nullptr;
    TToAnglesFrame* ToAnglesFrame = nullptr;
    TBracketFrame* BracketUpFrame = nullptr;
    TBracketFrame* BracketDownFrame = nullptr;
    TColumnWebStiffFrame* ColumnWebStiffFrame = nullptr;
    QGroupBox* PosColumnGroupBox = nullptr;
    QRadioButton* ToFlangeRadioButton = nullptr;
    QRadioButton* ToWebRadioButton = nullptr;
    QLabel* ToFlangeImage = nullptr;
    QLabel* ToWebImage = nullptr;
    QLabel* ConnectingElementLabel = nullptr;
    QListWidget* ToElementListBox = nullptr;
    QGroupBox* ColumnGroupBox = nullptr;
    ui::TSectionHintButton* ColumnSectionBitBtn = nullptr;
    QLabel* ColumnProfileLabel = nullptr;
    QLabel* ColumnWebLabel = nullptr;
    QComboBox* ColumnWebComboBox = nullptr;
    QGroupBox* BeamGroupBox = nullptr;
    ui::TSectionHintButton* BeamSectionBitBtn = nullptr;
    QLabel* BeamProfileLabel = nullptr;
    QLabel* DimQuorlinImage = nullptr;
    QLabel* Label1 = nullptr;
    ui::TNumEdit* SpaceNumEdit = nullptr;
    QLabel* DatabaseLabel = nullptr;
    QPushButton* VireBitBtn = nullptr;

private:
    void RebuildElementList();
    void SelectByType();
    void ApplyWebStiffenerRule();
    void ShowElementFrame(QWidget* Frame);
    void RefreshItemIcons();
    void ShowSectionCaptions();
    // Recentres the fin plate and the angles on the beam where their centring is on.
    void ApplyCentring();
};

} // namespace quorlin
