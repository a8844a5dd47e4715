/*
 * Moves the section settings between the general settings and the dialog's controls. Constant
 * tables pair controls with settings fields, and opening and OK loop over the same tables, so a
 * row added there is both shown and stored. Opening fills the controls from a view of the live
 * settings. OK gathers everything into a copy and writes it back in one piece, once no number box
 * has been refused. The pattern buttons hold their own choice in between, so the picker's result
 * reaches the settings only through OK.
 */
#include "scene/section_dialog.h"

#include <cstring>
#include <iterator>
#include <string>

#include "controls/pattern_select_dialog.h"
#include "core/control_helpers.h"
#include "core/file_search.h"
#include "core/utf8_text.h"
#include "model/general_settings.h"
#include "model/program_settings.h"

namespace section_dialog {
namespace {

using SectionFields = TevSectionSettings;

// The number boxes: control, field, characters taken, zero refused.
struct NumberBox {
  int id;
  size_t field;
  const char* chars;
  bool refuseZero;
};
// Row i drives edits_[i], an array of 4 in the header, so a new row needs a larger array there.
// The first three are sizes and refuse zero; the level may lie below zero, hence the signed
// characters.
constexpr NumberBox kNumbers[] = {
    {TEV_IDC_SECTION_TEXT_HEIGHT, SectionFields::TextHeight, TEV_CHARS_UNSIGNED, true},
    {TEV_IDC_SECTION_MARKER_SIZE, SectionFields::MarkerHeight, TEV_CHARS_UNSIGNED, true},
    {TEV_IDC_SECTION_FAR_DISTANCE, SectionFields::FarDistance, TEV_CHARS_UNSIGNED, true},
    {TEV_IDC_SECTION_TEXT_LEVEL, SectionFields::TextLevel, TEV_CHARS_SIGNED, false},
};

// A control and the settings field it edits. The type of the field is not recorded here; the loop
// over each table decides it: a byte for switches, an integer for colours and patterns, a text for
// styles.
struct Field {
  int id;
  size_t field;
};
// Row i shares its index with switches_[i], which has 14 places for these 14 rows; the two must
// grow together.
constexpr Field kSwitches[] = {
    {TEV_IDC_SECTION_DRAW_LINE, SectionFields::SectionLineDrawn},
    {TEV_IDC_SECTION_SELECTED_ONLY, SectionFields::SelectedOnly},
    {TEV_IDC_SECTION_WALLS, SectionFields::Walls},
    {TEV_IDC_SECTION_ROOFS, SectionFields::Roofs},
    {TEV_IDC_SECTION_STAIRS, SectionFields::Stairs},
    {TEV_IDC_SECTION_FOUNDATIONS, SectionFields::Foundations},
    {TEV_IDC_SECTION_STRUCTURAL_SLABS, SectionFields::StructuralSlabs},
    {TEV_IDC_SECTION_ARCHITECTURAL_SLABS, SectionFields::ArchitecturalSlabs},
    {TEV_IDC_SECTION_BEAMS, SectionFields::Beams},
    {TEV_IDC_SECTION_COLUMNS, SectionFields::Columns},
    {TEV_IDC_SECTION_LIBRARY, SectionFields::LibraryObjects},
    {TEV_IDC_SECTION_HATCH_WALLS, SectionFields::WallsHatched},
    {TEV_IDC_SECTION_HATCH_ROOFS, SectionFields::RoofsHatched},
    {TEV_IDC_SECTION_HATCH_CONCRETE, SectionFields::ConcreteHatched},
};
// The 10 rows match the 10 places of colours_ by index.
constexpr Field kColours[] = {
    {TEV_IDC_SECTION_CUT_COLOR, SectionFields::CutColor},
    {TEV_IDC_SECTION_VISIBLE_COLOR, SectionFields::VisibleColor},
    {TEV_IDC_SECTION_FAR_COLOR, SectionFields::FarColor},
    {TEV_IDC_SECTION_CUT_DIO_COLOR, SectionFields::CutDioColor},
    {TEV_IDC_SECTION_VISIBLE_DIO_COLOR, SectionFields::VisibleDioColor},
    {TEV_IDC_SECTION_CONCRETE_HATCH_COLOR, SectionFields::ConcreteHatchColor},
    {TEV_IDC_SECTION_WALL_HATCH_COLOR, SectionFields::WallHatchColor},
    {TEV_IDC_SECTION_ROOF_HATCH_COLOR, SectionFields::RoofHatchColor},
    {TEV_IDC_SECTION_LINE_COLOR, SectionFields::SectionColor},
    {TEV_IDC_SECTION_TEXT_COLOR, SectionFields::TextColor},
};
// Concrete, wall, roof: the pattern button and its field.
constexpr Field kPatterns[] = {
    {TEV_IDC_SECTION_CONCRETE_PATTERN, SectionFields::ConcretePattern},
    {TEV_IDC_SECTION_WALL_PATTERN, SectionFields::WallPattern},
    {TEV_IDC_SECTION_ROOF_PATTERN, SectionFields::RoofPattern},
};
// This table has no member array beside it: the combo boxes are looked up by id each time they are
// needed.
constexpr Field kStyles[] = {
    {TEV_IDC_SECTION_CONCRETE_STYLE, SectionFields::ConcreteStyle},
    {TEV_IDC_SECTION_WALL_STYLE, SectionFields::WallStyle},
    {TEV_IDC_SECTION_ROOF_STYLE, SectionFields::RoofStyle},
};

// A group of radio buttons and the value each stands for.
struct Radio {
  int id;
  int32_t value;
};
// These values are written to the hatch kind bytes of the settings, which the section generator
// reads back to decide how a cut area is hatched.
constexpr int32_t kVector = 22, kBitmap = 23;
constexpr Radio kStories[] = {{TEV_IDC_SECTION_WHOLE_PROJECT, 1}, {TEV_IDC_SECTION_ACTIVE_STORY, 0}};
constexpr Radio kMarkers[] = {
    {TEV_IDC_SECTION_MARKER_TICK, 0}, {TEV_IDC_SECTION_MARKER_ARROW, 1}, {TEV_IDC_SECTION_MARKER_FILLED, 2}};
constexpr Radio kConcreteKinds[] = {{TEV_IDC_SECTION_CONCRETE_VECTOR, kVector}, {TEV_IDC_SECTION_CONCRETE_BITMAP, kBitmap}};
constexpr Radio kWallKinds[] = {{TEV_IDC_SECTION_WALL_VECTOR, kVector}, {TEV_IDC_SECTION_WALL_BITMAP, kBitmap}};
constexpr Radio kRoofKinds[] = {{TEV_IDC_SECTION_ROOF_VECTOR, kVector}, {TEV_IDC_SECTION_ROOF_BITMAP, kBitmap}};

// Given to the picker and to the buttons alike, so both show a pattern with the same colours.
constexpr int32_t kPickerColour = 500, kPickerBackground = 7;
// Limits counted in characters and applied to the chosen entry; SetText is given the size of the
// field as well.
constexpr size_t kLineTypeChars = 25, kStyleChars = 50;

template <size_t N>
void ShowRadio(TevDialogWindow& window, const Radio (&group)[N], int32_t value) {
  // A stored value that no button stands for leaves the whole group unchecked, and ReadRadio then
  // hands that value back on OK. A marker form of 5, for instance, checks none of 0, 1 and 2 and
  // is stored as 5 again.
  for (const Radio& r : group) window.SetCheck(r.id, r.value == value ? TEV_BST_CHECKED : TEV_BST_UNCHECKED);
}

// The value of the checked button; kept when none is.
template <size_t N>
int32_t ReadRadio(TevDialogWindow& window, const Radio (&group)[N], int32_t kept) {
  for (const Radio& r : group)
    if (window.CheckState(r.id) == TEV_BST_CHECKED) return r.value;
  return kept;
}


// The chosen entry of a combo, at most maxChars long; the text kept when
// nothing is chosen (a stored name the folder does not hold stays).
std::string ComboChoice(TevDialogWindow& window, int id, const std::string& kept, size_t maxChars) {
  TevComboBox* combo = window.ComboBox(id);
  // A missing combo box counts as no choice too.
  if (!combo || combo->GetCurSel() < 0) return kept;
  return TevUtf8Truncate(combo->GetText(combo->GetCurSel()), maxChars);
}

void SelectInCombo(TevDialogWindow& window, int id, const std::string& text) {
  // The search compares whole entries from the top of the list (-1), so the list has to be filled
  // before this is called.
  if (TevComboBox* combo = window.ComboBox(id)) combo->SetCurSel(combo->FindStringExact(-1, text));
}

}  // namespace
}  // namespace section_dialog

