#pragma once
// The commands of the roof modes, which each offers the others of.
enum : int {
  TEV_CMD_ROOF = 1095,
  TEV_CMD_ROOF_SETTINGS = 1151,
  TEV_CMD_ROOF_PLANE = 1174,
  TEV_CMD_ROOF_PLANE_SETTINGS = 1175,
  TEV_CMD_ROOF_SPLIT = 1182,
  TEV_ROOF_CURSOR = 24300,
};
