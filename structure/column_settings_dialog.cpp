/*
 * Moves the shared column settings between TevColumnSettingsView() and a dialog's controls, either
 * as defaults for new columns or on behalf of one column. Constant tables pair control ids with
 * settings fields, and the member functions walk them by index beside the member arrays. The check
 * boxes travel through DoDataExchange; the rest is loaded in OnInitDialog and gathered by OnOK in
 * a copy, which replaces the settings once no box has been refused. Whether column_ is null
 * decides what the name box means and what the polygon button does.
 */
#include "structure/column_settings_dialog.h"

#include <cstring>
#include <iterator>
#include <utility>

#include "core/messages.h"
#include "core/utf8_text.h"
#include "model/drawing.h"
#include "model/entity.h"
#include "model/general_settings.h"
#include "structure/column_circle.h"
#include "structure/column_entity.h"
#include "structure/poly_edit_dialog.h"

namespace {

using ColumnF = TevColumnSettings;

// One number box: its control, the settings field behind it, the characters it lets in and the
// range OnOK accepts. A row that names no range gets the default TevNumberRange.
struct ColumnDoubleBox {
  int id;
  size_t field;
  const char* chars;
  TevNumberRange range = {};
};
// The section's sizes go no further than the analyses take; the plaster
// may be none.
constexpr TevNumberRange kColumnSectionRange = TevSizeRange(TEV_MODEL_SIZE_LIMIT);
constexpr TevNumberRange kColumnPlasterRange = {0, TEV_MODEL_SIZE_LIMIT};
// The sizes first: a size of about zero keeps the one stored.
constexpr size_t kColumnSizeBoxes = 2;
// OnOK tells the sizes by their index, so both must stay within the first kColumnSizeBoxes rows.
// The 13 rows plus the point count and the name fill the 15 edits_; a new row needs a larger
// edits_ and a new total in the static_assert below.
constexpr ColumnDoubleBox kColumnDoubles[] = {
    {TEV_IDC_COLUMN_SIZE_X, ColumnF::SizeX, TEV_CHARS_UNSIGNED, kColumnSectionRange},
    {TEV_IDC_COLUMN_SIZE_Y, ColumnF::SizeY, TEV_CHARS_UNSIGNED, kColumnSectionRange},
    {TEV_IDC_COLUMN_OFFSET_X, ColumnF::OffsetX, TEV_CHARS_SIGNED},
    {TEV_IDC_COLUMN_OFFSET_Y, ColumnF::OffsetY, TEV_CHARS_SIGNED},
    {TEV_IDC_COLUMN_ELEVATION, ColumnF::Elevation, TEV_CHARS_SIGNED},
    {TEV_IDC_COLUMN_UPPER_ELEVATION, ColumnF::UpperElevation, TEV_CHARS_SIGNED},
    {TEV_IDC_COLUMN_NAME_HEIGHT, ColumnF::NameTextHeight, TEV_CHARS_UNSIGNED, TevSizeRange()},
    {TEV_IDC_COLUMN_SIZE_HEIGHT, ColumnF::SizeTextHeight, TEV_CHARS_UNSIGNED, TevSizeRange()},
    {TEV_IDC_COLUMN_SIZE_TEXT_X, ColumnF::SizeTextX, TEV_CHARS_SIGNED},
    {TEV_IDC_COLUMN_SIZE_TEXT_Y, ColumnF::SizeTextY, TEV_CHARS_SIGNED},
    {TEV_IDC_COLUMN_NAME_X, ColumnF::NameTextX, TEV_CHARS_SIGNED},
    {TEV_IDC_COLUMN_NAME_Y, ColumnF::NameTextY, TEV_CHARS_SIGNED},
    {TEV_IDC_COLUMN_PLASTER_THICKNESS, ColumnF::PlasterThickness, TEV_CHARS_UNSIGNED, kColumnPlasterRange},
};

// Row i belongs to colours_[i], and the loops run to colours_.size(): table and array must keep
// the same length. The fonts below are paired with fonts_ in the same way.
constexpr std::pair<int, size_t> kColumnColours[] = {
    {TEV_IDC_COLUMN_PLASTER_COLOR, ColumnF::PlasterColor},
    {TEV_IDC_COLUMN_COLOR, ColumnF::Color},
    {TEV_IDC_COLUMN_NAME_COLOR, ColumnF::NameTextColor},
    {TEV_IDC_COLUMN_SIZE_COLOR, ColumnF::SizeTextColor},
};

constexpr std::pair<int, size_t> kColumnFonts[] = {
    {TEV_IDC_COLUMN_NAME_FONT, ColumnF::NameTextFont},
    {TEV_IDC_COLUMN_SIZE_FONT, ColumnF::SizeTextFont},
};

// The check boxes: the four growth sides and the plaster.
constexpr std::pair<int, size_t> kColumnChecks[] = {
    {TEV_IDC_COLUMN_GROW_PLUS_Y, ColumnF::GrowPlusY},  {TEV_IDC_COLUMN_GROW_PLUS_X, ColumnF::GrowPlusX},
    {TEV_IDC_COLUMN_GROW_MINUS_X, ColumnF::GrowMinusX}, {TEV_IDC_COLUMN_GROW_MINUS_Y, ColumnF::GrowMinusY},
    {TEV_IDC_COLUMN_PLASTER, ColumnF::Plaster},
};

// The name box and the point count are the other two edits.
static_assert(std::size(kColumnDoubles) + 2 == 15);

}  // namespace

