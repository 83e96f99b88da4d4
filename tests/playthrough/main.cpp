// Plays the shipped game from its splash screen, as a child would, and reports in its last line, as one JSON object,
// how it went. It fails when it is stuck, or when anything logs an error.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "app/app_types.h"
#include "app/launch.h"
#include "core/services/facades.h"
#include "frame_sample.h"
#include "monkey.h"
#include "navigation/flow/flow_facade.h"
#include "photographer.h"
#include "platform/engine/application.h"
#include "platform/storage/folders.h"
#include "platform/text/text.h"
#include "platform/time/clock.h"
#include "platform/time/date_time.h"
#include "play_record.h"
#include "player.h"
#include "sticker_teller.h"
#include "story/phases/phase_manager.h"
#include "story/unlockables/stickerbook_manager.h"
#include "support/allocation_counter.h"
#include "support/temporary_folder.h"

namespace {

// The rates at which the player can judge what it sees. Below the least, a frame outlasts what its eyes and its hand
// measure: a tap takes seconds, in which a wish can be met and followed by another of its kind unseen; a brush stroke
// falls within a frame of the game's time, too short to count; and a camera that still glides into a view looks still
// from one frame to the next. Below 3 every frame is also a stall, which the game's clock cuts short. It refuses such
// a rate at once rather than give false verdicts.
constexpr int LEAST_FRAMES_PER_SECOND = 5;
constexpr int MOST_FRAMES_PER_SECOND = 1000;
constexpr int EXIT_REFUSED = 2;

struct CommandLine {
  EngineOptions engine;
  int rounds = 1;
  std::string rateGiven = "60";  // frames a second, as the command line gives it
  int framesPerSecond = 60;
  std::string shots;
  std::string recordFile;
  bool isTracing = false;
  bool isTellingStickers = false;
  double monkeySeconds = 0;
  int monkeyEndRoom = 0;  // any
};

struct Figures {
  int rounds = 0;
  int frames = 0;
  int errors = 0;
  int unlocked = 0;
  float leastAskedShare = 0;  // of the shorter side: the smallest thing that the player was asked for
  std::string leastAsked;
  int sightsJudged = 0;
  bool isJudging = true;  // the player's window is of a promised shape
  FrameSample logicMicroseconds;
  FrameSample allocations;
  std::optional<Photographer> photographer;
  std::optional<Monkey> monkey;
  int restarts = 0;
  std::optional<int> unlockedAtQuit;  // by the last run that the monkey ended, until the next has shown its own
  PlayRecord record;
  std::string writableFolder;
  // Where the next run's clock starts: where the last one stopped, and for the first a fixed day, so that what a seed
  // plays never hangs on the day or the hour at which it is played.
  DateTime date = DateTime::FromCalendar({.year = 2026, .month = 6, .day = 1, .hour = 9}).value();
};

void StartClock(const Figures& figures) { Clock::Current().SetManualDate(figures.date); }
void StopClock(Figures& figures) { figures.date = Clock::Current().ManualDate().value_or(figures.date); }

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

void Count(Figures& figures, const LogEntry& entry) {
  PrintToConsole(entry);
  if (entry.level == LogLevel::Error || entry.level == LogLevel::Exception) ++figures.errors;
}

// The monkey's frames in this run, until it has played its time. True when it quit, or pressed what quits, and the
// program is to start again on the same data.
// A quit keeps every sticker: the next run shows as many once it has loaded them, by its splash screen.
void CheckStickersKept(Figures& figures) {
  const Handle<FlowFacade> flow = Facades<FlowFacade>::Instance();
  if (!figures.unlockedAtQuit || !flow || flow->CurrentLocation() != "Splash" || !StickerbookManager::_pExists())
    return;
  const int before = *std::exchange(figures.unlockedAtQuit, std::nullopt);
  if (Player::UnlockedCount() >= before) return;
  std::fprintf(stderr, "Error: %d stickers were unlocked before a quit, and only %d after\n", before,
               Player::UnlockedCount());
  ++figures.errors;
}

// What the player found wrong since the last frame, and whether it is stuck, each counted as an error. The toddler may
// have left the window any shape, so a fault tells which.
void Judge(Player& player, Figures& figures) {
  for (const std::string& fault : player.TakeFaults()) {
    std::fprintf(stderr, "Error: %s, in a window of %dx%d\n", fault.c_str(), Display::Width(), Display::Height());
    ++figures.errors;
  }
  if (const std::optional<std::string> stuck = player.Stuck()) {
    std::fprintf(stderr, "Stuck: %s\n", stuck->c_str());
    ++figures.errors;
  }
}

// Whether the monkey's run may end now: anywhere, or only in that room of the story.
bool IsRoomToEndIn(int room) {
  const Handle<FlowFacade> flow = Facades<FlowFacade>::Instance();
  return room == 0 || (flow && flow->CurrentLocation() == "Game" && PhaseManager::_pExists() &&
                       static_cast<int>(PhaseManager::_pInstance()->_pCurrentGamePhase()) == room);
}

bool Romp(Engine& engine, Monkey& monkey, const CommandLine& line, Figures& figures) {
  std::optional<Player> helper;  // the grown-up's hand, which is let finish what it began
  bool isFinished = false;
  while (figures.errors == 0) {
    CheckStickersKept(figures);
    // Once its time is up, the grown-up's hand plays on until the story is in the room asked for, with the monkey's
    // hands off.
    const bool isOver = monkey.IsDone() && IsRoomToEndIn(line.monkeyEndRoom);
    if (monkey.IsDone() && !isOver && !std::exchange(isFinished, true)) monkey.Finish(engine);
    const bool isHelping =
        (helper && helper->IsBusy()) || (monkey.IsHelped() && !monkey.IsDone()) || (monkey.IsDone() && !isOver);
    if (!isHelping && isOver) break;
    if (isHelping) {
      if (!helper) helper.emplace(monkey.HelperSeed(), line.framesPerSecond).SetTracing(line.isTracing);
      helper->BeforeFrame();
    } else if (!monkey.BeforeFrame(engine)) {
      continue;
    }
    engine.Step(monkey.FrameTime());
    ++figures.frames;
    monkey.AfterFrame();
    if (isHelping) {
      helper->AfterFrame();
      Judge(*helper, figures);
    }
    if (monkey.WantsToQuit() || Application::IsQuitRequested()) {
      figures.unlockedAtQuit = Player::UnlockedCount();
      monkey.ForgetRun();
      ++figures.restarts;
      return true;
    }
  }
  if (!isFinished) monkey.Finish(engine);
  return false;
}

// Until the rounds are played, or the player is stuck, or an error is logged. False when the game could not start.
bool Play(const CommandLine& line, Figures& figures) {
  EngineOptions options = line.engine;
  options.onLog = [&figures](const LogEntry& entry) { Count(figures, entry); };
  if (!line.shots.empty()) {
    options.video = EngineOptions::Video::OFFSCREEN;
    figures.photographer.emplace(line.shots, line.framesPerSecond).SetTracing(line.isTracing);
  }
  if (line.monkeySeconds > 0) {
    figures.monkey.emplace(*options.seed, line.framesPerSecond, line.monkeySeconds).SetTracing(line.isTracing);
  }
  // The player takes over from the monkey in its last run, wherever the game then stands.
  std::optional<Engine> engine;
  do {
    if (engine) StopClock(figures);
    engine.reset();
    engine.emplace(options);
    StartClock(figures);
    if (!LoadFirstScene(FIRST_SCENE)) return false;
  } while (figures.monkey && Romp(*engine, *figures.monkey, line, figures));

  Player player(*options.seed, line.framesPerSecond);
  player.SetTracing(line.isTracing);
  // With pictures it lingers for them, and plays on a little after the last round for the transition into the next.
  if (figures.photographer) player.SetLingering(1.5f);
  int framesAfterLastRound = figures.photographer ? 4 * line.framesPerSecond : 0;
  Photographer* photographer = figures.photographer ? &*figures.photographer : nullptr;
  const double frameTime = 1.0 / line.framesPerSecond;
  std::optional<StickerTeller> stickerTeller;
  if (line.isTellingStickers) stickerTeller.emplace();
  while ((player.Rounds() < line.rounds || framesAfterLastRound-- > 0) && figures.errors == 0 && !engine->IsEnding()) {
    player.BeforeFrame();
    if (photographer) photographer->BeforeFrame(player);

    CheckStickersKept(figures);
    const auto start = std::chrono::steady_clock::now();
    const size_t allocations = CountAllocations([&] { engine->Step(frameTime); });
    const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
    ++figures.frames;

    if (photographer) photographer->AfterFrame(took.count() / 1000);
    if (!photographer || !photographer->IsDrawing()) {
      figures.logicMicroseconds.Add(took.count());
      figures.allocations.Add(static_cast<double>(allocations));
    }
    player.AfterFrame();
    if (stickerTeller) stickerTeller->AfterFrame();
    Judge(player, figures);
  }
  // A round that judged nothing in a room, though it could, shows nothing of it.
  for (const std::string& room : player.UnjudgedRooms()) {
    std::fprintf(stderr, "Error: %s, in a window of %dx%d\n", room.c_str(), Display::Width(), Display::Height());
    ++figures.errors;
  }
  if (figures.errors == 0 && player.Rounds() < line.rounds) {
    std::fprintf(stderr, "Error: the game ended after %d of %d rounds\n", player.Rounds(), line.rounds);
    ++figures.errors;
  }
  figures.rounds = std::min(player.Rounds(), line.rounds);
  if (photographer && line.isTracing) {
    std::fprintf(stderr, "The most triangles were drawn at %s\n", photographer->BusiestSight().c_str());
  }
  figures.unlocked = Player::UnlockedCount();
  figures.leastAskedShare = player.LeastAskedShare();
  figures.leastAsked = player.LeastAsked();
  figures.sightsJudged = player.SightsJudged();
  figures.isJudging = Player::IsPromisedShape();
  figures.record.ReadScene();
  figures.record.ReadStickers();
  figures.writableFolder = Folders::Writable();
  StopClock(figures);
  return true;
}

// A new run on the same data folder, as far as the splash screen: how many stickers it still knows.
std::optional<int> UnlockedAfterRestart(const CommandLine& line, Figures& figures) {
  EngineOptions options = line.engine;
  options.onLog = [&figures](const LogEntry& entry) { Count(figures, entry); };
  Engine engine(options);
  StartClock(figures);
  if (!LoadFirstScene(FIRST_SCENE)) return std::nullopt;
  constexpr int MOST_FRAMES = 600;
  for (int frame = 0; frame < MOST_FRAMES; ++frame) {
    const Handle<FlowFacade> flow = Facades<FlowFacade>::Instance();
    if (flow && flow->CurrentLocation() == "Splash" && StickerbookManager::_pExists()) return Player::UnlockedCount();
    engine.Step();
  }
  std::fprintf(stderr, "Error: after a restart the game did not reach its splash screen\n");
  return std::nullopt;
}

// What the seed played, for comparison with another run: in full in the file, if one is named, and in short in the
// report.
void Record(const CommandLine& line, Figures& figures) {
  PlayRecord& record = figures.record;
  record.frames = figures.frames;
  record.gestures = figures.monkey ? figures.monkey->Gestures() : 0;
  record.restarts = figures.restarts;
  record.rounds = figures.rounds;
  record.ReadPreferences(figures.writableFolder);
  if (line.recordFile.empty()) return;
  std::FILE* file = std::fopen(line.recordFile.c_str(), "w");
  if (!file || std::fputs(record.Text().c_str(), file) < 0 || std::fclose(file) != 0) {
    std::fprintf(stderr, "Error: could not write %s\n", line.recordFile.c_str());
    ++figures.errors;
  }
}

// The median share of the sights that is bare, and the barest sight, in percent, named with the prefix.
std::string BarenessReport(const std::vector<Photographer::Bareness>& barenesses, std::string_view prefix = "") {
  if (barenesses.empty()) return "";
  std::vector<double> shares;
  for (const Photographer::Bareness& bareness : barenesses) shares.push_back(bareness.share);
  const auto barest = std::ranges::max_element(barenesses, {}, &Photographer::Bareness::share);
  return fmt::format(R"(, "{0}bare_median_percent": {1:.1f}, "{0}barest_percent": {2:.1f}, "{0}barest": {3:?})", prefix,
                     Median(shares) * 100, barest->share * 100, barest->sight);
}

void Report(const Figures& figures) {
  std::string line =
      fmt::format(R"({{"rounds": {}, "frames": {}, "errors": {}, "unlocked": {}, "logic_us_median": {:.1f}, )"
                  R"("allocations_median": {})",
                  figures.rounds, figures.frames, figures.errors, figures.unlocked, figures.logicMicroseconds.Median(),
                  figures.allocations.Median());
  line += fmt::format(R"(, "scene_digest": "{:016x}", "preferences_digest": "{:016x}")",
                      PlayRecord::Digest(figures.record.scene), PlayRecord::Digest(figures.record.preferences));
  if (figures.leastAskedShare > 0) {
    line += fmt::format(R"(, "least_asked_percent": {:.1f}, "least_asked": {:?})", figures.leastAskedShare * 100,
                        figures.leastAsked);
  }
  line += fmt::format(R"(, "sights_judged": {})", figures.sightsJudged);
  if (!figures.isJudging) line += R"(, "judging": "off, in a window of no promised shape")";
  if (const auto& monkey = figures.monkey) {
    line += fmt::format(R"(, "monkey_seconds": {:.0f}, "monkey_gestures": {}, "monkey_restarts": {})",
                        monkey->Seconds(), monkey->Gestures(), figures.restarts);
  }
  if (const auto& photographer = figures.photographer) {
    line +=
        fmt::format(R"(, "max_triangles": {}, "max_draw_calls": {}, "render_ms_median": {:.1f})",
                    photographer->MostTriangles(), photographer->MostDrawCalls(), Median(photographer->RenderTimes()));
    line += BarenessReport(photographer->Barenesses());
    line += BarenessReport(photographer->FrontBarenesses(), "front_");
  }
  std::printf("%s}\n", line.c_str());
}

}  // namespace

