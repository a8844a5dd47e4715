#pragma once
// The frame as the CalculiX comparisons model it: shear deformation on, no torsion of beams or columns, every
// story of the project `height` high with no story loads, the equivalent
// static earthquake.
#include "model/program_settings.h"
#include "model/project.h"
#include "model/story.h"
#include "model/structural_settings.h"

inline void TevSetFrameAsCalculixHasIt(TevProject& project, double height) {
  TevStructSubView(TevSS(), TevStructSub::kMaterials).SetByte(TevMaterials::kAnalysisFlag265, 1);  // shear on
  TevStructSubView(TevSS(), TevStructSub::kBeam).SetByte(TevBeamDesign::kFlag76, 0);                // no beam torsion
  TevStructSubView(TevSS(), TevStructSub::kColumn).SetByte(TevColumnDesign::kFlag48, 0);  // nor column torsion
  for (int i = 0; i < project.StoryCount(); ++i) {
    project.GetStory(i)->SetHeight(height);
    for (double& p : project.GetStory(i)->parameters) p = 0;
  }
  project.UpdateElevations();
  project.analysisMethod = 0;
}
