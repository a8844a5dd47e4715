/*
 * Fills and reads back the rows of the tables for beams, panels, tie beams, continuous foundations
 * and single footings. Holds decides by class, and mostly by type code too, which entities belong
 * to a table; FillRow and StoreRow then cast without a check, so they may be given only entities
 * that Holds accepts. The kinds with an axis share FillMember and StoreMember for their common
 * columns, while footings handle their own. When storing, each numeric reader gets the present
 * value along with the cell.
 */
#include "structure/member_table_dialog.h"

#include <cmath>
#include <string>

#include "core/messages.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/structural_counts.h"
#include "model/structural_kind.h"
#include "structure/beam_entity.h"
#include "structure/foundation_entity.h"
#include "structure/member_relations.h"
#include "structure/singular_foundation_entity.h"
#include "view/graph_window.h"

// The height is passed in because its source differs by kind; a panel shows the length of its
// chain in that column.
void CTevAxisMemberTable::FillMember(int row, TEV_ENTITY& member, double height) {
  table_.SetCellText(row, TEV_MEMTAB_NAME, member.entityId.str());
  table_.SetCellText(row, TEV_MEMTAB_AXIS, TevMemberAxisName(member));
  ShowCentimetres(row, TEV_MEMTAB_DELTA, member.delta);
  table_.SetCellText(row, TEV_MEMTAB_START, TevEndColumnName(member, 0));
  table_.SetCellText(row, TEV_MEMTAB_END, TevEndColumnName(member, 1));
  ShowWholeCentimetres(row, TEV_MEMTAB_WIDTH, member.thickness);
  ShowWholeCentimetres(row, TEV_MEMTAB_HEIGHT, height);
}

void CTevAxisMemberTable::StoreMember(int row, TEV_ENTITY& member, double* height) {
  StoreName(row, TEV_MEMTAB_NAME, member);
  // Delta and width are read into locals first, because TevDeclaredDelta needs the old pair and
  // the new pair together. Storing the thickness any earlier would lose the old width.
  const double delta = ReadCentimetres(row, TEV_MEMTAB_DELTA, member.delta);
  const double width = ReadWholeCentimetres(row, TEV_MEMTAB_WIDTH, member.thickness);
  // A null height means that the column only shows a value and must not be read back.
  if (height) *height = ReadWholeCentimetres(row, TEV_MEMTAB_HEIGHT, *height);
  member.delta = TevDeclaredDelta(member.delta, member.thickness, delta, width);
  member.thickness = width;
}

// One class serves beams and panels: the kind picks the dialog here and filters the entities in
// Holds.
CTevBeamTable::CTevBeamTable(TevWindowHandle parent, CTevGraphWindow& window, int kind)
    : CTevAxisMemberTable(parent, window, kind == TEV_TABLE_PANELS ? TEV_DLG_PANEL_TABLE : TEV_DLG_BEAM_TABLE, 3340),
      kind_(kind) {}

bool CTevBeamTable::Holds(const TEV_ENTITY& entity) const {
  auto* beam = dynamic_cast<const TEV_BEAM_ENTITY*>(&entity);
  // Tie beams can be of the same class, so the type code keeps them out; the subtype then
  // separates beams from panels.
  return beam && beam->typeCode == TEV_TYPE_BEAM && beam->subtype == kind_;
}

void CTevBeamTable::FillRow(int row, TEV_ENTITY& entity) {
  auto& beam = static_cast<TEV_BEAM_ENTITY&>(entity);
  FillMember(row, beam, beam.IsPanel() ? TevChainLength(beam) : beam.height);
  // This column is for information: the load is worked out afresh, rounded to whole kg/m (396.4
  // shows as 396), and not read back by StoreRow. The wall load beside it is the beam's own stored
  // value.
  table_.SetCellInt(row, TEV_BETAB_WALLS_ABOVE, static_cast<int32_t>(std::lround(TevWallLoadOnBeam(beam))));
  table_.SetCellDouble(row, TEV_BETAB_WALL_LOAD, beam.wallLoad);
  // P stands for a beam without the user flag, whatever its side flags say. With the flag set the
  // cell shows L or R, or stays empty when neither side is set; if both are set, R wins.
  std::string cantilever = "P";
  if (beam.optionFlags & TEV_OPT_USERCONSOLE) {
    cantilever.clear();
    if (beam.optionFlags & TEV_OPT_LCONSOLE) cantilever = "L";
    if (beam.optionFlags & TEV_OPT_RCONSOLE) cantilever = "R";
  }
  table_.SetCellText(row, TEV_BETAB_CANTILEVER, cantilever);
}

