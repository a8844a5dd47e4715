#include "annotation/text_entity.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/angles.h"
#include "core/control_helpers.h"
#include "core/messages.h"
#include "core/point_in_polygon.h"
#include "core/segment_clip.h"
#include "core/text_record.h"
#include "core/thick_line.h"
#include "core/utf8_text.h"
#include "model/binary_file.h"
#include "model/drawing.h"
#include "model/drawing_view.h"
#include "model/entity_records.h"
#include "model/entity_types.h"
#include "model/general_settings.h"
#include "model/gpd_file.h"
#include "model/program_settings.h"
#include "view/text_record.h"

namespace {

constexpr int TEV_STR_TEXT_FONT = 12110;
constexpr int TEV_STR_TEXT_START = 12010;
constexpr int TEV_STR_INFO_TEXT_ANGLE = 12040;
constexpr int TEV_STR_INFO_TEXT_HEIGHT = 12070;
constexpr double kTextRadians = 0.017453292519943295;
constexpr char kLineBreak = '\r';
// The keyword format is line based: line breaks travel as this byte.
constexpr char kKeywordBreak = 5;

TevByteView TextAids() { return TevGS().DrawingAids(); }

int TextLayerZero(TevDrawing* drawing) {
  return drawing ? std::max(0, drawing->Layers().FindByName("0")) : 0;
}

std::string FaceName(const TevLogFont& font) {
  return std::string(font.faceName, strnlen(font.faceName, sizeof font.faceName));
}

// Index of the line with the most characters (the first of equal ones).
size_t WidestLine(const std::vector<std::string>& lines) {
  size_t widest = 0, most = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    size_t count = TevUtf8Length(lines[i]);
    if (count > most) most = count, widest = i;
  }
  return widest;
}

}  // namespace

int TevCountLineBreaks(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), kLineBreak));
}

TEV_TEXT_ENTITY::TEV_TEXT_ENTITY(TevDrawing* owner) : TEV_TEXT_ENTITY(owner, FromRecord{}) {
  layer = TextLayerZero(owner);
  TevByteView aids = TextAids();
  color = aids.Int(TevDrawingAidsSettings::PrimitiveColor);
  height_ = aids.Double(TevDrawingAidsSettings::TextHeight);
  lineSpacing_ = aids.Double(TevDrawingAidsSettings::LineSpacing);
}

TEV_TEXT_ENTITY::TEV_TEXT_ENTITY(TevDrawing* owner, FromRecord) : TEV_ENTITY(owner, 2) {
  InitType(TEV_TYPE_TEXT);
  TevInitLogFont(&font_);
  drawPass = 0;
}

// -- the string

void TEV_TEXT_ENTITY::SetText(const std::string& text) {
  text_ = text;
  lineBreaks_ = TevCountLineBreaks(text_);
}

std::vector<std::string> TEV_TEXT_ENTITY::Lines() const {
  std::vector<std::string> lines(1);
  for (char c : text_) {
    if (c == kLineBreak) lines.emplace_back();
    else lines.back() += c;
  }
  return lines;
}

void TEV_TEXT_ENTITY::Type(int code) {
  if (code == kLineBreak) {
    text_ += kLineBreak;
    ++lineBreaks_;
    return;
  }
  text_ += TevUtf8Of(code);
}

bool TEV_TEXT_ENTITY::RemoveLast() {
  if (text_.empty()) return false;
  bool lineBreak = text_.back() == kLineBreak;
  text_ = TevUtf8DropLast(text_);
  if (lineBreak) {
    text_ = TevUtf8DropLast(text_);
    --lineBreaks_;
  }
  lineBreaks_ = TevCountLineBreaks(text_);  // the string decides
  return true;
}

bool TEV_TEXT_ENTITY::RemoveTrailingBreak() {
  if (text_.empty() || text_.back() != kLineBreak) return false;
  text_.pop_back();
  lineBreaks_ = TevCountLineBreaks(text_);
  return true;
}

// -- geometry

GeoPoint2 TEV_TEXT_ENTITY::LineOrigin(int index) const {
  double a = planAngle * kTextRadians, k = height_ + lineSpacing_;
  return {X[0] + k * index * std::sin(a), Y[0] - k * index * std::cos(a)};
}

