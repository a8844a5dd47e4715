#pragma once
// Qt's own texts (the buttons of message boxes, the file and print dialogs)
// in Turkish, like the rest of the program, whatever the user's locale; and
// Qt's own formats (dates, month names, numbers in its dialogs) Turkish too.
class QCoreApplication;

// Installs Qt's Turkish catalogues from Qt's translations folder into the
// application, which owns them; false when none is installed there.
bool TevInstallQtTranslations(QCoreApplication& application);

// Makes Turkish the locale of Qt's widgets (QLocale's default): the one
// the program's file dialogs also write the files' dates in.
void TevUseTurkishFormats();
