/*
 * Turns one beam into a text of one value per line, writes it to a folder and starts a separate
 * program on it. The selection step picks the beam and passes the program directory, the export
 * step writes and launches, and the text builder only formats. The place of a value in the
 * sequence gives it its meaning, so lines may not be added, dropped or reordered on one side
 * alone.
 */
#include "analysis/beam_link_export.h"

#include "analysis/export_text.h"
#include "core/list.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/program_directory.h"
#include "core/run_program.h"
#include "model/drawing.h"
#include "model/entity.h"
#include "model/entity_types.h"
#include "model/structural_settings.h"
#include "model/user_policy.h"
#include "structure/beam_entity.h"
#include "structure/member_axes.h"

std::string TevBeamLoadsText(const TevStructSettings& settings, TEV_BEAM_ENTITY& beam) {
  const TevByteView materials = TevStructSubView(settings, TevStructSub::kMaterials);
  const double unitWeight = materials.Double(TevMaterials::kConcreteUnitWeight);
  const bool wallsOnBeams = materials.Flag(TevMaterials::kAnalysisFlag264);
  const double span = TevMemberAxisLength(beam);
  std::string out, text;
  auto line = [&out](const std::string& s) { out += s + "\n"; };
  auto integer = [&out](long value) { out += TevFormatC("%ld\n", value); };
  auto real = [&out](double value) { out += TevFormatReal("%f\n", value); };
  TevFormatStringId(text, 23320, beam.entityId.c_str());
  line(text);
  line(TevLoadStringId(text, 23340));
  line(TevLoadStringId(text, 23350));
  real(beam.thickness), real(beam.height), real(span), real(beam.delta);
  line(TevLoadStringId(text, 23330));
  integer(beam.handle);
  line(TevLoadStringId(text, 21030));
  integer(0);
  // Two slab entries are written whatever the beam carries: with one slab child, the second
  // becomes "--" and -1, so the lines after it keep their place.
  int slabs = 0;
  for (int i = 0; i < static_cast<int>(beam.children.size()) && slabs < 2; ++i) {
    const TEV_ENTITY* child = beam.GetChild(i);
    if (!child || child->typeCode != TEV_TYPE_SLAB) continue;
    line(child->entityId.str());
    integer(child->handle);
    ++slabs;
  }
  for (; slabs < 2; ++slabs) line("--"), integer(-1);
  // This count must agree with the four-line records below: 3 point loads give 53, or 103 with
  // walls on beams.
  integer(static_cast<long>(beam.pointLoads.size()) + (wallsOnBeams ? 100 : 50));
  for (const TevPointLoad& load : beam.pointLoads) {
    integer(load.source);
    real(load.position), real(load.value);
    integer(load.kind);
  }
  // Fifty points have 49 gaps, so k = 0 falls on the start and k = 49 on the far end. Each takes
  // 0.02 of the whole weight, and the fifty add up to it.
  for (int k = 0; k < 50; ++k) {
    integer(beam.handle);
    real(k * span / 49), real(unitWeight * beam.thickness * beam.height * span * 0.02);
    integer(0);
  }
  if (wallsOnBeams)
    for (int k = 0; k < 50; ++k) {
      integer(0);
      real(k * span / 49), real(beam.wallLoad * 0.001 * span * 0.02);
      integer(0);
    }
  return out;
}

bool TevExportBeamLoads(const TevStructSettings& settings, TEV_BEAM_ENTITY& beam, const std::string& folder) {
  // The file has to be complete before the program starts; true says that it was written, not that
  // the program ran.
  if (!TevWriteTextFile(folder + "/" + TEV_BEAM_LINK_FILE, TevBeamLoadsText(settings, beam))) return false;
  TevRunProgram(TEV_BEAM_PROGRAM, std::string(TEV_BEAM_PROGRAM_WORD) + " " + TEV_BEAM_LINK_FILE);
  return true;
}

bool TevExportSelectedBeam(const TevStructSettings& settings, TevDrawing& drawing, TevUserPolicy& policy) {
  TevList* list = drawing.Entities();
  for (TevListNode* item = list ? list->head : nullptr; item; item = item->next) {
    auto* entity = static_cast<TEV_ENTITY*>(item->item);
    if (!entity || entity->typeCode != TEV_TYPE_BEAM || !entity->Selected()) continue;
    // The first selected beam ends the search, so false can also mean a failed write, which gives
    // no notice here.
    if (auto* beam = dynamic_cast<TEV_BEAM_ENTITY*>(entity))
      return TevExportBeamLoads(settings, *beam, TevProgramDirectory());
  }
  TevNotice notice;
  notice.textId = TEV_STR_NO_SELECTED_BEAM;
  notice.kind = TevNoticeKind::kWarning;
  policy.Tell(notice);
  return false;
}
