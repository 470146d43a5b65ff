// The colour pages of the preferences dialog: the 2D drawing's colours and the 3D view's. Each
// colour is a swatch the user clicks to pick another; the pages edit working copies.
#pragma once

#include <QFrame>
#include <cstdint>
#include <functional>

#include "VedoFrame.h"

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class TDrawBaseColors;
class TDrawColors;
class TDrawColors3D;

namespace ui {

// A clickable rectangle filled with a colour; greyed (the button colour) while disabled.
class TColorSwatch : public QFrame
{
    Q_OBJECT
public:
    explicit TColorSwatch(QWidget* Parent = nullptr);
    int32_t Color = 0;
    void SetColor(int32_t AColor);
    // The colour the swatch paints now.
    QColor PaintedColor() const;
    std::function<void()> OnClick;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
};

// Opens the colour picker on Colour; a picked colour replaces it, a cancelled picker keeps it.
void PickSwatchColor(QWidget* Parent, int32_t& Colour);

class TColorsFrame : public QWidget
{
    Q_OBJECT
public:
    explicit TColorsFrame(QWidget* Parent = nullptr);

    // The working copy.
    int32_t BorderColor = 0;
    int32_t MainColor = 0;
    int32_t ProfilesColor = 0;
    int32_t DimensionsColor = 0;
    int32_t WeldsColor = 0;
    int32_t PlatesColor = 0;
    int32_t TextColor = 0;
    int32_t BackgroundColor = 0;
    int32_t BoltsColor = 0;
    bool IsSolid = true;

    void ShowColors(const TDrawColors& Colors);
    void ReadBack(TDrawColors& Colors) const;
    // Enables the swatches of the elements exactly while they are filled.
    void SetFillEnabled(bool Fill);

    TColorSwatch* BackGroundImage = nullptr;
    TColorSwatch* BorderImage = nullptr;
    TColorSwatch* DimensionsImage = nullptr;
    TColorSwatch* TextImage = nullptr;
    TColorSwatch* MainImage = nullptr;
    TColorSwatch* ProfilesImage = nullptr;
    TColorSwatch* PlatesImage = nullptr;
    TColorSwatch* WeldsImage = nullptr;
    TColorSwatch* BoltsImage = nullptr;
    QLabel* BackgroundLabel = nullptr;
    QLabel* BorderLabel = nullptr;
    QLabel* DimensionsLabel = nullptr;
    QLabel* TextLabel = nullptr;
    QLabel* MainLabel = nullptr;
    QLabel* ProfilesLabel = nullptr;
    QLabel* PlatesLabel = nullptr;
    QLabel* WeldsLabel = nullptr;
    QLabel* BoltsLabel = nullptr;
    QGroupBox* ColorsGroupBox = nullptr;
    QCheckBox* IsSolidCheckBox = nullptr;
};

class TColorsBaseFrame : public TVedoFrame
{
    Q_OBJECT
public:
    explicit TColorsBaseFrame(QWidget* Parent = nullptr);

    bool IsSolid = true;
    int32_t BackgroundColor = 0;
    int32_t BordersColor = 0;
    int32_t ProfilesColor = 0;
    int32_t PlatesColor = 0;
    int32_t WeldsColor = 0;
    int32_t BoltsColor = 0;

    virtual void ShowColors3D(const TDrawBaseColors& Colors);
    virtual void ReadBack(TDrawBaseColors& Colors) const;
    void SetFillEnabled(bool Fill);

    TColorSwatch* BackGroundImage = nullptr;
    TColorSwatch* BorderImage = nullptr;
    TColorSwatch* ProfilesImage = nullptr;
    TColorSwatch* PlatesImage = nullptr;
    TColorSwatch* WeldsImage = nullptr;
    TColorSwatch* BoltsImage = nullptr;
    QLabel* BackgroundLabel = nullptr;
    QLabel* BorderLabel = nullptr;
    QLabel* ProfilesLabel = nullptr;
    QLabel* PlatesLabel = nullptr;
    QLabel* WeldsLabel = nullptr;
    QLabel* BoltsLabel = nullptr;
    QGroupBox* ColorsGroupBox = nullptr;
    QCheckBox* IsSolidCheckBox = nullptr;

protected:
    QGridLayout* Grid = nullptr;
};

class TColors3DFrame : public TColorsBaseFrame
{
    Q_OBJECT
public:
    explicit TColors3DFrame(QWidget* Parent = nullptr);

    int32_t ProfilesBorderColor = 0;
    int32_t PlatesBorderColor = 0;
    int32_t WeldsBorderColor = 0;
    int32_t BoltsBorderColor = 0;

    // The base colours, then the four edge colours when Colors is a 3D colour set.
    void ShowColors3D(const TDrawBaseColors& Colors) override;
    void ReadBack(TDrawBaseColors& Colors) const override;

    TColorSwatch* ProfilesBorderImage = nullptr;
    TColorSwatch* PlatesBorderImage = nullptr;
    TColorSwatch* WeldsBorderImage = nullptr;
    TColorSwatch* BoltsBorderImage = nullptr;
};

} // namespace ui
