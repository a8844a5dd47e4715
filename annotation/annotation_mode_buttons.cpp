/*
 * Fills a mode's toolbar with seven fixed commands and, last, the settings command passed in.
 */
#include "annotation/annotation_mode_buttons.h"

#include "view/base_mode.h"

void TevAddAnnotationModeButtons(TEV_BASE_MODE& mode, int settingsCommand) {
  for (int command : {1213, 1097, 1096, 1244, 1172, 1110, 1101}) mode.AddModeButton(command);
  mode.AddModeButton(settingsCommand);
}
