#include "PrefColors.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "DialogStrings.h"
#include "DrawColors.h"
#include "Services.h"
#include "Skins.h"

namespace ui {

namespace {

// The bolts label has no string of the Windows programs; this one follows the language.
constexpr uint16_t BoltsLabelId = 60030;

QString Caption(uint16_t Id, const QString& BuiltIn)
{
    const QString Text = LoadDialogString(Id);
    return Text.isEmpty() ? BuiltIn : Text;
}

QString Pair(uint16_t First, uint16_t Second, const QString& BuiltIn)
{
    const QString A = LoadDialogString(First);
    const QString B = LoadDialogString(Second);
    return A.isEmpty() || B.isEmpty() ? BuiltIn : QString("%1, %2").arg(A, B);
}

// A swatch that picks into Field and repaints itself.
TColorSwatch* Swatch(QWidget* Parent, int32_t* Field)
{
    auto* S = new TColorSwatch(Parent);
    S->OnClick = [S, Field] {
        PickSwatchColor(S, *Field);
        S->SetColor(*Field);
    };
    return S;
}

void AddRow(QGridLayout* Grid, int Row, QLabel* Label, TColorSwatch* Swatch)
{
    Grid->addWidget(Label, Row, 0);
    Grid->addWidget(Swatch, Row, 1);
}

} // namespace

TColorSwatch::TColorSwatch(QWidget* Parent) : QFrame(Parent)
{
    setFrameShape(QFrame::Box);
    setFixedSize(40, 18);
    setCursor(Qt::PointingHandCursor);
}

void TColorSwatch::SetColor(int32_t AColor)
{
    Color = AColor;
    update();
}

QColor TColorSwatch::PaintedColor() const
{
    return isEnabled() ? ToQColor(Color) : palette().color(QPalette::Button);
}

void TColorSwatch::paintEvent(QPaintEvent* Event)
{
    {
        QPainter Painter(this);
        Painter.fillRect(rect(), PaintedColor());
    }
    QFrame::paintEvent(Event);
}

void TColorSwatch::mouseReleaseEvent(QMouseEvent* Event)
{
    if (Event->button() == Qt::LeftButton && rect().contains(Event->position().toPoint()) && OnClick)
        OnClick();
    QFrame::mouseReleaseEvent(Event);
}

void PickSwatchColor(QWidget* Parent, int32_t& Colour)
{
    if (const std::optional<QColor> Picked = CurrentServices().PickColor(Parent, ToQColor(Colour)))
        Colour = FromQColor(*Picked);
}

// ------------------------------------------------------------------------------------------ 2D

TColorsFrame::TColorsFrame(QWidget* Parent) : QWidget(Parent)
{
    auto* Layout = new QVBoxLayout(this);
    auto* Top = new QGridLayout;
    BackgroundLabel = new QLabel(QStringLiteral("Tło"), this);
    BorderLabel = new QLabel(QStringLiteral("Krawędzie"), this);
    DimensionsLabel = new QLabel(QStringLiteral("Wymiary"), this);
    TextLabel = new QLabel(QStringLiteral("Teksty"), this);
    // Each swatch has its own handler, bound to its own colour.
    BackGroundImage = Swatch(this, &BackgroundColor);
    BorderImage = Swatch(this, &BorderColor);
    DimensionsImage = Swatch(this, &DimensionsColor);
    TextImage = Swatch(this, &TextColor);
    AddRow(Top, 0, BackgroundLabel, BackGroundImage);
    AddRow(Top, 1, BorderLabel, BorderImage);
    AddRow(Top, 2, DimensionsLabel, DimensionsImage);
    AddRow(Top, 3, TextLabel, TextImage);
    Top->setColumnStretch(2, 1);
    Layout->addLayout(Top);

    IsSolidCheckBox = new QCheckBox(QStringLiteral("Wypełnienie"), this);
    Layout->addWidget(IsSolidCheckBox);
    ColorsGroupBox = new QGroupBox(this);
    auto* Grid = new QGridLayout(ColorsGroupBox);
    MainLabel = new QLabel(QStringLiteral("Słup, Podciąg"), ColorsGroupBox);
    ProfilesLabel = new QLabel(QStringLiteral("Belka, Pręt"), ColorsGroupBox);
    PlatesLabel = new QLabel(QStringLiteral("Blachy"), ColorsGroupBox);
    WeldsLabel = new QLabel(QStringLiteral("Spoiny"), ColorsGroupBox);
    BoltsLabel = new QLabel(QStringLiteral("Śruby"), ColorsGroupBox);
    MainImage = Swatch(ColorsGroupBox, &MainColor);
    ProfilesImage = Swatch(ColorsGroupBox, &ProfilesColor);
    PlatesImage = Swatch(ColorsGroupBox, &PlatesColor);
    WeldsImage = Swatch(ColorsGroupBox, &WeldsColor);
    BoltsImage = Swatch(ColorsGroupBox, &BoltsColor);
    AddRow(Grid, 0, MainLabel, MainImage);
    AddRow(Grid, 1, ProfilesLabel, ProfilesImage);
    AddRow(Grid, 2, PlatesLabel, PlatesImage);
    AddRow(Grid, 3, WeldsLabel, WeldsImage);
    AddRow(Grid, 4, BoltsLabel, BoltsImage);
    Grid->setColumnStretch(2, 1);
    Layout->addWidget(ColorsGroupBox);
    Layout->addStretch(1);

    connect(IsSolidCheckBox, &QCheckBox::toggled, this, [this](bool On) { SetFillEnabled(On); });
}

void TColorsFrame::ShowColors(const TDrawColors& Colors)
{
    BorderColor = Colors.BorderColor;
    MainColor = Colors.MainColor;
    ProfilesColor = Colors.ProfilesColor;
    DimensionsColor = Colors.DimensionsColor;
    WeldsColor = Colors.WeldsColor;
    PlatesColor = Colors.PlatesColor;
    TextColor = Colors.TextColor;
    BackgroundColor = Colors.BackgroundColor;
    BoltsColor = Colors.BoltsColor;
    IsSolid = Colors.IsSolid;
    BackGroundImage->SetColor(BackgroundColor);
    BorderImage->SetColor(BorderColor);
    DimensionsImage->SetColor(DimensionsColor);
    TextImage->SetColor(TextColor);
    MainImage->SetColor(MainColor);
    ProfilesImage->SetColor(ProfilesColor);
    PlatesImage->SetColor(PlatesColor);
    WeldsImage->SetColor(WeldsColor);
    BoltsImage->SetColor(BoltsColor);
    IsSolidCheckBox->setChecked(IsSolid);
    SetFillEnabled(IsSolid);

    BackgroundLabel->setText(Caption(99, BackgroundLabel->text()));
    BorderLabel->setText(Caption(100, BorderLabel->text()));
    DimensionsLabel->setText(Caption(106, DimensionsLabel->text()));
    TextLabel->setText(Caption(101, TextLabel->text()));
    MainLabel->setText(Pair(46, 44, MainLabel->text()));
    ProfilesLabel->setText(Pair(45, 41, ProfilesLabel->text()));
    PlatesLabel->setText(Caption(43, PlatesLabel->text()));
    WeldsLabel->setText(Caption(105, WeldsLabel->text()));
    BoltsLabel->setText(Caption(BoltsLabelId, BoltsLabel->text()));
    IsSolidCheckBox->setText(Caption(102, IsSolidCheckBox->text()));
}

void TColorsFrame::ReadBack(TDrawColors& Colors) const
{
    Colors.BorderColor = BorderColor;
    Colors.MainColor = MainColor;
    Colors.ProfilesColor = ProfilesColor;
    Colors.DimensionsColor = DimensionsColor;
    Colors.WeldsColor = WeldsColor;
    Colors.PlatesColor = PlatesColor;
    Colors.TextColor = TextColor;
    Colors.BackgroundColor = BackgroundColor;
    Colors.BoltsColor = BoltsColor;
    Colors.IsSolid = IsSolid;
}

void TColorsFrame::SetFillEnabled(bool Fill)
{
    IsSolid = Fill;
    for (QWidget* Child : ColorsGroupBox->findChildren<QWidget*>())
        Child->setEnabled(Fill);
}

// ------------------------------------------------------------------------------------------ 3D

TColorsBaseFrame::TColorsBaseFrame(QWidget* Parent) : TVedoFrame(Parent)
{
    auto* Layout = new QVBoxLayout(this);
    auto* Top = new QGridLayout;
    BackgroundLabel = new QLabel(QStringLiteral("Tło"), this);
    BorderLabel = new QLabel(QStringLiteral("Krawędzie"), this);
    BackGroundImage = Swatch(this, &BackgroundColor);
    BorderImage = Swatch(this, &BordersColor);
    AddRow(Top, 0, BackgroundLabel, BackGroundImage);
    AddRow(Top, 1, BorderLabel, BorderImage);
    Top->setColumnStretch(3, 1);
    Layout->addLayout(Top);
    IsSolidCheckBox = new QCheckBox(QStringLiteral("Wypełnienie"), this);
    Layout->addWidget(IsSolidCheckBox);
    ColorsGroupBox = new QGroupBox(this);
    Grid = new QGridLayout(ColorsGroupBox);
    ProfilesLabel = new QLabel(QStringLiteral("Belka, Pręt"), ColorsGroupBox);
    PlatesLabel = new QLabel(QStringLiteral("Blachy"), ColorsGroupBox);
    WeldsLabel = new QLabel(QStringLiteral("Spoiny"), ColorsGroupBox);
    BoltsLabel = new QLabel(QStringLiteral("Śruby"), ColorsGroupBox);
    ProfilesImage = Swatch(ColorsGroupBox, &ProfilesColor);
    PlatesImage = Swatch(ColorsGroupBox, &PlatesColor);
    WeldsImage = Swatch(ColorsGroupBox, &WeldsColor);
    BoltsImage = Swatch(ColorsGroupBox, &BoltsColor);
    AddRow(Grid, 0, ProfilesLabel, ProfilesImage);
    AddRow(Grid, 1, PlatesLabel, PlatesImage);
    AddRow(Grid, 2, WeldsLabel, WeldsImage);
    AddRow(Grid, 3, BoltsLabel, BoltsImage);
    Grid->setColumnStretch(3, 1);
    Layout->addWidget(ColorsGroupBox);
    Layout->addStretch(1);

    connect(IsSolidCheckBox, &QCheckBox::toggled, this, [this](bool On) { SetFillEnabled(On); });
}

void TColorsBaseFrame::ShowColors3D(const TDrawBaseColors& Colors)
{
    IsSolid = Colors.IsSolid;
    BackgroundColor = Colors.BackgroundColor;
    BordersColor = Colors.BordersColor;
    ProfilesColor = Colors.ProfilesColor;
    PlatesColor = Colors.PlatesColor;
    WeldsColor = Colors.WeldsColor;
    BoltsColor = Colors.BoltsColor;
    BackGroundImage->SetColor(BackgroundColor);
    BorderImage->SetColor(BordersColor);
    ProfilesImage->SetColor(ProfilesColor);
    PlatesImage->SetColor(PlatesColor);
    WeldsImage->SetColor(WeldsColor);
    BoltsImage->SetColor(BoltsColor);
    IsSolidCheckBox->setChecked(IsSolid);
    SetFillEnabled(IsSolid);

    IsSolidCheckBox->setText(Caption(102, IsSolidCheckBox->text()));
    BackgroundLabel->setText(Caption(99, BackgroundLabel->text()));
    BorderLabel->setText(Caption(100, BorderLabel->text()));
    ProfilesLabel->setText(Pair(45, 41, ProfilesLabel->text()));
    PlatesLabel->setText(Caption(43, PlatesLabel->text()));
    WeldsLabel->setText(Caption(105, WeldsLabel->text()));
    BoltsLabel->setText(Caption(BoltsLabelId, BoltsLabel->text()));
}

void TColorsBaseFrame::ReadBack(TDrawBaseColors& Colors) const
{
    Colors.IsSolid = IsSolid;
    Colors.BackgroundColor = BackgroundColor;
    Colors.BordersColor = BordersColor;
    Colors.ProfilesColor = ProfilesColor;
    Colors.PlatesColor = PlatesColor;
    Colors.WeldsColor = WeldsColor;
    Colors.BoltsColor = BoltsColor;
}

void TColorsBaseFrame::SetFillEnabled(bool Fill)
{
    IsSolid = Fill;
    // Only the fill swatches of the group box; the edge swatches there stay usable.
    for (TColorSwatch* S : {ProfilesImage, PlatesImage, WeldsImage, BoltsImage})
        S->setEnabled(Fill);
    for (QLabel* L : {ProfilesLabel, PlatesLabel, WeldsLabel, BoltsLabel})
        L->setEnabled(Fill);
}

TColors3DFrame::TColors3DFrame(QWidget* Parent) : TColorsBaseFrame(Parent)
{
    ProfilesBorderImage = Swatch(ColorsGroupBox, &ProfilesBorderColor);
    PlatesBorderImage = Swatch(ColorsGroupBox, &PlatesBorderColor);
    WeldsBorderImage = Swatch(ColorsGroupBox, &WeldsBorderColor);
    BoltsBorderImage = Swatch(ColorsGroupBox, &BoltsBorderColor);
    Grid->addWidget(ProfilesBorderImage, 0, 2);
    Grid->addWidget(PlatesBorderImage, 1, 2);
    Grid->addWidget(WeldsBorderImage, 2, 2);
    Grid->addWidget(BoltsBorderImage, 3, 2);
}

void TColors3DFrame::ShowColors3D(const TDrawBaseColors& Colors)
{
    TColorsBaseFrame::ShowColors3D(Colors);
    if (const auto* Colors3D = dynamic_cast<const TDrawColors3D*>(&Colors))
    {
        ProfilesBorderColor = Colors3D->ProfilesBorderColor;
        PlatesBorderColor = Colors3D->PlatesBorderColor;
        WeldsBorderColor = Colors3D->WeldsBorderColor;
        BoltsBorderColor = Colors3D->BoltsBorderColor;
        ProfilesBorderImage->SetColor(ProfilesBorderColor);
        PlatesBorderImage->SetColor(PlatesBorderColor);
        WeldsBorderImage->SetColor(WeldsBorderColor);
        BoltsBorderImage->SetColor(BoltsBorderColor);
    }
}

void TColors3DFrame::ReadBack(TDrawBaseColors& Colors) const
{
    TColorsBaseFrame::ReadBack(Colors);
    if (auto* Colors3D = dynamic_cast<TDrawColors3D*>(&Colors))
    {
        Colors3D->ProfilesBorderColor = ProfilesBorderColor;
        Colors3D->PlatesBorderColor = PlatesBorderColor;
        Colors3D->WeldsBorderColor = WeldsBorderColor;
        Colors3D->BoltsBorderColor = BoltsBorderColor;
    }
}

} // namespace ui
