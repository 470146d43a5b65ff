#include "OpenGLForm.h"

#include <GL/gl.h>

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QPushButton>
#include <QSurfaceFormat>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>
#include <stdexcept>

#include "ASLink.h"
#include "BuildSettings.h"
#include "CommonOpenGL.h"
#include "DialogStrings.h"
#include "DrawParts3D.h"
#include "DrawProfile3D.h"
#include "DrawSections3D.h"
#include "DrawText3D.h"
#include "ElementColours.h"
#include "GLProbe.h"
#include "Global.h"
#include "ImmediateSink.h"

namespace ui::glview {

using namespace ui::draw3d;

namespace {

constexpr int PanelHeight = 35;

void ApplySpin(GLSink& Sink, const TViewState& View)
{
    switch (View.SpinAxis) {
    case 1: Sink.Rotate(View.SpinX, 1, 0, 0); break;
    case 2: Sink.Rotate(View.SpinY, 0, 1, 0); break;
    case 3: Sink.Rotate(View.SpinZ, 0, 0, 1); break;
    default: break;
    }
}

void ApplyRotation(GLSink& Sink, const TViewState& View)
{
    Sink.Rotate(View.RotX, 1, 0, 0);
    Sink.Rotate(View.RotY, 0, 1, 0);
    Sink.Rotate(View.RotZ, 0, 0, 1);
}

} // namespace

// ---------------------------------------------------------------------------------------------

TGLViewArea::TGLViewArea(TOpenGLForm& AForm) : QOpenGLWidget(&AForm), Form(AForm)
{
    setFormat(ViewFormat());
}

TGLViewArea::~TGLViewArea()
{
    if (QOpenGLContext* Context = context()) {
        disconnect(Context, nullptr, this, nullptr);
        if (Valid) {
            makeCurrent();
            Form.Font.ReleaseLists();
            doneCurrent();
        }
    }
}

void TGLViewArea::ContextGoing()
{
    // The widget is moved to another window or closing: the lists die with the context and
    // are compiled again in the next one.
    makeCurrent();
    Form.Font.ReleaseLists();
    doneCurrent();
}

void TGLViewArea::initializeGL()
{
    QOpenGLContext* Context = context();
    Valid = Context && Context->isValid() && glGetString(GL_VERSION) != nullptr;
    if (!Valid) {
        emit ContextFailed();
        return;
    }
    connect(Context, &QOpenGLContext::aboutToBeDestroyed, this, &TGLViewArea::ContextGoing,
            Qt::UniqueConnection);

    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glShadeModel(GL_FLAT);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    const GLfloat Ambient[] = {0.4f, 0.4f, 0.4f, 1.0f};
    const GLfloat Diffuse[] = {0.7f, 0.7f, 0.7f, 1.0f};
    const GLfloat Specular[] = {0.9f, 0.9f, 0.9f, 1.0f};
    const GLfloat Position[] = {-50.0f, 100.0f, 100.0f, 0.0f};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, Ambient);
    glLightfv(GL_LIGHT0, GL_AMBIENT, Ambient);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, Diffuse);
    glLightfv(GL_LIGHT0, GL_SPECULAR, Specular);
    glLightfv(GL_LIGHT0, GL_POSITION, Position);
    glEnable(GL_LIGHT0);
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    glEnable(GL_COLOR_MATERIAL);
    const GLfloat MaterialSpecular[] = {0.6f, 0.6f, 0.6f, 1.0f};
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, MaterialSpecular);
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 80.0f);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_FALSE);
}

bool TGLViewArea::event(QEvent* Event)
{
    const bool Handled = QOpenGLWidget::event(Event);
    // Showing a sized widget in a real window makes the context and runs initializeGL; when
    // the context could not even be created, initializeGL never runs and there is no context.
    if (Event->type() == QEvent::Show && !Valid && !context() && !size().isEmpty() && window()->windowHandle())
        emit ContextFailed();
    return Handled;
}

void TGLViewArea::resizeGL(int, int)
{
    // The projection follows the size in paintGL, every frame.
}

