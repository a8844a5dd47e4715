#pragma once
// A stored section of the project: its stepped line in plan and the
// 680-byte settings block of the section. The project file keeps the block
// as it is; until the sections are drawn, its bytes are carried whole.
#include <vector>

#include "core/geometry2d.h"
#include "model/general_settings.h"

class TEV_FILE;

struct TevSectionDefinition {
  std::vector<GeoPoint2> points;  // the section line, plan metres
  TevSectionSettings settings;

  // Stored as: point count, the points (x, y doubles), the raw block.
  // A read that fails leaves the definition as it was (file failed); a
  // line of fewer than two points fails it.
  bool Read(TEV_FILE& file);
  bool Write(TEV_FILE& file) const;

  // Least bytes a stored definition takes (no points).
  static constexpr size_t kMinBytes = 4 + TevSectionSettings::kSize;

  // Equal bit for bit.
  bool operator==(const TevSectionDefinition& other) const;
};
