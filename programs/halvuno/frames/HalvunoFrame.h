// THalvunoFrame: the main input frame of the rigid beam-to-column joint. Its right column holds
// the choices that shape the whole joint (category, the column flange or web, bolted or welded,
// both sections with the beam's slope, the elements at the beam flanges, the column-web
// reinforcement, the PN-90 load type and distribution factors); its left part is a tab control
// over the five detail pages, whose tabs follow the joint. Every choice writes into the joint
// at once; the frame keeps no copy of it.
#pragma once

#include <QComboBox>
#include <QStyledItemDelegate>
#include <QString>
#include <QRect>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "ConnectionFrame.h"
#include "MainFrameParts.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabBar;
class THalvuno;
class TBolt;
class TSteelMaterial;

namespace ui {
class TNumEdit;
} // namespace ui

namespace halvuno {

class THalvunoBoltsFrame;
class THalvunoBracketsFlangesBeamFrame;
class THalvunoPlateFrame;
class THalvunoWeldsFrame;
class TColumnWebFrame;

// The port texts and pictures of this frame.
inline constexpr uint16_t StrWebPlates = 9890;      // the third web-reinforcement item
inline constexpr uint16_t PicWebPlates = 9890;      // its picture
inline constexpr uint16_t MsgBeamSlope = 9891;      // |α| < 90° refused

// The fixed captions of the column-plate and beam-flange tabs.
QString FlangePlatesCaption();
QString WebPlatesCaption();
QString BeamFlangesCaption();

// The (upper, lower) flange elements of each item of the flange-element combo.
inline constexpr std::pair<uint8_t, uint8_t> FlangeElementItems[9] = {
    {0, 0}, {1, 0}, {0, 1}, {1, 1}, {2, 0}, {2, 1}, {0, 2}, {1, 2}, {2, 2}};
// The item of a pair of flange elements; -1 for a pair outside the table.
int FlangeElementItem(uint8_t Upper, uint8_t Lower);

// The pictures of the owner-drawn lists and of the angle picture, as data.
uint16_t JointKindItemPicture(uint8_t ColumnPosition, int Item);
uint16_t FlangeElementItemPicture(uint8_t JointKind, uint8_t ColumnPosition, int Item);
uint16_t ColumnWebItemPicture(uint8_t JointKind, uint8_t Upper, uint8_t Lower, int Item);
uint16_t AngleBeamPicture(uint8_t JointKind, uint8_t ColumnPosition);

// The two row flags of the distribution-factor dialog: the upper row lies in the end plate's
// projection above the beam, the lower one below it. Strict comparisons; brackets add nothing.
struct TFactorFlags
{
    bool UpperRow = false;
    bool LowerRow = false;
};
TFactorFlags FactorFlags(const THalvuno& Joint);

// The PN-90 loads group of both rigid joints' main frames: the load-type radios (static
// checked), the underlined factors label, the automatic box (checked) and the factors button
// (disabled), each running the owner's handler.
struct TLoadsGroup
{
    QGroupBox* Group = nullptr;
    QRadioButton* Static = nullptr;
    QRadioButton* Dynamic = nullptr;
    QLabel* FactorsLabel = nullptr;
    QCheckBox* Automatic = nullptr;
    QPushButton* Button = nullptr;
};
TLoadsGroup MakeLoadsGroup(QWidget* Parent, const QRect& Geometry, std::function<void(uint8_t)> OnLoadType,
                           std::function<void()> OnAutomatic, std::function<void()> OnFactors);
// The radios from the bolt's load type (static for a bolt that has none), the box and the
// button from the automatic flag; no handler runs.
void ShowLoadType(const TLoadsGroup& Loads, const TBolt* Bolt);
void ShowAutomatic(const TLoadsGroup& Loads, bool Automatic);
// The load type into a PN-90 bolt; any other bolt has none.
void SetLoadType(TBolt* Bolt, uint8_t LoadType);
// The captions of the tabs in order.
QStringList TabBarCaptions(const QTabBar& Tabs);

// Draws a row of an owner-drawn list or combo: the row's picture at PictureAt and, when
// TextAt is given, its text there; every row Height pixels high.
class TPictureItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    TPictureItemDelegate(QObject* Parent, int AHeight, QPoint APictureAt, std::function<uint16_t(int)> APicture,
                         bool AWithText, QPoint ATextAt = {});
    void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override;
    QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override;
    // The picture the last painted row asked for.
    mutable uint16_t LastPicture = 0;

private:
    int Height;
    QPoint PictureAt;
    std::function<uint16_t(int)> Picture;
    bool WithText;
    QPoint TextAt;
};

