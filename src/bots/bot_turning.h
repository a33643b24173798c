#pragma once
// How a bot judges angles: whether two directions agree within a tolerance, and
// which way round is the shorter turn toward a wanted direction.
namespace ironfield {

// `current` is aligned with `wanted` within `tolerance` when wanted lies strictly
// between current - tolerance and current + tolerance (single-precision sums).
inline bool Aligned(float current, float wanted, float tolerance) {
    const float low = current - tolerance;
    const float high = current + tolerance;
    return low < wanted && wanted < high;
}

// Whether the shorter way from `current` to `wanted` increases the angle. Angles
// live in [0, 2 pi], so a gap of more than pi is shorter across the wrap.
inline bool TurnIncreases(float current, float wanted) {
    constexpr float kHalfTurn = 3.14159f;
    if (current > wanted) return current - kHalfTurn > wanted;
    return !(current + kHalfTurn < wanted);
}

}  // namespace ironfield
