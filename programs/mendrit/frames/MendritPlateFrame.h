// TMendritPlateFrame: one cover plate of the splice (the web plate or a flange plate): its
// dimensions and steel, its offset and centring, and the bolts or welds that join it to the
// left and to the right member.
#pragma once

#include <QString>
#include <cstdint>

#include "ElementConnectionFrame.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QTabBar;
class TMendrit;
class TPlate;

namespace ui {
class TBoltsWeldsFrame;
class TIndexLabel;
class TNumEdit;
class TPlateFrame;
} // namespace ui

namespace mendrit {

// Which cover plate a page edits.
enum class TCoverPlate : uint8_t
{
    Web,
    Upper,
    Lower,
};

// The bolts pictures (PN-90, EN 1993-1-8) and the welds picture of a page's bolts frame, by
// the plate, the side (0 left member, 1 right member) and the family of that member.
struct TSidePictures
{
    uint16_t PN90 = 0;
    uint16_t EC3 = 0;
    uint16_t Welds = 0;
    bool operator==(const TSidePictures&) const = default;
};
TSidePictures SidePictures(TCoverPlate Plate, int Side, uint8_t Family);

class TMendritPlateFrame : public ui::TElementConnectionFrame
{
    Q_OBJECT
public:
    explicit TMendritPlateFrame(QWidget* Parent = nullptr);

    // Binds the page to one plate of Splice: the plate frame, the offset and centring, both
    // bolts frames to their members.
    void BindPlate(TMendrit* ASplice, TCoverPlate APlate);
    void ShowBoltsGroups() override;
    // Captions only when the language changes.
    void ApplyLanguage(int NewLanguage) override;

    // The dimension of the left member the plate is centred on: h for the web plate, the
    // flange's width for a flange plate.
    double CentringDimension() const;
    // With the box set: offset := (dimension - plate height) / 2, shown and stored; the offset
    // edit is enabled exactly while the box is clear; the bolts frames respace their rows.
    void CentralCheckBoxClick();
    // After a new section of the left member: a centred plate is centred on it again, shown
    // without the edit's handler.
    void Recentre();
    // Shows the offset controls (a flange page: only for a channel on the left).
    void ShowOffsetControls(bool Visible);
    // The pictures of one side's bolts frame by its member's family.
    void UpdateSidePictures(int Side);
    void SidesTabControlChange();
    void DistdNumEditExit();
    void PlateOneSidedCheckBoxClick();

    TMendrit* Splice = nullptr;
    TCoverPlate Kind = TCoverPlate::Web;
    TPlate* Plate = nullptr;
    double* Offset = nullptr;
    bool* Centred = nullptr;
    bool* OneSided = nullptr;
    QString Suffix;
    uint16_t DistdImageId = 0;

    QGroupBox* PlateParametersGroupBox = nullptr;
    ui::TPlateFrame* PlateFrame = nullptr;
    QCheckBox* PlateOneSidedCheckBox = nullptr;
    QCheckBox* CentralCheckBox = nullptr;
    ui::TIndexLabel* dpwIndexLabel = nullptr;
    ui::TNumEdit* DistdNumEdit = nullptr;
    QLabel* DistdImage = nullptr;
    QTabBar* SidesTabControl = nullptr;
    ui::TBoltsWeldsFrame* LeftBoltsWeldsFrame = nullptr;
    ui::TBoltsWeldsFrame* RightBoltsWeldsFrame = nullptr;

private:
    ui::TBoltsWeldsFrame* Side(int Index) const { return Index == 0 ? LeftBoltsWeldsFrame : RightBoltsWeldsFrame; }
    void UpdateEqualSpacing();
    bool Captioned = false;
};

} // namespace mendrit
