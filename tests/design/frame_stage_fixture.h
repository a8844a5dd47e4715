#pragma once
// The frame stage as the driver runs it, on the stories of a
// StoryFixture (every story 3 m high, no story loads, the equivalent
// static earthquake), with its settings put back afterwards.
#include <vector>

#include "analysis/analysis_context.h"
#include "design/frame_sections.h"
#include "model/fixed_answers.h"
#include "model/program_settings.h"
#include "model/story.h"
#include "model/structural_settings.h"
#include "stages/design_stages.h"
#include "stages/frame_builder.h"
#include "tests/structure/story_fixture.h"

class TevFrameStageFixture : public StoryFixture {
 protected:
  TevFrameStageFixture() : settings_(TevSS()) {
    TevBuildStructSettings(TevSS());
    for (int i = 0; i < 3; ++i) {
      Story(i).SetHeight(3);
      for (double& p : Story(i).parameters) p = 0;
    }
    project_.UpdateElevations();
    project_.analysisMethod = 0;
  }
  ~TevFrameStageFixture() override { TevSS() = settings_; }

  // A 30 x 60 beam fixed at both ends carrying a wall of 1500 kg/m.
  TEV_BEAM_ENTITY* FrameBeam(double x0, double y0, double x1, double y1, int story = 1) {
    TEV_BEAM_ENTITY* beam = Beam(x0, y0, x1, y1, story);
    beam->thickness = 0.3, beam->delta = 0.15, beam->height = 0.6;
    beam->gammaI = beam->gammaJ = 1;
    beam->wallLoad = 1500;
    beam->RebuildOutline();
    return beam;
  }

  // The beams' fixed-end values, then the frame stage without its check.
  void RunFrameStage(const std::vector<TevStoryDrawing>& stories) {
    TevSilentProgress progress;
    TevOpenStoryDrawings drawings;
    TevAnalysisContext context{project_, answers_, progress, drawings, TevSS()};
    TevComputeBeamFixedEndForces(stories, TevDesignFrameSections(TevSS()), TevSS());
    TevRunFrameAnalysis(context, stories, false);
  }

  TevStructSettings settings_;
  TevFixedAnswers answers_;
};
