/*
 * Carries out the editor's action buttons and turns each result into a notice. A save first keeps
 * a backup of the file it replaces and writes only if that worked; a new or loaded map is
 * snapshotted beforehand, and the snapshot joins the undo history once the change has happened.
 * Route-point buttons use the map selected in the map list, map buttons the name field.
 */
#include "editor/editor_actions.h"

#include "base/wall_clock.h"
#include "battle/battle_setup.h"
#include "battle/battle_sim.h"
#include "editor/map_backup.h"
#include "editor/map_size.h"
#include "editor/undo.h"
#include "world/map_file.h"
#include "world/map_storage.h"

namespace ironfield {

namespace {

const char* const kSeeLog = "Смотрите содержимое файла log.txt в папке игры.";

Notice Done(const char* title, std::string line) { return {title, {std::move(line)}, false}; }
// A failure adds the line pointing to log.txt, where the cause was written.
Notice Failed(const char* title, std::string line) { return {title, {std::move(line), kSeeLog}, true}; }

// A save over a file keeps the old file in maps/backup/ first; when no copy can be
// made the save does not happen, and the log says why.
bool OldFileKept(const EditorWorld& world, const std::string& name, const char* extension, const char* failure) {
    // Returning true lets the save run and log the bad name itself.
    if (!IsSafeMapName(name)) return true;  // the save itself refuses the name
    Error error;
    // KeepBackup also succeeds when no old file exists, so a first save goes ahead.
    if (KeepBackup(FileOfName(world.mapsDir, name, extension), std::chrono::system_clock::now(), error)) return true;
    WriteLog(world.log,
             std::string(failure) + " [" + name + "] #" + std::to_string(error.number) + ": копия прежнего файла не сохранена: " +
                 error.description,
             LogException);
    return false;
}

std::optional<Notice> SaveEditedMap(EditorWorld& world, const std::string& name) {
    const char* failure = "Ошибка сохранения карты";
    // The && runs SaveMap only after the old file was kept; either failure gives the same notice,
    // with the cause in the log.
    if (OldFileKept(world, name, "wrp", failure) && SaveMap(world.sim.map, world.log, world.mapsDir, name))
        return Done("Сохранение карты", "Карта [" + name + "] сохранена.");
    return Failed(failure, "Карта [" + name + "] не сохранена.");
}

std::optional<Notice> SaveRoutes(EditorWorld& world, const std::string& name) {
    const char* failure = "Ошибка сохранения точек ботов";
    if (OldFileKept(world, name, "wpb", failure) && SaveWaypoints(world.sim.bots, world.log, world.mapsDir, name))
        return Done("Сохранение точек ботов", "Точки ботов для карты [" + name + "] сохранены.");
    return Failed(failure, "Точки ботов для карты [" + name + "] не сохранены.");
}

std::optional<Notice> ClearMap(EditorState& editor, EditorWorld& world, EditorFields& fields) {
    const MapSizeChoice choice = ChooseMapSize(fields.size);
    if (choice.fieldText) fields.size = *choice.fieldText;
    BattleSim& sim = world.sim;
    // Taken before any change, so undo brings back the old map.
    MapSnapshot before = TakeSnapshot(sim.map, sim.bots);
    // The new map is square: both sides take the chosen size.
    sim.map.MapWidth = sim.map.MapHeight = choice.size;
    ClearBattle(sim);
    NewMap(sim.map, sim.random, ReadWallClock(), world.log);
    ShowNewMap(world);
    RecordMapChange(editor.history, std::move(before));
    // The notice from choosing the size, if any, is what the button reports.
    return choice.notice;
}

// A map that cannot be loaded leaves the one being edited as it was.
std::optional<Notice> LoadEditedMap(EditorState& editor, EditorWorld& world, const std::string& name) {
    BattleSim& sim = world.sim;
    // Taken before loading; on failure it is discarded and no step is recorded.
    MapSnapshot before = TakeSnapshot(sim.map, sim.bots);
    if (!LoadMap(sim.map, sim.random, ReadWallClock(), world.log, world.mapsDir, name))
        return Failed("Ошибка загрузки карты", "Карта [" + name + "] не загружена.");
    ClearBattle(sim);
    ShowNewMap(world);
    RecordMapChange(editor.history, std::move(before));
    return Done("Загрузка карты", "Карта [" + name + "] загружена.");
}

// A test drive that cannot start says which flags the map lacks.
std::optional<Notice> StartTestDrive(EditorWorld& world) {
    BattleEvents events;
    events.log = &world.log;
    // Success gives no notice, and so does a failure with no reported setup problem.
    if (StartTestBattle(world.sim, world.tickRate, events) || events.setup.empty()) return std::nullopt;
    const char* title = "Ошибка тестирования карты";
    // Only the last reported problem picks the message; any kind other than a missing player flag
    // is shown as all spawn points taken.
    if (events.setup.back().kind == SetupProblem::Kind::NoPlayerFlag)
        return Notice{title, {"Не указан спаун игрока.", "Установите хотя бы один зеленый флажок точки спауна."}, true};
    return Notice{title,
                  {"Все точки спауна были заняты.", "Установите еще точки спауна или откройте карту заново.",
                   "Не забудьте сохранить карту!"},
                  true};
}

}  // namespace

std::optional<Notice> EditorAction(EditorState& editor, EditorWorld& world, EditorFields& fields, int control) {
    BattleSim& sim = world.sim;
    // Route points go with the map selected in the map list, whatever the name field says.
    const std::string& routes = fields.routeMap;
    switch (control) {
        case ControlClearMap: return ClearMap(editor, world, fields);
        case ControlLoadMap: return LoadEditedMap(editor, world, fields.name);
        case ControlSaveMap: return SaveEditedMap(world, fields.name);
        // Clearing route points gives no notice and adds no undo step.
        case ControlClearRoutes: ClearWaypoints(sim.bots); return std::nullopt;
        case ControlSaveRoutes: return SaveRoutes(world, routes);
        case ControlLoadRoutes:
            if (LoadWaypoints(sim.bots, world.log, world.mapsDir, routes))
                return Done("Загрузка точек ботов", "Точки ботов карты [" + routes + "] загружены.");
            return Failed("Ошибка загрузки точек ботов", "Точки ботов карты [" + routes + "] не загружены.");
        case ControlTestBattle: return StartTestDrive(world);
        // The name and size fields (controls 1 and 2) and any other index do nothing here.
        default: return std::nullopt;
    }
}

}  // namespace ironfield
