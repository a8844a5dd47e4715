#pragma once
// "Kontur Hesapla": the contour of a story window becomes the rectangle
// around its structural elements.
class CTevGraphWindow;

// The window's contour becomes the rectangle around its columns, beams,
// tie beams, foundations, footings and slab edges and the border follows,
// as one undo step of the story ("Kontur tanımlama"); false, nothing
// changed, when it has none.
bool TevComputeStructuralContour(CTevGraphWindow& window);
// The same for every open story of the window's project, in story order;
// a window without a project does its own story alone.
void TevComputeContourOfOpenStories(CTevGraphWindow& window);
