#include "VedoFrame.h"

#include "IndexLabel.h"

namespace ui {

void PassSkinStyle(QWidget& Root, int Style)
{
    for (QObject* Child : Root.children())
    {
        auto* Widget = qobject_cast<QWidget*>(Child);
        if (!Widget || Widget->isWindow())
            continue;
        if (auto* Label = qobject_cast<TIndexLabel*>(Widget))
            Label->SetSkinStyle(Style);
        else if (auto* Frame = qobject_cast<TVedoFrame*>(Widget))
            Frame->SetSkinStyle(Style);
        else
            PassSkinStyle(*Widget, Style);
    }
}

TVedoFrame::TVedoFrame(QWidget* Parent) : QWidget(Parent)
{
}

void TVedoFrame::ApplyLanguage(int NewLanguage)
{
    Language = NewLanguage;
}

void TVedoFrame::SetSkinStyle(int Style)
{
    SkinStyle = Style;
    PassSkinStyle(*this, Style);
}

void TVedoFrame::UpdateControls()
{
}

} // namespace ui
