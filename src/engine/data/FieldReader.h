#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/DataError.h"
#include "engine/data/Json.h"

namespace engine {

class GameObject;
class Scene;
class TemplateLibrary;

// Where a reference is resolved: the root of the template being read, or the scene's roots.
struct ReferenceScope {
    GameObject* root = nullptr;
    std::vector<GameObject*>* sceneRoots = nullptr;
    GameObject* Resolve(const std::string& path) const;
};

// State while authored values are read into objects: the file and JSON path being read, the
// errors found, and the references to resolve once every object of the template exists.
class FieldReader {
  public:
    FieldReader(std::string file, TemplateLibrary* library)
        : file_(std::move(file)), library_(library) {}

    const std::string& file() const { return file_; }
    const std::string& path() const { return path_; }
    TemplateLibrary* library() const { return library_; }
    ReferenceScope scope;

    void Fail(std::string message) { errors_.push_back({file_, path_, std::move(message)}); }
    void Fail(const std::string& at, std::string message) {
        errors_.push_back({file_, at, std::move(message)});
    }
    bool ok() const { return errors_.empty(); }
    std::vector<DataError>& errors() { return errors_; }

    // Runs after the whole template is built, with the path and scope in force now.
    void Defer(std::function<void(FieldReader&)> fixup);
    void RunDeferred();
    // Fixups deferred so far, and forgetting those deferred since: a value read into storage
    // that is then thrown away (a list with a fault in it) leaves fixups that point into freed
    // memory.
    std::size_t deferredCount() const { return deferred_.size(); }
    void DropDeferred(std::size_t count) {
        deferred_.erase(deferred_.begin() + static_cast<std::ptrdiff_t>(count), deferred_.end());
    }

    // Reads under a key or index of the current path. The path grows and shrinks in place:
    // a copy per level would cost memory quadratic in the depth of the data.
    class Scoped {
      public:
        Scoped(FieldReader& reader, std::string_view segment)
            : reader_(reader), length_(reader.path_.size()) {
            reader_.path_ += '/';
            reader_.path_ += segment;
        }
        ~Scoped() { reader_.path_.resize(length_); }
        Scoped(const Scoped&) = delete;
        Scoped& operator=(const Scoped&) = delete;

      private:
        FieldReader& reader_;
        std::size_t length_;
    };
    Scoped At(std::string_view key) { return Scoped(*this, key); }
    Scoped At(std::size_t index) { return Scoped(*this, std::to_string(index)); }

    // Changes file and path while a nested template (a prefab) is read.
    void SwapSource(std::string& file, std::string& path) {
        std::swap(file_, file);
        std::swap(path_, path);
    }

  private:
    struct Deferred {
        std::string file;
        std::string path;
        ReferenceScope scope;
        std::function<void(FieldReader&)> fixup;
    };
    std::string file_;
    std::string path_;
    TemplateLibrary* library_;
    std::vector<DataError> errors_;
    std::vector<Deferred> deferred_;
};

// A readable name for a JSON value's kind, for error messages.
const char* JsonKindName(const Json& value);

}  // namespace engine
