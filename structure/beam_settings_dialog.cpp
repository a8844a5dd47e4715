/*
 * Runs one modal dialog for the default settings of beams, panels and tie beams, where the
 * template id alone decides which settings record, name counter and remembered tab are used.
 * Opening it copies the record's fields into the controls, largely by walking the constant tables
 * that pair a control id with a field. OK walks the same tables in the other direction into a
 * private copy, and writes that copy over the record only if no box was refused. The name or
 * counter is stored after the record, and then the dialog closes. Commands are ignored until
 * initialisation has finished, so filling the controls doesn't count as user input.
 */
#include "structure/beam_settings_dialog.h"

#include <cstring>
#include <iterator>
#include <utility>

#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/general_settings.h"
#include "model/program_settings.h"

namespace {

using BeamF = TevBeamSettings;

// A number box: its control, its field, its characters, whether a zero
// typed there leaves the field as it was, and what it takes.
struct BeamNumberBox {
  int id;
  size_t field;
  const char* chars;
  bool keepOnZero;
  // Rows that name no range take the default-constructed one.
  TevNumberRange range = {};
};
// The section's sizes go no further than the analyses take.
constexpr TevNumberRange kBeamSectionRange = TevSizeRange(TEV_MODEL_SIZE_LIMIT);
// The order of rows decides which slot of edits_ each box gets, starting at slot 2 because width
// and offset take 0 and 1. A new row therefore needs a larger edits_ as well as a new total in the
// assert below.
constexpr BeamNumberBox kBeamNumbers[] = {
    {TEV_IDC_BEAM_HEIGHT, BeamF::Height, TEV_CHARS_SIGNED, true, kBeamSectionRange},
    {TEV_IDC_BEAM_ELEVATION, BeamF::Elevation, TEV_CHARS_SIGNED, false},
    {TEV_IDC_BEAM_NAME_HEIGHT, BeamF::NameTextHeight, TEV_CHARS_SIGNED, false, TevSizeRange()},
    {TEV_IDC_BEAM_SIZE_HEIGHT, BeamF::SizeTextHeight, TEV_CHARS_SIGNED, false, TevSizeRange()},
    {TEV_IDC_BEAM_SIZE_X, BeamF::SizeTextX, TEV_CHARS_SIGNED, false},
    {TEV_IDC_BEAM_SIZE_Y, BeamF::SizeTextY, TEV_CHARS_SIGNED, false},
    {TEV_IDC_BEAM_NAME_X, BeamF::NameTextX, TEV_CHARS_SIGNED, false},
    {TEV_IDC_BEAM_NAME_Y, BeamF::NameTextY, TEV_CHARS_SIGNED, false},
    {TEV_IDC_BEAM_WALL_LOAD, BeamF::WallLoad, TEV_CHARS_UNSIGNED, false},
    {TEV_IDC_BEAM_BENT_ANGLE, BeamF::BentBarAngle, TEV_CHARS_UNSIGNED, true},
    {TEV_IDC_BEAM_BENT_MIN, BeamF::MinBentBarRatio, TEV_CHARS_UNSIGNED, false},
    {TEV_IDC_BEAM_BENT_MAX, BeamF::MaxBentBarRatio, TEV_CHARS_UNSIGNED, false},
    {TEV_IDC_BEAM_GAMMA_I, BeamF::EndIFactor, TEV_CHARS_UNSIGNED, false},
    {TEV_IDC_BEAM_GAMMA_J, BeamF::EndJFactor, TEV_CHARS_UNSIGNED, false},
};
// The width and the offset are the other two edits.
static_assert(std::size(kBeamNumbers) + 2 == 16);

// Check boxes and the first radio of each side pair, by their byte.
constexpr std::pair<int, size_t> kBeamFlags[] = {
    {TEV_IDC_BEAM_DOUBLE_BENT, BeamF::DoubleBentBars},
    {TEV_IDC_BEAM_DOUBLE_STIRRUPS, BeamF::DoubleStirrups},
    {TEV_IDC_BEAM_CONSTRUCTIVE, BeamF::Dummy},
};
struct BeamSidePair {
  int first, second;  // the first checked sets the byte
  size_t field;
};
// One byte serves two radios: a set byte checks the first and clears the second, a zero byte does
// the reverse. On OK only the first is looked at.
constexpr BeamSidePair kBeamSideRadios[] = {
    {TEV_IDC_BEAM_NAME_LEFT, TEV_IDC_BEAM_NAME_RIGHT, BeamF::NameTextForm},
    {TEV_IDC_BEAM_SIZE_LEFT, TEV_IDC_BEAM_SIZE_RIGHT, BeamF::SizeTextForm},
};
// The position in this array is the number stored in TextArrangement, so the order must not
// change: checking kBeamCorners[2] stores 2.
constexpr int kBeamCorners[] = {TEV_IDC_BEAM_CORNER_0, TEV_IDC_BEAM_CORNER_1, TEV_IDC_BEAM_CORNER_2,
                                TEV_IDC_BEAM_CORNER_3};
constexpr std::pair<int, size_t> kBeamColours[] = {
    {TEV_IDC_BEAM_COLOR, BeamF::Color},
    {TEV_IDC_BEAM_NAME_COLOR, BeamF::NameTextColor},
    {TEV_IDC_BEAM_SIZE_COLOR, BeamF::SizeTextColor},
};
// The static data a panel and a tie beam do without.
constexpr int kBeamStaticData[] = {TEV_IDC_BEAM_WALL_LOAD,  TEV_IDC_BEAM_BENT_ANGLE,  TEV_IDC_BEAM_BENT_MIN,
                                   TEV_IDC_BEAM_BENT_MAX,   TEV_IDC_BEAM_DOUBLE_BENT, TEV_IDC_BEAM_DOUBLE_STIRRUPS,
                                   TEV_IDC_BEAM_GAMMA_I,    TEV_IDC_BEAM_GAMMA_J};

// Hands out a view onto the live settings, not a copy, so writing through its Data() changes the
// defaults at once. Template ids other than the panel's and the tie beam's get the beam record.
TevByteView BeamRecordOf(int templateId) {
  if (templateId == TEV_DLG_PANEL_SETTINGS) return TevGS().Panel();
  if (templateId == TEV_DLG_TIE_BEAM_SETTINGS) return TevGS().TieBeam();
  return TevGS().Beam();
}

int BeamCounterOf(int templateId) {
  if (templateId == TEV_DLG_PANEL_SETTINGS) return TEV_NAME_PANEL;
  if (templateId == TEV_DLG_TIE_BEAM_SETTINGS) return TEV_NAME_TIE_BEAM;
  return TEV_NAME_BEAM;
}

int BeamChecked(bool on) { return on ? TEV_BST_CHECKED : TEV_BST_UNCHECKED; }

}  // namespace

