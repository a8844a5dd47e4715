#pragma once
// The reinforcement details of a story's continuous-foundation beams: each
// straight run of collinear foundation chains becomes one block holding its
// elevation (supports, axis marks, member labels, the section mark), two
// dimension chains, the cross-section of its first span and the bars of
// every span, drawn as lines in the elevation and as bar details below it.
// A second mode walks every story only to gather the bar list (one record
// per bar detail) and drops the drawings.
//
// World units are metres: x runs along the beam from the left end of the
// elevation, y stands at the real levels (a member's top is its elevation,
// its bottom that less its height). The bars come from the reinforcement
// record the foundation design stored in each chain's first member.
//
// Plain C++ over drawings: the caller lends the story drawings and a work
// drawing that owns the blocks while they are built; laying them on sheets
// (annotation/detail_sheets.h) is the caller's.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/geometry2d.h"
#include "model/member_names.h"
#include "model/structural_settings.h"

class TEV_BLOCK_ENTITY;
class TEV_ENTITY;
class TEV_FOUNDATION_ENTITY;
class TevDrawing;
class TevProject;
class TevStory;
class TevStoryDrawings;
struct TevBarGroup;

// Texts of the foundation details.
constexpr int TEV_STR_FOUNDATION_DETAILS_NO_BARS = 23771;
constexpr int TEV_STR_FOUNDATION_DETAILS_NO_STIRRUP = 23772;
constexpr int TEV_STR_FOUNDATION_DETAILS_EMPTY = 23773;

// Bar-record kinds.
enum : int32_t {
  TEV_FBAR_STIRRUP = 32360,
  TEV_FBAR_BENT = 32370,
  TEV_FBAR_TOP = 32380,
  TEV_FBAR_BOTTOM = 32390,
  TEV_FBAR_SIDE = 32400,
  TEV_FBAR_SUPPORT = 32410,
  TEV_FBAR_FOOTING = 32420,
};

// One bar detail of the bar list.
struct TEV_FOUNDATION_BAR_RECORD {
  static constexpr size_t kNameBytes = 20;  // the NUL included
  static constexpr size_t kBytes = 20 + 4 + 8 + 4 + 4 + 4 + 16 + 40;

  std::string name;  // the member's name, at most 19 bytes, cut at a character
  int32_t kind = 0;
  double totalLength = 0;  // m
  int32_t reserved = 0;
  int32_t diameter = 0;  // mm
  int32_t count = 0;
  double endLengths[2] = {0, 0};  // twice the end values given
  double segments[5] = {0, 0, 0, 0, 0};

  // The little-endian record of kBytes bytes; Read refuses a short one.
  std::vector<uint8_t> Bytes() const;
  static bool Read(const uint8_t* data, size_t size, TEV_FOUNDATION_BAR_RECORD* out);
};

// The total length of a bar of the kind: both end values and the segments
// the kind uses (stirrups four, side bars one, bent-up bars five plus the
// two inclined values, the others three).
double TevFoundationBarTotalLength(int32_t kind, const double endLengths[2], const double segments[5],
                                   const double further[2]);

// 1.5 times the development length of a 16 mm bar, at least 0.8 m.
double TevFoundationMinimumAnchorage(const TevStructSettings& settings);

// One support or span of the elevation, left to right; supports and
// spans alternate, starting with a support.
struct TevFoundationSegment {
  static constexpr int32_t kSupport = 4, kSpan = 12;
  int32_t kind = kSupport;
  double start = 0;  // x of the segment's start
  double length = 0;
  double height = 0;      // span: the member's height
  double axisOffset = 0;  // support: from its start to the axis crossing its node
  double level = 0;       // span: the member's top
  bool openEnd = false;   // a free beam end: no support, length 0
  bool columnAtStart = false, columnAtEnd = false;  // span: at its chain's ends
  TEV_FOUNDATION_ENTITY* member = nullptr;          // span
};

