// TTubeFrame: the input frame of Vozu's main window. It edits the joint type and the leading
// parameter of the node geometry with the eccentricity, and brings one of two inline frames
// to the front by its tabs: the chord and post (TChordFrame) or the braces (TBarsFrame).
#pragma once

#include <cstdint>

#include "ConnectionFrame.h"

class QGroupBox;
class QLabel;
class QRadioButton;
class QStackedWidget;
class QTabBar;
class TTube;

namespace ui {
class TIndexLabel;
class TNumEdit;
} // namespace ui

namespace vozu {

class TBarsFrame;
class TChordFrame;
class TPictureComboBox;

// The leading parameters a joint type offers (K: e0, g, θ1, θ2; N: e0, g2, θ2; type 5:
// all); X, Y, T and 6 keep whatever is stored.
bool OffersLeadParameter(uint8_t JointType, uint8_t Lead);

class TTubeFrame : public ui::TConnectionFrame
{
    Q_OBJECT
public:
    explicit TTubeFrame(QWidget* Parent = nullptr);

    TTube* Joint = nullptr; // not owned; also the base frame's connection
    uint8_t ShownType = 9;
    uint8_t ShownLead = 6;
    uint16_t e0ImageId = 0;

    void SetConnection(TConnection* AConnection) override;
    void ShowConnection() override;
    void ApplyLanguage(int NewLanguage) override;
    // 871 for the chord tab, 872 for the braces tab.
    int HelpContext() const override;

    void TypeComboBoxChange();
    void SetJointType(uint8_t Type);
    void LeadRadioButtonClick(uint8_t Value);
    void e0NumEditExit();
    void MainTabControlChange(int Tab);

    // After any change of the node geometry: e0, g, g1 and g2 shown from the joint, the
    // overlap rule of the type, the drawing asked to redraw.
    void ShowGeometry();
    // Exactly the edit of the leading parameter enabled among e0, θ1, θ2, g, g1, g2.
    void EnableLeadingEdits();

    TPictureComboBox* TypeComboBox = nullptr;
    QGroupBox* LeadParametersGroupBox = nullptr;
    // Values 0 to 5: e0, g, g1, g2, θ1, θ2.
    QRadioButton* LeadRadioButton[6] = {};
    ui::TIndexLabel* LeadIndexLabel[6] = {};
    QLabel* e0EccenctricityLabel = nullptr;
    ui::TIndexLabel* e0ValueIndexLabel = nullptr;
    ui::TNumEdit* e0NumEdit = nullptr;
    QLabel* e0Image = nullptr;
    QTabBar* MainTabControl = nullptr;
    QStackedWidget* Pages = nullptr;
    TChordFrame* ChordFrame = nullptr;
    TBarsFrame* BarsFrame = nullptr;

    QRadioButton* e0EccentrityRadioButton() const { return LeadRadioButton[0]; }
    QRadioButton* gSpaceRadioButton() const { return LeadRadioButton[1]; }
    QRadioButton* g1SpaceRadioButton() const { return LeadRadioButton[2]; }
    QRadioButton* g2SpaceRadioButton() const { return LeadRadioButton[3]; }
    QRadioButton* AngleQ1RadioButton() const { return LeadRadioButton[4]; }
    QRadioButton* AngleQ2RadioButton() const { return LeadRadioButton[5]; }

private:
    bool Showing = false;
    void ShowLeadControls(uint8_t Type);
    // Derives the node geometry; a refusal is one message and the stored values stay.
    void Derive();
};

} // namespace vozu
