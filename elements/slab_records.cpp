// The slab's two file records, binary and keyword, and their readers.
#include <string>

#include "core/utf8_text.h"
#include "elements/slab_entity.h"
#include "model/binary_file.h"
#include "model/drawing.h"
#include "model/entity_records.h"
#include "model/entity_registry.h"
#include "model/entity_types.h"
#include "model/gpd_file.h"

namespace {

// Stored texts longer than this mean a damaged file; shorter ones beyond
// the slab's fields are cut at a character boundary.
constexpr uint32_t kMaxStoredTextBytes = 4096;

const char* const kRibDoubleKeys[TEV_SLAB_RIB_DOUBLES] = {
    "NERVURD1",   "NERVURD2",   "NERVURW",   "NERVURH",   "CASETTED1A", "CASETTED1B",
    "CASETTED2A", "CASETTED2B", "CASETTEWA", "CASETTEWB", "CASETTEH",
};
// The keys of the typical rib numbers (the rib colours have none).
const char* const kTypicalRibKeys[] = {"TYPNER1", "TYPNER2", "TYPCASX", "TYPCASY"};
const char* const kRibCountKeys[TEV_SLAB_RIB_COUNTS] = {"NERVTYP1C", "NERVTYP2C", "CASTYP1C", "CASTYP2C"};
const char* const kReferenceLineKeys[2] = {"HREF0", "HREF1"};
const char* const kReferenceMemberKeys[2] = {"HREFP0", "HREFP1"};

bool ReadText(TEV_FILE& file, std::string& text) {
  if (!file.ReadString(text, kMaxStoredTextBytes)) return false;
  text.resize(TevUtf8PrefixBytes(text, TEV_SLAB_TEXT_BYTES));
  return true;
}

bool ReadLine(TEV_FILE& file, GeoLine2& line) {
  return file.ReadDouble(line.a) && file.ReadDouble(line.b) && file.ReadDouble(line.c);
}

bool WriteLine(TEV_FILE& file, const GeoLine2& line) {
  return file.WriteDouble(line.a) && file.WriteDouble(line.b) && file.WriteDouble(line.c);
}

template <typename T, typename ReadOne>
bool ReadCounted(TEV_FILE& file, size_t minBytes, std::vector<T>& out, ReadOne readOne) {
  int32_t count = 0;
  if (!file.ReadCount(count, minBytes)) return false;
  std::vector<T> read(static_cast<size_t>(count));
  for (T& item : read)
    if (!readOne(item)) return false;
  out = std::move(read);
  return true;
}

}  // namespace

TEV_SLAB_ENTITY* TEV_SLAB_ENTITY::Load(TEV_FILE& file, TevDrawing* owner) {
  auto* slab = new TEV_SLAB_ENTITY(owner, TEV_SLAB_FLOOR, Bare{});
  if (!slab->ReadCommon(file) || !slab->ReadRecord(file) || file.Failed()) {
    file.Fail();
    delete slab;
    return nullptr;
  }
  slab->SetSubtypeLayers();
  return slab;
}