int TevBeamSettingsTemplate(int kind) {
  if (kind == TEV_TYPE_PANEL) return TEV_DLG_PANEL_SETTINGS;
  if (kind == TEV_TYPE_TIE_BEAM) return TEV_DLG_TIE_BEAM_SETTINGS;
  return TEV_DLG_BEAM_SETTINGS;
}

// The reference is to a static, so the pointer handed to the tab control stays valid after the
// dialog object is gone.
int32_t& CTevBeamSettingsDialog::SelectedTab(int templateId) {
  // The tab shown last in each of the three, so each reopens there.
  static int32_t beam = 0, panel = 0, tieBeam = 0;
  if (templateId == TEV_DLG_PANEL_SETTINGS) return panel;
  if (templateId == TEV_DLG_TIE_BEAM_SETTINGS) return tieBeam;
  return beam;
}

CTevBeamSettingsDialog::CTevBeamSettingsDialog(TevWindowHandle parent, TevDrawing* drawing, std::string* name,
                                               int templateId)
    : CTevDialog(parent, templateId),
      nameBox_(name, drawing, BeamCounterOf(templateId)),
      alignment_(*this, {TEV_IDC_BEAM_ALIGN_TOP, TEV_IDC_BEAM_ALIGN_BOTTOM, TEV_IDC_BEAM_ALIGN_MIDDLE,
                         TEV_IDC_BEAM_ALIGN_DEFINED, TEV_IDC_BEAM_WIDTH, TEV_IDC_BEAM_OFFSET}) {}

void CTevBeamSettingsDialog::DoDataExchange(bool save) { DdxCheckByte(save, TEV_IDC_BEAM_TOGETHER, &together_); }

