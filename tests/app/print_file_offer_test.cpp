// Qt's print dialog shown while a print to a file is offered: its file name
// box holds the offered file, not Qt's name in the home folder, for a
// printer without a file name of its own; a printer that has one keeps it.
#include "platform/qt/qt_print_file_offer.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>

#include "tests/app/test_application.h"

namespace {

// Qt's print dialog leaves work for the application's end, which must come
// before the process's.
class QtPrintFileOffer : public testing::Test {
 protected:
  static void TearDownTestSuite() { TevEndTestApplication(); }
  void SetUp() override { TevStartTestApplication(); }
};

}  // namespace

TEST_F(QtPrintFileOffer, ThePrintDialogShowsTheOfferedFile) {
  const struct {
    const char* what;
    QString printersOwn;
    QString offered, expected;
  } cases[] = {
      {"a printer without a file", "", "/projeler/ev/Zemin Kat.pdf", "/projeler/ev/Zemin Kat.pdf"},
      {"a printer with a file of its own", "/belgeler/plan.pdf", "/projeler/ev/Zemin Kat.pdf", "/belgeler/plan.pdf"},
  };
  for (const auto& c : cases) {
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(c.printersOwn);
    TevQtPrintFileOffer offer(c.offered);
    QPrintDialog dialog(&printer);
    dialog.show();
    auto* box = dialog.findChild<QLineEdit*>("filename");
    ASSERT_NE(box, nullptr) << c.what;
    EXPECT_EQ(box->text().toStdString(), c.expected.toStdString()) << c.what;
    dialog.reject();
  }
}
