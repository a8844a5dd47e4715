#pragma once
// Reaching an entity from outside its drawing: by story and handle, as the
// structural tables and reports name members, and giving an entity built
// elsewhere its owning drawing.
#include <cstdint>

class TEV_ENTITY;
class TevDrawing;
class TevProject;

// The entity with the handle in the drawing of the story with that number;
// null when no story has the number, the story is not open or nothing has
// the handle.
TEV_ENTITY* TevFindEntityInStory(const TevProject& project, int32_t storyNumber, int32_t handle);

// The drawing the entity belongs to from now on, and of every entity it
// owns (its kind's ownedEntities: a block's sub-entities, nested ones too).
void TevSetEntityOwner(TEV_ENTITY& entity, TevDrawing& drawing);
