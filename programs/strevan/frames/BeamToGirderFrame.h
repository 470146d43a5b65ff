// TBeamToGirderFrame: Strevan's main input frame. It edits the girder and beam sections, the
// side a channel girder turns its web to, the beam's level and gap, the beam-end notch and the
// connecting element, and hosts the element frames on one stacked place.
#pragma once

#include <QListWidget>
#include <QPushButton>
#include <QString>
#include <QStyledItemDelegate>
#include <cstdint>
#include <functional>

#include "ConnectionFrame.h"
#include "MainFrameParts.h"

class QGroupBox;
class QLabel;
class QRadioButton;
class QStackedWidget;
class TBeamToGirderColumn;
class TProfile;

namespace ui {
class TIndexLabel;
class TJointEditProfileForm;
class TNumEdit;
} // namespace ui

namespace quorlin {
class TToAnglesFrame;
class TToPlateFrame;
} // namespace quorlin

namespace strevan {

class TToStiffFrame;
class TBeamToGirderFrame;

using ui::TEditedSection;
using ui::TElementListBox;
using ui::TSectionHintButton;

// Draws a row of the element list: its icon at (2, 2), its text at (33, 10), 31 px high.
class TElementItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit TElementItemDelegate(TBeamToGirderFrame& AFrame);
    void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override;
    QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override;

private:
    TBeamToGirderFrame& Frame;
};

class TBeamToGirderFrame : public ui::TConnectionFrame
{
    Q_OBJECT
public:
    explicit TBeamToGirderFrame(QWidget* Parent = nullptr);
    ~TBeamToGirderFrame() override;

    // The edited connection (not owned); also the base frame's connection.
    TBeamToGirderColumn* Connection = nullptr;
    // The element type last applied; 255 makes the next SetElementType apply.
    uint8_t ShownElementType = 255;
    // Section families of the girder and the beam as shown: 0 I/H, 1 channel, 3 T.
    uint8_t GirderShape = 0;
    uint8_t BeamShape = 0;
    uint8_t ShownChannelPosition = 0;
    // The picture ids the own images show.
    uint16_t BeamImageId = 0;
    uint16_t Image2Id = 0;
    // The icon the list last drew.
    uint16_t LastIconId = 0;
    // The catalogue of typical angle connections: its database and beam lists (the program
    // folder's unless a caller points elsewhere).
    QString TypicalDatabasePath;
    QString TypicalBeamFolder;

    // Binds a new connection: every element frame and joint is rebound to it.
    void SetConnection(TConnection* AConnection) override;
    // Shows everything from the bound connection; writes nothing.
    void ShowConnection() override;
    void ApplyLanguage(int NewLanguage) override;

    void SetElementType(uint8_t Type);
    void SetGirderShape(uint8_t Shape);
    void SetBeamShape(uint8_t Shape);
    void SetChannelPosition(uint8_t Position);
    void UpdatePictures();
    // The icon of list row Row (base + row); another girder keeps the last one.
    uint16_t ItemIconId(int Row);

    // The section buttons open the editor; the edited section is applied apart, so that it
    // can be applied without a modal dialog. Apply throws before changing anything when a
    // value is not finite.
    void GirderBitBtnClick();
    void BeamRightBitBtnClick();
    void ApplyGirderSection(const TEditedSection& Section);
    void ApplyBeamSection(const TEditedSection& Section);
    QString GirderHint() const;
    QString BeamHint() const;

    // The handlers.
    void ToElementListBoxClick();
    void InCRadioButtonClick(uint8_t Position);
    void LevelNumEditChange();
    void SpaceNumEditChange();
    void LengthCutBeamNumEditChange();
    void HeightCutBeamUpNumEditChange();
    void HeightCutBeamDownNumEditChange();
    void VireBitBtnClick();

    QStackedWidget* FrameStack = nullptr;
    TToStiffFrame* ToStiffFrame = nullptr;
    quorlin::TToPlateFrame* ToPlateFrame = nullptr;
    quorlin::TToAnglesFrame* ToAnglesFrame = nullptr;
    QWidget* EmptyPage = nullptr;
    QLabel* ConnectingElementLabel = nullptr;
    TElementListBox* ToElementListBox = nullptr;
    QLabel* GirderLabel = nullptr;
    TSectionHintButton* GirderBitBtn = nullptr;
    QLabel* NumberGirderStaticText = nullptr;
    QGroupBox* CProfilePositionGroupBox = nullptr;
    QRadioButton* InCRadioButton = nullptr;
    QRadioButton* OutCRadioButton = nullptr;
    QLabel* InCImage = nullptr;
    QLabel* OutCImage = nullptr;
    QGroupBox* BeamGroupBox = nullptr;
    TSectionHintButton* BeamRightBitBtn = nullptr;
    QLabel* BeamImage = nullptr;
    QLabel* rLabel = nullptr;
    ui::TNumEdit* LevelNumEdit = nullptr;
    QLabel* sLabel = nullptr;
    ui::TNumEdit* SpaceNumEdit = nullptr;
    QLabel* NumberBeamStaticText = nullptr;
    QGroupBox* CutBeamEndGroupBox = nullptr;
    QLabel* Image2 = nullptr;
    ui::TIndexLabel* c1IndexLabel = nullptr;
    ui::TNumEdit* HeightCutBeamUpNumEdit = nullptr;
    ui::TIndexLabel* c2IndexLabel = nullptr;
    ui::TNumEdit* HeightCutBeamDownNumEdit = nullptr;
    QLabel* lLabel = nullptr;
    ui::TNumEdit* LengthCutBeamNumEdit = nullptr;
    QLabel* DatabaseLabel = nullptr;
    QPushButton* VireBitBtn = nullptr;

private:
    void BindJoints();
    // Two rows while a channel girder turns its web outside, else three.
    void ShowRows();
    void SelectRowSilently(int Row);
    void ShowSectionCaptions();
    void ShowBeamPicture(uint16_t Id);
    void ShowImage2(uint16_t Id);
    void NotchChanged();
    void ApplyCentring();
};

} // namespace strevan
