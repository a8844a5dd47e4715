#pragma once
// The window the tool benchmarks drive: a drawing window over the story,
// shown whole over the limits on a picture host and painted once (it takes
// no mouse input before its first paint), without grid, node marks, contour,
// border or capture.
#include <memory>
#include <vector>

#include "bench/paint/picture_host.h"
#include "core/dxf_document.h"
#include "core/view_mapping.h"
#include "model/drawing.h"
#include "platform/qt/qt_canvas.h"
#include "view/graph_window.h"
#include "view/screen_output.h"

inline std::unique_ptr<CTevGraphWindow> TevShowBenchWindow(TevDrawing& drawing, const GeoPoint2& low,
                                                           const GeoPoint2& high, TevOffscreenPicture& picture,
                                                           TevBenchPictureHost& host) {
  DxfSetLimits(drawing.Document(), low, high);
  drawing.Document()->header->snapMode = 0;
  auto window = std::make_unique<CTevGraphWindow>(drawing, nullptr);
  window->Aids().gridOn = 0;
  window->Aids().showNodes = 0;
  window->Aids().contourShown = 0;
  window->Aids().axisBorderShown = 0;
  window->Aids().lockToNodes = 0;
  TevRect client = host.ClientRect();
  window->Viewport().Resize(client.Width(), client.Height());
  window->Viewport().StartAtLimits();
  window->AttachHost(&host);
  window->Paint(picture.Canvas());
  return window;
}

// The floor the paint benchmarks compare with: the picture cleared and the
// same screen lines drawn straight on the canvas in one batch.
inline void TevDrawLinesFloor(TevCanvas& canvas, int width, int height, const std::vector<TevPixelLine>& lines) {
  canvas.FillRect({0, 0, width, height}, TevArgb(255, 255, 255));
  canvas.SetRasterOp(TEV_ROP_COPY);
  canvas.SetPen({TEV_PEN_SOLID, 1, TevScreenOutput::ScreenColor(1)});
  canvas.PenLines(lines.data(), static_cast<int>(lines.size()));
}
