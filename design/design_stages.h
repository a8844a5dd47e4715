#pragma once
// What the design installs in the analysis driver: the model check every
// analysis starts with. The other stages stay as they were installed.
void TevInstallDesignStages();
