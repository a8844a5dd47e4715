#pragma once
// The design header: a block framing a drawing's points with one line of
// text naming the materials and the seismic parameters. The block is built
// through TevBlockBuilder (annotation/block_builder.h), the builder
// operations of a drawing's block.
#include <string>
#include <vector>

#include "annotation/block_builder.h"
#include "core/geometry2d.h"
#include "model/structural_settings.h"

// "ST220(BÇ I)", "ST420(BÇ III)", "ST500"; empty for any other fyk.
std::string TevHeaderSteelName(int fyk);
// "C14 (BS 14)", "C16(BS16)" ... "C50(BS50)"; empty for any other fck.
std::string TevHeaderConcreteName(int fck);
// The header's line: caption, the string-table text, title, concrete -
// steel, then Ao, I, the soil class (classes 1 to 4 only), Ta, Tb and R.
std::string TevDesignHeaderText(const TevStructSettings& settings, const std::string& caption, int textId, int fyk,
                                int fck, const std::string& title);
// Builds the header around the points, each side of their extents moved
// out by the header frame margins of the detail settings, with the text
// 0.1 inside the frame's upper left corner, 0.2 high; false, nothing
// added, for a steel that is not a class or no points.
bool TevAddDesignHeader(const TevStructSettings& settings, const std::vector<GeoPoint2>& points, TevBlockTarget& target,
                        const std::string& caption, int textId, int fyk, int fck, const std::string& title);
