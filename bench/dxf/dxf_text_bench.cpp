// A long one-line text written to a DXF output as the outlines of its
// glyphs (the default for texts), 10 KB and 1 MB of it: the time must grow
// with the text's length alone. Beside it the floor: the same LINE records
// written through the same line writer from each distinct character's lines
// and each character's pen position, all taken before the runs. The
// floor's bytes are checked against the export's once, on the short text.
// Both write to the null device; the glyphs come from a fixed font file.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/dxf_entities.h"
#include "core/local_frame.h"
#include "core/utf8_text.h"
#include "model/drawing.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "platform/qt/qt_font_service.h"
#include "view/dxf_output.h"
#include "view/text_record.h"

namespace {

constexpr const char* kFontFile = "/usr/share/fonts/truetype/liberation/LiberationSerif-Regular.ttf";
constexpr double kHeight = 0.2;
constexpr int kColor = 7;
// Words with Turkish letters, kerning pairs and figures, as a long note.
constexpr const char* kWords = "Şu AVTo yazı ğüİı çöÇÖ WAVE fi 12,50 m; Ağaç LTYo kapı penceresi. ";

struct Line {
  GeoPoint2 p1, p2;
};

// The text, and what the floor writes for it.
struct Text {
  std::string text;
  std::map<std::string, std::vector<Line>> glyphs;  // a character's lines, its glyph starting at 0
  std::vector<const std::vector<Line>*> lines;      // each character's
  std::vector<double> pens;                          // where each character's glyph starts
};

struct Setup {
  TevQtFontService fonts{kFontFile};
  TevDrawing drawing;
  std::FILE* null = std::fopen("/dev/null", "wb");
  std::map<size_t, Text> texts;

  Setup() {
    TevSetFontService(&fonts);
    TevGS().DrawingAids().SetFlag(TevDrawingAidsSettings::DxfTextOutlines, true);
  }
  // The DXF name of the layer the texts are written on.
  std::string Layer() {
    TevDxfOutput output(drawing, nullptr);
    output.SelectLayer(-1);
    return output.LayerName();
  }
  ~Setup() {
    TevSetFontService(nullptr);
    if (null) std::fclose(null);
  }
};

// Made in main once the application is there, gone before it is.
Setup* setup = nullptr;

Setup& TheSetup() { return *setup; }

TevTextRecord Record(const std::string& text) {
  TevTextRecord record;
  TevInitTextRecord(&record);
  record.text = text.c_str();
  record.height = kHeight;
  record.color = kColor;
  return record;
}

void Export(TevDrawing& drawing, std::FILE* out, const std::string& text) {
  TevDxfOutput output(drawing, out);
  output.SelectLayer(-1);
  output.DrawTextRecord(Record(text));
}

// The glyph lines of each distinct character and the pen of every one: the
// pen moves on by the difference of the widths before and after, as the
// width of a text's start is measured.
Text Prepare(size_t bytes) {
  Text t;
  while (t.text.size() < bytes) t.text += kWords;
  t.text.resize(TevUtf8PrefixBytes(t.text, bytes));
  // Widths are measured on the 133-pixel font; one file serves every face.
  std::vector<double> advances = TheSetup().fonts.CharacterAdvances({}, 133, t.text);
  double pixels = 0, pen = 0;
  for (size_t at = 0, i = 0; at < t.text.size(); ++i) {
    size_t length = TevUtf8CharsPrefix(std::string_view(t.text).substr(at), 1);
    std::string character = t.text.substr(at, length);
    auto [glyph, added] = t.glyphs.try_emplace(character);
    if (added)
      TevForFlattenedTextOutlines(Record(character),
                         [&](const GeoPoint2& p1, const GeoPoint2& p2) { glyph->second.push_back({p1, p2}); });
    t.lines.push_back(&glyph->second);
    t.pens.push_back(pen);
    double before = pixels * kHeight / 100;
    pixels += i < advances.size() ? advances[i] : 0;
    pen += pixels * kHeight / 100 - before;
    at += length;
  }
  return t;
}

// As the DXF output: a line too short to see is left out.
bool SameEnds(const GeoPoint2& a, const GeoPoint2& b) {
  return std::fabs(a.x - b.x) <= 1e-7 + 1e-7 * std::fabs(b.x) && std::fabs(a.y - b.y) <= 1e-7 + 1e-7 * std::fabs(b.y);
}

void WriteFloor(std::FILE* out, const Text& t, const std::string& layer) {
  for (size_t i = 0; i < t.lines.size(); ++i) {
    for (const Line& line : *t.lines[i]) {
      GeoPoint2 p1{t.pens[i] + line.p1.x, line.p1.y}, p2{t.pens[i] + line.p2.x, line.p2.y};
      TevPointFromLocalFrame(0, 0, 0, &p1);
      TevPointFromLocalFrame(0, 0, 0, &p2);
      if (!SameEnds(p1, p2)) TevDxfWriteLine(out, layer.c_str(), kColor, "CONTINUOUS", p1, p2);
    }
  }
}

std::string Captured(const std::function<void(std::FILE*)>& write) {
  char* buffer = nullptr;
  size_t size = 0;
  std::FILE* out = open_memstream(&buffer, &size);
  write(out);
  std::fclose(out);
  std::string bytes(buffer, size);
  std::free(buffer);
  return bytes;
}

// The text of so many bytes, checked once on the short one; null when the
// font is missing or the floor writes other bytes than the export.
const Text* TextOf(size_t bytes, std::string* error) {
  if (!std::filesystem::exists(kFontFile)) {
    *error = "the fixed font file is not installed";
    return nullptr;
  }
  Setup& s = TheSetup();
  auto found = s.texts.find(bytes);
  if (found != s.texts.end()) return &found->second;
  const Text& t = s.texts[bytes] = Prepare(bytes);
  if (bytes <= 10 * 1024) {
    std::string exported = Captured([&](std::FILE* out) { Export(s.drawing, out, t.text); });
    std::string floor = Captured([&](std::FILE* out) { WriteFloor(out, t, s.Layer()); });
    if (exported.empty() || floor != exported) {
      *error = "the export and the floor write other lines";
      s.texts.erase(bytes);
      return nullptr;
    }
  }
  return &t;
}

// The case's text; null, the case skipped, when it cannot be had.
const Text* TextOrSkip(benchmark::State& state) {
  std::string error;
  const Text* t = TextOf(static_cast<size_t>(state.range(0)), &error);
  if (!t) state.SkipWithError(error.c_str());
  return t;
}

void BM_DxfTextFloor(benchmark::State& state) {
  const Text* t = TextOrSkip(state);
  if (!t) return;
  std::string layer = TheSetup().Layer();
  for (auto _ : state) WriteFloor(TheSetup().null, *t, layer);
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_DxfText(benchmark::State& state) {
  const Text* t = TextOrSkip(state);
  if (!t) return;
  for (auto _ : state) Export(TheSetup().drawing, TheSetup().null, t->text);
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_DxfTextFloor)->Arg(10 * 1024)->Arg(1024 * 1024)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DxfText)->Arg(10 * 1024)->Arg(1024 * 1024)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication application(argc, argv);
  Setup made;
  setup = &made;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
