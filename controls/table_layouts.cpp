#include "controls/table_layouts.h"

#include <map>

#include "core/native_path.h"

namespace {

struct NoCase {
  bool operator()(const std::string& a, const std::string& b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return TevFoldCase(x) < TevFoldCase(y); });
  }
};

using Layouts = std::map<std::string, std::vector<TevTableColumn>, NoCase>;

TevTableColumn Column(const char* title, int width, TevCellKind kind, int maxChars = 0) {
  TevTableColumn column;
  column.title = title;
  column.width = width;
  column.kind = kind;
  column.maxChars = maxChars;
  return column;
}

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
    return built;
  }();
  return layouts;
}

}  // namespace

const std::vector<TevTableColumn>* TevFindTableLayout(const std::string& name) {
  const Layouts& layouts = AllLayouts();
  auto found = layouts.find(name);
  return found == layouts.end() ? nullptr : &found->second;
}

void TevRegisterTableLayout(const std::string& name, std::vector<TevTableColumn> columns) {
  AllLayouts()[name] = std::move(columns);
}
