#include "elements/slab_settings_dialog.h"

#include <cstring>
#include <iterator>
#include <utility>

#include "core/messages.h"
#include "core/utf8_text.h"
#include "model/drawing.h"
#include "model/entity.h"
#include "model/general_settings.h"
#include "model/program_settings.h"

namespace {

using SlabF = TevSlabSettings;

// The characters a slab's name box takes when it holds the next number.
constexpr const char* kSlabCounterChars = TEV_CHARS_SIGNED;
// The whole numbers may be negative: the defaults hold rib and waffle
// types below zero.
constexpr const char* kSlabIntChars = "0123456789-";

struct SlabDoubleBox {
  int id;
  size_t field;
  const char* chars;
  TevNumberRange range = {};
};
// The slab's thickness goes no further than the analyses take; the rib and
// waffle sizes may be zero (none) but not below.
constexpr TevNumberRange kSlabThicknessRange = TevSizeRange(TEV_MODEL_SIZE_LIMIT);
constexpr TevNumberRange kSlabRibRange = {0, TEV_MODEL_SIZE_LIMIT};
// The lengths, stored as typed within what each box takes.
constexpr SlabDoubleBox kSlabDoubles[] = {
    {TEV_IDC_SLAB_THICKNESS, SlabF::Thickness, TEV_CHARS_UNSIGNED, kSlabThicknessRange},
    {TEV_IDC_SLAB_ELEVATION, SlabF::RibbedElevation, TEV_CHARS_SIGNED},
    {TEV_IDC_SLAB_CIRCLE_DIAMETER, SlabF::NameCircleDiameter, TEV_CHARS_UNSIGNED, TevSizeRange()},
    {TEV_IDC_SLAB_RIB_D1, SlabF::RibDistance1, TEV_CHARS_UNSIGNED, kSlabRibRange},
    {TEV_IDC_SLAB_RIB_D2, SlabF::RibDistance2, TEV_CHARS_UNSIGNED, kSlabRibRange},
    {TEV_IDC_SLAB_RIB_WIDTH, SlabF::RibWidth, TEV_CHARS_UNSIGNED, kSlabRibRange},
    {TEV_IDC_SLAB_RIB_HEIGHT, SlabF::RibHeight, TEV_CHARS_UNSIGNED, kSlabRibRange},
    {TEV_IDC_SLAB_WAFFLE_HEIGHT, SlabF::WaffleHeight, TEV_CHARS_UNSIGNED, kSlabRibRange},
    {TEV_IDC_SLAB_WAFFLE_D1A, SlabF::WaffleDistance1A, TEV_CHARS_UNSIGNED, kSlabRibRange},
    {TEV_IDC_SLAB_WAFFLE_D2A, SlabF::WaffleDistance2A, TEV_CHARS_UNSIGNED, kSlabRibRange},
    {TEV_IDC_SLAB_WAFFLE_WIDTH_A, SlabF::WaffleWidthA, TEV_CHARS_UNSIGNED, kSlabRibRange},
    {TEV_IDC_SLAB_WAFFLE_D1B, SlabF::WaffleDistance1B, TEV_CHARS_UNSIGNED, kSlabRibRange},
    {TEV_IDC_SLAB_WAFFLE_D2B, SlabF::WaffleDistance2B, TEV_CHARS_UNSIGNED, kSlabRibRange},
    {TEV_IDC_SLAB_WAFFLE_WIDTH_B, SlabF::WaffleWidthB, TEV_CHARS_UNSIGNED, kSlabRibRange},
};

// The loads, and the rib and waffle types and counts: a count is at
// least one.
struct SlabIntBox {
  int id;
  size_t field;
  TevNumberRange range = {};
};
constexpr SlabIntBox kSlabInts[] = {
    {TEV_IDC_SLAB_EXTRA_DEAD_LOAD, SlabF::ExtraDeadLoad},
    {TEV_IDC_SLAB_LIVE_LOAD, SlabF::LiveLoad},
    {TEV_IDC_SLAB_RIB_TYPE1, SlabF::RibType1},
    {TEV_IDC_SLAB_RIB_TYPE2, SlabF::RibType2},
    {TEV_IDC_SLAB_RIB_TYPE1_COUNT, SlabF::RibType1C, TevCountRange()},
    {TEV_IDC_SLAB_RIB_TYPE2_COUNT, SlabF::RibType2C, TevCountRange()},
    {TEV_IDC_SLAB_WAFFLE_TYPE_Y, SlabF::WaffleTypeY},
    {TEV_IDC_SLAB_WAFFLE_TYPE_X, SlabF::WaffleTypeX},
    {TEV_IDC_SLAB_WAFFLE_TYPE1_COUNT, SlabF::WaffleType1C, TevCountRange()},
    {TEV_IDC_SLAB_WAFFLE_TYPE2_COUNT, SlabF::WaffleType2C, TevCountRange()},
};

constexpr std::pair<int, size_t> kSlabColours[] = {
    {TEV_IDC_SLAB_COLOR, SlabF::RibbedColor},          {TEV_IDC_SLAB_RIB_COLOR, SlabF::RibColor},
    {TEV_IDC_SLAB_WAFFLE_COLOR, SlabF::WaffleColor},   {TEV_IDC_SLAB_NAME_COLOR, SlabF::NameColor},
    {TEV_IDC_SLAB_PARAMETER_COLOR, SlabF::ParameterTextColor}, {TEV_IDC_SLAB_CIRCLE_COLOR, SlabF::NameCircleColor},
};

// The name box and the finite element size are the other two edits.
static_assert(std::size(kSlabDoubles) + std::size(kSlabInts) + 2 == 26);
static_assert(std::size(kSlabColours) == 6);

}  // namespace