int32_t& CTevColumnSettingsDialog::SelectedTab() {
  // The tab shown last, so the dialog reopens there.
  static int32_t selected = 0;
  return selected;
}

CTevColumnSettingsDialog::CTevColumnSettingsDialog(TevWindowHandle parent, TevDrawing* drawing, std::string* name,
                                                   TEV_COLUMN_ENTITY* column)
    : CTevDialog(parent, TEV_DLG_COLUMN_SETTINGS), drawing_(drawing), name_(name), column_(column) {}

void CTevColumnSettingsDialog::DoDataExchange(bool save) {
  TevByteView s = TevColumnSettingsView();
  // flags_[i] stands between row i of kColumnChecks and its box: filled from the settings before a
  // load, written back after a save.
  for (size_t i = 0; i < flags_.size(); ++i) {
    auto [id, field] = kColumnChecks[i];
    if (!save) flags_[i] = s.Byte(field);
    DdxCheckByte(save, id, &flags_[i]);
    if (save) s.SetByte(field, flags_[i]);
  }
}

void CTevColumnSettingsDialog::OnInitDialog(TevDialogWindow& window) {
  CTevDialog::OnInitDialog(window);
  TevByteView s = TevColumnSettingsView();
  for (size_t i = 0; i < colours_.size(); ++i) {
    colours_[i].AttachToDlgItem(window, kColumnColours[i].first);
    colours_[i].SetColor(s.Int(kColumnColours[i].second));
  }
  pattern_.Attach(window, TEV_IDC_COLUMN_HATCH);
  for (size_t i = 0; i < fonts_.size(); ++i) {
    fonts_[i].Attach(window, kColumnFonts[i].first);
    fonts_[i].m_font = s.Font(kColumnFonts[i].second);
  }
  texture_.Attach(window, TEV_IDC_COLUMN_TEXTURE);
  // Runs 0 to 12 for the number boxes, then 13 for the point count and 14 for the name.
  size_t edit = 0;
  for (const ColumnDoubleBox& box : kColumnDoubles) {
    edits_[edit++].SubclassWithCharSet(window, box.id, box.chars);
    SetItemDouble(box.id, s.Double(box.field));
  }
  edits_[edit++].SubclassWithCharSet(window, TEV_IDC_COLUMN_CIRCLE_POINTS, TEV_CHARS_WHOLE);
  // Without a column this box holds the naming counter, hence whole numbers; a column's name is
  // text.
  edits_[edit].SubclassWithCharSet(window, TEV_IDC_COLUMN_NAME, column_ ? "" : TEV_CHARS_WHOLE);
  if (column_)
    for (int id : {TEV_IDC_COLUMN_CIRCLE_POINTS, TEV_IDC_COLUMN_SIZE_X, TEV_IDC_COLUMN_SIZE_Y})
      window.EnableItem(id, false);

  texture_.SetTexture(s.Text(ColumnF::Texture, ColumnF::TextureSize));
  window.SetItemText(TEV_IDC_COLUMN_CIRCLE_POINTS, std::to_string(s.Int(ColumnF::CirclePoints)));
  pattern_.Set(s.Int(ColumnF::Hatch), s.Int(ColumnF::HatchColor), s.Int(ColumnF::HatchBackground));
  FillName(window);
  // The address of the static goes in, so the chosen tab outlives this dialog object.
  tabs_.Attach(window, TEV_IDC_TAB_STRIP, &SelectedTab());
}

// A name handed in wins over the column's own entityId. With neither a column nor a drawing the
// box is left alone.
void CTevColumnSettingsDialog::FillName(TevDialogWindow& window) {
  if (column_) {
    window.SetItemText(TEV_IDC_COLUMN_NAME_PREFIX, "");
    window.SetItemText(TEV_IDC_COLUMN_NAME, name_ ? *name_ : column_->entityId);
  } else if (drawing_) {
    window.SetItemText(TEV_IDC_COLUMN_NAME, std::to_string(drawing_->NamingCounter(TEV_NAME_COLUMN)));
  }
}

