#include "ElementConnectionFrame.h"

#include <QGroupBox>

#include "BoltsWeldsFrame.h"

namespace ui {

TElementConnectionFrame::TElementConnectionFrame(QWidget* Parent) : TVedoFrame(Parent)
{
}

QList<TBoltsWeldsFrame*> TElementConnectionFrame::NearBoltFrames() const
{
    QList<TBoltsWeldsFrame*> Frames = findChildren<TBoltsWeldsFrame*>(Qt::FindDirectChildrenOnly);
    for (QGroupBox* Box : findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly))
        Frames += Box->findChildren<TBoltsWeldsFrame*>(Qt::FindDirectChildrenOnly);
    return Frames;
}

QList<TBoltsWeldsFrame*> TElementConnectionFrame::OwnedBoltFrames() const
{
    QList<TBoltsWeldsFrame*> Owned;
    for (TBoltsWeldsFrame* Frame : findChildren<TBoltsWeldsFrame*>())
    {
        const QObject* Up = Frame->parent();
        while (Up && Up != this && !qobject_cast<const TElementConnectionFrame*>(Up))
            Up = Up->parent();
        if (Up == this)
            Owned += Frame;
    }
    return Owned;
}

void TElementConnectionFrame::SetCode(uint8_t ACode)
{
    if (ACode == Code)
        return;
    Code = ACode;
    for (TBoltsWeldsFrame* Frame : NearBoltFrames())
        Frame->SetCode(ACode);
}

void TElementConnectionFrame::SetCategory(uint8_t ACategory)
{
    if (ACategory == Category)
        return;
    Category = ACategory;
    for (TBoltsWeldsFrame* Frame : NearBoltFrames())
        Frame->SetCategory(ACategory);
}

void TElementConnectionFrame::ShowBoltsGroups()
{
    for (TBoltsWeldsFrame* Frame : OwnedBoltFrames())
        Frame->ShowBoltsGroup();
}

void TElementConnectionFrame::ApplyLanguage(int NewLanguage)
{
    // Every call captions: the first one, in Polish, replaces the built-in texts too.
    Language = NewLanguage;
    for (TBoltsWeldsFrame* Frame : NearBoltFrames())
        Frame->ApplyLanguage(NewLanguage);
}

void TElementConnectionFrame::SetSkinStyle(int Style)
{
    if (Style == SkinStyle)
        return;
    TVedoFrame::SetSkinStyle(Style);
}

} // namespace ui
