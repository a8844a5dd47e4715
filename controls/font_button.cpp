/*
 * Shows and edits a single font record, m_font. Attach registers the object as the drawer of the
 * control; after that, painting rewrites the record's size fields to fit the button, and a press
 * followed by a release inside opens the settings dialog. Only a confirmed dialog changes the
 * face, and the redraw then shows it.
 */
#include "controls/font_button.h"

#include <cstring>

#include "controls/control_runs.h"
#include "controls/text_settings_dialog.h"
#include "core/control_drawing.h"
#include "platform/system_colors.h"

void CTevFontButton::Attach(TevDialogWindow& dialog, int id) {
  dialog_ = &dialog;
  id_ = id;
  dialog.SetItemDrawer(id, this);
}

void CTevFontButton::DrawItem(TevCanvas& canvas, const TevRect& client, bool selected, bool) {
  TevClipToClient(canvas, client);
  TevDrawFrame3D(canvas, client, selected, true);
  int offset = selected ? 1 : 0;
  int w = client.Width(), h = client.Height();
  m_font.height = h - 3;
  m_font.width = 0;
  m_font.escapement = 0;
  std::string name(m_font.faceName, strnlen(m_font.faceName, sizeof m_font.faceName));
  TevCanvasFont font = TevCanvasFontOf(m_font);
  int nameWidth = canvas.TextWidth(font, name);
  int y = h - 1;
  if (w > 0 && nameWidth >= w) {
    // Too wide: the height shrinks with the width, and the text sits a
    // little above the middle.
    double factor = static_cast<double>(nameWidth) / w;
    // For a button 100 wide and 30 high and a name 150 wide, the factor is 1.5 and exact is 27 /
    // 1.5 = 18. The font height becomes 16 and the text's bottom lies at (30 + 18) / 2 - 2 = 22.
    double exact = (h - 3) / factor;
    m_font.height = static_cast<int>(exact - 2);
    font = TevCanvasFontOf(m_font);
    y = static_cast<int>((h + exact) * 0.5 - 2);
  }
  canvas.DrawText(client.left + w / 2 + offset, client.top + y + offset, name, font,
                  TEV_COLOR_BLACK, TEV_TEXT_CENTER | TEV_TEXT_BOTTOM);
  canvas.ResetClip();
}

void CTevFontButton::OnLButtonDown(TevDialogWindow&, const TevMouse&) { pressed_ = true; }

void CTevFontButton::OnLButtonUp(TevDialogWindow& dialog, const TevMouse& mouse) {
  if (!pressed_) return;
  // Cleared before the hit test, so a release outside also ends the press.
  pressed_ = false;
  if (!TevPointInItem(dialog, id_, mouse)) return;
  // The dialog works on a copy, so cancelling leaves m_font as it was.
  TevLogFont copy = m_font;
  CTevTextSettingsDialog settings(dialog.Handle(), &copy);
  if (TevRunOverDialog(dialog, settings) == TEV_IDOK) settings.GetLogFont(&m_font);
  dialog.RedrawItem(id_);
}
