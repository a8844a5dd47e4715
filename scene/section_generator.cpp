/*
 * Cuts the solids of a project's stories along a section line and makes a line drawing, a block in
 * the copy buffer or a camera picture of the result. Prepare collects the meshes and moves them,
 * with the line, into a frame where x runs across the view, y is depth and z is height. Cut then
 * works on the faces along the profile. Render passes the cut model to a camera view, while
 * Generate continues through hiding to written lines and hatches. Poll sets one abort flag that
 * the stages share. The profile is changed in place, so a generator serves one run.
 */
#include "scene/section_generator.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "annotation/block_entity.h"
#include "annotation/hatch_entity.h"
#include "annotation/hatch_style.h"
#include "annotation/line_entity.h"
#include "controls/status_dialog.h"
#include "core/angles.h"
#include "core/geo_affine.h"
#include "core/messages.h"
#include "model/copy_buffer.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity.h"
#include "model/entity_walk.h"
#include "model/project.h"
#include "model/project_windows.h"
#include "model/story.h"
#include "model/undo_action.h"
#include "output/cut_outline.h"
#include "output/face_cutter.h"
#include "output/render_engine.h"
#include "output/solid_entity.h"
#include "platform/key_state.h"
#include "platform/user_interface.h"
#include "scene/camera_view.h"
#include "view/graph_window.h"
#include "view/mode_frame.h"
#include "view/story_windows.h"

namespace {

// The texts carry their own step numbers. A block output skips the projection, so its display goes
// from (1/6) straight to (3/6).
enum : int {
  TEV_STR_SECTION_TITLE = 21350,      // "KESİT - %s"
  TEV_STR_SECTION_CUT = 22850,        // "Yüzeyler Kesiliyor (1/6)"
  TEV_STR_SECTION_PROJECT = 22520,    // "Paralel projeksiyon uygulanıyor (2/6)"
  TEV_STR_SECTION_CROSSINGS = 22480,  // "Kesişimler hesaplanıyor (3/6)"
  TEV_STR_SECTION_HIDE = 22490,       // "Çizgiler saklanıyor (4/6)"
  TEV_STR_SECTION_AREAS = 22510,      // "Kesit poligonları oluşturuluyor (5/6)"
  TEV_STR_SECTION_LINES = 22500,      // "Çizim Oluşturuluyor (6/6)"
};

// A bitmap hatch with this pattern is left out by AddHatch.
constexpr int kNoHatchPattern = 25000;

using SectionField = TevSectionSettings;

// The hatch settings of a cut area's class.
struct SectionHatchChoice {
  // These are field positions in the section settings, not values. AddHatch reads the values
  // through them, so the same code serves all three classes.
  size_t on, style, kind, colour, pattern;
};

const SectionHatchChoice* SectionHatchOf(int32_t hatchClass) {
  static constexpr SectionHatchChoice kConcrete{SectionField::ConcreteHatched, SectionField::ConcreteStyle, SectionField::ConcreteHatchKind,
                                                SectionField::ConcreteHatchColor, SectionField::ConcretePattern};
  static constexpr SectionHatchChoice kWall{SectionField::WallsHatched, SectionField::WallStyle, SectionField::WallHatchKind, SectionField::WallHatchColor,
                                            SectionField::WallPattern};
  static constexpr SectionHatchChoice kRoof{SectionField::RoofsHatched, SectionField::RoofStyle, SectionField::RoofHatchKind, SectionField::RoofHatchColor,
                                            SectionField::RoofPattern};
  switch (hatchClass) {
    case TEV_SECTION_CLASS_CONCRETE: return &kConcrete;
    case TEV_SECTION_CLASS_WALL: return &kWall;
    case TEV_SECTION_CLASS_ROOF: return &kRoof;
    // Other classes have no hatch settings; on null AddHatch leaves the area without a hatch.
    default: return nullptr;
  }
}

// Turns the plan point about the origin by the angle in degrees.
void SectionTurn(double a, double& x, double& y) {
  double c = std::cos(a * GEO_DEG_TO_RAD), s = std::sin(a * GEO_DEG_TO_RAD);
  // The new x waits in tx because the new y still needs the old x. Turning (1, 0) by 90 gives (0,
  // 1), so positive angles run counterclockwise.
  double tx = x * c - y * s;
  y = x * s + y * c;
  x = tx;
}

// Whether the story's drawing is shown in a window: an open story counts
// when no windows are installed (a program without a desktop).
bool SectionStoryShown(const TevStory& story) {
  if (!story.HasDrawing()) return false;
  auto* windows = dynamic_cast<TevStoryWindows*>(TevWindowsOfProject());
  if (!windows) return true;
  // A story without a window, or with a hidden one, stays out of the section even when the whole
  // project is asked for.
  const CTevGraphWindow* window = windows->WindowOf(story);
  return window && !window->Hidden();
}

}  // namespace

