/*
 * Finds template files by name, parses them and shares the results. Load tries the cache, then
 * PathOf, then reads the file and hands its text to Parse; AddInline starts from text and fills
 * the same cache. Failures add to the caller's error list and return null. They are not cached, so
 * a later Load of that name tries again.
 */
#include "engine/data/Template.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

// Built on first use and shared by Default and SetDefaultDataDir, whichever is called first.
std::unique_ptr<TemplateLibrary>& DefaultLibrary() {
    static std::unique_ptr<TemplateLibrary> library;
    return library;
}

std::string DefaultDataDir() {
    if (const char* env = std::getenv("FLICKBOARD_DATA"))
        return env;
    return FLICKBOARD_DATA_DIR;
}

}  // namespace

std::shared_ptr<const Template> Template::Parse(std::string name, std::string file,
                                                const std::string& text,
                                                std::vector<DataError>& errors) {
    std::optional<Json> json = ParseJson(file, text, errors);
    if (!json)
        return nullptr;
    // Valid JSON can still be a bare list or number, which has no keys to read.
    if (!json->is_object()) {
        errors.push_back({file, "", "a template must be a JSON object"});
        return nullptr;
    }
    return std::make_shared<const Template>(std::move(name), std::move(file), std::move(*json));
}

TemplateLibrary::TemplateLibrary(std::string dataDir) : dataDir_(std::move(dataDir)) {}

TemplateLibrary& TemplateLibrary::Default() {
    auto& library = DefaultLibrary();
    if (!library)
        library = std::make_unique<TemplateLibrary>(DefaultDataDir());
    return *library;
}

void TemplateLibrary::SetDefaultDataDir(std::string dataDir) {
    // The new library starts with an empty cache. References obtained from Default() before this
    // call end with the old library, though templates already handed out live on through their
    // shared pointers.
    DefaultLibrary() = std::make_unique<TemplateLibrary>(std::move(dataDir));
}

std::optional<std::string> TemplateLibrary::PathOf(const std::string& name) const {
    namespace fs = std::filesystem;
    // A name the file system refuses (one longer than a file name may be) names no file.
    auto isFile = [](const fs::path& path) {
        // This overload answers false on an error where the one without the error code would
        // throw.
        std::error_code error;
        return fs::is_regular_file(path, error);
    };
    if (name.ends_with(".json")) {  // a file named directly, as on the command line
        // Tried as given first, so a relative name found from the working directory wins over the
        // same name in the data folder.
        if (isFile(name))
            return name;
        fs::path inData = fs::path(dataDir_) / name;
        if (isFile(inData))
            return inData.string();
        return std::nullopt;
    }
    if (name.empty() || name.find("..") != std::string::npos)
        return std::nullopt;
    // With data folder "data", the name "menu" tries data/templates/menu.json, then
    // data/menu.json.
    for (const fs::path& candidate : {fs::path(dataDir_) / "templates" / (name + ".json"),
                                      fs::path(dataDir_) / (name + ".json")}) {
        if (isFile(candidate))
            return candidate.string();
    }
    return std::nullopt;
}

std::shared_ptr<const Template> TemplateLibrary::Load(const std::string& name,
                                                      std::vector<DataError>& errors) {
    // The key is the name as asked for, so "menu" and "menu.json" are cached apart even when they
    // lead to one file. A hit never looks at the disk, so later edits to the file go unseen.
    if (auto it = cache_.find(name); it != cache_.end())
        return it->second;
    std::optional<std::string> path = PathOf(name);
    if (!path && name.ends_with(".json")) {
        // A file named directly: say both places it was looked for.
        namespace fs = std::filesystem;
        std::error_code error;
        // If no absolute path can be formed, the message falls back to the name as given.
        fs::path here = fs::absolute(name, error);
        errors.push_back({name, "",
                          "no template named \"" + name + "\": file not found, looked for " +
                              (error ? name : here.string()) + " and " +
                              (fs::path(dataDir_) / name).string()});
        return nullptr;
    }
    if (!path) {
        errors.push_back({name, "", "no template named \"" + name + "\" in " + dataDir_});
        return nullptr;
    }
    // Binary mode passes line endings through unchanged.
    std::ifstream in(*path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in.good() && !in.eof()) {
        errors.push_back({*path, "", "cannot be read"});
        return nullptr;
    }
    auto tmpl = Template::Parse(name, *path, text.str(), errors);
    if (tmpl)
        cache_[name] = tmpl;
    return tmpl;
}

std::shared_ptr<const Template> TemplateLibrary::AddInline(const std::string& name,
                                                           const std::string& text,
                                                           std::vector<DataError>& errors) {
    // The name also serves as the file, so errors in the text are reported under it. Success
    // replaces any cached entry of that name, while holders of the earlier template keep theirs; a
    // failure leaves the entry as it was.
    auto tmpl = Template::Parse(name, name, text, errors);
    if (tmpl)
        cache_[name] = tmpl;
    return tmpl;
}

}  // namespace engine
