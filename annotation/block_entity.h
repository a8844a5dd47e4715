#pragma once
// A block (type 37): coloured segments, circle symbols and texts kept
// relative to one base point, plus whole entities it owns (lines, hatches,
// nested blocks, any kind). The section and detail-sheet generators and
// the cross dimension build their results as blocks; the block is then one
// entity: drawn, picked, moved, turned, erased, exploded, saved and read as
// a whole. Sub-entities keep world coordinates and stand on no node: they
// are not in the drawing's list, so nothing of the drawing may point at
// them.
#include <cstdint>
#include <string>
#include <vector>

#include "annotation/block_builder.h"
#include "core/list.h"
#include "model/entity.h"
#include "model/entity_fields.h"

// A segment item: relative end points and a colour index.
struct TevBlockSegment {
  GeoPoint2 p1, p2;
  int32_t color = 0;
};
// A circle symbol item.
struct TevBlockSymbol {
  GeoPoint2 centre;
  double radius = 0;
  int32_t color = 0;
};
// A text item. The face keeps at most 35 bytes, cut at a character.
constexpr size_t TEV_BLOCK_FACE_BYTES = 35;
struct TevBlockText {
  GeoPoint2 position;
  double angle = 0;  // degrees
  std::string text;
  std::string face = "Times New Roman";
  double height = 0.2;
  int32_t color = 0;
  int32_t verticalAlign = 24;   // 0 top, 24 baseline
  int32_t horizontalAlign = 0;  // 0 left, 2 right, 6 centre
};

template <>
struct TevFieldIO<TevBlockSegment> {
  static bool Read(TEV_FILE& file, TevBlockSegment& item);
  static bool Write(TEV_FILE& file, const TevBlockSegment& item);
  static void Fill(TevBlockSegment& item, int seed);
  static constexpr size_t kMinBytes = 40;
};
template <>
struct TevFieldIO<TevBlockSymbol> {
  static bool Read(TEV_FILE& file, TevBlockSymbol& item);
  static bool Write(TEV_FILE& file, const TevBlockSymbol& item);
  static void Fill(TevBlockSymbol& item, int seed);
  static constexpr size_t kMinBytes = 32;
};
// The 88-byte record, then the text as a stored string.
template <>
struct TevFieldIO<TevBlockText> {
  static bool Read(TEV_FILE& file, TevBlockText& item);
  static bool Write(TEV_FILE& file, const TevBlockText& item);
  static void Fill(TevBlockText& item, int seed);
  static constexpr size_t kMinBytes = 88 + 1;
};

// How deep blocks may nest in a file; a deeper one is refused as damaged
// rather than read by ever deeper calls.
constexpr int TEV_BLOCK_MAX_NESTING = 32;

class TEV_BLOCK_ENTITY : public TEV_ENTITY, public TevBlockBuilder {
 public:
  // An empty block with its base point at (0, 0) on layer "0", drawn in
  // the last pass; not yet in the drawing's list.
  explicit TEV_BLOCK_ENTITY(TevDrawing* drawing);
  ~TEV_BLOCK_ENTITY() override;

  // Reads the binary record, its sub-entities into its own list; null,
  // the file marked failed, for a bad record or one nested too deep.
  static TEV_BLOCK_ENTITY* Load(TEV_FILE& file, TevDrawing* drawing);
  // Whether Load takes the record back: one insertion point (the save
  // refuses a block without it).
  bool Storable() const { return PointCount() == 1; }
  static TEV_BLOCK_ENTITY* MakeFilled(TevDrawing* drawing);

