// The beam's two file records, binary and keyword, and their readers.
#include <bit>
#include <new>
#include <string>
#include <tuple>

#include "core/utf8_text.h"
#include "model/binary_file.h"
#include "model/drawing.h"
#include "model/entity_records.h"
#include "model/entity_registry.h"
#include "model/entity_types.h"
#include "model/gpd_file.h"
#include "model/member_factory.h"
#include "model/two_node_member.h"
#include "structure/beam_entity.h"

namespace {

// Stored texts longer than this mean a damaged file; shorter ones beyond a
// field are cut at a character boundary.
constexpr uint32_t kMaxStoredTextBytes = 4096;

std::string LabelText(const std::string& text) {
  return text.substr(0, TevUtf8PrefixBytes(text, TEV_BEAM_LABEL_BYTES));
}

uint32_t LoadWord(const uint8_t* b) {
  return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
}

void StoreWord(uint8_t* b, uint32_t v) {
  for (int k = 0; k < 4; ++k) b[k] = static_cast<uint8_t>(v >> (8 * k));
}

// A point load as its 16 little-endian bytes.
TevPointLoad DecodeLoad(const uint8_t* b) {
  TevPointLoad load;
  load.position = std::bit_cast<float>(LoadWord(b));
  load.value = std::bit_cast<float>(LoadWord(b + 4));
  load.source = static_cast<int32_t>(LoadWord(b + 8));
  load.kind = b[12];
  for (int k = 0; k < 3; ++k) load.padding[k] = b[13 + k];
  return load;
}

void EncodeLoad(const TevPointLoad& load, uint8_t* b) {
  StoreWord(b, std::bit_cast<uint32_t>(load.position));
  StoreWord(b + 4, std::bit_cast<uint32_t>(load.value));
  StoreWord(b + 8, static_cast<uint32_t>(load.source));
  b[12] = load.kind;
  for (int k = 0; k < 3; ++k) b[13 + k] = load.padding[k];
}

}  // namespace

TEV_BEAM_ENTITY* TEV_BEAM_ENTITY::Load(TEV_FILE& file, TevDrawing* owner, int typeCode) {
  auto* beam = new TEV_BEAM_ENTITY(owner, typeCode, Bare{});
  if (!beam->ReadCommon(file) || !beam->ReadRecord(file) || file.Failed()) {
    file.Fail();
    delete beam;
    return nullptr;
  }
  TevKeepTwoEnds(*beam);
  if (beam->IsPanel()) beam->drawPass = 1;
  beam->RebuildOutline();
  return beam;
}

bool TEV_BEAM_ENTITY::ReadPointLoads(TEV_FILE& file) {
  // The count must fit in what is left of the file before anything is
  // allocated for it.
  int32_t count = 0;
  if (!file.ReadCount(count, sizeof(TevPointLoad))) return false;
  TevPointLoadList read(pointLoads.get_allocator());
  try {
    read.reserve(static_cast<size_t>(count));
  } catch (const std::bad_alloc&) {
    file.Fail();  // the member is not read rather than read short
    return false;
  }
  for (int32_t i = 0; i < count; ++i) {
    uint8_t bytes[sizeof(TevPointLoad)];
    if (!file.ReadBytes(bytes, sizeof bytes)) return false;
    read.push_back(DecodeLoad(bytes));
  }
  pointLoads = std::move(read);
  return true;
}

bool TEV_BEAM_ENTITY::ReadRecord(TEV_FILE& file) {
  std::string size, both, textureName;
  double secondElevation = 0, doubles[7], offsets[3];
  bool ok = file.ReadInt(subtype) && file.ReadDouble(height) && file.ReadLogFont(nameFont) &&
            file.ReadDouble(nameHeight) && file.ReadInt(nameColor) && file.ReadDouble(nameOffset.x) &&
            file.ReadDouble(nameOffset.y) && file.ReadString(size, kMaxStoredTextBytes) &&
            file.ReadLogFont(sizeFont) && file.ReadDouble(sizeHeight) && file.ReadInt(sizeColor) &&
            file.ReadDouble(sizeOffset.x) && file.ReadDouble(sizeOffset.y) && file.ReadByte(nameLeft) &&
            file.ReadByte(sizeLeft) && file.ReadByte(combined) && file.ReadInt(combinedCorner) &&
            file.ReadString(both, kMaxStoredTextBytes) && file.ReadInt(hatchColor) &&
            file.ReadInt(hatchBackground) && file.ReadInt(hatchPattern) &&
            file.ReadString(textureName, kMaxStoredTextBytes) && file.ReadDouble(secondElevation) &&
            file.ReadDoubles(doubles, 7) && file.ReadDoubles(offsets, 3) && ReadPointLoads(file) &&
            file.ReadDoubles(fixedEnd.data(), fixedEnd.size()) && results.ReadResults(file) &&
            file.ReadDouble(spanMoment) && file.ReadDouble(spanData) &&
            TevDesignExtremesRead(designExtremes, file) && rebar.Read(file);
  if (!ok) return false;
  sizeText = LabelText(size);
  combinedText = LabelText(both);
  SetTexture(textureName);
  elevation = secondElevation;
  wallLoad = doubles[0];
  bentBarAngle = doubles[1];
  bentBarMin = doubles[2];
  bentBarMax = doubles[3];
  gammaI = doubles[4];
  gammaJ = doubles[5];
  deltaX[0] = doubles[6];
  deltaY[0] = offsets[0];
  deltaX[1] = offsets[1];
  deltaY[1] = offsets[2];
  return true;
}

