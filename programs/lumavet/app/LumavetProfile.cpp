#include "LumavetProfile.h"

#include "LumavetColumn.h"
#include "PlateGirderScene.h"

namespace lumavet {

TBeamPlateBuild GirderBuild()
{
    TBeamPlateBuild Build;
    Build.Name = "Lumavet";
    // "Połączenie belka-blacha-podciąg", then the code's name.
    Build.CaptionStringId = 10;
    // The notch 20/0/70 of the constructor stays.
    Build.StartType = ctGirderWeb;
    Build.ContentsHelpContext = 9542;
    // The girder model whatever the type.
    Build.BuildModel = [](ui::glview::TOpenGLForm& Form, const TLumavetColumn& Column) {
        BuildGirderModel(Form, Column);
    };
    return Build;
}

TProgramProfile LumavetProfile() { return BeamPlateProfile(GirderBuild()); }

ui::TWindowParts LumavetWindowParts() { return BeamPlateWindowParts(GirderBuild()); }

std::unique_ptr<ui::TMainForm> NewMainForm(TSessionOptions Options)
{
    return NewBeamPlateMainForm(GirderBuild(), LumavetProfile(), std::move(Options));
}

} // namespace lumavet
