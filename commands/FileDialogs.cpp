#include "FileDialogs.h"

#include "MessageBox.h"
#include "Modal.h"
#include "StringTable.h"
#include "TarvelDoc.h"
#include "Translate.h"
#include "WaitCursor.h"

#include <QFileDialog>
#include <QFileInfo>

namespace {

// The first filter is for files of one extension, the second for all; the
// names are the marked texts, shown through Tr.
void SetUpFilters(QFileDialog& dialog, const char* first, const char* ext)
{
    // The shown name keeps its pattern; the pattern in the last parentheses
    // is the one that filters.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters({Tr(first) + QStringLiteral(" (*") + ext + u')',
                           Tr(Strings::AllFilesFilter) + QStringLiteral(" (*)")});
}

// A dialog that names a file to write, with its extension added when the
// name has none.
void SetUpSaveDialog(QFileDialog& dialog, const char* title, const char* filterName, const char* ext,
                     const QString& suggested)
{
    dialog.setWindowTitle(Tr(title));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    SetUpFilters(dialog, filterName, ext);
    dialog.setDefaultSuffix(QString(ext).mid(1));
    dialog.selectFile(suggested);
}

// The export's own checks, made when a name is chosen and before Qt's
// question whether to replace a file: a player file is refused at once, and
// any other file is replaced only when the player says so. Either way the
// dialog stays for another name.
class ExportDialog final : public QFileDialog {
public:
    ExportDialog(const CTarvelDoc& doc, QWidget* parent) : QFileDialog(parent), m_doc(doc)
    {
        SetUpExportDialog(*this, doc.ExportSuggestion());
        setOption(QFileDialog::DontConfirmOverwrite);
    }

    void accept() override
    {
        const QString path = selectedFiles().value(0);
        const QFileInfo file(path);
        if (!path.isEmpty() && file.exists() && !file.isDir()) {
            if (const QString refusal = m_doc.ExportRefusal(path); !refusal.isEmpty()) {
                ShowMessage(this, QMessageBox::Warning, refusal);
                return;
            }
            if (!AskYesNo(this, Tr(Strings::ReplaceOtherFile).arg(file.fileName())))
                return;
        }
        QFileDialog::accept();
    }

private:
    const CTarvelDoc& m_doc;
};

}  // namespace

void SetUpOpenDialog(QFileDialog& dialog)
{
    dialog.setWindowTitle(Tr(Strings::OpenTitle));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    SetUpFilters(dialog, Strings::DocFilterName, Strings::DocFilterExt);
}

void SetUpSaveAsDialog(QFileDialog& dialog, const QString& suggested)
{
    SetUpSaveDialog(dialog, Strings::SaveAsTitle, Strings::DocFilterName, Strings::DocFilterExt, suggested);
}

void SetUpExportDialog(QFileDialog& dialog, const QString& suggested)
{
    SetUpSaveDialog(dialog, Strings::ExportTitle, Strings::CsvFilterName, Strings::CsvExt, suggested);
}

QString PromptForOpen(QWidget* parent)
{
    QFileDialog dialog(parent);
    SetUpOpenDialog(dialog);
    if (DoModal(dialog) != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

void OnFileSaveAs(CTarvelDoc& doc, QWidget* parent)
{
    QFileDialog dialog(parent);
    SetUpSaveAsDialog(dialog, doc.SaveAsSuggestion());
    if (DoModal(dialog) == QDialog::Accepted) {
        WaitCursor wait;
        doc.SaveRecordAs(dialog.selectedFiles().value(0));
    }
}

void OnFileExport(CTarvelDoc& doc, QWidget* parent)
{
    ExportDialog dialog(doc, parent);
    if (DoModal(dialog) == QDialog::Accepted) {
        WaitCursor wait;
        doc.ExportScores(dialog.selectedFiles().value(0));
    }
}
