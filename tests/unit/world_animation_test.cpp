// Animations advance and end, floating texts age and fade, and both lists empty
// themselves once nothing in them moves.
#include <gtest/gtest.h>

#include "battle/battle_flow.h"
#include "battle_fixture.h"
#include "view/combat_drawing.h"
#include "world/destruction.h"

namespace ironfield {
namespace {

// crash_1 has five frames. Frame starts at 1 and each AnimateSprites call adds one.
TEST(Animation, SpritesAdvanceLoopOrEndAndTheListEmptiesWhenNoneMoves) {
    BattleFixture f;
    AddSprite(f.sim, 0, 0, "crash_1");  // five frames
    AddSprite(f.sim, 0, 0, "crash_1");
    f.sim.Sprites[2].Loop = true;
    // Four calls take Frame from 1 to 5, the last frame.
    for (int tick = 1; tick <= 4; ++tick) AnimateSprites(f.sim);
    EXPECT_FLOAT_EQ(f.sim.Sprites[1].Frame, 5);
    // The fifth call passes the end. The plain sprite goes inactive and the looping one wraps back
    // to frame 1.
    AnimateSprites(f.sim);
    EXPECT_FALSE(f.sim.Sprites[1].Active) << "the last frame was shown";
    EXPECT_FLOAT_EQ(f.sim.Sprites[2].Frame, 1) << "a looping one starts again";
    f.sim.Sprites[2].Loop = false;
    for (int tick = 0; tick < 4; ++tick) AnimateSprites(f.sim);
    // Size 3 is slot 0 plus both sprites. Sprite 1 is inactive but stays listed, because sprite 2
    // still advanced.
    EXPECT_EQ(f.sim.Sprites.size(), 3u);
    AnimateSprites(f.sim);
    EXPECT_EQ(f.sim.Sprites.size(), 1u) << "nothing advanced: the list is emptied";
}

TEST(Animation, SpriteShowsItsFirstFramePlusTheWholeFramesPassed) {
    Sprite s;
    s.FirstFrame = 12;
    s.Frame = 3.7f;
    // The image is FirstFrame + floor(Frame) - 1, here 12 + 3 - 1 = 14. Frame 1 shows FirstFrame
    // itself.
    EXPECT_EQ(SpriteImage(s), 14);
    s.FirstFrame = 16;
    s.Frame = 1;
    EXPECT_EQ(SpriteImage(s), 16);
}

TEST(Animation, TextsRiseFadeByTwoAndEndAtTheirLifetime) {
    BattleFixture f;
    AddEffect(f.sim, "60", 100, 100, 3, 9, 255, 1, 2);
    FadeEffects(f.sim);
    const Effect& e = f.sim.Effects[1];
    EXPECT_EQ(e.Age, 1);
    // A channel drops by two only when the result stays at zero or above: 255 becomes 253, 2
    // becomes 0, and 1 stays 1.
    EXPECT_EQ((std::array{e.Red, e.Green, e.Blue}), (std::array<int16_t, 3>{253, 1, 0}));
    FadeEffects(f.sim);
    FadeEffects(f.sim);
    EXPECT_TRUE(f.sim.Effects[1].Active);
    FadeEffects(f.sim);
    // After three fades Age is 3, equal to the 3 passed to AddEffect, and the text is still
    // active. The fourth fade passes it and the text ends.
    EXPECT_FALSE(f.sim.Effects[1].Active);
    // Slot 0 plus the ended text, which stays listed until a fade finds nothing active.
    EXPECT_EQ(f.sim.Effects.size(), 2u);
    FadeEffects(f.sim);
    EXPECT_EQ(f.sim.Effects.size(), 1u) << "no text was active: the list is emptied";
}

}  // namespace
}  // namespace ironfield
