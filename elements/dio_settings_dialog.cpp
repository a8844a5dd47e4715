/*
 * Runs the modal dialog for the current door and window settings. Opening it copies the stored
 * values into the controls and loads the symbol's definition, whose lines the three previews draw.
 * Choosing another symbol reloads that definition and proposes its sizes in the boxes. The
 * dialog's own values reach the settings only in OnOK, which reads all the number boxes before it
 * writes the first. One name box serves two purposes: an edited opening's identifier when the
 * caller passes a string, otherwise the drawing's window counter.
 */
#include "elements/dio_settings_dialog.h"

#include <cstdio>
#include <cstring>
#include <utility>

#include "controls/color_select_dialog.h"
#include "controls/control_runs.h"
#include "core/file_search.h"
#include "core/messages.h"
#include "core/utf8_text.h"
#include "elements/dio_dim_settings_dialog.h"
#include "model/dio_definition.h"
#include "model/dio_symbol_cache.h"
#include "model/drawing.h"
#include "model/entity.h"
#include "model/general_settings.h"
#include "model/program_settings.h"

namespace {

using DioF = TevDioSettings;

constexpr const char* kDioSizeChars = TEV_CHARS_UNSIGNED;
constexpr const char* kDioSillChars = TEV_CHARS_SIGNED;
constexpr const char* kDioCounterChars = TEV_CHARS_WHOLE;

// Sizes are shown with two decimals as they are, not trimmed: a symbol of
// 0.9 shows 0.90.
void DioShowSize(TevDialogWindow& window, int id, double value) {
  // The width of 5 pads short numbers on the left: 0.9 becomes a blank and 0.90, while 12.5 fills
  // it exactly as 12.50.
  char text[64];
  std::snprintf(text, sizeof text, "%5.2f", value);
  window.SetItemText(id, text);
}

// A number box: its field, its characters, whether a zero leaves the
// field as it was, and what it takes. The opening's sizes go no further
// than the walls it sits in may.
struct DioSizeBox {
  int id;
  size_t field;
  const char* chars;
  bool refuseZero;
  TevNumberRange range = {};
};
constexpr TevNumberRange kDioSizeRange = TevSizeRange(TEV_MODEL_SIZE_LIMIT);
// The row order is shared: OnInitDialog gives row i the edit control i, and OnOK keeps its number
// in values[i]. A new row therefore needs one more element in edits_. Sill and distance take zero
// as a real value, and only the sill may be signed.
constexpr DioSizeBox kDioSizeBoxes[] = {
    {TEV_IDC_DIO_WIDTH, DioF::Width, kDioSizeChars, true, kDioSizeRange},
    {TEV_IDC_DIO_THICKNESS, DioF::Thickness, kDioSizeChars, true, kDioSizeRange},
    {TEV_IDC_DIO_HEIGHT, DioF::Height, kDioSizeChars, true, kDioSizeRange},
    {TEV_IDC_DIO_SILL, DioF::SillHeight, kDioSillChars, false},
    {TEV_IDC_DIO_DISTANCE, DioF::Distance, kDioSizeChars, false},
};

// The radio buttons of DISTANCEBY 0, 1 and 2.
constexpr int kDioByButtons[] = {TEV_IDC_DIO_BY_LEFT_FACE, TEV_IDC_DIO_BY_RIGHT_FACE, TEV_IDC_DIO_BY_AXIS};

// Same order as previews_ and the definition's drawings, since one index runs through all three
// and TEV_DIO_ELEVATION picks from them too.
constexpr int kDioPreviewIds[] = {TEV_IDC_DIO_PLAN_PREVIEW, TEV_IDC_DIO_SECTION_PREVIEW,
                                  TEV_IDC_DIO_ELEVATION_PREVIEW};

// The longest symbol name the settings hold, without its NUL.
constexpr size_t kDioStoredNameBytes = DioF::SymbolFileSize - 1;

}  // namespace

// The identifier stays the caller's string and must outlive the dialog, as OnOK writes through it.
// The symbol name is a working copy, so a choice that is cancelled leaves the stored one alone.
CTevWindowSettingsDialog::CTevWindowSettingsDialog(TevWindowHandle parent, TevDrawing* drawing,
                                                   std::string* identifier)
    : CTevDialog(parent, TEV_DLG_DIO_SETTINGS),
      drawing_(drawing),
      identifier_(identifier),
      symbolName_(TevGS().Dio().Text(DioF::SymbolFile, DioF::SymbolFileSize)) {}

CTevWindowSettingsDialog::~CTevWindowSettingsDialog() = default;

void CTevWindowSettingsDialog::DoDataExchange(bool save) {
  DdxCheckByte(save, TEV_IDC_DIO_FIT_TO_WALL, &fitToWall_);
  DdxCheckByte(save, TEV_IDC_DIO_LABEL_SHOWN, &labelShown_);
}

