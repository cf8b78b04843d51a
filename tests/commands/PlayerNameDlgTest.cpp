/*
 * Runs the dialog that asks for a player's name and checks which names it takes, which it refuses
 * and when it asks before replacing a file. Each answer is set up with AnswerNextModal before
 * exec, and a message box expected during a click is set up before that click, because both calls
 * block until their window closes. Names are looked up in the current folder, so tests that depend
 * on files switch to a temporary one and switch back before their checks. The name counts as taken
 * only when exec gives Accepted and m_strName holds it.
 */
#include "DialogInput.h"
#include "ModalAnswer.h"
#include "PlayerNameDlg.h"
#include "RecordFiles.h"
#include "TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Gives null when there is no such edit; looksAsLaidOut checks for that, and the other tests use
// the result directly.
QLineEdit* NameEdit(QWidget* dialog)
{
    return dialog->findChild<QLineEdit*>(QStringLiteral("name"));
}

}  // namespace

class PlayerNameDlgTest : public QObject {
    Q_OBJECT

private slots:
    // The dialog is never shown here, so its controls must have their places once it is
    // constructed. Geometry is relative to the parent, which makes these comparisons meaningful
    // for controls with the same parent.
    void looksAsLaidOut()
    {
        CPlayerNameDlg dlg;
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Player name"));
        QVERIFY(NameEdit(&dlg));
        QVERIFY(NameEdit(&dlg)->text().isEmpty());
        QPushButton* ok = Button(&dlg, "OK");
        QPushButton* cancel = Button(&dlg, "Cancel");
        QVERIFY(ok && cancel);
        QVERIFY(ok->isDefault());
        QVERIFY(ok->geometry().bottom() < cancel->geometry().top());
        QVERIFY(NameEdit(&dlg)->geometry().right() < ok->geometry().left());
    }

