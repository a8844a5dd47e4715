#pragma once
// The rib details of ribbed and waffle slabs: every line of ribs that
// continue each other across beams becomes one block with its elevation
// (the ribs on their supports, a dimension line, the bars of each span
// drawn as lines and as bar shapes below), and a section of its first rib
// with its bars and stirrup. The blocks go onto numbered sheets; a second
// mode walks every story and returns the rib bar list instead. The
// reinforcement is what the rib design left in the slabs' rib results.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/geometry2d.h"
#include "design/rib_rebar.h"
#include "model/structural_settings.h"

class TEV_BLOCK_ENTITY;
class TEV_ENTITY;
class TevSheetHost;
class TEV_SLAB_ENTITY;
class TevDrawing;
class TevProject;
class TevStory;
class TevStoryDrawings;

// Kinds of the segments along a rib line.
enum : int32_t {
  TEV_RIB_SEGMENT_SUPPORT = 4,
  TEV_RIB_SEGMENT_SPAN = 5,
};

// One support or span along a rib line, in drawing order.
struct TevRibSegment {
  int32_t kind = TEV_RIB_SEGMENT_SPAN;
  double length = 0;     // the support width along the rib, or the clear span
  double height = 0;     // spans: the rib height
  double elevation = 0;  // spans: the slab's elevation
  bool free = false;     // supports: no beam on that side
  bool carried = false;  // supports: a beam
  int rib = -1;          // the rib of the span (of the span beside a support)
};

// Kinds of the rib bar records.
enum : int32_t {
  TEV_RIB_BAR_STIRRUPS = 32430,
  TEV_RIB_BAR_BENT = 32440,
  TEV_RIB_BAR_BOTTOM = 32450,
  TEV_RIB_BAR_TOP = 32460,
  TEV_RIB_BAR_SIDE = 32470,
  TEV_RIB_BAR_SUPPORT = 32480,
};

// One record of the rib bar list.
struct TevRibBarRecord {
  std::string name;  // the rib's name, at most 19 characters
  int32_t kind = 0;
  double totalLength = 0;  // m
  int32_t reserved = 0;
  int32_t diameter = 0;  // mm
  int32_t count = 0;     // bars of one rib times the ribs of its type
  // The first seven pieces (m): both hooks doubled, then the legs and the
  // straights; -1 for a piece the shape lacks.
  std::array<double, 7> lengths{};
};
using TevRibBarList = std::vector<TevRibBarRecord>;

// Nine pieces of a bar as handed to the list: two hooks, then the rest.
using TevRibBarPieces = std::array<double, 9>;
// The total length of a record of the kind from its nine pieces (the two
// hooks counted twice); 0 for an unknown kind.
double TevRibBarTotalLength(int32_t kind, const TevRibBarPieces& pieces);

// The shape of one bar as the makers draw it below the elevation.
struct TevRibBarShape {
  enum Form { Straight, Bent, Stirrup } form = Straight;
  int32_t kind = 0;  // the record kind
  int count = 0, diameter = 0;
  double hook = 0;
  double startLeg = 0, endLeg = 0;  // straight and bent bars
  double main = 0;                  // straight bars: between the legs
  double first = 0, middle = 0, last = 0, rise = 0;  // bent bars
  double width = 0, height = 0;                       // stirrups
  double x = 0, y = 0;  // where the main segment (a stirrup's corner) starts
  bool legsUp = true;
  std::string mark;  // "%d%s%d"
};

// Where the finished line blocks go (the sheets of the desktop): the
// title text id, the story's name, and the blocks, handed over.
using TevRibSheetSink =
    std::function<void(std::vector<std::unique_ptr<TEV_BLOCK_ENTITY>> blocks, int titleId, const std::string& name)>;

class TEV_NERVUR_DRAWING_GENERATOR {
 public:
  // kind 1 ribbed, 2 waffle; the settings handed in are read here and
  // by the bar lengths.
  TEV_NERVUR_DRAWING_GENERATOR(const TevStructSettings& settings, int kind);
  ~TEV_NERVUR_DRAWING_GENERATOR();
  TEV_NERVUR_DRAWING_GENERATOR(const TEV_NERVUR_DRAWING_GENERATOR&) = delete;
  TEV_NERVUR_DRAWING_GENERATOR& operator=(const TEV_NERVUR_DRAWING_GENERATOR&) = delete;

  // The sheets of one story's drawing, handed to the sink (which receives
  // an empty list when no rib line is drawn).
  void GenerateStory(TevDrawing& story, const TevStory* record, const TevRibSheetSink& sheets);
  // List mode over every story of the project, each lent and given back.
  void GenerateAllStories(TevProject& project, TevStoryDrawings& drawings);
  // The line blocks into the generator's sheet drawing, stacked along y.
  void PlaceBlocksInWindow();
  // The x in the elevation of a plan point on the current rib line.
  double PlanToElevationX(const GeoPoint2& point) const;

  void SetListMode(bool on) { listMode_ = on; }
  TevRibBarList TakeBarList() { return std::move(barList_); }
  // Appends a record in list mode (nothing with a count of 0 or a diameter
  // above 24 mm), named after the rib of the current story's list.
  friend void TevAddRibBarRecord(TEV_NERVUR_DRAWING_GENERATOR& generator, int32_t kind, int count, int diameter,
                                 int rib, const TevRibBarPieces& pieces);

  // -- what the run drew, for whoever checks it
  // The line blocks not yet handed on.
  const std::vector<std::unique_ptr<TEV_BLOCK_ENTITY>>& Blocks() const { return blocks_; }
  // The segments of every rib line drawn, in order.
  const std::vector<std::vector<TevRibSegment>>& Lines() const { return lines_; }
  // The bar shapes of every line, in order.
  const std::vector<TevRibBarShape>& Shapes() const { return shapes_; }
  TevDrawing* SheetDrawing() const { return sheet_.get(); }
  // The rib name of a drawing record of the current story.
  std::string RibName(int rib) const;