// Hides and disables the static data controls the template has but its kind doesn't use. On a
// panel or tie beam that is the whole list; on a beam it is only the two gamma boxes. For a beam,
// TEV_IDC_BEAM_WALL_LOAD gives shown = true and is skipped, while TEV_IDC_BEAM_GAMMA_I gives false
// and disappears. Hidden number boxes are still filled on opening and read on OK.
void CTevBeamSettingsDialog::HideStaticData(TevDialogWindow& window) {
  // Before the tabs are built: a page whose marker is disabled is no tab.
  bool beam = TemplateId() == TEV_DLG_BEAM_SETTINGS;
  if (!beam && window.HasItem(TEV_IDC_BEAM_STATIC_PAGE)) window.EnableItem(TEV_IDC_BEAM_STATIC_PAGE, false);
  for (int id : kBeamStaticData) {
    bool shown = beam && id != TEV_IDC_BEAM_GAMMA_I && id != TEV_IDC_BEAM_GAMMA_J;
    if (shown || !window.HasItem(id)) continue;
    window.ShowItem(id, false);
    window.EnableItem(id, false);
  }
}

void CTevBeamSettingsDialog::OnInitDialog(TevDialogWindow& window) {
  TevByteView s = BeamRecordOf(TemplateId());
  // Nothing later in this method puts this byte on its check box, so it must be loaded before the
  // base class initialises.
  together_ = s.Byte(BeamF::NameAndSizeTogether);
  CTevDialog::OnInitDialog(window);
  for (size_t i = 0; i < std::size(kBeamColours); ++i) {
    colours_[i].AttachToDlgItem(window, kBeamColours[i].first);
    colours_[i].SetColor(s.Int(kBeamColours[i].second));
  }
  pattern_.Attach(window, TEV_IDC_BEAM_HATCH);
  texture_.Attach(window, TEV_IDC_BEAM_TEXTURE);
  texture_.SetTexture(s.Text(BeamF::Texture, BeamF::TextureSize));
  nameFont_.Attach(window, TEV_IDC_BEAM_NAME_FONT);
  nameFont_.m_font = s.Font(BeamF::NameTextFont);
  sizeFont_.Attach(window, TEV_IDC_BEAM_SIZE_FONT);
  sizeFont_.m_font = s.Font(BeamF::SizeTextFont);
  nameBox_.Show(window, TEV_IDC_BEAM_NAME_PREFIX, TEV_IDC_BEAM_NAME, TEV_CHARS_SIGNED);

  // Runs on through the table loop below: two edits here plus fourteen rows fill the sixteen slots
  // exactly.
  size_t edit = 0;
  edits_[edit++].SubclassWithCharSet(window, TEV_IDC_BEAM_WIDTH, TEV_CHARS_SIGNED);
  edits_[edit++].SubclassWithCharSet(window, TEV_IDC_BEAM_OFFSET, TEV_CHARS_SIGNED);
  SetItemDouble(TEV_IDC_BEAM_WIDTH, s.Double(BeamF::Width));
  // The offset box isn't filled here as the width box is; the alignment part receives the offset
  // and looks after that box.
  alignment_.Start(s.Double(BeamF::Width), s.Double(BeamF::Offset));
  pattern_.Set(s.Int(BeamF::Hatch), s.Int(BeamF::HatchColor), s.Int(BeamF::HatchBackground));
  for (const BeamNumberBox& box : kBeamNumbers) {
    edits_[edit++].SubclassWithCharSet(window, box.id, box.chars);
    SetItemDouble(box.id, s.Double(box.field));
  }
  for (auto [id, field] : kBeamFlags)
    if (window.HasItem(id)) window.SetCheck(id, BeamChecked(s.Flag(field)));
  for (const auto& [left, right, field] : kBeamSideRadios) {
    window.SetCheck(left, BeamChecked(s.Flag(field)));
    window.SetCheck(right, BeamChecked(!s.Flag(field)));
  }
  // A stored value outside 0 to 3 leaves all four radios unchecked, and OK then keeps that value
  // unless the user picks a corner.
  for (int corner = 0; corner < 4; ++corner)
    window.SetCheck(kBeamCorners[corner], BeamChecked(s.Int(BeamF::TextArrangement) == corner));
  alignment_.Refresh();
  HideStaticData(window);
  tabs_.Attach(window, TEV_IDC_TAB_STRIP, &SelectedTab(TemplateId()));
  ready_ = true;
}

