/*
 * Builds a frame from the stories, flattens it into text for the viewer, saves that text and
 * starts the viewer, stopping at the first step that fails. The text has no field names, so the
 * order of the calls that append to it is the format. Two counts at the top let a reader tell
 * where the member records end and the node records begin.
 */
#include "analysis/frame_export.h"

#include "analysis/frame_analyzer.h"
#include "core/number_text.h"
#include "core/replace_file.h"
#include "core/run_program.h"
#include "model/entity.h"
#include "model/entity_types.h"
#include "model/story.h"
#include "structure/beam_entity.h"
#include "structure/column_entity.h"

namespace {

const TevStory* StoryOfMember(const TevFrameMember& member, const std::vector<TevStoryDrawing>& stories) {
  // An index outside the list gives null, so callers test the story before using it.
  if (member.storyIndex < 0 || member.storyIndex >= static_cast<int>(stories.size())) return nullptr;
  return stories[member.storyIndex].story;
}

}  // namespace

std::string TevFormatReal(const char* pattern, double value) {
  std::string text = TevFormatC(pattern, value);
  // A value that rounds to zero is written unsigned: round-off below the
  // last decimal must not show as "-0.000000".
  if (text.find_first_of("123456789") == std::string::npos) {
    // With "%f", -0.0000004 prints as "-0.000000" and loses its minus, while -0.25 contains a 2
    // and never gets here.
    const size_t minus = text.find('-');
    if (minus != std::string::npos) text.erase(minus, 1);
  }
  return text;
}

bool TevWriteTextFile(const std::string& path, const std::string& text) {
  TevReplaceFile file;
  if (!file.Begin(path)) return false;
  file.Write(text.data(), text.size());
  return file.Commit();
}

std::string TevFrame3dText(TEV_FRAME_ANALYZER& frame, const std::vector<TevStoryDrawing>& stories) {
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
    // For a beam these are offsets from its nodes; a column's endI is its section centroid in
    // plan, as MemberStiffness reads them.
    real(member->endI[0]), real(member->endI[1]), real(member->endJ[0]), real(member->endJ[1]);
    double zi = ni->z, zj = nj->z;
    const auto* beam = dynamic_cast<const TEV_BEAM_ENTITY*>(member->entity);
    const TevStory* story = StoryOfMember(*member, stories);
    // An ordinary beam is drawn at its own level, both ends alike, rather than at the height of
    // its nodes; a panel's beam, or one without a story, keeps the node heights.
    if (member->IsBeam() && beam && !beam->IsPanel() && story) zi = zj = story->Top() + beam->elevation;
    real(ni->x + ni->dx), real(ni->y + ni->dy), real(zi);
    real(nj->x + nj->dx), real(nj->y + nj->dy), real(zj);
    const bool panelBeam = member->subkind == TEV_FRAME_PANEL_BEAM;
    integer(panelBeam ? 1 : 0);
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
    if (member->IsBeam() || !member->entity || member->entity->typeCode != TEV_TYPE_COLUMN) continue;
    const std::vector<GeoPoint2> outline = member->entity->PlanPoints();
    // No count of these blocks is written, so each starts with its own keyword and the reader goes
    // on to the end of the text.
    out += "COLUMNDATA\n";
    integer(static_cast<long>(outline.size()));
    real(frame.GetNode(member->nodeJ)->z);
    for (const GeoPoint2& p : outline) real(p.x), real(p.y);
  }
  return out;
}

bool TevExportFrame3d(const std::vector<TevStoryDrawing>& stories, const std::string& folder) {
  TEV_FRAME_ANALYZER frame(0);
  if (!frame.BuildModel(stories)) return false;
  if (!TevWriteTextFile(folder + "/" + TEV_FRAME_VIEWER_FILE, TevFrame3dText(frame, stories))) return false;
  // The result tells only that the file was written, not that the viewer started.
  TevRunProgram(TEV_FRAME_VIEWER_PROGRAM, TEV_FRAME_VIEWER_FILE);
  return true;
}
