#include "shell/state_file.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "base/files.h"
#include "shell/game.h"

namespace ironfield {

std::string StateJson(const Game& game) {
    nlohmann::ordered_json state;
    state["screen"] = game.ScreenState;
    return state.dump(2) + "\n";
}

void WriteRequestedStates(Game& game) {
    std::string file;
    while (game.platform.NextStateRequest(file)) {
        const std::string json = StateJson(game);
        Error error;
        if (!ReplaceFile(file, json.data(), json.size(), error)) {
            std::fprintf(stderr, "Ironfield: cannot write state %s: %s\n", file.c_str(), error.description.c_str());
        }
    }
}

}  // namespace ironfield