// A straight bar detail (legs at the ends of a main run) or a bent-up bar
// (two runs, a top run and two cranks between them).
struct TevFoundationBarDetail {
  bool bent = false;
  double hook = 0;
  double startLeg = 0, mainLength = 0, endLeg = 0;  // straight
  double startRun = 0, topRun = 0, endRun = 0, rise = 0, angle = 0;  // bent
  bool legsUp = true;
  double x = 0, y = 0;  // the start of the main segment
  double legAllowance = 0, middleReduction = 0;
  std::string text;
};

// A closed stirrup shape of the section: the anchor, width, height, hook
// and the shape's type (0 outer, 1 and 2 inner).
struct TevFoundationStirrupShape {
  double x = 0, y = 0, width = 0, height = 0, hook = 0;
  int type = 0;
};

class TEV_FOUNDATION_DRAWING_GENERATOR {
 public:
  // The fields from the settings handed in; work owns the blocks while
  // they are built. With barList the generator gathers bar records.
  TEV_FOUNDATION_DRAWING_GENERATOR(const TevStructSettings& settings, TevDrawing& work, bool barList = false);
  ~TEV_FOUNDATION_DRAWING_GENERATOR();
  TEV_FOUNDATION_DRAWING_GENERATOR(const TEV_FOUNDATION_DRAWING_GENERATOR&) = delete;
  TEV_FOUNDATION_DRAWING_GENERATOR& operator=(const TEV_FOUNDATION_DRAWING_GENERATOR&) = delete;

  // The beam blocks of the story (already regenerated by the caller); the
  // record's code text goes into the members' labels (none: no code).
  void GenerateStory(TevDrawing& story, const TevStory* record);
  // Every story in the project's order through the lender; an unloaded
  // story is lent (loaded, with no window) and given back. The blocks of each story are
  // dropped; only the bar list stays.
  void GenerateAllStories(TevProject& project, TevStoryDrawings& drawings);
  void GenerateFoundations();
  void GenerateFoundation(TEV_FOUNDATION_ENTITY& first);

  // -- the elevation
  void DrawPiece(TEV_FOUNDATION_ENTITY& m, bool first);
  void DrawColumnSupport(TEV_ENTITY& column, TEV_FOUNDATION_ENTITY* before, TEV_FOUNDATION_ENTITY* after,
                         TEV_FOUNDATION_ENTITY& m, bool atStart);
  void DrawCrossingSupport(TEV_FOUNDATION_ENTITY* before, TEV_FOUNDATION_ENTITY* after, TEV_FOUNDATION_ENTITY& m,
                           bool atStart);
  TEV_ENTITY* FindCrossingAxis(TEV_ENTITY& member, int end);
  void DrawAxisMark(TEV_FOUNDATION_ENTITY& m, int end, double level);
  double ElevationX(const GeoPoint2& point) const;
  void AddSegment(int32_t kind, double length, double height, double level, TEV_FOUNDATION_ENTITY* member,
                  bool openEnd);
  void DrawDimensions();
  void PlaceBlocksInRow();

  // -- the section and the bars
  void DrawSection(TEV_FOUNDATION_ENTITY& m);
  void DrawSpanBars();
  void DrawSpan(double xs, size_t index);
  void AddBarRecord(int32_t kind, int count, int diameter, const TEV_FOUNDATION_ENTITY& member, double end0,
                    double end1, const double segments[5], double further0 = 0, double further1 = 0);

  // -- what a run leaves
  // The beam blocks, in the order of the beams; the caller takes them.
  std::vector<std::unique_ptr<TEV_BLOCK_ENTITY>> TakeBlocks();
  const std::vector<std::unique_ptr<TEV_BLOCK_ENTITY>>& Blocks() const { return blocks_; }
  const std::vector<TEV_FOUNDATION_BAR_RECORD>& BarList() const { return barList_; }
  std::vector<TEV_FOUNDATION_BAR_RECORD> TakeBarList() { return std::move(barList_); }
  const std::vector<TevFoundationSegment>& Segments() const { return segments_; }
  // Beams left out for want of bars, and members whose stirrup spacing is
  // 0 (their stirrup mark and record left out), by name.
  const std::vector<std::string>& Unreinforced() const { return unreinforced_; }
  const std::vector<std::string>& NoStirrupSpacing() const { return noStirrupSpacing_; }
  // The detail makers the bars go through; by default they draw simple
  // outlines of the shape into the beam block. Tests replace them.
  double BarDetailLevel() const { return detailLevel_; }

