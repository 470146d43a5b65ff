// TVedoFrame: the base of the input frames. It carries the work language and the skin style
// of the window that holds it and passes the style on to its labels.
#pragma once

#include <QWidget>

namespace ui {

// Gives Style to everything below Root: every TIndexLabel gets it; a TVedoFrame gets its own
// SetSkinStyle and is not entered (it walks its own children); any other widget is entered, so
// a label or frame in a panel in a group box is reached as well.
void PassSkinStyle(QWidget& Root, int Style);

class TVedoFrame : public QWidget
{
    Q_OBJECT
public:
    explicit TVedoFrame(QWidget* Parent = nullptr);

    // 0 Polish, 1 English.
    int Language = 0;
    // A skin style (Skins.h).
    int SkinStyle = 0;

    // The base stores the language; descendants caption their controls from the dialog
    // strings and hand the language to their child frames.
    virtual void ApplyLanguage(int NewLanguage);
    // Stores the style and passes it to the labels and frames below.
    virtual void SetSkinStyle(int Style);
    // Descendants fill their controls from the object they edit.
    virtual void UpdateControls();
};

} // namespace ui