bool TEV_SLAB_ENTITY::ReadRecord(TEV_FILE& file) {
  std::string textureName;
  bool ok = file.ReadInt(subtype) && file.ReadInt(workType) && file.ReadInt(refSide) &&
            file.ReadLogFont(font) && ReadText(file, thicknessText) && ReadText(file, deadLoadText) &&
            ReadText(file, liveLoadText) && file.ReadDouble(textDisp.x) && file.ReadDouble(textDisp.y) &&
            file.ReadDouble(diameter) && file.ReadInt(nameColor) && file.ReadInt(parameterColor) &&
            file.ReadInt(circleColor) && file.ReadInt(baseCount) && file.ReadInt(baseCountParent) &&
            file.ReadInt(baseCountNode) && file.ReadDouble(area) && file.ReadInt(extraDeadLoad) &&
            file.ReadInt(deadLoad) && file.ReadInt(liveLoad) && file.ReadPoint2(namePoint) &&
            file.ReadPoint2(thicknessPoint) && file.ReadPoint2(deadLoadPoint) &&
            file.ReadPoint2(liveLoadPoint) && file.ReadDouble(textHeight) && file.ReadInt(refNode) &&
            file.ReadString(textureName, kMaxStoredTextBytes) && file.ReadByte(labelLayout);
  uint8_t deduction = 0;
  ok = ok && file.ReadByte(deduction) &&
       ReadCounted(file, 2 * sizeof(double), axisPolygon, [&](GeoPoint2& p) { return file.ReadPoint2(p); }) &&
       file.ReadInt(constructionType) && file.ReadDoubles(ribDoubles.data(), ribDoubles.size());
  for (int32_t& value : ribInts) ok = ok && file.ReadInt(value);
  ok = ok && file.ReadDouble(finiteElementSize) && file.ReadDouble(rebarLineDisplay);
  for (int32_t& value : ribCounts) ok = ok && file.ReadInt(value);
  for (GeoLine2& line : referenceLines) ok = ok && ReadLine(file, line);
  for (int32_t& member : referenceMembers) ok = ok && file.ReadInt(member);
  ok = ok &&
       ReadCounted(file, sizeof(TevSlabAnalysisRecord), analysisRecords,
                   [&](TevSlabAnalysisRecord& r) { return file.ReadBytes(r.data(), r.size()); }) &&
       ReadCounted(file, TevSlabRebarLine::kBytes, rebarLines,
                   [&](TevSlabRebarLine& line) { return line.Read(file); });
  if (!ok) return false;
  SetTexture(textureName);
  plasterDeduction = deduction != 0;
  return true;
}

bool TEV_SLAB_ENTITY::WriteRecord(TEV_FILE& file) const {
  bool ok = file.WriteInt(subtype) && file.WriteInt(workType) && file.WriteInt(refSide) &&
            file.WriteLogFont(font) && file.WriteString(thicknessText) && file.WriteString(deadLoadText) &&
            file.WriteString(liveLoadText) && file.WriteDouble(textDisp.x) && file.WriteDouble(textDisp.y) &&
            file.WriteDouble(diameter) && file.WriteInt(nameColor) && file.WriteInt(parameterColor) &&
            file.WriteInt(circleColor) && file.WriteInt(baseCount) && file.WriteInt(baseCountParent) &&
            file.WriteInt(baseCountNode) && file.WriteDouble(area) && file.WriteInt(extraDeadLoad) &&
            file.WriteInt(deadLoad) && file.WriteInt(liveLoad) && file.WritePoint2(namePoint) &&
            file.WritePoint2(thicknessPoint) && file.WritePoint2(deadLoadPoint) &&
            file.WritePoint2(liveLoadPoint) && file.WriteDouble(textHeight) && file.WriteInt(refNode) &&
            file.WriteString(texture) && file.WriteByte(labelLayout) && file.WriteByte(plasterDeduction ? 1 : 0) &&
            file.WriteInt(static_cast<int32_t>(axisPolygon.size()));
  for (const GeoPoint2& p : axisPolygon) ok = ok && file.WritePoint2(p);
  ok = ok && file.WriteInt(constructionType) && file.WriteDoubles(ribDoubles.data(), ribDoubles.size());
  for (int32_t value : ribInts) ok = ok && file.WriteInt(value);
  ok = ok && file.WriteDouble(finiteElementSize) && file.WriteDouble(rebarLineDisplay);
  for (int32_t value : ribCounts) ok = ok && file.WriteInt(value);
  for (const GeoLine2& line : referenceLines) ok = ok && WriteLine(file, line);
  for (int32_t member : referenceMembers) ok = ok && file.WriteInt(member);
  ok = ok && file.WriteInt(static_cast<int32_t>(analysisRecords.size()));
  for (const TevSlabAnalysisRecord& r : analysisRecords) ok = ok && file.WriteBytes(r.data(), r.size());
  ok = ok && file.WriteInt(static_cast<int32_t>(rebarLines.size()));
  for (const TevSlabRebarLine& line : rebarLines) ok = ok && line.Write(file);
  return ok;
}

