#pragma once

#include <string>
#include <vector>

namespace engine {

// A fault in authored data: the file, the JSON path inside it ("/children/2/mass", or a line
// and column for a syntax error) and what is wrong.
struct DataError {
    std::string file;
    std::string path;
    std::string message;

    // "file: path: message", the form every data error is logged in.
    std::string ToString() const;
};

std::string JoinErrors(const std::vector<DataError>& errors);

}  // namespace engine
