#pragma once
// Bare records for the kinds that tests stand in for with their own
// entities: the kinds the program has not built yet (axes, foundations,
// doors and windows, arcs and circles and library
// symbols), and, where a test program does not
// link them, the built ones, with the facts of their records that the
// model and the view ask. A code some kind has already registered keeps
// its record. Header only: every test program that uses it links the
// model.
#include <gtest/gtest.h>

#include <vector>

#include "model/drawing.h"  // the naming counters
#include "model/entity_registry.h"
#include "model/entity_types.h"
#include "model/general_settings.h"
#include "view/curve_members.h"  // the conversion commands

// The width and offset of the continuous foundations' settings, which
// the object edit keeps a foundation's alignment by.
inline bool TevStandInFoundationBand(const TEV_ENTITY&, TevGeneralSettings& settings, double* width,
                                     double* offset) {
  TevByteView s = settings.ContinuousFoundation();
  *width = s.Double(TevContinuousFoundationSettings::Width);
  *offset = s.Double(TevContinuousFoundationSettings::Offset);
  return true;
}

// Every stand-in record, whether or not a program kind serves its codes.
inline std::vector<TevKindRecord> TevStandInKindRecords() {
  struct StandIn {
    const char* name;
    std::vector<TevKindCode> codes;
    TevMemberBandFn memberBand = nullptr;
  };
  const StandIn standIns[] = {
      {"stand-in wall",
       {{.kind = TEV_TYPE_WALL, .typeCode = TEV_TYPE_WALL, .nodeGroup = TEV_NODE_WALLS, .pickGroup = 6,
         .afterMove = TevSamePlace::SameEnds, .endOffsets = true, .formworkReference = true,
         .convertCommand = TEV_CMD_CONVERT_TO_WALLS}}},
      {"stand-in column",
       {{.kind = TEV_TYPE_COLUMN, .typeCode = TEV_TYPE_COLUMN, .nodeGroup = TEV_NODE_COLUMNS, .pickGroup = 7,
         .namePrefix = "S", .onAdd = TevSamePlace::Own, .afterMove = TevSamePlace::Own}}},
      {"stand-in beam",
       {{.kind = TEV_TYPE_BEAM, .typeCode = TEV_TYPE_BEAM, .subtype = 5, .nodeGroup = TEV_NODE_BEAMS, .pickGroup = 5,
         .namePrefix = "K", .afterMove = TevSamePlace::SameEnds, .sameElevation = true, .endOffsets = true,
         .linked = TevChain::Members, .convertCommand = TEV_CMD_CONVERT_TO_BEAMS},
        {.kind = TEV_TYPE_PANEL, .typeCode = TEV_TYPE_BEAM, .subtype = 17, .nodeGroup = TEV_NODE_BEAMS, .pickGroup = 6,
         .namePrefix = "P", .afterMove = TevSamePlace::SameEnds, .sameElevation = true, .endOffsets = true,
         .linked = TevChain::Members, .convertCommand = TEV_CMD_CONVERT_TO_PANELS}}},
      {"stand-in slab",
       {{.kind = TEV_TYPE_SLAB, .typeCode = TEV_TYPE_SLAB, .subtype = 7, .pickGroup = 3, .namePrefix = "D",
         .onAdd = TevSamePlace::Own, .holdsParents = true},
        {.kind = TEV_TYPE_RAFT, .typeCode = TEV_TYPE_SLAB, .subtype = 16, .pickGroup = 3, .namePrefix = "RD",
         .onAdd = TevSamePlace::Own, .holdsParents = true}}},
      {"stand-in axis",
       {{.kind = TEV_TYPE_AXIS, .typeCode = TEV_TYPE_AXIS, .nodeGroup = TEV_NODE_AXES, .pickGroup = 4,
         .afterMove = TevSamePlace::SameLine}}},
      {"stand-in foundation",
       {{.kind = TEV_TYPE_FOUNDATION, .typeCode = TEV_TYPE_FOUNDATION, .nodeGroup = TEV_NODE_FOUNDATIONS,
         .namePrefix = "TK", .nameCounter = TEV_NAME_FOUNDATION, .afterMove = TevSamePlace::SameEnds,
         .endOffsets = true, .linked = TevChain::Foundations, .stepLines = true}},
       TevStandInFoundationBand},
      {"stand-in raft edge",
       {{.kind = TEV_TYPE_RAFT_EDGE, .typeCode = TEV_TYPE_RAFT_EDGE, .nodeGroup = TEV_NODE_FOUNDATIONS,
         .pickGroup = 1, .afterMove = TevSamePlace::SameEnds}}},
      {"stand-in single footing",
       {{.kind = TEV_TYPE_SINGLE_FOOTING, .typeCode = TEV_TYPE_SINGLE_FOOTING, .namePrefix = "T",
         .nameCounter = TEV_NAME_SINGLE_FOOTING}}},
      {"stand-in door or window",
       {{.kind = TEV_TYPE_DIO, .typeCode = TEV_TYPE_DIO, .pickGroup = 7, .afterMove = TevSamePlace::SameEnds}}},
      {"stand-in room label", {{.kind = TEV_TYPE_ROOM_LABEL, .typeCode = TEV_TYPE_ROOM_LABEL, .pickGroup = 6}}},
      // Arcs, circles and library symbols may lie on one another.
      {"stand-in arc", {{.kind = TEV_TYPE_ARC, .typeCode = TEV_TYPE_ARC, .onAdd = TevSamePlace::Never}}},
      {"stand-in circle", {{.kind = TEV_TYPE_CIRCLE, .typeCode = TEV_TYPE_CIRCLE, .onAdd = TevSamePlace::Never}}},
      {"stand-in library symbol",
       {{.kind = TEV_TYPE_LIBRARY, .typeCode = TEV_TYPE_LIBRARY, .onAdd = TevSamePlace::Never}}},
  };
  std::vector<TevKindRecord> records;
  for (const StandIn& standIn : standIns) {
    TevKindRecord& record = records.emplace_back();
    record.className = standIn.name;
    record.codes = standIn.codes;
    record.memberBand = standIn.memberBand;
  }
  return records;
}

inline void TevRegisterStandInKinds() {
  for (TevKindRecord& record : TevStandInKindRecords())
    if (!TevKindServing(record.codes.front().kind)) TevRegisterEntityKind(std::move(record));
}

// The environment of a test program: the program's kinds it links, as the
// program registers them at start, then stand-ins for the rest.
class TevKindsEnvironment : public ::testing::Environment {
 public:
  explicit TevKindsEnvironment(void (*programKinds)()) : programKinds_(programKinds) {}
  void SetUp() override {
    programKinds_();
    TevRegisterStandInKinds();
  }

 private:
  void (*programKinds_)();
};
