// The pages of the preferences dialog that edit numbers and switches: units of measure, the
// report sections, the design code with its partial factors, and the languages. Each page edits
// a working copy; the opener reads it back after OK.
#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <filesystem>

#include "VedoFrame.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TNotePreferences;
class TUnit;

namespace ui {

class TEditColor;
class TIndexLabel;
class TNumEdit;

// "1," followed by the digits 1 .. Decimals: how a number with that many decimals looks.
QString DecimalsSample(int Decimals);

enum TUnitsRow : int
{
    urDim = 0,
    urArea,
    urInteria,
    urForce,
    urMoment,
    urStress,
    urAngle,
    urRatio,
    urCount
};

class TUnitsFrame : public QWidget
{
    Q_OBJECT
public:
    explicit TUnitsFrame(QWidget* Parent = nullptr);

    // Not owned.
    TUnit* Units = nullptr;
    // Selects each row's unit and decimals from AUnits. The section-properties row shows the
    // section unit and decimals, the ones every second moment and modulus is printed with.
    void SetUnits(TUnit* AUnits);

    // Read back after OK: the list index (-1 for the ratio row) and the decimals of a row.
    int UnitIndex(TUnitsRow Row) const;
    int Decimals(TUnitsRow Row) const;

    QGroupBox* UnitsGroupBox = nullptr;
    std::array<QLabel*, urCount> Labels{};
    std::array<QComboBox*, urCount> ComboBoxes{}; // null for the ratio row
    std::array<QLabel*, urCount> StaticTexts{};
    std::array<QSpinBox*, urCount> UpDowns{};
};

class TNoteFrame : public QWidget
{
    Q_OBJECT
public:
    explicit TNoteFrame(QWidget* Parent = nullptr);

    // The working copy.
    bool IsProjectInfo = true;
    bool IsDraw = true;
    bool IsData = true;
    bool IsWarnings = true;
    bool IsLoads = true;
    bool IsResults = true;
    uint8_t DataType = 0; // 0 full, 1 short
    uint8_t WarningsType = 0;
    uint8_t ResultsType = 0;
    uint8_t Language = 0;
    std::filesystem::path NotesDir;

    void SetPreferences(const TNotePreferences& Preferences, TUnit* Units);
    // Writes the working copy into Preferences (all fields).
    void ReadBack(TNotePreferences& Preferences) const;

    // The report folder must be an absolute path; it is stored cleaned. Anything else throws
    // and the folder stays.
    void NoteFileEditExit();
    // The folder picker; a chosen folder fills the edit and is stored.
    void NoteFileBitBtnClick();

    QCheckBox* ProjectInfoCheckBox = nullptr;
    QCheckBox* DrawCheckBox = nullptr;
    QCheckBox* DataCheckBox = nullptr;
    QCheckBox* WarningsCheckBox = nullptr;
    QCheckBox* LoadsCheckBox = nullptr;
    QCheckBox* ResultsCheckBox = nullptr;
    QGroupBox* DataGroupBox = nullptr;
    QGroupBox* WarningsGroupBox = nullptr;
    QGroupBox* ResultsGroupBox = nullptr;
    QRadioButton* FullDataRadioButton = nullptr;
    QRadioButton* ShortDataRadioButton = nullptr;
    QRadioButton* FullWarningsRadioButton = nullptr;
    QRadioButton* ShortWarningsRadioButton = nullptr;
    QRadioButton* FullResultsRadioButton = nullptr;
    QRadioButton* ShortResultsRadioButton = nullptr;
    QLabel* NoteFileLabel = nullptr;
    TEditColor* NoteFileEdit = nullptr;
    QPushButton* NoteFileBitBtn = nullptr;
    TUnitsFrame* UnitsFrame = nullptr;

private:
    static void ShowVariants(QGroupBox* Box, bool Shown);
};

class TCodeFrame : public TVedoFrame
{
    Q_OBJECT
public:
    explicit TCodeFrame(QWidget* Parent = nullptr);

    // 3 matches no code, so the first SetCode always applies.
    uint8_t Code = 3;
    double GammaM0 = 1.0;
    double GammaM1 = 1.0;
    double GammaM2 = 1.25;
    double GammaM3 = 1.25;
    double GammaM3ser = 1.1;
    double GammaM5 = 1.0;
    double Gammak = 1.25;

    void SetPartialFactors(uint8_t ACode, double M0, double M1, double M2, double M3, double M3ser, double M5);
    void SetPartialFactorPN90(uint8_t ACode, double Gamma);
    // The EC3 panel shows exactly for code 1, the PN-90 panel exactly for code 0.
    void SetCode(uint8_t ACode);
    void CodeComboBoxChange();
    // Stores the language; the page has no texts of its own to change.
    void ApplyLanguage(int NewLanguage) override;

    QLabel* CodeLabel = nullptr;
    QComboBox* CodeComboBox = nullptr;
    QWidget* EC3Panel = nullptr;
    QWidget* PN90Panel = nullptr;
    TNumEdit* GammaM0NumEdit = nullptr;
    TNumEdit* GammaM1NumEdit = nullptr;
    TNumEdit* GammaM2NumEdit = nullptr;
    TNumEdit* GammaM3NumEdit = nullptr;
    TNumEdit* GammaM3serNumEdit = nullptr;
    TNumEdit* GammaM5NumEdit = nullptr;
    TNumEdit* gammakNumEdit = nullptr;
    // The resistance titles beside the factors, in the order M0/M1, M2, slip, M3, M3,ser, M5.
    std::array<QLabel*, 6> TitleLabels{};

private:
    void ShowFactors();
};

class TLanguagesFrame : public TVedoFrame
{
    Q_OBJECT
public:
    explicit TLanguagesFrame(QWidget* Parent = nullptr);

    // The work language is the inherited Language.
    uint8_t ReportLanguage = 0;

    // A work language outside {0, 1} becomes 0; a report language outside it is not taken.
    void SetLanguages(uint8_t WorkLanguage, uint8_t AReportLanguage);
    // Stores the work language and captions the page from the loaded dialog strings.
    void ApplyLanguage(int NewLanguage) override;

    QGroupBox* WorkGroupBox = nullptr;
    QGroupBox* PrintGroupBox = nullptr;
    QRadioButton* WorkPolishRadioButton = nullptr;
    QRadioButton* WorkEnglishRadioButton = nullptr;
    QRadioButton* PrintPolishRadioButton = nullptr;
    QRadioButton* PrintEnglishRadioButton = nullptr;
};

} // namespace ui
