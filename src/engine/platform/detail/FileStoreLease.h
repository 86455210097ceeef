#pragma once

#include <filesystem>
#include <string>

#include "engine/platform/IStoreLease.h"

namespace engine {

// The desktop's claim on a store: the file "<store>.lock" beside it holds the owner's token,
// and every running game on the store holds a shared lock on that file, which the system drops
// when the process ends however it ends. A game that can lock the file alone is the only one.
class FileStoreLease : public IStoreLease {
  public:
    explicit FileStoreLease(const std::filesystem::path& store);
    ~FileStoreLease() override;
    FileStoreLease(const FileStoreLease&) = delete;
    FileStoreLease& operator=(const FileStoreLease&) = delete;

    Claim Acquire() override;
    bool TakeOver() override;
    bool StillOurs() override;

    const std::filesystem::path& file() const { return file_; }

  private:
    bool Lock(short type);
    bool WriteToken();

    std::filesystem::path file_;
    std::string token_;
    int fd_ = -1;
};

}  // namespace engine
