/*
 * Turns the building's frame model into two texts for outside programs: a bare list of values for
 * a 3D viewer and a SAP90 input file. Both exports fill a local story frame from the drawings,
 * sections and settings, pass it to a text function and write the returned string in one go. The
 * text functions append to that string while they walk the members, nodes and stories. In the
 * SAP90 text the blocks refer to one another by number, so the joint, restraint and element loops
 * have to derive the same number from the same node, member or story.
 */
#include "stages/frame_export.h"

#include <algorithm>
#include <cmath>

#include "analysis/export_text.h"
#include "core/number_text.h"
#include "core/run_program.h"
#include "model/entity.h"
#include "model/entity_types.h"
#include "model/project.h"
#include "model/structural_settings.h"
#include "model/story.h"
#include "structure/beam_entity.h"
#include "structure/column_entity.h"

namespace {

}  // namespace

// Apart from the words beam, column and COLUMNDATA nothing in the text is labelled, so a value is
// known by its place alone. The two counts come first, then a record per member, a record per node
// and the column outlines; adding, dropping or moving a value shifts the meaning of what follows.
std::string TevFrame3dText(TevStoryFrame& built) {
  TEV_FRAME_ANALYZER& frame = built.model;
  std::string out;
  auto integer = [&out](long value) { out += TevFormatC("%ld\n", value); };
  auto real = [&out](double value) { out += TevFormatReal("%f\n", value); };
  integer(static_cast<long>(frame.members.size()));
  integer(static_cast<long>(frame.nodes.size()));
  long k = 0;
  for (auto& member : frame.members) {
    const TevFrameNode* ni = frame.GetNode(member->nodeI);
    const TevFrameNode* nj = frame.GetNode(member->nodeJ);
    out += member->IsBeam() ? "beam\n" : "column\n";
    integer(++k);
    integer(ni->kind == TEV_FRAME_NODE_BASE ? 1 : 0);
    real(member->endI[0]), real(member->endI[1]), real(member->endJ[0]), real(member->endJ[1]);
    double zi = ni->z, zj = nj->z;
    const auto* beam = dynamic_cast<const TEV_BEAM_ENTITY*>(built.Entity(*member));
    const TevStory* story = built.StoryOf(*member);
    // A beam that is not a panel is placed by its story, not by its nodes: with a story top of
    // 6.00 and an elevation of -0.50 both ends are written at 5.50. Columns, panels and members
    // without a story keep the heights of their nodes.
    if (member->IsBeam() && beam && !beam->IsPanel() && story) zi = zj = story->Top() + beam->elevation;
    real(ni->x + ni->dx), real(ni->y + ni->dy), real(zi);
    real(nj->x + nj->dx), real(nj->y + nj->dy), real(zj);
    const bool panelBeam = member->subkind == TEV_FRAME_PANEL_BEAM;
    integer(panelBeam ? 1 : 0);
    // The record of a panel beam is two values longer than the others, which the flag written just
    // before announces. Its elevation is raised by that of the story, or by nothing when the
    // member has no story.
    if (panelBeam && beam) {
      real(beam->elevation + (story ? story->Elevation() : 0));
      real(beam->height);
    }
  }
  for (auto& node : frame.nodes) {
    integer(node->id + 1);
    integer(node->ownLateral);
    real(node->x), real(node->y), real(node->z);
    real(node->dx), real(node->dy);
  }
  for (auto& member : frame.members) {
    const TEV_ENTITY* entity = built.Entity(*member);
    if (member->IsBeam() || !entity || entity->typeCode != TEV_TYPE_COLUMN) continue;
    const std::vector<GeoPoint2> outline = entity->PlanPoints();
    out += "COLUMNDATA\n";
    integer(static_cast<long>(outline.size()));
    real(frame.GetNode(member->nodeJ)->z);
    for (const GeoPoint2& p : outline) real(p.x), real(p.y);
  }
  return out;
}

bool TevExportFrame3d(const std::vector<TevStoryDrawing>& stories, const TevFrameSections& sections,
                      const TevStructSettings& settings, const std::string& folder) {
  TevStoryFrame frame(0, sections, settings);
  if (!TevBuildFrameModel(frame, stories)) return false;
  // A failed write returns here, before the viewer could be started on an older file.
  if (!TevWriteTextFile(folder + "/" + TEV_FRAME_VIEWER_FILE, TevFrame3dText(frame))) return false;
  TevRunProgram(TEV_FRAME_VIEWER_PROGRAM, TEV_FRAME_VIEWER_FILE);
  return true;
}

