// The wall's two file records, binary and keyword, and their readers.
#include <string>

#include "core/utf8_text.h"
#include "elements/wall_entity.h"
#include "model/binary_file.h"
#include "model/drawing.h"
#include "model/entity_records.h"
#include "model/entity_registry.h"
#include "model/entity_types.h"
#include "model/gpd_file.h"
#include "model/member_factory.h"
#include "model/two_node_member.h"

namespace {

// A stored texture name longer than this means a damaged file; shorter
// names beyond the wall's 15 bytes are cut at a character boundary.
constexpr uint32_t kMaxStoredTextureBytes = 4096;

}  // namespace

TEV_WALL_ENTITY* TEV_WALL_ENTITY::Load(TEV_FILE& file, TevDrawing* owner, int kind) {
  auto* wall = new TEV_WALL_ENTITY(owner, kind, Bare{});
  if (!wall->ReadCommon(file) || !wall->ReadRecord(file) || file.Failed()) {
    file.Fail();
    delete wall;
    return nullptr;
  }
  TevKeepTwoEnds(*wall);
  return wall;
}

bool TEV_WALL_ENTITY::ReadRecord(TEV_FILE& file) {
  double w, pt, h, e[4], d[4];
  int32_t pc, hc, hb, hp;
  std::string name;
  bool ok = file.ReadDouble(w) && file.ReadDouble(pt) && file.ReadInt(pc) && file.ReadDouble(h) &&
            file.ReadInt(hc) && file.ReadInt(hb) && file.ReadInt(hp) &&
            file.ReadString(name, kMaxStoredTextureBytes) && file.ReadDoubles(e, 4) &&
            file.ReadDoubles(d, 4);
  if (!ok) return false;
  weight = w;
  plasterThick = pt;
  plasterColor = pc;
  height = h;
  hatchColor = hc;
  hatchBackground = hb;
  hatchPattern = hp;
  SetTexture(name);
  leftElev1 = e[0];
  leftElev2 = e[1];
  rightElev1 = e[2];
  rightElev2 = e[3];
  deltaX[0] = d[0];
  deltaY[0] = d[1];
  deltaX[1] = d[2];
  deltaY[1] = d[3];
  return true;
}

bool TEV_WALL_ENTITY::WriteRecord(TEV_FILE& file) const {
  return file.WriteDouble(weight) && file.WriteDouble(plasterThick) && file.WriteInt(plasterColor) &&
         file.WriteDouble(height) && file.WriteInt(hatchColor) && file.WriteInt(hatchBackground) &&
         file.WriteInt(hatchPattern) && file.WriteString(texture) && file.WriteDouble(leftElev1) &&
         file.WriteDouble(leftElev2) && file.WriteDouble(rightElev1) && file.WriteDouble(rightElev2) &&
         file.WriteDouble(deltaX[0]) && file.WriteDouble(deltaY[0]) && file.WriteDouble(deltaX[1]) &&
         file.WriteDouble(deltaY[1]);
}

void TEV_WALL_ENTITY::WriteGpdRecord(GPD_FILE& gpd) const {
  gpd.WriteDouble("WEIGHT", weight);
  gpd.WriteDouble("PLASTERTHICK", plasterThick);
  gpd.WriteInt("PLASTERCOLOR", plasterColor);
  gpd.WriteDouble("HEIGHT", height);
  gpd.WriteDouble("LEFTELEV1", leftElev1);
  gpd.WriteDouble("LEFTELEV2", leftElev2);
  gpd.WriteDouble("RIGHTELEV1", rightElev1);
  gpd.WriteDouble("RIGHTELEV2", rightElev2);
  gpd.WriteDouble("DELTAX0", deltaX[0]);
  gpd.WriteDouble("DELTAX1", deltaX[1]);
  gpd.WriteDouble("DELTAY0", deltaY[0]);
  gpd.WriteDouble("DELTAY1", deltaY[1]);
}

void TEV_WALL_ENTITY::ReadGpd(const GPD_FILE& gpd) {
  ReadGpdCommon(gpd);
  TevKeepTwoEnds(*this);
  weight = gpd.GetDouble("WEIGHT");
  plasterThick = gpd.GetDouble("PLASTERTHICK");
  plasterColor = gpd.GetInt("PLASTERCOLOR");
  height = gpd.GetDouble("HEIGHT");
  leftElev1 = gpd.GetDouble("LEFTELEV1");
  leftElev2 = gpd.GetDouble("LEFTELEV2");
  rightElev1 = gpd.GetDouble("RIGHTELEV1");
  rightElev2 = gpd.GetDouble("RIGHTELEV2");
  deltaX[0] = gpd.GetDouble("DELTAX0");
  deltaX[1] = gpd.GetDouble("DELTAX1");
  deltaY[0] = gpd.GetDouble("DELTAY0");
  deltaY[1] = gpd.GetDouble("DELTAY1");
}

void TEV_WALL_ENTITY::Write(TEV_FILE* file, GPD_FILE* gpd) { TevWriteEntityRecords(*this, file, gpd); }
