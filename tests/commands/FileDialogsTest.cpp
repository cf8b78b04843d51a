/*
 * Drives the open, Save As and export dialogs the way a user would, by typing into the file
 * dialog's own widgets and reading what they show. The calls under test are modal and return only
 * when the dialog has closed, so a test first hands its answer to AnswerNextModal, then makes the
 * call, and compares what the answer captured afterwards. Checks on captured values sit outside
 * the answer, where a failure ends the test itself. The export tests write to temporary folders of
 * their own; the others share one folder whose files are made once at the start.
 */
#include "FileDialogs.h"
#include "ModalAnswer.h"
#include "RecordFiles.h"
#include "TarvelDoc.h"
#include "TestRegistry.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The files the dialog lists as choosable, in its current folder.
QStringList Listed(QFileDialog& dialog)
{
    auto* view = dialog.findChild<QListView*>(QStringLiteral("listView"));
    // "listView", "fileTypeCombo" and "fileNameEdit" are object names inside Qt's own widget
    // dialog. Without that view the marker text comes back, so the comparison fails with a
    // readable value instead of a crash.
    if (!view)
        return {QStringLiteral("<no list>")};
    QStringList names;
    // The model is a tree of the file system, so rows have to be counted under the view's root,
    // the folder on show.
    const QModelIndex root = view->rootIndex();
    for (int row = 0; row < view->model()->rowCount(root); ++row) {
        const QModelIndex index = view->model()->index(row, 0, root);
        // A row can be listed yet greyed out; only an enabled one can be chosen.
        if (index.flags() & Qt::ItemIsEnabled)
            names << index.data().toString();
    }
    // The default sort is case sensitive, which puts "Bob" before "notes.txt" in the expected
    // lists.
    names.sort();
    return names;
}

