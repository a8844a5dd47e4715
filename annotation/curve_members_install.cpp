/*
 * Installs one function that tells arcs from circles by dynamic_cast and passes their geometry,
 * count and member kind to the matching converter; an empty arc or another entity adds nothing.
 */
#include "annotation/curve_members_install.h"

#include "annotation/arc_entity.h"
#include "annotation/circle_entity.h"
#include "view/curve_members.h"
#include "view/graph_window.h"

void TevInstallCurveToMembers() {
  TevSetCurveToMembers([](TevEditTransaction& edit, TEV_ENTITY& curve, int kind, int n) {
    if (auto* arc = dynamic_cast<TEV_ARC_ENTITY*>(&curve)) {
      if (!arc->Empty()) TevArcToMembers(arc->Arc(), edit, n, kind);
    } else if (auto* circle = dynamic_cast<TEV_CIRCLE_ENTITY*>(&curve)) {
      TevCircleToMembers(circle->Centre(), circle->Radius(), edit, n, kind);
    }
  });
}
