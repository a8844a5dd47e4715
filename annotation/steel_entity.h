#pragma once
// A drawn reinforcing bar (type 36) of a detail drawing: an open polyline
// held as segment lengths and directions laid out from one fixed vertex
// (the anchor), with texts along its segments (leg lengths, the total
// length, the bar text) and an optional mark (a number in a circle). The
// detail makers (annotation/steel_makers.h) build them; blocks of the
// detail sheets own them. It stands on no node and has no keyword record.
//
// Labels are kept as the 120-byte records the files hold, byte for byte,
// so that a bar reopened writes the same bytes. Their texts are UTF-8 cut
// at a character boundary; a text in the face "Symbol" written by an
// older program (the byte 0xC6 or "F" as the bar sign) is read as its
// Unicode sign.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/text_record.h"
#include "model/entity.h"
#include "model/entity_fields.h"

class TevDrawing;

constexpr size_t TEV_STEEL_LABEL_TEXT_BYTES = 20;  // NUL included
constexpr size_t TEV_STEEL_LABEL_FACE_BYTES = 32;  // NUL included

// One text along a bar, as stored (little-endian, no pointers).
struct TEV_STEEL_LABEL {
  char text[TEV_STEEL_LABEL_TEXT_BYTES] = {};
  char face[TEV_STEEL_LABEL_FACE_BYTES] = {};
  int32_t segment = 0;          // 1-based: the label belongs to segment - 1
  double angle = 0;             // text angle, degrees, relative to the bar's plan angle
  double fraction = 0;          // along the segment: 0 its start vertex, 1 its end vertex
  double x = 0, y = 0;          // the anchor point (computed)
  int32_t horizontalAlign = 0;  // 0 left, 2 right, 6 centre
  int32_t verticalAlign = 0;    // 0 top, 24 baseline
  double across = 0;            // offset across the text direction
  double alongX = 0;            // offset along X, added to the anchor X when drawn
  int32_t color = 0;
  uint8_t padding[4] = {};      // kept as read

  std::string Text() const;
  std::string Face() const;
  // Cut to the field at a character boundary; the rest of the field zeroed.
  void SetText(const std::string& value);
  void SetFace(const std::string& value);
};
static_assert(sizeof(TEV_STEEL_LABEL) == 120, "a bar label is a 120-byte record");

constexpr size_t TEV_STEEL_LABEL_BYTES = sizeof(TEV_STEEL_LABEL);

// The bar's mark as the record stores it, between the mark radius and the
// mark flag: its text as a string, then the label's fields but the face
// and colour.
struct TevSteelMark {
  TEV_STEEL_LABEL label;
};

// The segment lengths and angles, stored as pairs, one per segment; their
// count is the point count less one (the reader sizes them before reading).
struct TevSteelSegments {
  std::vector<double> lengths;
  std::vector<double> angles;
};

template <>
struct TevFieldIO<TEV_STEEL_LABEL> {
  static bool Read(TEV_FILE& file, TEV_STEEL_LABEL& label);
  static bool Write(TEV_FILE& file, const TEV_STEEL_LABEL& label);
  static void Fill(TEV_STEEL_LABEL& label, int seed);
  static constexpr size_t kMinBytes = TEV_STEEL_LABEL_BYTES;
};
template <>
struct TevFieldIO<TevSteelMark> {
  static bool Read(TEV_FILE& file, TevSteelMark& mark);
  static bool Write(TEV_FILE& file, const TevSteelMark& mark);
  static void Fill(TevSteelMark& mark, int seed);
  static constexpr size_t kMinBytes = 1 + 4 + 8 + 8 + 16 + 4 + 4 + 8 + 8;
};
template <>
struct TevFieldIO<TevSteelSegments> {
  static bool Read(TEV_FILE& file, TevSteelSegments& segments);
  static bool Write(TEV_FILE& file, const TevSteelSegments& segments);
  static void Fill(TevSteelSegments& segments, int seed);
  static constexpr size_t kMinBytes = 0;
};

// The sign of a bar text in the face "Symbol" as Unicode: "F" (plain
// steel) becomes "Φ", the byte 0xC6 (ribbed steel) "∅"; other faces keep
// the text.
std::string TevSymbolFaceText(const std::string& face, const std::string& text);
// A bar text "%d%s%d": the count, the sign (Φ plain steel, ∅ ribbed) and
// the diameter in millimetres.
std::string TevBarMarkText(int count, int diameter, bool plainSteel);
// A length in world units as centimetres, "%d" rounded half away from zero.
std::string TevCentimetreText(double length);

class TEV_STEEL_ENTITY : public TEV_ENTITY {
 public:
  // A bar without points: colour 5, drawn in the last pass, on layer "0".
  explicit TEV_STEEL_ENTITY(TevDrawing* drawing);
  ~TEV_STEEL_ENTITY() override;

