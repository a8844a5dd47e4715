#pragma once
// Makes the pieces the trim, extend and break tools leave of a line, arc
// or circle into line and arc entities in the look of the one they replace.
void TevInstallCurvePieces();
