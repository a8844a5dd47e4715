#include "model/structural_kind.h"

#include <cmath>
#include <map>
#include <utility>

#include "core/geo_tolerance.h"
#include "model/entity.h"
#include "model/entity_types.h"

namespace {

std::map<int, TevStructuralClassifier>& Classifiers() {
  static std::map<int, TevStructuralClassifier> classifiers;
  return classifiers;
}

TevChainWalker& Walker() {
  static TevChainWalker walker;
  return walker;
}

}  // namespace

void TevRegisterStructuralClassifier(int typeCode, TevStructuralClassifier classify) {
  Classifiers()[typeCode] = std::move(classify);
}

int TevStructuralKind(const TEV_ENTITY& entity) {
  auto found = Classifiers().find(entity.typeCode);
  return found == Classifiers().end() ? entity.typeCode : found->second(entity);
}

void TevSetChainWalker(TevChainWalker walker) { Walker() = std::move(walker); }

TevChainEnds TevMemberChainEnds(const TEV_ENTITY& member) {
  if (Walker()) {
    TevChainEnds ends = Walker()(member);
    if (ends.first && ends.last) return ends;
  }
  return {&member, &member};
}

double TevChainLength(const TEV_ENTITY& member) {
  TevChainEnds ends = TevMemberChainEnds(member);
  if (ends.first->PointCount() < 1 || ends.last->PointCount() < 2) return 0;
  return std::hypot(ends.last->X[1] - ends.first->X[0], ends.last->Y[1] - ends.first->Y[0]);
}

int TevAxisKind(const TEV_ENTITY& axis) {
  if (axis.PointCount() < 2) return 1;
  double x0 = axis.X[0], y0 = axis.Y[0], x1 = axis.X[1], y1 = axis.Y[1];
  if (std::fabs(y0 - y1) <= GeoTol(y1)) return 1;
  if (std::fabs(x0 - x1) <= GeoTol(x1)) return 2;
  bool rising = (x0 < x1 - GeoTol(x1) && y0 <= y1 + GeoTol(y1)) || (x0 >= x1 - GeoTol(x1) && y0 > y1 + GeoTol(y1));
  return rising ? 3 : 4;
}