void CTevBeamSettingsDialog::OnCommand(TevDialogWindow& window, int id, int notification) {
  // Setting an edit's text sends change notifications, which would otherwise reach the alignment
  // part while the boxes are half filled.
  if (!ready_) return;
  if (alignment_.OnCommand(id, notification)) return;
  if (id == TEV_IDC_BEAM_HATCH && notification == TEV_BN_CLICKED) {
    pattern_.ChooseWithPicker(window);
    return;
  }
  CTevDialog::OnCommand(window, id, notification);
}

void CTevBeamSettingsDialog::OnOK(TevDialogWindow& window) {
  // Everything is read into a copy first: a refused box leaves the
  // sub-record as it was.
  TevByteView s = BeamRecordOf(TemplateId());
  TevBeamSettings edited;
  std::memcpy(edited.Data(), s.Data(), TevBeamSettings::kSize);
  TevByteView e = edited.View();
  double width = e.Double(BeamF::Width);
  GetItemDouble(TEV_IDC_BEAM_WIDTH, &width, true, kBeamSectionRange);
  for (const BeamNumberBox& box : kBeamNumbers) {
    // Starts from the stored value so that a box may leave it alone. With 50 stored, typing 0 for
    // the height keeps 50, whereas typing 0 for the elevation stores 0.
    double value = e.Double(box.field);
    GetItemDouble(box.id, &value, box.keepOnZero, box.range);
    e.SetDouble(box.field, value);
  }
  double offset = e.Double(BeamF::Offset);
  // Read only for the defined alignment, so text left in the offset box can't refuse OK under the
  // other choices.
  if (alignment_.Choice() == TEV_MEMBER_ALIGN_DEFINED) GetItemDouble(TEV_IDC_BEAM_OFFSET, &offset, true);
  nameBox_.Read(*this, TEV_IDC_BEAM_NAME);
  // Asked once, after the numbers and the name have been read and before anything outside the copy
  // is changed.
  if (Refused()) return;

  e.SetText(BeamF::Texture, BeamF::TextureSize, texture_.GetTexture());
  for (auto [id, field] : kBeamFlags)
    if (window.HasItem(id)) e.SetFlag(field, window.CheckState(id) == TEV_BST_CHECKED);
  for (const auto& [left, right, field] : kBeamSideRadios) e.SetFlag(field, window.CheckState(left) == TEV_BST_CHECKED);
  for (int corner = 0; corner < 4; ++corner)
    if (window.CheckState(kBeamCorners[corner]) == TEV_BST_CHECKED) e.SetInt(BeamF::TextArrangement, corner);
  e.SetFont(BeamF::NameTextFont, TevButtonFontKeepingSize(nameFont_, e.Font(BeamF::NameTextFont)));
  e.SetFont(BeamF::SizeTextFont, TevButtonFontKeepingSize(sizeFont_, e.Font(BeamF::SizeTextFont)));
  for (size_t i = 0; i < std::size(kBeamColours); ++i) {
    int32_t colour = 0;
    colours_[i].GetColor(&colour);
    e.SetInt(kBeamColours[i].second, colour);
  }
  e.SetDouble(BeamF::Width, width);
  // Uses the width just read, not the one in the record, so an offset that depends on the width
  // follows an edit made in the same session.
  e.SetDouble(BeamF::Offset, TevAlignedMemberOffset(alignment_.Choice(), width, offset));
  e.SetInt(BeamF::Hatch, pattern_.Pattern());
  e.SetInt(BeamF::HatchColor, pattern_.Foreground());
  e.SetInt(BeamF::HatchBackground, pattern_.Background());
  // Brings the check box's state into together_, which the next line stores.
  DoDataExchange(true);
  e.SetByte(BeamF::NameAndSizeTogether, together_);
  // Replaces the record in one step; fields that no control edits return unchanged, since the copy
  // began as the whole record.
  std::memcpy(s.Data(), edited.Data(), TevBeamSettings::kSize);
  nameBox_.Store(window, TEV_IDC_BEAM_NAME);
  window.EndDialog(TEV_IDOK);
}

// The result is true only when OnOK got as far as ending the dialog; a refused OK leaves it open.
bool TevRunBeamSettingsDialog(int kind, TevWindowHandle parent, std::string* name, TevDrawing* drawing) {
  CTevBeamSettingsDialog dialog(parent, drawing, name, TevBeamSettingsTemplate(kind));
  return dialog.RunModal() == TEV_IDOK;
}
