/*
 * Watches the application's events for a print dialog being shown and writes the offered name into
 * its file box.
 */
#include "platform/qt/qt_print_file_offer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <utility>

TevQtPrintFileOffer::TevQtPrintFileOffer(QString fileName) : fileName_(std::move(fileName)) {
  // The application object must already exist when a name is given.
  if (!fileName_.isEmpty()) QCoreApplication::instance()->installEventFilter(this);
}

TevQtPrintFileOffer::~TevQtPrintFileOffer() {
  // The application may be gone by now.
  if (QCoreApplication* application = QCoreApplication::instance()) application->removeEventFilter(this);
}

bool TevQtPrintFileOffer::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Show) return false;
  auto* dialog = qobject_cast<QPrintDialog*>(watched);
  // A printer that has an output file of its own keeps it in the box.
  if (!dialog || !dialog->printer() || !dialog->printer()->outputFileName().isEmpty()) return false;
  // The box of Qt's own dialog, by its name there.
  if (auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("filename"))) box->setText(fileName_);
  // The event goes on to the dialog in any case.
  return false;
}
