// The one main of every widget test program. The tests need a QApplication, but
// gtest_discover_tests runs each binary at build time only to list its tests, without a display
// and without the test's environment: the application is made after that list check. A run
// with no platform named goes offscreen, and its runtime and cache folders are temporary, so it
// needs no session and leaves nothing behind. The application name is the suite's own, as the
// message boxes show it in their captions.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Declared before the application so they outlive it.
    QTemporaryDir Runtime;
    QTemporaryDir Cache;
    if (Runtime.isValid() && Cache.isValid())
    {
        // Qt refuses a runtime folder that others may read.
        QFile::setPermissions(Runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(Runtime.path()));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(Cache.path()));
    }
    QApplication App(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vedo"));
    return RUN_ALL_TESTS();
}
