#pragma once
// Qt's print dialog fills its file name box (a print to a file) from the
// printer's file name, else with a name in the home folder. A printer that
// prints on paper must keep no file name, or it would print into the file:
// while an offer lives, every print dialog that shows for such a printer
// has its box filled with the offered file instead.
#include <QObject>
#include <QString>

class TevQtPrintFileOffer final : public QObject {
 public:
  // An empty name offers nothing.
  explicit TevQtPrintFileOffer(QString fileName);
  ~TevQtPrintFileOffer() override;
  TevQtPrintFileOffer(const TevQtPrintFileOffer&) = delete;
  TevQtPrintFileOffer& operator=(const TevQtPrintFileOffer&) = delete;

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QString fileName_;
};
