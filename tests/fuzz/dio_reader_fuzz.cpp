// Feeds arbitrary bytes to the door and window symbol reader. Every input
// must read or be refused without a fault; a symbol that reads must keep
// within the file's size and scale to finite lines at any width, depth and
// height a door or window takes, as its plan, section and elevation are
// drawn.
//
// Needs: tev_model (and through it tev_core and tev_platform).
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "model/dio_definition.h"

namespace {

std::string DioFuzzScratchPath() {
  std::string dir = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
  return dir + "/tevnorva-dio-fuzz-" + std::to_string(getpid()) + ".dio";
}

// The process's file, removed when the process ends.
struct DioFuzzScratch {
  std::string path = DioFuzzScratchPath();
  ~DioFuzzScratch() { std::remove(path.c_str()); }
};

// Every end point of the drawing scaled by size / span on each axis.
bool DioFuzzScalesFinite(const TevDioDrawing& drawing, double spanX, double spanY, double size) {
  const double sx = size / spanX, sy = size / spanY;
  if (!std::isfinite(sx) || !std::isfinite(sy)) return false;
  for (const GeoSegment2& r : drawing.records)
    for (double v : {r.p1.x * sx, r.p2.x * sx, r.p1.y * sy, r.p2.y * sy})
      if (!std::isfinite(v)) return false;
  return true;
}

void DioFuzzCheck(const TevDioDefinition& definition, size_t size) {
  if (definition.title.size() > static_cast<size_t>(TEV_DIO_TITLE_MAX)) std::abort();
  size_t records = 0;
  for (const TevDioDrawing& drawing : definition.drawings) records += drawing.records.size();
  if (records * 32 > size) std::abort();
  const GeoBox& plan = definition.drawings[TEV_DIO_PLAN].extent;
  for (double scale : {1e-3, 1.0, 1e3}) {
    if (!DioFuzzScalesFinite(definition.drawings[TEV_DIO_PLAN], plan.x1 - plan.x2, plan.y1 - plan.y2,
                             scale))
      std::abort();
    for (int i : {TEV_DIO_SECTION, TEV_DIO_ELEVATION}) {
      const TevDioDrawing& drawing = definition.drawings[i];
      if (!DioFuzzScalesFinite(drawing, drawing.extent.x1, drawing.extent.y1, scale)) std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const DioFuzzScratch scratch;
  const std::string& path = scratch.path;
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return 0;
  std::fwrite(data, 1, size, out);
  std::fclose(out);
  if (auto definition = TevReadDioFile(path, "fuzz.dio")) DioFuzzCheck(*definition, size);
  return 0;
}