void CTevWindowSettingsDialog::OnInitDialog(TevDialogWindow& window) {
  TevByteView s = TevGS().Dio();
  // Set before the base class initialises, so that an exchange with the check boxes made there
  // finds the stored values.
  fitToWall_ = s.Byte(DioF::FitToWall);
  labelShown_ = s.Byte(DioF::LabelShown);
  CTevDialog::OnInitDialog(window);
  for (size_t i = 0; i < previews_.size(); ++i) previews_[i].Attach(window, kDioPreviewIds[i]);
  colour_.AttachToDlgItem(window, TEV_IDC_DIO_COLOR);
  // The dialog opens the palette itself, so the previews follow the colour.
  colour_.SetMode(0);
  size_t edit = 0;
  for (const DioSizeBox& box : kDioSizeBoxes) {
    edits_[edit++].SubclassWithCharSet(window, box.id, box.chars);
    DioShowSize(window, box.id, s.Double(box.field));
  }
  // After the loop the index stands one past the table's rows, at 5 for five rows: the name box
  // takes that last edit.
  edits_[edit].SubclassWithCharSet(window, TEV_IDC_DIO_NAME, identifier_ ? "" : kDioCounterChars);
  window.SetCheck(TEV_IDC_DIO_ELEVATION_VECTOR, TEV_BST_CHECKED);
  FillName(window);
  if (TevComboBox* combo = window.ComboBox(TEV_IDC_DIO_SYMBOL)) {
    TevFillFileCombo(*combo, "\\WINDOW\\*.dio");
    combo->SetCurSel(combo->FindStringExact(-1, symbolName_));
  }
  int by = s.Int(DioF::DistanceBy);
  // A stored value outside 0 to 2 checks no button, and OnOK then keeps it unless the user picks
  // one.
  if (by >= 0 && by < 3) window.SetCheck(kDioByButtons[by], TEV_BST_CHECKED);
  LoadDioFile(window);
  int32_t colour = s.Int(DioF::Color);
  colour_.SetColor(colour);
  for (CDrawableDIOButton& preview : previews_) preview.SetColor(colour);
}

void CTevWindowSettingsDialog::FillName(TevDialogWindow& window) {
  if (identifier_) {
    window.SetItemText(TEV_IDC_DIO_NAME_PREFIX, "");
    window.SetItemText(TEV_IDC_DIO_NAME, *identifier_);
  } else if (drawing_) {
    window.SetItemText(TEV_IDC_DIO_NAME, std::to_string(drawing_->NamingCounter(TEV_NAME_WINDOW)));
  }
}

// The previews hold bare pointers into the definition, so they are cleared before another is
// loaded. On failure they stay cleared, and a repaint behind the message box finds no lines to
// draw.
void CTevWindowSettingsDialog::LoadDioFile(TevDialogWindow& window) {
  definition_.reset();
  for (CDrawableDIOButton& preview : previews_) preview.SetDrawing(nullptr, nullptr);
  definition_ = TevLoadDioDefinition(symbolName_);
  if (!definition_) {
    window.SetItemText(TEV_IDC_DIO_TITLE, "");
    TevMessageBoxIdEx(window.Handle(), TEV_STR_DIO_FILE_NOT_OPENED, TEV_MB_OK | TEV_MB_ICONINFORMATION);
    return;
  }
  window.SetItemText(TEV_IDC_DIO_TITLE, definition_->title);
  for (size_t i = 0; i < previews_.size(); ++i)
    previews_[i].SetDrawing(&definition_->drawings[i].records, &definition_->drawings[i].extent);
  // Only the elevation can switch between lines and picture, so it alone loads one.
  previews_[TEV_DIO_ELEVATION].LoadBitmap(symbolName_);
}

void CTevWindowSettingsDialog::OnCommand(TevDialogWindow& window, int id, int notification) {
  if (id == TEV_IDC_DIO_SYMBOL && notification == TEV_LBN_SELCHANGE) return OnSymbolChosen(window);
  if (notification == TEV_BN_CLICKED) {
    switch (id) {
      case TEV_IDC_DIO_COLOR: return OnColour(window);
      case TEV_IDC_DIO_LABEL_SETTINGS: return OnLabelSettings(window);
      case TEV_IDC_DIO_ELEVATION_BITMAP: return SetPreviewMode(0);
      case TEV_IDC_DIO_ELEVATION_VECTOR: return SetPreviewMode(1);
      default: break;
    }
  }
  CTevDialog::OnCommand(window, id, notification);
}

