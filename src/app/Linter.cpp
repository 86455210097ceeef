#include "app/Linter.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/WorkerPool.h"
#include "engine/EngineComponents.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/Template.h"
#include "game/GameComponents.h"
#include "game/diagnostics/DryBuild.h"
#include "game/diagnostics/LevelRules.h"
#include "game/level_objects/Endpoint.h"
#include "game/level_objects/StartingPoint.h"
#include "game/progress/LevelLoader.h"

namespace app {

namespace {

namespace fs = std::filesystem;

// Every scene and level of the data folder, in a stable order.
std::vector<std::string> AllDataFiles(const std::string& dataDir) {
    std::vector<std::string> files;
    for (const char* folder : {"scenes", "levels"}) {
        fs::path root = fs::path(dataDir) / folder;
        std::error_code error;
        // The error code overloads don't throw: a folder that is missing or cannot be read just
        // ends its own loop, and files already found are kept.
        for (auto it = fs::recursive_directory_iterator(root, error);
             !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
            if (it->is_regular_file() && it->path().extension() == ".json")
                files.push_back(it->path().string());
        }
    }
    // Directory iteration has no set order. Sorting full paths also puts levels ahead of scenes.
    std::sort(files.begin(), files.end());
    return files;
}

// A level: what lives in a levels folder, or holds the points that make one.
bool IsLevel(const std::string& file, const engine::GameObject& root) {
    // Whole path components are compared, so "levels/a.json" matches but "my_levels/a.json" does
    // not.
    for (const auto& part : fs::path(file))
        if (part == "levels")
            return true;
    return !root.GetComponentsInChildren<interaction::StartingPoint>(true).empty() ||
           !root.GetComponentsInChildren<interaction::Endpoint>(true).empty();
}

// What a name that is there but holds no file is, or nothing when it is a file (or not there,
// which loading says).
std::optional<std::string> NotAFile(const std::string& file) {
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (error || !fs::exists(status) || fs::is_regular_file(status))
        return std::nullopt;
    if (fs::is_directory(status))
        return "is a folder, not a file";
    return "is not a regular file (a pipe, a device or a socket)";
}

std::vector<engine::DataError> LintFile(engine::Scene& scene, const std::string& file) {
    if (std::optional<std::string> what = NotAFile(file))
        return {{file, "", *what}};
    std::vector<engine::DataError> errors;
    // Read afresh: a file named twice, or edited, is checked as it is now.
    engine::TemplateLibrary library(engine::TemplateLibrary::Default().dataDir());
    auto tmpl = library.Load(file, errors);
    if (!tmpl)
        return errors;
    std::vector<engine::DataError> rules;
    errors = controller::DryBuild(scene, *tmpl, [&](const std::vector<engine::GameObject*>& roots) {
        if (tmpl->isScene()) {
            rules = controller::CheckCatalogueRules(roots, tmpl->json(), tmpl->file());
        } else if (!roots.empty() && IsLevel(file, *roots.front())) {
            rules = controller::CheckLevelRules(*roots.front(), tmpl->json(), tmpl->file());
        }
    });
    errors.insert(errors.end(), rules.begin(), rules.end());
    return errors;
}

// The file of the catalogue's level `level`, or "" when the catalogue has none.
std::string LevelFile(const controller::LevelLoader& loader, const LevelId& level) {
    const auto index = static_cast<std::size_t>(level.number - 1);
    for (const controller::LevelLoader::ChapterType& chapter : loader.chapters) {
        if (chapter.chapter != level.chapter || index >= chapter.levels.size())
            continue;
        if (const engine::Template* tmpl = chapter.levels[index].Template())
            return tmpl->file();
    }
    return "";
}

}  // namespace

std::optional<std::vector<engine::DataError>> LintCatalogueLevel(const std::string& sceneName,
                                                                 const LevelId& level) {
    std::vector<engine::DataError> errors;
    auto scene = engine::TemplateLibrary::Default().Load(sceneName, errors);
    if (!scene)
        return std::nullopt;
    engine::Scene built;
    std::string file;  // the level's, as the catalogue names it
    controller::DryBuild(built, *scene, [&](const std::vector<engine::GameObject*>& roots) {
        for (const engine::GameObject* root : roots) {
            if (const auto* loader = root->GetComponentInChildren<controller::LevelLoader>(true))
                file = LevelFile(*loader, level);
        }
    });
    if (file.empty())
        return std::nullopt;
    return LintFile(built, file);
}

std::vector<engine::DataError> LintIfLevel(const std::string& file) {
    std::vector<engine::DataError> errors;
    auto tmpl = engine::TemplateLibrary::Default().Load(file, errors);
    if (!tmpl || tmpl->isScene())
        return {};
    engine::Scene scene;
    std::vector<engine::DataError> rules;
    errors = controller::DryBuild(scene, *tmpl, [&](const std::vector<engine::GameObject*>& roots) {
        if (!roots.empty() && IsLevel(tmpl->file(), *roots.front()))
            rules = controller::CheckLevelRules(*roots.front(), tmpl->json(), tmpl->file());
    });
    if (rules.empty())
        return {};  // not a level, or one without faults of a level's own (the build says the rest)
    errors.insert(errors.end(), rules.begin(), rules.end());
    return errors;
}

std::optional<int> LintLevelToPlay(const Options& options) {
    if (!options.dataDir.empty())
        engine::TemplateLibrary::SetDefaultDataDir(options.dataDir);
    if (!options.level) {
        // Reading a scene leaves no mark (the run reads the same file): only a level is built.
        std::vector<engine::DataError> ignored;  // the run reports them
        auto tmpl = engine::TemplateLibrary::Default().Load(options.scene, ignored);
        if (!tmpl || tmpl->isScene())
            return 0;
    }
    constexpr int NO_SUCH_LEVEL = -1;
    const std::function<int(int)> check = [&options](int) {
        engine::RegisterEngineComponents();
        game::RegisterGameComponents();
        std::optional<std::vector<engine::DataError>> faults =
            options.level
                ? LintCatalogueLevel(options.scene.empty() ? "scenes/main" : options.scene,
                                     *options.level)
                : LintIfLevel(options.scene);
        if (!faults)
            return NO_SUCH_LEVEL;
        for (const engine::DataError& e : *faults)
            engine::Log::Error(e.ToString());
        return static_cast<int>(faults->size());
    };
    // A check that died leaves the run to find out for itself.
    const int faults = WorkerPool(1).Run<int>(1, check).front().value_or(0);
    if (faults == NO_SUCH_LEVEL)
        return std::nullopt;
    return faults;
}

int RunLint(const Options& options) {
    // Must come before the first use of Default().dataDir(), both for the file list and in
    // LintFile.
    if (!options.dataDir.empty())
        engine::TemplateLibrary::SetDefaultDataDir(options.dataDir);
    engine::RegisterEngineComponents();
    game::RegisterGameComponents();
    engine::Log::SetEcho(false);  // the faults are the report, on stdout
    std::vector<std::string> files = options.lintFiles;
    if (files.empty())
        files = AllDataFiles(engine::TemplateLibrary::Default().dataDir());
    engine::Scene scene;
    int faults = 0;
    for (const std::string& file : files) {
        for (const engine::DataError& e : LintFile(scene, file)) {
            std::printf("%s\n", e.ToString().c_str());
            ++faults;
        }
    }
    // Flushed first so that the faults come before the summary when both streams go to one place.
    // The summary on stderr keeps stdout to faults alone.
    std::fflush(stdout);
    std::fprintf(stderr, "lint: %zu files, %d faults\n", files.size(), faults);
    return faults > 0 ? 1 : 0;
}

}  // namespace app
