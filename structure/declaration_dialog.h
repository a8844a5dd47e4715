#pragma once
// The base of the declaration tables: a modal dialog with one grid of a
// story's axes or members of one kind, a row each in the order of the
// story's entity list. OK takes over a cell still being edited and writes
// every row back into its entity as one edit (one undo step with the
// table's undo text, regenerated around what it touched); Cancel writes
// nothing.
//
// Lengths show in centimetres, whole cells rounded half away from zero. A
// cell left as the table showed it gives back the entity's own value, so
// OK without edits changes nothing a cell could not show exactly (a width
// of 29.5 cm, a name longer than its column).
#include <string>
#include <vector>

#include "controls/table.h"
#include "core/tev_dialog.h"

class CTevGraphWindow;
class TEV_ENTITY;

// The grid of every declaration table.
constexpr int TEV_IDC_DECLARATION_GRID = 100;

// The commands of a story window that open the tables.
enum : int {
  TEV_CMD_AXIS_TABLE = 1127,
  TEV_CMD_COLUMN_TABLE = 1128,
  TEV_CMD_BEAM_TABLE = 1129,
  TEV_CMD_FOUNDATION_TABLE = 1130,
  TEV_CMD_FOOTING_TABLE = 1131,
  TEV_CMD_TIE_BEAM_TABLE = 1132,
  TEV_CMD_PANEL_TABLE = 1279,
};

enum : int {
  TEV_DLG_AXIS_TABLE = 13160,
  TEV_DLG_COLUMN_TABLE = 13170,
  TEV_DLG_BEAM_TABLE = 13180,
  TEV_DLG_PANEL_TABLE = 13181,
  TEV_DLG_FOOTING_TABLE = 13190,
  TEV_DLG_FOUNDATION_TABLE = 13200,
  TEV_DLG_TIE_BEAM_TABLE = 13210,
};

class CTevDeclarationTable : public CTevDialog {
 public:
  // undoText: the undo prompt of the edit (its redo's at undoText + 10).
  CTevDeclarationTable(TevWindowHandle parent, CTevGraphWindow& window, unsigned dialog, int undoText);

  // Takes over the grid and fills one row per entity of the table's kind,
  // then makes the first cell current.
  void OnInitDialog(TevDialogWindow& window) override;
  // Ends the cell edit in progress, closes and writes back.
  void OnOK(TevDialogWindow& window) override;

  CTevTable& Table() { return table_; }

 protected:
  virtual bool Holds(const TEV_ENTITY& entity) const = 0;
  virtual void FillRow(int row, TEV_ENTITY& entity) = 0;
  virtual void StoreRow(int row, TEV_ENTITY& entity) = 0;
  // After every row was stored, inside the edit.
  virtual void RowsStored() {}

  // Cells of lengths: the value x 100 rounded half away from zero, or in
  // decimals; read back x 0.01.
  void ShowWholeCentimetres(int row, int column, double metres);
  void ShowCentimetres(int row, int column, double metres);
  // The cell's value in metres, or old when the cell shows what it was
  // filled with.
  double ReadWholeCentimetres(int row, int column, double old) const;
  double ReadCentimetres(int row, int column, double old) const;
  // A decimal cell of the value unchanged (elevations, loads).
  double ReadDecimal(int row, int column, double old) const;
  // The name cell written into the entity when it was changed.
  void StoreName(int row, int column, TEV_ENTITY& entity) const;
  void StoreFlag(int row, int column, TEV_ENTITY& entity, int32_t flag) const;
  // Whether the cell still shows what the table filled it with.
  bool Unchanged(int row, int column) const;

  CTevGraphWindow& graph_;
  CTevTable table_;
  // Set while the table writes its own cells.
  bool filling_ = false;

 private:
  std::vector<TEV_ENTITY*> Members() const;
  void Write();

  int undoText_;
  std::vector<std::vector<std::string>> shown_;  // per row, the texts as filled
};

// The DELTA a member keeps when the table stores a new width: a member
// flush with its axis on one face (DELTA half the width or the whole
// width) stays so when only its width changed.
double TevDeclaredDelta(double oldDelta, double oldWidth, double newDelta, double newWidth);

// Opens the table of the command on the story window, modally.
void TevRunDeclarationTable(CTevGraphWindow& window, int command);
// Registers the seven commands, enabled in story windows only.
void TevRegisterDeclarationTables();
