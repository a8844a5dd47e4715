#pragma once
// Continuous foundations draw the steps where their neighbours' levels
// differ; the story regeneration asks every such foundation to rebuild
// them once the joins at the nodes are made, before the trims.
class TevFoundationSteps {
 public:
  virtual ~TevFoundationSteps() = default;
  virtual void BuildStepLines() = 0;
};
