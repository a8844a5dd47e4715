#pragma once
// The sections of a drawing window's DXF export and the whole file. The
// window draws itself into the file: while its DXF output is attached,
// every primitive an entity draws with becomes a record (drawing
// primitives, text records). Each writer returns 1, writing nothing, for a
// null stream, else 0; write failures stay in the stream's error flag.
#include <cstdio>

class CTevGraphWindow;

// HEADER: the format version (R12), the code page, grid, ortho and snap modes, the extents and the
// limits ("%6f").
int TevDxfWriteHeader(CTevGraphWindow& window, std::FILE* out);
// TABLES from the window's layers, grid spacings and grid switch.
int TevDxfWriteTables(CTevGraphWindow& window, std::FILE* out);
// BLOCKS: with the blocks option of the general settings, one block per
// entity not hidden in the working mode, named by its handle, its geometry
// relative to the lower-left corner of its box; else empty. Draws through
// the window's DXF output, which is out while it runs and what it was
// after.
int TevDxfWriteBlocks(CTevGraphWindow& window, std::FILE* out);
// ENTITIES: every entity not hidden in the working mode, in list order.
int TevDxfWriteEntities(CTevGraphWindow& window, std::FILE* out);
// The four sections and the end of the file, the window's DXF output
// attached to out at (0, 0) meanwhile and detached after.
int TevDxfWriteDrawing(CTevGraphWindow& window, std::FILE* out);

