// TConnectionFrame: the root of a program's input frames. It edits the whole connection and
// hands the design code, the connection category and the language to its element frames.
#pragma once

#include <cstdint>
#include <functional>

#include "VedoFrame.h"

class QComboBox;
class QLabel;
class TConnection;

namespace ui {

// The element pages of the main frames are wider than the designed 460 pixels: every label,
// button and list of a page shows its whole text in both languages. The column right of the
// pages moves by the difference.
constexpr int DesignedPageWidth = 460;
constexpr int ElementPageWidth = 690;
constexpr int PageWidening = ElementPageWidth - DesignedPageWidth;

// Moves every direct child of Frame that stands right of the designed pages by PageWidening
// and widens Frame by as much.
void WidenForPages(QWidget& Frame);

class TConnectionFrame : public TVedoFrame
{
    Q_OBJECT
public:
    explicit TConnectionFrame(QWidget* Parent = nullptr);

    // Not owned; a frame bound to none must not be shown.
    TConnection* Connection = nullptr;
    uint8_t Code = 0; // 0 PN-90/B-03200, 1 EN 1993-1-8
    // 255 at start, so the first SetCategory always applies.
    uint8_t CategoryCache = 255;
    // The category of the list's first row: 0 for the bearing connections (A-C), 3 for the
    // rigid joints (D-F). The list's rows are CategoryBase, CategoryBase + 1, ...
    uint8_t CategoryBase = 0;
    // Set by the window: the drawing window, when it shows, draws the connection again. A
    // frame calls RequestRedraw after a change that the drawing shows at once.
    std::function<void()> RedrawRequested;
    void RequestRedraw()
    {
        if (RedrawRequested)
            RedrawRequested();
    }
    // The help page of the window's help button for what the frame shows now; 0 leaves the
    // choice to the program's table.
    virtual int HelpContext() const { return 0; }

    // Stores a changed category, writes it into the connection and hands it to the element
    // frames that are children of this frame.
    virtual void SetCategory(uint8_t Category);
    // Stores a changed code and hands it to the child element frames.
    virtual void SetCode(uint8_t ACode);
    // Binds the connection; descendants bind their element frames to its parts.
    virtual void SetConnection(TConnection* AConnection);
    // The category list shows the connection's category (the row Category - CategoryBase;
    // a category outside the list leaves the selection), the connection's own category is
    // applied (never the row's), and the child element frames show their bolt groups.
    virtual void ShowConnection();

    void ApplyLanguage(int NewLanguage) override;
    void SetSkinStyle(int Style) override;

    // The list's handler: SetCategory with the selected item.
    void CategoryComboBoxChange();

    QLabel* CategoryLabel = nullptr;
    QComboBox* CategoryComboBox = nullptr;
    // Shown only by the programs that import the forces of a node of a structural model.
    QLabel* NodeLabel = nullptr;
    QLabel* NodeNumberStaticText = nullptr;
};

} // namespace ui
