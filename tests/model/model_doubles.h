#pragma once
// Stand-ins for what the model's tests need and the kinds will bring later:
// a two-node member (wall, beam or foundation by its type code) with a
// second outline, a column with a plaster ring, a slab that names nodes,
// a drawing view and host that record what reaches them, and a receiver of
// prompt texts.
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/geometry2d.h"
#include "core/list.h"
#include "core/prompt_line.h"
#include "core/segment_record.h"
#include "model/drawing.h"
#include "model/drawing_host.h"
#include "model/drawing_view.h"
#include "model/entity_intersect.h"
#include "model/entity_on_nodes.h"
#include "model/general_settings.h"
#include "model/entity.h"
#include "model/entity_types.h"
#include "model/member_end_offsets.h"
#include "model/member_joins.h"
#include "model/node_references.h"

// One call of TevJoinableMember::JoinAtNode.
struct JoinCall {
  int32_t self, other;
  int selfFace, otherFace, outline;
  bool operator==(const JoinCall&) const = default;
};

class TestMember : public TEV_ENTITY, public TevEntityOnNodes, public TevJoinableMember, public TevMemberEndOffsets {
 public:
  TestMember(TevDrawing* drawing, int code, int subtype = 0);
  ~TestMember() override;

  TEV_ENTITY* Clone() const override;
  int Subtype() const override { return subtype; }
  TevEntityOnNodes* OnNodes() override { return this; }
  TevJoinableMember* Joinable() override { return this; }
  void UpdateFromNodes() override;
  void DrawGeometry(TevDrawingView&) override { ++geometryDraws; }
  // Counts the draws in the output's erased style.
  void Draw(TevDrawingView& out) override { erases += out.Style() == TevDrawStyle::Erased; }
  bool GetCurve(TevCurve* curve) override;

  TevList* SecondOutline() override { return hasSecond ? second : nullptr; }
  void JoinAtNode(TEV_ENTITY* other, int thisFace, int otherFace, TEV_NODE* node,
                  int outline) override;
  bool PlasterStrip(int side, GeoPoint2 (&corners)[4]) const override;
  // Cut and cutting by subtype, as the beam kind's members are.
  bool CutsBeams() const override { return subtype == TEV_TYPE_PANEL; }
  bool CutByPanels() const override { return subtype == TEV_TYPE_BEAM; }

  void GetEndOffset(int end, double* dx, double* dy) const override;
  void SetEndOffset(int end, double dx, double dy) override;

  int subtype;
  TevSegmentList pieces;  // the outline
  TevList* second;
  bool hasSecond = true;
  std::vector<JoinCall>* joins = nullptr;  // where JoinAtNode reports
  double offsets[2][2] = {};
  double plasterThickness = 0.02;
  int updates = 0, geometryDraws = 0, erases = 0;
};

class TestColumn : public TEV_ENTITY, public TevJoinColumn {
 public:
  // A square section of half-size h about (x, y), plaster p thick.
  TestColumn(TevDrawing* drawing, double x, double y, double h, double p);
  ~TestColumn() override;

  TEV_ENTITY* Clone() const override { return nullptr; }
  TevList* PlasterOutline() override { return plaster; }
  int PlasterLayer() const override { return plasterLayer; }
  const std::vector<GeoPoint2>& PlasterPolygon() const override { return ring; }

  TevList* plaster;
  int plasterLayer = 0;
  std::vector<GeoPoint2> ring;
};

class TestSlab : public TEV_ENTITY, public TevNodeReferences {
 public:
  TestSlab(TevDrawing* drawing, int32_t workType, int32_t refNode, int32_t baseNode);

  TEV_ENTITY* Clone() const override { return nullptr; }
  int32_t WorkType() const override { return work; }
  void ReplaceNodeReference(int32_t from, int32_t to) override;
  bool RefersToNode(int32_t number) const override { return refNode == number || baseNode == number; }

  int32_t work, refNode, baseNode;
};

// Records what a drawing draws; world coordinates map 1:1 to pixels.
class RecordingView : public TevDrawingView {
 public:
  struct Polyline {
    int pen;
    std::vector<int> xy;
  };

  void OutputPen(int colorIndex) override { pen = colorIndex; }
  void SelectLineType(const DxfLineType*) override {}
  void SelectLayer(int) override {}
  int RasterMode() const override { return raster; }
  void SetRasterMode(int mode) override { raster = mode; }
  void DrawWorldLine(double, double, double, double) override { ++worldLines; }
  void WorldToScreen(double x, double y, double* sx, double* sy) const override;
  void DrawScreenPolyline(const int* xy, int points) override;
  void OutputHatch(const GeoPoint2*, int, const TevHatchFill&) override { ++hatches; }
  int ClientWidth() const override { return 200; }
  int ClientHeight() const override { return 100; }
  bool Printing() const override { return printing; }

  int pen = -1;
  int raster = TEV_RASTER_COPY;
  int worldLines = 0;
  int hatches = 0;
  bool printing = false;
  std::vector<Polyline> polylines;
};

// Counts regenerations and switches the shared working mode as the project
// does.
class RecordingHost : public TevDrawingHost {
 public:
  void Regenerate(TevDrawing& drawing) override;
  void ToggleWorkingMode(TevDrawing& drawing) override;

  std::vector<std::string> events;  // "regenerate" and "mode <new mode>", in order
};

// Collects the prompt texts shown while it lives.
class PromptRecorder {
 public:
  PromptRecorder();
  ~PromptRecorder();
  std::string Last() const { return texts.empty() ? std::string() : texts.back(); }

  std::vector<std::string> texts;

 private:
  TevPromptSink previous_;
};

// Saves the node-move switches and puts them back.
class SavedNodeFollows {
 public:
  SavedNodeFollows();
  ~SavedNodeFollows();
  // Sets all six switches.
  static void SetAll(bool on);

 private:
  bool saved_[TevDrawingAidsSettings::NodeFollowKindCount];
};

// A member of the type code from (x0, y0) to (x1, y1), with a handle, in the
// drawing, on the nodes at its ends (attached), thickness 1 centred.
TestMember* AddMember(TevDrawing& drawing, int code, double x0, double y0, double x1, double y1);

// The handles of one of the node's lists, in order.
std::vector<int32_t> ListedHandles(const TEV_NODE& node, int list);

// The segment of a piece.
struct Piece {
  double x1, y1, x2, y2;
  int side;
  bool operator==(const Piece&) const = default;
};
// Failures show the segment and its side rather than the bytes.
void PrintTo(const Piece& piece, std::ostream* out);
std::vector<Piece> PiecesOf(TevList* list);
void AddPiece(TevList* list, const Piece& piece);