  // Reads the binary record; null, with the file marked failed, when the
  // record is bad. The anchor of a read bar is its first vertex.
  static TEV_STEEL_ENTITY* Load(TEV_FILE& file, TevDrawing* drawing);
  // Whether Load takes the record back: every label names one of the
  // segments between the bar's points (the save refuses a bar that does
  // not).
  bool Storable() const;
  static TEV_STEEL_ENTITY* MakeFilled(TevDrawing* drawing);

  // -- operations of every entity
  void Draw(TevDrawingView& out) override;
  bool IntersectsPolygon(const GeoSegment2 (&sides)[4]) override;
  void DrawGeometry(TevDrawingView& out) override;
  void DrawGrips(TevDrawingView& out) override;
  TEV_ENTITY* Clone() const override;
  // The nearest segment; 0 inside a shown mark's circle.
  double DistanceTo(const GeoPoint2& point) override;
  // The vertices only: labels and the mark leave the box alone.
  void ComputeExtents() override;
  bool HitTest(const GeoPoint2& point, double aperture) override;
  // The vertices by the map; a turn adds to the plan angle, a mirror
  // mirrors the segment angles; the labels follow.
  void Transform(const GeoAffine2& map) override;
  // Related: the labels' anchor points again, then the extents.
  void Rebuild(TevRebuild step) override;
  void InfoLines(std::string& text) override;
  void Write(TEV_FILE* file, GPD_FILE* gpd) override;

  // -- the bar's own operations (n points, n - 1 segments)
  // Replace the lengths, resp. the angles (n - 1 values; missing ones 0);
  // once both are set the bar is laid out again.
  void SetSegmentLengths(const std::vector<double>& lengths);
  void SetSegmentAngles(const std::vector<double>& angles);
  // A label on segment k (1-based) at the fraction of its length. A null
  // text shows the segment's length in centimetres. Refused (false) for a
  // segment the bar does not have.
  bool AddLabel(const char* text, const std::string& face, int segment, double fraction, int horizontalAlign,
                int verticalAlign, int color, double angle, double across, double alongX);
  // The anchor point of the label on its segment; the segment's angle is
  // brought into [0, 360) on the way.
  void LabelPosition(TEV_STEEL_LABEL& label, double* x, double* y);
  // All vertices again from the anchor vertex, which stays.
  void LayOutPoints();
  // After vertex j moved: length and angle of the segments on either side
  // from the points; their labels turn with their segments.
  void RefitVertex(int j);

  int AnchorIndex() const { return anchorIndex; }
  void SetAnchorIndex(int index) { anchorIndex = index; }
  int SegmentCount() const { return static_cast<int>(segments.lengths.size()); }
  const std::vector<double>& SegmentLengths() const { return segments.lengths; }
  const std::vector<double>& SegmentAngles() const { return segments.angles; }
  const std::vector<TEV_STEEL_LABEL>& Labels() const { return labels; }
  // The mark: its number in a circle of the mark radius, shown with the flag.
  void SetMark(const std::string& text, int segment, double fraction, double across);
  const TEV_STEEL_LABEL& Mark() const { return mark.label; }
  GeoPoint2 MarkCentre() const;
  // What the bar shows: its vertices, the boxes of its labels and, with
  // the flag, the mark's circle and number. A block holding the bar takes
  // this for its extents, so that its labels count where it is laid out.
  GeoBox ShownBox() const;

  // The stored fields, after the common record (model/entity_fields.h).
  template <class Self, class V>
  static void Fields(Self& s, V& v) {
    v(s.textHeight, {});
    v(s.markRadius, {});
    v(s.mark, {});
    v(s.markFlag, {});
    v(s.segments, {});
    v(s.labels, {});
  }
  bool WriteRecord(TEV_FILE& file) const { return TevWriteFields(*this, file); }
  void WriteGpdRecord(GPD_FILE&) const {}

  // -- fields
  double textHeight = 0.1;
  double markRadius = 0.3;
  TevSteelMark mark;
  uint8_t markFlag = 0;
  TevSteelSegments segments;
  std::vector<TEV_STEEL_LABEL> labels;
  int32_t anchorIndex = 0;  // not stored

 private:
  struct FromRecord {};
  TEV_STEEL_ENTITY(TevDrawing* drawing, FromRecord);
  // Sized to n - 1 when the point count changed.
  void FitSegmentArrays();
  void PlaceLabels();
  // The text records Draw hands the output; text is the record's string.
  TevTextRecord LabelRecord(const TEV_STEEL_LABEL& label, const std::string& text) const;
  TevTextRecord MarkRecord(const std::string& text) const;

  bool lengthsSet_ = false;
  bool anglesSet_ = false;
};

// Registers the bar's binary reader (annotation/steel_kind.cpp).
void TevRegisterSteelEntity();
