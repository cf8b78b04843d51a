#pragma once

// Installs the program's translation for the default locale's languages, and
// Qt's own for its dialogs and buttons, before any text is shown. Languages
// without a translation leave the English texts.
void InstallTranslations();
