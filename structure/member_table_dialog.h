#pragma once
// The declaration tables of a story's members on an axis (beams, panels,
// tie beams, continuous foundations) and of its single footings. The
// members' rows start alike: name, the axis they run on, DELTA, the
// columns at their ends, width B and height H in centimetres; a member
// flush with its axis on one face stays flush when only B changes
// (TevDeclaredDelta).
#include "structure/declaration_dialog.h"

// The subtype a beam table shows.
enum : int { TEV_TABLE_BEAMS = 5, TEV_TABLE_PANELS = 17 };

// The first columns of the member layouts ("TURBETAB", "TURCBTAB",
// "TURFOTAB").
enum : int {
  TEV_MEMTAB_NAME,    // "ADI"
  TEV_MEMTAB_AXIS,    // "AKS"
  TEV_MEMTAB_DELTA,   // "DELTA"
  TEV_MEMTAB_START,   // "SOL": the first column at end 0
  TEV_MEMTAB_END,     // "SAĞ": at end 1
  TEV_MEMTAB_WIDTH,   // "B"
  TEV_MEMTAB_HEIGHT,  // "H"
};
// The beam layout goes on.
enum : int {
  TEV_BETAB_WALLS_ABOVE = 7,  // the walls of the story above standing on it, kg/m
  TEV_BETAB_WALL_LOAD,        // "Duvar"
  TEV_BETAB_CANTILEVER,       // "Konsol": P, L, R or empty
};
// The continuous foundation's section, after H.
enum : int {
  TEV_FOTAB_UPPER_H1 = 7,
  TEV_FOTAB_UPPER_H2,
  TEV_FOTAB_UNDER_H1,
  TEV_FOTAB_UNDER_H2,
  TEV_FOTAB_UPPER_WIDTH,  // "ÜSTAMP"
  TEV_FOTAB_UNDER_WIDTH,  // "ALTAMP"
};
// The single footing layout "TURSFTAB".
enum : int {
  TEV_SFTAB_NAME,
  TEV_SFTAB_COLUMN,  // the column it carries
  TEV_SFTAB_X_SIZE,
  TEV_SFTAB_Y_SIZE,
  TEV_SFTAB_X_OFFSET,
  TEV_SFTAB_Y_OFFSET,
  TEV_SFTAB_HEIGHT_AT_COLUMN,  // "Kolon Yan. H."
  TEV_SFTAB_HEIGHT_AT_SIDE,    // "Kenarda H."
};

// What the rows of members on an axis share.
class CTevAxisMemberTable : public CTevDeclarationTable {
 protected:
  using CTevDeclarationTable::CTevDeclarationTable;
  // Name, axis, DELTA, end columns, B and H showing the height given.
  void FillMember(int row, TEV_ENTITY& member, double height);
  // Name, B with the width rule and H (into *height unless null).
  void StoreMember(int row, TEV_ENTITY& member, double* height);
};

// Beams (subtype 5) or panels (subtype 17); a panel's H shows the length
// of its chain and is not written back.
class CTevBeamTable : public CTevAxisMemberTable {
 public:
  CTevBeamTable(TevWindowHandle parent, CTevGraphWindow& window, int kind);

 protected:
  bool Holds(const TEV_ENTITY& entity) const override;
  void FillRow(int row, TEV_ENTITY& entity) override;
  void StoreRow(int row, TEV_ENTITY& entity) override;

 private:
  int kind_;
};

class CTevConnectionBeamTable : public CTevAxisMemberTable {
 public:
  CTevConnectionBeamTable(TevWindowHandle parent, CTevGraphWindow& window);

 protected:
  bool Holds(const TEV_ENTITY& entity) const override;
  void FillRow(int row, TEV_ENTITY& entity) override;
  void StoreRow(int row, TEV_ENTITY& entity) override;
};

class CTevFoundationTable : public CTevAxisMemberTable {
 public:
  CTevFoundationTable(TevWindowHandle parent, CTevGraphWindow& window);

 protected:
  bool Holds(const TEV_ENTITY& entity) const override;
  void FillRow(int row, TEV_ENTITY& entity) override;
  void StoreRow(int row, TEV_ENTITY& entity) override;
};

class CTevSingularFoundationTable : public CTevDeclarationTable {
 public:
  CTevSingularFoundationTable(TevWindowHandle parent, CTevGraphWindow& window);

 protected:
  bool Holds(const TEV_ENTITY& entity) const override;
  void FillRow(int row, TEV_ENTITY& entity) override;
  void StoreRow(int row, TEV_ENTITY& entity) override;
};