namespace {

// The value to print with that many decimals: 0 when it prints as zero,
// so round-off below the last decimal never shows as "-0.000". A value
// that is not finite stays as it is, never passed off as a zero.
double Shown(double value, int decimals) {
  if (!std::isfinite(value)) return value;
  // The formatted text itself decides: -0.0004 at 3 decimals prints as "-0.000", has no digit from
  // 1 to 9 and becomes 0.0, while -0.0006 prints as "-0.001" and is returned unrounded. The test
  // above is needed because "inf" and "nan" hold no such digit either.
  const std::string text = TevFormatC("%.*f", decimals, value);
  return text.find_first_of("123456789") == std::string::npos ? 0.0 : value;
}

// A member without an entity gives an empty string, so %s gets no null pointer from here. The
// result points into the entity's own text and is meant to be used at once.
const char* Name(const TEV_ENTITY* entity) { return entity ? entity->entityId.c_str() : ""; }

double StoryValue(const TevStory& story, int parameter) { return story.parameters[parameter]; }

// Numbers the floors' master joints from their place in the list, which runs from the top story
// down. The list is held by reference, so it must outlive this object, and a change of its length
// while the text is made would renumber the joints already written.
struct Sap90Stories {
  const std::vector<TevStoryDrawing>& list;
  int Count() const { return static_cast<int>(list.size()); }
  // The master joint of the story at array index k.
  int Master(int k) const { return Count() - k + 9000; }
  // With three stories the indices 0, 1 and 2 have the masters 9003, 9002 and 9001. The lower
  // master of index 0 is then 9002, and index 2, the lowest floor, gets 0, which stands for no
  // master in the MS fields.
  int LowerMaster(int k) const { return k + 1 < Count() ? Master(k + 1) : 0; }
  // An index outside the list, or an entry without a story, leaves the label at the end of a line
  // blank.
  const char* StoryName(int k) const {
    return k >= 0 && k < Count() && list[k].story ? list[k].story->Name().c_str() : "";
  }
};

}  // namespace

