/*
 * Loads the battle's pictures through the loading steps, then replays a recording's frames through
 * the battle step, the surface updates and the drawing, timing each frame, and prints frame-rate
 * figures and whether the battle ended as recorded. RunTimedemo loads the pictures before
 * PlayTimedemo runs. PlayTimedemo sets up the recorded battle and builds its pictures before the
 * first frame. One BattleEvents is shared by every frame and emptied at the start of each.
 */
#include "shell/timedemo.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "battle/battle_step.h"
#include "replay/recorded_battle.h"
#include "replay/replay_report.h"
#include "replay/replay_run.h"
#include "shell/battle_frame.h"
#include "shell/game.h"
#include "shell/screens.h"
#include "view/loading.h"
#include "view/surface_ops.h"

namespace ironfield {

namespace {

// LoadBattlePictures tries steps 0 to 60 inclusive and stops at the first step for which
// LoadingStep returns true.
constexpr int32_t kLastLoadingStep = 60;

// The window stays responsive; closing it ends the run early.
bool WindowClosed(Game& game) {
    PlatformEvent event;
    bool closed = false;
    while (game.platform.PollEvent(event)) closed = closed || event.type == PlatformEvent::Type::Close;
    return closed;
}

double Milliseconds(std::chrono::steady_clock::duration d) {
    // Fractional milliseconds in double, so a frame shorter than a millisecond is not counted as
    // 0.
    return std::chrono::duration<double, std::milli>(d).count();
}

}  // namespace

void LoadBattlePictures(Game& game) {
    Loader loader{game.platform, game.log, game.dir, game.resources};
    for (int32_t step = 0; step <= kLastLoadingStep; ++step)
        if (LoadingStep(loader, step)) break;
}

TimedemoRun PlayTimedemo(Game& game, const Recording& recording, bool present) {
    BattleEvents events;
    events.log = &game.log;
    SetUpRecordedBattle(game.sim, recording.setup, game.log, events);
    BuildBattlePictures(game);
    Display& d = game.display;

    TimedemoRun run;
    run.frameMs.reserve(recording.frames.size());
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    for (const FrameInput& frame : recording.frames) {
        const Clock::time_point begin = Clock::now();
        // Emptied each frame so that ApplySurfaceOps applies only the events of this frame's step.
        events.Clear();
        StepBattleFrame(game.sim, frame, events);
        ApplySurfaceOps(game.view, game.sim.map, game.resources, events);
        DrawBattleFrame(game);
        if (present) game.platform.Present(d.BackBuffer, d.BackBuffer, true);
        // The frame's time covers the step, surface updates, drawing and presenting; the event
        // polling after it counts only in totalMs.
        run.frameMs.push_back(Milliseconds(Clock::now() - begin));
        // The frame's time is stored before the check, so frameMs holds exactly the frames that
        // were played.
        if (WindowClosed(game)) break;
    }
    run.totalMs = Milliseconds(Clock::now() - start);
    // Given the number of frames actually played, which is fewer than the recording holds when the
    // window was closed.
    run.ending = EndingOf(game.sim, uint32_t(run.frameMs.size()));
    return run;
}

int RunTimedemo(Game& game, const Recording& recording, bool present, std::FILE* out) {
    LoadBattlePictures(game);
    const TimedemoRun run = PlayTimedemo(game, recording, present);
    std::fprintf(out, "%s\n", EndingLine(run.ending, game.sim).c_str());
    std::vector<double> sorted = run.frameMs;
    std::sort(sorted.begin(), sorted.end());
    // For an even count this takes the upper middle value: times {2, 3, 5, 9} give index 2, a
    // median of 5.
    const double median = sorted.empty() ? 0 : sorted[sorted.size() / 2];
    const double worst = sorted.empty() ? 0 : sorted.back();
    // Frames per second over the whole run: 500 frames in 2500 ms give 200.0.
    const double fps = run.totalMs > 0 ? double(sorted.size()) * 1000.0 / run.totalMs : 0;
    std::fprintf(out, "кадров/с=%.1f мс/кадр: медиана=%.3f худший=%.3f\n", fps, median, worst);
    // An empty string means the endings agree, giving exit status 0.
    const std::string mismatch = EndingMismatch(recording.ending, run.ending);
    if (mismatch.empty()) return 0;
    std::fprintf(stderr, "ironfield: %s\n", mismatch.c_str());
    return 1;
}

}  // namespace ironfield
