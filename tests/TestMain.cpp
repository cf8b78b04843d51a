#include "TestRegistry.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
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
    // A home of its own for the run, and for every program a test starts,
    // however the test program is started: nothing reads or writes the
    // developer's profile and caches. A runtime folder already given is
    // kept: a display server of the test's own may listen there.
    const QTemporaryDir home;
    if (!home.isValid())
        return 1;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home.filePath(QStringLiteral(".cache"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral(".local/share"))));
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home.path()));
    TestApplication app(argc, argv);
    TestApplication::setOrganizationName(QStringLiteral("Tarvel Tests"));
    TestApplication::setApplicationName(QStringLiteral("Tarvel"));
    std::vector<std::unique_ptr<QObject>> tests;
    for (const auto& make : TestClasses())
        tests.emplace_back(make());
    // Test classes and functions named on the command line pick what runs:
    // "Class", "function" (a data tag after a colon or not), which goes to
    // the class that has it, or "Class::function". Every other argument,
    // QTest's own options, goes to each class that runs.
    const QStringList args = QCoreApplication::arguments();
    const auto isClass = [&tests](const QString& arg) {
        return std::any_of(tests.begin(), tests.end(),
                           [&](const auto& test) { return arg == QLatin1String(test->metaObject()->className()); });
    };
    const auto isFunction = [&tests](const QString& arg) {
        return std::any_of(tests.begin(), tests.end(), [&](const auto& test) { return HasFunction(*test, arg); });
    };
    const auto picks = [&](const QString& arg) { return arg.contains(QLatin1String("::")) || isClass(arg) || isFunction(arg); };
    const bool picked = std::any_of(args.begin() + 1, args.end(), picks);
    for (const QString& arg : args.mid(1)) {
        if (arg.contains(QLatin1String("::")) && !isClass(arg.section(QLatin1String("::"), 0, 0))) {
            std::fprintf(stderr, "No test class %s here.\n", qPrintable(arg.section(QLatin1String("::"), 0, 0)));
            return 1;
        }
    }
    int failed = 0;
    for (const auto& test : tests) {
        const QLatin1String name(test->metaObject()->className());
        QStringList own{args.first()};
        bool chosen = false;
        for (const QString& arg : args.mid(1)) {
            if (arg.contains(QLatin1String("::"))) {
                if (arg.section(QLatin1String("::"), 0, 0) == name)
                    own << arg.section(QLatin1String("::"), 1), chosen = true;
            } else if (isClass(arg)) {
                chosen = chosen || arg == name;
            } else if (!isFunction(arg)) {
                own << arg;
            } else if (HasFunction(*test, arg)) {
                own << arg, chosen = true;
            }
        }
        if (picked && !chosen)
            continue;
        failed += QTest::qExec(test.get(), own);
    }
    return failed == 0 ? 0 : 1;
}
