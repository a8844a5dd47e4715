// The record of the continuous foundation kind: foundations and raft slab
// edges.
#include "model/drawing.h"
#include "model/entity_registry.h"
#include "model/entity_types.h"
#include "model/general_settings.h"
#include "model/gpd_file.h"
#include "structure/foundation_entity.h"
#include "structure/foundation_settings_dialog.h"

namespace {

// For both rows kind and typeCode hold the same value, so FoundationCodeOfKind can compare the
// kind alone and the maker can build from typeCode. Both list under the same node group, but only
// the foundation row sets a name prefix, a name counter and the step lines.
constexpr TevKindCode kFoundationCodes[] = {
    {.kind = TEV_TYPE_FOUNDATION, .typeCode = TEV_TYPE_FOUNDATION, .recordName = "FOUNDATION",
     .nodeGroup = TEV_NODE_FOUNDATIONS, .namePrefix = "TK", .nameCounter = TEV_NAME_FOUNDATION,
     .afterMove = TevSamePlace::SameEnds, .endOffsets = true, .linked = TevChain::Foundations, .stepLines = true,
     .namingSeries = TevNamingSeries::OwnType, .namingChain = TevChain::Foundations},
    {.kind = TEV_TYPE_RAFT_EDGE, .typeCode = TEV_TYPE_RAFT_EDGE, .recordName = "FOUNDSEDGE",
     .nodeGroup = TEV_NODE_FOUNDATIONS, .pickGroup = 1, .afterMove = TevSamePlace::SameEnds,
     .edgeOf = TEV_TYPE_FOUNDATION},
};

// The result points into the constant table, so it stays good for the whole run and is not to be
// freed. It is null for a kind outside the two rows.
const TevKindCode* FoundationCodeOfKind(int kind) {
  for (const TevKindCode& code : kFoundationCodes)
    if (code.kind == kind) return &code;
  return nullptr;
}

}  // namespace

void TevRegisterFoundationEntity() {
  TevKindRecord kind;
  kind.className = "TEV_FOUNDATION_ENTITY";
  kind.codes.assign(std::begin(kFoundationCodes), std::end(kFoundationCodes));
  // Load gives null for a record it cannot read, and the cast keeps it null.
  kind.load = [](TEV_FILE& file, TevDrawing* drawing, int typeCode) {
    return static_cast<TEV_ENTITY*>(TEV_FOUNDATION_ENTITY::Load(file, drawing, typeCode));
  };
  kind.loadGpd = [](GPD_FILE& gpd, TevDrawing* drawing, const TevKindCode& code) {
    auto* foundation = new TEV_FOUNDATION_ENTITY(drawing, code.typeCode);
    // The fields are read before the drawing receives the foundation, so it is added with its ends
    // and sizes in place; OnAdded follows once it belongs to the drawing.
    foundation->ReadGpd(gpd);
    drawing->AddEntity(foundation);
    foundation->OnAdded();
    return static_cast<TEV_ENTITY*>(foundation);
  };
  // Raft slab edges are made by the slab-edge mode; a named foundation is
  // committed under its name, so the counter moves on.
  kind.make = [](TevDrawing* drawing, int reported) -> TEV_ENTITY* {
    const TevKindCode* code = FoundationCodeOfKind(reported);
    if (!code) return nullptr;
    auto* foundation = new TEV_FOUNDATION_ENTITY(drawing, code->typeCode);
    // With no drawing the foundation is still made, and no counter moves. Otherwise a counter at 4
    // goes to 5.
    if (drawing && code->nameCounter >= 0)
      drawing->SetNamingCounter(code->nameCounter, drawing->NamingCounter(code->nameCounter) + 1);
    return foundation;
  };
  kind.makeFilled = [](TevDrawing* drawing, const TevKindCode& code) {
    return static_cast<TEV_ENTITY*>(TEV_FOUNDATION_ENTITY::MakeFilled(drawing, code.typeCode));
  };
  // Raft slab edges have no section to keep aligned through an edit.
  kind.memberBand = [](const TEV_ENTITY& entity, TevGeneralSettings& settings, double* width, double* offset) {
    // Returning here leaves width and offset unwritten, so a caller may read them only after true.
    if (entity.typeCode == TEV_TYPE_RAFT_EDGE) return false;
    TevByteView s = settings.ContinuousFoundation();
    *width = s.Double(TevContinuousFoundationSettings::Width);
    *offset = s.Double(TevContinuousFoundationSettings::Offset);
    return true;
  };
  // Raft slab edges have no dialog.
  kind.settingsDialogFor = [](int reported) -> TevKindSettingsDialogFn {
    if (reported != TEV_TYPE_FOUNDATION) return nullptr;
    // The entity argument is ignored, because the dialog edits the general settings and not one
    // foundation.
    return [](TevWindowHandle parent, std::string* name, TEV_ENTITY*, TevDrawing* drawing) {
      return TevRunFoundationSettingsDialog(parent, name, drawing);
    };
  };
  // This must come before the registration, which moves the record away.
  TevMoveSettingsThrough<TEV_FOUNDATION_ENTITY>(kind);
  TevRegisterEntityKind(std::move(kind));
}
