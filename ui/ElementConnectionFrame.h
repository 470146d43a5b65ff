// TElementConnectionFrame: the frame of one connected element (fin plate, angles, bracket
// ...). It hands the design code, the category and the language to its bolts-and-welds frames.
#pragma once

#include <QList>
#include <cstdint>

#include "VedoFrame.h"

namespace ui {

class TBoltsWeldsFrame;

class TElementConnectionFrame : public TVedoFrame
{
    Q_OBJECT
public:
    explicit TElementConnectionFrame(QWidget* Parent = nullptr);

    // Both start at 0, the start values of the bolt frames.
    uint8_t Code = 0;
    uint8_t Category = 0;

    // A changed code or category goes to the bolt frames that lie directly in this frame or
    // directly in one of its group boxes; deeper ones belong to their own panels.
    virtual void SetCode(uint8_t ACode);
    virtual void SetCategory(uint8_t ACategory);
    // Every bolt frame this frame owns shows its group: every one below it that lies in no
    // other element frame.
    virtual void ShowBoltsGroups();

    void ApplyLanguage(int NewLanguage) override;
    void SetSkinStyle(int Style) override;

    // The bolt frames SetCode, SetCategory and ApplyLanguage reach.
    QList<TBoltsWeldsFrame*> NearBoltFrames() const;
    // The bolt frames ShowBoltsGroups reaches.
    QList<TBoltsWeldsFrame*> OwnedBoltFrames() const;
};

} // namespace ui