    void typedNameIsTaken_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "Bob" << "Bob";
        QTest::newRow("spaces kept") << " Bob Smith " << " Bob Smith ";
        QTest::newRow("a dash first") << "-x" << "-x";
        QTest::newRow("twenty") << "abcdefghijklmnopqrst" << "abcdefghijklmnopqrst";
        // Twenty-five letters are typed, a to y; the edit stops at t, the twentieth, and ignores
        // the last five without a message.
        QTest::newRow("longer typing stops at twenty") << "abcdefghijklmnopqrstuvwxy" << "abcdefghijklmnopqrst";
    }

    void typedNameIsTaken()
    {
        QFETCH(QString, typed);
        QFETCH(QString, name);
        CPlayerNameDlg dlg;
        bool startsInTheEdit = false;
        AnswerNextModal([&](QWidget* modal) {
            QLineEdit* edit = NameEdit(modal);
            // Read before any typing: keyClicks sends keys to the edit whether or not it has the
            // focus, so the typing alone would prove nothing.
            startsInTheEdit = modal->focusWidget() == edit;
            QTest::keyClicks(edit, typed);
            QTest::mouseClick(Button(modal, "OK"), Qt::LeftButton);
        });
        // exec gives an int, and QCOMPARE wants both sides of one type, hence the cast of the enum
        // value.
        QCOMPARE(dlg.exec(), int(QDialog::Accepted));
        QCOMPARE(dlg.m_strName, name);
        QVERIFY(startsInTheEdit);
    }

    void cancelTakesNothing()
    {
        CPlayerNameDlg dlg;
        AnswerNextModal([](QWidget* modal) {
            QTest::keyClicks(NameEdit(modal), "Bob");
            QTest::mouseClick(Button(modal, "Cancel"), Qt::LeftButton);
        });
        QCOMPARE(dlg.exec(), int(QDialog::Rejected));
        // "Bob" was typed, but the member is filled only on acceptance, so a caller finds it empty
        // after Cancel.
        QVERIFY(dlg.m_strName.isEmpty());
    }

    void tooLongANameIsRefused()
    {
        CPlayerNameDlg dlg;
        QString message;
        bool stayedOpen = false;
        QString selected;
        AnswerNextModal([&](QWidget* modal) {
            // Only a text set past the edit's limit can be too long.
            QLineEdit* edit = NameEdit(modal);
            // setText cuts its text to the edit's limit, so the limit is raised first. The text
            // runs from a to u, 21 letters, one more than the dialog accepts.
            edit->setMaxLength(30);
            edit->setText("abcdefghijklmnopqrstu");
            AcceptNextMessage(&message);
            QTest::mouseClick(Button(modal, "OK"), Qt::LeftButton);
            stayedOpen = modal->isVisible();
            // The whole text is expected to be selected, so that the next key typed replaces it.
            selected = edit->selectedText();
            QTest::mouseClick(Button(modal, "Cancel"), Qt::LeftButton);
        });
        QCOMPARE(dlg.exec(), int(QDialog::Rejected));
        QCOMPARE(message, QStringLiteral("Please enter no more than 20 characters."));
        QVERIFY(stayedOpen);
        QCOMPARE(selected, QStringLiteral("abcdefghijklmnopqrstu"));
        QVERIFY(dlg.m_strName.isEmpty());
    }

    void anExistingFileIsReplacedOnlyWhenThePlayerSaysSo_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("question");
        QTest::newRow("a player file") << "Bob" << "Bob already holds a player record. Replace it with this one?";
        QTest::newRow("another file") << "notes" << "notes already exists and is not a player record. Replace it?";
    }

    void anExistingFileIsReplacedOnlyWhenThePlayerSaysSo()
    {
        QFETCH(QString, name);
        QFETCH(QString, question);
        QTemporaryDir dir;
        const QString oldCurrent = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        // A relative name, so this must come after the change of folder; the dialog then finds a
        // real player record called Bob.
        SaveRecordWithScore("Bob", 4);
        QFile notes("notes");
        // "shopping" and the line end are 9 bytes, so a short write fails here rather than later
        // as a wrong question.
        QVERIFY(notes.open(QIODevice::WriteOnly) && notes.write("shopping\n") == 9);
        // Closing writes out the buffered text before the dialog looks at the file.
        notes.close();

        CPlayerNameDlg dlg;
        QString asked;
        QString caption;
        // Starts with a value the check below doesn't accept, so a question that never appeared
        // can't pass.
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        bool stayedOpen = false;
        QString selected;
        bool focused = false;
        AnswerNextModal([&](QWidget* modal) {
            QLineEdit* edit = NameEdit(modal);
            QTest::keyClicks(edit, name);
            // Return takes the default answer.
            AnswerNextMessage([&](QMessageBox* box) {
                asked = box->text();
                caption = box->windowTitle();
                icon = box->icon();
                // Since the dialog is expected to stay open, the default answer must be the one
                // that doesn't replace the file.
                QTest::keyClick(box, Qt::Key_Return);
            });
            QTest::mouseClick(Button(modal, "OK"), Qt::LeftButton);
            stayedOpen = modal->isVisible();
            selected = edit->selectedText();
            focused = modal->focusWidget() == edit;
            // The second round clicks OK on the same, untouched name and answers Yes, which must
            // close the dialog with that name.
            AnswerNextMessage([](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
            QTest::mouseClick(Button(modal, "OK"), Qt::LeftButton);
        });
        const int result = dlg.exec();
        // Goes back before the checks, as a failed one leaves the function at once and the
        // temporary folder is then deleted.
        QDir::setCurrent(oldCurrent);
        QCOMPARE(asked, question);
        QCOMPARE(caption, QStringLiteral("Tarvel"));
        QCOMPARE(icon, QMessageBox::Question);
        QVERIFY(stayedOpen);
        QCOMPARE(selected, name);
        QVERIFY(focused);
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(dlg.m_strName, name);
    }

    // A name is a file's name in the folder the game started in, never a
    // path: refused with the reason, the name selected for another try.
    void aNameThatIsNoFileNameIsRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        const QString slash = "A name cannot contain \"/\": the record is saved in a file of that name.";
        const QString empty = "Please enter a name: the record is saved in a file of that name.";
        const QString folder = "%1 names a folder: the record is saved in a file of the name, so please enter another.";
        QTest::newRow("up and out") << "../x" << slash;
        // No folder "a" exists, while "sub" does; both rows expect the same message, so the slash
        // alone decides.
        QTest::newRow("into a folder that is not there") << "a/b" << slash;
        QTest::newRow("into a folder that is") << "sub/b" << slash;
        QTest::newRow("this folder") << "." << folder.arg(".");
        QTest::newRow("the one above") << ".." << folder.arg("..");
        QTest::newRow("a folder's name") << "dir" << folder.arg("dir");
        // Blanks alone count as no name, although typedNameIsTaken keeps the blanks around " Bob
        // Smith ".
        QTest::newRow("only blanks") << "   " << empty;
        QTest::newRow("nothing") << "" << empty;
    }

    void aNameThatIsNoFileNameIsRefused()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString oldCurrent = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        // "dir" is the folder whose own name is tried, "sub" the one that "sub/b" would write
        // into.
        QVERIFY(QDir().mkdir("dir") && QDir().mkdir("sub"));
        CPlayerNameDlg dlg;
        QString told;
        QString caption;
        bool stayedOpen = false;
        QString selected;
        AnswerNextModal([&](QWidget* modal) {
            QLineEdit* edit = NameEdit(modal);
            QTest::keyClicks(edit, name);
            AnswerNextMessage([&](QMessageBox* box) {
                told = box->text();
                caption = box->windowTitle();
                box->button(QMessageBox::Ok)->click();
            });
            QTest::mouseClick(Button(modal, "OK"), Qt::LeftButton);
            stayedOpen = modal->isVisible();
            selected = edit->selectedText();
            QTest::mouseClick(Button(modal, "Cancel"), Qt::LeftButton);
        });
        const int result = dlg.exec();
        // Both listings use relative paths and so must be made before the current folder is
        // restored. Hidden entries are included so that a stray dot file would show up too.
        const QStringList left = QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        const QStringList inSub = QDir("sub").entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        QDir::setCurrent(oldCurrent);
        QCOMPARE(told, message);
        QCOMPARE(caption, QStringLiteral("Tarvel"));
        QVERIFY(stayedOpen);
        // Also holds for the empty name, where nothing is selected and both strings are empty.
        QCOMPARE(selected, name);
        QCOMPARE(result, int(QDialog::Rejected));
        // entryList sorts by name, so the two folders come in this order; a further entry would
        // mean that a refused name had left something behind.
        QCOMPARE(left, QStringList({"dir", "sub"}));
        QVERIFY(inSub.isEmpty());
    }

    void aFreshNameAsksNothing()
    {
        QTemporaryDir dir;
        const QString oldCurrent = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        // Gives the folder an entry with a different name, which must not lead to a question about
        // "Zoe".
        QVERIFY(QDir().mkdir("folder"));
        CPlayerNameDlg dlg;
        // No message answer is set up: this single click on OK has to be enough to close the
        // dialog.
        AnswerNextModal([](QWidget* modal) {
            QTest::keyClicks(NameEdit(modal), "Zoe");
            QTest::mouseClick(Button(modal, "OK"), Qt::LeftButton);
        });
        const int result = dlg.exec();
        QDir::setCurrent(oldCurrent);
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(dlg.m_strName, QStringLiteral("Zoe"));
    }
};

TARVEL_REGISTER_TEST(PlayerNameDlgTest);
#include "PlayerNameDlgTest.moc"
