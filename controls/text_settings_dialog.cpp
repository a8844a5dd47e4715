#include "controls/text_settings_dialog.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "core/control_drawing.h"
#include "platform/system_colors.h"

namespace {

struct CharacterSet {
  uint8_t code;
  const char* name;
};
constexpr CharacterSet kCharacterSets[] = {
    {162, "Türkçe"}, {0, "Batı"}, {161, "Yunanca"}, {204, "Kiril"}, {238, "Orta Avrupa"}};

constexpr int kBold = 700, kNormal = 400;
constexpr const char* kSample = "AaBbÇçĞğİıÖöŞşÜü 123";

std::string FaceOf(const TevLogFont& font) {
  return std::string(font.faceName, strnlen(font.faceName, sizeof font.faceName));
}

}  // namespace

CTevTextSettingsDialog::CTevTextSettingsDialog(TevWindowHandle parent, const TevLogFont* font)
    : CTevDialog(parent, TEV_DLG_TEXT_SETTINGS), font_(*font) {}

void CTevTextSettingsDialog::OnInitDialog(TevDialogWindow& window) {
  if (TevComboBox* faces = window.ComboBox(TEV_IDC_FONT_FACE)) {
    faces->ResetContent();
    for (const std::string& face : TevUI().FontFaces()) faces->AddString(face);
    // A face the desktop lacks stays choosable: it is the record's.
    if (faces->FindStringExact(-1, FaceOf(font_)) == TEV_LB_ERR) faces->AddString(FaceOf(font_));
  }
  if (TevComboBox* sets = window.ComboBox(TEV_IDC_FONT_CHARSET)) {
    sets->ResetContent();
    for (const CharacterSet& set : kCharacterSets) sets->AddString(set.name);
  }
  CTevDialog::OnInitDialog(window);
  window.SetItemDrawer(TEV_IDC_FONT_SAMPLE, this);
}

void CTevTextSettingsDialog::DoDataExchange(bool save) {
  TevDialogWindow* window = Window();
  if (!window) return;
  TevComboBox* faces = window->ComboBox(TEV_IDC_FONT_FACE);
  TevComboBox* sets = window->ComboBox(TEV_IDC_FONT_CHARSET);
  const CharacterSet* begin = std::begin(kCharacterSets);
  const CharacterSet* end = std::end(kCharacterSets);
  if (!save) {
    if (faces) faces->SetCurSel(faces->FindStringExact(-1, FaceOf(font_)));
    window->SetCheck(TEV_IDC_FONT_BOLD, font_.weight >= 600);
    window->SetCheck(TEV_IDC_FONT_ITALIC, font_.italic != 0);
    window->SetCheck(TEV_IDC_FONT_UNDERLINE, font_.underline != 0);
    window->SetCheck(TEV_IDC_FONT_STRIKEOUT, font_.strikeOut != 0);
    auto set = std::find_if(begin, end, [&](const CharacterSet& s) { return s.code == font_.charSet; });
    if (sets) sets->SetCurSel(set == end ? TEV_LB_ERR : static_cast<int>(set - begin));
    return;
  }
  if (faces && faces->GetCurSel() != TEV_LB_ERR)
    TevSetFaceName(&font_, faces->GetText(faces->GetCurSel()));
  // A weight other than normal and bold is kept while the box says the same.
  bool bold = window->CheckState(TEV_IDC_FONT_BOLD) == TEV_BST_CHECKED;
  if (bold != (font_.weight >= 600)) font_.weight = bold ? kBold : kNormal;
  font_.italic = window->CheckState(TEV_IDC_FONT_ITALIC) == TEV_BST_CHECKED;
  font_.underline = window->CheckState(TEV_IDC_FONT_UNDERLINE) == TEV_BST_CHECKED;
  font_.strikeOut = window->CheckState(TEV_IDC_FONT_STRIKEOUT) == TEV_BST_CHECKED;
  if (sets && sets->GetCurSel() >= 0 && sets->GetCurSel() < static_cast<int>(std::size(kCharacterSets)))
    font_.charSet = kCharacterSets[sets->GetCurSel()].code;
}

void CTevTextSettingsDialog::OnCommand(TevDialogWindow& window, int id, int notification) {
  CTevDialog::OnCommand(window, id, notification);
  if (window.Ended() || id == TEV_IDC_FONT_SAMPLE) return;
  // Every change shows at once in the sample.
  DoDataExchange(true);
  window.RedrawItem(TEV_IDC_FONT_SAMPLE);
}

void CTevTextSettingsDialog::DrawItem(TevCanvas& canvas, const TevRect& client, bool, bool) {
  TevClipToClient(canvas, client);
  canvas.FillRect(client, TEV_COLOR_WHITE);
  TevDrawFrame3D(canvas, client, true, false);
  // As large as the box allows, narrower when the sample is wide.
  TevCanvasFont font = TevCanvasFontOf(font_);
  font.height = client.Height() * 3 / 5;
  int width = canvas.TextWidth(font, kSample), room = client.Width() - 8;
  if (width > room && width > 0) font.height = std::max(1, font.height * room / width);
  canvas.DrawText(client.left + client.Width() / 2, client.top + client.Height() / 2 + font.height / 2,
                  kSample, font, TEV_COLOR_BLACK, TEV_TEXT_CENTER | TEV_TEXT_BOTTOM);
  canvas.ResetClip();
}
