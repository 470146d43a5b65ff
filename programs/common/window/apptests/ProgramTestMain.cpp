// The main of a program's window tests. They need a QApplication, created only after
// gtest_discover_tests has listed the tests (it runs this binary at build time without a
// display), the program's number locale and its name (VEDO_PROGRAM_NAME, set by
// vedo_add_program_tests).
#include <QApplication>
#include <clocale>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication App(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(QStringLiteral(VEDO_PROGRAM_NAME));
    return RUN_ALL_TESTS();
}