void TEV_TEXT_ENTITY::ComputeCorners() {
  std::vector<std::string> lines = Lines();
  const std::string& widest = lines[WidestLine(lines)];
  double w = TevTextWidth(font_, height_, widest.c_str(), planAngle, -1);
  double a = planAngle * kTextRadians;
  int n = static_cast<int>(lines.size());
  double band = (n - 1) * lineSpacing_ + n * height_;
  std::array<double, 4> xs{}, ys{};
  TevThickLineCorners(X[0], Y[0], X[0] + w * std::cos(a), Y[0] + w * std::sin(a), band, height_, xs.data(),
                      ys.data());
  for (int i = 0; i < 4; ++i) corners_[i] = {xs[i], ys[i]};
}

bool TEV_TEXT_ENTITY::IntersectsPolygon(const GeoSegment2 (&sides)[4]) {
  for (int i = 0; i < 4; ++i)
    if (TevIntersectSegmentBox({corners_[i], corners_[(i + 1) % 4]}, sides)) return true;
  return false;
}

double TEV_TEXT_ENTITY::DistanceTo(const GeoPoint2& point) {
  if (HitTest(point, 0)) return 0;
  double nearest = TEV_FAR_AWAY;
  for (int i = 0; i < 4; ++i)
    nearest = std::min(nearest, std::fabs(GeoPointLineDistance(point, {corners_[i], corners_[(i + 1) % 4]})));
  return nearest;
}

void TEV_TEXT_ENTITY::ComputeExtents() {
  ComputeCorners();
  box = {TEV_FAR_AWAY, TEV_FAR_AWAY, -TEV_FAR_AWAY, -TEV_FAR_AWAY};
  for (const GeoPoint2& c : corners_) {
    box.x1 = std::min(box.x1, c.x);
    box.y1 = std::min(box.y1, c.y);
    box.x2 = std::max(box.x2, c.x);
    box.y2 = std::max(box.y2, c.y);
  }
  GrowDrawingExtents();
}

bool TEV_TEXT_ENTITY::HitTest(const GeoPoint2& p, double) {
  ComputeCorners();
  double x1 = corners_[0].x, y1 = corners_[0].y, x2 = x1, y2 = y1;
  for (const GeoPoint2& c : corners_) {
    x1 = std::min(x1, c.x), y1 = std::min(y1, c.y);
    x2 = std::max(x2, c.x), y2 = std::max(y2, c.y);
  }
  if (p.x < x1 || p.x > x2 || p.y < y1 || p.y > y2) return false;
  // Strictly inside: a point on a side is not on the text.
  return TevPointInPolygon(p, corners_.data(), 4) && !TevPointOnPolygonEdge(p, corners_.data(), 4);
}

namespace {

// A text reads left to right up to a quarter turn either way; the bounds
// are a hair off 90 and 270 so that a text stood upright by a rounded turn
// keeps its side.
bool TextReadsUpright(double angle) { return angle <= 90.0000091 || angle >= 269.9999729; }

}  // namespace

void TEV_TEXT_ENTITY::Transform(const GeoAffine2& map) {
  TEV_ENTITY::Transform(map);
  height_ = map.ApplyToLength(height_);
  if (!map.TurnsDirections()) return;
  double before = planAngle;
  TevNormalizeAngle(&before);
  double turned = map.ApplyToAngle(planAngle);
  TevNormalizeAngle(&turned);
  if (map.Mirrors()) {
    // The mirror image of a text would read backwards: it is written
    // forwards over the same place instead, its baseline on the same side.
    // Still readable the same way, it starts a height further across;
    // turned over, it is turned back and starts at its other end.
    const double a = turned * kTextRadians;
    if (TextReadsUpright(before) == TextReadsUpright(turned)) {
      X[0] += height_ * std::sin(a);
      Y[0] -= height_ * std::cos(a);
    } else {
      std::vector<std::string> lines = Lines();
      const double w = TevTextWidth(font_, height_, lines[WidestLine(lines)].c_str(), turned, -1);
      X[0] += w * std::cos(a);
      Y[0] += w * std::sin(a);
      turned += 180;
      TevNormalizeAngle(&turned);
    }
  }
  planAngle = turned;
}

// -- drawing

void TEV_TEXT_ENTITY::DrawLine(TevDrawingView& out, const std::string& line, int index, int colorIndex) const {
  GeoPoint2 at = LineOrigin(index);
  TevTextRecord record;
  record.x = at.x;
  record.y = at.y;
  record.font = font_;
  record.color = colorIndex;
  record.text = line.c_str();
  record.angle = planAngle;
  record.height = height_;
  out.DrawTextRecord(record);
}

