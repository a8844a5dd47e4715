#pragma once
// The room label of an architectural slab (type 29): the room's name, its
// area and, when shown, the floor covering, in up to three lines. It is a
// child of its slab (parent 0) and is anchored through the slab's anchor
// node and text offset, so it follows the slab when the story regenerates.
// It shows in the architectural plan only and lives in binary files only.
#include <cstdint>
#include <string>

#include "core/log_font.h"
#include "model/entity.h"
#include "model/entity_fields.h"
#include "model/entity_on_nodes.h"
#include "model/general_settings.h"

class TEV_SLAB_ENTITY;

// The stored text fields, NUL included.
constexpr size_t TEV_ROOM_NAME_FIELD = 50;
constexpr size_t TEV_ROOM_AREA_FIELD = 50;
constexpr size_t TEV_ROOM_COVERING_FIELD = 135;
// The characters a room name may have.
constexpr size_t TEV_ROOM_NAME_CHARS = 49;

// How the block of lines sits at the insertion point.
enum : int32_t {
  TEV_ROOM_ALIGN_ABOVE_RIGHT = 0,  // stands on the point, runs to the right
  TEV_ROOM_ALIGN_ABOVE_LEFT = 1,   // stands on the point, ends at it
  TEV_ROOM_ALIGN_BELOW_LEFT = 2,   // hangs below the point, ends at it
  TEV_ROOM_ALIGN_BELOW_RIGHT = 3,  // hangs below the point, runs to the right
  TEV_ROOM_ALIGNMENTS = 4,
};

class TEV_SARCHI_TEXT_ENTITY : public TEV_ENTITY, public TevEntityOnNodes {
 public:
  // A label with the room settings of the slab settings, on its layers,
  // with an empty name and area text, alignment 0, no handle, no slab.
  explicit TEV_SARCHI_TEXT_ENTITY(TevDrawing* drawing);

  // Reads a label's binary record; null, with the file marked failed, when
  // the record is bad.
  static TEV_SARCHI_TEXT_ENTITY* Load(TEV_FILE& file, TevDrawing* drawing);

  // -- what the placing modes use
  // Gives the label a handle and makes it the child of the slab (its only
  // parent).
  void AttachToSlab(TEV_SLAB_ENTITY* slab);
  // The slab (parent 0), or null when it names no slab of the drawing.
  TEV_SLAB_ENTITY* Slab() const;
  // The insertion point.
  void SetLabelPoint(const GeoPoint2& point);
  GeoPoint2 LabelPoint() const;
  // The name cut to its field at a character boundary.
  void SetRoomName(const std::string& name);
  // The area text from the slab's area, then the widths and line places.
  void UpdateTexts();
  // The widths of the three lines in their fonts and heights.
  void MeasureTexts();
  // The next alignment of the cycle 0, 1, 2, 3, 0.
  void StepAlignment();
  // The widest of the three lines, the covering counted even when hidden.
  double BlockWidth() const;
  // Moves the point; with moveSlabOffset and a slab, the slab's text
  // offset moves alike so that the new place outlives a regeneration.
  void Move(double dx, double dy, bool moveSlabOffset);
  using TEV_ENTITY::Move;

  // -- operations of every entity
  TevEntityOnNodes* OnNodes() override { return this; }
  void Draw(TevDrawingView& out) override;
  bool IntersectsPolygon(const GeoSegment2 (&sides)[4]) override;
  // The placing feedback: a rectangle of an estimated width.
  void DrawGeometry(TevDrawingView& out) override;
  void DrawGrips(TevDrawingView& out) override;
  TEV_ENTITY* Clone() const override;
  double DistanceTo(const GeoPoint2& point) override;
  void ComputeExtents() override;
  // Inside the entity's area: the aperture widens nothing.
  bool HitTest(const GeoPoint2& point, double aperture) override;
  // Own: the label anchored again through its slab, then texts and extents.
  void Rebuild(TevRebuild step) override;
  // The binary record only: keyword files hold no room labels.
  void Write(TEV_FILE* file, GPD_FILE* gpd) override;

  // -- on its nodes and parents (model/entity_on_nodes.h)
  // Added, back in its slab's child list; detached, out of it.
  void Arrive(TevArrival how) override;
  void DetachFromNodes() override;

  // -- its settings, which its kind's record moves (TevMoveSettingsThrough)
  void StoreAsCurrentSettings();
  void ApplyCurrentSettings();

  // A label with every stored field unlike its default.
  static TEV_SARCHI_TEXT_ENTITY* MakeFilled(TevDrawing* drawing);

  // The stored fields, in the binary record's order; the offsets are those
  // of the room part of the slab settings.
  template <class Self, class V>
  static void Fields(Self& s, V& v) {
    using SlabF = TevSlabSettings;
    v(s.alignment, {});
    v(s.nameFont, {.setting = SlabF::RoomNameFont});
    v(s.nameHeight, {.setting = SlabF::RoomNameHeight});
    v(s.nameColor, {.setting = SlabF::RoomNameColor});
    v(s.roomName, {.textBytes = TEV_ROOM_NAME_FIELD - 1});
    v(s.areaFont, {.setting = SlabF::RoomSizeFont});
    v(s.areaText, {.textBytes = TEV_ROOM_AREA_FIELD - 1});
    v(s.areaHeight, {.setting = SlabF::RoomSizeHeight});
    v(s.areaColor, {.setting = SlabF::RoomSizeColor});
    v(s.lineGap, {.setting = SlabF::RoomTextGap});
    v(s.coveringShown, {.setting = SlabF::CoveringShown});
    v(s.coveringName,
      {.textBytes = TEV_ROOM_COVERING_FIELD - 1, .setting = SlabF::Covering, .settingBytes = SlabF::CoveringSize});
  }
  bool WriteRecord(TEV_FILE& file) const;

  // -- own fields
  int32_t nameLayer = 0;
  int32_t areaLayer = 0;
  double nameHeight = 0;  // h1
  int32_t nameColor = 0;
  double areaHeight = 0;  // h2, also of the covering name
  int32_t areaColor = 0;
  double lineGap = 0;     // g
  int32_t alignment = TEV_ROOM_ALIGN_ABOVE_RIGHT;
  std::string roomName;   // at most TEV_ROOM_NAME_FIELD - 1 bytes
  std::string areaText;   // derived: "%.2fm²" of the slab's area
  double nameWidth = 0, areaWidth = 0, coveringWidth = 0;  // derived
  GeoPoint2 namePoint{0, 0}, areaPoint{0, 0};              // derived
  bool coveringShown = true;
  std::string coveringName;
  GeoPoint2 coveringPoint{0, 0};  // derived
  TevLogFont nameFont;
  TevLogFont areaFont;  // also of the covering name

 private:
  // The place of each line for the alignment and the block width.
  void PlaceLines();
  void DrawLine(TevDrawingView& out, const std::string& text, const GeoPoint2& at, int32_t layerIndex,
                int32_t colour, double height, const TevLogFont& font);
};

// The room label among the slab's children, or null.
TEV_SARCHI_TEXT_ENTITY* TevRoomLabelOf(const TEV_SLAB_ENTITY& slab);

// The area text of an area in square metres: two decimals and "m²".
std::string TevRoomAreaText(double area);

// Registers the room label kind (elements/room_label_kind.cpp) with its
// mode and its settings dialog.
void TevRegisterRoomLabelEntity();
