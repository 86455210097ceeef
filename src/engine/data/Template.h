#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/DataError.h"
#include "engine/data/Json.h"

namespace engine {

// An authored object tree, parsed but not built. A scene file is a template whose "objects"
// list holds its root objects.
class Template {
  public:
    Template(std::string name, std::string file, Json json)
        : name_(std::move(name)), file_(std::move(file)), json_(std::move(json)) {}

    const std::string& name() const { return name_; }
    const std::string& file() const { return file_; }
    const Json& json() const { return json_; }
    bool isScene() const { return json_.is_object() && json_.contains("objects"); }

    // Parses JSON text; on a syntax error, the error names the line and column.
    static std::shared_ptr<const Template> Parse(std::string name, std::string file,
                                                 const std::string& text,
                                                 std::vector<DataError>& errors);

  private:
    std::string name_;
    std::string file_;
    Json json_;
};

// Finds templates by name under the data folder and keeps each one parsed once.
// A name is looked up as <data>/templates/<name>.json, then <data>/<name>.json; a name ending
// in .json is a path of its own.
class TemplateLibrary {
  public:
    explicit TemplateLibrary(std::string dataDir);

    static TemplateLibrary& Default();  // over FLICKBOARD_DATA or the build's data folder
    static void SetDefaultDataDir(std::string dataDir);

    const std::string& dataDir() const { return dataDir_; }
    std::shared_ptr<const Template> Load(const std::string& name, std::vector<DataError>& errors);
    // Registers a template from text (tests, generated data); it shadows files of that name.
    std::shared_ptr<const Template> AddInline(const std::string& name, const std::string& text,
                                              std::vector<DataError>& errors);
    std::optional<std::string> PathOf(const std::string& name) const;

  private:
    std::string dataDir_;
    std::map<std::string, std::shared_ptr<const Template>> cache_;
};

}  // namespace engine
