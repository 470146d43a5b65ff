// The section editor: the engineer picks the shape family, then a series (a catalogue of
// rolled sections in "Dane/" of the program folder, or the user's own sections kept in the
// table UserProfiles of the user database), then the section itself. The dialog works on its
// own copies of the dimensions; the opener reads SectionName, Series, H, Tw, Bf, Tf, Bf2, Tf2,
// R, R1 (and the material frame's grade for angles) after OK.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Catalogue.h"
#include "VedoBaseForm.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QSqlQueryModel;
class QTableView;
class QToolButton;
class TSteelMaterial;

namespace ui {

class TEditColor;
class TIndexLabel;
class TMaterialUserFrame;
class TNumEdit;
class UserDatabase;

// The shape families the opener allows, in the order of the family buttons.
struct TProfilesExist
{
    bool IProfiles = false;
    bool CProfiles = false;
    bool LProfiles = false;
    bool RProfiles = false;
    bool OProfiles = false;
    bool TProfiles = false;
    bool CCProfiles = false;
    bool LLProfiles = false;
};

// The family shown when none is.
inline constexpr uint8_t NoFamily = 8;
// The series shown when none is.
inline constexpr uint8_t NoSeries = 255;

// One entry of the type box: its caption and the series it shows.
struct TTypeEntry
{
    const char* Caption; // nullptr: the user entry (dialog string 119)
    uint8_t Series;
};

// The type-box entries of a family, the user entry last; empty past the families.
const std::vector<TTypeEntry>& TypeEntries(uint8_t Family);
// Whether Series holds the user's own sections.
bool IsUserSeries(uint8_t Series);

// The section properties of a user section (mm, mm2, mm4, mm3).
struct TUserSectionProperties
{
    double A = 0;
    double Jy = 0;
    double Jz = 0;
    double Wy = 0;
    double Wz = 0;
};
// The properties of the user series 26 (welded I), 46 (round tube: d = H, t = Tf) and 49
// (rectangular tube); nothing for the other series. A W over a zero height or width is 0.
std::optional<TUserSectionProperties> UserSectionProperties(uint8_t Series, double H, double B, double Tw,
                                                            double Tf);
// Why the dimensions of a user section cannot make a section, "" when they can.
QString UserSectionInconsistency(uint8_t Series, double H, double B, double Tw, double Tf);

class TJointEditProfileForm : public TVedoBaseForm
{
    Q_OBJECT
public:
    // The dialog for a member's section. H is not used. DatabasePath "" opens the user
    // database in the user's data folder.
    static std::unique_ptr<TJointEditProfileForm> CreateForMember(QWidget* Owner, const TProfilesExist& Exist,
                                                                  uint8_t Series, const QString& Name,
                                                                  const TSteelMaterial& Material,
                                                                  uint8_t GradeIndex, double H,
                                                                  const QString& DatabasePath = QString());
    // The dialog for an angle; the three dimensions are not used. A series outside 27..49
    // applies no family.
    static std::unique_ptr<TJointEditProfileForm> CreateForAngles(QWidget* Owner, const TProfilesExist& Exist,
                                                                  uint8_t Series, const QString& Name,
                                                                  const TSteelMaterial& Material,
                                                                  uint8_t GradeIndex, double H, double B,
                                                                  double Tf,
                                                                  const QString& DatabasePath = QString());
    ~TJointEditProfileForm() override;

    // The result.
    QString SectionName = QStringLiteral("MyProfile");
    uint8_t Series = NoSeries;
    uint8_t Family = NoFamily;
    double H = 0;
    double Bf = 0;
    double Bf2 = 0;
    double Tf = 0;
    double Tf2 = 0;
    double Tw = 0;
    double R = 0;
    double R1 = 0;
    // The rows of the series' catalogue file; empty for a user series.
    std::optional<TCatalogue> CatalogueRows;
    // Shown in the material frame; the opener of an angle reads its grade and strengths.
    std::unique_ptr<TSteelMaterial> WorkMaterial;

