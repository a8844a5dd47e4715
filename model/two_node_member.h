#pragma once
// What the members drawn between two nodes (walls, beams, panels, tie
// beams) do alike: the direction rule, the ends on their nodes, the kept
// alignment of an edited member, the end caps a join removes, the joins at
// their nodes, the joined corners, the extents of their band, the object information and the split
// at a node.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/geometry2d.h"
#include "core/list.h"

class TEV_ENTITY;
struct TevSegmentRecord;
class TEV_NODE;
class TevMemberEndOffsets;
class TevUserPolicy;

// Two points and two node slots, whatever a file said.
void TevKeepTwoEnds(TEV_ENTITY& member);
// The direction rule: a member whose direction lies in (90, 270] degrees,
// widened by the tolerance, is stored the other way round.
bool TevMemberRunsBackwards(double angle);
// Stores the member left to right and vertical ones upwards: points, node
// ids and end offsets swapped when the rule asks; sets PLANANGLE.
void TevNormalizeMemberDirection(TEV_ENTITY& member, TevMemberEndOffsets& offsets);
// Finds or makes the node at point end less its offset and stores it as
// that end's node (not attached); its number, or 0 without a drawing.
int32_t TevAttachMemberEnd(TEV_ENTITY& member, const TevMemberEndOffsets& offsets, int end);
// The offset an edited member of the new width takes to keep its
// alignment: on its left face, centred or on its right face as before (the
// later match wins); otherwise the offset given.
double TevKeptMemberOffset(double oldWidth, double oldOffset, double width, double offset);
// Removes and frees the pieces of the cap at the node: the end cap where
// the node is the member's second node, else the start cap.
void TevRemoveCapAt(const TEV_ENTITY& member, TevList* pieces, const TEV_NODE& node);
// The same, leaving the pieces there that keep picks out.
void TevRemoveCapAt(const TEV_ENTITY& member, TevList* pieces, const TEV_NODE& node,
                    const std::function<bool(const TevSegmentRecord&)>& keep);
// Corner 0 (left at the start), 1 (right at the start), 3 (left at the end)
// or 4 (right at the end) of the joined outline: the farthest end of a
// piece of that face in that quarter around the axis' middle, or the
// fallback; 2 and 5 are the axis ends.
GeoPoint2 TevJoinedMemberCorner(const TEV_ENTITY& member, int index, const GeoPoint2& fallback);
// The same search among other pieces of the member (a second outline):
// false, the corner left alone, when none lies there, and for 2 and 5.
bool TevFindJoinedMemberCorner(const TEV_ENTITY& member, const TevList* pieces, int index, GeoPoint2* corner);
// Puts the member in its nodes' lists (an edit's Add); nothing is joined.
void TevAttachMemberToNodes(TEV_ENTITY& member);
// Attaches the member to its nodes, then mitres and trims the members at
// each of them, as a regeneration does there.
void TevJoinMemberAtNodes(TEV_ENTITY& member);
// The box around the band's corners; the drawing's extents grow with it.
void TevSetMemberBox(TEV_ENTITY& member, const std::array<GeoPoint2, 4>& corners);
// The object information lines of a two-node member after the common ones.
void TevMemberInfoLines(const TEV_ENTITY& member, double height, std::string& text, bool withElevation = true);
// Before the member is erased: asks once for each slab on it (not already
// going) whether the slab goes too (the question's text takes the member's
// name, the slab's and the member's again). Yes marks the slab and its own
// dependents; No deselects the member, which then stays.
void TevAskSlabsGoWithMember(TEV_ENTITY& member, int questionId, TevUserPolicy& policy);
// Splits the member at a node on it: the member ends at the node and the
// new piece (added to the drawing, returned) runs on to the old end with its
// offset. None for a node at either end, or for a member carrying a slab
// (told through the policy). The caller's edit transaction records it all.
TEV_ENTITY* TevSplitMemberAtNode(TEV_ENTITY& member, TEV_NODE* node, TevUserPolicy& policy);