int32_t& CTevSlabSettingsDialog::SelectedTab() {
  // The tab shown last, so the dialog reopens there.
  static int32_t selected = 0;
  return selected;
}

CTevSlabSettingsDialog::CTevSlabSettingsDialog(TevWindowHandle parent, TevDrawing* drawing, std::string* name)
    : CTevDialog(parent, TEV_DLG_SLAB_SETTINGS), drawing_(drawing), name_(name) {}

void CTevSlabSettingsDialog::DoDataExchange(bool save) { DdxCheckByte(save, TEV_IDC_SLAB_REBAR_LINES, &rebarLines_); }

void CTevSlabSettingsDialog::OnInitDialog(TevDialogWindow& window) {
  TevByteView s = TevGS().Slab();
  rebarLines_ = s.Byte(SlabF::RebarLineDisplay);
  CTevDialog::OnInitDialog(window);
  size_t edit = 0;
  for (const SlabDoubleBox& box : kSlabDoubles) {
    edits_[edit++].SubclassWithCharSet(window, box.id, box.chars);
    SetItemDouble(box.id, s.Double(box.field));
  }
  for (const SlabIntBox& box : kSlabInts) {
    edits_[edit++].SubclassWithCharSet(window, box.id, kSlabIntChars);
    window.SetItemText(box.id, std::to_string(s.Int(box.field)));
  }
  edits_[edit++].SubclassWithCharSet(window, TEV_IDC_SLAB_FINITE_ELEMENT, TEV_CHARS_SIGNED);
  SetItemDouble(TEV_IDC_SLAB_FINITE_ELEMENT, s.Double(SlabF::FiniteElementWidth));
  edits_[edit].SubclassWithCharSet(window, TEV_IDC_SLAB_NAME, name_ ? "" : kSlabCounterChars);
  FillName(window);

  for (size_t i = 0; i < colours_.size(); ++i) {
    colours_[i].AttachToDlgItem(window, kSlabColours[i].first);
    colours_[i].SetColor(s.Int(kSlabColours[i].second));
  }
  font_.Attach(window, TEV_IDC_SLAB_FONT);
  font_.m_font = s.Font(SlabF::SlabTextFont);
  texture_.Attach(window, TEV_IDC_SLAB_TEXTURE);
  texture_.SetTexture(s.Text(SlabF::Texture, SlabF::TextureSize));
  tabs_.Attach(window, TEV_IDC_TAB_STRIP, &SelectedTab());
}

void CTevSlabSettingsDialog::FillName(TevDialogWindow& window) {
  if (name_) {
    // An existing slab's whole name, without the prefix of new ones.
    window.SetItemText(TEV_IDC_SLAB_NAME_PREFIX, "");
    window.SetItemText(TEV_IDC_SLAB_NAME, *name_);
  } else if (drawing_) {
    window.SetItemText(TEV_IDC_SLAB_NAME, std::to_string(drawing_->NamingCounter(TEV_NAME_SLAB)));
  }
}

void CTevSlabSettingsDialog::OnOK(TevDialogWindow& window) {
  // Everything is read into a copy first: a refused box leaves the
  // settings as they were.
  TevSlabSettings edited;
  TevByteView s = TevGS().Slab();
  std::memcpy(edited.Data(), s.Data(), TevSlabSettings::kSize);
  TevByteView e = edited.View();
  for (const SlabDoubleBox& box : kSlabDoubles) {
    double value = e.Double(box.field);
    GetItemDouble(box.id, &value, false, box.range);
    e.SetDouble(box.field, value);
  }
  for (const SlabIntBox& box : kSlabInts) {
    int32_t value = e.Int(box.field);
    GetItemInt(box.id, &value, box.range);
    e.SetInt(box.field, value);
  }
  // A typed size of about zero changes nothing; a size that is still none
  // (zero or negative) becomes the default.
  double element = e.Double(SlabF::FiniteElementWidth);
  GetItemDouble(TEV_IDC_SLAB_FINITE_ELEMENT, &element, true);
  if (element <= 1e-7) element = TEV_SLAB_DEFAULT_FINITE_ELEMENT;
  e.SetDouble(SlabF::FiniteElementWidth, element);
  int32_t counter = drawing_ ? drawing_->NamingCounter(TEV_NAME_SLAB) : 0;
  if (!name_ && drawing_) GetItemInt(TEV_IDC_SLAB_NAME, &counter);
  if (Refused()) return;

  for (size_t i = 0; i < colours_.size(); ++i) {
    int32_t colour = 0;
    colours_[i].GetColor(&colour);
    e.SetInt(kSlabColours[i].second, colour);
  }
  e.SetText(SlabF::Texture, SlabF::TextureSize, texture_.GetTexture());
  // The button sizes the font to its face; the label's text has a height
  // of its own, so only the face and style are taken.
  TevLogFont font = font_.m_font;
  TevLogFont before = e.Font(SlabF::SlabTextFont);
  font.height = before.height, font.width = before.width, font.escapement = before.escapement;
  e.SetFont(SlabF::SlabTextFont, font);
  DoDataExchange(true);
  e.SetByte(SlabF::RebarLineDisplay, rebarLines_);
  std::memcpy(s.Data(), edited.Data(), TevSlabSettings::kSize);

  if (name_) {
    std::string typed = TevUtf8Truncate(window.ItemText(TEV_IDC_SLAB_NAME), TEV_SLAB_NAME_TYPED_CHARS);
    TevUpperCase(typed);
    *name_ = TevUtf8Truncate(typed, TEV_ENTITY_ID_CHARS);
  } else if (drawing_) {
    drawing_->SetNamingCounter(TEV_NAME_SLAB, counter);
  }
  window.EndDialog(TEV_IDOK);
}
