#pragma once
// A map editor on a small walled map in a temporary game folder: its world, its
// state and its fields, with helpers to pick a kind and paint a cell.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "battle/battle_setup.h"
#include "battle/battle_sim.h"
#include "editor/brush.h"
#include "editor/editor_actions.h"
#include "editor/editor_state.h"
#include "headless_game.h"
#include "world/map_kinds.h"
#include "world/map_lookup.h"

namespace ironfield {

class EditorTest : public testing::Test {
protected:
    EditorTest() {
        log.path = folder.path() / "log.txt";
        std::filesystem::create_directories(folder.path() / "maps");
        sim.random.FixSeed(7);
        sim.map.ViewCellsX = 46;
        sim.map.ViewCellsY = 30;
        sim.map.MapWidth = sim.map.MapHeight = 50;
        NewMap(sim.map, sim.random, ClockReading{}, log);
        BuildMapSurface(view, sim.map, resources);
        fields = {"Alpha", "50", "Alpha"};
    }

    std::optional<Notice> Action(int control) { return EditorAction(editor, world, fields, control); }

    // The palette button of a kind, as the editor screen numbers it.
    void Pick(int kind) { PickBrush(editor, kind + 11); }

    std::optional<Notice> Paint(int cx, int cy) {
        sim.map.SelectedObject = CellObject(cx, cy);
        return PaintSelected(editor, world);
    }

    ObjectIndex CellObject(int cx, int cy) const {
        return ObjectAtCell(sim.map, float(cx * kCellSize) - sim.map.CameraX, float(cy * kCellSize) - sim.map.CameraY);
    }
    const MapObject& Cell(int cx, int cy) const { return sim.map.MapObjects[size_t(CellObject(cx, cy))]; }

    std::filesystem::path Maps() const { return folder.path() / "maps"; }

    TempFolder folder;
    Log log;
    BattleSim sim;
    MapView view;
    Resources resources;
    EditorState editor;
    EditorWorld world{sim, view, resources, log, folder.path() / "maps", 20};
    EditorFields fields;
};

}  // namespace ironfield
