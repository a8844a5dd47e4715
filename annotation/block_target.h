#pragma once
// The generators' block target over a drawing: new blocks are made on it
// and, once built, take a handle and go to the tail of its entity list (no
// undo is recorded: the caller's edit finds them by their new handles).
// Blocks made and never appended are freed with the target.
#include <memory>
#include <vector>

#include "annotation/block_builder.h"

class TEV_BLOCK_ENTITY;
class TevDrawing;

class TevDrawingBlockTarget final : public TevBlockTarget {
 public:
  explicit TevDrawingBlockTarget(TevDrawing& drawing) : drawing_(drawing) {}
  ~TevDrawingBlockTarget() override;

  TevBlockBuilder& NewBlock() override;
  // A builder this target did not make, or appended already, is left alone.
  void Append(TevBlockBuilder& block) override;
  const std::vector<TEV_BLOCK_ENTITY*>& Appended() const { return appended_; }

 private:
  TevDrawing& drawing_;
  std::vector<std::unique_ptr<TEV_BLOCK_ENTITY>> blocks_;
  std::vector<TEV_BLOCK_ENTITY*> appended_;
};
