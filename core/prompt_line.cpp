#include "core/prompt_line.h"

#include <utility>

#include "core/messages.h"

namespace {

TevPromptSink& Sink() {
  static TevPromptSink sink;
  return sink;
}

}  // namespace

TevPromptSink TevSetPromptSink(TevPromptSink sink) { return std::exchange(Sink(), std::move(sink)); }

void TevShowPromptText(const std::string& text) {
  if (Sink()) Sink()(text);
}

void TevShowPromptId(int id) {
  std::string text;
  TevShowPromptText(TevLoadStringId(text, id));
}