std::string TevSap90Text(TevStoryFrame& built, const TevProject& project) {
  TEV_FRAME_ANALYZER& frame = built.model;
  const std::vector<TevStoryDrawing>& list = built.stories;
  const Sap90Stories stories{list};
  const TevByteView materials = TevStructSubView(built.settings, TevStructSub::kMaterials);
  const int basementLimit = materials.Int(TevMaterials::kEquivalentLoadStoryLimit);
  const bool shear = materials.Flag(TevMaterials::kAnalysisFlag265);
  std::string out;
  out += TevFormatC("tevPRAVON OXL 98'DEN AKTARILMIS SAP90 DATASI  PROJE=%s\n", project.FilePath().c_str());
  int modes = materials.Int(TevMaterials::kModeCount);
  // More than three stories ask for at least 3 modes, but the number of stories above the basement
  // limit caps that, and 1 is the floor. With five stories, two of them above the limit, and a
  // setting of 1, the value goes to 3 and then to 2. The stories counted are the ones that get a
  // mass in the MASSES block.
  if (modes < 3 && stories.Count() > 3) modes = 3;
  int above = 0;
  for (const TevStoryDrawing& s : list) above += s.story && s.story->Number() > basementLimit;
  modes = std::max(1, std::min(modes, above));
  out += TevFormatC("C\n\nSYSTEM\nC\nL=4 T=%4.8f V=%d\nC\n\nC\nJOINTS\nC\n",
                    Shown(materials.Double(TevMaterials::kAnalysis232), 8), modes);

  for (auto& node : frame.nodes)
    out += TevFormatC("%d    X=%5.4f    Y=%5.4f    Z=%5.2f\n", node->id + 1, Shown(node->x + node->dx, 4),
                      Shown(node->y + node->dy, 4), Shown(node->z, 2));
  // Backwards through the list, so the floors come out from the lowest up and their joint numbers
  // ascend.
  for (int k = stories.Count() - 1; k >= 0; --k) {
    const TevStory* story = list[k].story;
    if (!story) continue;
    out += TevFormatC("%d   X=%4.2f    Y=%4.2f    Z=%5.2f\n", stories.Master(k),
                      Shown(StoryValue(*story, TevStoryParameter::kCentreX), 2),
                      Shown(StoryValue(*story, TevStoryParameter::kCentreY), 2), Shown(story->Top(), 2));
  }
  const TevFrameSections& sections = built.sections;
  out += "C  Kolonlarin LP leri icin  yardimci dugum noktalari\n";
  for (auto& member : frame.members) {
    const TEV_ENTITY* entity = built.Entity(*member);
    if (member->IsBeam() || !entity) continue;
    auto* column = dynamic_cast<const TEV_COLUMN_ENTITY*>(entity);
    // A panel's member is oriented as its section was turned in the model;
    // its joint is named by its restraint and element lines like a column's.
    if (!column && member->subkind != TEV_FRAME_PANEL_COLUMN) continue;
    const TevFrameNode* nj = frame.GetNode(member->nodeJ);
    double angle = 0;
    if (column) {
      // Degrees in both branches, as the conversion below expects. The principal angle is used
      // where the sections supply a function for it, otherwise the column's plan angle.
      angle = sections.columnPrincipalAngle ? sections.columnPrincipalAngle(*column) : column->planAngle;
    } else {
      angle = std::atan2(member->sine, member->cosine) * 180 / 3.14159265358979323846;
      // atan2 gives -180 to 180; a sine of -1 with a cosine of 0 gives -90, written as 270.
      if (angle < 0) angle += 360;
    }
    const double radians = angle * 3.14159265358979323846 / 180;
    // The helper joint lies 5 units from the upper node at the height of that node, so 90 degrees
    // puts it at y + 5. Just the direction between the two matters: the LP field of the column's
    // element names this pair of joints.
    out += TevFormatC("%d    X=%5.10f    Y=%5.10f    Z=%5.2f : %s %s aci : %f\n", member->number + 2000,
                      Shown(nj->x + nj->dx + 5 * std::cos(radians), 10), Shown(nj->y + nj->dy + 5 * std::sin(radians), 10),
                      Shown(nj->z, 2), Name(built.Entity(*member)), stories.StoryName(member->storyIndex), Shown(angle, 6));
  }
  // Decides whether an end has a rigid zone. The joint, restraint and element blocks share this
  // one test, because a zone joint named in one of them has to turn up in the others.
  auto zoned = [](const double* end) { return std::fabs(end[0]) > 1e-7 || std::fabs(end[1]) > 1e-7; };
  out += "C  Kirislerin sol ve sag rijit bolgeleri icin yardimci noktalar\n";
  for (auto& member : frame.members) {
    // A panel's vertical member keeps its section's centroid where a beam
    // keeps its rigid zones, and no line names a zone joint of it.
    const TEV_ENTITY* entity = built.Entity(*member);
    if (!member->IsBeam() || !entity || entity->typeCode != TEV_TYPE_BEAM) continue;
    const TevFrameNode* ni = frame.GetNode(member->nodeI);
    const TevFrameNode* nj = frame.GetNode(member->nodeJ);
    const char* story = stories.StoryName(member->storyIndex);
    if (zoned(member->endI))
      out += TevFormatC("%d    X=%5.6f    Y=%5.6f    Z=%5.2f : %s SOL %s\n", member->number + 4000,
                        Shown(ni->x + ni->dx + member->endI[0], 6), Shown(ni->y + ni->dy + member->endI[1], 6), Shown(ni->z, 2),
                        Name(built.Entity(*member)), story);
    if (zoned(member->endJ))
      out += TevFormatC("%d    X=%5.6f    Y=%5.6f    Z=%5.2f : %s SAG %s\n", member->number + 6000,
                        Shown(nj->x + nj->dx + member->endJ[0], 6), Shown(nj->y + nj->dy + member->endJ[1], 6), Shown(nj->z, 2),
                        Name(built.Entity(*member)), story);
  }

  out += "\nRESTRAINTS\nC\n";
  for (auto& node : frame.nodes) {
    // A node that moves with its floor has x, y and the rotation about z restrained here, since
    // these come from the master joint named in its elements' MS fields. A node with its own
    // lateral movement keeps x and y free and gets no master. That test comes first and so wins
    // over the base kind.
    const char* pattern = node->ownLateral                       ? "%d R=0 0 0  0 0 1\n"
                          : node->kind != TEV_FRAME_NODE_BASE ? "%d R=1 1 0  0 0 1\n"
                                                              : "%d R=1 1 1  1 1 1\n";
    out += TevFormatC(pattern, node->id + 1);
  }
  // The reverse of an ordinary node: the master carries the floor's x, y and rotation about z and
  // nothing else.
  for (int k = stories.Count() - 1; k >= 0; --k) out += TevFormatC("%d R=0 0 1  1 1 0\n", stories.Master(k));
  for (auto& member : frame.members) {
    const char* story = stories.StoryName(member->storyIndex);
    if (!member->IsBeam()) {
      // No element ends at an orientation joint, so it has no stiffness and must be held in all
      // six directions.
      out += TevFormatC("%d R=1 1 1  1 1 1 :%s %s\n", member->number + 2000, Name(built.Entity(*member)), story);
      continue;
    }
    // A zone joint is restrained in the same way as the frame node at its end of the beam, because
    // both follow the same floor or move on their own alike.
    if (zoned(member->endI))
      out += TevFormatC(frame.GetNode(member->nodeI)->ownLateral ? "%d R=0 0 0  0 0 1 : %s sol rijit %s\n"
                                                                 : "%d R=1 1 0  0 0 1 : %s sol rijit %s\n",
                        member->number + 4000, Name(built.Entity(*member)), story);
    if (zoned(member->endJ))
      out += TevFormatC(frame.GetNode(member->nodeJ)->ownLateral ? "%d R=0 0 0  0 0 1 : %s sag rijit %s\n"
                                                                 : "%d R=1 1 0  0 0 1 : %s sag rijit %s\n",
                        member->number + 6000, Name(built.Entity(*member)), story);
  }

  out += "\nMASSES\n";
  for (int k = stories.Count() - 1; k >= 0; --k) {
    const TevStory* story = list[k].story;
    double mass = 0;
    // Stories up to the basement limit, and entries without a story, keep their line with a mass
    // of 0. The factor at the end is 1 / 9.81: a dead weight of 900 and a live load of 270 at 0.3
    // make 981, hence a mass of 100.
    if (story && story->Number() > basementLimit)
      mass = (StoryValue(*story, TevStoryParameter::kDeadWeight) +
              StoryValue(*story, TevStoryParameter::kLiveLoadFactor) * StoryValue(*story, TevStoryParameter::kLiveLoad)) *
             0.1019367991845056;
    out += TevFormatC("%d M=%f\n", stories.Master(k), Shown(mass, 6));
  }

  // Sections carry the numbers of their members, so the section shared by all rigid pieces takes
  // the next number after the member count.
  const int rigid = static_cast<int>(frame.members.size()) + 1;
  out += TevFormatC("\nFRAME\nC\nNM=%d\n", rigid);
  for (auto& member : frame.members) {
    const double e = member->modulus;
    // Beams and columns write their two inertias in opposite order: i2 first for a beam, i1 first
    // for a column.
    const double first = member->IsBeam() ? member->i2 : member->i1;
    const double second = member->IsBeam() ? member->i1 : member->i2;
    out += TevFormatC("%d A=%5.4f J=%4.3f I=%8.7f %8.7f AS=%3.2f E=%7.0f G=%7.0f/2.4 : %s %s\n", member->number,
                      Shown(member->area, 4), Shown(member->torsion, 3), Shown(first, 7), Shown(second, 7),
                      shear ? Shown(5 * member->area / 6, 2) : 0.0, Shown(e, 0), Shown(e, 0), Name(built.Entity(*member)),
                      stories.StoryName(member->storyIndex));
  }
  out += TevFormatC("C  RIJIT ELEMAN\n%d SH=P T=2.00 1.00 E=3.0E6 G=3.0E6/2.4\nC\nC Elemanlar\n", rigid);
  for (auto& member : frame.members) {
    const TevFrameNode* ni = frame.GetNode(member->nodeI);
    const TevFrameNode* nj = frame.GetNode(member->nodeJ);
    const int k = member->storyIndex;
    const int own = stories.Master(k), lower = stories.LowerMaster(k);
    const char* name = Name(built.Entity(*member));
    const char* story = stories.StoryName(k);
    if (!member->IsBeam()) {
      // The lower end of a column hangs on the floor below, not on the floor of its own story. At
      // the base, or with its own lateral movement, it has no master.
      const int msLower = ni->ownLateral || ni->kind == TEV_FRAME_NODE_BASE ? 0 : lower;
      const int msOwn = nj->ownLateral ? 0 : own;
      out += TevFormatC("%d %d %d M=%d MS=%d %d LP=%d %d : %s %s\n", member->number, ni->id + 1, nj->id + 1,
                        member->number, msLower, msOwn, nj->id + 1, member->number + 2000, name, story);
      continue;
    }
    const int msI = ni->ownLateral ? 0 : own, msJ = nj->ownLateral ? 0 : own;
    const bool zoneI = zoned(member->endI), zoneJ = zoned(member->endJ);
    // A beam with two zones becomes a chain. For member 12 between joints 3 and 8, element 5012
    // runs from 3 to 4012, element 12 from 4012 to 6012 and element 7012 from 6012 to 8. Without a
    // zone, element 12 starts or ends at the frame joint itself.
    if (zoneI)
      out += TevFormatC("%d %d %d M=%d MS=%d %d LP=1 0 : %s sol rijit %s\n", member->number + 5000, ni->id + 1,
                        member->number + 4000, rigid, msI, msI, name, story);
    if (zoneJ)
      out += TevFormatC("%d %d %d M=%d MS=%d %d LP=1 0 : %s sag %s\n", member->number + 7000, member->number + 6000,
                        nj->id + 1, rigid, msJ, msJ, name, story);
    out += TevFormatC("%d %d %d M=%d MS=%d %d LP=1 0 : %s %s\n", member->number,
                      zoneI ? member->number + 4000 : ni->id + 1, zoneJ ? member->number + 6000 : nj->id + 1,
                      member->number, msI, msJ, name, story);
  }

  out += "\nLOADS\nC\n";
  // Four cases, each floor's force acting on its master joint: 1 and 2 along X, 3 and 4 along Y,
  // with a moment for an eccentricity of 5% of the plan size across the force, once in each sense.
  // A force of 100 on a plan 20 deep in Y gives moments of -100 and +100.
  for (int l = 1; l <= 4; ++l)
    for (int k = stories.Count() - 1; k >= 0; --k) {
      const TevStory* story = list[k].story;
      if (!story) continue;
      const double ex = story->EarthquakeForceX(), ey = story->EarthquakeForceY();
      const double dx = StoryValue(*story, TevStoryParameter::kLargestX) - StoryValue(*story, TevStoryParameter::kSmallestX);
      const double dy = StoryValue(*story, TevStoryParameter::kLargestY) - StoryValue(*story, TevStoryParameter::kSmallestY);
      double fx = 0, fy = 0, mz = 0;
      if (l == 1) fx = ex, mz = -0.05 * dy * ex;
      if (l == 2) fx = ex, mz = 0.05 * dy * ex;
      if (l == 3) fy = ey, mz = 0.05 * dx * ey;
      if (l == 4) fy = ey, mz = -0.05 * dx * ey;
      out += TevFormatC("%d L=%d F=%5.3f %5.3f 0 0 0 %5.5f\n", stories.Master(k), l, Shown(fx, 3), Shown(fy, 3), Shown(mz, 5));
    }
  out += "\nSELECT\n";
  for (auto& member : frame.members) out += TevFormatC("NT=5 ID= %d 1 SW=1\n", member->number);
  return out;
}

TevExportResult TevExportSap90(const TevProject& project, const std::vector<TevStoryDrawing>& stories,
                               const TevFrameSections& sections, const TevStructSettings& settings,
                               const std::string& path) {
  TevStoryFrame frame(0, sections, settings);
  // Without a model an empty file replaces whatever was at the path, so old data cannot pass for
  // the present frame. If even that write fails, the answer is Failed, not NoModel.
  if (!TevPrepareFrameModel(frame, stories))
    return TevWriteTextFile(path, "") ? TevExportResult::NoModel : TevExportResult::Failed;
  return TevWriteTextFile(path, TevSap90Text(frame, project)) ? TevExportResult::Written : TevExportResult::Failed;
}
