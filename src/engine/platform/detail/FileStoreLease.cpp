#include "engine/platform/detail/FileStoreLease.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <random>
#include <thread>

#include "engine/core/Format.h"

namespace engine {

namespace {

// The lock file of the file a link leads to, so that every way of naming a store shares it.
std::filesystem::path LockFileOf(const std::filesystem::path& store) {
    std::error_code ec;
    std::filesystem::path real = std::filesystem::weakly_canonical(store, ec);
    real = ec ? store : real;
    real += ".lock";
    return real;
}

// Fixed width, so a new owner's token always covers the last one's whole.
std::string NewToken() {
    std::random_device device;
    std::uint64_t nonce = (static_cast<std::uint64_t>(device()) << 32) | device();
    return Format("{:010} {:016x}\n", static_cast<long>(getpid()), nonce);
}

}  // namespace

std::unique_ptr<IStoreLease> MakeStoreLease(const std::filesystem::path& store) {
    return std::make_unique<FileStoreLease>(store);
}

FileStoreLease::FileStoreLease(const std::filesystem::path& store)
    : file_(LockFileOf(store)), token_(NewToken()) {
    fd_ = open(file_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
}

FileStoreLease::~FileStoreLease() {
    if (fd_ >= 0)
        close(fd_);
}

bool FileStoreLease::Lock(short type) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;  // the whole file
    return fcntl(fd_, F_OFD_SETLK, &lock) == 0;
}

bool FileStoreLease::WriteToken() {
    return pwrite(fd_, token_.data(), token_.size(), 0) == static_cast<ssize_t>(token_.size()) &&
           fdatasync(fd_) == 0;
}

IStoreLease::Claim FileStoreLease::Acquire() {
    // Without a lock file (a folder that cannot be written) or locks (a file system without
    // them) there is nothing to share the claim through: the store is used as it is.
    if (fd_ < 0)
        return Claim::Ours;
    if (!Lock(F_WRLCK)) {
        if (errno == EAGAIN || errno == EACCES)
            return Claim::HeldElsewhere;
        close(fd_);
        fd_ = -1;
        return Claim::Ours;
    }
    // Locked alone: no other game runs on the store. The lock then turns shared in one step, so
    // a game starting next finds this one running.
    WriteToken();
    Lock(F_RDLCK);
    return Claim::Ours;
}

bool FileStoreLease::TakeOver() {
    if (fd_ < 0 || !WriteToken())
        return false;
    // Shared with the game that stays running; another game claiming at this very moment holds
    // the lock alone only briefly.
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (Lock(F_RDLCK))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

bool FileStoreLease::StillOurs() {
    if (fd_ < 0)
        return true;
    std::string held(token_.size(), '\0');
    return pread(fd_, held.data(), held.size(), 0) == static_cast<ssize_t>(held.size()) &&
           held == token_;
}

}  // namespace engine
