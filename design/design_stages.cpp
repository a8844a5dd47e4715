#include "design/design_stages.h"

#include <utility>

#include "analysis/analysis_driver.h"
#include "design/model_check.h"

void TevInstallDesignStages() {
  TevAnalysisStages stages = TevInstallAnalysisStages({});
  stages.modelCheck = TevCheckProjectAnalysable;
  TevInstallAnalysisStages(std::move(stages));
}
