#pragma once
// Registers the readers of the annotation and general drawing kinds, so
// that files holding them can be read.
void TevRegisterAnnotationKinds();
