// Painting a story of 2,000 placed library objects of 500 faces each into
// a 1600 x 1000 picture, beside the floor: the same objects' plan lines
// (every face's four edges), already in pixels, drawn straight on the
// canvas in one batch. The painting should stay within twice the floor.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "annotation/annotation_kinds.h"
#include "annotation/library_entity.h"
#include "bench/paint/bench_window.h"
#include "bench/bench_folder.h"
#include "bench/library_object_file.h"
#include "core/dxf_document.h"
#include "core/program_directory.h"
#include "core/view_mapping.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity_walk.h"
#include "model/general_settings.h"
#include "model/layer_table.h"
#include "model/library_cache.h"
#include "model/program_settings.h"
#include "model/undo_list.h"
#include "platform/program_resources.h"
#include "platform/qt/qt_canvas.h"
#include "view/graph_window.h"

namespace {

constexpr int kObjects = 2000, kColumns = 50;
constexpr int kWidth = 1600, kHeight = 1000;

struct LibraryStory {
  // Declared first, so it outlives the drawing and the window.
  TevLibraryCache cache;
  std::unique_ptr<TevDrawing> drawing = std::make_unique<TevDrawing>();
  std::unique_ptr<CTevGraphWindow> window;
  TevOffscreenPicture picture{kWidth, kHeight};
  std::vector<TevPixelLine> edges;

  LibraryStory() {
    std::string error;
    TevLoadProgramResources(&error);
    TevRegisterAnnotationKinds();
    // The object file goes into the same folder the program directory names, and both steps come
    // before the objects are made.
    TevSetProgramDirectory(TevBenchFolder().string());
    TevBenchWriteLibraryObject(TevBenchFolder(), "TEPSI.IDK", 20, 25);
    // The pointer set here refers to a member of this story, so the destructor takes it back
    // before the members go.
    TevSetLibraryCache(&cache);
    using F = TevLibrarySettings;
    // Nothing passed to the entities below says which object they show, so these settings are
    // filled in before the first one is made.
    TevByteView s = TevGS().Library();
    s.SetText(F::ObjectFile, F::ObjectFileSize, "TEPSI.IDK");
    s.SetText(F::GroupFile, F::GroupFileSize, "");
    TevCreateDefaultLayers(drawing->Layers());
    // Placed on nodes of their own in rows 1.5 apart, each a step of the edit.
    {
      // The inner scope ends the transaction before the undo list is cleared.
      TevEditTransaction edit(*drawing);
      for (int i = 0; i < kObjects; ++i) {
        auto* object = new TEV_LIBRARY_ENTITY(drawing.get());
        object->AssignHandle();
        // Object 123 stands in column 23 of row 2, at (34.5, 3). The point is set before the
        // object is attached.
        object->SetPointXY(0, (i % kColumns) * 1.5, (i / kColumns) * 1.5);
        object->AttachToReference(0);
        edit.Add(object);
      }
      edit.Commit();
    }
    // Drops the recorded placing of the 2,000 objects, which no benchmark here undoes.
    drawing->UndoList().Clear();
    DxfSetLimits(drawing->Document(), {-1, -1}, {kColumns * 1.5, kObjects / kColumns * 1.5});
    window = std::make_unique<CTevGraphWindow>(*drawing, nullptr);
    window->Aids().gridOn = 0;
    window->Aids().showNodes = 0;
    window->Aids().contourShown = 0;
    window->Aids().axisBorderShown = 0;
    window->Viewport().Resize(kWidth, kHeight);
    window->Viewport().StartAtLimits();
    window->Document().Regenerate(*drawing);
    window->Paint(picture.Canvas());
    // Gathered once the view is settled, as the pixels hold for this view alone.
    for (TEV_LIBRARY_ENTITY* object : TevEntitiesOf<TEV_LIBRARY_ENTITY>(drawing->Entities())) {
      GeoPoint2 at = object->EffectivePoint();
      for (const TevLibraryFace& face : object->geometry.faces)
        for (int k = 0; k < 4; ++k) {
          // Each corner is joined to the next, and (3 + 1) % 4 = 0 closes the face. Only x and y
          // count in the plan. An edge shared by two faces goes in twice, so 500 faces give 2,000
          // lines an object.
          const GeoPoint3 &a = face.corners[k], &b = face.corners[(k + 1) % 4];
          double x1, y1, x2, y2;
          window->Screen().WorldToScreen(at.x + a.x, at.y + a.y, &x1, &y1);
          window->Screen().WorldToScreen(at.x + b.x, at.y + b.y, &x2, &y2);
          edges.push_back({int(x1), int(y1), int(x2), int(y2)});
        }
    }
  }
  ~LibraryStory() { TevSetLibraryCache(nullptr); }
};

// Both benchmarks call this before their loops, so building the story stays out of the timing.
LibraryStory& TheLibraryStory() {
  static LibraryStory story;
  return story;
}

void BM_LibraryPlanLinesFloor(benchmark::State& state) {
  LibraryStory& s = TheLibraryStory();
  for (auto _ : state) TevDrawLinesFloor(s.picture.Canvas(), kWidth, kHeight, s.edges);
  // Counted in objects, not edges, in both benchmarks, so their rates compare directly.
  state.SetItemsProcessed(state.iterations() * kObjects);
}

void BM_PaintLibraryStory(benchmark::State& state) {
  LibraryStory& s = TheLibraryStory();
  for (auto _ : state) s.window->Paint(s.picture.Canvas());
  state.SetItemsProcessed(state.iterations() * kObjects);
}

}  // namespace

BENCHMARK(BM_LibraryPlanLinesFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintLibraryStory)->Unit(benchmark::kMillisecond);
