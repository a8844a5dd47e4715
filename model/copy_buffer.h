#pragma once
// The copy buffer: what the copy command took, held as a drawing without a
// window, with the base point it was taken by and its contour, which the
// paste command drags before it puts copies into a story or general
// drawing. One buffer serves the whole program, so copies go between the
// stories of a project, between windows and from one project to the next;
// its own counters number its handles and nodes, whatever drawing it came
// from.
//
// Beside the entities it keeps what the copy commands note for the paste:
// whether the last entity copy came from a general drawing (its content
// may go into a general drawing only then) and the contour polygon last
// copied from a window, which is no entity and stays when the entities are
// replaced or dropped.
#include <memory>
#include <utility>
#include <vector>

#include "core/geometry2d.h"

class TEV_ENTITY;
class TevDrawing;
class TevEditTransaction;

class TevCopyBuffer {
 public:
  TevCopyBuffer();
  ~TevCopyBuffer();
  TevCopyBuffer(const TevCopyBuffer&) = delete;
  TevCopyBuffer& operator=(const TevCopyBuffer&) = delete;

  // Replaces the content with copies of the entities of the source (in the
  // source's drawing order), the nodes they stand on and the links among
  // them, taken by the base point. Entities of other drawings are ignored.
  void Copy(const TevDrawing& source, const std::vector<TEV_ENTITY*>& entities, const GeoPoint2& basePoint);
  // Copies of the content into the target, the base point going to the
  // paste point, joined with what stands there (see entity_transfer.h: a
  // copy with a duplicate there is refused). Returns the entities added, in
  // the buffer's order; the caller records them as one undo step, in edit
  // when given (see TevEntityTransfer).
  std::vector<TEV_ENTITY*> Paste(TevDrawing& target, const GeoPoint2& pastePoint,
                                 TevEditTransaction* edit = nullptr) const;
  // Drops the content.
  void Clear();
  // Replaces the content with the entities of the drawing (read from a
  // block file, coordinates relative to the base point), the base point at
  // the origin. Entities standing on nodes are put on nodes of the
  // drawing at their points: a file carries no nodes.
  void Adopt(std::unique_ptr<TevDrawing> drawing);

  // The last entity copy was made in a general drawing.
  bool FromGeneralDrawing() const { return fromGeneralDrawing_; }
  void SetFromGeneralDrawing(bool general) { fromGeneralDrawing_ = general; }
  // The contour polygon last copied from a window; empty at start.
  const std::vector<GeoPoint2>& CopiedContour() const { return copiedContour_; }
  void SetCopiedContour(std::vector<GeoPoint2> contour) { copiedContour_ = std::move(contour); }

  bool Empty() const;
  const TevDrawing& Drawing() const { return *drawing_; }
  const GeoPoint2& BasePoint() const { return basePoint_; }
  // The convex outline of what was copied (points and outline pieces), in
  // the coordinates of the source, counter-clockwise; the points
  // themselves when they enclose no area.
  const std::vector<GeoPoint2>& Contour() const { return contour_; }

 private:
  void TraceContour();

  std::unique_ptr<TevDrawing> drawing_;
  GeoPoint2 basePoint_{0, 0};
  std::vector<GeoPoint2> contour_;
  bool fromGeneralDrawing_ = false;
  std::vector<GeoPoint2> copiedContour_;
};

// The program's copy buffer.
TevCopyBuffer& TevProgramCopyBuffer();
