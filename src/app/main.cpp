#include "app/CommandLine.h"
#include "app/Runner.h"

int main(int argc, char** argv) {
    app::Options options;
    if (auto exitCode = app::ParseCommandLine(argc, argv, options))
        return *exitCode;
    return app::Run(options);
}
