#pragma once

#include <filesystem>

namespace engine {

// Makes a committed save of the preference store `file` durable where the commit alone does
// not: on the desktop the commit itself is (synchronous FULL); in the browser the file lives in
// memory until it is copied to the page's storage (IndexedDB), which this starts.
void FlushCommittedStore(const std::filesystem::path& file);

}  // namespace engine
