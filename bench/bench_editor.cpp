// The editor's costs: painting while dragging across the largest map (only the
// painted cells are drawn again) against drawing the whole map surface, and one
// frame of the editor at rest.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench_support.h"
#include "battle/battle_sim.h"
#include "editor/brush.h"
#include "platform/platform.h"
#include "shell/editor_screen.h"
#include "shell/game.h"
#include "shell/screens.h"
#include "world/map_lookup.h"

namespace ironfield {
namespace {

// Plain 25 x 25 textures of distinct colours for every kind.
Resources PlainTextures() {
    Resources r;
    for (uint32_t kind = 1; kind <= 25; ++kind) {
        Surface s(25, 25);
        for (uint32_t& p : s.pixels) p = kind * 0x0a0b0cu;
        r.TextureObj.push_back(std::move(s));
    }
    return r;
}

struct LargestMap {
    LargestMap() {
        sim.map.MapWidth = sim.map.MapHeight = kMaxMapIndex;
        NewMap(sim.map, sim.random, ClockReading{}, log);
        BuildMapSurface(view, sim.map, resources);
    }
    Log log;
    BattleSim sim;
    MapView view;
    Resources resources = PlainTextures();
    EditorState editor;
    EditorWorld world{sim, view, resources, log, "maps", 20};
};

// A drag across the 249 inner cells of one row of a 251 x 251 map, with the brush
// changing every pass so that every cell is painted.
void BM_PaintDragAcrossLargestMap(benchmark::State& state) {
    LargestMap m;
    int pass = 0;
    for (auto _ : state) {
        PickBrush(m.editor, kFirstPaletteControl + 1 + pass % 2);
        EndStroke(m.editor.history);
        for (int cx = 1; cx < kMaxMapIndex; ++cx) {
            m.sim.map.SelectedObject = ObjectAtCell(m.sim.map, float(cx * kCellSize), float(100 * kCellSize));
            PaintSelected(m.editor, m.world);
        }
        ++pass;
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * (kMaxMapIndex - 1));
}
BENCHMARK(BM_PaintDragAcrossLargestMap)->Unit(benchmark::kMicrosecond);

// What painting would cost if it drew the whole map again.
void BM_BuildSurfaceOfLargestMap(benchmark::State& state) {
    LargestMap m;
    for (auto _ : state) {
        BuildMapSurface(m.view, m.sim.map, m.resources);
        benchmark::DoNotOptimize(m.view.MapSurface.pixels.data());
    }
}
BENCHMARK(BM_BuildSurfaceOfLargestMap)->Unit(benchmark::kMillisecond);

// One frame of the editor at rest (mouse over the map, a brush picked): the frame
// drawn and compared with the picture the window shows, as presentation does.
void BM_EditorFrameAtRest(benchmark::State& state) {
    std::unique_ptr<Platform> platform = HeadlessPlatformOrSkip(state);
    if (!platform) return;
    auto game = std::make_unique<Game>(*platform);
    game->resources = PlainTextures();
    game->ScreenState = ScreenEditor;
    BuildEditorScreen(*game);
    PickBrush(game->editor, kFirstPaletteControl + 1);
    game->input.MouseX = 400;
    game->input.MouseY = 300;
    DrawEditorFrame(*game);
    game->display.Shown.pixels = game->display.BackBuffer.pixels;
    for (auto _ : state) {
        DrawEditorFrame(*game);
        const bool changed = game->display.Shown.pixels != game->display.BackBuffer.pixels;
        benchmark::DoNotOptimize(changed);
    }
}
BENCHMARK(BM_EditorFrameAtRest)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ironfield

BENCHMARK_MAIN();