int main(int argc, char** argv) try {
  CommandLine line;
  CLI::App parser("Plays Wishing Day from its splash screen, as a child would");
  DescribeRunOptions(parser, line.engine);
  AddWholeNumberOption(
      parser, "--rounds", [&line](uint64_t rounds) { line.rounds = static_cast<int>(rounds); },
      "Rounds of all five phases to play");
  parser
      .add_option(
          "--fps", line.rateGiven,
          fmt::format("Frames a second on the manual clock, {} to {}", LEAST_FRAMES_PER_SECOND, MOST_FRAMES_PER_SECOND))
      ->type_name("N");
  parser.add_option("--shots", line.shots, "Renders, and keeps a picture of every sight there")->type_name("DIR");
  AddWholeNumberOption(
      parser, "--monkey", [&line](uint64_t seconds) { line.monkeySeconds = static_cast<double>(seconds); },
      "Plays that many seconds as a toddler would before the rounds")
      ->type_name("SECONDS");
  AddWholeNumberOption(
      parser, "--monkey-ends-in", [&line](uint64_t room) { line.monkeyEndRoom = static_cast<int>(room); },
      "Plays on after the monkey's time with the grown-up's hand until the story is in that room, 1 to 5, for the "
      "rounds to start there",
      1, 5)
      ->type_name("ROOM")
      ->needs("--monkey");
  parser
      .add_option("--record", line.recordFile,
                  "Writes what was played there, which the same seed and options must repeat exactly")
      ->type_name("FILE");
  parser.add_flag("--trace", line.isTracing, "Tells on standard error what it does");
  parser.add_flag("--tell-stickers", line.isTellingStickers,
                  "Tells on standard error the stickers found at the start, and each one once it is stored");
  CLI11_PARSE(parser, argc, argv);
  // A rate is a count of frames in decimal digits, as the other counts are; what is none is named as it was given.
  const std::optional<uint64_t> rate = Text::ParseDigits(line.rateGiven);
  if (!rate || *rate < LEAST_FRAMES_PER_SECOND || *rate > MOST_FRAMES_PER_SECOND) {
    const std::string given = rate ? fmt::format("{} frame{}", line.rateGiven, *rate == 1 ? "" : "s")
                                   : fmt::format("{:?} frames", line.rateGiven);
    std::fprintf(stderr,
                 "Error: the player cannot judge a game at %s a second; it plays at %d to %d, in digits alone\n",
                 given.c_str(), LEAST_FRAMES_PER_SECOND, MOST_FRAMES_PER_SECOND);
    return EXIT_REFUSED;
  }
  line.framesPerSecond = static_cast<int>(*rate);

  std::optional<TemporaryFolder> data;
  if (line.engine.dataFolder.empty()) line.engine.dataFolder = data.emplace().Path();
  line.engine.seed = line.engine.seed.value_or(1);
  RegisterAppTypes();

  Figures figures;
  if (!Play(line, figures)) return EXIT_FAILURE;
  const int unlockedBefore = figures.unlocked;
  const std::optional<int> unlockedAfter = UnlockedAfterRestart(line, figures);
  if (!unlockedAfter) ++figures.errors;
  if (unlockedAfter && *unlockedAfter < unlockedBefore) {
    std::fprintf(stderr, "Error: %d stickers were unlocked, and only %d after a restart\n", unlockedBefore,
                 *unlockedAfter);
    ++figures.errors;
  }
  figures.unlocked = unlockedAfter.value_or(0);
  Record(line, figures);
  Report(figures);
  return figures.errors == 0 && figures.rounds >= line.rounds ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  std::fprintf(stderr, "Error: %s\n", error.what());
  return EXIT_FAILURE;
}
