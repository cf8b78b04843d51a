/*
 * Walks the running program twice, first with the translators installed and then without them, and
 * reports the texts that come out the same both times. ShownTexts does one walk: it starts the
 * program, gathers pairs of place and text through AddWidgetTexts and AddActionTexts, and stops it
 * again. The two lists are compared entry by entry, so both walks must begin in the same state and
 * visit the same things in the same order. The place names are therefore built from class names,
 * object names, positions and command numbers, not from words that change with the language.
 */
#include "AppUnderTest.h"
#include "CommandIds.h"
#include "ModalAnswer.h"
#include "RecordFiles.h"
#include "TestRegistry.h"
#include "Translations.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSettings>
#include <QStatusBar>
#include <QTranslator>

#include <algorithm>
#include <set>
#include <utility>

namespace {

// Where a text shows, and the text.
using Shown = QList<std::pair<QString, QString>>;

// Texts that are the same words in English, German and French.
const std::set<QString> kSameInEveryLanguage = {"OK", "NUM", "Tarvel", "Tarvel 1.0"};

// Takes the root and the widgets below it at any depth; findChildren leaves the root out, so the
// list starts with it. Empty texts are not recorded, so a text that is empty in only one language
// makes the two lists differ in length.
void AddWidgetTexts(Shown& shown, const QString& where, const QWidget* root)
{
    QList<const QWidget*> widgets{root};
    for (const QWidget* child : root->findChildren<QWidget*>())
        widgets << child;
    for (const QWidget* w : widgets) {
        const QString name = where + '/' + w->metaObject()->className() + ' ' + w->objectName();
        for (const auto& [what, text] :
             {std::pair{"title", w->isWindow() ? w->windowTitle() : QString()}, std::pair{"tip", w->toolTip()},
              std::pair{"what's this", w->whatsThis()}, std::pair{"accessible name", w->accessibleName()},
              std::pair{"accessible description", w->accessibleDescription()}})
            if (!text.isEmpty())
                shown.append({name + ' ' + what, text});
        if (const auto* label = qobject_cast<const QLabel*>(w); label && !label->text().isEmpty())
            shown.append({name + " text", label->text()});
        if (const auto* button = qobject_cast<const QAbstractButton*>(w); button && !button->text().isEmpty())
            shown.append({name + " text", button->text()});
    }
}

// Follows submenus by calling itself with the place so far, so an entry is named by positions,
// such as "menu/0/2 text". An action without text adds no text entry but still takes a number. Qt
// derives an unset tooltip from the action's text, so one text can appear under two places.
void AddActionTexts(Shown& shown, const QString& where, const QList<QAction*>& actions)
{
    for (qsizetype i = 0; i < actions.size(); ++i) {
        const QAction* action = actions[i];
        const QString name = where + '/' + QString::number(i);
        for (const auto& [what, text] : {std::pair{"text", action->text()}, std::pair{"status tip", action->statusTip()},
                                         std::pair{"tip", action->toolTip()},
                                         std::pair{"what's this", action->whatsThis()}})
            if (!text.isEmpty())
                shown.append({name + ' ' + what, text});
        if (action->menu())
            AddActionTexts(shown, name, action->menu()->actions());
    }
}

}  // namespace

// Nothing a player reads, or hears from a screen reader, is left in English
// in the locale's language: each text the program shows from a fresh
// profile, found by walking its menus, toolbar, status bar, windows, help
// topics and dialogs, is compared with the same text shown without the
// translations.
class UntranslatedTextTest : public QObject, public AppUnderTest {
    Q_OBJECT

    QString m_oldCurrent;

