// Shells, animations and texts drawn over the battle where the camera sees them.
#include <gtest/gtest.h>

#include "shell_draw_fixture.h"
#include "view/combat_drawing.h"
#include "world/destruction.h"

namespace ironfield {
namespace {

class CombatDrawing : public ShellDrawTest {
protected:
    CombatDrawing() {
        // With the camera at (100, 50), world point (400, 300) lands at view (300, 250), the
        // centre of the box the first test checks.
        sim.map.CameraX = 100;
        sim.map.CameraY = 50;
    }
    BattleSim sim;
};

TEST_F(CombatDrawing, ActiveShellIsARedDiscAtItsPlaceInTheView) {
    sim.Projectiles.resize(3);
    // Slot 0 is left default. The two shells differ in position and in the seventh field, which
    // this test treats as active (true) versus spent (false).
    sim.Projectiles[1] = Projectile{400, 300, 0, 1, 50, 0, true, 1};
    sim.Projectiles[2] = Projectile{700, 300, 0, 1, 50, 0, false, 1};
    DrawProjectiles(sim, game.display.BackBuffer);
    EXPECT_TRUE(Contains(296, 247, 305, 254, Rgb(255, 0, 0)));
    EXPECT_FALSE(Painted(590, 240, 610, 260)) << "a spent shell is not drawn";
}

TEST_F(CombatDrawing, SpriteShowsItsFrameThroughItsMask) {
    for (int k = 0; k <= 20; ++k) {
        // Each frame is one solid colour, k * 0x000101, so the pixel drawn tells which frame image
        // was chosen.
        game.resources.SpriteObj.emplace_back(64, 64, uint32_t(k) * 0x000101);
        game.resources.SpriteObj_Mask.emplace_back(64, 64, 0x000000);  // black: the frame shows everywhere
    }
    AddSprite(sim, 300, 200, "crash_1");
    // Frame 2.5 shows image 17, which is the first frame plus the whole frames passed, minus one.
    sim.Sprites[1].Frame = 2.5f;
    DrawSprites(sim, game.resources, game.display.BackBuffer);
    const uint32_t frame17 = game.resources.SpriteObj[17].At(0, 0);
    // World (300, 200) maps to view (200, 150), the sprite's top-left corner, so the 64 x 64 image
    // ends at (263, 213).
    EXPECT_EQ(game.display.BackBuffer.At(200, 150), frame17);
    EXPECT_EQ(game.display.BackBuffer.At(263, 213), frame17);
    EXPECT_EQ(Pixel(264, 214), kUntouched);
}

TEST_F(CombatDrawing, TextRisesWithItsAge) {
    AddEffect(sim, "110/100", 410, 300, 64, 9, 255, 255, 0);
    DrawEffects(sim, game.display.BackBuffer, game.text);
    EXPECT_TRUE(Contains(300, 250, 360, 270, Rgb(255, 255, 0)));
    Clear();
    // At age 30 the text is still drawn, but its band has moved up from y 250-270 to y 220-240.
    sim.Effects[1].Age = 30;
    DrawEffects(sim, game.display.BackBuffer, game.text);
    EXPECT_FALSE(Painted(300, 245, 360, 275));
    EXPECT_TRUE(Contains(300, 220, 360, 240, Rgb(255, 255, 0)));
}

}  // namespace
}  // namespace ironfield
