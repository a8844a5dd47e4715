#pragma once
// The drawing window a drawing is shown in, for code above the view that
// drives windows (commands over every open story, dialogs that edit a
// window's own state): only the view knows that its drawings' host is a
// window's document (view/window_document.h), so nothing else casts it.
class CTevGraphWindow;
class TevDrawing;

// The window hosting the drawing, or null for a drawing without one (read
// for a test, a batch job or a story kept closed).
CTevGraphWindow* TevHostingWindow(const TevDrawing& drawing);
