/*
 * Collects the rooms and walls of a drawing once and writes three reports from them: inner
 * plaster, ceiling plaster and walls by thickness. Rooms reach their walls through their parents,
 * and walls reach their openings and rooms through their children, so these links decide what is
 * counted where. The write methods fill a row, print it and add its amounts to running sums passed
 * by pointer, which are then printed as totals.
 */
#include "elements/quantity_takeoff.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "core/geometry2d.h"
#include "core/list.h"
#include "core/messages.h"
#include "core/point_in_polygon.h"
#include "core/report_writer.h"
#include "elements/dio_entity.h"
#include "elements/slab_entity.h"
#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"
#include "model/story.h"

namespace {

// One stop for the start of a row and one for each of its eight columns: two texts, count, length,
// width, height, less and more. A further column needs a stop here and a header item below.
constexpr int kTabs[] = {5, 65, 80, 100, 120, 140, 160, 180, 185};

struct HeaderItem {
  int text;
  int n;
};
constexpr HeaderItem kHeaderItems[] = {{31050, 1}, {31060, 2}, {31070, 3}, {31080, 2},
                                       {31090, 2}, {31100, 2}, {31110, 2}, {31120, 2}};

// The buffer holds the longest finite double: a sign, 309 digits, the point and two decimals make
// 313 characters.
std::string Fixed2(double x) {
  char text[400];
  std::snprintf(text, sizeof text, "%.2f", x);
  return text;
}

std::string Text(int id) {
  std::string text;
  return TevLoadStringId(text, id);
}

// "<text> 0.90/2.10" for an opening of those sizes.
std::string OpeningText(int id, double w, double h) {
  return Text(id) + " " + Fixed2(w) + "/" + Fixed2(h);
}

// Both the list of rooms and the count of rooms on a wall rest on this test, so changing it also
// changes which reveals are halved.
bool IsRoom(const TEV_ENTITY& entity) {
  auto* slab = dynamic_cast<const TEV_SLAB_ENTITY*>(&entity);
  return slab && entity.typeCode == TEV_TYPE_SLAB && slab->subtype == TEV_SLAB_FLOOR &&
         slab->constructionType == TEV_SLAB_PLAIN && slab->workType == 0;
}

// Keeps the order of the parents and skips null ones and those that are not walls. A wall listed
// twice is returned twice.
std::vector<TEV_WALL_ENTITY*> WallsOf(const TEV_ENTITY& room) {
  std::vector<TEV_WALL_ENTITY*> walls;
  for (size_t i = 0; i < room.parents.size(); ++i) {
    TEV_ENTITY* parent = room.GetParent(static_cast<int>(i));
    if (parent && parent->typeCode == TEV_TYPE_WALL)
      if (auto* wall = dynamic_cast<TEV_WALL_ENTITY*>(parent)) walls.push_back(wall);
  }
  return walls;
}

std::vector<TEV_DIO_ENTITY*> OpeningsOf(const TEV_WALL_ENTITY& wall) {
  std::vector<TEV_DIO_ENTITY*> openings;
  for (size_t i = 0; i < wall.children.size(); ++i) {
    TEV_ENTITY* child = wall.GetChild(static_cast<int>(i));
    if (child && child->typeCode == TEV_TYPE_DIO)
      if (auto* opening = dynamic_cast<TEV_DIO_ENTITY*>(child)) openings.push_back(opening);
  }
  return openings;
}

int RoomsOn(const TEV_WALL_ENTITY& wall) {
  int rooms = 0;
  for (size_t i = 0; i < wall.children.size(); ++i) {
    TEV_ENTITY* child = wall.GetChild(static_cast<int>(i));
    if (child && IsRoom(*child)) ++rooms;
  }
  return rooms;
}

std::vector<GeoPoint2> Outline(const TEV_ENTITY& room) {
  std::vector<GeoPoint2> points;
  for (int i = 0; i < room.PointCount(); ++i) points.push_back({room.X[i], room.Y[i]});
  return points;
}

// The ring is closed by repeating its first point, so four corners are passed on as five points.
// The vector is taken by value, which leaves the caller's outline open.
double ClosedRingArea(std::vector<GeoPoint2> points) {
  if (points.empty()) return 0;
  points.push_back(points.front());
  return GeoPolygonArea(points.data(), static_cast<int>(points.size()));
}

double Perimeter(const std::vector<GeoPoint2>& points) {
  double sum = 0;
  // The remainder leads from the last point back to the first; with no points the loop does not
  // run and the sum is 0.
  for (size_t i = 0; i < points.size(); ++i) sum += GeoDistance2(points[i], points[(i + 1) % points.size()]);
  return sum;
}

// Holds pointers to the drawing's entities without owning them, so the drawing must outlive this
// object and keep its entities while Write runs.
class Takeoff {
 public:
  Takeoff(const TevDrawing& drawing, TEV_REPORT_WRITER& writer) : drawing_(drawing), w_(writer) {
    for (TEV_ENTITY* e : TevEntities(drawing.Entities())) {
      // IsRoom has already proved the type with a dynamic_cast, so the static_cast holds.
      if (IsRoom(*e)) rooms_.push_back(static_cast<TEV_SLAB_ENTITY*>(e));
      if (e->typeCode == TEV_TYPE_WALL)
        if (auto* wall = dynamic_cast<TEV_WALL_ENTITY*>(e)) walls_.push_back(wall);
    }
  }

