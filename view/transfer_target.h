#pragma once
// Where the 2D transfer of a drawing window puts what it draws: a line
// target over the new general drawing, made by the code that knows the
// entity kinds (annotation/ installs its line entities at program start),
// so that view/ stays below the kinds. With none installed the transfer is
// not available yet.
#include <functional>
#include <memory>

#include "view/line_target.h"

class TevDrawing;

// Makes the target that turns what the source window's drawing draws into
// entities of the new drawing.
using TevTransferTargetMaker = std::function<std::unique_ptr<TevLineTarget>(TevDrawing& target)>;
void TevSetTransferTarget(TevTransferTargetMaker maker);
// The installed maker; empty when none is.
const TevTransferTargetMaker& TevTransferTarget();
