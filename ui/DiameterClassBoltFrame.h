// TDiameterClassBoltFrame: the bolt of a joint -- standard, property class, diameter, shear
// plane, or a user bolt from the user-bolt table. Every choice is written into the bound bolt
// at once.
#pragma once

#include <QPixmap>
#include <QString>
#include <cstdint>
#include <functional>

#include "VedoFrame.h"

class QComboBox;
class QLabel;
class QPushButton;
class TBolt;

namespace ui {

// The class names of a standard of the list: 0 PN-90/B-03200 (class indices 0-9), 1 EN
// 1993-1-8 (class indices 10-16).
QStringList BoltClassNames(uint8_t Standard);
// The item of the standard list for a class index: 0 up to 9, 2 above 16, 1 otherwise.
int BoltStandardItem(uint8_t ClassIndex);

class TDiameterClassBoltFrame : public TVedoFrame
{
    Q_OBJECT
public:
    explicit TDiameterClassBoltFrame(QWidget* Parent = nullptr);

    // The bolt edited (not owned).
    TBolt* Bolt = nullptr;
    // Runs after every change the user makes to the bolt; may be empty.
    std::function<void()> ChangeNotification;
    // Where the user-bolt dialog opens its database; empty: the user's data folder.
    QString UserDatabasePath;

    // Binds Bolt and fills the lists from it without running their change handlers.
    void SetBolt(TBolt* ABolt);
    void UpdateControls() override;
    // Refills the class list with the classes of Standard (0 PN-90, 1 EN).
    void FillClassList(uint8_t Standard);
    // Picture 959 with the bolt's name and diameter becomes the face of UserBoltsBitBtn.
    void DrawUserBoltGlyph();
    const QPixmap& UserBoltGlyph() const { return FGlyph; }
    void ApplyLanguage(int NewLanguage) override;

    // The hint of ClassBoltsLabel: the two strengths of the bolt with their unit.
    QString ClassHint() const;

    // The user's choices (connected to `activated`; code that sets an index calls them itself
    // where the frame wants the handler to run).
    void TypeBoltsComboBoxChange();
    void DiameterComboBoxChange();
    void BoltsClassComboBoxChange();
    void ShearPartComboBoxChange();
    void UserBoltsBitBtnClick();

    QLabel* TypeLabel = nullptr;
    QComboBox* TypeBoltsComboBox = nullptr;
    QLabel* ClassBoltsLabel = nullptr;
    QComboBox* BoltsClassComboBox = nullptr;
    QLabel* TittleDiamterLabel = nullptr;
    QLabel* dLabel = nullptr;
    QComboBox* DiameterComboBox = nullptr;
    QPushButton* UserBoltsBitBtn = nullptr;
    QLabel* ShearPartLabel = nullptr;
    QComboBox* ShearPartComboBox = nullptr;

private:
    void SelectStandard();
    void SelectClassByName();
    void Notify();

    QPixmap FGlyph;
    bool Captioned = false;
};

} // namespace ui
