/*
 * Sets or clears a pair's bit in both layers' masks, so that Collide answers alike in either
 * order.
 */
#include "engine/physics/detail/LayerMatrix.h"

namespace engine {

void LayerMatrix::SetCollide(int a, int b, bool collide) {
    auto set = [collide](std::uint32_t& mask, std::size_t bit) {
        mask = collide ? mask | (1u << bit) : mask & ~(1u << bit);
    };
    set(masks_[Index(a)], Index(b));
    set(masks_[Index(b)], Index(a));
}

}  // namespace engine