bool TevSectionStyleNameSafe(const std::string& name) {
  // A plain file name passes. An empty one, one with a slash, backslash or colon, and one with two
  // dots in a row anywhere, such as "a..sty", are refused.
  return !name.empty() && name.find_first_of("/\\:") == std::string::npos && name.find("..") == std::string::npos;
}

void TevSectionTakeVariant(TevSectionDefinition& definition, int32_t outputKind) {
  using F = TevSectionSettings;
  // Changes the caller's definition. Clearing WholeProject and SelectedOnly along with the kinds
  // means that the source story alone is taken, whatever is selected in it. Structural slabs then
  // come back on, with foundations for the foundation output and beams for any other. The hatch
  // switches and colours stay as stored.
  TevByteView s = definition.settings.View();
  for (size_t kind : {F::Walls, F::Columns, F::Beams, F::ArchitecturalSlabs, F::StructuralSlabs, F::Foundations,
                      F::Stairs, F::Roofs, F::LibraryObjects, F::WholeProject, F::SelectedOnly})
    s.SetFlag(kind, false);
  s.SetFlag(F::StructuralSlabs, true);
  s.SetFlag(outputKind == TEV_SECTION_OUTPUT_FOUNDATION ? F::Foundations : F::Beams, true);
}

TEV_SECTION_GENERATOR::TEV_SECTION_GENERATOR(const TevSectionDefinition& definition, CTevGraphWindow* source,
                                             int32_t outputKind)
    : definition_(definition), source_(source), outputKind_(outputKind) {
  const TevByteView s = definition.settings.View();
  // A side flag of 1 looks along the stored angle, any other value the opposite way: a line angle
  // of 30 gives a rotation of 30 or of 210.
  rotation_ = s.Double(SectionField::LineAngle) + (s.Int(SectionField::SideFlag) == 1 ? 0.0 : 180.0);
  TevNormalizeAngle(&rotation_);
  profile_.points = definition.points;
  // The default question; Poll calls whatever is stored here and also accepts an empty function.
  stopAsked = [] { return TevAskStopTask(); };
}

TEV_SECTION_GENERATOR::~TEV_SECTION_GENERATOR() = default;

bool TEV_SECTION_GENERATOR::Prepare(bool forDrawing) {
  abort_ = false;
  phase_ = TevSectionPhase::None;
  // SetUpFrame reads the first two points without asking, so a shorter line has to end here.
  if (definition_.points.size() < 2) return false;
  TevStory* sourceStory = source_ ? source_->Document().Story() : nullptr;
  // Brings the project up to date before the meshes are taken from its entities. Without a source
  // story or project nothing is collected, and the test for empty objects ends the run.
  if (TevProject* project = sourceStory ? sourceStory->Project() : nullptr) project->RegenerateAll();
  // An Escape pressed before the run asks nothing.
  TevKeys().PressedSinceLastQuery(TEV_VK_ESCAPE);

  Collect();
  if (Objects().empty()) return false;
  // The order matters: the planes are worked out from the turned and shifted vertices, and the
  // edge-on test below reads those planes.
  SetUpFrame();
  SetPlanes();
  if (forDrawing) AddCornerCutEdges();
  for (const auto& object : Objects())
    for (const auto& face : object->faces) {
      if (face->number == TEV_FACE_DISCARDED) continue;
      bool beyond = false;
      // A single vertex on or beyond the profile keeps the whole face, so a face that crosses the
      // profile is still there for Cut. A face wholly on the near side is dropped.
      for (const GeoPoint3& v : face->vertices) beyond = beyond || TevPointOnOrAboveProfile(profile_, v);
      if (!beyond) face->number = TEV_FACE_DISCARDED;
      else if (forDrawing) face->edgeOn = std::fabs(face->plane.b) <= GEO_EPS;
    }
  return true;
}

