// The window tests need a QApplication, but gtest_discover_tests runs the binary at build time
// only to list the tests, without a display: the application is made after that. The runtime
// and cache folders are temporary, so a run leaves nothing behind and needs no session.
#include <QApplication>
#include <QDir>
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
    QTemporaryDir Runtime;
    QTemporaryDir Cache;
    if (Runtime.isValid() && Cache.isValid())
    {
        QFile::setPermissions(Runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(Runtime.path()));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(Cache.path()));
    }
    QApplication App(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vedo"));
    return RUN_ALL_TESTS();
}