// A static inside the function lives as long as the program, so the page outlasts the dialog
// object but not a restart. It is returned by reference so that the tab control can be given the
// variable itself.
int32_t& CTevSectionDialog::SelectedTab() {
  static int32_t selected = 0;
  return selected;
}

CTevSectionDialog::CTevSectionDialog(TevWindowHandle parent) : CTevDialog(parent, TEV_DLG_SECTION) {}

CTevSectionDialog::~CTevSectionDialog() = default;

// Carries only the check boxes, between switches_ and the controls; the other controls are handled
// directly in OnInitDialog and OnOK. The settings are not touched here, so switches_ is filled
// before a load and copied out after a save.
void CTevSectionDialog::DoDataExchange(bool save) {
  using namespace section_dialog;
  for (size_t i = 0; i < std::size(kSwitches); ++i) DdxCheckByte(save, kSwitches[i].id, &switches_[i]);
}

void CTevSectionDialog::OnInitDialog(TevDialogWindow& window) {
  using namespace section_dialog;
  TevByteView s = TevGS().Section();
  // Filled before the base class runs, so that a load of the check boxes made from there finds the
  // stored values. Any nonzero byte counts as on and becomes 1.
  for (size_t i = 0; i < std::size(kSwitches); ++i) switches_[i] = s.Byte(kSwitches[i].field) != 0 ? 1 : 0;
  CTevDialog::OnInitDialog(window);
  window.LimitText(TEV_IDC_SECTION_NAME, static_cast<int>(TEV_SECTION_NAME_CHARS));
  window.LimitText(TEV_IDC_SECTION_DESIGNATION, static_cast<int>(TEV_SECTION_NAME_CHARS));
  window.SetItemText(TEV_IDC_SECTION_NAME, s.Text(SectionFields::Name, SectionFields::NameSize));
  window.SetItemText(TEV_IDC_SECTION_DESIGNATION, s.Text(SectionFields::Description, SectionFields::DescriptionSize));
  for (size_t i = 0; i < std::size(kNumbers); ++i) {
    // The character set only limits what can be typed; zero and the range are checked when OnOK
    // reads the box.
    edits_[i].SubclassWithCharSet(window, kNumbers[i].id, kNumbers[i].chars);
    SetItemDouble(kNumbers[i].id, s.Double(kNumbers[i].field));
  }
  for (size_t i = 0; i < std::size(kColours); ++i) {
    colours_[i].AttachToDlgItem(window, kColours[i].id);
    colours_[i].SetColor(s.Int(kColours[i].field));
  }
  font_.Attach(window, TEV_IDC_SECTION_FONT);
  font_.m_font = s.Font(SectionFields::TextFont);
  ShowRadio(window, kStories, s.Flag(SectionFields::WholeProject) ? 1 : 0);
  ShowRadio(window, kMarkers, s.Int(SectionFields::MarkerForm));
  ShowRadio(window, kConcreteKinds, s.Byte(SectionFields::ConcreteHatchKind));
  ShowRadio(window, kWallKinds, s.Byte(SectionFields::WallHatchKind));
  ShowRadio(window, kRoofKinds, s.Byte(SectionFields::RoofHatchKind));
  // Each list is filled before the stored name is looked up in it; in the other order there would
  // be nothing to find.
  if (TevComboBox* types = window.ComboBox(TEV_IDC_SECTION_LINE_TYPE)) TevFillLineTypeCombo(*types);
  SelectInCombo(window, TEV_IDC_SECTION_LINE_TYPE, s.Text(SectionFields::LineType, SectionFields::LineTypeSize));
  for (const Field& style : kStyles) {
    if (TevComboBox* combo = window.ComboBox(style.id)) TevFillFileCombo(*combo, "\\HATCH\\*.sty");
    SelectInCombo(window, style.id, s.Text(style.field, SectionFields::StyleSize));
  }
  for (size_t i = 0; i < std::size(kPatterns); ++i) {
    patterns_[i].Attach(window, kPatterns[i].id);
    patterns_[i].Set(s.Int(kPatterns[i].field), kPickerColour, kPickerBackground);
  }
  tabs_.Attach(window, TEV_IDC_TAB_STRIP, &SelectedTab());
}

