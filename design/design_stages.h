#pragma once
// What the design installs in the analysis driver: the model check every
// analysis starts with, the story shear areas of the load stage, and the
// sections and strengths of the frame model. The other stages stay as
// they were installed.
void TevInstallDesignStages();