  // The structural settings the generator was built with; the bar lengths
  // read the anchorages from them.
  const TevStructSettings& settings;
  // Settings read at construction from the structural settings (public:
  // tests set them).
  bool barListMode = false;
  bool selectedOnly = false;
  double cover = 0.05;
  double endClearance = 0.025;
  double fourLegWidth = 0.4;
  double distributionSpacing = 20;  // cm
  int steelClassBars = 220, steelClassStirrups = 220, steelClassFooting = 220;
  std::string mainSymbol, stirrupSymbol, footingSymbol;
  int32_t labelColor = 1, outlineColor = 5, dimensionColor = 10, axisColor = 6, axisNameColor = 1,
          barColor = 500, barLabelColor = 5, totalLengthColor = 5;
  double textHeight = 0.1, smallTextHeight = 0.038;

 private:
  struct SpanContext;
  void DrawBottomBars(bool alternate, const SpanContext& s);
  void DrawTopBars(bool alternate, const SpanContext& s);
  void DrawSideBars(bool alternate, const SpanContext& s);
  void DrawBentBars(bool alternate, const SpanContext& s);
  void DrawStirrupMark(double xs, double length, double level, double height, TEV_FOUNDATION_ENTITY& m);
  void MakeBarDetail(const TevFoundationBarDetail& detail, TEV_BLOCK_ENTITY& into);
  // A straight detail of the group into the beam block and its record.
  void EmitBarDetail(TevFoundationBarDetail detail, int32_t kind, const TevBarGroup& group,
                     const TEV_FOUNDATION_ENTITY& member);
  // Extra bars over support 0 or 1: from the support's far face less the
  // end clearance to ld + the end length into the span; a leg at the face
  // unless the bar runs on into the neighbour to the extension.
  void SupportBarDetail(const TevBarGroup& group, int end, bool legsUp, double endLength, double xs, double L,
                        double w, double H, bool continuing, double extension, double y,
                        const TEV_FOUNDATION_ENTITY& member);
  void MakeStirrupShape(const TevFoundationStirrupShape& shape, TEV_BLOCK_ENTITY& into);
  void Hook(double x, double y, double length, double degrees);
  std::string Label(int count, const std::string& symbol, int diameter) const;
  // The member's name as its label, its bar records and its section's
  // title show it.
  std::string MemberLabel(const TEV_FOUNDATION_ENTITY& member) const;
  bool Reinforced(TEV_FOUNDATION_ENTITY& first);

  TevDrawing& work_;
  TevDrawing* story_ = nullptr;
  TevMemberNaming naming_;
  std::vector<TevFoundationSegment> segments_;
  double planAngle_ = 0;
  GeoPoint2 spanOrigin_[2] = {{0, 0}, {0, 0}};
  double firstSpanX_ = 0;
  double pieceStartX_ = 0, pieceEndX_ = 0;
  double startLevel_ = 0, endLevel_ = 0;
  double rowX_ = 0;
  double runningX_ = 0;
  double detailLevel_ = 0;
  TEV_BLOCK_ENTITY* elevation_ = nullptr;
  TEV_BLOCK_ENTITY* beam_ = nullptr;
  std::vector<std::unique_ptr<TEV_BLOCK_ENTITY>> blocks_;
  std::vector<TEV_FOUNDATION_BAR_RECORD> barList_;
  std::vector<std::string> unreinforced_, noStirrupSpacing_;
};

// The details of the story as beam blocks, and the bar list of every
// story; the entries the desktop command runs.
std::vector<std::unique_ptr<TEV_BLOCK_ENTITY>> TevFoundationDetailDrawings(const TevStructSettings& settings,
                                                                           TevDrawing& story, const TevStory* record,
                                                                           TevDrawing& work);
std::vector<TEV_FOUNDATION_BAR_RECORD> TevFoundationBarList(const TevStructSettings& settings, TevProject& project,
                                                            TevStoryDrawings& drawings);
// The first column at that end of the member's chain, or null.
TEV_ENTITY* TevFoundationEndColumnAt(TEV_ENTITY& member, int end);
