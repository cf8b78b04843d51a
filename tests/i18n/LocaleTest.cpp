#include "AppUnderTest.h"
#include "CommandTable.h"
#include "ConfigDlgControls.h"
#include "DialogInput.h"
#include "Expected.h"
#include "Mnemonics.h"
#include "ModalAnswer.h"
#include "ProgramRun.h"
#include "RecordFiles.h"
#include "TestRegistry.h"
#include "StringTable.h"
#include "Translate.h"
#include "Translations.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QTranslator>

#include <algorithm>
#include <memory>
#include <set>

namespace {

// A record of mode 3 with the counter shown and one game a colour, each
// history holding one game of score 0, and the given scores for mode 3.
QByteArray Record(qint32 gamesPerColor, std::initializer_list<qint32> mode3)
{
    QByteArray bytes = Ints({3, 1, gamesPerColor});
    for (qint32 h = 0; h < 27; ++h)
        bytes += Ints({1127, h}) + (h == 1 ? Ints(mode3) : Ints({0}));
    return bytes + Ints({1128});
}

}  // namespace

// The program in the locale the environment gives it (CTest runs this once
// with LANG=de_DE.UTF-8 and once with LC_ALL=fr_FR.UTF-8), with the
// translations installed as main installs them, used as a player uses it.
class LocaleTest : public QObject, public AppUnderTest {
    Q_OBJECT

    const Expected* m_expected = nullptr;
    QString m_oldCurrent;

    // Opens the configuration dialog from the toolbar and hands it over.
    void Configure(const std::function<void(QWidget*)>& answer)
    {
        AnswerNextModal(answer);
        ClickButton(ID_GAME_CONFIGURE);
    }

    // Return in an edit of the dialog, as the player confirms it. A refusal
    // is answered once it has shown and handed back, and the dialog is then
    // closed with Escape: a wrong refusal fails the test instead of waiting.
    static QString ConfirmWithReturn(QWidget* dialog, QWidget* edit)
    {
        auto refusal = std::make_shared<QString>();
        const QPointer<QWidget> open(dialog);
        QTimer::singleShot(1000, dialog, [refusal] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                *refusal = box->text();
                box->accept();
            }
        });
        QTest::keyClick(edit, Qt::Key_Return);
        if (open && open->isVisible())
            QTest::keyClick(open.data(), Qt::Key_Escape);
        return *refusal;
    }

