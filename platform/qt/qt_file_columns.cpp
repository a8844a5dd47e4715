/*
 * Rewrites the display text of a file system model's size and date columns with the default
 * QLocale; other roles, columns and source models keep the base class's answer.
 */
#include "platform/qt/qt_file_columns.h"

#include <QFileSystemModel>
#include <QLocale>

namespace {

// The file system model's columns.
constexpr int kSizeColumn = 1;
constexpr int kDateColumn = 3;

}  // namespace

QVariant TevQtFileColumns::data(const QModelIndex& index, int role) const {
  auto* files = qobject_cast<QFileSystemModel*>(sourceModel());
  if (role != Qt::DisplayRole || !files || (index.column() != kDateColumn && index.column() != kSizeColumn))
    return QIdentityProxyModel::data(index, role);
  // The index belongs to the proxy, while the file system model needs one of its own.
  QModelIndex file = mapToSource(index);
  // Folders show no size.
  if (index.column() == kSizeColumn)
    return files->isDir(file) ? QIdentityProxyModel::data(index, role)
                              : QVariant(QLocale().formattedDataSize(files->size(file)));
  return QLocale().toString(files->lastModified(file), QLocale::ShortFormat);
}
