/*
 * Keeps a steel bar as a chain of points together with the length and angle of each segment
 * between them, and hangs labels and one optional mark on those segments. LayOutPoints derives the
 * points from the lengths and angles, while RefitVertex goes the other way after a point has
 * moved. Neither moves the texts: PlaceLabels has to follow, since drawing and measuring use the
 * stored label positions. Angles are in degrees and relative to planAngle, so a direction in the
 * drawing is the sum of the two. Text fields are mended as they are read, so later code finds them
 * terminated and in UTF-8.
 */
#include "annotation/steel_entity.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/angles.h"
#include "core/cp1254_text.h"
#include "core/number_text.h"
#include "core/geo_intersect.h"
#include "core/point_projection.h"
#include "core/utf8_text.h"
#include "model/binary_file.h"
#include "model/drawing.h"
#include "model/drawing_view.h"
#include "model/entity_records.h"
#include "model/entity_types.h"
#include "view/text_record.h"

namespace {

// Rounded to ten significant digits, so 180 degrees comes out about 1e-11 radians away from pi.
constexpr double kSteelRadiansPerDegree = 0.01745329252;
constexpr double kSteelTolerance = 1e-7;
// Plain steel's sign and ribbed steel's, as the face "Symbol" shows them.
constexpr const char* kSteelPlainSign = "\xCE\xA6";       // Φ
constexpr const char* kSteelRibbedSign = "\xE2\x88\x85";  // ∅

// Both a null drawing and a negative lookup result give layer 0.
int SteelLayerZero(TevDrawing* drawing) { return drawing ? std::max(0, drawing->Layers().FindByName("0")) : 0; }

// A stored text field: up to its NUL, or its bytes less one when it has
// none; cut at a character boundary.
std::string SteelFieldText(const char* field, size_t capacity) {
  size_t length = strnlen(field, capacity);
  std::string text(field, std::min(length, capacity - 1));
  return text;
}

void SteelSetField(char* field, size_t capacity, const std::string& value) {
  // The whole field is cleared first because the label's record stores every byte of it; the tail
  // of a longer old text could otherwise reach the file.
  std::memset(field, 0, capacity);
  TevCopyUtf8Bounded(field, capacity, value);
}

// Whether the bytes from at to the end are the start of a UTF-8 character
// that goes on past them: a lead byte and fewer continuation bytes than it
// announces.
bool SteelCutAtEnd(const std::string& text, size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  // Bytes that cannot start a longer character give 0 and so are never taken as cut. With E2 88 at
  // the end, three bytes are wanted and two are left, so it counts as cut; E2 88 85 is whole and
  // does not.
  const size_t wanted = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 && lead <= 0xEF ? 3 : lead >= 0xC2 && lead <= 0xDF ? 2 : 0;
  if (wanted == 0 || text.size() - at >= wanted) return false;
  for (size_t i = at + 1; i < text.size(); ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return false;
  return true;
}

// A text field as the program keeps it: NUL-terminated UTF-8 inside its
// field, the face "Symbol"'s signs turned into Unicode. A field that
// already is so keeps every byte.
void SteelMendText(TEV_STEEL_LABEL& label) {
  // The Symbol signs are turned before the UTF-8 check, because the lone byte C6 would otherwise
  // be read as a Turkish letter. The face must already be mended, as it decides whether this
  // happens.
  std::string text = SteelFieldText(label.text, TEV_STEEL_LABEL_TEXT_BYTES);
  std::string mended = TevSymbolFaceText(label.Face(), text);
  // Only a field without its NUL was cut, maybe inside a character.
  const bool full = memchr(label.text, 0, TEV_STEEL_LABEL_TEXT_BYTES) == nullptr;
  if (!TevIsUtf8(mended)) {
    // Whole characters stay; one cut off at the end is dropped; any other
    // stray byte is a letter of the Turkish page.
    std::string valid;
    for (size_t at = 0; at < mended.size();) {
      char32_t code;
      const int length = TevUtf8Decode(mended, at, &code);
      if (length > 0) {
        valid.append(mended, at, static_cast<size_t>(length));
        at += static_cast<size_t>(length);
      } else if (full && SteelCutAtEnd(mended, at)) {
        break;
      } else {
        // Only one byte is consumed, so decoding resumes at the very next one. A lone E7 becomes
        // ç; a byte without a letter in the page becomes a question mark.
        const char32_t letter = TevCp1254Code(static_cast<unsigned char>(mended[at++]));
        valid += letter ? TevUtf8Of(static_cast<int>(letter)) : std::string("?");
      }
    }
    mended = valid;
  }
  // Leaving early also keeps the bytes behind the NUL as they were read. A full field is written
  // back even when its text is unchanged, since it still needs its NUL.
  if (mended == text && !full) return;
  label.SetText(mended);
}

void SteelMendFace(TEV_STEEL_LABEL& label) {
  // A face that has its NUL keeps every byte. One without it loses its last byte to make room for
  // the terminator.
  if (memchr(label.face, 0, TEV_STEEL_LABEL_FACE_BYTES)) return;
  label.SetFace(SteelFieldText(label.face, TEV_STEEL_LABEL_FACE_BYTES));
}

}  // namespace

// -- texts

std::string TEV_STEEL_LABEL::Text() const { return SteelFieldText(text, TEV_STEEL_LABEL_TEXT_BYTES); }
std::string TEV_STEEL_LABEL::Face() const { return SteelFieldText(face, TEV_STEEL_LABEL_FACE_BYTES); }
void TEV_STEEL_LABEL::SetText(const std::string& value) { SteelSetField(text, TEV_STEEL_LABEL_TEXT_BYTES, value); }
void TEV_STEEL_LABEL::SetFace(const std::string& value) { SteelSetField(face, TEV_STEEL_LABEL_FACE_BYTES, value); }

// Under the face Symbol, "4F12" becomes "4Φ12", and a lone byte C6 between the digits becomes ∅.
// Signs already turned decode as ordinary characters and are copied, so a second pass over the
// result changes nothing. Other undecodable bytes go through as they are, which leaves them for
// SteelMendText when a record is being read.
std::string TevSymbolFaceText(const std::string& face, const std::string& text) {
  if (face != "Symbol") return text;
  std::string shown;
  for (size_t at = 0; at < text.size();) {
    char32_t code = 0;
    const int length = TevUtf8Decode(text, at, &code);
    if (length == 0 && static_cast<unsigned char>(text[at]) == 0xC6) {
      shown += kSteelRibbedSign;  // the lone byte: no UTF-8 character starts with it here
      ++at;
    } else if (length == 0) {
      shown += text[at++];
    } else {
      if (code == 'F') shown += kSteelPlainSign;
      else shown.append(text, at, static_cast<size_t>(length));
      at += static_cast<size_t>(length);
    }
  }
  return shown;
}

// Four plain bars of diameter 12 give "4Φ12". Two ints of at most 11 characters and a sign of up
// to 3 bytes fit well inside the 64 bytes.
std::string TevBarMarkText(int count, int diameter, bool plainSteel) {
  char text[64];
  std::snprintf(text, sizeof text, "%d%s%d", count, plainSteel ? kSteelPlainSign : kSteelRibbedSign, diameter);
  return text;
}

std::string TevCentimetreText(double length) { return std::to_string(TevLabelCentimetres(length)); }

// -- stored records

bool TevFieldIO<TEV_STEEL_LABEL>::Read(TEV_FILE& file, TEV_STEEL_LABEL& label) {
  // Reading goes into a local label, so a record that breaks off midway leaves the caller's label
  // untouched. The order of the fields has to match Write.
  TEV_STEEL_LABEL read;
  if (!file.ReadBytes(read.text, sizeof read.text) || !file.ReadBytes(read.face, sizeof read.face) ||
      !file.ReadInt(read.segment) || !file.ReadDouble(read.angle) || !file.ReadDouble(read.fraction) ||
      !file.ReadDouble(read.x) || !file.ReadDouble(read.y) || !file.ReadInt(read.horizontalAlign) ||
      !file.ReadInt(read.verticalAlign) || !file.ReadDouble(read.across) || !file.ReadDouble(read.alongX) ||
      !file.ReadInt(read.color) || !file.ReadBytes(read.padding, sizeof read.padding))
    return false;
  // The face comes first because mending the text depends on it.
  SteelMendFace(read);
  SteelMendText(read);
  label = read;
  return true;
}

bool TevFieldIO<TEV_STEEL_LABEL>::Write(TEV_FILE& file, const TEV_STEEL_LABEL& label) {
  return file.WriteBytes(label.text, sizeof label.text) && file.WriteBytes(label.face, sizeof label.face) &&
         file.WriteInt(label.segment) && file.WriteDouble(label.angle) && file.WriteDouble(label.fraction) &&
         file.WriteDouble(label.x) && file.WriteDouble(label.y) && file.WriteInt(label.horizontalAlign) &&
         file.WriteInt(label.verticalAlign) && file.WriteDouble(label.across) && file.WriteDouble(label.alongX) &&
         file.WriteInt(label.color) && file.WriteBytes(label.padding, sizeof label.padding);
}

void TevFieldIO<TEV_STEEL_LABEL>::Fill(TEV_STEEL_LABEL& label, int seed) {
  label = {};
  label.SetText(std::to_string(seed) + "ç");
  // Odd seeds take Symbol and even ones Times New Roman, so a run of filled labels covers both
  // ways a text is mended.
  label.SetFace(seed % 2 ? "Symbol" : "Times New Roman");
  label.segment = 1;
  label.angle = 5.0 * seed;
  label.fraction = 0.25;
  label.x = 1.5 + seed;
  label.y = -2.5 - seed;
  label.horizontalAlign = 6;
  label.verticalAlign = 24;
  label.across = 0.012 * seed;
  label.alongX = -0.01 * seed;
  label.color = 3 + seed;
  label.padding[0] = static_cast<uint8_t>(seed);
}

// The mark's record holds neither face nor colour; TEV_STEEL_ENTITY::Load sets them afterwards.
// Values go straight into the mark, so a failed read can leave it partly changed.
bool TevFieldIO<TevSteelMark>::Read(TEV_FILE& file, TevSteelMark& mark) {
  std::string text;
  TEV_STEEL_LABEL& m = mark.label;
  if (!file.ReadString(text, TEV_FIELD_MAX_TEXT_BYTES) || !file.ReadInt(m.segment) || !file.ReadDouble(m.angle) ||
      !file.ReadDouble(m.fraction) || !file.ReadDouble(m.x) || !file.ReadDouble(m.y) ||
      !file.ReadInt(m.horizontalAlign) || !file.ReadInt(m.verticalAlign) || !file.ReadDouble(m.across) ||
      !file.ReadDouble(m.alongX))
    return false;
  // A longer text is cut to its field, never inside a character.
  m.SetText(text);
  return true;
}

bool TevFieldIO<TevSteelMark>::Write(TEV_FILE& file, const TevSteelMark& mark) {
  const TEV_STEEL_LABEL& m = mark.label;
  return file.WriteString(m.Text()) && file.WriteInt(m.segment) && file.WriteDouble(m.angle) &&
         file.WriteDouble(m.fraction) && file.WriteDouble(m.x) && file.WriteDouble(m.y) &&
         file.WriteInt(m.horizontalAlign) && file.WriteInt(m.verticalAlign) && file.WriteDouble(m.across) &&
         file.WriteDouble(m.alongX);
}

void TevFieldIO<TevSteelMark>::Fill(TevSteelMark& mark, int seed) {
  TEV_STEEL_LABEL& m = mark.label;
  m.SetText(std::to_string(seed));
  m.segment = 1;
  m.angle = 10.0 + seed;
  m.fraction = 0.5;
  m.x = 3.25 + seed;
  m.y = 1.75;
  m.horizontalAlign = 2;
  m.verticalAlign = 24;
  m.across = 0.3;
  m.alongX = 0.05 * seed;
}

bool TevFieldIO<TevSteelSegments>::Read(TEV_FILE& file, TevSteelSegments& segments) {
  // The record carries no count of its own: lengths must already have the right size, which Load
  // arranges through FitSegmentArrays.
  const size_t count = segments.lengths.size();
  // Each segment takes two doubles, 16 bytes. With 40 bytes left the limit is 2, so a count of 3
  // fails before anything is resized; dividing instead of multiplying avoids overflow.
  if (count > file.Remaining() / (2 * sizeof(double))) {
    file.Fail();
    return false;
  }
  segments.angles.resize(count);
  for (size_t i = 0; i < count; ++i)
    if (!file.ReadDouble(segments.lengths[i]) || !file.ReadDouble(segments.angles[i])) return false;
  return true;
}

bool TevFieldIO<TevSteelSegments>::Write(TEV_FILE& file, const TevSteelSegments& segments) {
  // A missing angle is written as 0, so the file holds a full pair for every length, as Read
  // expects.
  for (size_t i = 0; i < segments.lengths.size(); ++i)
    if (!file.WriteDouble(segments.lengths[i]) || !file.WriteDouble(i < segments.angles.size() ? segments.angles[i] : 0))
      return false;
  return true;
}

void TevFieldIO<TevSteelSegments>::Fill(TevSteelSegments& segments, int seed) {
  // Fills as many segments as lengths already has. For seed 2 the lengths run 2.5, 2.75, 3 and the
  // angles 30, 60, 90.
  segments.angles.resize(segments.lengths.size());
  for (size_t i = 0; i < segments.lengths.size(); ++i) {
    segments.lengths[i] = 0.5 + 0.25 * static_cast<double>(i) + seed;
    segments.angles[i] = 30.0 * static_cast<double>(i + 1);
  }
}

// -- the bar

TEV_STEEL_ENTITY::TEV_STEEL_ENTITY(TevDrawing* owner) : TEV_ENTITY(owner, 0) {
  InitType(TEV_TYPE_STEEL);
  layer = SteelLayerZero(owner);
  color = 5;
  drawPass = 2;
  planAngle = 0;
}

// Leaves colour and plan angle unset, unlike the constructor above, because Load reads a record
// into the bar straight afterwards.
TEV_STEEL_ENTITY::TEV_STEEL_ENTITY(TevDrawing* owner, FromRecord) : TEV_ENTITY(owner, 0) {
  InitType(TEV_TYPE_STEEL);
  layer = SteelLayerZero(owner);
  drawPass = 2;
}

TEV_STEEL_ENTITY::~TEV_STEEL_ENTITY() = default;

TEV_STEEL_ENTITY* TEV_STEEL_ENTITY::Load(TEV_FILE& file, TevDrawing* owner) {
  auto* bar = new TEV_STEEL_ENTITY(owner, FromRecord{});
  if (bar->ReadCommon(file)) {
    // Has to stand between the two reads: the number of points sizes the segment arrays, and the
    // field reader takes its count from them.
    bar->FitSegmentArrays();
    TevReadFields(*bar, file);
  }
  // A label naming a segment the bar lacks fails the whole file, so no such bar is handed out.
  if (!file.Failed() && !bar->Storable()) file.Fail();
  if (file.Failed()) {
    delete bar;
    return nullptr;
  }
  // Both arrays are filled by now, so a later change to either one lays the points out at once.
  bar->lengthsSet_ = bar->anglesSet_ = true;
  bar->anchorIndex = 0;
  bar->mark.label.SetFace("Times New Roman");
  bar->mark.label.color = bar->color;
  return bar;
}

TEV_STEEL_ENTITY* TEV_STEEL_ENTITY::MakeFilled(TevDrawing* owner) {
  auto* bar = new TEV_STEEL_ENTITY(owner);
  bar->AddPoints(4);
  for (int i = 0; i < 4; ++i) bar->SetPointXY(i, 1.0 + i, 0.5 * i);
  // Four points make three segments, and the arrays need that size before TevFillFields, which
  // fills only the segments it finds.
  bar->FitSegmentArrays();
  TevFillFields(*bar);
  bar->lengthsSet_ = bar->anglesSet_ = true;
  return bar;
}

// Segments are numbered from 1, so a bar of three points accepts 1 and 2, and one with fewer than
// two points accepts no label. The mark is checked only while its flag is set.
bool TEV_STEEL_ENTITY::Storable() const {
  // Every label names a segment of the bar, as a read bar holds one
  // between each two points.
  const int held = std::max(0, PointCount() - 1);
  auto names = [held](const TEV_STEEL_LABEL& label) { return label.segment >= 1 && label.segment <= held; };
  for (const TEV_STEEL_LABEL& label : labels)
    if (!names(label)) return false;
  return !markFlag || names(mark.label);
}

void TEV_STEEL_ENTITY::FitSegmentArrays() {
  // The clamp keeps a bar without points from turning -1 into a huge size. Resizing keeps the
  // values already there and gives new segments 0.
  const size_t count = static_cast<size_t>(std::max(0, PointCount() - 1));
  segments.lengths.resize(count, 0.0);
  segments.angles.resize(count, 0.0);
}

// Surplus values are ignored and missing ones become 0. The points move only once angles have been
// given too, so the first of the two setters just stores its values.
void TEV_STEEL_ENTITY::SetSegmentLengths(const std::vector<double>& lengths) {
  FitSegmentArrays();
  for (size_t i = 0; i < segments.lengths.size(); ++i) segments.lengths[i] = i < lengths.size() ? lengths[i] : 0.0;
  lengthsSet_ = true;
  if (anglesSet_) LayOutPoints();
}

void TEV_STEEL_ENTITY::SetSegmentAngles(const std::vector<double>& angles) {
  FitSegmentArrays();
  for (size_t i = 0; i < segments.angles.size(); ++i) segments.angles[i] = i < angles.size() ? angles[i] : 0.0;
  anglesSet_ = true;
  if (lengthsSet_) LayOutPoints();
}

// The anchor point stays put and the others are laid out from it in both directions, each from a
// neighbour already placed, so both loops must run outwards. With lengths 2 and 3, angles 0 and
// 90, plan angle 0 and point 1 as anchor at (0, 0), point 0 lands at (-2, 0) and point 2 at (0,
// 3).
void TEV_STEEL_ENTITY::LayOutPoints() {
  const int n = PointCount();
  if (n < 2) return;
  FitSegmentArrays();
  const int a = std::clamp(anchorIndex, 0, n - 1);
  for (int k = a; k >= 1; --k) {
    // Going back along a segment means heading the opposite way, hence the half turn.
    double t = segments.angles[k - 1] + planAngle - 180;
    TevNormalizeAngle(&t);
    t *= kSteelRadiansPerDegree;
    const double length = segments.lengths[k - 1];
    SetPointXY(k - 1, X[k] + length * std::cos(t), Y[k] + length * std::sin(t));
  }
  for (int i = a; i <= n - 2; ++i) {
    const double t = (segments.angles[i] + planAngle) * kSteelRadiansPerDegree;
    const double length = segments.lengths[i];
    SetPointXY(i + 1, X[i] + length * std::cos(t), Y[i] + length * std::sin(t));
  }
}

// Measures from the segment's start point: at (1, 1) with length 4, angle 0 and fraction 0.25 the
// label sits at (2, 1). It relies on the stored length and angle, not on the end point, so these
// must be in step with the points.
void TEV_STEEL_ENTITY::LabelPosition(TEV_STEEL_LABEL& label, double* x, double* y) {
  const int i = label.segment - 1;
  if (i < 0 || i >= SegmentCount() || i + 1 >= PointCount()) {
    // A label without its segment stays where it was.
    *x = label.x;
    *y = label.y;
    return;
  }
  // Normalizes the stored angle itself, so placing a label can rewrite the segment's angle.
  TevNormalizeAngle(&segments.angles[i]);
  const double a = (segments.angles[i] + planAngle) * kSteelRadiansPerDegree;
  *x = X[i] + std::cos(a) * label.fraction * segments.lengths[i];
  *y = Y[i] + std::sin(a) * label.fraction * segments.lengths[i];
}

bool TEV_STEEL_ENTITY::AddLabel(const char* text, const std::string& face, int segment, double fraction,
                                int horizontalAlign, int verticalAlign, int labelColor, double angle, double across,
                                double alongX) {
  if (segment < 1 || segment > SegmentCount()) return false;
  TEV_STEEL_LABEL label;
  label.SetFace(face);
  // A null text stands for the segment's own length in centimetres, fixed at this moment; later
  // changes of length do not alter it.
  label.SetText(text ? TevSymbolFaceText(face, text) : TevCentimetreText(segments.lengths[static_cast<size_t>(segment - 1)]));
  label.segment = segment;
  label.fraction = fraction;
  label.horizontalAlign = horizontalAlign;
  label.verticalAlign = verticalAlign;
  label.color = labelColor;
  label.angle = angle;
  label.across = across;
  label.alongX = alongX;
  // Comes after the segment and fraction are set, because the position is worked out from them.
  LabelPosition(label, &label.x, &label.y);
  labels.push_back(label);
  return true;
}

// The segment is not checked here: with one the bar lacks, the mark keeps its old position and
// Storable then returns false. The colour is copied from the bar as it is now.
void TEV_STEEL_ENTITY::SetMark(const std::string& text, int segment, double fraction, double across) {
  TEV_STEEL_LABEL& m = mark.label;
  m.SetText(text);
  m.SetFace("Times New Roman");
  m.segment = segment;
  m.fraction = fraction;
  m.across = across;
  m.horizontalAlign = 6;
  m.verticalAlign = 24;
  m.color = color;
  markFlag = 1;
  LabelPosition(m, &m.x, &m.y);
}

// Shifts the mark sideways from its point on the bar, at right angles to its text direction. From
// (2, 1) with across 0.3, a direction of 0 gives (2, 1.3) and one of 90 gives (1.7, 1).
GeoPoint2 TEV_STEEL_ENTITY::MarkCentre() const {
  const TEV_STEEL_LABEL& m = mark.label;
  const double t = (m.angle + planAngle) * kSteelRadiansPerDegree;
  return {m.x - m.across * std::sin(t), m.y + m.across * std::cos(t)};
}

// Call this after point j has moved: it remeasures the one or two segments that meet there, as no
// others can have changed. An index out of range does nothing.
void TEV_STEEL_ENTITY::RefitVertex(int j) {
  const int n = PointCount();
  if (j < 0 || j >= n) return;
  FitSegmentArrays();
  auto refit = [this](int i) {
    const double before = segments.angles[i];
    segments.lengths[i] = std::hypot(X[i + 1] - X[i], Y[i + 1] - Y[i]);
    double after = TevLineAngle(X[i], Y[i], X[i + 1], Y[i + 1]) - planAngle;
    TevNormalizeAngle(&after);
    segments.angles[i] = after;
    // Labels turn by as much as their segment did, which keeps their slant against it. If the end
    // of a segment from (0, 0) moves from (1, 0) to (1, 1), its angle goes from 0 to 45 and a
    // label at 0 goes to 45 as well.
    for (TEV_STEEL_LABEL& label : labels)
      if (label.segment == i + 1) label.angle += after - before;
  };
  if (j > 0) refit(j - 1);
  if (j < n - 1) refit(j);
}

void TEV_STEEL_ENTITY::PlaceLabels() {
  for (TEV_STEEL_LABEL& label : labels) LabelPosition(label, &label.x, &label.y);
  if (markFlag) LabelPosition(mark.label, &mark.label.x, &mark.label.y);
}

// The record only points into text, so the caller's string has to live until the record has been
// used.
TevTextRecord TEV_STEEL_ENTITY::LabelRecord(const TEV_STEEL_LABEL& label, const std::string& text) const {
  TevTextRecord record;
  TevInitTextRecord(&record);
  TevSetFaceName(&record.font, label.Face());
  record.color = label.color;
  record.x = label.x + label.alongX;
  record.y = label.y;
  record.text = text.c_str();
  record.height = textHeight;
  record.angle = label.angle + planAngle;
  record.horizontalAlign = label.horizontalAlign;
  record.verticalAlign = label.verticalAlign;
  // The sideways shift is left to the text record here, whereas MarkRecord has it already in the
  // centre and sets no offset, which would shift the text twice.
  record.offset = label.across;
  return record;
}

// As with LabelRecord, text must outlive the record returned.
TevTextRecord TEV_STEEL_ENTITY::MarkRecord(const std::string& text) const {
  const TEV_STEEL_LABEL& m = mark.label;
  const GeoPoint2 centre = MarkCentre();
  TevTextRecord record;
  TevInitTextRecord(&record);
  TevSetFaceName(&record.font, m.Face());
  record.color = m.color;
  record.x = centre.x;
  record.y = centre.y;
  record.text = text.c_str();
  record.height = textHeight;
  record.angle = m.angle + planAngle;
  TevAdjustTextRecord(&record);
  return record;
}

GeoBox TEV_STEEL_ENTITY::ShownBox() const {
  // The box starts inside out, so the first point taken sets all four sides.
  GeoBox shown{TEV_FAR_AWAY, TEV_FAR_AWAY, -TEV_FAR_AWAY, -TEV_FAR_AWAY};
  auto take = [&shown](double x, double y) {
    shown.x1 = std::min(shown.x1, x);
    shown.y1 = std::min(shown.y1, y);
    shown.x2 = std::max(shown.x2, x);
    shown.y2 = std::max(shown.y2, y);
  };
  auto takeText = [&take](const TevTextRecord& record) {
    GeoPoint2 corners[4];
    TevTextRecordCorners(record, corners);
    for (const GeoPoint2& p : corners) take(p.x, p.y);
  };
  for (int i = 0; i < PointCount(); ++i) take(X[i], Y[i]);
  for (const TEV_STEEL_LABEL& label : labels) takeText(LabelRecord(label, label.Text()));
  if (markFlag) {
    const GeoPoint2 centre = MarkCentre();
    take(centre.x - markRadius, centre.y - markRadius);
    take(centre.x + markRadius, centre.y + markRadius);
    takeText(MarkRecord(mark.label.Text()));
  }
  // Still inside out means nothing was taken, as for a bar without points, labels or mark.
  if (shown.x1 > shown.x2) return {0, 0, 0, 0};
  return shown;
}

// -- operations of every entity

void TEV_STEEL_ENTITY::Draw(TevDrawingView& out) {
  if (HiddenInWorkingMode()) return;
  out.SelectPen(color);
  out.SelectLineType(nullptr);
  out.SelectLayer(layer);
  for (int i = 0; i + 1 < PointCount(); ++i) out.DrawWorldLine(X[i], Y[i], X[i + 1], Y[i + 1]);
  for (const TEV_STEEL_LABEL& label : labels) {
    const std::string text = label.Text();
    out.DrawTextRecord(LabelRecord(label, text));
  }
  if (!markFlag) return;
  const GeoPoint2 centre = MarkCentre();
  out.DrawWorldCircle(centre.x, centre.y, markRadius);
  const std::string text = mark.label.Text();
  out.DrawTextRecord(MarkRecord(text));
}

// Only crossings of the bar's segments with the four sides count. A bar lying wholly inside
// crosses none and gives false, and labels and mark are not looked at.
bool TEV_STEEL_ENTITY::IntersectsPolygon(const GeoSegment2 (&sides)[4]) {
  for (int i = 0; i + 1 < PointCount(); ++i) {
    const GeoSegment2 piece{{X[i], Y[i]}, {X[i + 1], Y[i + 1]}};
    for (const GeoSegment2& side : sides) {
      GeoPoint2 crossing;
      if (GeoCrossSegments(piece, side, &crossing)) return true;
    }
  }
  return false;
}

// Selects no pen, line type or layer, so the segments take what the caller has set.
void TEV_STEEL_ENTITY::DrawGeometry(TevDrawingView& out) {
  if (stateFlags & TEV_STATE_FOLLOWING_NODE) return;
  for (int i = 0; i + 1 < PointCount(); ++i) out.DrawWorldLine(X[i], Y[i], X[i + 1], Y[i + 1]);
}

void TEV_STEEL_ENTITY::DrawGrips(TevDrawingView& out) {
  if (!Selected()) return;
  for (int i = 0; i < PointCount(); ++i) DrawGrip(out, {X[i], Y[i]});
}

TEV_ENTITY* TEV_STEEL_ENTITY::Clone() const {
  auto* copy = new TEV_STEEL_ENTITY(drawing);
  CopyCommonTo(copy);
  TevCopyFields(*this, *copy);
  // The mark is assigned whole, so that its face and colour, which its record leaves out, come
  // along too.
  copy->mark = mark;
  copy->lengthsSet_ = lengthsSet_;
  copy->anglesSet_ = anglesSet_;
  copy->anchorIndex = 0;
  return copy;
}

// Anywhere inside the mark's circle counts as distance 0: with radius 0.3, a point 0.2 from the
// centre hits. Outside it only the segments are measured, so a bar of fewer than two points
// returns TEV_FAR_AWAY.
double TEV_STEEL_ENTITY::DistanceTo(const GeoPoint2& point) {
  if (markFlag) {
    const GeoPoint2 centre = MarkCentre();
    if (std::hypot(point.x - centre.x, point.y - centre.y) - markRadius <= kSteelTolerance) return 0;
  }
  double nearest = TEV_FAR_AWAY;
  for (int i = 0; i + 1 < PointCount(); ++i)
    nearest = std::min(nearest, TevPointSegmentDistance(point, {{X[i], Y[i]}, {X[i + 1], Y[i + 1]}}));
  return nearest;
}

// Takes the points alone; ShownBox is the one that includes texts and the mark's circle.
void TEV_STEEL_ENTITY::ComputeExtents() {
  box = {TEV_FAR_AWAY, TEV_FAR_AWAY, -TEV_FAR_AWAY, -TEV_FAR_AWAY};
  for (int i = 0; i < PointCount(); ++i) {
    box.x1 = std::min(box.x1, X[i]);
    box.y1 = std::min(box.y1, Y[i]);
    box.x2 = std::max(box.x2, X[i]);
    box.y2 = std::max(box.y2, Y[i]);
  }
  if (PointCount() == 0) box = {0, 0, 0, 0};
  GrowDrawingExtents();
}

bool TEV_STEEL_ENTITY::HitTest(const GeoPoint2& point, double aperture) {
  // The slack grows with the aperture: 5 accepts up to 5 + 6e-7, and 0 still accepts 1e-7.
  return DistanceTo(point) <= aperture + kSteelTolerance * (1 + aperture);
}

void TEV_STEEL_ENTITY::Transform(const GeoAffine2& map) {
  TEV_ENTITY::Transform(map);
  const double scale = map.Scale();
  if (scale != 1) {
    for (double& length : segments.lengths) length *= scale;
    textHeight *= scale;
    markRadius *= scale;
    for (TEV_STEEL_LABEL& label : labels) label.across *= scale, label.alongX *= scale;
    mark.label.across *= scale;
  }
  if (map.Mirrors()) {
    // The mirror image runs the other way round: every direction in the
    // bar's frame turns over, the texts with it.
    for (double& angle : segments.angles) angle = -angle;
    for (TEV_STEEL_LABEL& label : labels) label.angle = -label.angle;
    mark.label.angle = -mark.label.angle;
  }
  // Segment and label angles are relative to the plan angle, so turning it turns them all.
  // Mirrored over a vertical axis, a plan angle of 0 becomes 180 and a segment at 30 holds -30;
  // together they give 150, the mirror image of 30.
  if (map.TurnsDirections()) {
    planAngle = map.ApplyToAngle(planAngle);
    TevNormalizeAngle(&planAngle);
  }
  // Label positions are not mapped but worked out again, so this has to wait until points, lengths
  // and angles are all final.
  PlaceLabels();
  ComputeExtents();
}

// Only the Related step does anything; Outline, too, leaves the box as it is.
void TEV_STEEL_ENTITY::Rebuild(TevRebuild step) {
  if (step != TevRebuild::Related) return;
  PlaceLabels();
  ComputeExtents();
}

void TEV_STEEL_ENTITY::InfoLines(std::string& text) { TEV_ENTITY::InfoLines(text); }

// Only the binary file is passed on; the keyword file is ignored, so a bar adds nothing to it.
void TEV_STEEL_ENTITY::Write(TEV_FILE* file, GPD_FILE*) { TevWriteEntityRecords(*this, file, nullptr); }
