#include "app/Solver.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/LevelSimulation.h"
#include "app/Linter.h"
#include "app/Runner.h"
#include "app/WorkerPool.h"
#include "engine/core/Log.h"
#include "engine/data/Template.h"

namespace app {

namespace {

// The coarse grid of one move: every ANGLE_STEP degrees, these pull lengths (reference pixels,
// past the dead zone of 20 and up to a full pull of 800).
constexpr float ANGLE_STEP = 10.0f;
constexpr float PULLS[] = {95, 185, 295, 425, 585, 800};
constexpr float MIN_PULL = 22.0f;
constexpr float MAX_PULL = 800.0f;
// Around the best shots of a move, rounds of finer steps.
constexpr int REFINE_ROUNDS = 3;
constexpr int REFINE_BEST = 6;
// The sequences carried on to the next move, and the moves searched at most.
constexpr int BEAM = 4;
constexpr int MAX_MOVES = 6;
// Searches on ever finer grids while the stars asked for are not reached.
constexpr int PASSES = 3;

struct Candidate {
    std::vector<Shot> shots;
    SimulationResult result;
};

// Most stars first; then fewer moves to them; then nearer the best end point. The order in
// which candidates were made breaks ties, so the pick never depends on timing.
bool Better(const Candidate& a, const Candidate& b) {
    if (a.result.stars != b.result.stars)
        return a.result.stars > b.result.stars;
    if (a.result.stars > 0 && a.result.shotsPlayed != b.result.shotsPlayed)
        return a.result.shotsPlayed < b.result.shotsPlayed;
    return a.result.distance < b.result.distance;
}

class Search {
  public:
    explicit Search(const Options& options)
        : options_(options),
          jobs_(std::max(1, options.solve.jobs > 0
                                ? options.solve.jobs
                                : static_cast<int>(std::thread::hardware_concurrency()))),
          start_(Clock::now()) {}

    // Runs the search; the best candidate found, if any was played at all. A search that ends
    // short of the stars asked for with budget left runs again on a grid twice as fine, with a
    // beam twice as wide.
    std::optional<Candidate> Run() {
        std::vector<float> pulls(std::begin(PULLS), std::end(PULLS));
        float angleStep = ANGLE_STEP;
        for (int pass = 0; pass < PASSES && !Stop(); ++pass) {
            RunPass(angleStep, pulls, BEAM << pass);
            angleStep /= 2;
            pulls = Finer(pulls);
        }
        return best_;
    }

    int tried() const { return tried_; }
    int jobs() const { return jobs_; }
    double seconds() const { return std::chrono::duration<double>(Clock::now() - start_).count(); }
    bool outOfTime() const { return seconds() >= options_.solve.budget; }

  private:
    using Clock = std::chrono::steady_clock;

    // One beam search over the whole level on a grid of `gridAngle` degrees and these pulls,
    // carrying `beam` sequences on to the next move.
    void RunPass(float gridAngle, const std::vector<float>& pulls, int beam) {
        std::vector<Candidate> frontier{Candidate{}};
        for (int move = 1; move <= MAX_MOVES && !frontier.empty() && !Stop(); ++move) {
            std::vector<std::vector<Shot>> grid;
            for (const Candidate& prefix : frontier) {
                for (float angle = 0; angle < 360.0f; angle += gridAngle) {
                    for (float pull : pulls)
                        grid.push_back(With(prefix.shots, {angle, pull}));
                }
            }
            std::vector<Candidate> played = Evaluate(grid);
            float angleStep = gridAngle / 2, pullStep = 0.2f;
            for (int round = 0; round < REFINE_ROUNDS && !Stop(); ++round) {
                std::vector<std::vector<Shot>> finer;
                for (const Candidate& c : RefineSeeds(played)) {
                    for (int da = -1; da <= 1; ++da) {
                        for (int dp = -1; dp <= 1; ++dp) {
                            if (da == 0 && dp == 0)
                                continue;
                            Shot last = c.shots.back();
                            last.angle += static_cast<float>(da) * angleStep;
                            last.pull =
                                std::clamp(last.pull * (1.0f + dp * pullStep), MIN_PULL, MAX_PULL);
                            std::vector<Shot> shots = c.shots;
                            shots.back() = last;
                            finer.push_back(shots);
                        }
                    }
                }
                std::vector<Candidate> refined = Evaluate(finer);
                played.insert(played.end(), refined.begin(), refined.end());
                angleStep /= 2;
                pullStep /= 2;
            }
            frontier = Best(played, beam, true);
        }
    }

    // The pulls with one between each two neighbours.
    static std::vector<float> Finer(const std::vector<float>& pulls) {
        std::vector<float> finer;
        for (std::size_t i = 0; i < pulls.size(); ++i) {
            if (i > 0)
                finer.push_back((pulls[i - 1] + pulls[i]) / 2);
            finer.push_back(pulls[i]);
        }
        return finer;
    }

    static std::vector<Shot> With(std::vector<Shot> shots, Shot next) {
        shots.push_back(next);
        return shots;
    }

    bool Stop() const {
        return outOfTime() || (best_ && best_->result.stars >= options_.solve.stars);
    }

    std::vector<Candidate> Evaluate(const std::vector<std::vector<Shot>>& list) {
        if (Stop())
            return {};
        auto results = SimulateAll(options_, list, jobs_);
        tried_ += static_cast<int>(list.size());
        std::vector<Candidate> played;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (!results[i])
                continue;
            Candidate c{list[i], *results[i]};
            c.shots.resize(static_cast<std::size_t>(c.result.shotsPlayed));
            if (!best_ || Better(c, *best_))
                best_ = c;
            played.push_back(std::move(c));
        }
        return played;
    }

