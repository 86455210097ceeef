#pragma once

#include <filesystem>
#include <memory>

namespace engine {

// One running game per preference store. A game claims its store before it reads it, and every
// save checks, under the store's write lock, that the claim still holds; so a second game can
// never write over what the first saved. A second game may take the store over: the first then
// stops saving and says so. The desktop keeps the claim in a file beside the store; the web
// build keeps it for the browser's tabs.
class IStoreLease {
  public:
    enum class Claim { Ours, HeldElsewhere };

    virtual ~IStoreLease() = default;
    // Claims the store, unless another running game holds it.
    virtual Claim Acquire() = 0;
    // Makes this game the store's owner, after Acquire() found it held elsewhere; called with
    // the store's write lock held and before the store is read. False when it could not.
    virtual bool TakeOver() = 0;
    // Whether this game still owns the store; checked with the write lock held before every save.
    virtual bool StillOurs() = 0;
};

// This platform's claim on the store kept at `store` (each platform builds its own).
std::unique_ptr<IStoreLease> MakeStoreLease(const std::filesystem::path& store);

}  // namespace engine
