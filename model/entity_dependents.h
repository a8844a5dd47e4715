#pragma once
// Entities that go where others go. The parents that exist only for their
// first child (a stair's edges, TevKindCode::erasedWithFirstChild) go where
// the child goes: a tool that carries or copies chosen entities takes them
// along. An entity whose reference follows its host (a library object on
// its slab, TevKindCode::followsHost) is taken along by the host's
// rebuild: carried together with the host it must not be carried again.
#include <cstdint>
#include <span>
#include <unordered_set>
#include <vector>

#include "core/geo_affine.h"

class TEV_ENTITY;

// The entities, then each one's dependent parents not among them yet, in
// the order met.
std::vector<TEV_ENTITY*> TevWithDependentParents(const std::vector<TEV_ENTITY*>& entities);

// Whether the entity follows a host whose handle is among carried. By
// handle, so that it holds for clones and copies that keep their source's
// links for the moment.
bool TevFollowsCarriedHost(const TEV_ENTITY& entity, const std::unordered_set<int32_t>& carried);

// Maps one entity: with hostCarried only its points (the reference that
// follows the host, where the host's rebuild will put it), else as a whole.
void TevTransformEntity(TEV_ENTITY& entity, const GeoAffine2& map, bool hostCarried);

// Maps each entity once, those that follow a host among them through the
// host (TevTransformEntity with hostCarried).
void TevTransformCarried(std::span<TEV_ENTITY* const> entities, const GeoAffine2& map);