void TEV_SECTION_GENERATOR::AddCornerCutEdges() { TevAddCornerCutEdges(*this, profile_); }

// Moves the camera as SetUpFrame moved the model: first the turn, then the shift, which was
// measured in the turned frame. With a rotation of 90 and shifts of -5 and -20, a camera at (10,
// 0) looking at 120 goes to (0, -10), then to (5, 10), looking at 30. Heights are not changed.
TevCameraPose TevSectionCameraPose(const TevCameraPose& camera, double rotation, double shiftX, double shiftY) {
  TevCameraPose pose = camera;
  SectionTurn(-rotation, pose.x, pose.y);
  pose.x -= shiftX;
  pose.y -= shiftY;
  pose.direction = camera.direction - rotation;
  TevNormalizeAngle(&pose.direction);
  return pose;
}

bool TEV_SECTION_GENERATOR::Render(const TevCameraPose& camera, double storyElevation, int mode) {
  {
    // The inner block ends the wait cursor before the camera window opens.
    TevWaitCursor wait;
    if (!Prepare(false) || !Cut()) return false;
  }
  std::string title;
  TevFormatStringId(title, TEV_STR_SECTION_TITLE,
                    definition_.settings.View().Text(SectionField::Name, SectionField::NameSize).c_str());
  // A render: its picture asks to be saved when it closes unsaved.
  std::unique_ptr<TevCameraView> view = TevOpenCameraView(
      mode == 0 ? TEV_RENDER_RAY_CAST : TEV_RENDER_PERSPECTIVE_LINES, TevCameraViewUse::Render, title);
  if (!view) return false;
  // The window keeps the cut model for its later renders (a line view
  // renders again at every new size).
  auto kept = std::make_shared<TEV_FACE_MODEL>();
  HandObjectsTo(*kept);
  // The function holds its own share of the model, so the model outlives both this call and the
  // generator.
  view->UseScene([kept](TEV_RENDER_ENGINE& engine) { engine.BuildFromFaceModel(*kept); });
  view->LookFrom(TevSectionCameraPose(camera, rotation_, shiftX_, shiftY_), storyElevation);
  // Only mode 0 goes on to cast rays; for a line view the opened window is already the result. The
  // outcome of the ray casting is returned, while its stopped flag is not passed on.
  if (mode != 0) return true;
  bool stopped = false;
  return view->RayCast(&stopped);
}

