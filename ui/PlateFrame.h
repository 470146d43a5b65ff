// TPlateFrame: the length, height, thickness and steel grade of one plate, with a picture of
// its dimensions.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>

#include "VedoFrame.h"

class QLabel;
class TPlate;

namespace ui {

class TIndexLabel;
class TMaterialUserFrame;
class TNumEdit;

class TPlateFrame : public TVedoFrame
{
    Q_OBJECT
public:
    explicit TPlateFrame(QWidget* Parent = nullptr);

    // Not owned; a frame bound to no plate must not be shown.
    TPlate* Plate = nullptr;
    uint16_t PictureId = 0;
    // Called after the length or the height changed; may be empty.
    std::function<void()> ChangeNotification;

    // Binds the plate and the notification, captions the labels with Suffix ("p": "l{p} =")
    // and binds the grade frame to the plate's material without strengths.
    virtual void SetPlate(uint16_t APictureId, TPlate* APlate, const QString& Suffix,
                          std::function<void()> OnChange);
    virtual void ShowPlate();
    // Another dimension picture for the bound plate (a frame that shows the same plate in
    // two layouts).
    void SetDimPicture(uint16_t APictureId);
    void ApplyLanguage(int NewLanguage) override;

    // Enables or disables the controls of the frame; the frame itself stays enabled, so a
    // program can still reach it.
    void SetFrameEnabled(bool Enabled);
    bool FrameEnabled() const { return FEnabled; }

    void LengthNumEditExit();
    void HeightNumEditExit();
    void ThickNumEditExit();

signals:
    // After a thickness was typed and stored (not while the frame shows the plate). The
    // thickness changes the strength band, not the drawing, so ChangeNotification is not
    // called for it; whoever shows the thickness elsewhere listens here.
    void ThicknessChanged(double Thickness);

public:
    TIndexLabel* lpIndexLabel = nullptr;
    TIndexLabel* hpIndexLabel = nullptr;
    TIndexLabel* tpIndexLabel = nullptr;
    TNumEdit* LengthNumEdit = nullptr;
    TNumEdit* HeightNumEdit = nullptr;
    TNumEdit* ThickNumEdit = nullptr;
    QLabel* DimImage = nullptr;
    TMaterialUserFrame* MaterialUserFrame = nullptr;

private:
    bool FEnabled = true;
};

} // namespace ui
