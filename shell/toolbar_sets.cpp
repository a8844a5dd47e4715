/*
 * Builds the button lists of the toolbars from short tables of numbers, in which the sign tells a
 * command from a gap. Entries turns each number into a gadget, and the two public list functions
 * only choose the table.
 */
#include "shell/toolbar_sets.h"

#include <initializer_list>

namespace {

// A positive number is a command, a negative one a separator of that width.
std::vector<TEV_GADGET> Entries(std::initializer_list<int> list) {
  std::vector<TEV_GADGET> entries;
  // So 1034 becomes a button with image 34, and -4 a separator 4 wide.
  for (int value : list)
    entries.push_back(value > 0 ? TevButtonGadget(value) : TevSeparatorGadget(-value));
  return entries;
}

}  // namespace

TEV_GADGET TevButtonGadget(int command) { return {command, TEV_GADGET_BUTTON, command - 1000}; }

// The third field holds the width here, where a button has its image number; command 0 marks no
// command.
TEV_GADGET TevSeparatorGadget(int width) { return {0, TEV_GADGET_SEPARATOR, width}; }

std::vector<TEV_GADGET> TevStandardToolbarEntries() {
  return Entries({1034, 1035, -2, 1126, -4, 1007, 1009, 1008, 1011, -4, 1171, 1124, 1216, 1217,
                  -6, 1014, -4, 1021, 1020, 1022, 1081, 1082, -4, 1088, 1089, 1091, 1062, -4,
                  1186, 1187, -4, 1214, 1094, -4, 1120, 1119, 1316});
}

std::vector<TEV_GADGET> TevButtonSetEntries(int set) {
  switch (set) {
    case TEV_SET_NO_PROJECT: return Entries({1067, 1068});
    case TEV_SET_STORY_PLAN:
      return Entries({1043, 1053, 1041, 1215, 1090, 1212, 1078, 1096, 1073, 1095, 1099, 1105,
                      1114, -12});
    case TEV_SET_GENERAL_DRAWING:
      return Entries({1051, -6, 1012, 1002, 1005, 1006, 1096, 1073, 1105, -6, 1029, 1028, 1207,
                      1208, 1176, 1183, 1227, 1304, 1311, 1312, 1313, -12});
    case TEV_SET_PICTURE: return Entries({1144});
    // The sets without buttons and numbers out of range both end here.
    default: return {};
  }
}