// A stop in any stage before WriteOutput returns without writing anything. A stop during the
// writing itself is dealt with there, differently for a drawing and a block.
void TEV_SECTION_GENERATOR::Generate() {
  TevWaitCursor wait;
  if (!Prepare(true) || !Cut()) return;

  const TevByteView s = definition_.settings.View();
  // The stages that work on lines_ are free functions; through this callback they advance the
  // status display and learn of a stop.
  lines_.keepGoing = [this] { return Poll(); };
  // Only a drawing shows what lies beyond the cut. A block gets its lines from the cut outlines
  // alone.
  if (outputKind_ == TEV_SECTION_OUTPUT_DRAWING) {
    BeginPhase(TevSectionPhase::Project, TEV_STR_SECTION_PROJECT, static_cast<int>(Objects().size()));
    TevSectionColours colours{s.Int(SectionField::VisibleColor), s.Int(SectionField::FarColor), s.Double(SectionField::FarDistance),
                              s.Int(SectionField::CutDioColor), s.Int(SectionField::VisibleDioColor)};
    bool done = TevProjectSectionFaces(lines_, *this, colours);
    EndPhase();
    if (!done) return;
  }
  Outline();

  // The segments are counted anew for each phase, because the steps before may have changed their
  // number.
  BeginPhase(TevSectionPhase::Crossings, TEV_STR_SECTION_CROSSINGS, static_cast<int>(lines_.segments.size()));
  bool done = TevSplitSectionCrossings(lines_);
  EndPhase();
  if (!done) return;
  BeginPhase(TevSectionPhase::Hide, TEV_STR_SECTION_HIDE, static_cast<int>(lines_.segments.size()));
  done = TevHideSectionSegments(lines_, *this);
  EndPhase();
  if (!done) return;
  BeginPhase(TevSectionPhase::CutAreas, TEV_STR_SECTION_AREAS,
             static_cast<int>(lines_.segments.size() / 10 + 1));
  done = TevHideInsideCutAreas(lines_, cuts_);
  EndPhase();
  if (!done) return;
  WriteOutput();
  // The callback holds this generator's address, so it is dropped once the stages are done.
  lines_.keepGoing = nullptr;
}

void TEV_SECTION_GENERATOR::Collect() {
  const TevByteView s = definition_.settings.View();
  // The switches and the view values are set before the first BuildMesh call, which receives this
  // object as the model to fill. Tie beams have no switch of their own and follow the beams.
  switches.walls = s.Flag(SectionField::Walls);
  switches.columns = s.Flag(SectionField::Columns);
  switches.beams = switches.tieBeams = s.Flag(SectionField::Beams);
  switches.architecturalSlabs = s.Flag(SectionField::ArchitecturalSlabs);
  switches.structuralSlabs = s.Flag(SectionField::StructuralSlabs);
  switches.foundations = s.Flag(SectionField::Foundations);
  switches.stairs = s.Flag(SectionField::Stairs);
  switches.roofs = s.Flag(SectionField::Roofs);
  switches.libraryObjects = s.Flag(SectionField::LibraryObjects);
  sectionKind = outputKind_;
  sectionLine = definition_.points;
  viewAngle = rotation_;
  bool whole = s.Flag(SectionField::WholeProject), selectedOnly = s.Flag(SectionField::SelectedOnly);

  TevStory* sourceStory = source_ ? source_->Document().Story() : nullptr;
  TevProject* project = sourceStory ? sourceStory->Project() : nullptr;
  if (!project) return;
  for (int i = 0; i < project->StoryCount(); ++i) {
    TevStory& story = *project->GetStory(i);
    // Without WholeProject only the source story passes, and it too has to be shown.
    if (!SectionStoryShown(story) || (!whole && &story != sourceStory)) continue;
    TevDrawing& drawing = *story.Drawing();
    storyHeight = story.Height();
    for (TevSolidEntity* solid : TevEntitiesOf<TevSolidEntity>(drawing.Entities())) {
      auto* entity = dynamic_cast<TEV_ENTITY*>(solid);
      // The selection can only be asked of a solid that is also a TEV_ENTITY; any other solid is
      // taken even when only selected objects are wanted.
      if (selectedOnly && entity && !entity->Selected()) continue;
      // Set anew for each solid, so every mesh starts from its own story's elevation whatever the
      // previous call left here.
      baseElevation = story.Elevation();
      solid->BuildMesh(*this);
    }
    baseElevation = 0;
  }
}

