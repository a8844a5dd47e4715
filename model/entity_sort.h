#pragma once
// The order of the member tables: entities whose names hold a number first,
// by that number, then the others by name.
#include <functional>
#include <span>

class TEV_ENTITY;

// Orders by name: names holding digits first, by the value of their first
// run of digits (equal numbers keep no particular order), then the rest
// byte by byte.
void TevSortByName(std::span<TEV_ENTITY*> entities);

// The member that continues a member's collinear chain beyond its start
// (end 0) or its end (end 1); null when there is none. The structural
// members give it (the member beyond the chain end).
using TevChainNeighbour = std::function<TEV_ENTITY*(int end, TEV_ENTITY* member)>;

// The same order by the names of the chains' first members, each chain
// kept together in chain order behind its first member. A member counts as
// a chain's first when nothing comes before it among the members sorted.
// Members of a chain whose first cannot be found (a closed ring) stay
// behind the others in the order they had.
void TevSortBeamsByName(std::span<TEV_ENTITY*> beams, const TevChainNeighbour& neighbour);
void TevSortFoundationsByName(std::span<TEV_ENTITY*> foundations,
                              const TevChainNeighbour& neighbour);
