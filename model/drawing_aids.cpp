/*
 * Copies the general settings' drawing aids into the record a drawing keeps. A new drawing takes
 * the full set plus two header switches, while the preferences can also be taken alone over aids
 * already in use.
 */
#include "model/drawing_aids.h"

#include "core/dxf_document.h"
#include "model/drawing.h"
#include "model/general_settings.h"
#include "model/program_settings.h"

TevDrawingAids TevDefaultDrawingAids() {
  using F = TevDrawingAidsSettings;
  TevByteView s = TevGS().DrawingAids();
  // Fields read from no setting, such as the axis naming state, keep the struct's initial values:
  // letters "A", spacing 1.0.
  TevDrawingAids a;
  a.gridOn = s.Byte(F::GridOn);
  a.gridX = s.Double(F::GridX);
  a.gridY = s.Double(F::GridY);
  a.contourShown = s.Byte(F::ContoursShown);
  a.axisBorderShown = s.Byte(F::AxisBorderShown);
  a.showNodes = s.Byte(F::NodesShown);
  TevTakePreferences(a);
  return a;
}

// Overwrites only the fields below; the grid and the shown switches in a stay as they were.
void TevTakePreferences(TevDrawingAids& a) {
  using F = TevDrawingAidsSettings;
  TevByteView s = TevGS().DrawingAids();
  a.nodeRadius = s.Int(F::NodeRadius);
  a.nodeColor = s.Int(F::NodeColor);
  a.lockToNodes = s.Byte(F::LockToNodes);
  a.nodeJumpFactor = s.Double(F::NodeSkipFactor);
  a.drawColumnAxes = s.Byte(F::ColumnAxes);
  a.columnAxisColor = s.Int(F::ColumnAxisColor);
  a.backgroundColor = s.Int(F::Background);
  a.selectionColor = s.Int(F::SelectionColor);
  a.gridColor = s.Int(F::GridColor);
  a.borderColor = s.Int(F::AxisBorderColor);
  a.pickAperture = s.Int(F::PickDistance);
}

void TevStartDrawingAids(TevDrawing& drawing) {
  drawing.SetAids(TevDefaultDrawingAids());
  TevByteView settings = TevGS().DrawingAids();
  // Ortho and snap live in the document's header, not in the aids, so the document and its header
  // must exist by now.
  DxfHeader* header = drawing.Document()->header;
  header->orthoMode = settings.Byte(TevDrawingAidsSettings::Ortho);
  header->snapMode = settings.Byte(TevDrawingAidsSettings::LockToGrid);
}
