#pragma once
// The toolbar every annotation mode shows: the outside, inside and free
// dimensions, cross dimensioning, labels, level marks and section level
// marks, then the mode's own settings command.
class TEV_BASE_MODE;

void TevAddAnnotationModeButtons(TEV_BASE_MODE& mode, int settingsCommand);
