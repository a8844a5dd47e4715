#pragma once
// The text record each drawing text is described by: plain data, so that
// entities can hand a text to any drawing view. Texts live in world metres;
// angles are degrees counter-clockwise from +x. The routines that measure
// and draw it are the view's (view/text_record.h).
#include <cstdint>

#include "core/log_font.h"

// Alignments of the insertion point (the platform's text-alignment values).
enum : int32_t {
  TEV_ALIGN_LEFT = 0,
  TEV_ALIGN_RIGHT = 2,
  TEV_ALIGN_CENTRE = 6,
  TEV_ALIGN_TOP = 0,
  TEV_ALIGN_BASELINE = 24,
};

struct TevTextRecord {
  double x = 0, y = 0;  // insertion point
  // Its height and escapement are overwritten whenever the record is drawn.
  TevLogFont font;
  int32_t color = 7;
  const char* text = nullptr;  // one line, not owned; null: nothing to draw
  double angle = 0;
  int32_t horizontalAlign = TEV_ALIGN_LEFT;
  int32_t verticalAlign = TEV_ALIGN_BASELINE;
  int32_t length = -1;  // characters drawn from the start; -1 all
  double height = 0.2;  // metres; the em is 1.3333333333 times it
  double offset = 0;    // shift across the text direction, metres
};