 private:
  struct Extra {
    int index = 0;
    std::string slabName;
  };
  // One span of the line being drawn, with its neighbours (a missing one
  // has the elevation -12345 and the height -123456: no bar zone).
  struct Span {
    int segment = 0;  // position in the segment list (1, 3, 5, ...)
    int rib = -1;
    double x0 = 0, L = 0, e = 0, H = 0, l0 = 0, l1 = 0;
    double prevL = 0, prevE = -12345.0, prevH = -123456.0;
    double nextL = 0, nextE = -12345.0, nextH = -123456.0;
    int prevRib = -1, nextRib = -1;
    bool alternate = false;  // every second span: its shapes a little lower
  };
  // A bar line's ends and the legs bent there (0 where it goes on).
  struct Run {
    double x1 = 0, x2 = 0;
    double leg1 = 0, leg2 = 0;
  };

  void DrawStory(TevDrawing& story, const TevStory* record);
  void DrawLine(int first);
  void DrawSpan(int rib, bool first);
  void DrawSupport(int rib, int neighbour, int side);
  void DrawDimensionLine();
  void DrawSection(int rib);
  void DrawBars();
  void DrawSpanBars(const Span& span);
  void DrawBottomBars(const Span& span);
  void DrawTopBars(const Span& span);
  void DrawSideBars(const Span& span);
  void DrawBentBars(const Span& span);
  void DrawStirrups(const Span& span);
  void AddShape(const TevRibBarShape& shape);
  void StraightShape(const Span& span, int32_t kind, int count, int diameter, const Run& run, bool legsUp);
  Run RunOf(const Span& span, double level, int diameter, bool legs);
  void DrawRun(const Run& run, double level, int diameter, bool top);
  double NextShapeY(const Span& span);
  std::string Mark(int count, int diameter, bool stirrup) const;
  int TypicalCount(int rib) const;
  int NeighbourAt(int rib, int side);
  int SpanSource(int rib);
  bool SideFree(int rib, int side);
  TEV_BLOCK_ENTITY& NewBlock();
  void Line(TEV_BLOCK_ENTITY& block, double x1, double y1, double x2, double y2, int colour);
  void Hidden(TEV_BLOCK_ENTITY& block, double x1, double y1, double x2, double y2);
  void Tick(TEV_BLOCK_ENTITY& block, double x, double y);

  const TevStructSettings& settings_;
  TevRibBarList barList_;
  bool listMode_ = false;
  std::vector<TevRibSegment> segments_;
  int kind_ = 1;
  double angle_ = 0;
  GeoPoint2 origin_{0, 0};
  double chainStartX_ = 0;
  double spanStartX_ = 0, spanEndX_ = 0;
  double elevation_ = 0;
  int steelClass_ = 0, concreteClass_ = 0, stirrupSteelClass_ = 0;
  std::unique_ptr<TevDrawing> sheet_;
  TevDrawing* story_ = nullptr;
  std::string storyCode_;
  double blockOffset_ = 0;
  double x_ = 0;
  TEV_BLOCK_ENTITY* elevationBlock_ = nullptr;
  TEV_BLOCK_ENTITY* lineBlock_ = nullptr;
  std::unique_ptr<TEV_BLOCK_ENTITY> pendingElevation_;
  std::vector<std::unique_ptr<TEV_BLOCK_ENTITY>> blocks_;
  double ribCover_ = 0.015, beamCover_ = 0.03;
  std::string barSymbol_, stirrupSymbol_;
  double barRowY_ = 0;
  int textColour_ = 1, outlineColour_ = 5, dimensionColour_ = 10, barColour_ = 500, markColour_ = 5,
      totalColour_ = 5;
  TevRibDesigns ribs_;
  std::vector<Extra> extras_;
  double textHeight_ = 0.1, smallTextHeight_ = 0.038;
  double sideBarSpacing_ = 0.6, fourLegWidth_ = 0.4;
  bool selectedOnly_ = false;
  std::vector<std::vector<TevRibSegment>> lines_;
  std::vector<TevRibBarShape> shapes_;
  int shapeRow_ = 0;
};

// The entries: the sheets of a story's ribbed or waffle slabs, opened
// through the host, and the bar list of every story's (the caller owns
// the list).
void TevNervurDetailDrawings(const TevStructSettings& settings, TevDrawing& story, const TevStory* record,
                             TevSheetHost& sheets);
void TevKasetDetailDrawings(const TevStructSettings& settings, TevDrawing& story, const TevStory* record,
                            TevSheetHost& sheets);
TevRibBarList TevNervurBarList(const TevStructSettings& settings, TevProject& project, TevStoryDrawings& drawings);
TevRibBarList TevKasetBarList(const TevStructSettings& settings, TevProject& project, TevStoryDrawings& drawings);

// The name of a slab's typical rib (index 0 or 1): a slab named "D" and a
// number is shown as a member of the story, "N" (ribbed) or "D" (waffle),
// the story's code and the number padded to three digits, with "A" added
// for the second typical rib; any other name as it stands.
std::string TevParseSectionNameShort(const TevStructSettings& settings, const TEV_SLAB_ENTITY& slab, int index,
                                     const std::string& storyCode);

// Puts the blocks at the tail of the drawing's list, one above the other:
// each with its base point at (0, offset), the offset then growing by the
// block's width plus 1 (it starts at *offset, or 0).
void TevPlaceRibBlocks(TevDrawing& drawing, std::vector<std::unique_ptr<TEV_BLOCK_ENTITY>> blocks,
                       double* offset = nullptr);

