/*
 * Finds an entity by story number and handle, and hands an entity with all it owns to a drawing.
 */
#include "model/entity_lookup.h"

#include "model/drawing.h"
#include "model/entity.h"
#include "model/entity_registry.h"
#include "model/project.h"
#include "model/story.h"

TEV_ENTITY* TevFindEntityInStory(const TevProject& project, int32_t storyNumber, int32_t handle) {
  for (int i = 0; i < project.StoryCount(); ++i) {
    const TevStory* story = project.GetStory(i);
    if (story->Number() != storyNumber) continue;
    // The first story with the number decides; later ones are not tried.
    return story->Drawing() ? story->Drawing()->GetEntityById(handle) : nullptr;
  }
  return nullptr;
}

void TevSetEntityOwner(TEV_ENTITY& entity, TevDrawing& drawing) {
  entity.drawing = &drawing;
  const TevKindRecord* kind = TevKindOf(entity);
  if (!kind || !kind->ownedEntities) return;
  // Recursion reaches nested entities, so ownership must not form a cycle.
  for (TEV_ENTITY* owned : kind->ownedEntities(entity)) TevSetEntityOwner(*owned, drawing);
}
