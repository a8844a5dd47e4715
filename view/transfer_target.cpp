/*
 * Keeps the one installed maker of transfer targets, which a later installation replaces.
 */
#include "view/transfer_target.h"

namespace {

// The function-local static is built on first use, so a maker can be installed during program
// start whatever the order of static initialisation.
TevTransferTargetMaker& InstalledTransferTarget() {
  static TevTransferTargetMaker maker;
  return maker;
}

}  // namespace

void TevSetTransferTarget(TevTransferTargetMaker maker) { InstalledTransferTarget() = std::move(maker); }

const TevTransferTargetMaker& TevTransferTarget() { return InstalledTransferTarget(); }