    // Around which shots to look closer: the best by stars, and as many that came nearest the
    // best end point whatever they won, or a precise bank shot to three stars is never tried
    // while easier wins take every round.
    static std::vector<Candidate> RefineSeeds(const std::vector<Candidate>& played) {
        std::vector<Candidate> seeds = Best(played, REFINE_BEST / 2, false);
        std::vector<Candidate> nearest = played;
        std::erase_if(nearest, [](const Candidate& c) { return c.shots.empty(); });
        std::stable_sort(nearest.begin(), nearest.end(),
                         [](const Candidate& a, const Candidate& b) {
                             return a.result.distance < b.result.distance;
                         });
        for (const Candidate& c : nearest) {
            if (static_cast<int>(seeds.size()) >= REFINE_BEST)
                break;
            bool known = std::any_of(seeds.begin(), seeds.end(),
                                     [&](const Candidate& s) { return s.shots == c.shots; });
            if (!known)
                seeds.push_back(c);
        }
        return seeds;
    }

    // The best `count` candidates, in order; with `open`, only those that may play on.
    static std::vector<Candidate> Best(std::vector<Candidate> list, int count, bool open) {
        if (open) {
            std::erase_if(list, [](const Candidate& c) { return c.result.ended; });
        }
        std::erase_if(list, [](const Candidate& c) { return c.shots.empty(); });
        std::stable_sort(list.begin(), list.end(), Better);
        if (static_cast<int>(list.size()) > count)
            list.resize(static_cast<std::size_t>(count));
        return list;
    }

    const Options& options_;
    int jobs_;
    Clock::time_point start_;
    std::optional<Candidate> best_;
    int tried_ = 0;
};

std::string DefaultOut(const LevelId& level) {
    return engine::TemplateLibrary::Default().dataDir() + "/solutions/" +
           std::string(engine::EnumName(level.chapter)) + "/" + std::to_string(level.number) +
           ".json";
}

struct Replayed {
    bool ran = false;
    int stars = 0;
};

// The solution played as `flickboard --level` plays it, in a process of its own.
Replayed Replay(const Options& options, const std::string& script) {
    WorkerPool one(1);
    std::function<Replayed(int)> task = [&](int) {
        engine::Log::SetEcho(false);
        Options run = options;
        run.headless = true;
        run.level = options.solve.level;
        run.inputPath = script;
        run.statePath = script + ".state";
        Replayed replayed;
        replayed.ran = app::Run(run) == 0;
        std::ifstream in(run.statePath);
        engine::Json state = engine::Json::parse(in, nullptr, false);
        std::filesystem::remove(run.statePath);
        if (!state.is_discarded() && state.value("outcome", "") == std::string("won"))
            replayed.stars = state.value("stars", 0);
        return replayed;
    };
    return one.Run<Replayed>(1, task).front().value_or(Replayed{});
}

}  // namespace

bool WriteSolution(const std::string& path, const engine::Json& script) {
    std::ofstream file(path);
    file << script.dump(2) << '\n';
    file.close();  // what is left in the buffer is written now, and may not fit
    return !file.fail();
}

int RunSolve(const Options& options) {
    std::string level = options.solve.level.Name();
    Options play = options;  // what the search plays
    play.level = options.solve.level;
    play.scene = "scenes/main";
    if (const int faults = LintLevelToPlay(play).value_or(0); faults > 0) {
        std::fprintf(stderr, "%s: its level file has %d fault%s (above), as lint finds: fix %s\n",
                     level.c_str(), faults, faults == 1 ? "" : "s", faults == 1 ? "it" : "them");
        return 1;
    }
    {
        // No flick at all: is there such a level to search?
        WorkerPool one(1);
        std::function<SimulationResult(int)> probe = [&](int) {
            engine::Log::SetEcho(false);
            return SimulateShots(options, {});
        };
        auto played = one.Run<SimulationResult>(1, probe).front();
        if (!played || !played->loaded) {
            std::fprintf(stderr, "%s: no such level in the main catalogue\n", level.c_str());
            return 2;
        }
    }
    Search search(options);
    std::optional<Candidate> best = search.Run();
    double seconds = search.seconds();
    std::printf("%s: %d candidates in %.1f s on %d jobs (%.1f candidates/s per core)\n",
                level.c_str(), search.tried(), seconds, search.jobs(),
                search.tried() / std::max(seconds, 1e-9) / search.jobs());
    if (!best || best->result.stars == 0) {
        std::printf("%s: no win found%s\n", level.c_str(),
                    search.outOfTime() ? " within the budget" : "");
        return 1;
    }
    std::printf("%s: %d stars in %d moves\n", level.c_str(), best->result.stars,
                best->result.shotsPlayed);
    std::string out =
        options.solve.outPath.empty() ? DefaultOut(options.solve.level) : options.solve.outPath;
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(out).parent_path(), ignored);
    if (!WriteSolution(out, SolutionScript(options, best->shots, best->result))) {
        std::fprintf(stderr, "cannot write the solution to %s\n", out.c_str());
        return 1;
    }
    Replayed replayed = Replay(options, out);
    std::printf("%s: written to %s; its replay reaches %d stars\n", level.c_str(), out.c_str(),
                replayed.stars);
    if (!replayed.ran || replayed.stars != best->result.stars) {
        std::fprintf(stderr, "%s: the solution's replay does not reach its stars\n", level.c_str());
        return 1;
    }
    return best->result.stars >= options.solve.stars ? 0 : 1;
}

}  // namespace app
