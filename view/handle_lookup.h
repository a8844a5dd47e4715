#pragma once
// Lookups of a drawing's entities through the handle lists that nodes and
// entities keep of each other.
class TEV_ENTITY;
class TevDrawing;
struct TevList;

// The entity whose handle stands at the list's current position, or null
// (no list, an empty one, or a handle no entity has).
TEV_ENTITY* TevEntityAtHandle(const TevDrawing& drawing, TevList* handles);