void TEV_SECTION_GENERATOR::SetUpFrame() {
  // Turning by the negative rotation brings the viewing direction onto the y axis. The vertices,
  // holes, extra lines and section line all get the same turn and later the same shift; leaving
  // one out would tear it from the rest.
  double turn = -rotation_;
  std::vector<GeoPoint2>& line = profile_.points;
  for (GeoPoint2& p : line) SectionTurn(turn, p.x, p.y);
  // The profile has to run from left to right. With a rotation of 180, a line from (0, 0) to (10,
  // 0) turns into (0, 0) to (-10, 0) and is reversed to start at -10. The tolerance keeps rounding
  // from reversing a first leg that runs along the depth.
  if (line[1].x < line[0].x - GeoTol(line[1].x)) std::reverse(line.begin(), line.end());

  double minX = 1e300, minY = 1e300;
  for (const auto& object : Objects())
    for (const auto& face : object->faces) {
      for (GeoPoint3& v : face->vertices) {
        SectionTurn(turn, v.x, v.y);
        minX = std::min(minX, v.x);
        minY = std::min(minY, v.y);
      }
      for (const auto& hole : face->holes)
        for (GeoPoint3& p : hole->points) SectionTurn(turn, p.x, p.y);
      for (GeoSegment3& e : face->extraLines) {
        SectionTurn(turn, e.p1.x, e.p1.y);
        SectionTurn(turn, e.p2.x, e.p2.y);
      }
    }
  // The minimum still holds its start value of 1e300, so the shift becomes zero instead of a huge
  // number.
  if (minX > 1e299) minX = minY = 0;  // no vertex at all
  // Kept for Render, which moves the camera by the same amounts. Vertices from -5 to 15 give a
  // shift of -5 and, after it, run from 0 to 20 with an extent of 20.
  shiftX_ = minX, shiftY_ = minY;
  extent_ = -1e300;
  for (const auto& object : Objects())
    for (const auto& face : object->faces) {
      for (GeoPoint3& v : face->vertices) {
        v.x -= minX, v.y -= minY;
        extent_ = std::max(extent_, v.x);
      }
      for (const auto& hole : face->holes)
        for (GeoPoint3& p : hole->points) p.x -= minX, p.y -= minY;
      for (GeoSegment3& e : face->extraLines) {
        e.p1.x -= minX, e.p1.y -= minY;
        e.p2.x -= minX, e.p2.y -= minY;
      }
    }
  if (extent_ < -1e299) extent_ = 0;
  for (GeoPoint2& p : line) p.x -= minX, p.y -= minY;
  // The ends are pushed outward along x, so the profile also reaches past the drawn ends of the
  // section line.
  line.front().x -= TEV_SECTION_PROFILE_REACH;
  line.back().x += TEV_SECTION_PROFILE_REACH;
  // The points were moved in place, so the profile is built again from them before anything is
  // compared with it.
  profile_ = TevMakeSectionProfile(std::move(line));

  if (outputKind_ == TEV_SECTION_OUTPUT_DRAWING) {
    // The ground line at height 0 sticks out by a third of the model's width on each side: an
    // extent of 12 gives a line from -4 to 16.
    double x1 = -extent_ / 3, x2 = extent_ + extent_ / 3;
    auto ground = TevNewSectionSegment(x1, 0, x2, 0);
    ground->edge = {{x1, TEV_SECTION_GROUND_DEPTH, 0}, {x2, TEV_SECTION_GROUND_DEPTH, 0}};
    ground->colour = definition_.settings.View().Int(SectionField::VisibleColor);
    lines_.segments.push_back(std::move(ground));
  }
}

void TEV_SECTION_GENERATOR::SetPlanes() {
  for (const auto& object : Objects())
    for (const auto& face : object->faces) {
      if (face->number == TEV_FACE_DISCARDED) continue;
      // A face without a usable plane is marked, not erased; the later loops skip it by its
      // number.
      if (face->vertices.size() < 3 || !TevFaceModelSetPlane(*face)) face->number = TEV_FACE_DISCARDED;
    }
}

bool TEV_SECTION_GENERATOR::Cut() {
  BeginPhase(TevSectionPhase::Cut, TEV_STR_SECTION_CUT, static_cast<int>(Objects().size()));
  for (const auto& object : Objects()) {
    // A stop leaves the loop instead of the method, so EndPhase still closes the status window.
    if (!Poll()) break;
    // Faces the cutter adds are not cut again.
    size_t count = object->faces.size();
    for (size_t i = 0; i < count; ++i) {
      // The reference is to the face itself and not to its place in the list, so it stays good
      // when the cutter adds faces and the list grows.
      TevFaceModelFace& face = *object->faces[i];
      // Only faces with a projection axis from 0 to 2 are cut.
      if (face.number == TEV_FACE_DISCARDED || face.projectionAxis > 2) continue;
      TEV_FACE_CUTTER(*this, profile_, face, *object).Run();
    }
  }
  EndPhase();
  return !abort_;
}

