/*
 * Holds the one service pointer, not owned here, that TevSetGlService swaps and TevGL returns.
 */
#include "platform/gl_context.h"

namespace {
TevGlService* currentGlService = nullptr;
}

TevGlService* TevGL() { return currentGlService; }

TevGlService* TevSetGlService(TevGlService* service) {
  TevGlService* previous = currentGlService;
  currentGlService = service;
  return previous;
}
