#pragma once
// What the earthquake-code checks share: the stories of the run (the top
// first) with their drawings, the structural settings of the run, the
// story above and below a member's, and the project's two earthquake-design
// switches.
#include <memory>
#include <vector>

#include "analysis/analysis_context.h"
#include "model/structural_settings.h"

class TEV_BEAM_ENTITY;
class TEV_COLUMN_ENTITY;
class TEV_ENTITY;
class TevDrawing;
class TevProject;

// The title of the check windows: "Deprem yönetmeliği kontrolleri".
constexpr int TEV_STR_QUAKE_CHECKS_TITLE = 24460;

// Both switches are 1 (the default): the checks run.
bool TevEarthquakeDesignOn(const TevProject& project);

struct TevCheckStories {
  const TevProject& project;
  const std::vector<TevStoryDrawing>& stories;
  const TevStructSettings& settings;

  // The place of the story whose drawing it is; -1 for none.
  int IndexOf(const TevDrawing* drawing) const;
  // The drawing of the story above (the previous one) or below; null at
  // the ends or for a story without a drawing.
  TevDrawing* Above(const TevDrawing* drawing) const;
  TevDrawing* Below(const TevDrawing* drawing) const;
  // The height of the drawing's story (the default height for none).
  double HeightOf(const TevDrawing* drawing) const;
  const char* NameOf(const TevDrawing* drawing) const;
};

// The column a panel stands for in the checks, made in the panel's
// drawing but never added to it.
struct TevPanelColumn {
  TevPanelColumn(const TevCheckStories& scope, const TEV_BEAM_ENTITY& panel);
  ~TevPanelColumn();
  TEV_COLUMN_ENTITY& operator*() const { return *column; }
  TEV_COLUMN_ENTITY* operator->() const { return column.get(); }
  std::unique_ptr<TEV_COLUMN_ENTITY> column;
};

// A panel (subtype 17) of the beam record.
const TEV_BEAM_ENTITY* TevAsPanel(const TEV_ENTITY& entity);
TEV_BEAM_ENTITY* TevAsPanel(TEV_ENTITY& entity);