  void Write() {
    w_.InitializeReport();
    w_.AddPageHeaderLineId(TEV_STR_REPORT_PRODUCT_LINE);
    w_.AddTabs(static_cast<int>(std::size(kTabs)), kTabs);
    w_.SetTitleId(TEV_STR_TAKEOFF_INNER_PLASTER);
    w_.PrintTitle();
    w_.SkipLine(2, 0);
    for (const HeaderItem& item : kHeaderItems) w_.AddHeaderItemId(item.text, item.n);
    w_.EndInitialize();

    double less = 0, more = 0;
    WriteInnerPlasterReport(&less, &more);
    Foot(less, more);

    Section(TEV_STR_TAKEOFF_CEILING_PLASTER);
    // Cleared so that the inner plaster's sum does not run into the ceiling's total.
    more = 0;
    WriteCeilingPlasterReport(&more);
    Foot(0, more);

    Section(TEV_STR_TAKEOFF_WALLS);
    WriteWallReport();
  }

 private:
  void Cell(const std::string& text) { w_.PrintData(text, 0, 4); }
  void TextCell(const std::string& text) {
    if (text.empty()) w_.GotoNextTab();
    else Cell(text);
  }
  void LessMore(const TevQuantityRow& row) {
    // A zero still has to step over its column, or the added amount would land under the amount
    // taken away. The last column has nothing after it and needs no step.
    if (row.less == 0) w_.GotoNextTab();
    else Cell(Fixed2(row.less));
    if (row.more != 0) Cell(Fixed2(row.more));
  }

  void WriteFullRow(const TevQuantityRow& row) {
    w_.GotoNextTab();
    TextCell(row.text1);
    TextCell(row.text2);
    Cell(std::to_string(row.count));
    for (double value : {row.length, row.width, row.height}) Cell(Fixed2(value));
    LessMore(row);
  }

  void WriteTotalRow(const TevQuantityRow& row) {
    w_.GotoNextTab();
    TextCell(row.text1);
    TextCell(row.text2);
    // Steps over count, length, width and height, so the sums stand under the same columns as in a
    // full row.
    w_.GotoNextTabs(4);
    LessMore(row);
  }

  void Section(int title) {
    w_.SetTitleId(title);
    w_.NextPage();
    w_.PrintTitle();
    w_.SkipLine(2, 0);
  }

  void Foot(double less, double more) {
    w_.NextLine(0);
    TevQuantityRow sums;
    sums.less = TevRound2(less);
    sums.more = TevRound2(more);
    WriteTotalRow(sums);
    w_.NextLine(0);
    TevQuantityRow grand;
    grand.text1 = Text(TEV_STR_TAKEOFF_GRAND_TOTAL);
    // Taken from the rounded sums printed just above: 50.00 added and 3.78 taken away give 46.22.
    grand.more = TevRound2(more) - TevRound2(less);
    WriteTotalRow(grand);
  }

  void RoomName(const TEV_SLAB_ENTITY& room) {
    Cell(std::string(room.entityId.view()));
    w_.NextLine(0);
  }

