// The window with the rotatable 3D model of a connection. A scene builder fills it through the
// adders before it is shown; the user turns, pans, zooms and spins the view. Everything but
// the drawing area works without a GL context: on the offscreen platform, or when no context
// can be made, a message takes the area's place and the window still opens with its buttons.
#pragma once

#include <QDialog>
#include <QOpenGLWidget>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "DrawColors.h"
#include "DrawElement.h"
#include "OutlineFont.h"
#include "ViewState.h"

class QLabel;
class QPushButton;
class QTimer;
class QToolButton;

namespace ui {
class TASLink;
}

namespace ui::draw3d {
class TDrawPlate;
class TDrawStiffener;
class TDrawIRolledProfile3D;
class TDrawIRolledWebProfile3D;
class TDrawIWeldedProfile3D;
class TDrawTRolledProfile3D;
class TDrawTRolledWebProfile3D;
class TDrawTWeldedProfile3D;
class TDrawCRolledProfile3D;
class TDrawCRolledWebProfile3D;
class TDrawCWeldedProfile3D;
class TDrawLRolledProfile3D;
class TDrawRRolledProfile3D;
class TDrawRWeldedProfile3D;
class TDrawOProfile3D;
class TDrawProfile3D;
class TDrawBolt;
class TDrawWeld;
class TDrawText3D;
} // namespace ui::draw3d

namespace ui::glview {

class TOpenGLForm;

// The drawing area: GL only in initializeGL, resizeGL and paintGL; the mouse and the wheel
// change the form's view and ask for a repaint.
class TGLViewArea : public QOpenGLWidget
{
    Q_OBJECT

public:
    explicit TGLViewArea(TOpenGLForm& Form);
    ~TGLViewArea() override;

    // The context was made and is valid (after initializeGL).
    bool ContextValid() const { return Valid; }

signals:
    void ContextFailed();

protected:
    void initializeGL() override;
    void resizeGL(int W, int H) override;
    void paintGL() override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void wheelEvent(QWheelEvent* Event) override;
    bool event(QEvent* Event) override;

private:
    void ContextGoing();

    TOpenGLForm& Form;
    bool Valid = false;
};

class TOpenGLForm : public QDialog
{
    Q_OBJECT

public:
    explicit TOpenGLForm(QWidget* Owner = nullptr);
    ~TOpenGLForm() override;

    // Copies every colour and the fill switch; the background becomes ClearColor. No redraw.
    void SetColors(const TDrawColors3D& AColors);

