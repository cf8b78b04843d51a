/*
 * Checks the Open and Save As dialogs as a user meets them: the filters offered, the files listed,
 * the name suggested and the file that results. The helpers reach into Qt's own dialog by the
 * object names of its child widgets, so they depend on that dialog being used and not the
 * platform's. Modal dialogs and message boxes get their answer arranged before the call that opens
 * them.
 */
#include "FileDialogs.h"
#include "ModalAnswer.h"
#include "TarvelDoc.h"
#include "TestRegistry.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The files the dialog lists as choosable, in its current folder.
QStringList Listed(QFileDialog& dialog)
{
    auto* view = dialog.findChild<QListView*>(QStringLiteral("listView"));
    // A text that is no file name makes the comparison fail readably if the list widget is not
    // found.
    if (!view)
        return {QStringLiteral("<no list>")};
    QStringList names;
    const QModelIndex root = view->rootIndex();
    for (int row = 0; row < view->model()->rowCount(root); ++row) {
        const QModelIndex index = view->model()->index(row, 0, root);
        if (index.flags() & Qt::ItemIsEnabled)
            names << index.data().toString();
    }
    // Sorting makes the result independent of the dialog's own order. It puts capitals first,
    // hence Bob before notes.txt.
    names.sort();
    return names;
}

QStringList FilterTexts(QFileDialog& dialog)
{
    auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    QStringList texts;
    for (int i = 0; combo && i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

}  // namespace

class FileDialogsTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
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
        // The dialog fills its list in the background, so the comparison is retried while events
        // are processed.
        QTRY_COMPARE(Listed(dialog), QStringList{"old.tvl"});
        // Taken as a plain wildcard, *.* would demand a dot and leave out Bob. Players' files may
        // have no extension, so this filter must list them too.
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
        // This has to be set up first, because OnFileSaveAs returns only after the dialog has been
        // answered.
        AnswerNextModal([&](QWidget* modal) {
            auto* dialog = static_cast<QFileDialog*>(modal);
            offered = dialog->selectedFiles().value(0).section('/', -1);
            // Moves the dialog into the test's folder, so that the typed name, which has no
            // folder, is saved there. The default suffix turns Frank into Frank.tvl.
            dialog->setDirectory(m_dir.path());
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            name->clear();
            QTest::keyClicks(name, QStringLiteral("Frank"));
            QTest::keyClick(name, Qt::Key_Return);
        });
        OnFileSaveAs(doc, nullptr);
        QCOMPARE(offered, QStringLiteral("Untitled.tvl"));
        QVERIFY(QFile::exists(m_dir.filePath("Frank.tvl")));
        QCOMPARE(doc.GetPathName(), m_dir.filePath("Frank.tvl"));
        QCOMPARE(doc.GetTitle(), QStringLiteral("Frank.tvl"));
    }

    void fileFailuresShowAWarning()
    {
        QWidget frame;
        CTarvelDoc doc;
        doc.NewRecord();
        ShowFileMessagesIn(doc, &frame);
        QString message;
        // The text is read straight after OpenRecord returns, so the warning must have been shown
        // and accepted by then.
        AcceptNextMessage(&message);
        QVERIFY(!doc.OpenRecord(m_dir.filePath("nobody")));
        QCOMPARE(message, m_dir.filePath("nobody") + " was not found.");
    }
};

TARVEL_REGISTER_TEST(FileDialogsTest);
#include "FileDialogsTest.moc"
