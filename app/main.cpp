#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>

#include "app/program_registration.h"
#include "core/memory_settings.h"
#include "platform/qt/qt_program.h"
#include "platform/qt/qt_user_interface.h"
#include "platform/qt/qt_window_factory.h"
#include "shell/main_frame.h"
#include "shell/norva_app.h"

namespace {

// The windows of the application object, made once the toolkit exists.
class Session final : public TevProgramSession {
 public:
  explicit Session(CTevNorvaApp& app) : app_(app) {}

  bool Start(TevQtUserInterface& ui) override {
    factory_ = std::make_unique<TevQtWindowFactory>(&ui);
    if (!app_.InitInstance(*factory_, TEV_SW_SHOWNORMAL)) return false;
    ui.SetFocusActiveDrawing([this] {
      if (CTevMainFrame* frame = app_.MainFrame()) frame->FocusActiveDrawing();
    });
    // Test runs close the program after a while, as a user would.
    if (const char* after = std::getenv("TEVNORVA_CLOSE_AFTER_MS")) {
      QTimer::singleShot(std::atoi(after), [this] {
        if (CTevMainFrame* frame = app_.MainFrame()) frame->Window().Close();
      });
    }
    return true;
  }

  void Stop() override {
    app_.ExitInstance();
    factory_.reset();
  }

 private:
  CTevNorvaApp& app_;
  std::unique_ptr<TevQtWindowFactory> factory_;
};

std::string CurrentDirectory() {
  std::error_code ec;
  std::filesystem::path current = std::filesystem::current_path(ec);
  return ec ? std::string(".") : current.string();
}

}  // namespace

int main(int argc, char** argv) {
  // The heap's settings before the program reads or makes anything.
  TevUseProgramMemorySettings();
  TevRegisterProgram();
  // Plain program-wide state first: the settings file is read before any
  // window exists.
  CTevNorvaApp app(CurrentDirectory());
  Session session(app);
  return TevRunProgram(argc, argv, session);
}
