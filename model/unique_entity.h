#pragma once
// Adding an entity to a drawing only when the drawing holds no identical
// one. What counts as identical is the kind's own rule
// (TEV_ENTITY::FindDuplicate): the same two end points in either order for
// two-point members, the same origin for columns, the same line for axes.
class TEV_ENTITY;
class TevDrawing;

// Another entity of the drawing identical to this one, or null.
TEV_ENTITY* TevFindDuplicateEntity(TEV_ENTITY& entity, TevDrawing& drawing);

// Appends the entity at the tail of the drawing's entity list and returns
// null; or, when an identical entity is there, returns that one and adds
// nothing (the caller still owns, and usually deletes, the refused entity).
TEV_ENTITY* TevAddUniqueEntity(TEV_ENTITY* entity, TevDrawing& drawing);
