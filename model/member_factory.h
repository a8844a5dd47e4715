#pragma once
// New two-node members by kind, for code that builds members without
// knowing their classes (the conversion of curves into members). Each kind
// registers its maker when it is built into the program.
#include <functional>

class TEV_ENTITY;
class TevDrawing;

// A new member of the kind (2 wall, 5 beam, 17 panel) with the current
// settings of its kind and its next name, not yet in the drawing; the
// caller owns it. The maker also advances the drawing's naming counter of
// the kind, since the member is committed under that name.
using TevMemberMaker = std::function<TEV_ENTITY*(TevDrawing* drawing)>;

void TevRegisterMemberMaker(int kind, TevMemberMaker maker);
// Null when no maker of the kind is registered.
TEV_ENTITY* TevNewMember(int kind, TevDrawing* drawing);