    void SetCaptions();
    void ApplyLanguage(int Language) override;
    void ShowFamily(uint8_t NewFamily);
    void ShowSeries(uint8_t NewSeries);
    // Whether the type box shows its last (user) entry.
    bool UserMode() const;
    // Whether OK may close the dialog now; the refusal's text in Why.
    bool SectionChosen(QString* Why = nullptr) const;

    // The handlers.
    void IProfilesSpeedButtonClick(QToolButton* Button);
    void TypeSectionComboBoxChange();
    void HeightListBoxClick();
    void ProfilesDBGridCellClick();
    void NameEditColorExit();
    void hNumEditExit();
    void bf1NumEditExit();
    void tf1NumEditExit();
    void twNumEditExit();
    void AddBitBtnClick();
    void DeleteBitBtnClick();

    // The user sections listed now, and a click on row Row.
    bool GridAvailable() const { return FGridAvailable; }
    int RowCount() const;
    void SelectRow(int Row);
    qint64 SelectedId() const;

    void accept() override;

    QToolButton* IProfilesSpeedButton = nullptr;
    QToolButton* CProfilesSpeedButton = nullptr;
    QToolButton* LProfilesSpeedButton = nullptr;
    QToolButton* RProfilesSpeedButton = nullptr;
    QToolButton* OProfilesSpeedButton = nullptr;
    QToolButton* TProfilesSpeedButton = nullptr;
    QToolButton* CCProfilesSpeedButton = nullptr;
    QToolButton* LLProfilesSpeedButton = nullptr;
    QButtonGroup* FamilyButtons = nullptr;
    QLabel* TypeLabel = nullptr;
    QComboBox* TypeSectionComboBox = nullptr;
    QGroupBox* DimensionsGroupBox = nullptr;
    QLabel* SectionLabel = nullptr;
    QListWidget* HeightListBox = nullptr;
    QTableView* ProfilesDBGrid = nullptr;
    QLabel* NameLabel = nullptr;
    TEditColor* NameEditColor = nullptr;
    TIndexLabel* hIndexLabel = nullptr;
    TNumEdit* hNumEdit = nullptr;
    TIndexLabel* bf1IndexLabel = nullptr;
    TNumEdit* bf1NumEdit = nullptr;
    TIndexLabel* tf1IndexLabel = nullptr;
    TNumEdit* tf1NumEdit = nullptr;
    TIndexLabel* twIndexLabel = nullptr;
    TNumEdit* twNumEdit = nullptr;
    TIndexLabel* RIndexLabel = nullptr;
    TNumEdit* RNumEdit = nullptr;
    TIndexLabel* R1IndexLabel = nullptr;
    TNumEdit* R1NumEdit = nullptr;
    QLabel* ProfileImage = nullptr;
    QPushButton* AddBitBtn = nullptr;
    QPushButton* DeleteBitBtn = nullptr;
    QGroupBox* PropertiesGroupBox = nullptr;
    QLabel* ALabel = nullptr;
    QLabel* JyLabel = nullptr;
    QLabel* JzLabel = nullptr;
    QLabel* WyLabel = nullptr;
    QLabel* WzLabel = nullptr;
    QGroupBox* MaterialGroupBox = nullptr;
    TMaterialUserFrame* MaterialUserFrame = nullptr;

private:
    TJointEditProfileForm(QWidget* Owner, const TSteelMaterial& Material, uint8_t GradeIndex,
                          const QString& DatabasePath);
    void EnableFamilies(const TProfilesExist& Exist);
    void PressFamilyButton(uint8_t FamilyIndex);
    void SelectEntryOfSeries();
    void SetPicture(uint32_t Id);
    void ShowDimensions();
    void ShowUserMode(bool User);
    void ClearProperties();
    void UpdateOkButton();
    void CheckUserSection() const;
    bool OpenDatabase();
    bool Requery();
    void DatabaseMessage(const QString& Detail);

    QString FDatabasePath;
    std::unique_ptr<UserDatabase> Db;
    bool DatabaseTried = false;
    QSqlQueryModel* Model = nullptr;
    bool FGridAvailable = false;
};

} // namespace ui
