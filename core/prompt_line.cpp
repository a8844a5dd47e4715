/*
 * Hands prompt and entity texts to two separately installed receivers, either of which may be
 * empty. Prompts are recorded and counted even without a receiver, while entity texts leave no
 * record.
 */
#include "core/prompt_line.h"

#include <utility>

#include "core/messages.h"

namespace {

TevPromptSink& Sink() {
  static TevPromptSink sink;
  return sink;
}

TevPromptSink& EntitySink() {
  static TevPromptSink sink;
  return sink;
}

struct Shown {
  std::string text;
  unsigned long count = 0;
};

Shown& LastShown() {
  static Shown shown;
  return shown;
}

}  // namespace

TevPromptSink TevSetPromptSink(TevPromptSink sink) { return std::exchange(Sink(), std::move(sink)); }

void TevShowPromptText(const std::string& text) {
  Shown& shown = LastShown();
  shown.text = text;
  ++shown.count;
  // Called after the record is updated, so a receiver that asks for the shown prompt gets this
  // text.
  if (Sink()) Sink()(text);
}

void TevShowPrompt(int id) {
  std::string text;
  TevShowPromptText(TevLoadStringId(text, id));
}

const std::string& TevShownPrompt() { return LastShown().text; }

unsigned long TevPromptCount() { return LastShown().count; }

TevPromptSink TevSetEntityInfoSink(TevPromptSink sink) {
  return std::exchange(EntitySink(), std::move(sink));
}

void TevShowEntityInfo(const std::string& text) {
  if (EntitySink()) EntitySink()(text);
}