  // -- operations of every entity
  // Items in their own colours; sub-entities drawn, or copied whole into
  // an output that keeps entities (a transfer, an explode).
  void Draw(TevDrawingView& out) override;
  bool IntersectsPolygon(const GeoSegment2 (&sides)[4]) override;
  void DrawGeometry(TevDrawingView& out) override;
  void DrawGrips(TevDrawingView& out) override;
  TEV_ENTITY* Clone() const override;
  double DistanceTo(const GeoPoint2& point) override;
  // What the block shows: its items, nested blocks measured again and bars
  // with their labels and marks (the sheets lay blocks out by this box).
  // (0, 0, 0, 0) for an empty block, which then leaves the drawing's
  // extents alone.
  void ComputeExtents() override;
  bool HitTest(const GeoPoint2& point, double aperture) override;
  // The base point by the map; items turn about it with the map's linear
  // part; sub-entities by their own Transform.
  void Transform(const GeoAffine2& map) override;
  void Rebuild(TevRebuild step) override;
  void Write(TEV_FILE* file, GPD_FILE* gpd) override;

  GeoPoint2 Base() const { return {X[0], Y[0]}; }
  const std::vector<TevBlockSegment>& Segments() const { return segments; }
  const std::vector<TevBlockSymbol>& Symbols() const { return symbols; }
  const std::vector<TevBlockText>& Texts() const { return texts; }
  // The owned entities, in order.
  std::vector<TEV_ENTITY*> SubEntities() const;
  int SubEntityCount() const { return ListCount(subEntities_); }
  int ItemCount() const;

  // -- building (annotation/block_building.cpp); coordinates relative to
  // the base point, which a new block has at the origin
  // A segment unless its ends are equal within 1e-7 each.
  void AddSegment(const GeoSegment2& segment, int32_t color);
  // A segment unless its ends are equal within 1e-7 relative to the second.
  void AddLine(double x1, double y1, double x2, double y2, int color) override;
  // AddLine unless a segment of the colour already holds both ends.
  void AddLineUnique(double x1, double y1, double x2, double y2, int32_t color);
  // A line entity as a sub-entity, in the named line type ("CONTINUOUS"
  // for an unknown name) on the block's layer.
  void AddLineEntity(double x1, double y1, double x2, double y2, int32_t color, const std::string& lineType);
  void AddSymbol(double x, double y, double radius, int32_t color);
  // AddSymbol unless a symbol of the colour has the centre and radius.
  void AddSymbolUnique(double x, double y, double radius, int32_t color);
  void AddText(const std::string& text, double x, double y, double height, const std::string& face, double angle,
               int color, int horizontalAlign, int verticalAlign) override;
  // Moves the last text across its direction, towards its top for a
  // positive distance.
  void OffsetLastText(double distance);
  // Takes the entity out of the drawing's list (wherever it is) and owns it.
  void AddSubEntity(TEV_ENTITY* entity);
  // Moves the block so that its base point lands on (x, y).
  void MoveSubEntitiesTo(double x, double y);
  // Puts the lower left corner of the contents at (x, y).
  void PlaceAt(double x, double y);
  // The drawing owns the block and every sub-entity, nested ones too.
  void SetOwner(TevDrawing& owner);

  // The stored items, after the common record; the sub-entities follow
  // them as an entity list.
  template <class Self, class V>
  static void Fields(Self& b, V& v) {
    v(b.segments, {});
    v(b.symbols, {});
    v(b.texts, {});
  }
  bool WriteRecord(TEV_FILE& file) const;
  void WriteGpdRecord(GPD_FILE&) const {}

  std::vector<TevBlockSegment> segments;
  std::vector<TevBlockSymbol> symbols;
  std::vector<TevBlockText> texts;

 private:
  struct FromRecord {};
  TEV_BLOCK_ENTITY(TevDrawing* drawing, FromRecord);
  void DrawItems(TevDrawingView& out, bool ownPens);

  TevList* subEntities_;
};

// The four corners of a text item's box in world coordinates (its width
// measured in its face); alignments other than the listed ones count as
// left and baseline.
void TevBlockTextCorners(const GeoPoint2& base, const TevBlockText& text, GeoPoint2 (&corners)[4]);

// Registers the block's binary reader.
void TevRegisterBlockEntity();