void CTevWindowSettingsDialog::OnSymbolChosen(TevDialogWindow& window) {
  TevComboBox* combo = window.ComboBox(TEV_IDC_DIO_SYMBOL);
  if (!combo || combo->GetCurSel() < 0) return;
  // This cut counts characters, the check below counts bytes: twelve two-byte letters already take
  // 24 bytes and are refused.
  std::string chosen = TevUtf8Truncate(combo->GetText(combo->GetCurSel()), TEV_DIO_SYMBOL_NAME_CHARS);
  // The settings hold 23 bytes: a longer name is refused rather than cut
  // into the name of some other file.
  if (chosen.size() > kDioStoredNameBytes) {
    TevMessageBoxIdEx(window.Handle(), TEV_STR_DIO_NAME_TOO_LONG, TEV_MB_OK | TEV_MB_ICONINFORMATION);
    // The member still holds the previous symbol here, so the list goes back to it.
    combo->SetCurSel(combo->FindStringExact(-1, symbolName_));
    return;
  }
  symbolName_ = std::move(chosen);
  LoadDioFile(window);
  if (definition_) {
    // These extents keep the maximum in x1 and y1, unlike an opening's own box. A plan of {0.9,
    // 0.2, 0, 0} gives a width of 0.90 and a thickness of 0.20; the height comes from the
    // section's y span.
    const GeoBox& plan = definition_->drawings[TEV_DIO_PLAN].extent;
    const GeoBox& section = definition_->drawings[TEV_DIO_SECTION].extent;
    DioShowSize(window, TEV_IDC_DIO_WIDTH, plan.x1 - plan.x2);
    DioShowSize(window, TEV_IDC_DIO_THICKNESS, plan.y1 - plan.y2);
    DioShowSize(window, TEV_IDC_DIO_HEIGHT, section.y1 - section.y2);
  }
  RepaintPreviews();
}

void CTevWindowSettingsDialog::OnColour(TevDialogWindow& window) {
  int32_t colour = 0;
  colour_.GetColor(&colour);
  CTevColorSelectDlg palette(window.Handle(), colour);
  palette.SetParentRect(window.ItemRect(TEV_IDC_DIO_COLOR));
  if (TevRunOverDialog(window, palette) != TEV_IDOK) return;
  colour_.SetColor(palette.Color());
  for (CDrawableDIOButton& preview : previews_) preview.SetColor(palette.Color());
  RepaintPreviews();
}

void CTevWindowSettingsDialog::OnLabelSettings(TevDialogWindow& window) {
  CTevDioDimSettingsDialog label(window.Handle());
  TevRunOverDialog(window, label);
}

void CTevWindowSettingsDialog::SetPreviewMode(int mode) {
  previews_[TEV_DIO_ELEVATION].SetMode(mode);
  previews_[TEV_DIO_ELEVATION].Redraw();
}

void CTevWindowSettingsDialog::RepaintPreviews() {
  for (CDrawableDIOButton& preview : previews_) preview.Redraw();
}

void CTevWindowSettingsDialog::OnOK(TevDialogWindow& window) {
  TevByteView s = TevGS().Dio();
  double values[std::size(kDioSizeBoxes)];
  for (size_t i = 0; i < std::size(kDioSizeBoxes); ++i) {
    const DioSizeBox& box = kDioSizeBoxes[i];
    // Starting from the stored value means a box that leaves its number alone, such as a zero
    // width, writes back what was there.
    values[i] = s.Double(box.field);
    GetItemDouble(box.id, &values[i], box.refuseZero, box.range);
  }
  int32_t counter = drawing_ ? drawing_->NamingCounter(TEV_NAME_WINDOW) : 0;
  if (!identifier_ && drawing_) GetItemInt(TEV_IDC_DIO_NAME, &counter);
  // Leaves before the first write, so one refused box cannot leave the settings half changed; the
  // dialog stays open.
  if (Refused()) return;

  for (size_t i = 0; i < std::size(kDioSizeBoxes); ++i) s.SetDouble(kDioSizeBoxes[i].field, values[i]);
  for (int by = 0; by < 3; ++by)
    if (window.CheckState(kDioByButtons[by]) == TEV_BST_CHECKED) s.SetInt(DioF::DistanceBy, by);
  int32_t colour = 0;
  colour_.GetColor(&colour);
  s.SetInt(DioF::Color, colour);
  s.SetText(DioF::SymbolFile, DioF::SymbolFileSize, symbolName_);
  DoDataExchange(true);
  s.SetByte(DioF::FitToWall, fitToWall_);
  s.SetByte(DioF::LabelShown, labelShown_);
  if (identifier_) {
    // Cut again after upper-casing, because the identifier has its own limit and a changed letter
    // case can alter the text's length.
    std::string typed = TevUtf8Truncate(window.ItemText(TEV_IDC_DIO_NAME), TEV_DIO_NAME_TYPED_CHARS);
    TevUpperCase(typed);
    *identifier_ = TevUtf8Truncate(typed, TEV_ENTITY_ID_CHARS);
  } else if (drawing_) {
    drawing_->SetNamingCounter(TEV_NAME_WINDOW, counter);
  }
  window.EndDialog(TEV_IDOK);
}

// False means the dialog did not end with OK, and the caller's identifier is then unchanged.
bool TevRunDioSettingsDialog(TevWindowHandle parent, TevDrawing* drawing, std::string* identifier) {
  CTevWindowSettingsDialog dialog(parent, drawing, identifier);
  return dialog.RunModal() == TEV_IDOK;
}