void CTevColumnSettingsDialog::OnCommand(TevDialogWindow& window, int id, int notification) {
  if (notification == TEV_BN_CLICKED) {
    if (id == TEV_IDC_COLUMN_HATCH) {
      // The choice stays in pattern_ until OnOK stores it.
      pattern_.ChooseWithPicker(window);
      return;
    }
    if (id == TEV_IDC_COLUMN_POLYGON) return OnPolygon(window);
  }
  CTevDialog::OnCommand(window, id, notification);
}

// The call to CTevDialog::OnOK goes past this class's own OnOK: no number box is read, and name_
// is not written.
void CTevColumnSettingsDialog::OnPolygon(TevDialogWindow& window) {
  if (!column_) {
    TevRunPolyEditDialog(window.Handle(), nullptr);
    return;
  }
  if (column_->columnType != TEV_COLUMN_POLYGON) return;
  TevRunPolyEditDialog(window.Handle(), column_);
  // The section is the column's now; of the rest only the check boxes are
  // taken, the boxes keep what the column had.
  CTevDialog::OnOK(window);
}

void CTevColumnSettingsDialog::OnOK(TevDialogWindow& window) {
  // Everything is read into a copy first: a refused box leaves the
  // settings as they were.
  TevColumnSettings edited;
  TevByteView s = TevColumnSettingsView();
  std::memcpy(edited.Data(), s.Data(), TevColumnSettings::kSize);
  TevByteView e = edited.View();
  // value starts as the stored number, so a size typed as 0 leaves it: 0.3 stays 0.3. The plaster
  // thickness, at index 12, does take a typed 0, since its range starts there.
  for (size_t i = 0; i < std::size(kColumnDoubles); ++i) {
    const ColumnDoubleBox& box = kColumnDoubles[i];
    double value = e.Double(box.field);
    GetItemDouble(box.id, &value, i < kColumnSizeBoxes, box.range);
    e.SetDouble(box.field, value);
  }
  int32_t points = e.Int(ColumnF::CirclePoints);
  GetItemInt(TEV_IDC_COLUMN_CIRCLE_POINTS, &points);
  e.SetInt(ColumnF::CirclePoints, TevLimitCirclePoints(points));
  int32_t counter = drawing_ ? drawing_->NamingCounter(TEV_NAME_COLUMN) : 0;
  // In column use the box holds a name, which must not be read as a number.
  if (!column_ && drawing_) GetItemInt(TEV_IDC_COLUMN_NAME, &counter);
  // Asked once, after the last number: until here only edited and counter have changed, so
  // returning leaves nothing half stored.
  if (Refused()) return;

  // The buttons size the fonts to their faces; the labels have heights of
  // their own, so only the face and style are taken.
  for (size_t i = 0; i < fonts_.size(); ++i) {
    TevLogFont font = fonts_[i].m_font;
    TevLogFont before = e.Font(kColumnFonts[i].second);
    font.height = before.height, font.width = before.width, font.escapement = before.escapement;
    e.SetFont(kColumnFonts[i].second, font);
  }
  e.SetText(ColumnF::Texture, ColumnF::TextureSize, texture_.GetTexture());
  e.SetInt(ColumnF::Hatch, pattern_.Pattern());
  e.SetInt(ColumnF::HatchColor, pattern_.Foreground());
  e.SetInt(ColumnF::HatchBackground, pattern_.Background());
  for (size_t i = 0; i < colours_.size(); ++i) {
    int32_t colour = 0;
    colours_[i].GetColor(&colour);
    e.SetInt(kColumnColours[i].second, colour);
  }
  // The copy still has the check box bytes from before OK, so it must land before CTevDialog::OnOK
  // takes the ticks; the other way round it would undo them.
  std::memcpy(s.Data(), edited.Data(), TevColumnSettings::kSize);

  // The name goes back to the caller's string only; the column's entityId is not touched here.
  // Upper case comes before the cut because changing case can change the length of UTF-8 text.
  if (column_ && name_) {
    std::string typed = window.ItemText(TEV_IDC_COLUMN_NAME);
    TevUpperCase(typed);
    *name_ = TevUtf8Truncate(typed, TEV_ENTITY_ID_CHARS);
  } else if (!column_ && drawing_) {
    drawing_->SetNamingCounter(TEV_NAME_COLUMN, counter);
  }
  CTevDialog::OnOK(window);
}

bool TevRunColumnSettingsDialog(TevWindowHandle parent, TevDrawing* drawing, std::string* name,
                                TEV_COLUMN_ENTITY* column) {
  // A name without a column is dropped, so settings use runs with name_ null.
  CTevColumnSettingsDialog dialog(parent, drawing, column ? name : nullptr, column);
  return dialog.RunModal() == TEV_IDOK;
}