// Builds the cut polygons of each object first, then gathers them in cuts_. The same collection
// gives the outline segments here, hides the lines inside cut areas in Generate and is hatched in
// WriteOutput.
void TEV_SECTION_GENERATOR::Outline() {
  for (const auto& object : Objects()) TEV_CUT_OUTLINE_BUILDER(*object).Run();
  for (const auto& object : Objects())
    for (const TevFaceModelCutPolygon& polygon : object->cutPolygons) TevAddCutPolygon(cuts_, polygon);
  TevAddCutOutlineSegments(lines_, cuts_, definition_.settings.View().Int(SectionField::CutColor));
}

void TEV_SECTION_GENERATOR::AddHatch(const TevFaceModelCutPolygon& polygon, TevDrawing& drawing,
                                     TevEditTransaction* edit, TEV_BLOCK_ENTITY* block) {
  const SectionHatchChoice* choice = SectionHatchOf(polygon.hatchClass);
  if (!choice || polygon.points.size() < 3) return;
  const TevByteView s = definition_.settings.View();
  int kind = s.Byte(choice->kind);
  int pattern = s.Int(choice->pattern);
  // A missing pattern matters for bitmap hatches only; a style hatch takes its lines from the
  // style file.
  if (!s.Flag(choice->on) || (kind == TEV_HATCH_BITMAP && pattern == kNoHatchPattern)) return;
  if (kind != TEV_HATCH_BITMAP && kind != TEV_HATCH_STYLE) return;
  std::string style = s.Text(choice->style, SectionField::StyleSize);
  // A stored section names its styles; a name that would leave the HATCH
  // folder gives no hatch rather than reading some other file.
  if (kind == TEV_HATCH_STYLE && !TevSectionStyleNameSafe(style)) return;

  auto* hatch = new TEV_HATCH_ENTITY(&drawing);
  hatch->AddPoints(static_cast<int>(polygon.points.size()));
  for (size_t i = 0; i < polygon.points.size(); ++i)
    hatch->SetPointXY(static_cast<int>(i), polygon.points[i].x, polygon.points[i].y);
  hatch->hatchKind = static_cast<uint8_t>(kind);
  hatch->styleFile = style;
  hatch->angle = 0;
  hatch->scale = 1;
  hatch->color = s.Int(choice->colour);
  hatch->bitmapId = pattern;
  hatch->loaded.Clear();
  // The file name has to be in place before the style is loaded, and the style before the pattern
  // lines are built from it.
  hatch->loaded.fileName = TevHatchStyleName(style);
  if (kind == TEV_HATCH_STYLE) TevLoadHatchStyle(hatch->loaded);
  hatch->BuildPatternLines();
  hatch->AssignHandle();
  // A drawing output adds the hatch through the transaction, so it belongs to the same undo step
  // as the lines. A block output has no transaction; there the hatch goes into the block's drawing
  // and, below, into the block as well.
  if (edit) edit->Add(hatch);
  else drawing.AddEntity(hatch);
  hatch->RebuildOutline();
  hatch->UpdateFromRelated();
  hatch->Regenerate();
  hatch->ComputeExtents();
  if (block) block->AddSubEntity(hatch);
}

