/*
 * Turns the command line into options and hands them to the chosen command, whose result becomes
 * the exit code.
 */
#include "app/CommandLine.h"
#include "app/Linter.h"
#include "app/Runner.h"
#include "app/Solver.h"
#include "app/Survey.h"

int main(int argc, char** argv) {
    app::Options options;
    // A value ends the process here with that code; otherwise the options are ready.
    if (auto exitCode = app::ParseCommandLine(argc, argv, options))
        return *exitCode;
    switch (options.command) {
        case app::Command::Lint:
            return app::RunLint(options);
        case app::Command::Solve:
            return options.solve.survey ? app::RunSurvey(options) : app::RunSolve(options);
        case app::Command::Play:
            break;
    }
    return app::Run(options);
}
