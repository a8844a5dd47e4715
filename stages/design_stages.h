#pragma once
// What the design installs in the analysis driver: the model check every
// analysis starts with and the input check of the stages run without it,
// the story shear areas of the load stage, the sections and strengths of
// the frame model, and the frame stage with its continuity pass once the
// solution is known to be stored and the member design after the end
// forces, and the foundation stage (design/foundation_stage.h). The other
// stages stay as they were installed.
void TevInstallDesignStages();
