// TTypConnAnglesForm: the catalogue of typical web-angle connections. It reads the shipped,
// read-only database "TypConnAngles.sqlite" of the program folder, narrows its rows by code,
// bolt class and diameter, steel grade, beam type and section and minimum resistances, and
// shows the picture and the angle of the selected code. It only shows data: nothing goes back
// to the caller.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "TypConnQuery.h"
#include "VedoBaseForm.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSqlQueryModel;
class QTableView;

namespace ui {
class TIndexLabel;
class TNumEdit;
} // namespace ui

class TProfile;

namespace quorlin {

// The codes of the catalogue in their list order, each with its picture.
struct TTypicalCode
{
    const char* Code;
    uint16_t Picture;
};
const std::vector<TTypicalCode>& TypicalCodes();
// The picture of Code; nothing for a code outside the list.
std::optional<uint16_t> TypicalCodePicture(const QString& Code);

// The patterns the code list is filled from, by the bolt filters: each code that contains one
// of them is listed, in list order.
QStringList CodePatterns(bool ClassFilter, bool Class10_9, bool DiameterFilter, int DiameterMm);

// The beam types of the type list, their series and beam files.
struct TBeamType
{
    const char* Name;
    uint8_t Series;
    const char* File;
    bool Header; // the file's first line is a header
};
const std::vector<TBeamType>& BeamTypes();

// The section names of a beam file: the text before the first comma of each line, trimmed,
// CR stripped; the first line skipped when it is a header. Throws std::runtime_error naming
// the file when it cannot be read or lists no section.
QStringList ReadBeamNames(const QString& Path, bool Header);

// The database file name in the program folder.
inline constexpr const char* TypConnDatabaseName = "TypConnAngles.sqlite";

class TTypConnAnglesForm : public ui::TVedoBaseForm
{
    Q_OBJECT
public:
    // Opens the database at DatabasePath (read-only) and the beam lists of BeamFolder. A missing
    // file, or a database whose tables or columns do not read, gives one message naming the
    // file or table and nothing: the dialog does not open.
    static std::unique_ptr<TTypConnAnglesForm> Open(QWidget* Owner, const QString& DatabasePath,
                                                     const QString& BeamFolder);
    // The database and beam lists of the program folder.
    static QString DefaultDatabasePath();
    static QString DefaultBeamFolder();
    // The typical-connection command of the main frames: opens the catalogue in Language and
    // SkinStyle with its filters on Beam and shows it modally (through the services). It only
    // shows typical connections: nothing is copied back. A failure is one message on Owner.
    static void ShowForBeam(QWidget* Owner, const QString& DatabasePath, const QString& BeamFolder, int Language,
                            int SkinStyle, TProfile& Beam);
    ~TTypConnAnglesForm() override;

    // Presets the beam filters from the caller's beam (series of the catalogue, section name).
    void SelectBeamProfile(uint8_t Series, const QString& Name);
    void ApplyLanguage(int Language) override;

    // The filters as the last query used them.
    const typconn::TQueryFilters& Filters() const { return F; }
    QString SteelGrade() const { return QString::fromStdString(F.SteelGrade); }
    uint8_t BeamSeries = 0;
    QStringList BeamNames;
    // The picture CodeImage shows (0: none yet).
    uint16_t ShownPicture = 0;

    // The handlers.
    void SetCodeFilter(bool On);
    void SetBoltClassFilter(bool On);
    void SetDiameterFilter(bool On);
    void SetSteelFilter(bool On);
    void SetTypeFilter(bool On);
    void SetProfileFilter(bool On);
    void SetResistanceECFilter(bool On);
    void SetResistanceDINFilter(bool On);
    void CodeComboBoxChange();
    void TypeProfileComboBoxChange();
    void ProfileComboBoxChange();
    void FARdECNumEditExit(ui::TNumEdit* Edit);
    void DASTDBGridCellClick();
    void AboutBitBtnClick();
    void RunQuery();
    void ShowCodePicture(const QString& Code);
    void FillCodeList(const QStringList& Patterns, bool ClearFirst);
    void LoadBeamSeries(uint8_t Series);
    // The rows the grid shows.
    int RowCount() const;
    // Column Name of grid row Row.
    QVariant RowValue(int Row, const char* Name) const;

    QLabel* CodeImage = nullptr;
    QLabel* AngleLabel = nullptr;
    QGroupBox* FindParametersGroupBox = nullptr;
    QCheckBox* CodeCheckBox = nullptr;
    QComboBox* CodeComboBox = nullptr;
    QCheckBox* BoltClassCheckBox = nullptr;
    QWidget* BoltClassGroup = nullptr;
    QRadioButton* Class4_6RadioButton = nullptr;
    QRadioButton* Class10_9RadioButton = nullptr;
    QCheckBox* BoltDiameterCheckBox = nullptr;
    QWidget* BoltDiameterGroup = nullptr;
    QRadioButton* M16RadioButton = nullptr;
    QRadioButton* M20RadioButton = nullptr;
    QRadioButton* M24RadioButton = nullptr;
    QCheckBox* SteelClassCheckBox = nullptr;
    QWidget* SteelGroup = nullptr;
    QRadioButton* S235RadioButton = nullptr;
    QRadioButton* S355RadioButton = nullptr;
    QGroupBox* BeamGroupBox = nullptr;
    QCheckBox* TypeProfileCheckBox = nullptr;
    QComboBox* TypeProfileComboBox = nullptr;
    QCheckBox* ProfileCheckBox = nullptr;
    QComboBox* ProfileComboBox = nullptr;
    QCheckBox* FARdECCheckBox = nullptr;
    ui::TIndexLabel* FARdECIndexLabel = nullptr;
    ui::TNumEdit* FARdECNumEdit = nullptr;
    QLabel* FARdECUnitLabel = nullptr;
    QCheckBox* FARdDINCheckBox = nullptr;
    ui::TIndexLabel* FARdDINIndexLabel = nullptr;
    ui::TNumEdit* FARdDINNumEdit = nullptr;
    QLabel* FARdDINUnitLabel = nullptr;
    QTableView* DASTDBGrid = nullptr;
    ui::TNumEdit* hwiNumEdit = nullptr;
    ui::TNumEdit* ax0NumEdit = nullptr;
    ui::TNumEdit* ax1NumEdit = nullptr;
    ui::TNumEdit* az0NumEdit = nullptr;
    ui::TNumEdit* az1NumEdit = nullptr;
    ui::TNumEdit* euNumEdit = nullptr;
    QPushButton* AboutBitBtn = nullptr;

private:
    TTypConnAnglesForm(QWidget* Owner, const QString& ConnectionName, const QString& DatabasePath,
                       const QString& BeamFolder);
    void BuildControls();
    void ApplyBoltPatterns();
    void EnableGroup(bool Enabled, QWidget* Group);
    QString CurrentCode() const;
    // Shows the database error of Table once; false.
    bool DatabaseError(const QString& Table, const QString& Detail);
    void DisableEmptyResistanceFilters();

    typconn::TQueryFilters F;
    QString FConnectionName;
    QString FDatabasePath;
    QString FBeamFolder;
    std::unique_ptr<QSqlQueryModel> Model;
    std::vector<ui::TNumEdit*> GeometryEdits;
    // The type the type filter selects when it is switched on (HEA unless a caller's beam says).
    int TypeIndexOnSwitch = 0;
};

} // namespace quorlin
