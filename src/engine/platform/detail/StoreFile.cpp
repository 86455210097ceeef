#include "engine/platform/detail/StoreFile.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace engine {

namespace {

// The start of every SQLite database file, and where its header keeps the application id.
constexpr char SQLITE_MAGIC[] = "SQLite format 3";
constexpr std::size_t HEADER_SIZE = 100;
constexpr std::size_t APPLICATION_ID_OFFSET = 68;

StoreFileKind Found(StoreFileKind::Kind kind) {
    StoreFileKind found;
    found.kind = kind;
    return found;
}

}  // namespace

StoreFileKind ExamineStoreFile(const std::filesystem::path& file) {
    std::error_code ec;
    // Follows links: a link to a device is a device.
    std::filesystem::file_status status = std::filesystem::status(file, ec);
    if (status.type() == std::filesystem::file_type::not_found)
        return Found(StoreFileKind::Absent);
    if (ec || status.type() != std::filesystem::file_type::regular)
        return Found(StoreFileKind::NotAFile);
    if (std::filesystem::file_size(file, ec) == 0 && !ec)
        return Found(StoreFileKind::Absent);

    std::ifstream in(file, std::ios::binary);
    if (!in.is_open()) {
        StoreFileKind found = Found(StoreFileKind::Unreadable);
        found.reason = std::generic_category().message(errno);
        return found;
    }
    std::array<unsigned char, HEADER_SIZE> header{};
    in.read(reinterpret_cast<char*>(header.data()), header.size());
    const auto got = static_cast<std::size_t>(in.gcount());
    const std::size_t magic = std::min(got, sizeof SQLITE_MAGIC);
    if (std::memcmp(header.data(), SQLITE_MAGIC, magic) != 0)
        return Found(StoreFileKind::NotSqlite);
    StoreFileKind found =
        Found(got < header.size() ? StoreFileKind::CutShort : StoreFileKind::Sqlite);
    found.size = got;
    for (std::size_t i = 0; found.kind == StoreFileKind::Sqlite && i < 4; ++i)
        found.applicationId = found.applicationId << 8 | header[APPLICATION_ID_OFFSET + i];
    return found;
}

std::filesystem::path FreeName(const std::filesystem::path& base) {
    std::filesystem::path name = base;
    std::error_code ec;
    for (int n = 2;
         std::filesystem::symlink_status(name, ec).type() != std::filesystem::file_type::not_found;
         ++n) {
        name = base;
        name += "-" + std::to_string(n);
    }
    return name;
}

std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& named,
                                               const std::string& suffix) {
    // A link the player made to the store stays: what is moved is the file it leads to, beside
    // which the database keeps its journal.
    std::error_code ec;
    const std::filesystem::path file =
        std::filesystem::is_symlink(named, ec) ? std::filesystem::canonical(named, ec) : named;
    if (ec)
        return std::nullopt;
    std::filesystem::path base = file;
    base += "." + suffix;
    std::filesystem::path target = FreeName(base);
    std::filesystem::rename(file, target, ec);
    if (ec)
        return std::nullopt;
    // The journal belongs to the file it was written for; left behind it would be replayed
    // into the next store of this name.
    for (const char* companion : {"-wal", "-shm", "-journal"}) {
        std::filesystem::path from = file;
        from += companion;
        std::filesystem::path to = target;
        to += companion;
        std::error_code ignored;
        if (std::filesystem::exists(from, ignored))
            std::filesystem::rename(from, to, ignored);
    }
    return target;
}

}  // namespace engine