void TEV_TEXT_ENTITY::DrawCaret(TevDrawingView& out, const GeoPoint2& at, int colorIndex) const {
  TevTextRecord record;
  record.x = at.x;
  record.y = at.y;
  record.font = font_;
  record.color = colorIndex;
  record.text = "_";
  record.angle = planAngle;
  record.height = height_;
  out.DrawTextRecord(record);
}

void TEV_TEXT_ENTITY::UpdateCaret(const std::string& lastLine, int index) {
  double w = TevTextWidth(font_, height_, lastLine.c_str(), planAngle, -1);
  double a = planAngle * kTextRadians;
  GeoPoint2 origin = LineOrigin(index);
  caretAt_ = {origin.x + w * std::cos(a), origin.y + w * std::sin(a)};
}

void TEV_TEXT_ENTITY::RememberLastCharacter() {
  std::string rest = text_;
  if (!rest.empty() && rest.back() == kLineBreak) rest.pop_back();
  lastCharacter_ = rest.substr(TevUtf8DropLast(rest).size());
  if (lastCharacter_ == std::string(1, kLineBreak)) lastCharacter_.clear();
}

void TEV_TEXT_ENTITY::Draw(TevDrawingView& out) {
  if (!out.Exporting()) {
    DrawTyping(out, false);
    return;
  }
  // A file takes the text as the screen would show it now; the typing
  // display is the screen's, and each copy the file takes finds it as it
  // was.
  const bool eraseLast = eraseLast_;
  const std::string lastCharacter = lastCharacter_;
  const GeoPoint2 caretAt = caretAt_;
  DrawTyping(out, false);
  eraseLast_ = eraseLast;
  lastCharacter_ = lastCharacter;
  caretAt_ = caretAt;
}

void TEV_TEXT_ENTITY::EraseAll(TevDrawingView& out) {
  // Only this drawing erases: the stored flag is no reason to hide a text
  // read from a file.
  DrawTyping(out, true);
}

void TEV_TEXT_ENTITY::DrawTyping(TevDrawingView& out, bool erasingAll) {
  out.SelectLayer(layer);
  int background = out.BackgroundColor();
  std::vector<std::string> lines = Lines();
  int last = static_cast<int>(lines.size()) - 1;
  for (int i = 0; i <= last; ++i) {
    bool isLast = i == last;
    if ((isLast && eraseLast_) || erasingAll) {
      DrawLine(out, lines[i] + lastCharacter_, i, background);
      eraseLast_ = false;
    }
    if ((isLast && caret_) || erasingAll) DrawCaret(out, caretAt_, background);
    // Every line, not only the last, while typing: a repaint of the
    // window in between draws the whole text anew.
    if (!erasingAll) DrawLine(out, lines[i], i, color);
    if (isLast && caret_) {
      UpdateCaret(lines[i], i);
      if (!erasingAll) DrawCaret(out, caretAt_, color);
    }
  }
  RememberLastCharacter();
}

void TEV_TEXT_ENTITY::DrawGeometry(TevDrawingView& out) {
  if (stateFlags & TEV_STATE_FOLLOWING_NODE) return;
  ComputeCorners();
  for (int i = 0; i < 4; ++i)
    out.DrawWorldLine(corners_[i].x, corners_[i].y, corners_[(i + 1) % 4].x, corners_[(i + 1) % 4].y);
}

void TEV_TEXT_ENTITY::DrawGrips(TevDrawingView& out) {
  if (!Selected()) return;
  double xs[4], ys[4];
  for (int i = 0; i < 4; ++i) xs[i] = corners_[i].x, ys[i] = corners_[i].y;
  DrawPolygonGrips(out, xs, ys, 4);
}

TEV_ENTITY* TEV_TEXT_ENTITY::Clone() const {
  auto* copy = new TEV_TEXT_ENTITY(drawing, FromRecord{});
  CopyCommonTo(copy);
  TevCopyFields(*this, *copy);
  // The box and what the typing display remembers are not stored.
  copy->corners_ = corners_;
  copy->lastCharacter_ = lastCharacter_;
  return copy;
}

// -- settings

