#pragma once
// Registers the readers of the annotation and general drawing kinds, so
// that files holding them can be read, and the line entities as what the
// 2D transfer makes.
void TevRegisterAnnotationKinds();

// Registers the drawing modes of lines, arcs and circles with the mode
// factory.
void TevRegisterAnnotationModes();
