// The record of the beam kind: beams, panels, tie beams and structural
// slab edges.
#include "model/drawing.h"
#include "model/entity_registry.h"
#include "model/entity_types.h"
#include "model/general_settings.h"
#include "model/gpd_file.h"
#include "view/curve_members.h"
#include "structure/beam_entity.h"
#include "structure/beam_settings_dialog.h"
#include "structure/member_classes.h"

namespace {

// Describes four kinds served by one class to the entity registry. The table tells them apart by
// kind, type code and subtype, since beam and panel share a type code. TevRegisterBeamEntity
// copies the rows into a kind record, adds the callbacks that load, make, classify and set up
// members, and hands the record over. Loading from a keyword file fills and adds the member
// itself, while making one by kind only builds it and moves its naming counter on.
constexpr TevKindCode kBeamCodes[] = {
    {.kind = TEV_TYPE_BEAM, .typeCode = TEV_TYPE_BEAM, .subtype = TEV_BEAM_SUBTYPE_BEAM, .recordName = "BEAM",
     .nodeGroup = TEV_NODE_BEAMS, .pickGroup = 5, .namePrefix = "K", .nameCounter = TEV_NAME_BEAM,
     .afterMove = TevSamePlace::SameEnds, .sameElevation = true, .endOffsets = true, .linked = TevChain::Members,
     .convertCommand = TEV_CMD_CONVERT_TO_BEAMS, .namingSeries = TevNamingSeries::OwnType,
     .namingChain = TevChain::Members},
    {.kind = TEV_TYPE_PANEL, .typeCode = TEV_TYPE_BEAM, .subtype = TEV_BEAM_SUBTYPE_PANEL, .recordName = "PANEL",
     .nodeGroup = TEV_NODE_BEAMS, .pickGroup = 6, .namePrefix = "P", .nameCounter = TEV_NAME_PANEL,
     .afterMove = TevSamePlace::SameEnds, .sameElevation = true, .endOffsets = true, .linked = TevChain::Members,
     .convertCommand = TEV_CMD_CONVERT_TO_PANELS, .namingSeries = TevNamingSeries::Columns,
     .namingChain = TevChain::Members},
    {.kind = TEV_TYPE_TIE_BEAM, .typeCode = TEV_TYPE_TIE_BEAM, .subtype = TEV_BEAM_SUBTYPE_BEAM,
     .recordName = "CONBEAM", .pickGroup = 5, .namePrefix = "BK", .nameCounter = TEV_NAME_TIE_BEAM,
     .endOffsets = true, .namingSeries = TevNamingSeries::OwnType, .namingChain = TevChain::Members},
    {.kind = TEV_TYPE_BEAM_SLAB_EDGE, .typeCode = TEV_TYPE_BEAM_SLAB_EDGE, .subtype = TEV_BEAM_SUBTYPE_BEAM,
     .recordName = "BEAMSEDGE", .nodeGroup = TEV_NODE_BEAMS, .pickGroup = 1, .afterMove = TevSamePlace::SameEnds,
     .edgeOf = TEV_TYPE_BEAM},
};

// Searches by kind, not by type code: the panel's row carries the beam's type code, so a search by
// that would stop at the beam's row. Null for a kind outside the table.
const TevKindCode* CodeOfKind(int kind) {
  for (const TevKindCode& code : kBeamCodes)
    if (code.kind == kind) return &code;
  return nullptr;
}

}  // namespace

void TevRegisterBeamEntity() {
  TevKindRecord kind;
  kind.className = "TEV_BEAM_ENTITY";
  kind.codes.assign(std::begin(kBeamCodes), std::end(kBeamCodes));
  kind.load = [](TEV_FILE& file, TevDrawing* drawing, int typeCode) {
    // Load gives null for a bad record, and the cast passes that null on.
    return static_cast<TEV_ENTITY*>(TEV_BEAM_ENTITY::Load(file, drawing, typeCode));
  };
  kind.loadGpd = [](GPD_FILE& gpd, TevDrawing* drawing, const TevKindCode& code) {
    // The constructor gives name and settings first, and ReadGpd then overwrites what the record
    // holds. The member is complete before it enters the drawing, and OnAdded comes after it is
    // in. The drawing must not be null here.
    auto* beam = new TEV_BEAM_ENTITY(drawing, code.typeCode, code.subtype);
    beam->ReadGpd(gpd);
    drawing->AddEntity(beam);
    beam->OnAdded();
    return static_cast<TEV_ENTITY*>(beam);
  };
  // Beams and panels are made by kind (curves turned into members), and
  // structural slab edges by the slab-edge mode; a named member is
  // committed under its name, so the counter moves on.
  kind.make = [](TevDrawing* drawing, int reported) -> TEV_ENTITY* {
    const TevKindCode* code = CodeOfKind(reported);
    if (!code) return nullptr;
    auto* beam = new TEV_BEAM_ENTITY(drawing, code->typeCode, code->subtype);
    // The constructor has read the counter without moving it, so it advances only now: at 7 the
    // beam is named "K7" and the counter becomes 8. A negative counter marks a kind that is not
    // numbered.
    if (drawing && code->nameCounter >= 0)
      drawing->SetNamingCounter(code->nameCounter, drawing->NamingCounter(code->nameCounter) + 1);
    return beam;
  };
  kind.makeFilled = [](TevDrawing* drawing, const TevKindCode& code) {
    return static_cast<TEV_ENTITY*>(TEV_BEAM_ENTITY::MakeFilled(drawing, code.typeCode, code.subtype));
  };
  kind.classify = TevBeamStructuralKind;
  // Structural slab edges keep no alignment through an edit.
  kind.memberBand = [](const TEV_ENTITY& entity, TevGeneralSettings& settings, double* width, double* offset) {
    // On false, width and offset are left unwritten.
    if (entity.typeCode == TEV_TYPE_BEAM_SLAB_EDGE) return false;
    // Reads the settings passed in, whereas the member's own GetKindSettings goes to the global
    // ones.
    TevByteView s = TevBeamClassSettings(settings, entity.typeCode, entity.Subtype());
    *width = s.Double(TevBeamSettings::Width), *offset = s.Double(TevBeamSettings::Offset);
    return true;
  };
  // Beams, panels and tie beams each have their dialog; structural slab
  // edges none.
  kind.settingsDialogFor = [](int reported) -> TevKindSettingsDialogFn {
    if (reported != TEV_TYPE_BEAM && reported != TEV_TYPE_PANEL && reported != TEV_TYPE_TIE_BEAM) return nullptr;
    // The kind is captured by value, as the returned function is called after this one has ended.
    // The entity argument is not used; the dialog gets the name and the drawing.
    return [reported](TevWindowHandle parent, std::string* name, TEV_ENTITY*, TevDrawing* drawing) {
      return TevRunBeamSettingsDialog(reported, parent, name, drawing);
    };
  };
  TevMoveSettingsThrough<TEV_BEAM_ENTITY>(kind);
  // The record is moved away here, so every callback and the settings transfer must be in place
  // before this line.
  TevRegisterEntityKind(std::move(kind));
}
