#include "TestRegistry.h"

#include <QTest>
#include <memory>

#ifdef TARVEL_TEST_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

std::vector<std::function<QObject*()>>& TestClasses()
{
    static std::vector<std::function<QObject*()>> classes;
    return classes;
}

int main(int argc, char* argv[])
{
    TestApplication app(argc, argv);
    TestApplication::setOrganizationName(QStringLiteral("Tarvel Tests"));
    TestApplication::setApplicationName(QStringLiteral("Tarvel"));
    int failed = 0;
    for (const auto& make : TestClasses()) {
        std::unique_ptr<QObject> test(make());
        failed += QTest::qExec(test.get(), argc, argv);
    }
    return failed == 0 ? 0 : 1;
}
