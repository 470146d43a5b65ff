// The loads dialogs that open before every calculation. TLoadsForm asks for the axial force,
// design and characteristic; TBeamLoadsForm adds the shear force and the bending moment of
// the beam. The fields show kN and kNm while the dialog holds N and N·mm, as the connection
// does. The characteristic group shows only in the categories that need it; its values then
// travel back unchanged.
#pragma once

#include <cstdint>
#include <vector>

#include "VedoBaseForm.h"

class QGroupBox;
class QLabel;
class TLoads;

namespace ui {

class TIndexLabel;
class TNumEdit;

// The categories whose checks need the characteristic forces (B and E).
bool NeedsCharacteristicLoads(uint8_t Category);

class TLoadsForm : public TVedoBaseForm
{
    Q_OBJECT
public:
    explicit TLoadsForm(QWidget* Parent = nullptr);

    // Fills the dialog before it is shown: captions, the two pictures of BitmapLib, the
    // forces of Loads and the visible groups for Category. IndexText is the subscript of the
    // design forces ("d" or "Ed").
    virtual void SetLoads(const TLoads& Loads, uint8_t Category, uint16_t CharacteristicPictureId,
                          uint16_t DesignPictureId, const QString& IndexText);
    // Copies what the dialog holds into Loads (the caller does so after OK).
    virtual void StoreInto(TLoads& Loads) const;

    // OK or Enter: every field is taken over; a field that does not convert keeps the dialog
    // open, focused and selected, after one message.
    void accept() override;

    double Nd = 0; // N
    double Nk = 0; // N
    // The picture ids the design and the characteristic group show (0: none yet).
    uint16_t DesignPictureShown = 0;
    uint16_t CharacteristicPictureShown = 0;

    QGroupBox* DesignGroupBox = nullptr;
    TIndexLabel* NdIndexLabel = nullptr;
    TNumEdit* NdNumEdit = nullptr;
    QLabel* NdUnitLabel = nullptr;
    QLabel* Image2 = nullptr;
    QGroupBox* CharacGroupBox = nullptr;
    TIndexLabel* NkIndexLabel = nullptr;
    TNumEdit* NkNumEdit = nullptr;
    QLabel* NkUnitLabel = nullptr;
    QLabel* LoadsImage = nullptr;

    void NdNumEditExit();
    void NkNumEditExit();

protected:
    // Builds the two groups, GroupHeight pixels each, in a dialog of Width x Height pixels
    // (bottom panel included); the descendant adds the fields.
    TLoadsForm(QWidget* Parent, int Width, int Height, int GroupHeight);

    // One row of a group: label, field and unit label at row Row, Column pixels right of the
    // group's first column.
    TNumEdit* AddField(QGroupBox* Group, int Row, const QString& Label, const QString& Unit, TIndexLabel*& IndexLabel,
                       QLabel*& UnitLabel, const char* Name, int Column = 0);
    // A label caption with the subscript placeholder filled.
    static QString WithIndex(const QString& Caption, const QString& IndexText);
    // A working value takes the field's number times Scale only when that differs, so a field
    // left with the value it shows stores nothing new.
    static void TakeScaled(const TNumEdit& Edit, double Scale, double& Value);

    // Every field of the dialog, in the order OK checks them.
    std::vector<TNumEdit*> Fields;

private:
    int FullClientHeight = 0;
};

class TBeamLoadsForm : public TLoadsForm
{
    Q_OBJECT
public:
    explicit TBeamLoadsForm(QWidget* Parent = nullptr);

    void SetLoads(const TLoads& Loads, uint8_t Category, uint16_t CharacteristicPictureId, uint16_t DesignPictureId,
                  const QString& IndexText) override;
    void StoreInto(TLoads& Loads) const override;

    double Vd = 0; // N
    double Md = 0; // N·mm
    double Vk = 0; // N
    double Mk = 0; // N·mm

    TIndexLabel* VdIndexLabel = nullptr;
    TNumEdit* VdNumEdit = nullptr;
    QLabel* VdUnitLabel = nullptr;
    TIndexLabel* MdIndexLabel = nullptr;
    TNumEdit* MdNumEdit = nullptr;
    QLabel* MdUnitLabel = nullptr;
    TIndexLabel* VkIndexLabel = nullptr;
    TNumEdit* VkNumEdit = nullptr;
    QLabel* VkUnitLabel = nullptr;
    TIndexLabel* MkIndexLabel = nullptr;
    TNumEdit* MkNumEdit = nullptr;
    QLabel* MkUnitLabel = nullptr;

protected:
    // A dialog of Width x Height pixels whose groups are GroupHeight high, with the six fields
    // FieldColumn pixels right of the first column; a descendant adds its own.
    TBeamLoadsForm(QWidget* Parent, int Width, int Height, int GroupHeight, int FieldColumn);
};

// The column of the groups where the right member's fields of the two-member dialog begin;
// the picture stands left of it.
inline constexpr int MendritFieldColumn = 376;

// The loads of a joint of two members: the left member's N, V and M (subscript L) beside the
// right member's (subscript P), design and characteristic, in one dialog.
class TMendritLoadsForm : public TBeamLoadsForm
{
    Q_OBJECT
public:
    explicit TMendritLoadsForm(QWidget* Parent = nullptr);

    // The inherited loads, the design labels with IndexText, and the left member's forces
    // when Loads is a TMendritLoads (else 0).
    void SetLoads(const TLoads& Loads, uint8_t Category, uint16_t CharacteristicPictureId, uint16_t DesignPictureId,
                  const QString& IndexText) override;
    // The twelve forces; the left ones only into a TMendritLoads.
    void StoreInto(TLoads& Loads) const override;

    double NdL = 0; // N
    double VdL = 0; // N
    double MdL = 0; // N·mm
    double NkL = 0; // N
    double VkL = 0; // N
    double MkL = 0; // N·mm

    TIndexLabel* NdLIndexLabel = nullptr;
    TNumEdit* NdLNumEdit = nullptr;
    QLabel* NdLUnitLabel = nullptr;
    TIndexLabel* VdLIndexLabel = nullptr;
    TNumEdit* VdLNumEdit = nullptr;
    QLabel* VdLUnitLabel = nullptr;
    TIndexLabel* MdLIndexLabel = nullptr;
    TNumEdit* MdLNumEdit = nullptr;
    QLabel* MdLUnitLabel = nullptr;
    TIndexLabel* NkLIndexLabel = nullptr;
    TNumEdit* NkLNumEdit = nullptr;
    QLabel* NkLUnitLabel = nullptr;
    TIndexLabel* VkLIndexLabel = nullptr;
    TNumEdit* VkLNumEdit = nullptr;
    QLabel* VkLUnitLabel = nullptr;
    TIndexLabel* MkLIndexLabel = nullptr;
    TNumEdit* MkLNumEdit = nullptr;
    QLabel* MkLUnitLabel = nullptr;
};

} // namespace ui
