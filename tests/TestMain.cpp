#include "TestRegistry.h"

#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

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

namespace {

// Whether test has a test function of this name, a data tag after a colon
// or not.
bool HasFunction(const QObject& test, const QString& arg)
{
    const QByteArray name = arg.section(u':', 0, 0).toLatin1() + "()";
    return test.metaObject()->indexOfMethod(name.constData()) >= 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    TestApplication app(argc, argv);
    TestApplication::setOrganizationName(QStringLiteral("Tarvel Tests"));
    TestApplication::setApplicationName(QStringLiteral("Tarvel"));
    std::vector<std::unique_ptr<QObject>> tests;
    for (const auto& make : TestClasses())
        tests.emplace_back(make());
    // Test functions named on the command line go to the classes that have
    // them, and only those classes run; every other argument goes to all.
    const QStringList args = QCoreApplication::arguments();
    const auto isFunction = [&tests](const QString& arg) {
        return std::any_of(tests.begin(), tests.end(), [&](const auto& test) { return HasFunction(*test, arg); });
    };
    const bool functionsNamed = std::any_of(args.begin() + 1, args.end(), isFunction);
    int failed = 0;
    for (const auto& test : tests) {
        QStringList own{args.first()};
        for (const QString& arg : args.mid(1))
            if (!isFunction(arg) || HasFunction(*test, arg))
                own << arg;
        if (functionsNamed && !std::any_of(own.begin() + 1, own.end(), isFunction))
            continue;
        failed += QTest::qExec(test.get(), own);
    }
    return failed == 0 ? 0 : 1;
}
