#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace testing_support {

// The command line `flickboard ARGS...` parsed into `options`; an exit status when it stops there.
inline std::optional<int> ParseArgs(std::vector<std::string> args, app::Options& options) {
    args.insert(args.begin(), "flickboard");
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    return app::ParseCommandLine(static_cast<int>(argv.size()), argv.data(), options);
}

}  // namespace testing_support