    // Returns an empty list when the program does not start. If that happens in one walk, the
    // sizes differ; if in both, the check for known places at the end of the test fails.
    Shown ShownTexts()
    {
        {
            // Qt keeps the first profile folder a process names.
            QSettings profile;
            // What the first walk left in the profile could change what the second one shows. The
            // inner block destroys the object before Start, which writes the cleared state out
            // first.
            profile.clear();
        }
        Shown shown;
        if (!Start())
            return shown;
        // Between games, with no recent file yet.
        AddActionTexts(shown, "menu", Frame()->menuBar()->actions());
        AddWidgetTexts(shown, "frame", Frame());
        for (const int topic : {ID_HELP_GAME, ID_HELP_WINDOWS, ID_HELP_MENUS, ID_HELP_CONCEPTS}) {
            Trigger(topic);
            QAccessibleInterface* area = QAccessible::queryAccessibleInterface(Game()->Client());
            if (area && area->textInterface())
                shown.append({"help topic " + QString::number(topic), area->textInterface()->text(0, -1)});
        }
        // Makes an answer for one dialog: record its texts, then close it. The place is captured
        // by copy, because the string passed in is a temporary that is gone when the answer runs.
        const auto dialog = [&shown](const QString& where) {
            return [&shown, where](QWidget* modal) {
                AddWidgetTexts(shown, where, modal);
                static_cast<QDialog*>(modal)->reject();
            };
        };
        for (const int command : {ID_APP_ABOUT, ID_GAME_CONFIGURE}) {
            // The answer is set before the command runs, as the dialog that opens waits to be
            // closed.
            AnswerNextModal(dialog("dialog " + QString::number(command)));
            Trigger(command);
        }
        // A game's end asks for the player's name; no name is refused, and
        // a name that is taken asks first.
        AnswerNextModal([&shown](QWidget* modal) {
            AddWidgetTexts(shown, "name dialog", modal);
            auto* edit = modal->findChild<QLineEdit*>();
            // The order of the names matters little, but both must bring up a message: the empty
            // one is refused, and "Ann" is taken because initTestCase saved a record under it.
            for (const QString& name : {QString(), QStringLiteral("Ann")}) {
                edit->setText(name);
                AnswerNextMessage([&shown, name](QMessageBox* box) {
                    AddWidgetTexts(shown, "name dialog's message for '" + name + "'", box);
                    // Rejecting the message returns to the name dialog, which must stay open for
                    // the next name.
                    box->reject();
                });
                QTest::keyClick(edit, Qt::Key_Return);
            }
            static_cast<QDialog*>(modal)->reject();
        });
        // The name dialog opens during this call, so its answer had to be set above.
        PlayGame(0);
        Stop();
        return shown;
    }

private slots:
    void initTestCase()
    {
        // The translators must be in place before the first walk, which takes the translated
        // texts.
        InstallTranslations();
        QVERIFY(UseOwnFolders());
        m_oldCurrent = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_files.path()));
        SaveRecordWithScore(File("Ann"), 1);
    }

    void cleanupTestCase()
    {
        // A QTranslator takes itself out of the application when it is destroyed, so deleting is
        // enough here.
        qDeleteAll(qApp->findChildren<QTranslator*>());
        QDir::setCurrent(m_oldCurrent);
    }

    void everyTextShownIsTranslated()
    {
        const Shown translated = ShownTexts();
        const QList<QTranslator*> translators = qApp->findChildren<QTranslator*>();
        QVERIFY(!translators.isEmpty());
        // Removing a translator does not delete it; it stays a child of the application, to be
        // installed again below and deleted in cleanupTestCase.
        for (QTranslator* translator : translators)
            QCoreApplication::removeTranslator(translator);
        const Shown english = ShownTexts();
        // Done before the first comparison, since a failing check leaves the function at once and
        // would skip it.
        for (QTranslator* translator : translators)
            QCoreApplication::installTranslator(translator);

        // The loop below reads both lists with one index, so equal sizes are a precondition.
        QCOMPARE(translated.size(), english.size());
        QStringList untranslated;
        for (qsizetype i = 0; i < english.size(); ++i) {
            QCOMPARE(translated[i].first, english[i].first);
            const QString& text = english[i].second;
            // A text with no Latin letter, such as a bare number, cannot show whether it was
            // translated and is passed over, as are the words in kSameInEveryLanguage.
            if (translated[i].second == text && text.contains(QRegularExpression("[A-Za-z]")) &&
                !kSameInEveryLanguage.count(text))
                untranslated << english[i].first + ": " + text;
        }
        // The texts are collected first, so that one failure names them all with their places.
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join('\n')));
        // The walk saw the menus, the help, the dialogs and the questions.
        for (const char* where : {"menu/0", "help topic", "dialog", "name dialog's message for ''",
                                     "name dialog's message for 'Ann'"})
            QVERIFY2(std::any_of(english.cbegin(), english.cend(),
                                 [where](const auto& shown) { return shown.first.startsWith(where); }),
                     qPrintable(where));
    }
};

TARVEL_REGISTER_TEST(UntranslatedTextTest);
#include "UntranslatedTextTest.moc"
