#include "platform/qt/qt_program.h"
#include "platform/qt/qt_pictures.h"

#include <QApplication>
#include <QIcon>
#include <QThreadPool>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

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

namespace {

// Whether a thread of the toolkit's global pool still runs in the process
// (the system keeps the first 15 letters of a thread's name).
bool PooledThreadsLeft() {
  std::error_code ec;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", ec)) {
    std::ifstream comm(task.path() / "comm");
    std::string name;
    std::getline(comm, name);
    if (name == "Thread (pooled)") return true;
  }
  return false;
}

// The toolkit's image routines hand their work to its global thread pool,
// whose threads wait idle for half a minute, or until the static
// destructors of the process's end stop them. They are ended here
// instead, and waited for until the system has let each one go: a thread
// still ending as the process ends has not yet given back the toolkit's
// record of it. A second at most.
void EndPoolThreads() {
  QThreadPool::globalInstance()->waitForDone();
  for (int i = 0; i < 1000 && PooledThreadsLeft(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

}  // namespace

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
  EndPoolThreads();
  return result;
}
