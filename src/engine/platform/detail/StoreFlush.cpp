/*
 * Does nothing with the path, as a desktop commit is already durable.
 */
#include "engine/platform/detail/StoreFlush.h"

namespace engine {

void FlushCommittedStore(const std::filesystem::path&) {}

}  // namespace engine
