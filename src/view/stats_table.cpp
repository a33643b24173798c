/*
 * Draws the statistics table. StatsTableBox sizes the frame from the team and participant counts.
 * DrawStatsTable fills and frames it and draws the header rule and the centre divider. It then
 * draws, per team, a header of name, floored score and kills, and per member a row of name, short
 * tank name, floored tank damage and kills.
 */
#include "view/stats_table.h"

#include <string>

#include "base/numeric.h"
#include "render/draw.h"
#include "render/raster.h"

namespace ironfield {

namespace {

void TableText(TextCache& text, Surface& target, const std::string& s, float x, float y, Color colour) {
    DrawText(text, target, s, x, y, colour, -1, 16, "Console", true);
}

}  // namespace

TableBox StatsTableBox(size_t teams, size_t participants) {
    const float n = float(teams);
    // Width grows 400 pixels per team around x 720 and height 16 per participant: 2 teams and 10
    // participants give 320..1120 by 100..300.
    return {720 - 200 * n, 100, 720 + 200 * n, 140 + 16 * float(participants)};
}

void DrawStatsTable(const BattleSim& sim, Surface& target, TextCache& text) {
    const auto& teams = sim.battle.Teams;
    const auto& participants = sim.battle.Participants;
    const auto& tanks = sim.tanks.Tanks;
    // Index 0 of Teams and Participants is skipped, so the counts are the sizes minus one.
    const float n = float(teams.size() - 1);
    const TableBox box = StatsTableBox(teams.size() - 1, participants.size() - 1);
    const float left = box.left, right = box.right, bottom = box.bottom;
    DrawBoxCorners(target, left, 100, right, bottom, ColorShadow, true);
    DrawBoxCorners(target, left, 100, right, bottom, ColorFrame, false);
    DrawLine(target, left, 140, right, 140, ColorFrame);
    // The centre divider appears only with two or more teams.
    if (teams.size() > 2) DrawLine(target, 720, 100, 720, bottom, ColorFrame);

    for (size_t t = 1; t < teams.size(); ++t) {
        const Team& team = teams[t];
        // With two teams, team 1 gets c 0 and its names at x 330, and team 2 gets c 400 and its
        // names at 730; with one team, c is 200.
        const float c = 400 * float(t) - 200 * n;  // the team's column offset
        TableText(text, target, "[" + team.Name + "]", 330 + c, 110, team.Colour);
        TableText(text, target, std::to_string(FloorInt(team.Score)), 580 + c, 110, team.Colour);
        TableText(text, target, std::to_string(team.Kills), 650 + c, 110, team.Colour);
        int row = 0;
        for (size_t p = 1; p < participants.size(); ++p) {
            const Participant& member = participants[p];
            if (member.Team != int16_t(t)) continue;
            const float y = 150 + 30 * float(row);
            if (p == size_t(sim.battle.PlayerParticipant))
                DrawBoxCorners(target, c + 321, y - 5, c + 719, y + 25, ColorFrame, true);
            const bool hasTank = member.TankIndex >= 1 && size_t(member.TankIndex) < tanks.size();
            const Tank* tank = hasTank ? &tanks[size_t(member.TankIndex)] : nullptr;
            const bool destroyed = tank && tank->Destroyed;
            // A participant whose tank is destroyed is named in dark grey instead of the team
            // colour. A participant without a tank in range gets no short name.
            TableText(text, target, member.Name, 330 + c, y, destroyed ? ColorGreyDark : team.Colour);
            const Color white = Rgb(255, 255, 255);
            if (tank) TableText(text, target, tank->ShortName, 420 + c, y, white);
            TableText(text, target, std::to_string(FloorInt(member.TankDamage)), 580 + c, y, white);
            TableText(text, target, std::to_string(member.Kills), 650 + c, y, white);
            ++row;
        }
    }
}

}  // namespace ironfield