    // Each adds one element coloured from Colors (where the element takes them) and returns
    // it, owned by the window. Non-finite arguments throw std::invalid_argument and add
    // nothing; zero and negative sizes are drawn degenerate.
    draw3d::TDrawPlate* AddPlate(double Thickness, double Length, double Width);
    // One snip for all four corners, or each corner's own (in the element's corner order).
    draw3d::TDrawStiffener* AddStiffener(double Width, double Height, double Thickness, double Snip);
    draw3d::TDrawStiffener* AddStiffener(double Width, double Height, double Thickness, double Snip1, double Snip2,
                                         double Snip3, double Snip4);
    draw3d::TDrawIRolledProfile3D* AddIRolled(double Height, double WebThickness, double Width,
                                              double TopFlangeThickness, double BottomFlangeThickness,
                                              double RootRadius, double ToeRadius, double Length);
    draw3d::TDrawIRolledWebProfile3D* AddIRolledWeb(double Height, double WebThickness, double Width,
                                                    double TopFlangeThickness, double BottomFlangeThickness,
                                                    double RootRadius, double Length);
    draw3d::TDrawIWeldedProfile3D* AddIWelded(double Height, double WebThickness, double Width,
                                              double TopFlangeThickness, double BottomFlangeThickness,
                                              double Length);
    draw3d::TDrawTRolledProfile3D* AddTRolled(double Height, double WebThickness, double Width,
                                              double FlangeThickness, double RootRadius, double ToeRadius,
                                              double Length);
    draw3d::TDrawTRolledWebProfile3D* AddTRolledWeb(double Height, double WebThickness, double Width,
                                                    double FlangeThickness, double RootRadius, double Length);
    draw3d::TDrawTWeldedProfile3D* AddTWelded(double Height, double WebThickness, double Width,
                                              double FlangeThickness, double Length);
    draw3d::TDrawCRolledProfile3D* AddCRolled(double Height, double WebThickness, double Width,
                                              double TopFlangeThickness, double BottomFlangeThickness,
                                              double RootRadius, double ToeRadius, double Length);
    draw3d::TDrawCRolledWebProfile3D* AddCRolledWeb(double Height, double WebThickness, double Width,
                                                    double TopFlangeThickness, double BottomFlangeThickness,
                                                    double RootRadius, double Length);
    draw3d::TDrawCWeldedProfile3D* AddCWelded(double Height, double WebThickness, double Width,
                                              double TopFlangeThickness, double BottomFlangeThickness,
                                              double Length);
    draw3d::TDrawLRolledProfile3D* AddLRolled(double Height, double VerticalLegThickness, double Width,
                                              double HorizontalLegThickness, double RootRadius, double ToeRadius,
                                              double Length);
    draw3d::TDrawRRolledProfile3D* AddRRolled(double Height, double SideWallThickness, double Width,
                                              double WallThickness, double OuterRadius, double InnerRadius,
                                              double Length);
    draw3d::TDrawRWeldedProfile3D* AddRWelded(double Height, double SideWallThickness, double Width,
                                              double WallThickness, double Length);
    draw3d::TDrawOProfile3D* AddTube(double Diameter, double WallThickness, double Length);
    // The generic welded I: keeps its own blue fill and grey edges.
    draw3d::TDrawProfile3D* AddProfile(double Height, double WebThickness, double Width,
                                       double TopFlangeThickness, double BottomFlangeThickness, double Length);
    draw3d::TDrawBolt* AddBolt3D(double Diameter, double HeadHeight, double HeadSize, double Grip, double X,
                                 double Y, double Z);
    draw3d::TDrawWeld* AddWeld(double Throat, double Length);
    // Text is UTF-8; it draws with the window's outline font in its own grey.
    draw3d::TDrawText3D* AddText3D(const std::string& Text);

    size_t ElementCount() const { return Elements.size(); }
    // Throws std::out_of_range past the end.
    draw3d::TDrawElement* GetElement(size_t Index) const;
    // Takes over an element made outside the adders (the members that live beside their own
    // adders) and returns it.
    template <class T> T* AppendElement(std::unique_ptr<T> Element)
    {
        T* Raw = Element.get();
        Elements.push_back(std::move(Element));
        return Raw;
    }

    // One frame in the model-view matrix in force, for an area of W x H logical pixels: the
    // origin to the middle, the triad near the lower left corner (turned and spun with the
    // model, never panned or zoomed), then the model panned, turned, zoomed and spun.
    void RenderScene(draw3d::GLSink& Sink, double W, double H);
    // Arrows along +x (red), +y (green) and +z (blue) of length Length, labelled at their tips.
    static void DrawAxes(draw3d::GLSink& Sink, double Length, draw3d::GlyphSource* Font);

    // The view buttons and the spin buttons, as the panel calls them.
    void ApplyView(TViewPreset Preset);
    void PressSpin(uint8_t Axis);
    // One step of the spin timer.
    void Tick();

    TDrawColors3D Colors;
    std::array<float, 3> ClearColor{0, 0, 0};
    TViewState View;
    TOutlineFont Font;

    QWidget* TopPanel = nullptr;
    TASLink* wwwLink = nullptr;
    QToolButton* View3DXYZSpeedButton = nullptr;
    QToolButton* ViewXYSpeedButton = nullptr;
    QToolButton* ViewYZSpeedButton = nullptr;
    QToolButton* ViewXZSpeedButton = nullptr;
    QToolButton* RotateXSpeedButton = nullptr;
    QToolButton* RotateYSpeedButton = nullptr;
    QToolButton* RotateZSpeedButton = nullptr;
    QPushButton* CancelBitBtn = nullptr;
    QPushButton* HelpBitBtn = nullptr;
    QTimer* MainTimer = nullptr;
    // Exactly one of the two fills the client area.
    TGLViewArea* GLArea = nullptr;
    QLabel* MessageLabel = nullptr;

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    template <class T> T* Append(std::unique_ptr<T> Element);
    // Puts the message in the area's place (no context, or the platform has no GL).
    void ShowUnavailable();
    void LayOut();
    void Redraw();

    std::vector<std::unique_ptr<draw3d::TDrawElement>> Elements;
};

} // namespace ui::glview