void TGLViewArea::paintGL()
{
    if (!Valid) return;
    const double W = std::max(1, width());
    const double H = std::max(1, height());
    const qreal Ratio = devicePixelRatioF();
    glViewport(0, 0, static_cast<GLsizei>(W * Ratio), static_cast<GLsizei>(H * Ratio));
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // One model millimetre is one logical pixel; y grows upwards from the bottom edge at -H.
    glOrtho(0, W, -H, 0, -1500, 1500);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();

    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(Form.ClearColor[0], Form.ClearColor[1], Form.ClearColor[2], 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Blending would blend the destination alpha too and leave a translucent frame: the
    // cleared alpha of 1 is kept while the scene draws.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
    ImmediateSink Sink;
    Form.RenderScene(Sink, W, H);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void TGLViewArea::mousePressEvent(QMouseEvent* Event)
{
    const QPoint P = Event->position().toPoint();
    switch (Event->button()) {
    case Qt::LeftButton: Form.View.MouseDown(TMouseButton::Left, P.x(), P.y()); break;
    case Qt::MiddleButton: Form.View.MouseDown(TMouseButton::Middle, P.x(), P.y()); break;
    default: break;
    }
}

void TGLViewArea::mouseMoveEvent(QMouseEvent* Event)
{
    const QPoint P = Event->position().toPoint();
    if (Form.View.MouseMove(P.x(), P.y())) update();
}

void TGLViewArea::mouseReleaseEvent(QMouseEvent*) { Form.View.MouseUp(); }

void TGLViewArea::wheelEvent(QWheelEvent* Event)
{
    Form.View.Wheel(Event->angleDelta().y());
    update();
    Event->accept();
}

// ---------------------------------------------------------------------------------------------

TOpenGLForm::TOpenGLForm(QWidget* Owner) : QDialog(Owner)
{
    setObjectName("OpenGLForm");
    // The texts of the work language; the built-in Polish ones while no strings are loaded.
    const auto Text = [](uint16_t Id, const char* BuiltIn, const char* Argument = nullptr) {
        QString Result = LoadDialogString(Id);
        if (Result.isEmpty())
            Result = QString::fromUtf8(BuiltIn);
        return Argument ? Result.replace(QLatin1String("%s"), QString::fromUtf8(Argument)) : Result;
    };
    setWindowTitle(Text(60032, "Widok 3D"));
    resize(861, 650);
    setMinimumSize(650, 650);

    MainTimer = new QTimer(this);
    MainTimer->setInterval(100);
    connect(MainTimer, &QTimer::timeout, this, &TOpenGLForm::Tick);

    if (CanMakeContext()) {
        GLArea = new TGLViewArea(*this);
        GLArea->setObjectName("GLArea");
        connect(GLArea, &TGLViewArea::ContextFailed, this, &TOpenGLForm::ShowUnavailable, Qt::QueuedConnection);
    } else {
        ShowUnavailable();
    }

    TopPanel = new QWidget(this);
    TopPanel->setObjectName("TopPanel");
    TopPanel->setAutoFillBackground(true);
    auto* Row = new QHBoxLayout(TopPanel);
    Row->setContentsMargins(4, 1, 4, 1);
    Row->setSpacing(2);

    wwwLink = new TASLink(TopPanel);
    wwwLink->setObjectName("wwwLink");
    wwwLink->SetURLType(utHttp);
    ShowMakerLink(*wwwLink, MakerWebAddress());
    Row->addWidget(wwwLink);
    Row->addSpacing(8);

    auto SpeedButton = [&](const char* Name, const QString& Hint, const char* Picture) {
        auto* Button = new QToolButton(TopPanel);
        Button->setObjectName(Name);
        Button->setToolTip(Hint);
        Button->setFixedSize(33, 33);
        Button->setCursor(Qt::PointingHandCursor);
        Button->setAutoRaise(true);
        Button->setIcon(QIcon(QString(":/glview/%1.png").arg(Picture)));
        Button->setIconSize(QSize(24, 24));
        Row->addWidget(Button);
        return Button;
    };
    View3DXYZSpeedButton = SpeedButton("View3DXYZSpeedButton", Text(9360, "Rzut %s", "3D XYZ"), "view3d");
    ViewXYSpeedButton = SpeedButton("ViewXYSpeedButton", Text(9360, "Rzut %s", "XY"), "viewxy");
    ViewYZSpeedButton = SpeedButton("ViewYZSpeedButton", Text(9360, "Rzut %s", "YZ"), "viewyz");
    ViewXZSpeedButton = SpeedButton("ViewXZSpeedButton", Text(9360, "Rzut %s", "XZ"), "viewxz");
    Row->addSpacing(8);
    RotateXSpeedButton = SpeedButton("RotateXSpeedButton", Text(9361, "Ciągły obrót wokół osi %s", "X"), "spinx");
    RotateYSpeedButton = SpeedButton("RotateYSpeedButton", Text(9361, "Ciągły obrót wokół osi %s", "Y"), "spiny");
    RotateZSpeedButton = SpeedButton("RotateZSpeedButton", Text(9361, "Ciągły obrót wokół osi %s", "Z"), "spinz");
    Row->addStretch(1);

    connect(View3DXYZSpeedButton, &QToolButton::clicked, this, [this] { ApplyView(TViewPreset::View3DXYZ); });
    connect(ViewXYSpeedButton, &QToolButton::clicked, this, [this] { ApplyView(TViewPreset::ViewXY); });
    connect(ViewYZSpeedButton, &QToolButton::clicked, this, [this] { ApplyView(TViewPreset::ViewYZ); });
    connect(ViewXZSpeedButton, &QToolButton::clicked, this, [this] { ApplyView(TViewPreset::ViewXZ); });
    connect(RotateXSpeedButton, &QToolButton::clicked, this, [this] { PressSpin(1); });
    connect(RotateYSpeedButton, &QToolButton::clicked, this, [this] { PressSpin(2); });
    connect(RotateZSpeedButton, &QToolButton::clicked, this, [this] { PressSpin(3); });

    CancelBitBtn = new QPushButton(Text(129, "Zamknij"), TopPanel);
    CancelBitBtn->setObjectName("CancelBitBtn");
    CancelBitBtn->setAutoDefault(false);
    connect(CancelBitBtn, &QPushButton::clicked, this, &QDialog::reject);
    Row->addWidget(CancelBitBtn);

    // No help context belongs to this window: the button only shows its hint.
    HelpBitBtn = new QPushButton(TopPanel);
    HelpBitBtn->setObjectName("HelpBitBtn");
    HelpBitBtn->setAutoDefault(false);
    HelpBitBtn->setIcon(QIcon(LoadBitmap(BitmapLib.get(), 646)));
    HelpBitBtn->setToolTip(LoadDialogString(35));
    Row->addWidget(HelpBitBtn);

    LayOut();
}

TOpenGLForm::~TOpenGLForm()
{
    MainTimer->stop();
    // The area releases the glyph lists of the font in its context: before the font goes.
    delete GLArea;
    GLArea = nullptr;
}

void TOpenGLForm::ShowUnavailable()
{
    if (GLArea) GLArea->hide();
    if (!MessageLabel) {
        MessageLabel = new QLabel(LoadDialogString(60010), this);
        MessageLabel->setObjectName("MessageLabel");
        MessageLabel->setAlignment(Qt::AlignCenter);
        MessageLabel->setWordWrap(true);
    }
    MessageLabel->show();
    LayOut();
}

void TOpenGLForm::LayOut()
{
    // The area fills the client area and the panel lies over its top, so the model's centre
    // is the window's centre.
    if (GLArea) GLArea->setGeometry(rect());
    if (MessageLabel) MessageLabel->setGeometry(rect());
    if (TopPanel) {
        TopPanel->setGeometry(0, 0, width(), PanelHeight);
        TopPanel->raise();
    }
}

void TOpenGLForm::resizeEvent(QResizeEvent* Event)
{
    QDialog::resizeEvent(Event);
    LayOut();
}

void TOpenGLForm::Redraw()
{
    if (GLArea) GLArea->update();
}

void TOpenGLForm::SetColors(const TDrawColors3D& AColors)
{
    Colors.IsSolid = AColors.IsSolid;
    Colors.BackgroundColor = AColors.BackgroundColor;
    Colors.BordersColor = AColors.BordersColor;
    Colors.ProfilesColor = AColors.ProfilesColor;
    Colors.PlatesColor = AColors.PlatesColor;
    Colors.WeldsColor = AColors.WeldsColor;
    Colors.BoltsColor = AColors.BoltsColor;
    Colors.ProfilesBorderColor = AColors.ProfilesBorderColor;
    Colors.PlatesBorderColor = AColors.PlatesBorderColor;
    Colors.WeldsBorderColor = AColors.WeldsBorderColor;
    Colors.BoltsBorderColor = AColors.BoltsBorderColor;
    const TRGB Background = ColourBytes(Colors.BackgroundColor);
    ClearColor = {Background.R / 255.0f, Background.G / 255.0f, Background.B / 255.0f};
}

template <class T> T* TOpenGLForm::Append(std::unique_ptr<T> Element)
{
    T* Raw = Element.get();
    Elements.push_back(std::move(Element));
    return Raw;
}

TDrawPlate* TOpenGLForm::AddPlate(double Thickness, double Length, double Width)
{
    RequireFinite({Thickness, Length, Width}, "AddPlate");
    auto E = std::make_unique<TDrawPlate>(Thickness, Length, Width);
    PaintIn(*E, Colors.PlatesColor, Colors.PlatesBorderColor);
    return Append(std::move(E));
}

TDrawStiffener* TOpenGLForm::AddStiffener(double Width, double Height, double Thickness, double Snip)
{
    return AddStiffener(Width, Height, Thickness, Snip, Snip, Snip, Snip);
}

TDrawStiffener* TOpenGLForm::AddStiffener(double Width, double Height, double Thickness, double Snip1, double Snip2,
                                          double Snip3, double Snip4)
{
    RequireFinite({Width, Height, Thickness, Snip1, Snip2, Snip3, Snip4}, "AddStiffener");
    auto E = std::make_unique<TDrawStiffener>(Width, Height, Thickness, Snip1, Snip2, Snip3, Snip4);
    PaintIn(*E, Colors.PlatesColor, Colors.PlatesBorderColor);
    return Append(std::move(E));
}

#define VEDO_ADD_PROFILE(Type, What, ...)                                                           \
    RequireFinite({__VA_ARGS__}, What);                                                             \
    auto E = std::make_unique<Type>(__VA_ARGS__);                                                  \
    PaintIn(*E, Colors.ProfilesColor, Colors.ProfilesBorderColor);                                   \
    return Append(std::move(E))

TDrawIRolledProfile3D* TOpenGLForm::AddIRolled(double Height, double WebThickness, double Width,
                                               double TopFlangeThickness, double BottomFlangeThickness,
                                               double RootRadius, double ToeRadius, double Length)
{
    VEDO_ADD_PROFILE(TDrawIRolledProfile3D, "AddIRolled", Height, WebThickness, Width, TopFlangeThickness,
                     BottomFlangeThickness, RootRadius, ToeRadius, Length);
}

TDrawIRolledWebProfile3D* TOpenGLForm::AddIRolledWeb(double Height, double WebThickness, double Width,
                                                     double TopFlangeThickness, double BottomFlangeThickness,
                                                     double RootRadius, double Length)
{
    VEDO_ADD_PROFILE(TDrawIRolledWebProfile3D, "AddIRolledWeb", Height, WebThickness, Width, TopFlangeThickness,
                     BottomFlangeThickness, RootRadius, Length);
}

TDrawIWeldedProfile3D* TOpenGLForm::AddIWelded(double Height, double WebThickness, double Width,
                                               double TopFlangeThickness, double BottomFlangeThickness,
                                               double Length)
{
    VEDO_ADD_PROFILE(TDrawIWeldedProfile3D, "AddIWelded", Height, WebThickness, Width, TopFlangeThickness,
                     BottomFlangeThickness, Length);
}

TDrawTRolledProfile3D* TOpenGLForm::AddTRolled(double Height, double WebThickness, double Width,
                                               double FlangeThickness, double RootRadius, double ToeRadius,
                                               double Length)
{
    VEDO_ADD_PROFILE(TDrawTRolledProfile3D, "AddTRolled", Height, WebThickness, Width, FlangeThickness,
                     RootRadius, ToeRadius, Length);
}

TDrawTRolledWebProfile3D* TOpenGLForm::AddTRolledWeb(double Height, double WebThickness, double Width,
                                                     double FlangeThickness, double RootRadius, double Length)
{
    VEDO_ADD_PROFILE(TDrawTRolledWebProfile3D, "AddTRolledWeb", Height, WebThickness, Width, FlangeThickness,
                     RootRadius, Length);
}

TDrawTWeldedProfile3D* TOpenGLForm::AddTWelded(double Height, double WebThickness, double Width,
                                               double FlangeThickness, double Length)
{
    VEDO_ADD_PROFILE(TDrawTWeldedProfile3D, "AddTWelded", Height, WebThickness, Width, FlangeThickness, Length);
}

TDrawCRolledProfile3D* TOpenGLForm::AddCRolled(double Height, double WebThickness, double Width,
                                               double TopFlangeThickness, double BottomFlangeThickness,
                                               double RootRadius, double ToeRadius, double Length)
{
    VEDO_ADD_PROFILE(TDrawCRolledProfile3D, "AddCRolled", Height, WebThickness, Width, TopFlangeThickness,
                     BottomFlangeThickness, RootRadius, ToeRadius, Length);
}

TDrawCRolledWebProfile3D* TOpenGLForm::AddCRolledWeb(double Height, double WebThickness, double Width,
                                                     double TopFlangeThickness, double BottomFlangeThickness,
                                                     double RootRadius, double Length)
{
    VEDO_ADD_PROFILE(TDrawCRolledWebProfile3D, "AddCRolledWeb", Height, WebThickness, Width, TopFlangeThickness,
                     BottomFlangeThickness, RootRadius, Length);
}

TDrawCWeldedProfile3D* TOpenGLForm::AddCWelded(double Height, double WebThickness, double Width,
                                               double TopFlangeThickness, double BottomFlangeThickness,
                                               double Length)
{
    VEDO_ADD_PROFILE(TDrawCWeldedProfile3D, "AddCWelded", Height, WebThickness, Width, TopFlangeThickness,
                     BottomFlangeThickness, Length);
}

TDrawLRolledProfile3D* TOpenGLForm::AddLRolled(double Height, double VerticalLegThickness, double Width,
                                               double HorizontalLegThickness, double RootRadius, double ToeRadius,
                                               double Length)
{
    VEDO_ADD_PROFILE(TDrawLRolledProfile3D, "AddLRolled", Height, VerticalLegThickness, Width,
                     HorizontalLegThickness, RootRadius, ToeRadius, Length);
}

TDrawRRolledProfile3D* TOpenGLForm::AddRRolled(double Height, double SideWallThickness, double Width,
                                               double WallThickness, double OuterRadius, double InnerRadius,
                                               double Length)
{
    // One wall thickness for the top and the bottom wall.
    VEDO_ADD_PROFILE(TDrawRRolledProfile3D, "AddRRolled", Height, SideWallThickness, Width, WallThickness,
                     WallThickness, OuterRadius, InnerRadius, Length);
}

TDrawRWeldedProfile3D* TOpenGLForm::AddRWelded(double Height, double SideWallThickness, double Width,
                                               double WallThickness, double Length)
{
    VEDO_ADD_PROFILE(TDrawRWeldedProfile3D, "AddRWelded", Height, SideWallThickness, Width, WallThickness,
                     WallThickness, Length);
}

TDrawOProfile3D* TOpenGLForm::AddTube(double Diameter, double WallThickness, double Length)
{
    VEDO_ADD_PROFILE(TDrawOProfile3D, "AddTube", Diameter, WallThickness, Length);
}

#undef VEDO_ADD_PROFILE

TDrawProfile3D* TOpenGLForm::AddProfile(double Height, double WebThickness, double Width,
                                        double TopFlangeThickness, double BottomFlangeThickness, double Length)
{
    RequireFinite({Height, WebThickness, Width, TopFlangeThickness, BottomFlangeThickness, Length}, "AddProfile");
    return Append(
        TDrawProfile3D::CreateWeldedI(Height, WebThickness, Width, TopFlangeThickness, BottomFlangeThickness, Length));
}

TDrawBolt* TOpenGLForm::AddBolt3D(double Diameter, double HeadHeight, double HeadSize, double Grip, double X,
                                  double Y, double Z)
{
    RequireFinite({Diameter, HeadHeight, HeadSize, Grip, X, Y, Z}, "AddBolt3D");
    auto E = std::make_unique<TDrawBolt>(Diameter, HeadHeight, HeadSize, Grip, X, Y, Z);
    PaintIn(*E, Colors.BoltsColor, Colors.BoltsBorderColor);
    return Append(std::move(E));
}

TDrawWeld* TOpenGLForm::AddWeld(double Throat, double Length)
{
    RequireFinite({Throat, Length}, "AddWeld");
    auto E = std::make_unique<TDrawWeld>(Throat, Length);
    PaintIn(*E, Colors.WeldsColor, Colors.WeldsBorderColor);
    return Append(std::move(E));
}

TDrawText3D* TOpenGLForm::AddText3D(const std::string& Text)
{
    return Append(std::make_unique<TDrawText3D>(Text, &Font));
}

TDrawElement* TOpenGLForm::GetElement(size_t Index) const
{
    if (Index >= Elements.size())
        throw std::out_of_range("GetElement: index " + std::to_string(Index) + " of " +
                                std::to_string(Elements.size()) + " elements");
    return Elements[Index].get();
}

void TOpenGLForm::DrawAxes(GLSink& Sink, double Length, GlyphSource* AFont)
{
    Sink.Color3ub(255, 0, 0);
    DrawArrow(Sink, 5, 10, Length);
    Sink.PushMatrix();
    Sink.Rotate(90, 0, 0, 1);
    Sink.Color3ub(0, 128, 0);
    DrawArrow(Sink, 5, 10, Length);
    Sink.PopMatrix();
    Sink.PushMatrix();
    Sink.Rotate(90, 0, -1, 0);
    Sink.Color3ub(0, 0, 255);
    DrawArrow(Sink, 5, 10, Length);
    Sink.PopMatrix();

    // The labels at the tips: 0.05 of the length in a frame scaled by 20.
    const double Tip = 0.05 * Length;
    struct TLabel {
        char32_t Letter;
        uint8_t R, G, B;
        double X, Y, Z;
    };
    const TLabel Labels[] = {{U'X', 255, 0, 0, Tip, 0, 0}, {U'Y', 0, 128, 0, 0, Tip, 0}, {U'Z', 0, 0, 255, 0, 0, Tip}};
    Sink.PushMatrix();
    Sink.Scale(20, 20, 20);
    for (const TLabel& L : Labels) {
        Sink.PushMatrix();
        Sink.Color3ub(L.R, L.G, L.B);
        Sink.Translate(L.X, L.Y, L.Z);
        Sink.Rotate(90, 1, 0, 0);
        Sink.Glyph(AFont, L.Letter);
        Sink.PopMatrix();
    }
    Sink.PopMatrix();
}

void TOpenGLForm::RenderScene(GLSink& Sink, double W, double H)
{
    Sink.Translate(W / 2, -H / 2, 0);

    Sink.PushMatrix();
    Sink.Translate(-W / 2 + 80, -H / 2 + 70, 0);
    ApplyRotation(Sink, View);
    ApplySpin(Sink, View);
    DrawAxes(Sink, 60, &Font);
    Sink.PopMatrix();

    Sink.Translate(View.PanX, -View.PanY, 0);
    ApplyRotation(Sink, View);
    Sink.Scale(View.Zoom, View.Zoom, View.Zoom);
    ApplySpin(Sink, View);
    for (const auto& Element : Elements)
        Element->Draw(Sink);
}

void TOpenGLForm::ApplyView(TViewPreset Preset)
{
    View.SetView(Preset);
    Redraw();
}

void TOpenGLForm::PressSpin(uint8_t Axis)
{
    View.PressSpin(Axis);
    if (View.Spinning)
        MainTimer->start();
    else
        MainTimer->stop();
}

void TOpenGLForm::Tick()
{
    View.Tick();
    Redraw();
}

} // namespace ui::glview
