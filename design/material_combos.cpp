/*
 * Fills, reads and selects the concrete and steel class lists through two tables of class numbers,
 * whose order is the order of the list and whose first entry is the fallback for reading. The
 * names come from the material tables, so a number added here needs an entry there.
 */
#include "design/material_combos.h"

#include "design/materials.h"

namespace {

constexpr int kConcreteClasses[] = {14, 16, 20, 25, 30, 35, 40, 45, 50};
constexpr int kSteelClasses[] = {220, 420, 500};

template <size_t N>
int ReadClass(const TevClassList& list, const int (&classes)[N], const char* (*name)(int)) {
  const std::string text = list.Text().substr(0, 255);
  for (int number : classes)
    if (text == name(number)) return number;
  return classes[0];
}

// An empty name, given for an unknown number, would match the start of any entry, so no search is
// made.
void SelectClass(TevClassList& list, const char* name) {
  if (*name) list.SelectString(name);
}

}  // namespace

void TevFillConcreteCombo(TevClassList& list) {
  for (int number : kConcreteClasses) list.AddString(TevConcreteClassName(number));
}

int TevReadConcreteCombo(const TevClassList& list) {
  return ReadClass(list, kConcreteClasses, TevConcreteClassName);
}

void TevSelectConcreteCombo(TevClassList& list, int classNumber) {
  SelectClass(list, TevConcreteClassName(classNumber));
}

void TevFillSteelCombo(TevClassList& list) {
  for (int number : kSteelClasses) list.AddString(TevSteelClassName(number));
}

int TevReadSteelCombo(const TevClassList& list) { return ReadClass(list, kSteelClasses, TevSteelClassName); }

void TevSelectSteelCombo(TevClassList& list, int classNumber) { SelectClass(list, TevSteelClassName(classNumber)); }
