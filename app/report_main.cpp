// The report program: started by the quantity take-off on its command file
// ("tevrpt.tmp", with or without the word "view" after it), it lays the
// report out and shows it in the print preview, from which the user prints
// it or writes a PDF. "pdf" and a file name after the command file write
// the PDF without showing anything.
#include <string>
#include <vector>

#include "output/report_viewer.h"
#include "platform/qt/qt_program.h"

namespace {

class ReportSession final : public TevProgramSession {
 public:
  explicit ReportSession(std::vector<std::string> arguments) : arguments_(std::move(arguments)) {}

  bool Start(TevQtUserInterface&) override {
    if (arguments_.empty()) return false;
    if (arguments_.size() >= 3 && arguments_[1] == "pdf") return TevWriteReportPdf(arguments_[0], arguments_[2]);
    return TevShowReportFile(arguments_[0]);
  }
  void Stop() override {}

 private:
  std::vector<std::string> arguments_;
};

}  // namespace

int main(int argc, char** argv) {
  ReportSession session(std::vector<std::string>(argv + 1, argv + argc));
  return TevRunProgram(argc, argv, session);
}
