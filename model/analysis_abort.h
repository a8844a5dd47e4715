#pragma once
// The program's analysis abort flag: an analysis that cannot go on (a slab
// that cannot be meshed) sets it, and the load stage stops after the story
// it was working on. The full run and the load stage clear it at their
// start.
void TevSetAnalysisAbort(bool on);
bool TevAnalysisAborted();