void CTevSectionDialog::OnCommand(TevDialogWindow& window, int id, int notification) {
  using namespace section_dialog;
  if (notification == TEV_BN_CLICKED) {
    // The first group that reports the button as its own ends the handling, so the later groups
    // and the base class do not see that click.
    if (TevCheckRadioAlone(window, kStories, id) || TevCheckRadioAlone(window, kMarkers, id) ||
        TevCheckRadioAlone(window, kConcreteKinds, id) || TevCheckRadioAlone(window, kWallKinds, id) ||
        TevCheckRadioAlone(window, kRoofKinds, id))
      return;
    if (id == TEV_IDC_SECTION_CONCRETE_PATTERN) return OnConcreteHatch(window);
    if (id == TEV_IDC_SECTION_WALL_PATTERN) return OnWallHatch(window);
    if (id == TEV_IDC_SECTION_ROOF_PATTERN) return OnRoofHatch(window);
  }
  CTevDialog::OnCommand(window, id, notification);
}

// The shared body of the three hatch buttons. The picker starts from the button's present pattern;
// after Cancel that pattern stays. The button is redrawn in both cases.
void CTevSectionDialog::ChoosePattern(TevDialogWindow& window, CTevPatternButton& button, int id) {
  using namespace section_dialog;
  CTevPatternSelectionDlg picker(window.Handle(), false);
  picker.colour = kPickerColour;
  picker.background = kPickerBackground;
  picker.pattern = button.Pattern();
  if (picker.RunModal() == TEV_IDOK) button.Set(picker.pattern, kPickerColour, kPickerBackground);
  window.RedrawItem(id);
}

