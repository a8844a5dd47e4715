// The door or window itself: construction, the settings transfer, its link
// to the host wall, the update when the wall changes, cloning and the
// object information.
#include "elements/dio_entity.h"

#include <string>

#include "core/control_helpers.h"
#include "core/messages.h"
#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/general_settings.h"
#include "model/program_settings.h"

namespace {

constexpr int TEV_STR_LAYER_DIO = 43500;           // "KAPI / PENCERE"
constexpr int TEV_STR_LAYER_DIO_LABEL_LINE = 43502;  // "K./P. ETİKET ÇİZGİSİ"
constexpr int TEV_STR_LAYER_DIO_LABEL_CIRCLE = 43503;  // "K./P. ETİKET DAİRESİ"

constexpr int TEV_STR_DIO_INFO_START = 12010;
constexpr int TEV_STR_DIO_INFO_END = 12020;
constexpr int TEV_STR_DIO_INFO_DELTA = 12030;
constexpr int TEV_STR_DIO_INFO_ANGLE = 12040;
constexpr int TEV_STR_DIO_INFO_WIDTH = 12050;
constexpr int TEV_STR_DIO_INFO_HEIGHT = 12070;
constexpr int TEV_STR_DIO_INFO_SILL = 12130;
constexpr int TEV_STR_DIO_INFO_THICKNESS = 12090;
constexpr int TEV_STR_DIO_INFO_FILE = 12140;

// The distance is nudged along the wall while the opening is placed, so
// that an opening at a wall's very end does not share its jamb with the
// wall's cap.
constexpr double kDioDistanceNudge = 0.0001;

using DioF = TevDioSettings;

TevByteView DioSettingsView() { return TevGS().Dio(); }

}  // namespace

TEV_DIO_ENTITY::TEV_DIO_ENTITY(TevDrawing* owner, Bare) : TEV_ENTITY(owner, 2) {
  InitType(TEV_TYPE_DIO);
  drawPass = 2;
  notAllowedWorkingMode = TEV_MODE_FORMWORK;
  color = 1;
  thickness = 0.1;
  TevInitLogFont(&labelFont);
  if (owner) {
    layer = owner->Layers().FindByStringId(TEV_STR_LAYER_DIO);
    labelLineLayer = owner->Layers().FindByStringId(TEV_STR_LAYER_DIO_LABEL_LINE);
    labelCircleLayer = owner->Layers().FindByStringId(TEV_STR_LAYER_DIO_LABEL_CIRCLE);
  }
}

TEV_DIO_ENTITY::TEV_DIO_ENTITY(TevDrawing* owner, bool takeName) : TEV_DIO_ENTITY(owner, Bare{}) {
  ApplyCurrentSettings();
  if (owner && takeName) {
    int32_t counter = owner->NamingCounter(TEV_NAME_WINDOW);
    SetEntityId("P" + std::to_string(counter));
    owner->SetNamingCounter(TEV_NAME_WINDOW, counter + 1);
  }
}

TEV_DIO_ENTITY::~TEV_DIO_ENTITY() = default;

TEV_WALL_ENTITY* TEV_DIO_ENTITY::HostWall() const { return dynamic_cast<TEV_WALL_ENTITY*>(GetParent(0)); }

double TEV_DIO_ENTITY::HostThickness() const {
  TEV_WALL_ENTITY* wall = HostWall();
  return wall ? wall->thickness : thickness;
}

// -- settings

void TEV_DIO_ENTITY::ApplyCurrentSettings() {
  TevByteView s = DioSettingsView();
  color = s.Int(DioF::Color);
  thickness = s.Double(DioF::Thickness);
  TevSettingsFieldApply apply(s);
  Fields(*this, apply);
}

void TEV_DIO_ENTITY::StoreAsCurrentSettings() {
  TevByteView s = DioSettingsView();
  s.SetInt(DioF::Color, color);
  s.SetDouble(DioF::Thickness, thickness);
  // A symbol name longer than the field is cut at a character there.
  TevSettingsFieldStore store(s);
  Fields(*this, store);
}

// -- the host wall's child list

void TEV_DIO_ENTITY::DetachFromNodes() {
  for (int i = 0; i < static_cast<int>(parents.size()); ++i)
    if (TEV_ENTITY* parent = GetParent(i)) parent->RemoveChild(this);
}

void TEV_DIO_ENTITY::Arrive(TevArrival how) {
  if (how != TevArrival::Added) return;
  for (int i = 0; i < static_cast<int>(parents.size()); ++i)
    if (TEV_ENTITY* parent = GetParent(i)) parent->AddChild(this);
}

// -- update

void TEV_DIO_ENTITY::Rebuild(TevRebuild step) {
  if (step != TevRebuild::Related) return;
  TEV_WALL_ENTITY* wall = HostWall();
  if (!wall) return;
  if (fitToWall) thickness = wall->thickness;
  // Kept and put back as it was: adding and taking off the nudge need not
  // give the stored value again.
  double stored = distance;
  distance += kDioDistanceNudge;
  planAngle = wall->planAngle;
  ComputePlacement();
  ComputeExtents();
  CutHostWall();
  LoadSymbol();
  distance = stored;
}

// -- copies and information

TEV_ENTITY* TEV_DIO_ENTITY::Clone() const {
  auto* copy = new TEV_DIO_ENTITY(drawing);
  CopyCommonTo(copy);
  copy->drawPass = drawPass;
  TevCopyFields(*this, *copy);
  return copy;
}

void TEV_DIO_ENTITY::InfoLines(std::string& text) {
  TEV_ENTITY::InfoLines(text);
  std::string line;
  auto add = [&](int id, auto... values) {
    TevFormatStringId(line, id, values...);
    TevEditAppendLine(text, line);
  };
  add(TEV_STR_DIO_INFO_START, X[0], Y[0]);
  add(TEV_STR_DIO_INFO_END, X[1], Y[1]);
  add(TEV_STR_DIO_INFO_DELTA, X[1] - X[0], Y[1] - Y[0]);
  add(TEV_STR_DIO_INFO_ANGLE, planAngle);
  add(TEV_STR_DIO_INFO_WIDTH, width);
  add(TEV_STR_DIO_INFO_HEIGHT, height);
  add(TEV_STR_DIO_INFO_SILL, threshold);
  add(TEV_STR_DIO_INFO_THICKNESS, thickness);
  add(TEV_STR_DIO_INFO_FILE, symbolFile.c_str());
}