bool TEV_SECTION_GENERATOR::WriteOutput() {
  const TevByteView s = definition_.settings.View();
  std::unique_ptr<TevDrawing> blockDrawing;
  TEV_BLOCK_ENTITY* block = nullptr;
  std::unique_ptr<TevEditTransaction> edit;
  TevDrawing* drawing = nullptr;
  // A drawing output goes to a newly opened general drawing and can be undone; the other outputs
  // build a block in a drawing of their own, bound for the copy buffer. Without a frame or an
  // opened drawing nothing is written.
  if (outputKind_ == TEV_SECTION_OUTPUT_DRAWING) {
    TevModeFrame* frame = source_ ? source_->Modes().Frame() : nullptr;
    std::string title;
    TevFormatStringId(title, TEV_STR_SECTION_TITLE, s.Text(SectionField::Name, SectionField::NameSize).c_str());
    output_ = frame ? frame->OpenGeneralDrawing(title) : nullptr;
    if (!output_) return false;
    output_->Aids().showNodes = 0;
    drawing = &output_->Drawing();
    edit = std::make_unique<TevEditTransaction>(*drawing, TEV_STR_UNDO_CREATE);
  } else {
    blockDrawing = std::make_unique<TevDrawing>();
    drawing = blockDrawing.get();
    block = new TEV_BLOCK_ENTITY(drawing);
    block->AssignHandle();
    block->notAllowedWorkingMode = outputKind_ == TEV_SECTION_OUTPUT_STRUCTURAL ? 0 : 1;
  }

  for (const TevFaceModelCutPolygon& polygon : cuts_) AddHatch(polygon, *drawing, edit.get(), block);

  // One step for every ten segments, matching the poll in the loop: 25 segments give 3 steps and
  // polls at 0, 10 and 20.
  BeginPhase(TevSectionPhase::Lines, TEV_STR_SECTION_LINES, static_cast<int>(lines_.segments.size() / 10 + 1));
  for (size_t i = 0; i < lines_.segments.size(); ++i) {
    if (i % 10 == 0 && !Poll()) break;
    const TevSectionSegment& segment = *lines_.segments[i];
    if (!segment.visible) continue;
    if (block) {
      // The section's height z becomes the y of the flat drawing.
      block->AddLine(segment.x1, segment.z1, segment.x2, segment.z2, segment.colour);
      continue;
    }
    TEV_LINE_ENTITY* line = TevAddLineEntity(*drawing, {segment.x1, segment.z1}, {segment.x2, segment.z2});
    line->color = segment.colour;
    line->UseDrawingLineType();
  }
  EndPhase();
  if (edit) {
    // What was written stays, a stopped run's too.
    edit->Commit();
    return !abort_;
  }
  // The block joins its drawing only at the very end. Until then the drawing does not hold it, so
  // a stopped run deletes it here.
  if (abort_) {
    delete block;
    return false;
  }
  block->ComputeExtents();
  // The corner of the block's box goes to the origin first and the turn about the origin follows,
  // so the block starts there and lies in the direction of the section. A corner at (4, 2) ends at
  // (0, 0) for any rotation.
  GeoAffine2 place = GeoAffine2::Translation(-block->box.x1, -block->box.y1)
                         .Then(GeoAffine2::Rotation(rotation_, {0, 0}));
  block->Transform(place);
  // The hatches moved with the block; their boxes follow.
  for (TEV_ENTITY* entity : block->SubEntities()) entity->ComputeExtents();
  block->ComputeExtents();
  drawing->AddEntity(block);
  // The copy buffer takes over the drawing together with the block in it, so neither is freed
  // here.
  TevProgramCopyBuffer().Adopt(std::move(blockDrawing));
  return true;
}

// Replaces the status window of the phase before. At least one step is set, so an empty list does
// not leave the display with zero steps.
void TEV_SECTION_GENERATOR::BeginPhase(TevSectionPhase phase, int text, int steps) {
  phase_ = phase;
  status_ = std::make_unique<CTevStatusDialog>(TevUI().MainWindow());
  status_->CreateModeless();
  status_->SetTextId(text);
  status_->stepsInPhase = std::max(1, steps);
  status_->SetPosition(0);
}

bool TEV_SECTION_GENERATOR::Poll() {
  // Once stopped, every later call answers false at once, without asking again or moving the
  // display. Prepare clears the flag.
  if (abort_) return false;
  if (status_) status_->Step(1);
  if (stopAsked && stopAsked()) abort_ = true;
  return !abort_;
}

// Closes the status window only; phase_ keeps naming the phase that ran last.
void TEV_SECTION_GENERATOR::EndPhase() { status_.reset(); }
