// The pinned battles of tests/golden: each recording replays to the final state hash
// its manifest pins, and still shows the fact it is named for. A moved hash means a
// battle now takes another course; see the README on when that may be.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "battle/battle_hash.h"
#include "battle/battle_sim.h"
#include "golden/golden_facts.h"
#include "replay/recording_file.h"
#include "replay/replay_run.h"

namespace ironfield {
namespace {

const std::filesystem::path kGoldenDir = IRONFIELD_GOLDEN_DIR;

struct Golden {
    std::string file;
    std::string hash;
    std::string fact;
};

void PrintTo(const Golden& g, std::ostream* os) { *os << g.file; }

std::vector<Golden> ReadManifest() {
    std::vector<Golden> goldens;
    std::ifstream in(kGoldenDir / "goldens.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        Golden g;
        fields >> g.file >> g.hash >> g.fact;
        goldens.push_back(g);
    }
    return goldens;
}

TEST(GoldenBattles, TheManifestPinsEveryRecordingAndEveryFact) {
    const std::vector<Golden> goldens = ReadManifest();
    std::set<std::string> listed, facts;
    for (const Golden& g : goldens) {
        EXPECT_TRUE(listed.insert(g.file).second) << g.file << " is listed twice";
        EXPECT_EQ(g.hash.size(), 16u) << g.file;
        const auto& names = GoldenFactNames();
        EXPECT_NE(std::find(names.begin(), names.end(), g.fact), names.end()) << g.file << ": " << g.fact;
        facts.insert(g.fact);
    }
    EXPECT_EQ(facts.size(), GoldenFactNames().size());
    // Each shipped map with two seeds.
    EXPECT_EQ(std::count_if(goldens.begin(), goldens.end(), [](const Golden& g) { return g.fact == "fight"; }), 6);
    std::set<std::string> present;
    for (const auto& entry : std::filesystem::directory_iterator(kGoldenDir))
        if (entry.path().extension() == ".irr") present.insert(entry.path().filename().string());
    EXPECT_EQ(present, listed);
}

class GoldenBattle : public testing::TestWithParam<Golden> {};

TEST_P(GoldenBattle, ReplaysToItsPinnedHashAndShowsItsFact) {
    const Golden& g = GetParam();
    Recording recording;
    std::string problem;
    ASSERT_TRUE(ReadRecordingFile(kGoldenDir / g.file, recording, problem)) << problem;
    // The file's own ending agrees with the manifest: neither was changed alone.
    EXPECT_EQ(HashText(recording.ending.hash), g.hash);

    BattleSim sim;
    FactWatch watch(FactWatchesObjects(g.fact));
    const BattleEnding ending =
        ReplayBattle(sim, recording, Log{}, [&](const BattleSim& s, const FrameInput& f) { watch.Frame(s, f); });
    EXPECT_EQ(HashText(ending.hash), g.hash);
    EXPECT_EQ(ending.ticks, recording.ending.ticks);
    EXPECT_EQ(ending.winner, recording.ending.winner);
    EXPECT_TRUE(ShowsFact(watch.Facts(sim), g.fact)) << g.fact;
}

INSTANTIATE_TEST_SUITE_P(Pinned, GoldenBattle, testing::ValuesIn(ReadManifest()),
                         [](const testing::TestParamInfo<Golden>& test) {
                             std::string name = test.param.file.substr(0, test.param.file.find('.'));
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
}  // namespace ironfield