QStringList FilterTexts(QFileDialog& dialog)
{
    auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    QStringList texts;
    // The null test is part of the loop condition, so a missing combo box gives an empty list.
    for (int i = 0; combo && i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// Types a name over what the dialog offers, in folder; gives the name's
// edit, for the key that confirms it.
QLineEdit* TypeName(QWidget* modal, const QString& folder, const QString& typed)
{
    auto* dialog = static_cast<QFileDialog*>(modal);
    // The folder is set before the typing, so that a bare name is resolved in it.
    dialog->setDirectory(folder);
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    // The dialog may open with a suggested name; without the clearing, typed keys would be mixed
    // with it.
    name->clear();
    QTest::keyClicks(name, typed);
    return name;
}

}  // namespace

// Qt Test runs the slots in the order they are declared. The list test has to stay ahead of
// saveAsAddsTheExtensionAndSaves, which leaves Frank.tvl in the shared m_dir.
class FileDialogsTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // One name without a dot, one with the record extension and one with another, so that each
        // filter gives a different list. The contents don't matter, as these files are only
        // listed.
        for (const char* name : {"Bob", "old.tvl", "notes.txt"}) {
            QFile file(m_dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
    }

    void allFilesListsNamesWithoutADot()
    {
        QFileDialog dialog;
        SetUpOpenDialog(dialog);
        dialog.setDirectory(m_dir.path());
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Open"));
        QCOMPARE(dialog.fileMode(), QFileDialog::ExistingFile);
        QCOMPARE(FilterTexts(dialog), QStringList({"Tarvel Files (*.tvl)", "All Files (*.*)"}));
        // The dialog's model reads the folder in the background, so the list is polled until it
        // matches or the time runs out.
        QTRY_COMPARE(Listed(dialog), QStringList{"old.tvl"});
        // The filter string is taken from the dialog itself, since the text in the combo box need
        // not be the string that selects it.
        dialog.selectNameFilter(dialog.nameFilters().at(1));
        QTRY_COMPARE(Listed(dialog), QStringList({"Bob", "notes.txt", "old.tvl"}));
    }

    void saveAsOffersTheSuggestion()
    {
        QFileDialog dialog;
        SetUpSaveAsDialog(dialog, m_dir.filePath("Untitled.tvl"));
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Save As"));
        QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptSave);
        QCOMPARE(dialog.defaultSuffix(), QStringLiteral("tvl"));
        QCOMPARE(FilterTexts(dialog), QStringList({"Tarvel Files (*.tvl)", "All Files (*.*)"}));
        QCOMPARE(dialog.selectedFiles().value(0), m_dir.filePath("Untitled.tvl"));
    }

    void saveAsAddsTheExtensionAndSaves()
    {
        CTarvelDoc doc;
        doc.NewRecord();
        QString offered;
        AnswerNextModal([&](QWidget* modal) {
            auto* dialog = static_cast<QFileDialog*>(modal);
            // Keeps the part after the last slash: "/tmp/x/Untitled.tvl" gives "Untitled.tvl".
            offered = dialog->selectedFiles().value(0).section('/', -1);
            // "Frank" is typed without an extension, so the default suffix has to turn it into
            // Frank.tvl.
            QTest::keyClick(TypeName(dialog, m_dir.path(), QStringLiteral("Frank")), Qt::Key_Return);
        });
        OnFileSaveAs(doc, nullptr);
        QCOMPARE(offered, QStringLiteral("Untitled.tvl"));
        QVERIFY(QFile::exists(m_dir.filePath("Frank.tvl")));
        QCOMPARE(doc.GetPathName(), m_dir.filePath("Frank.tvl"));
        QCOMPARE(doc.GetTitle(), QStringLiteral("Frank.tvl"));
    }

    void exportOffersANameAfterTheRecord_data()
    {
        QTest::addColumn<QString>("player");
        QTest::addColumn<QString>("offered");
        QTest::newRow("new record") << "" << "Untitled.csv";
        QTest::newRow("named after a player") << "Bob" << "Bob.csv";
    }

    void exportOffersANameAfterTheRecord()
    {
        QFETCH(QString, player);
        QFETCH(QString, offered);
        const QString oldCurrent = QDir::currentPath();
        QTemporaryDir work;
        // A record saved under a player's name goes to the current folder, so that folder is moved
        // to a temporary one first.
        QVERIFY(QDir::setCurrent(work.path()));
        CTarvelDoc doc;
        doc.NewRecord();
        if (!player.isEmpty())
            doc.SaveUnderPlayerName(player);
        // History 2 belongs to 4 circles: its two scores become the rows 4,1,0 and 4,2,6, with
        // games counted from 1.
        doc.SetScores(2, {0, 6});
        QString shown;
        QString title;
        QString suffix;
        QString folder;
        QStringList filters;
        AnswerNextModal([&](QWidget* modal) {
            auto* dialog = static_cast<QFileDialog*>(modal);
            // Has to be read before the next line replaces it. The canonical path is used because
            // a temporary folder may be reached through a symbolic link.
            folder = dialog->directory().canonicalPath();
            dialog->setDirectory(work.path());
            title = dialog->windowTitle();
            suffix = dialog->defaultSuffix();
            filters = FilterTexts(*dialog);
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            shown = name->text();
            name->clear();
            QTest::keyClicks(name, QStringLiteral("scores"));
            QTest::keyClick(name, Qt::Key_Return);
        });
        OnFileExport(doc, nullptr);
        // Restored before the comparisons, because a failing one returns at once and would leave
        // later tests in a deleted folder.
        QDir::setCurrent(oldCurrent);
        QCOMPARE(title, QStringLiteral("Export Scores"));
        QCOMPARE(shown, offered);
        // A record with a file offers its folder.
        if (!player.isEmpty())
            QCOMPARE(folder, QDir(work.path()).canonicalPath());
        QCOMPARE(suffix, QStringLiteral("csv"));
        QCOMPARE(filters, QStringList({"CSV Files (*.csv)", "All Files (*.*)"}));
        QFile csv(work.filePath("scores.csv"));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        QByteArray expected("circles,game,score\n2,1,0\n3,1,0\n4,1,0\n4,2,6\n");
        for (int circles = 5; circles <= 27; ++circles)
            expected += QByteArray::number(circles) + ",1,0\n";
        QCOMPARE(csv.readAll(), expected);
        // The record keeps its own file and name.
        QCOMPARE(doc.GetTitle(), player.isEmpty() ? QStringLiteral("Untitled") : player);
    }

    void theExportNeverWritesOverAPlayerFile_data()
    {
        QTest::addColumn<QString>("target");
        // Named with an extension: the dialog adds .csv to a name without one.
        QTest::newRow("the record's own file") << "Ann.tvl";
        QTest::newRow("another record") << "Bea.tvl";
    }

    // Refused as soon as it is chosen, before any question whether to
    // replace it, and the dialog stays for another name.
    void theExportNeverWritesOverAPlayerFile()
    {
        QFETCH(QString, target);
        QTemporaryDir work;
        SaveRecordWithScore(work.filePath("Bea.tvl"), 7);
        CTarvelDoc doc;
        doc.NewRecord();
        // Makes Ann.tvl the record's own file, while Bea.tvl belongs to another record.
        QVERIFY(doc.SaveRecordAs(work.filePath("Ann.tvl")));
        const QString path = work.filePath(target);
        const QByteArray before = FileBytes(path);
        QString message;
        bool stayed = false;
        AnswerNextModal([&](QWidget* modal) {
            QLineEdit* name = TypeName(modal, work.path(), target);
            // Set up before Return is pressed: the refusal appears during that key click, which
            // comes back only after the message is closed.
            AcceptNextMessage(&message);
            QTest::keyClick(name, Qt::Key_Return);
            stayed = modal->isVisible();
            // The refused dialog is still open, and OnFileExport can't return until it is closed.
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        OnFileExport(doc, nullptr);
        QCOMPARE(message, path + " is a player file: the scores are not written over it.");
        QVERIFY(stayed);
        QCOMPARE(FileBytes(path), before);
    }

    // Any other file is replaced only when the player says so; a No leaves
    // the file, and the dialog for another name.
    void theExportAsksBeforeReplacingAFile_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }

    void theExportAsksBeforeReplacingAFile()
    {
        QFETCH(bool, yes);
        QTemporaryDir work;
        const QString path = work.filePath("old.csv");
        Write(path, "a,b\n");
        CTarvelDoc doc;
        doc.NewRecord();
        QString question;
        bool stayed = false;
        AnswerNextModal([&](QWidget* modal) {
            QLineEdit* name = TypeName(modal, work.path(), QStringLiteral("old.csv"));
            AnswerNextMessage([&](QMessageBox* box) {
                question = box->text();
                box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
            });
            QTest::keyClick(name, Qt::Key_Return);
            stayed = modal->isVisible();
            // After a Yes the dialog has already closed; only a No leaves it waiting.
            if (stayed)
                QTest::keyClick(modal, Qt::Key_Escape);
        });
        OnFileExport(doc, nullptr);
        QCOMPARE(question, QStringLiteral("old.csv already exists and is not a player record. Replace it?"));
        QCOMPARE(stayed, !yes);
        // With No, the old "a,b" line remains, so the header must be absent exactly when yes is
        // false.
        QCOMPARE(FileBytes(path).startsWith("circles,game,score\n"), yes);
    }

    void cancellingTheExportWritesNothing()
    {
        CTarvelDoc doc;
        doc.NewRecord();
        AnswerNextModal([&](QWidget* modal) {
            static_cast<QFileDialog*>(modal)->setDirectory(m_dir.path());
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        OnFileExport(doc, nullptr);
        // The other exports go to their own folders, so a .csv here could only come from the
        // cancelled one.
        QCOMPARE(QDir(m_dir.path()).entryList({"*.csv"}, QDir::Files), QStringList());
    }
};

TARVEL_REGISTER_TEST(FileDialogsTest);
#include "FileDialogsTest.moc"
