// The DXF export command of a drawing window: the options, the file name,
// then the drawing written into the file.
#include "core/save_file_dialog.h"
#include "platform/user_interface.h"
#include "view/dxf_dialog.h"
#include "view/dxf_file.h"
#include "view/graph_window.h"

void CTevGraphWindow::OnExportDxf() {
  CTevDXFDialog options(TevUI().MainWindow());
  if (options.RunModal() != TEV_IDOK) return;
  std::string path;
  if (!TevAskSaveFile(TEV_STR_SAVE_DXF, TEV_STR_DXF_FILTER, "dxf", &path)) return;
  TevExportDxfFile(*this, path, true);
}
