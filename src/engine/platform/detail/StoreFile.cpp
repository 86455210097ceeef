#include "engine/platform/detail/StoreFile.h"

#include <array>
#include <cstring>
#include <fstream>
#include <system_error>

namespace engine {

namespace {

// The start of every SQLite database file, and where its header keeps the application id.
constexpr char SQLITE_MAGIC[] = "SQLite format 3";
constexpr std::size_t HEADER_SIZE = 100;
constexpr std::size_t APPLICATION_ID_OFFSET = 68;

}  // namespace

StoreFileKind ExamineStoreFile(const std::filesystem::path& file) {
    std::error_code ec;
    // Follows links: a link to a device is a device.
    std::filesystem::file_status status = std::filesystem::status(file, ec);
    if (status.type() == std::filesystem::file_type::not_found)
        return {StoreFileKind::Absent};
    if (ec || status.type() != std::filesystem::file_type::regular)
        return {StoreFileKind::NotAFile};
    if (std::filesystem::file_size(file, ec) == 0 && !ec)
        return {StoreFileKind::Absent};

    std::array<unsigned char, HEADER_SIZE> header{};
    std::ifstream in(file, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size()) ||
        std::memcmp(header.data(), SQLITE_MAGIC, sizeof SQLITE_MAGIC) != 0) {
        return {StoreFileKind::NotSqlite};
    }
    std::uint32_t id = 0;
    for (std::size_t i = 0; i < 4; ++i)
        id = id << 8 | header[APPLICATION_ID_OFFSET + i];
    return {StoreFileKind::Sqlite, id};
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

std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file,
                                               const std::string& suffix) {
    std::filesystem::path base = file;
    base += "." + suffix;
    std::filesystem::path target = FreeName(base);
    std::error_code ec;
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
