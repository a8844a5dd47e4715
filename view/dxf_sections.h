#pragma once
// The sections of a drawing's DXF export and the whole file. The entities
// draw themselves into a DXF output (view/dxf_output.h), where every
// primitive they draw with becomes a record. Each writer returns 1,
// writing nothing, for a null stream, else 0; write failures stay in the
// stream's error flag.
#include <cstdio>

class TevDrawing;
class TevDxfOutput;
struct TevDrawingAids;

// HEADER: the format version (R12), the code page, grid, ortho and snap modes, the extents and the
// limits ("%6f").
int TevDxfWriteHeader(const TevDrawing& drawing, std::FILE* out);
// TABLES from the drawing's layers and the grid spacings and switch of the
// window's aids.
int TevDxfWriteTables(const TevDrawing& drawing, const TevDrawingAids& aids, std::FILE* out);
// BLOCKS: with the blocks option of the general settings, one block per
// entity not hidden in the working mode, named by its handle, its geometry
// relative to the lower-left corner of its box; else empty. The output's
// origin is each box's corner meanwhile and what it was after.
int TevDxfWriteBlocks(TevDxfOutput& output);
// ENTITIES: every entity not hidden in the working mode, in list order.
int TevDxfWriteEntities(TevDxfOutput& output);
// The four sections of the output's drawing and the end of the file, the
// output's origin at (0, 0).
int TevDxfWriteDrawing(TevDxfOutput& output, const TevDrawingAids& aids);
