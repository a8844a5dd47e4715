/*
 * Looks the coefficient up by zone; TevStory::BasementLoad scales a story's weight by it.
 */
#include "model/seismic.h"

double TevSeismicZoneCoefficient(int zone) {
  switch (zone) {
    case 1: return 0.4;
    case 2: return 0.3;
    case 3: return 0.2;
    default: return 0.1;
  }
}