void CTevBeamTable::StoreRow(int row, TEV_ENTITY& entity) {
  auto& beam = static_cast<TEV_BEAM_ENTITY&>(entity);
  // A panel's height cell holds its chain length, so null keeps that from being written into the
  // beam's height.
  StoreMember(row, beam, beam.IsPanel() ? nullptr : &beam.height);
  beam.wallLoad = ReadDecimal(row, TEV_BETAB_WALL_LOAD, beam.wallLoad);
  std::string cantilever = table_.GetCellText(row, TEV_BETAB_CANTILEVER);
  TevUpperCase(cantilever);
  if (cantilever == "P") {
    // Only the user flag is cleared; the side flags stay as they are, and FillRow ignores them
    // while it is off.
    beam.SetOptionFlags(TEV_OPT_USERCONSOLE, false);
    return;
  }
  beam.SetOptionFlags(TEV_OPT_USERCONSOLE, true);
  // Both sides are cleared before one is set, so a change from L to R does not leave both on. Text
  // other than P, L or R, an empty cell included, ends with the user flag set and no side, which
  // FillRow shows as an empty cell.
  beam.SetOptionFlags(TEV_OPT_LCONSOLE | TEV_OPT_RCONSOLE, false);
  if (cantilever == "L") beam.SetOptionFlags(TEV_OPT_LCONSOLE, true);
  if (cantilever == "R") beam.SetOptionFlags(TEV_OPT_RCONSOLE, true);
}

CTevConnectionBeamTable::CTevConnectionBeamTable(TevWindowHandle parent, CTevGraphWindow& window)
    : CTevAxisMemberTable(parent, window, TEV_DLG_TIE_BEAM_TABLE, 3400) {}

bool CTevConnectionBeamTable::Holds(const TEV_ENTITY& entity) const {
  // The class is tested besides the type code because the row methods cast to TEV_BEAM_ENTITY
  // unchecked.
  return entity.typeCode == TEV_TYPE_TIE_BEAM && dynamic_cast<const TEV_BEAM_ENTITY*>(&entity);
}

void CTevConnectionBeamTable::FillRow(int row, TEV_ENTITY& entity) {
  auto& beam = static_cast<TEV_BEAM_ENTITY&>(entity);
  FillMember(row, beam, beam.height);
}

void CTevConnectionBeamTable::StoreRow(int row, TEV_ENTITY& entity) {
  auto& beam = static_cast<TEV_BEAM_ENTITY&>(entity);
  StoreMember(row, beam, &beam.height);
}

CTevFoundationTable::CTevFoundationTable(TevWindowHandle parent, CTevGraphWindow& window)
    : CTevAxisMemberTable(parent, window, TEV_DLG_FOUNDATION_TABLE, 3380) {}

bool CTevFoundationTable::Holds(const TEV_ENTITY& entity) const {
  return entity.typeCode == TEV_TYPE_FOUNDATION && dynamic_cast<const TEV_FOUNDATION_ENTITY*>(&entity);
}

void CTevFoundationTable::FillRow(int row, TEV_ENTITY& entity) {
  auto& foundation = static_cast<TEV_FOUNDATION_ENTITY&>(entity);
  FillMember(row, foundation, foundation.height);
  ShowWholeCentimetres(row, TEV_FOTAB_UPPER_H1, foundation.upperH1);
  ShowWholeCentimetres(row, TEV_FOTAB_UPPER_H2, foundation.upperH2);
  ShowWholeCentimetres(row, TEV_FOTAB_UNDER_H1, foundation.underH1);
  ShowWholeCentimetres(row, TEV_FOTAB_UNDER_H2, foundation.underH2);
  ShowWholeCentimetres(row, TEV_FOTAB_UPPER_WIDTH, foundation.upperThickness);
  ShowWholeCentimetres(row, TEV_FOTAB_UNDER_WIDTH, foundation.underThickness);
}

