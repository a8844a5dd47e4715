#pragma once
// Earthquake parameters that depend only on the seismic zone.

// Effective ground acceleration coefficient Ao of a seismic zone: 0.4, 0.3
// and 0.2 for zones 1 to 3, 0.1 for any other zone.
double TevSeismicZoneCoefficient(int zone);
