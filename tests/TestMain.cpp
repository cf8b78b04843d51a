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
    // Test classes and functions named on the command line pick what runs:
    // a function goes to the class that has it; every other argument goes
    // to all.
    const QStringList args = QCoreApplication::arguments();
    const auto isClass = [&tests](const QString& arg) {
        return std::any_of(tests.begin(), tests.end(),
                           [&](const auto& test) { return arg == QLatin1String(test->metaObject()->className()); });
    };
    const auto isFunction = [&tests](const QString& arg) {
        return std::any_of(tests.begin(), tests.end(), [&](const auto& test) { return HasFunction(*test, arg); });
    };
    const bool picked = std::any_of(args.begin() + 1, args.end(),
                                    [&](const QString& arg) { return isClass(arg) || isFunction(arg); });
    int failed = 0;
    for (const auto& test : tests) {
        QStringList own{args.first()};
        bool chosen = false;
        for (const QString& arg : args.mid(1)) {
            if (isClass(arg))
                chosen = chosen || arg == QLatin1String(test->metaObject()->className());
            else if (!isFunction(arg))
                own << arg;
            else if (HasFunction(*test, arg))
                own << arg, chosen = true;
        }
        if (picked && !chosen)
            continue;
        failed += QTest::qExec(test.get(), own);
    }
    return failed == 0 ? 0 : 1;
}
