/*
 * Routes picture loads through one replaceable, process-wide function.
 */
#include "platform/pictures.h"

#include <utility>

namespace {

TevPictureSource& Source() {
  // Built on first use, so static initialisers elsewhere can install one.
  static TevPictureSource source;
  return source;
}

}  // namespace

TevPictureSource TevSetPictureSource(TevPictureSource source) {
  return std::exchange(Source(), std::move(source));
}

TevImage TevLoadPicture(int resource) { return Source() ? Source()(resource) : TevImage{}; }