void TEV_TEXT_ENTITY::StoreAsCurrentSettings() {
  TevByteView aids = TextAids();
  aids.SetInt(TevDrawingAidsSettings::PrimitiveColor, color);
  TevSettingsFieldStore store(aids);
  Fields(*this, store);
}

void TEV_TEXT_ENTITY::ApplyCurrentSettings() {
  TevByteView aids = TextAids();
  color = aids.Int(TevDrawingAidsSettings::PrimitiveColor);
  TevSettingsFieldApply apply(aids);
  Fields(*this, apply);
}

void TEV_TEXT_ENTITY::InfoLines(std::string& text) {
  TEV_ENTITY::InfoLines(text);
  std::string line;
  TevFormatStringId(line, TEV_STR_TEXT_FONT, FaceName(font_).c_str());
  TevEditAppendLine(text, line);
  TevFormatStringId(line, TEV_STR_TEXT_START, X[0], Y[0]);
  TevEditAppendLine(text, line);
  TevFormatStringId(line, TEV_STR_INFO_TEXT_ANGLE, planAngle);
  TevEditAppendLine(text, line);
  TevFormatStringId(line, TEV_STR_INFO_TEXT_HEIGHT, height_);
  TevEditAppendLine(text, line);
}

// -- records

TEV_TEXT_ENTITY* TEV_TEXT_ENTITY::Load(TEV_FILE& file, TevDrawing* owner) {
  auto* text = new TEV_TEXT_ENTITY(owner, FromRecord{});
  text->layer = TextLayerZero(owner);
  if (!text->ReadCommon(file) || !TevReadFields(*text, file) || file.Failed() || text->PointCount() != 2) {
    if (!file.Failed()) file.Fail();  // a text has two points
    delete text;
    return nullptr;
  }
  // Lines come from the string: a stored count that disagrees is not kept.
  text->lineBreaks_ = TevCountLineBreaks(text->text_);
  return text;
}

bool TEV_TEXT_ENTITY::WriteRecord(TEV_FILE& file) const { return TevWriteFields(*this, file); }

void TEV_TEXT_ENTITY::WriteGpdRecord(GPD_FILE& gpd) const {
  gpd.WriteString("FONT", FaceName(font_));
  gpd.WriteBool("ITALIC", font_.italic);
  gpd.WriteBool("UNDERLINED", font_.underline);
  if (font_.weight != 0) gpd.WriteInt("WEIGHT", font_.weight);
  gpd.WriteBool("STRIKEOUT", font_.strikeOut);
  // A byte 5 of the text itself would come back as a line break: it is
  // written as a blank.
  std::string keyed = text_;
  std::replace(keyed.begin(), keyed.end(), kKeywordBreak, ' ');
  std::replace(keyed.begin(), keyed.end(), kLineBreak, kKeywordBreak);
  gpd.WriteString("TEXTSTR", keyed);
  TevWriteGpdFields(*this, gpd);
}

void TEV_TEXT_ENTITY::ReadGpd(const GPD_FILE& gpd) {
  eraseAll_ = false;
  eraseLast_ = false;
  ReadGpdCommon(gpd);
  if (PointCount() < 2) AddPoints(2 - PointCount());
  TevInitLogFont(&font_);
  TevSetFaceName(&font_, gpd.GetString("FONT"));
  font_.italic = gpd.GetByte("ITALIC");
  font_.underline = gpd.GetByte("UNDERLINED");
  font_.weight = gpd.GetInt("WEIGHT");
  font_.strikeOut = gpd.GetByte("STRIKEOUT");
  TevReadGpdFields(*this, gpd);
  std::string keyed = gpd.GetString("TEXTSTR");
  std::replace(keyed.begin(), keyed.end(), kKeywordBreak, kLineBreak);
  SetText(keyed);  // LINECOUNT is the string's count, whatever the file says
}

void TEV_TEXT_ENTITY::Write(TEV_FILE* file, GPD_FILE* gpd) { TevWriteEntityRecords(*this, file, gpd); }

TEV_TEXT_ENTITY* TEV_TEXT_ENTITY::MakeFilled(TevDrawing* owner) {
  auto* text = new TEV_TEXT_ENTITY(owner);
  TevFillFields(*text);
  // The string decides the line count, and the keyword record keeps the
  // font's style flags.
  text->SetText("İlk satır\rİkinci");
  text->font_.underline = 1;
  text->font_.strikeOut = 1;
  return text;
}
