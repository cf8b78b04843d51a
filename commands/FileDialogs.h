#pragma once

#include <QString>

class CTarvelDoc;
class QFileDialog;
class QWidget;

// The Open and Save As dialogs, titled and filtered for player files.
// "All Files (*.*)" lists every file: a record named after a player has no
// extension, and *.* alone would hide it.
void SetUpOpenDialog(QFileDialog& dialog);
void SetUpSaveAsDialog(QFileDialog& dialog, const QString& suggested);
// The same for exporting the scores as CSV.
void SetUpExportDialog(QFileDialog& dialog, const QString& suggested);

// File > Open's question; empty when the player cancels.
QString PromptForOpen(QWidget* parent);

// File > Save As: asks for a name, offering the record's own, and saves
// the record under it.
void OnFileSaveAs(CTarvelDoc& doc, QWidget* parent);

// File > Export Scores: asks for a name, offering one after the record's,
// and writes the scores there as CSV.
void OnFileExport(CTarvelDoc& doc, QWidget* parent);
