#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// What the file named as a preference store is, judged from the file system and its first
// bytes only, before any database library touches it.
struct StoreFileKind {
    enum Kind {
        Absent,      // nothing there yet (or an empty file): a new store may be made
        NotAFile,    // a folder, a device, a pipe: never ours
        NotSqlite,   // a file without a database header: it cannot be told to be ours
        Unreadable,  // a file that cannot be read at all (`reason` says why)
        CutShort,    // the start of a database header, cut before its end (`size` bytes)
        Sqlite,      // a database; `applicationId` says whose, when it says anything
    } kind = Absent;
    std::uint32_t applicationId = 0;
    std::string reason;
    std::uintmax_t size = 0;
};

StoreFileKind ExamineStoreFile(const std::filesystem::path& file);

// `base` itself when nothing has that name, otherwise the first free "<base>-N" from N = 2.
std::filesystem::path FreeName(const std::filesystem::path& base);

// Renames `file` (the file a link leads to, for a link) and its journal companions to the first
// free "<file>.<suffix>[-N]"; the new name, or nothing when the file could not be moved.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file,
                                               const std::string& suffix);

}  // namespace engine
