#include "elements/slab_analysis.h"

#include <utility>

#include "core/prompt_line.h"
#include "elements/slab_entity.h"

namespace {

TevSlabAnalyses& InstalledSlabAnalyses() {
  static TevSlabAnalyses analyses;
  return analyses;
}

}  // namespace

TevSlabAnalyses TevInstallSlabAnalyses(TevSlabAnalyses analyses) {
  return std::exchange(InstalledSlabAnalyses(), std::move(analyses));
}

TEV_SLAB_ENTITY::AnalysisOutcome TEV_SLAB_ENTITY::Analyse() {
  // An architectural slab carries nothing; a raft always does.
  if (!IsStructural()) return AnalysisOutcome::Nothing;
  bool ribs = constructionType == TEV_SLAB_RIBBED || constructionType == TEV_SLAB_WAFFLE;
  const TevSlabAnalyses& installed = InstalledSlabAnalyses();
  // A copy: an analysis may install others while it runs.
  std::function<void(TEV_SLAB_ENTITY&)> run = ribs ? installed.ribGrid : installed.plate;
  if (!run) {
    TevShowPrompt(TEV_STR_SLAB_ANALYSIS_MISSING);
    return AnalysisOutcome::NotAvailable;
  }
  run(*this);
  return ribs ? AnalysisOutcome::RibGrid : AnalysisOutcome::Plate;
}