void TEV_SLAB_ENTITY::WriteGpdRecord(GPD_FILE& gpd) const {
  gpd.WriteInt("SUBTYPE", subtype);
  gpd.WriteInt("WORKTYPE", workType);
  gpd.WriteInt("REFSIDE", refSide);
  gpd.WriteDouble("TEXTDISPX", textDisp.x);
  gpd.WriteDouble("TEXTDISPY", textDisp.y);
  gpd.WriteDouble("DIAMETER", diameter);
  gpd.WriteInt("BASECOUNT", baseCount);
  gpd.WriteInt("BASECOUNTPARENT", baseCountParent);
  if (drawing) gpd.WriteNodePoint("BASECOUNTNODE", *drawing, baseCountNode);
  gpd.WriteInt("EXTRADEADLOAD", extraDeadLoad);
  gpd.WriteInt("LIVELOAD", liveLoad);
  gpd.WriteDouble("TEXTH", textHeight);
  if (drawing) gpd.WriteNodePoint("REFNODE", *drawing, refNode);
  gpd.WriteInt("CONSTRUCTIONTYPE", constructionType);
  for (int i = 0; i < TEV_SLAB_RIB_DOUBLES; ++i) gpd.WriteDouble(kRibDoubleKeys[i], ribDoubles[i]);
  for (int i = 0; i < 4; ++i) gpd.WriteInt(kTypicalRibKeys[i], ribInts[TEV_RIB_TYPICAL1 + i]);
  for (int k = 0; k < 2; ++k) {
    std::string key = kReferenceLineKeys[k];
    gpd.WriteDouble(key + "A", referenceLines[k].a);
    gpd.WriteDouble(key + "B", referenceLines[k].b);
    gpd.WriteDouble(key + "C", referenceLines[k].c);
  }
  for (int k = 0; k < 2; ++k) gpd.WriteInt(kReferenceMemberKeys[k], referenceMembers[k]);
  for (int i = 0; i < TEV_SLAB_RIB_COUNTS; ++i) gpd.WriteInt(kRibCountKeys[i], ribCounts[i]);
}

void TEV_SLAB_ENTITY::ReadGpd(const GPD_FILE& gpd) {
  ReadGpdCommon(gpd);
  // The record name has given the subtype already, and with it the layers.
  workType = gpd.GetInt("WORKTYPE");
  refSide = gpd.GetInt("REFSIDE");
  textDisp = {gpd.GetDouble("TEXTDISPX"), gpd.GetDouble("TEXTDISPY")};
  diameter = gpd.GetDouble("DIAMETER");
  baseCount = gpd.GetInt("BASECOUNT");
  baseCountParent = gpd.GetInt("BASECOUNTPARENT");
  extraDeadLoad = gpd.GetInt("EXTRADEADLOAD");
  liveLoad = gpd.GetInt("LIVELOAD");
  textHeight = gpd.GetDouble("TEXTH");
  constructionType = gpd.GetInt("CONSTRUCTIONTYPE");
  for (int i = 0; i < TEV_SLAB_RIB_DOUBLES; ++i) ribDoubles[i] = gpd.GetDouble(kRibDoubleKeys[i]);
  for (int i = 0; i < 4; ++i) ribInts[TEV_RIB_TYPICAL1 + i] = gpd.GetInt(kTypicalRibKeys[i]);
  for (int k = 0; k < 2; ++k) {
    std::string key = kReferenceLineKeys[k];
    referenceLines[k] = {gpd.GetDouble(key + "A"), gpd.GetDouble(key + "B"), gpd.GetDouble(key + "C")};
  }
  for (int k = 0; k < 2; ++k) referenceMembers[k] = gpd.GetInt(kReferenceMemberKeys[k]);
  for (int i = 0; i < TEV_SLAB_RIB_COUNTS; ++i) ribCounts[i] = gpd.GetInt(kRibCountKeys[i]);
  if (drawing) {
    gpd.GetNodeId(*drawing, "BASECOUNTNODE", &baseCountNode);
    gpd.GetNodeId(*drawing, "REFNODE", &refNode);
    SaveNodePoints();
  }
  // The record has no G: a raft's is the extra dead load it was given with
  // (ApplyCurrentSettings sets both), so it survives the keyword file.
  if (IsRaft()) deadLoad = extraDeadLoad;
  FormatParameters();
}

void TEV_SLAB_ENTITY::Write(TEV_FILE* file, GPD_FILE* gpd) { TevWriteEntityRecords(*this, file, gpd); }
