#pragma once
// Counts and names the structural tables, the analysis export and the
// design ask of nodes, members and stories.
#include <cstdint>
#include <string>

#include "model/structural_settings.h"

class TEV_ENTITY;
class TEV_NODE;
class TevProject;
class TevStory;

// Beams (kind 5; not panels or structural slab edges) and panels at the
// node.
int TevNodeBeamCount(const TEV_NODE& node);
int TevNodePanelCount(const TEV_NODE& node);

// Neither the start node of the member's chain nor its end node carries a
// column or a panel.
bool TevChainEndsFree(const TEV_ENTITY& member);

// Panels that are not column-like (by the ratio of the settings given) over
// every story; -1 when a story is not open, since its panels cannot be
// counted.
int TevCountPanels(const TevStructSettings& settings, const TevProject& project);
// Entities of structural kind 17 (wall-like columns, panels that are not
// column-like) in the story; -1 when it is not open.
int TevCountWallLikeInStory(const TevStructSettings& settings, const TevStory& story);
// The sum over every story, or with allStories false over the stories
// numbered above the equivalent earthquake load's story limit of the
// settings; -1 when a counted story is not open.
int TevCountWallLike(const TevStructSettings& settings, const TevProject& project, bool allStories);

// The name of an axis at the member's start or end node running with the
// member's plan angle (the last such, the end node's after the start
// node's); empty when there is none.
std::string TevMemberAxisName(const TEV_ENTITY& member);
// The name of the first column at the member's node of that end (0 or 1);
// empty when there is none.
std::string TevEndColumnName(const TEV_ENTITY& member, int end);
