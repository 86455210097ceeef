#include "engine/data/DataError.h"

namespace engine {

std::string DataError::ToString() const {
    std::string out = file.empty() ? std::string("<inline>") : file;
    out += ": ";
    out += path.empty() ? std::string("/") : path;
    out += ": ";
    out += message;
    return out;
}

std::string JoinErrors(const std::vector<DataError>& errors) {
    std::string out;
    for (const DataError& e : errors) {
        // The newline goes between entries only, so an empty list gives an empty string.
        if (!out.empty())
            out += '\n';
        out += e.ToString();
    }
    return out;
}

}  // namespace engine