void CTevSectionDialog::OnConcreteHatch(TevDialogWindow& window) {
  // The index follows the row order of kPatterns: 0 concrete, 1 wall, 2 roof. OnInitDialog and
  // OnOK rely on the same order.
  ChoosePattern(window, patterns_[0], TEV_IDC_SECTION_CONCRETE_PATTERN);
}
void CTevSectionDialog::OnWallHatch(TevDialogWindow& window) {
  ChoosePattern(window, patterns_[1], TEV_IDC_SECTION_WALL_PATTERN);
}
void CTevSectionDialog::OnRoofHatch(TevDialogWindow& window) {
  ChoosePattern(window, patterns_[2], TEV_IDC_SECTION_ROOF_PATTERN);
}

void CTevSectionDialog::OnOK(TevDialogWindow& window) {
  using namespace section_dialog;
  // Read into a copy first: a refused box leaves the settings as they were.
  TevByteView s = TevGS().Section();
  TevSectionSettings edited;
  // The whole block is copied, so fields without a control here, such as the line angle and the
  // side flag, pass through unchanged.
  std::memcpy(edited.Data(), s.Data(), SectionFields::kSize);
  TevByteView e = edited.View();
  for (const NumberBox& box : kNumbers) {
    double value = e.Double(box.field);
    // The sizes keep their value on zero; the label's level is any number.
    GetItemDouble(box.id, &value, box.refuseZero, box.refuseZero ? TevSizeRange() : TevNumberRange{});
    e.SetDouble(box.field, value);
  }
  // The test comes after the loop, so all four boxes have been read by then. Returning without
  // EndDialog keeps the dialog open for a correction.
  if (Refused()) return;
  // The field holds 55 bytes: a long Turkish name is cut there too, at a
  // character boundary.
  e.SetText(SectionFields::Name, SectionFields::NameSize, TevUtf8Truncate(window.ItemText(TEV_IDC_SECTION_NAME), TEV_SECTION_NAME_CHARS));
  e.SetText(SectionFields::Description, SectionFields::DescriptionSize,
            TevUtf8Truncate(window.ItemText(TEV_IDC_SECTION_DESIGNATION), TEV_SECTION_NAME_CHARS));
  for (size_t i = 0; i < std::size(kColours); ++i) {
    // Preset with the stored colour, so the field keeps it if the button leaves the variable
    // alone.
    int32_t colour = e.Int(kColours[i].field);
    colours_[i].GetColor(&colour);
    e.SetInt(kColours[i].field, colour);
  }
  e.SetFont(SectionFields::TextFont, font_.m_font);
  e.SetFlag(SectionFields::WholeProject, ReadRadio(window, kStories, e.Flag(SectionFields::WholeProject) ? 1 : 0) != 0);
  e.SetInt(SectionFields::MarkerForm, ReadRadio(window, kMarkers, e.Int(SectionFields::MarkerForm)));
  e.SetByte(SectionFields::ConcreteHatchKind, ReadRadio(window, kConcreteKinds, e.Byte(SectionFields::ConcreteHatchKind)));
  e.SetByte(SectionFields::WallHatchKind, ReadRadio(window, kWallKinds, e.Byte(SectionFields::WallHatchKind)));
  e.SetByte(SectionFields::RoofHatchKind, ReadRadio(window, kRoofKinds, e.Byte(SectionFields::RoofHatchKind)));
  e.SetText(SectionFields::LineType, SectionFields::LineTypeSize,
            ComboChoice(window, TEV_IDC_SECTION_LINE_TYPE, e.Text(SectionFields::LineType, SectionFields::LineTypeSize), kLineTypeChars));
  for (const Field& style : kStyles)
    e.SetText(style.field, SectionFields::StyleSize, ComboChoice(window, style.id, e.Text(style.field, SectionFields::StyleSize), kStyleChars));
  for (size_t i = 0; i < std::size(kPatterns); ++i) e.SetInt(kPatterns[i].field, patterns_[i].Pattern());
  // Brings the check boxes into switches_. It has to run before the next loop, which would
  // otherwise store the values from the opening of the dialog.
  DoDataExchange(true);
  for (size_t i = 0; i < std::size(kSwitches); ++i) e.SetByte(kSwitches[i].field, switches_[i]);
  // The only write to the live settings in this dialog, made just before it closes with OK.
  std::memcpy(s.Data(), edited.Data(), SectionFields::kSize);
  window.EndDialog(TEV_IDOK);
}

bool TevRunSectionDialog(TevWindowHandle parent) {
  CTevSectionDialog dialog(parent);
  return dialog.RunModal() == TEV_IDOK;
}
