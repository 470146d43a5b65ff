// The pieces the main input frames of the programs share: their layout around the base's
// category controls, the typical-connection button, the section buttons of the two members
// (the supporting member and the beam) with their hint and caption, the section editor opened
// over a member and the section it gives back, and the element list that leaves the letter d
// to the window.
#pragma once

#include <QListWidget>
#include <QPushButton>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QLabel;
class QStackedWidget;
class TProfile;
class TSteelMaterial;

namespace ui {

class TConnectionFrame;
class TJointEditProfileForm;
struct TProfilesExist;

// Lays out a main frame that places everything itself (the base's layout is dropped): Height
// px high, the base's category and node controls at the top of the right column (x 470), and
// the stacked place of the element frames at the left, which it returns.
QStackedWidget* PlaceMainFrame(TConnectionFrame& Frame, int Height);

// The typical-connection button (a bold "IW") and its label ("Baza") at the foot of the right
// column, their tops at Y; Label takes the label.
QPushButton* MakeTypicalButton(QWidget& Frame, int Y, QLabel*& Label);

// What a section hint names: a member's (the name the catalogue gives its dimensions, the web
// thickness, every value with its unit), a part's cut from a section, such as an angle (its
// own name, no web thickness, the bare values), or a truss bar's (its own name, no web
// thickness, every value with its unit).
enum class TSectionHintKind : uint8_t
{
    Member,
    Part,
    Bar,
};

// The hint of a section button: the string 42 and the name, the dimensions, the grade and its
// strengths (fd, Re, Rm for a PN-90 steel; fu, fy for an EN one), one per line. A member's
// name may be looked up in the catalogue, which stores it in Section and may throw
// CatalogueError.
QString SectionHint(TProfile& Section, TSectionHintKind Kind = TSectionHintKind::Member);
// The same hint with the program's own dimension lines (label and value in mm), each value
// with its unit or bare.
QString SectionHintText(const QString& Name, const std::vector<std::pair<QString, double>>& Dimensions,
                        TSteelMaterial* Material, bool WithUnit = true);

// A section button whose tooltip is built when it is asked for; a failing build shows its one
// message and no tooltip.
class TSectionHintButton : public QPushButton
{
    Q_OBJECT
public:
    using QPushButton::QPushButton;
    std::function<QString()> HintSource;

protected:
    bool event(QEvent* Event) override;
};

// The grade's name of a section; empty without a material.
QString GradeName(const TProfile& Section);

// The caption of a section button: the catalogue name and the grade. A name that cannot be
// looked up is shown as the section's own after one message on Owner.
QString SectionCaption(QWidget* Owner, TProfile& Section);

// A section as the section editor gives it back.
struct TEditedSection
{
    QString Name;
    uint8_t Series = 0;
    double H = 0, Tw = 0, Bf = 0, Tf = 0, Bf2 = 0, Tf2 = 0, R = 0, R1 = 0;

    static TEditedSection FromForm(const TJointEditProfileForm& Form);
    // Throws std::invalid_argument, before anything is written, when a dimension is not a
    // finite number.
    void CheckFinite() const;
    // Writes the section into Section; the material stays. The flange setters set both
    // flanges, so the second flange comes after them.
    void CopyTo(TProfile& Section) const;
};

// Opens the section editor over a member's section (its series, catalogue name, grade and
// height) with the families Exist allows, in SkinStyle. The form when it was accepted, else
// nullptr; Section is not changed.
// The grade the section editor shows (its material frame) taken into a section's material:
// the grade, its name and the strengths of the same code.
void TakeDialogGrade(TSteelMaterial& To, const TSteelMaterial& From);

std::unique_ptr<TJointEditProfileForm> EditMemberSection(QWidget* Owner, TProfile& Section,
                                                         const TProfilesExist& Exist, int SkinStyle);

// The element list of a main frame: its keyboard search skips the letter d, the window's key
// for copying the drawing (every row begins with "Do", so the search would move the row).
class TElementListBox : public QListWidget
{
    Q_OBJECT
public:
    using QListWidget::QListWidget;

protected:
    void keyPressEvent(QKeyEvent* Event) override;
};

} // namespace ui
