/*
 * Saves a drawing window as a DXF file, for the command after asking for the options and a name.
 * The section writers print into a stdio stream, whose buffer drains through WriteToSave into a
 * TevReplaceFile. The stream must be closed before that save is committed.
 */
#include "view/dxf_file.h"

#include <cstdio>

#include "core/messages.h"
#include "core/replace_file.h"
#include "model/binary_file.h"
#include "core/save_file_dialog.h"
#include "platform/user_interface.h"
#include "view/dxf_dialog.h"
#include "view/dxf_output.h"
#include "view/dxf_sections.h"
#include "view/graph_window.h"

namespace {

constexpr int kCannotOpen = 20140;  // "Dosya Açılamadı."

enum : int {
  TEV_STR_DXF_FILTER = 21440,  // "DXF Dosyaları (*.dxf)|*.dxf|"
  TEV_STR_SAVE_DXF = 21450,    // "DXF Olarak Kaydet"
};

// The stdio stream the primitives write to hands its buffer to the save in
// large pieces; a refused write sets the stream's sticky error flag.
ssize_t WriteToSave(void* cookie, const char* data, size_t size) {
  // A cookie write function reports an error by returning 0; it must not return a negative number.
  return static_cast<TevReplaceFile*>(cookie)->Write(data, size) ? static_cast<ssize_t>(size) : 0;
}

void ReportNotWritten(const std::string& path, const TevReplaceFile& file) {
  std::string text;
  TevFormatStringId(text, TEV_STR_FILE_NOT_WRITTEN, path.c_str());
  std::string detail = file.FailureDetail();
  if (!detail.empty()) text += "\n" + detail;
  TevMessageBoxText(text, TEV_MB_ICONERROR);
}

void ReportNotOpened(const std::string& path) {
  std::string text;
  TevLoadStringId(text, kCannotOpen);
  TevMessageBoxText(text + "\n" + path, TEV_MB_ICONERROR);
}

}  // namespace

bool TevExportDxfFile(CTevGraphWindow& window, const std::string& path, bool report) {
  TevReplaceFile file;
  if (!file.Begin(path)) {
    if (report) ReportNotOpened(path);
    return false;
  }
  // With no close function, closing the stream leaves the save object alone, so it can still be
  // committed or asked for its failure.
  cookie_io_functions_t io{nullptr, WriteToSave, nullptr, nullptr};
  std::FILE* out = fopencookie(&file, "w", io);
  if (!out) {
    if (report) ReportNotWritten(path, file);
    return false;
  }
  constexpr size_t kStreamBuffer = 1 << 16;
  // Has to come before the first write to the stream; the buffer holds 65536 bytes.
  std::setvbuf(out, nullptr, _IOFBF, kStreamBuffer);
  TevDxfOutput output(window.Drawing(), out);
  output.Follow(window.Screen());
  TevDxfWriteDrawing(output, window.Aids());
  bool written = std::ferror(out) == 0;
  // The calls stand left of the && so that both run even after an earlier error: fclose must free
  // the stream in every case.
  written = std::fflush(out) == 0 && written;
  written = std::fclose(out) == 0 && written;
  // After a failed write the commit is not even tried.
  if (!written || !file.Commit()) {
    if (report) ReportNotWritten(path, file);
    return false;  // the save drops its temporary; an old file stays
  }
  return true;
}

void TevExportDxfCommand(CTevGraphWindow& window) {
  CTevDXFDialog options(TevUI().MainWindow());
  // OK here stores the options at once, so they stay changed even when the file name is then
  // cancelled.
  if (options.RunModal() != TEV_IDOK) return;
  std::string path;
  if (!TevAskSaveFile(TEV_STR_SAVE_DXF, TEV_STR_DXF_FILTER, "dxf", &path)) return;
  TevExportDxfFile(window, path, true);
}
