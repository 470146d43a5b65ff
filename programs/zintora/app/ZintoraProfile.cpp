#include "ZintoraProfile.h"

#include <QApplication>
#include <QIcon>

#include "ColumnJointScenes.h"
#include "DialogStrings.h"
#include "Global.h"
#include "LumavetColumn.h"

namespace zintora {

uint16_t IconPictureFor(const QString& IconName)
{
    return IconName == QStringLiteral("ZINTORA_WEB") ? WebIconId : FlangeIconId;
}

lumavet::TBeamPlateBuild ColumnBuild()
{
    lumavet::TBeamPlateBuild Build;
    Build.Name = "Zintora";
    // "Połączenie belka-blacha-słup", then the code's name.
    Build.CaptionStringId = 11;
    Build.StartType = ctColumnFlange;
    Build.ContentsHelpContext = ContentsHelpContext;
    // A type-16 project opened here keeps its type and shows an empty scene.
    Build.BuildModel = [](ui::glview::TOpenGLForm& Form, const TLumavetColumn& Column) {
        BuildZintoraModel(Form, Column);
    };
    // The frame names the icon when its layout is set, before the session has loaded the
    // picture module, and again whenever its type is shown or changed: the icon waits for
    // the module.
    Build.SetApplicationIcon = [](const QString& IconName) {
        if (BitmapLib)
            QApplication::setWindowIcon(QIcon(ui::LoadBitmap(BitmapLib.get(), IconPictureFor(IconName))));
    };
    // Two bars into a column-flange or column-web joint, by their local axes.
    Build.ReadSelection = &lumavet::TLumavetColumnImportFrame::ReadColumnSelection;
    return Build;
}

TProgramProfile ZintoraProfile() { return lumavet::BeamPlateProfile(ColumnBuild()); }

ui::TWindowParts ZintoraWindowParts() { return lumavet::BeamPlateWindowParts(ColumnBuild()); }

std::unique_ptr<ui::TMainForm> NewMainForm(TSessionOptions Options)
{
    return lumavet::NewBeamPlateMainForm(ColumnBuild(), ZintoraProfile(), std::move(Options));
}

} // namespace zintora
