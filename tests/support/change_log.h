#pragma once
// A listener of a drawing's change event that keeps every change it
// hears, for tests that count events and read what they named. It listens
// from its making to its end; the drawing must outlive it.
#include <ostream>
#include <vector>

#include "model/drawing.h"
#include "model/drawing_change.h"

// Causes print by name in test failures.
inline void PrintTo(TevChangeCause cause, std::ostream* out) {
  static const char* const kNames[] = {"commit", "cancel", "undo", "redo", "regeneration", "interim"};
  *out << kNames[static_cast<int>(cause)];
}

class TevChangeLog final : public TevDrawingListener {
 public:
  explicit TevChangeLog(TevDrawing& drawing) : drawing_(drawing) { drawing_.AddListener(this); }
  ~TevChangeLog() { drawing_.RemoveListener(this); }
  TevChangeLog(const TevChangeLog&) = delete;
  TevChangeLog& operator=(const TevChangeLog&) = delete;

  void OnDrawingChanged(const TevDrawingChange& change) override { changes.push_back(change); }

  std::vector<TevChangeCause> Causes() const {
    std::vector<TevChangeCause> causes;
    for (const TevDrawingChange& change : changes) causes.push_back(change.cause);
    return causes;
  }

  std::vector<TevDrawingChange> changes;

 private:
  TevDrawing& drawing_;
};
