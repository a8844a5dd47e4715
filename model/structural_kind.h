#pragma once
// How the structural model sees an entity: its structural kind, which
// sets columns that act as walls and panels that act as columns apart, the
// chain of collinear members a member belongs to, and the kind of an axis.

#include "model/structural_settings.h"

class TEV_ENTITY;

// Structural kinds beyond the type codes.
enum : int {
  TEV_STRUCT_RIBBED_SLAB = 40,
  TEV_STRUCT_WAFFLE_SLAB = 41,
};


// By the classifier of the entity's kind record, with the wall-like ratio of
// the settings given: column 4, or 17 when wall-like; beam 5; panel 17, or
// 4 when column-like; slab 7, raft 16, ribbed 40, waffle 41; any other kind
// its type code. Code that may not name the codes asks TevActsAsPanel
// (model/entity_types.h).
int TevStructuralKind(const TevStructSettings& settings, const TEV_ENTITY& entity);

// The first and the last member of a member's chain of collinear members.
struct TevChainEnds {
  const TEV_ENTITY* first;
  const TEV_ENTITY* last;
};
// Walked through the members joined in line at the member's nodes
// (model/member_chains.h); a member nothing continues is a chain of its own.
TevChainEnds TevMemberChainEnds(const TEV_ENTITY& member);
// From the first point of the chain's first member to the second point of
// its last.
double TevChainLength(const TEV_ENTITY& member);

// 1 horizontal, 2 vertical, 3 rising (x and y grow together), 4 falling.
int TevAxisKind(const TEV_ENTITY& axis);
