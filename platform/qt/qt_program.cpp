#include "platform/qt/qt_program.h"
#include "platform/qt/qt_pictures.h"

#include <QApplication>
#include <QIcon>
#include <clocale>
#include <cstdio>
#include <string>

#include "platform/program_resources.h"
#include "platform/popup_menu.h"
#include "platform/qt/qt_font_service.h"
#include "platform/qt/qt_popup_menu.h"
#include "platform/qt/qt_translations.h"
#include "platform/qt/qt_key_state.h"
#include "platform/qt/qt_gl_context.h"
#include "platform/qt/qt_printer_service.h"
#include "platform/qt/qt_user_interface.h"
#include "platform/qt/shell_pictures.h"

int TevRunProgram(int argc, char** argv, TevProgramSession& session) {
  QApplication application(argc, argv);
  // The toolkit takes the user's locale; numbers in files and on screen are
  // always written and read with a decimal point.
  std::setlocale(LC_NUMERIC, "C");
  application.setWindowIcon(TevApplicationIcon());
  TevInstallQtTranslations(application);
  TevUseTurkishFormats();
  TevInstallQtPictures();

  TevQtUserInterface ui;
  TevUserInterface* previous = TevSetUI(&ui);
  TevQtKeyState keys;
  TevQtGlService openGl;
  TevQtFontService fonts;
  TevSetFontService(&fonts);
  TevSetPopupMenuHandler(TevQtTrackPopupMenu);
  TevQtPrinterService printers;
  TevSetPrinters(&printers);
  struct ServicesBack {
    ~ServicesBack() {
      TevSetPrinters(nullptr);
      TevSetFontService(nullptr);
      TevSetPopupMenuHandler(nullptr);
    }
  } servicesBack;

  std::string error;
  if (!TevLoadProgramResources(&error)) {
    std::fprintf(stderr, "tevnorva: resources cannot be read: %s\n", error.c_str());
    TevSetUI(previous);
    return 1;
  }

  if (!session.Start(ui)) {
    session.Stop();
    TevSetUI(previous);
    return 1;
  }
  // Without a main window there is nothing for the event loop to serve.
  int result = 0;
  if (ui.MainWindow()) result = application.exec();
  session.Stop();
  TevSetUI(previous);
  return result;
}
