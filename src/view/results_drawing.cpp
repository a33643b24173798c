/*
 * Draws the full-screen results panel and builds the key of what it shows. DrawResults fills and
 * frames the panel in the winner's colour, then lays out one column per team and, within it, one
 * block per participant of that team. ParticipantFigures gives the seven text lines of each block,
 * and KeyResults feeds the same values into a PictureKey, in the same order of teams and
 * participants.
 */
#include "view/results_drawing.h"

#include "base/numeric.h"
#include "base/text.h"
#include "battle/battle_winner.h"
#include "render/draw.h"

namespace ironfield {

namespace {

constexpr Color kWhite = Rgb(255, 255, 255);
constexpr Color kAllyKillRed = Rgb(255, 0, 0);
// Index of the ally-kills figure, which turns red when that count is not zero; it must match the
// order ParticipantFigures returns.
constexpr size_t kAllyKillsLine = 5;  // in ParticipantFigures

void Shadowed(TextCache& text, Surface& target, const std::string& s, float x, float y, Color colour, int16_t size,
              bool bold) {
    DrawTextShadowed(text, target, s, x, y, colour, ColorShadow, -1, size, "Console", bold);
}

// The panel is blue when the player's team won, red otherwise.
bool PlayerWon(const BattleSim& sim) {
    // A winning team of 0 never counts as a win, and a missing player participant gives false, so
    // both show the red panel.
    const int16_t winner = WinningTeam(sim);
    const Participant* player = ParticipantAt(sim, sim.battle.PlayerParticipant);
    return winner != 0 && player && player->Team == winner;
}

const Tank* TankOf(const BattleSim& sim, const Participant& p) {
    const auto& tanks = sim.tanks.Tanks;
    // Index 0 and any index past the end give null, and the participant's block then has no tank
    // name.
    return p.TankIndex >= 1 && size_t(p.TankIndex) < tanks.size() ? &tanks[size_t(p.TankIndex)] : nullptr;
}

}  // namespace

std::vector<std::string> ParticipantFigures(const Participant& p) {
    // DistanceDriven is divided by 1000 and floored, so 2500 shows as 2 км.
    return {
        "Уничтожено танков: " + std::to_string(p.Kills),
        "Урон танкам: " + FormatFloat(p.TankDamage),
        "Урон общий: " + FormatFloat(p.ObjectDamage),
        "Урон от танков: " + FormatFloat(p.DamageFromTanks),
        "Урон от объектов: " + FormatFloat(p.DamageFromObjects),
        "Убито союзников: " + std::to_string(p.AllyKills),
        "Пройденая дистанция: " + std::to_string(FloorInt(p.DistanceDriven / 1000.0)) + " км",
    };
}

void DrawResults(const BattleSim& sim, Surface& target, TextCache& text) {
    const BattleState& battle = sim.battle;
    const bool playerWon = PlayerWon(sim);
    // Filled first, then framed over the same 1440 x 845 box, so the frame stays on top of the
    // fill.
    DrawBoxCorners(target, 0, 0, 1439, 844, playerWon ? Rgb(0, 64, 128) : Rgb(64, 0, 0), true);
    DrawBoxCorners(target, 0, 0, 1439, 844, playerWon ? Rgb(64, 128, 225) : Rgb(255, 0, 0), false);

    for (size_t d = 1; d < battle.Teams.size(); ++d) {
        const Team& team = battle.Teams[d];
        // Team columns sit 620 pixels apart: team 1 at x 0, team 2 at 620. Index 0 of Teams is
        // skipped.
        const float x0 = float(d - 1) * 620;
        Shadowed(text, target, "[" + team.Name + "] " + FormatFloat(team.Score), x0 + 225, 5, team.Colour, 32, true);
        // k counts only this team's participants, so each column stacks its 160-pixel blocks from
        // the top, whatever their participant indexes.
        int k = 0;
        for (size_t i = 1; i < battle.Participants.size(); ++i) {
            const Participant& p = battle.Participants[i];
            if (p.Team != int16_t(d)) continue;
            const float y0 = float(k) * 160;
            Shadowed(text, target, p.Name, x0 + 315, y0 + 50, team.Colour, 24, true);
            if (const Tank* tank = TankOf(sim, p))
                Shadowed(text, target, tank->FullName, x0 + 445, y0 + 65, kWhite, 12, false);
            const std::vector<std::string> figures = ParticipantFigures(p);
            for (size_t f = 0; f < figures.size(); ++f) {
                const Color colour = f == kAllyKillsLine && p.AllyKills != 0 ? kAllyKillRed : kWhite;
                // Figure f sits 15 pixels below the one before it, starting 90 pixels into the
                // block, so the seventh is at 180.
                Shadowed(text, target, figures[f], x0 + 275, y0 + 90 + 15 * float(f), colour, 12, true);
            }
            ++k;
        }
    }
}

void KeyResults(const BattleSim& sim, PictureKey& key) {
    const BattleState& battle = sim.battle;
    key.Add(PlayerWon(sim));
    for (size_t d = 1; d < battle.Teams.size(); ++d) {
        const Team& team = battle.Teams[d];
        key.Add(team.Name).Add(team.Score).Add(team.Colour);
    }
    // Each participant with its team: the panel groups them by team in this order.
    for (size_t i = 1; i < battle.Participants.size(); ++i) {
        const Participant& p = battle.Participants[i];
        key.Add(p.Team).Add(p.Name).Add(p.AllyKills != 0);
        const Tank* tank = TankOf(sim, p);
        // The presence flag comes before the optional name, so a missing tank and a present one
        // cannot give the same sequence.
        key.Add(tank != nullptr);
        if (tank) key.Add(tank->FullName);
        for (const std::string& figure : ParticipantFigures(p)) key.Add(figure);
    }
}

}  // namespace ironfield