  // Rows of the room's wall faces; returns Σ mean height × face length.
  double WriteRoomWalls(const TEV_SLAB_ENTITY& room, double* more) {
    std::vector<GeoPoint2> outline = Outline(room);
    int count = 0;
    double sumL = 0, sumH = 0, sumA = 0, faces = 0;
    for (TEV_WALL_ENTITY* wall : WallsOf(room)) {
      GeoPoint2 corner0 = wall->GetOutlinePoint(0);
      // The wall has a face towards this room and one away from it. If outline point 0 lies on the
      // room's edge, the face from point 0 to point 3 is measured, otherwise the one from point 1
      // to point 4.
      bool leftFace = TevPointOnPolygonEdge(corner0, outline.data(), static_cast<int>(outline.size()));
      GeoPoint2 a = leftFace ? corner0 : wall->GetOutlinePoint(1);
      GeoPoint2 b = wall->GetOutlinePoint(leftFace ? 3 : 4);
      double length = GeoDistance2(a, b), mean = wall->MeanHeight();
      double l2 = TevRound2(length), h2 = TevRound2(mean), area = TevRound2(h2 * l2);
      ++count;
      sumL += l2;
      sumH += h2;
      sumA += area;
      *more += area;
      // Kept unrounded, unlike the printed sums, because WriteColumnBeamFaces subtracts it from an
      // unrounded area.
      faces += mean * length;
    }
    TevQuantityRow row;
    row.text1 = Text(TEV_STR_TAKEOFF_WALL_TOTAL) + "(" + std::to_string(count) + " " + Text(TEV_STR_TAKEOFF_PIECES) + ")";
    row.count = 1;
    row.length = sumL;
    row.width = 1;
    // Only a mean for display, and 0 for a room without walls. The amount is the sum of the single
    // areas, so it can differ from length times height: walls of 5.00 x 3.00 and 4.00 x 2.00 give
    // 23.00, not 9.00 x 2.50 = 22.50.
    row.height = count ? sumH / count : 0;
    row.more = sumA;
    WriteFullRow(row);
    w_.NextLine(0);
    return faces;
  }

  void WriteOpeningReveals(const TEV_SLAB_ENTITY& room, double* more) {
    for (TEV_WALL_ENTITY* wall : WallsOf(room)) {
      bool shared = RoomsOn(*wall) >= 2;
      for (TEV_DIO_ENTITY* opening : OpeningsOf(*wall)) {
        double w = TevRound2(opening->width), h = TevRound2(opening->height);
        double depth = wall->thickness - opening->thickness;
        // With rooms on both sides each gets half the depth. A 0.90 x 2.10 opening 0.05 thick in a
        // wall of 0.25 leaves 0.20, so 0.10 for each room; times the 6.00 round the opening that
        // adds 0.60.
        if (shared) depth /= 2;
        TevQuantityRow row;
        row.text1 = OpeningText(TEV_STR_TAKEOFF_OPENING, w, h);
        row.count = 1;
        row.length = TevRound2((w + h) * 2);
        row.width = 1;
        row.height = TevRound2(depth);
        row.more = TevRound2(row.height * row.length);
        *more += row.more;
        WriteFullRow(row);
        w_.NextLine(0);
      }
    }
  }

  void WriteOpeningDeductions(const TEV_WALL_ENTITY& wall, double* less) {
    for (TEV_DIO_ENTITY* opening : OpeningsOf(wall)) {
      double w = TevRound2(opening->width), h = TevRound2(opening->height);
      TevQuantityRow row;
      row.text2 = OpeningText(TEV_STR_TAKEOFF_OPENING_DEDUCTION, w, h);
      row.count = 1;
      row.length = w;
      // The minus marks the row as a deduction on paper; the amount itself stays positive in the
      // less column, 1.89 for 0.90 x 2.10.
      row.width = -1;
      row.height = h;
      row.less = TevRound2(w * h);
      *less += row.less;
      WriteFullRow(row);
      w_.NextLine(0);
    }
  }

  // The faces between the walls' tops and the ceiling and beside the
  // walls: the room's perimeter at full height less the wall faces.
  void WriteColumnBeamFaces(const TEV_SLAB_ENTITY& room, double wallFaces, double* more) {
    const TevStory* story = drawing_.Story();
    if (!story) return;
    double height = TevRound2(story->Height());
    // With a story of 3.00, a slab of 0.15, a perimeter of 16.00 and wall faces of 40.00 this is
    // 2.85 x 16.00 - 40.00 = 5.60. It turns negative when the wall faces exceed the full-height
    // area, and then lowers the room's total.
    double rest = (height - room.thickness) * Perimeter(Outline(room)) - wallFaces;
    if (std::fabs(rest) > 1e-7) {
      TevQuantityRow row;
      row.text1 = Text(TEV_STR_TAKEOFF_COLUMN_BEAM_FACES);
      row.more = rest;
      WriteTotalRow(row);
      w_.NextLine(0);
    }
    *more += TevRound2(rest);
  }

