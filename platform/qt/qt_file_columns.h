#pragma once
// The columns of Qt's file dialog that Qt writes in the system's locale
// (the file's size and its date), written in QLocale's default instead,
// which the program makes Turkish: a user without a Turkish system locale
// otherwise reads "Dec" among Turkish texts. Set on a dialog with
// QFileDialog::setProxyModel, which lays it over the dialog's own model.
#include <QIdentityProxyModel>

class TevQtFileColumns final : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;

  QVariant data(const QModelIndex& index, int role) const override;
};