bool TEV_BEAM_ENTITY::WriteRecord(TEV_FILE& file) const {
  const double doubles[7] = {wallLoad, bentBarAngle, bentBarMin, bentBarMax, gammaI, gammaJ, deltaX[0]};
  const double offsets[3] = {deltaY[0], deltaX[1], deltaY[1]};
  bool ok = file.WriteInt(subtype) && file.WriteDouble(height) && file.WriteLogFont(nameFont) &&
            file.WriteDouble(nameHeight) && file.WriteInt(nameColor) && file.WriteDouble(nameOffset.x) &&
            file.WriteDouble(nameOffset.y) && file.WriteString(sizeText) && file.WriteLogFont(sizeFont) &&
            file.WriteDouble(sizeHeight) && file.WriteInt(sizeColor) && file.WriteDouble(sizeOffset.x) &&
            file.WriteDouble(sizeOffset.y) && file.WriteByte(nameLeft) && file.WriteByte(sizeLeft) &&
            file.WriteByte(combined) && file.WriteInt(combinedCorner) && file.WriteString(combinedText) &&
            file.WriteInt(hatchColor) && file.WriteInt(hatchBackground) && file.WriteInt(hatchPattern) &&
            file.WriteString(texture) && file.WriteDouble(elevation) && file.WriteDoubles(doubles, 7) &&
            file.WriteDoubles(offsets, 3) && file.WriteInt(static_cast<int32_t>(pointLoads.size()));
  for (const TevPointLoad& load : pointLoads) {
    uint8_t bytes[sizeof(TevPointLoad)];
    EncodeLoad(load, bytes);
    ok = ok && file.WriteBytes(bytes, sizeof bytes);
  }
  return ok && file.WriteDoubles(fixedEnd.data(), fixedEnd.size()) && results.WriteResults(file) &&
         file.WriteDouble(spanMoment) && file.WriteDouble(spanData) &&
         TevDesignExtremesWrite(designExtremes, file) && rebar.Write(file);
}

void TEV_BEAM_ENTITY::WriteGpdRecord(GPD_FILE& gpd) const {
  gpd.WriteInt("SUBTYPE", subtype);
  gpd.WriteDouble("HEIGHT", height);
  gpd.WriteDouble("WALLLOAD", wallLoad);
  gpd.WriteDouble("GAMAI", gammaI);
  gpd.WriteDouble("GAMAJ", gammaJ);
  gpd.WriteDouble("DELTAX0", deltaX[0]);
  gpd.WriteDouble("DELTAX1", deltaX[1]);
  gpd.WriteDouble("DELTAY0", deltaY[0]);
  gpd.WriteDouble("DELTAY1", deltaY[1]);
}

void TEV_BEAM_ENTITY::ReadGpd(const GPD_FILE& gpd) {
  ReadGpdCommon(gpd);
  TevKeepTwoEnds(*this);
  // The record's name chose the kind; a subtype the class does not know
  // leaves it.
  int32_t stored = gpd.GetInt("SUBTYPE");
  if (stored == TEV_BEAM_SUBTYPE_BEAM || stored == TEV_BEAM_SUBTYPE_PANEL) subtype = stored;
  drawPass = IsPanel() ? 1 : 0;
  height = gpd.GetDouble("HEIGHT");
  wallLoad = gpd.GetDouble("WALLLOAD");
  gammaI = gpd.GetDouble("GAMAI");
  gammaJ = gpd.GetDouble("GAMAJ");
  deltaX[0] = gpd.GetDouble("DELTAX0");
  deltaX[1] = gpd.GetDouble("DELTAX1");
  deltaY[0] = gpd.GetDouble("DELTAY0");
  deltaY[1] = gpd.GetDouble("DELTAY1");
}

void TEV_BEAM_ENTITY::Write(TEV_FILE* file, GPD_FILE* gpd) { TevWriteEntityRecords(*this, file, gpd); }