  void WriteInnerPlasterReport(double* less, double* more) {
    bool first = true;
    for (TEV_SLAB_ENTITY* room : rooms_) {
      if (!first) w_.NextLine(0);
      first = false;
      RoomName(*room);
      double roomLess = 0, roomMore = 0;
      double faces = WriteRoomWalls(*room, &roomMore);
      WriteOpeningReveals(*room, &roomMore);
      // A wall between two rooms has its openings deducted in both rooms, since each room also
      // counts its own face of that wall in full.
      for (TEV_WALL_ENTITY* wall : WallsOf(*room)) WriteOpeningDeductions(*wall, &roomLess);
      WriteColumnBeamFaces(*room, faces, &roomMore);
      TevQuantityRow total;
      total.text1 = Text(TEV_STR_TAKEOFF_ROOM_TOTAL);
      total.less = TevRound2(roomLess);
      total.more = TevRound2(roomMore);
      WriteTotalRow(total);
      w_.NextLine(0);
      *less += total.less;
      *more += total.more;
    }
  }

  void WriteCeilingPlasterReport(double* more) {
    for (TEV_SLAB_ENTITY* room : rooms_) {
      RoomName(*room);
      double area = ClosedRingArea(Outline(*room));
      TevQuantityRow row;
      row.text1 = Text(TEV_STR_TAKEOFF_CEILING);
      row.count = 1;
      // The area stands as the length with width and height 1, so the printed factors still
      // multiply to the amount.
      row.length = area;
      row.width = 1;
      row.height = 1;
      row.more = TevRound2(area);
      WriteFullRow(row);
      w_.NextLine(0);
      w_.NextLine(0);
      *more += row.more;
    }
  }

  static bool Near(double a, double b) { return std::fabs(a - b) <= 1e-7 + 1e-7 * std::fabs(b); }

  void WriteWallReport() {
    std::vector<double> groups;
    for (TEV_WALL_ENTITY* wall : walls_) {
      double t = TevRound2(wall->thickness);
      bool known = false;
      // Thicknesses are compared after rounding, so 0.196 and 0.204 both fall into the 0.20 group.
      // Groups keep the order in which their first wall appears.
      for (double v : groups) known = known || Near(t, v);
      if (!known) groups.push_back(t);
    }
    double grand = 0;
    for (double tk : groups) {
      std::vector<TEV_WALL_ENTITY*> members;
      for (TEV_WALL_ENTITY* wall : walls_)
        if (Near(tk, TevRound2(wall->thickness))) members.push_back(wall);
      int count = 0;
      double sumL = 0, sumH = 0, groupMore = 0, groupLess = 0;
      for (TEV_WALL_ENTITY* wall : members) {
        double l2 = TevRound2(wall->MeanFaceLength()), h2 = TevRound2(wall->MeanHeight());
        double area = TevRound2(h2 * l2);
        ++count;
        sumL += l2;
        sumH += h2;
        groupMore += area;
      }
      TevQuantityRow row;
      // lround is needed because the product can fall just short of a whole number: 0.29 * 100 is
      // slightly below 29, and cutting it off would print 28.
      row.text1 = Text(TEV_STR_TAKEOFF_WALL_TOTAL) + "(" + std::to_string(count) + " " +
                  Text(TEV_STR_TAKEOFF_PIECES) + " " + std::to_string(std::lround(tk * 100)) + " cm)";
      row.count = 1;
      row.length = sumL;
      row.width = tk;
      row.height = sumH / count;
      row.more = groupMore;
      WriteFullRow(row);
      w_.NextLine(0);
      for (TEV_WALL_ENTITY* wall : members) WriteOpeningDeductions(*wall, &groupLess);
      double lk = TevRound2(groupLess), mk = TevRound2(groupMore);
      // Added before the test below, so a group without deductions, which gets no total row, still
      // counts in the grand total.
      grand += mk - lk;
      if (std::fabs(lk) > 1e-7) {
        TevQuantityRow total;
        total.text2 = Text(TEV_STR_TAKEOFF_WALL_TOTAL);
        total.less = lk;
        total.more = mk;
        WriteTotalRow(total);
        w_.NextLine(0);
      }
      w_.NextLine(0);
    }
    w_.NextLine(0);
    TevQuantityRow total;
    total.text1 = Text(TEV_STR_TAKEOFF_GRAND_TOTAL);
    total.more = grand;
    WriteTotalRow(total);
    w_.NextLine(0);
  }

  const TevDrawing& drawing_;
  TEV_REPORT_WRITER& w_;
  std::vector<TEV_SLAB_ENTITY*> rooms_;
  std::vector<TEV_WALL_ENTITY*> walls_;
};

}  // namespace

// Going through the printed text makes the number equal to what the report shows, including how
// binary values round: 2.675 is stored slightly below that and becomes 2.67.
double TevRound2(double x) { return std::strtod(Fixed2(x).c_str(), nullptr); }

void TevWriteQuantityTakeoff(const TevDrawing& drawing, TEV_REPORT_WRITER& writer) {
  Takeoff(drawing, writer).Write();
}
