/*
 * Edits a private copy of a font record and shows the result in a sample. Opening the dialog fills
 * the controls from the copy; each later change goes from its control into the copy or the sample
 * text, and then the sample is redrawn.
 */
#include "controls/text_settings_dialog.h"

#include "core/utf8_text.h"
#include "platform/user_interface.h"

namespace {

constexpr int kBold = 700, kNormal = 400;

}  // namespace

std::vector<std::string> TevEnumTrueTypeFonts() {
  std::vector<std::string> faces;
  for (const std::string& face : TevUI().FontFaces()) {
    if (faces.size() == TEV_FONT_FACES_MAX) break;
    // One byte of the face name is left for the closing zero.
    faces.push_back(face.substr(0, TevUtf8PrefixBytes(face, sizeof(TevLogFont::faceName) - 1)));
  }
  return faces;
}

// The record is copied here, so font must not be null and need not outlive the constructor.
CTevTextSettingsDialog::CTevTextSettingsDialog(TevWindowHandle parent, const TevLogFont* font)
    : CTevDialog(parent, TEV_DLG_TEXT_SETTINGS), font_(*font) {}

void CTevTextSettingsDialog::OnInitDialog(TevDialogWindow& window) {
  CTevDialog::OnInitDialog(window);
  window.SetItemDrawer(TEV_IDC_FONT_SAMPLE, &preview_);
  window.SetItemText(TEV_IDC_FONT_SAMPLE_TEXT, sample_);
  auto check = [&](int id, bool on) { window.SetCheck(id, on ? TEV_BST_CHECKED : TEV_BST_UNCHECKED); };
  // Just a weight of exactly 700 shows as bold. ReadEffects knows two weights, so a record of 600
  // opens unticked and becomes 400 at the first click on an effect.
  check(TEV_IDC_FONT_BOLD, font_.weight == kBold);
  check(TEV_IDC_FONT_ITALIC, font_.italic != 0);
  check(TEV_IDC_FONT_UNDERLINE, font_.underline != 0);
  check(TEV_IDC_FONT_STRIKEOUT, font_.strikeOut != 0);
  faces_ = TevEnumTrueTypeFonts();
  TevListBox* list = window.ListBox(TEV_IDC_FONT_FACE);
  if (!list) return;
  list->ResetContent();
  for (const std::string& face : faces_) list->AddString(face);
  // The first face that begins with the record's; none when none does,
  // and the record keeps its face.
  list->SetCurSel(list->FindString(-1, std::string(font_.faceName)));
}

void CTevTextSettingsDialog::ReadEffects(TevDialogWindow& window) {
  auto on = [&](int id) { return window.CheckState(id) == TEV_BST_CHECKED; };
  font_.weight = on(TEV_IDC_FONT_BOLD) ? kBold : kNormal;
  font_.italic = on(TEV_IDC_FONT_ITALIC);
  font_.underline = on(TEV_IDC_FONT_UNDERLINE);
  font_.strikeOut = on(TEV_IDC_FONT_STRIKEOUT);
}

void CTevTextSettingsDialog::OnCommand(TevDialogWindow& window, int id, int notification) {
  CTevDialog::OnCommand(window, id, notification);
  // The base class may have closed the dialog on this command; its controls are then left alone.
  if (window.Ended()) return;
  switch (id) {
    case TEV_IDC_FONT_BOLD:
    case TEV_IDC_FONT_ITALIC:
    case TEV_IDC_FONT_UNDERLINE:
    case TEV_IDC_FONT_STRIKEOUT: ReadEffects(window); break;
    case TEV_IDC_FONT_FACE:
      // A double click accepts the dialog, so there is no sample left to redraw.
      if (notification == TEV_LBN_DBLCLK) {
        OnOK(window);
        return;
      }
      if (notification != TEV_LBN_SELCHANGE) return;
      // With no row selected the index is -1, and the record keeps its face.
      if (TevListBox* list = window.ListBox(TEV_IDC_FONT_FACE); list && list->GetCurSel() >= 0)
        TevSetFaceName(&font_, list->GetText(list->GetCurSel()));
      break;
    case TEV_IDC_FONT_SAMPLE_TEXT:
      if (notification != TEV_EN_CHANGE) return;
      sample_ = TevUtf8Truncate(window.ItemText(TEV_IDC_FONT_SAMPLE_TEXT), TEV_FONT_SAMPLE_CHARS);
      break;
    default: return;
  }
  // Reached only by the cases that break, that is, after a change the sample may show.
  window.RedrawItem(TEV_IDC_FONT_SAMPLE);
}
