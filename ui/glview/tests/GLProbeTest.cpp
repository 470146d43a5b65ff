// The context probe that the 3D window and the previews ask before they make a GL widget.
#include <QGuiApplication>
#include <gtest/gtest.h>

#include "GLProbe.h"
#include "UiFixture.h"

using namespace ui::glview;

namespace {

class GLProbeTest : public uitest::TUiFixture
{
};

TEST_F(GLProbeTest, ViewFormatAsksForDesktopCompatibilityWithDepth)
{
    const QSurfaceFormat F = ViewFormat();
    EXPECT_EQ(F.renderableType(), QSurfaceFormat::OpenGL);
    EXPECT_EQ(F.profile(), QSurfaceFormat::CompatibilityProfile);
    EXPECT_EQ(F.depthBufferSize(), 24);
}

// The offscreen platform is refused without a trial context (one would take the process
// down on some drivers).
TEST_F(GLProbeTest, OffscreenPlatformCannotMakeAContext)
{
    ASSERT_EQ(QGuiApplication::platformName(), "offscreen");
    EXPECT_FALSE(CanMakeContext());
}

} // namespace
