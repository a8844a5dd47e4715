#pragma once
// New members by kind, for code that builds members without knowing their
// classes (the conversion of curves into members): the maker of the kind's
// record (model/entity_kind.h).
class TEV_ENTITY;
class TevDrawing;

// A new member of the kind (2 wall, 5 beam, 17 panel, 12 foundation, the
// slab edges 25, 26 and 39) with the current settings of its kind and its
// next name, not yet in the drawing; the caller owns it. The drawing's
// naming counter of a named kind moves on, since the member is committed
// under that name. Null when no registered kind makes it.
TEV_ENTITY* TevNewMember(int kind, TevDrawing* drawing);

// The kind whose members the window command that converts curves makes:
// the code whose record names the command (TevKindCode::convertCommand);
// 0 when none does.
int TevKindMadeByCommand(int command);
