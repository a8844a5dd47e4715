/*
 * Keeps a map from layout name to column list, from which CTevTable::Attach takes the columns of a
 * control. The built-in layouts are made at the first lookup or registration, and registered ones
 * join or replace them in the same map. The small builder functions each make one kind of column,
 * so that a layout reads as a list of titles, widths and lengths.
 */
#include "controls/table_layouts.h"

#include <map>

#include "core/native_path.h"
#include "platform/dialog_units.h"

namespace {

// Orders names by their folded characters, so "turaxtab" and "TURAXTAB" are one key: a lookup
// finds either, and registering one replaces the other.
struct NoCase {
  bool operator()(const std::string& a, const std::string& b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return TevFoldCase(x) < TevFoldCase(y); });
  }
};

using Layouts = std::map<std::string, std::vector<TevTableColumn>, NoCase>;

// Takes the width in pixels as it stands; Text, Whole and Flag convert from dialog units before
// they call it.
TevTableColumn Column(const char* title, int width, TevCellKind kind, int maxChars = 0) {
  TevTableColumn column;
  column.title = title;
  column.width = width;
  column.kind = kind;
  column.maxChars = maxChars;
  return column;
}

// The declaration tables give widths in dialog units; columns flagged
// read-only show derived values.
enum : int { kEdit = 0, kShown = 1 };

// A cell can be edited unless kShown is passed, so a derived column must say so.
TevTableColumn Text(const char* title, int units, int maxChars, int access = kEdit) {
  TevTableColumn column = Column(title, TevDialogUnitsToPixelsX(units), TevCellKind::kText, maxChars);
  column.readOnly = access == kShown;
  return column;
}

TevTableColumn Whole(const char* title, int units, int maxChars, int access = kEdit) {
  TevTableColumn column = Column(title, TevDialogUnitsToPixelsX(units), TevCellKind::kNumber, maxChars);
  column.readOnly = access == kShown;
  return column;
}

// A member's size: no member is 0 wide or high, so the cell refuses 0 and
// texts rather than reading them as 0.
TevTableColumn Size(const char* title, int units, int maxChars) {
  // Made without an access argument, so a size can always be edited; the minimum then applies to
  // what is typed.
  TevTableColumn column = Whole(title, units, maxChars);
  column.minimum = 1;
  return column;
}

// The limit of 1 fits the texts of the two states, "+" and "-", which are one character each.
TevTableColumn Flag(const char* title, int units) {
  TevTableColumn column = Column(title, TevDialogUnitsToPixelsX(units), TevCellKind::kCheck, 1);
  column.flagTexts = {"+", "-"};
  return column;
}

// The declaration tables of a story's axes and members.
void AddDeclarationLayouts(Layouts& built) {
  // The order of the columns matters in all these lists: cells are addressed by column number, so
  // a column put in the middle shifts the numbers of those after it, and code that uses them must
  // follow.
  built["TURAXTAB"] = {Text("ADI", 40, 5), Whole("TİPİ", 20, 4, kShown), Text("X1", 70, 12),
                       Text("Y1", 70, 12), Text("X2", 70, 12), Text("Y2", 70, 12)};
  built["TURCLTAB"] = {Text("ADI", 32, 5),      Size("X BOY", 42, 4),   Size("Y BOY", 42, 4),
                       Text("Aks 1", 32, 8, kShown), Text("Aks 2", 32, 8, kShown),
                       Text("X Kaç", 42, 8),    Text("Y Kaç", 42, 8),   Flag("ÜST", 24),
                       Flag("ALT", 24),         Flag("SOL", 24),        Flag("SAĞ", 24),
                       Text("Kot", 32, 20),     Text("Üst Kot", 32, 20), Flag("DNS", 20)};
  // H is an unsigned whole number; 4 characters as B, since two would keep
  // beams of a metre and more from being typed.
  built["TURBETAB"] = {Text("Adı", 56, 10),         Text("Aks", 36, 5, kShown),  Text("Delta", 46, 8),
                       Text("SOL", 36, 5, kShown),  Text("SAĞ", 36, 5, kShown),  Size("B", 36, 4),
                       Size("H", 36, 4),            Whole("tevNorva D.", 50, 4, kShown),
                       Text("Duvar", 50, 12),       Text("Konsol", 50, 10)};
  built["TURCBTAB"] = {Text("ADI", 40, 5),         Text("AKS", 30, 5, kShown), Text("DELTA", 50, 8),
                       Text("SOL", 50, 8, kShown), Text("SAĞ", 50, 8, kShown), Size("B", 50, 4),
                       Size("H", 50, 4)};
  // B and H have the minimum of 1, but the six heights and counts after them are plain whole
  // numbers, with no minimum set here.
  built["TURFOTAB"] = {Text("ADI", 26, 5),         Text("AKS", 26, 5, kShown), Text("Delta", 30, 8),
                       Text("SOL", 30, 8, kShown), Text("SAĞ", 30, 8, kShown), Size("B", 30, 4),
                       Size("H", 30, 4),           Whole("ÜST H1", 36, 4),    Whole("ÜST H2", 36, 4),
                       Whole("ALT H1", 36, 4),     Whole("ALT H2", 36, 4),    Whole("ÜSTAMP", 36, 4),
                       Whole("ALTAMP", 36, 4)};
  built["TURSFTAB"] = {Text("ADI", 30, 5),          Text("KOLON", 40, 5, kShown),
                       Size("X Boy", 50, 4),        Size("Y Boy", 50, 4),
                       Text("X Kaç", 50, 8),        Text("Y Kaç", 50, 8),
                       Whole("Kolon Yan. H.", 56, 4), Whole("Kenarda H.", 56, 4)};
}

// The map is a local static, built once at the first call, so code that registers a layout during
// program start finds it ready. The reference is writable because TevRegisterTableLayout changes
// the same map. FASTCOPY and TURDEFAX give their widths in pixels, while AddDeclarationLayouts
// converts dialog units, once, at that first call.
Layouts& AllLayouts() {
  static Layouts layouts = [] {
    Layouts built;
    // The fast copy of stories: a name and whether to copy it.
    built["FASTCOPY"] = {Column("Kat Adı", 160, TevCellKind::kText, 20),
                         Column("Kopyala", 60, TevCellKind::kCheck)};
    // The axis definition row.
    built["TURDEFAX"] = {Column("ADI", 50, TevCellKind::kText, 10),
                         Column("ÖTELE", 50, TevCellKind::kText),
                         Column("DELTA", 50, TevCellKind::kText),
                         Column("TİPİ", 40, TevCellKind::kNumber),
                         Column("X1", 60, TevCellKind::kText),
                         Column("Y1", 60, TevCellKind::kText),
                         Column("X2", 60, TevCellKind::kText),
                         Column("Y2", 60, TevCellKind::kText)};
    AddDeclarationLayouts(built);
    return built;
  }();
  return layouts;
}

}  // namespace

// The pointer leads into the map itself and the caller doesn't own it. It stays valid when other
// names are added, since a map doesn't move its entries, but registering the same name again
// changes the columns behind it.
const std::vector<TevTableColumn>* TevFindTableLayout(const std::string& name) {
  const Layouts& layouts = AllLayouts();
  auto found = layouts.find(name);
  return found == layouts.end() ? nullptr : &found->second;
}

void TevRegisterTableLayout(const std::string& name, std::vector<TevTableColumn> columns) {
  // Indexing makes an empty entry for a new name, and the assignment then fills it or replaces the
  // old columns, so the last registration wins.
  AllLayouts()[name] = std::move(columns);
}
