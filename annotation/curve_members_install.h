#pragma once
// Makes the drawing window's conversion of selected arcs and circles into
// walls, beams or panels work on the arc and circle entities.
void TevInstallCurveToMembers();
