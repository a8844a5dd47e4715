#pragma once
// The parents that exist only for their first child (a stair's edges,
// TevKindCode::erasedWithFirstChild) go where the child goes: a tool that
// carries or copies chosen entities takes them along.
#include <vector>

class TEV_ENTITY;

// The entities, then each one's dependent parents not among them yet, in
// the order met.
std::vector<TEV_ENTITY*> TevWithDependentParents(const std::vector<TEV_ENTITY*>& entities);