// An owner-drawn combo whose closed box shows the current row's picture (scaled to the box's
// height when taller) instead of its text; the rows of the open list are the delegate's.
class TPictureComboBox : public QComboBox
{
    Q_OBJECT
public:
    TPictureComboBox(QWidget* Parent, std::function<uint16_t(int)> APicture);
    // The picture the box showed last (0 before it was painted or without a row).
    uint16_t ShownPicture = 0;

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    std::function<uint16_t(int)> Picture;
};

class THalvunoFrame : public ui::TConnectionFrame
{
    Q_OBJECT
public:
    explicit THalvunoFrame(QWidget* Parent = nullptr);
    ~THalvunoFrame() override;

    THalvuno* Joint = nullptr; // not owned; also the base's connection
    uint8_t KindCache = 0;

    void SetConnection(TConnection* AConnection) override;
    // Shows the whole joint; writes nothing into it.
    void ShowConnection() override;
    void SetCode(uint8_t ACode) override;
    void ApplyLanguage(int NewLanguage) override;

    void UpdatePlateAndPreview();
    void RebuildTabs();
    void SetJointKind(uint8_t Kind);
    void SetColumnPosition(uint8_t Position);

    // The handlers (each guarded: a refusal shows one message and changes nothing).
    void ToColumnRadioClick(uint8_t Position);
    void BeamToMainListBoxClick();
    // Refuses |α| >= 90 (message 9891); the edit shows and reads degrees.
    void AngleBeamNumEditExit();
    void ColumnSectionBitBtnClick();
    void BeamSectionBitBtnClick();
    void ApplyColumnSection(const ui::TEditedSection& Section, const TSteelMaterial* Grade);
    void ApplyBeamSection(const ui::TEditedSection& Section, const TSteelMaterial* Grade);
    QString ColumnHint() const;
    QString BeamHint() const;
    void LoadTypeRadioClick(uint8_t LoadType);
    void CoeffsLoadCheckBoxClick();
    void CoeffsLoadBitBtnClick();
    void BracketUpComboBoxChange(int Item);
    void ColumnWebComboBoxChange(int Item);
    void MainTabControlChange();

    // The page in front and the tab captions in order.
    QWidget* FrontPage() const;
    QStringList TabCaptions() const;
    // Whether the loads group shows: a bolted PN-90 joint only.
    bool LoadsVisible() const;

    QGroupBox* ColumnPositionGroupBox = nullptr;
    QRadioButton* ToFlangeColumn = nullptr;
    QLabel* ToFlangeImage = nullptr;
    QRadioButton* ToWebColumnRadioButton = nullptr;
    QLabel* ToWebImage = nullptr;
    QLabel* ConnectionLabel = nullptr;
    QListWidget* BeamToMainListBox = nullptr;
    QGroupBox* ColumnGroupBox = nullptr;
    QLabel* ColumnLabel = nullptr;
    ui::TSectionHintButton* ColumnSectionBitBtn = nullptr;
    QLabel* Label3 = nullptr;
    QComboBox* ColumnWebComboBox = nullptr;
    QGroupBox* BeamGroupBox = nullptr;
    QLabel* SectionLabel = nullptr;
    ui::TSectionHintButton* BeamSectionBitBtn = nullptr;
    QLabel* AngleLabel = nullptr;
    QLabel* alphaLabel = nullptr;
    ui::TNumEdit* AngleBeamNumEdit = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* AngleBeamImage = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* BracketUpComboBox = nullptr;
    QGroupBox* LoadsGroupBox = nullptr;
    QRadioButton* StaticRadioButton = nullptr;
    QRadioButton* DynamicRadioButton = nullptr;
    QLabel* Label5 = nullptr;
    QCheckBox* CoeffsLoadCheckBox = nullptr;
    QPushButton* CoeffsLoadBitBtn = nullptr;
    QTabBar* MainTabControl = nullptr;
    QStackedWidget* Pages = nullptr;
    THalvunoPlateFrame* HalvunoPlateFrame = nullptr;
    THalvunoBracketsFlangesBeamFrame* HalvunoBracketsFlangesBeamFrame = nullptr;
    THalvunoBoltsFrame* HalvunoBoltsFrame = nullptr;
    THalvunoWeldsFrame* HalvunoWeldsFrame = nullptr;
    TColumnWebFrame* ColumnWebFrame = nullptr;
    TPictureItemDelegate* KindDelegate = nullptr;
    TPictureItemDelegate* FlangeDelegate = nullptr;
    TPictureItemDelegate* WebDelegate = nullptr;

    // The pictures the images show now.
    uint16_t AngleBeamImageId = 0;
    uint16_t ToFlangeImageId = 0;
    uint16_t ToWebImageId = 0;

private:
    void ShowPictures();
    void ShowPositionControls();
    void ShowLoads();
    void ShowCaptions();
    void ShowPicture(QLabel* Image, uint16_t Id, uint16_t& Shown);
    QWidget* PageOfCaption(const QString& Caption) const;
    void RepaintLists();
    std::vector<QWidget*> TabPages;
};

} // namespace halvuno