void CTevFoundationTable::StoreRow(int row, TEV_ENTITY& entity) {
  auto& f = static_cast<TEV_FOUNDATION_ENTITY&>(entity);
  // StoreMember deals with the member's own thickness and height; the upper and under sizes below
  // are separate fields and do not enter its delta calculation.
  StoreMember(row, f, &f.height);
  f.upperH1 = ReadWholeCentimetres(row, TEV_FOTAB_UPPER_H1, f.upperH1);
  f.upperH2 = ReadWholeCentimetres(row, TEV_FOTAB_UPPER_H2, f.upperH2);
  f.underH1 = ReadWholeCentimetres(row, TEV_FOTAB_UNDER_H1, f.underH1);
  f.underH2 = ReadWholeCentimetres(row, TEV_FOTAB_UNDER_H2, f.underH2);
  f.upperThickness = ReadWholeCentimetres(row, TEV_FOTAB_UPPER_WIDTH, f.upperThickness);
  f.underThickness = ReadWholeCentimetres(row, TEV_FOTAB_UNDER_WIDTH, f.underThickness);
}

CTevSingularFoundationTable::CTevSingularFoundationTable(TevWindowHandle parent, CTevGraphWindow& window)
    : CTevDeclarationTable(parent, window, TEV_DLG_FOOTING_TABLE, 3360) {}

bool CTevSingularFoundationTable::Holds(const TEV_ENTITY& entity) const {
  return dynamic_cast<const TEV_SINGULAR_FOUNDATION_ENTITY*>(&entity) != nullptr;
}

void CTevSingularFoundationTable::FillRow(int row, TEV_ENTITY& entity) {
  auto& footing = static_cast<TEV_SINGULAR_FOUNDATION_ENTITY&>(entity);
  table_.SetCellText(row, TEV_SFTAB_NAME, footing.entityId.str());
  // The first parent is taken as the column. A footing without parents, or whose parent id is not
  // found, gets an empty cell, and StoreRow never reads this column.
  const TEV_ENTITY* column = footing.parents.size() ? graph_.Drawing().GetEntityById(footing.parents[0]) : nullptr;
  table_.SetCellText(row, TEV_SFTAB_COLUMN, column ? column->entityId.str() : std::string());
  // On a footing, width and height are the plan sizes along X and Y; the vertical sizes are
  // heightAtColumn and heightAtSide.
  ShowWholeCentimetres(row, TEV_SFTAB_X_SIZE, footing.width);
  ShowWholeCentimetres(row, TEV_SFTAB_Y_SIZE, footing.height);
  ShowCentimetres(row, TEV_SFTAB_X_OFFSET, footing.deltaX);
  ShowCentimetres(row, TEV_SFTAB_Y_OFFSET, footing.deltaY);
  ShowWholeCentimetres(row, TEV_SFTAB_HEIGHT_AT_COLUMN, footing.heightAtColumn);
  ShowWholeCentimetres(row, TEV_SFTAB_HEIGHT_AT_SIDE, footing.heightAtSide);
}

void CTevSingularFoundationTable::StoreRow(int row, TEV_ENTITY& entity) {
  auto& f = static_cast<TEV_SINGULAR_FOUNDATION_ENTITY&>(entity);
  StoreName(row, TEV_SFTAB_NAME, f);
  f.width = ReadWholeCentimetres(row, TEV_SFTAB_X_SIZE, f.width);
  f.height = ReadWholeCentimetres(row, TEV_SFTAB_Y_SIZE, f.height);
  // A placement rule puts the footing again at every rebuild; typed
  // offsets are kept as given, or the rebuild would drop them.
  if (!Unchanged(row, TEV_SFTAB_X_OFFSET) || !Unchanged(row, TEV_SFTAB_Y_OFFSET))
    f.placement = TEV_FOOTING_FROM_SETTINGS;
  // Both offsets are stored whichever was typed, since a change to either one switches the
  // placement for both.
  f.deltaX = ReadCentimetres(row, TEV_SFTAB_X_OFFSET, f.deltaX);
  f.deltaY = ReadCentimetres(row, TEV_SFTAB_Y_OFFSET, f.deltaY);
  f.heightAtColumn = ReadWholeCentimetres(row, TEV_SFTAB_HEIGHT_AT_COLUMN, f.heightAtColumn);
  f.heightAtSide = ReadWholeCentimetres(row, TEV_SFTAB_HEIGHT_AT_SIDE, f.heightAtSide);
}
