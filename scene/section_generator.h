#pragma once
// Making a stored section: the face model of the stories the definition
// takes is turned into the section frame (x along the section line, y the
// depth the viewer looks along, z the height), cut by the line, projected,
// and its hidden lines removed; then the cut areas are hatched and the
// visible lines written, into a new general drawing titled after the
// section, or, for the structural and foundation sections, as one block
// into the program's copy buffer, laid along the line ready to be pasted.
//
// Each phase shows its progress and polls Escape; a stop ends the run at
// once and keeps what was written so far. The definition is not changed.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "output/face_model.h"
#include "output/section_lines.h"
#include "output/section_profile.h"
#include "model/camera_pose.h"
#include "model/section_definition.h"

class CTevGraphWindow;
class CTevStatusDialog;
class TevDrawing;
class TevEditTransaction;
class TEV_BLOCK_ENTITY;

enum : int32_t {
  TEV_SECTION_OUTPUT_DRAWING = 0,     // a new general drawing
  TEV_SECTION_OUTPUT_STRUCTURAL = 1,  // a block of beams and slabs
  TEV_SECTION_OUTPUT_FOUNDATION = 2,  // a block of foundations and slabs
};

// The phases of a run, in their order.
enum class TevSectionPhase { None, Cut, Project, Crossings, Hide, CutAreas, Lines };

// The depth of the ground line: always far, drawn in the visible colour.
constexpr double TEV_SECTION_GROUND_DEPTH = 30000;
// Where the profile's two ends are pushed so that it covers every x.
constexpr double TEV_SECTION_PROFILE_REACH = 1e50;

class TEV_SECTION_GENERATOR : public TEV_FACE_MODEL {
 public:
  // The section line copied, the rotation set: the definition's line angle
  // when it looks to the line's left, that angle + 180 when to its right.
  TEV_SECTION_GENERATOR(const TevSectionDefinition& definition, CTevGraphWindow* source, int32_t outputKind);
  ~TEV_SECTION_GENERATOR();
  TEV_SECTION_GENERATOR(const TEV_SECTION_GENERATOR&) = delete;
  TEV_SECTION_GENERATOR& operator=(const TEV_SECTION_GENERATOR&) = delete;

  // The whole run; nothing is made when no story is taken or nothing of
  // them gives faces.
  void Generate();

  // The perspective section: the stories cut as for the drawing (only the
  // cut phase runs), then seen from the camera, its place and direction
  // turned into the section frame with the model, in a new 3D window that
  // keeps the cut model: ray-cast (mode 0) or as perspective lines (1).
  // False when nothing was shown: no faces, stopped, or no window opened.
  bool Render(const TevCameraPose& camera, double storyElevation, int mode);

  // Where the section line steps, the cut runs down each of its corners:
  // every object the vertical line through an interior corner passes
  // through gets the pieces of that line inside it as cut edges, so the
  // cut areas of the two cuts close there (and merge, the step leaving no
  // seam). Runs on the turned model with its planes, before the faces in
  // front of the line are dropped.
  void AddCornerCutEdges();

  // Asked at every poll of a phase whether to stop; the Escape question
  // unless a caller sets its own.
  std::function<bool()> stopAsked;

  // -- what the run leaves, for its callers and tests
  double RotationAngle() const { return rotation_; }
  double ShiftX() const { return shiftX_; }
  double ShiftY() const { return shiftY_; }
  double Extent() const { return extent_; }
  bool Stopped() const { return abort_; }
  // The phase running, or the one the run was stopped in.
  TevSectionPhase Phase() const { return phase_; }
  const TevSectionProfile& Profile() const { return profile_; }
  const TevSectionLines& Lines() const { return lines_; }
  const std::vector<TevFaceModelCutPolygon>& CutPolygons() const { return cuts_; }
  // The general drawing made (output kind 0), or null.
  CTevGraphWindow* OutputWindow() const { return output_; }

 private:
  // Regenerates the project and collects the model into the section
  // frame with its planes, faces in front of the line discarded; false
  // when nothing was collected.
  bool Prepare(bool forDrawing);
  void Collect();
  void SetUpFrame();
  void SetPlanes();
  bool Cut();
  void Outline();
  bool WriteOutput();
  void AddHatch(const TevFaceModelCutPolygon& polygon, TevDrawing& drawing, TevEditTransaction* edit,
                TEV_BLOCK_ENTITY* block);
  // The progress box of a phase over so many steps, and its poll: false
  // once the user chose to stop.
  void BeginPhase(TevSectionPhase phase, int text, int steps);
  bool Poll();
  void EndPhase();

  const TevSectionDefinition& definition_;
  CTevGraphWindow* source_;
  int32_t outputKind_;
  double rotation_ = 0;
  double shiftX_ = 0, shiftY_ = 0, extent_ = 0;
  bool abort_ = false;
  TevSectionPhase phase_ = TevSectionPhase::None;
  TevSectionProfile profile_;
  TevSectionLines lines_;
  std::vector<TevFaceModelCutPolygon> cuts_;
  CTevGraphWindow* output_ = nullptr;
  std::unique_ptr<CTevStatusDialog> status_;
};

// Turns the definition into the structural (beams and structural slabs)
// or the foundation (foundations and structural slabs) section: every other
// kind off, and neither the whole project nor only the selection.
void TevSectionTakeVariant(TevSectionDefinition& definition, int32_t outputKind);

// Whether a hatch style file name read from a stored section is a bare name
// of the HATCH folder: not empty, no folder separator, no "..".
bool TevSectionStyleNameSafe(const std::string& name);

// Where the camera stands and looks in the section frame: its plan place
// turned about the origin by minus the rotation and shifted back by the
// frame's origin, its direction turned by minus the rotation, so that it
// still looks at what it looked at in plan; height and tilts unchanged.
TevCameraPose TevSectionCameraPose(const TevCameraPose& camera, double rotation, double shiftX, double shiftY);
