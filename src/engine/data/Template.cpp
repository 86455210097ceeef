#include "engine/data/Template.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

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
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        // Parse again with exceptions only to learn where it failed.
        try {
            Json again = Json::parse(text);
        } catch (const Json::parse_error& e) {
            std::size_t line = 1, column = 1;
            for (std::size_t i = 0; i + 1 < e.byte && i < text.size(); ++i) {
                if (text[i] == '\n') {
                    ++line;
                    column = 1;
                } else {
                    ++column;
                }
            }
            std::string what = e.what();
            std::size_t colon = what.rfind(": ");
            errors.push_back(
                {file, "line " + std::to_string(line) + ", column " + std::to_string(column),
                 "invalid JSON: " + (colon == std::string::npos ? what : what.substr(colon + 2))});
        }
        return nullptr;
    }
    if (!json.is_object()) {
        errors.push_back({file, "", "a template must be a JSON object"});
        return nullptr;
    }
    return std::make_shared<const Template>(std::move(name), std::move(file), std::move(json));
}

TemplateLibrary::TemplateLibrary(std::string dataDir) : dataDir_(std::move(dataDir)) {}

TemplateLibrary& TemplateLibrary::Default() {
    auto& library = DefaultLibrary();
    if (!library)
        library = std::make_unique<TemplateLibrary>(DefaultDataDir());
    return *library;
}

void TemplateLibrary::SetDefaultDataDir(std::string dataDir) {
    DefaultLibrary() = std::make_unique<TemplateLibrary>(std::move(dataDir));
}

std::optional<std::string> TemplateLibrary::PathOf(const std::string& name) const {
    namespace fs = std::filesystem;
    if (name.ends_with(".json")) {  // a file named directly, as on the command line
        if (fs::is_regular_file(name))
            return name;
        fs::path inData = fs::path(dataDir_) / name;
        if (fs::is_regular_file(inData))
            return inData.string();
        return std::nullopt;
    }
    if (name.empty() || name.find("..") != std::string::npos)
        return std::nullopt;
    for (const fs::path& candidate : {fs::path(dataDir_) / "templates" / (name + ".json"),
                                      fs::path(dataDir_) / (name + ".json")}) {
        if (fs::is_regular_file(candidate))
            return candidate.string();
    }
    return std::nullopt;
}

std::shared_ptr<const Template> TemplateLibrary::Load(const std::string& name,
                                                      std::vector<DataError>& errors) {
    if (auto it = cache_.find(name); it != cache_.end())
        return it->second;
    std::optional<std::string> path = PathOf(name);
    if (!path) {
        errors.push_back({name, "", "no template named \"" + name + "\" in " + dataDir_});
        return nullptr;
    }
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
    auto tmpl = Template::Parse(name, name, text, errors);
    if (tmpl)
        cache_[name] = tmpl;
    return tmpl;
}

}  // namespace engine