private slots:
    void initTestCase()
    {
        m_expected = ExpectedForSystemLocale();
        QVERIFY2(m_expected, qPrintable(QLocale::system().name() + " is no locale with expectations here"));
        InstallTranslations();
        QVERIFY(UseOwnFolders());
        m_oldCurrent = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_files.path()));
    }

    void cleanupTestCase()
    {
        qDeleteAll(qApp->findChildren<QTranslator*>());
        QDir::setCurrent(m_oldCurrent);
    }

    void init()
    {
        Write(File("Ann"), Record(1, {0}));
        QVERIFY(Start({File("Ann")}));
        QVERIFY(QTest::qWaitForWindowExposed(Frame()));
    }

    void cleanup()
    {
        Stop();
    }

    void thePauseInTheLocalesOwnNumbers_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("pause");
        QTest::newRow("decimal comma") << "0,5" << 0.5;
        QTest::newRow("decimal point") << "0.25" << 0.25;
        QTest::newRow("comma, two places") << "2,01" << 2.01;
    }

    void thePauseInTheLocalesOwnNumbers()
    {
        QFETCH(QString, typed);
        QFETCH(double, pause);
        QString shown;
        QString caption;
        QString refusal;
        Configure([&](QWidget* dialog) {
            caption = dialog->windowTitle();
            shown = PauseEdit(dialog)->text();
            Retype(PauseEdit(dialog), typed);
            refusal = ConfirmWithReturn(dialog, PauseEdit(dialog));
        });
        QCOMPARE(refusal, QString());
        QCOMPARE(caption, m_expected->caption);
        QCOMPARE(shown, m_expected->pause);
        QCOMPARE(Doc().m_dPause, pause);
        // Shown again as the locale writes it.
        QStringList buttons;
        Configure([&](QWidget* dialog) {
            shown = PauseEdit(dialog)->text();
            for (const QPushButton* button : dialog->findChildren<QPushButton*>())
                buttons << button->text();
            QTest::keyClick(PauseEdit(dialog), Qt::Key_Escape);
        });
        QCOMPARE(shown, QString(typed).replace(u'.', u','));
        QCOMPARE(buttons, QStringList({QStringLiteral("OK"), m_expected->cancel}));
    }

    void aPauseOutOfRangeIsRefusedInTheLocalesWords()
    {
        QString refusal;
        Configure([&](QWidget* dialog) {
            Retype(PauseEdit(dialog), QStringLiteral("0,009"));
            refusal = ConfirmWithReturn(dialog, PauseEdit(dialog));
        });
        QCOMPARE(refusal, m_expected->pauseRange);
        QCOMPARE(Doc().m_dPause, 0.3);
    }

    // What a screen reader says as a game begins.
    void theFirstTurnIsAnnouncedInTheLanguage()
    {
        ClickButton(ID_GAME_NEW);
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(Game());
        QVERIFY(window);
        const auto announced = [&] { return window->child(Doc().m_nCircles + 1)->text(QAccessible::Name); };
        QTRY_COMPARE(announced(), m_expected->turnOne);
    }

    // Each text of the configuration dialog shows whole in its place.
    void theConfigurationTextsFit()
    {
        QStringList cut;
        Configure([&cut](QWidget* dialog) {
            for (const QLabel* label : dialog->findChildren<QLabel*>()) {
                const QRect needed = label->fontMetrics().boundingRect(
                    label->contentsRect(), Qt::TextWordWrap | int(label->alignment()), label->text());
                if (needed.width() > label->contentsRect().width() || needed.height() > label->contentsRect().height())
                    cut << label->text();
            }
            for (const QCheckBox* box : dialog->findChildren<QCheckBox*>()) {
                QStyleOptionButton option;
                option.initFrom(box);
                const QRect room = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
                if (box->fontMetrics().horizontalAdvance(box->text().trimmed()) > room.width())
                    cut << box->text();
            }
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(" | ")));
    }

    // The player file holds the same bytes whatever the locale.
    void theSavedRecordIsTheLocalesNone()
    {
        QString refusal;
        Configure([&](QWidget* dialog) {
            Retype(PauseEdit(dialog), QStringLiteral("0,01"));
            Retype(GamesEdit(dialog), QStringLiteral("3"));
            refusal = ConfirmWithReturn(dialog, GamesEdit(dialog));
        });
        QCOMPARE(refusal, QString());
        QCOMPARE(Doc().m_nGamesPerColor, 3);
        PlayGame(1);
        QCOMPARE(FileBytes(File("Ann")), Record(3, {0, 1}));
    }

    // The program itself, started from a shell with the same locale.
    void theCommandLineSpeaksTheLanguage_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        QTest::newRow("no display") << QStringList() << m_expected->noDisplay;
        QTest::newRow("export without its files") << QStringList{"--export"} << m_expected->exportUsage;
        QTest::newRow("export of a missing file") << QStringList{"--export", "out.csv", "missing"}
                                                  << m_expected->notFound;
    }

    void theCommandLineSpeaksTheLanguage()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        const ProgramRun run = RunWithoutDisplay(args, m_files.path());
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(QString::fromUtf8(run.errors).split(u'\n').contains(message), run.errors.constData());
    }

    // The lock-key panes, each text inside its frame, stand apart by one
    // gap, and at least as far from the window's edge.
    void theLockKeyPanesFit()
    {
        QStatusBar* bar = Frame()->statusBar();
        QList<QLabel*> panes;
        for (QLabel* pane : bar->findChildren<QLabel*>())
            if (!pane->accessibleName().isEmpty())
                panes << pane;
        QCOMPARE(panes.size(), 3);
        std::sort(panes.begin(), panes.end(), [](QLabel* a, QLabel* b) { return a->x() < b->x(); });
        const QString texts[] = {Tr(Strings::IndicatorCaps), Tr(Strings::IndicatorNum), Tr(Strings::IndicatorScroll)};
        const int gap = panes[1]->x() - panes[0]->geometry().right() - 1;
        QVERIFY(gap > 0);
        for (int i = 0; i < 3; ++i)
            QVERIFY(panes[i]->contentsRect().width() >= panes[i]->fontMetrics().horizontalAdvance(texts[i]));
        QCOMPARE(panes[2]->x() - panes[1]->geometry().right() - 1, gap);
        QVERIFY(bar->width() - panes[2]->geometry().right() - 1 >= gap);
    }

    void theMenusSpeakTheLanguage()
    {
        QStringList titles;
        for (QAction* popup : Frame()->menuBar()->actions())
            titles << popup->text();
        QCOMPARE(titles, m_expected->menus);
        QCOMPARE(MnemonicClash(Frame()->menuBar()), QString());
        // Each command's texts are its translation, its shortcut kept after the tab.
        for (const Command& command : CommandTable()) {
            if (!*command.menuText || command.id == ID_FILE_MRU_FILE1)
                continue;
            const QString english = QString::fromUtf8(command.menuText);
            const QString text = Frame()->Action(command.id)->text();
            QVERIFY2(text != english, command.name);
            QCOMPARE(text.count(u'\t'), english.count(u'\t'));
            QVERIFY2(Frame()->Action(command.id)->statusTip() != QString::fromUtf8(command.prompt), command.name);
        }
    }
};

TARVEL_REGISTER_TEST(LocaleTest);
#include "LocaleTest.moc"
