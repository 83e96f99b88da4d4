#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/data/config/config_data.h"
#include "core/startup/initialisation_object.h"
#include "core/util/frame_delayed_actions.h"
#include "core/util/job_counter.h"
#include "navigation/flow/location_handler.h"
#include "platform/base/ordered_map.h"
#include "platform/content/text_resource.h"
#include "platform/video/full_screen_movie.h"

class DLCFacade;

// Plays the movie that a flow location or link names under "movie", with the game muted, and then follows its
// completion link. As a start-up job it reads the list of movies and fetches those that are downloaded content, so it
// depends on the JsonLoader and the DLCFacade. It lasts for the run, in Facades<FullScreenMovieFacade>.
class FullScreenMovieFacade : public InitialisationObject, public ConfigData::ITarget, public ILocationHandler {
 public:
  using Action = std::function<void()>;

  static constexpr int PLAY_MOVIE_FRAME_DELAY = 2;
  static constexpr int ON_COMPLETE_FRAME_DELAY = 1;

  enum class EMovieControlMode { HIDDEN, CANCEL_ON_INPUT, MINIMAL, FULL };
  VELTO_NESTED_ENUM(EMovieControlMode, HIDDEN, CANCEL_ON_INPUT, MINIMAL, FULL)
  enum class EMovieScalingMode { NONE, FILL, ASPECT_FILL, ASPECT_FIT };
  VELTO_NESTED_ENUM(EMovieScalingMode, NONE, FILL, ASPECT_FILL, ASPECT_FIT)

  struct MovieInfo : ConfigData::TargetBase {
    std::string ToString() const;
    void SetConfigValue(const ConfigData::Path& path, const JsonNode& valueData) override;

    std::string _movieName;
    std::optional<std::string> _assetPath;  // the file's own; a download replaces it
    std::string _downloadName;              // in the content catalogue; empty when it is not downloaded

    VELTO_RECORD(MovieInfo, _movieName, _assetPath, _downloadName)
  };

  // A "movie" value: a name, or an object of these two.
  struct FlowData : ConfigData::TargetBase {
    void ReadJson(const JsonNode& json) { ConfigData::ReadConfig(*this, json); }
    void SetConfigValue(const ConfigData::Path& path, const JsonNode& valueData) override;

    std::string _movieName;
    std::string _onCompleteLink;
  };

  static MovieControlMode GetHorloMovieControlMode(EMovieControlMode mode);
  static MovieScalingMode GetHorloMovieScalingMode(EMovieScalingMode mode);

  // Return when the movie is over. What cannot be played is logged, and completes at once.
  void PlayMovie(const std::optional<std::string>& movieName, Action onComplete = nullptr);
  void PlayMovie(const std::shared_ptr<MovieInfo>& movie, Action onComplete);

  // In pairs, which may overlap. A player who had muted the game keeps it muted.
  void CheckMuteAudio();
  void RestoreAudio();

  void startInitialising() override;

  void SetValue(const ConfigData::Path&, const JsonNode&) override {}
  void SetArrayLength(const ConfigData::Path& path, int length) override;
  void BeginRead(const ConfigData::Path&) override {}
  void EndRead(const ConfigData::Path&) override {}
  ITarget* GetTarget(const ConfigData::Path& path) override;

  void ChangeLocation(const std::string& previous, std::string& current, const std::string& linkName,
                      const JsonNode& linkData, const JsonNode& currentLocationData) override;
  int locationChangePriority() const override { return 102; }

 protected:
  void OnCreated() override;
  void OnDestroyed() override;
  void Tick() override;

 private:
  using Movies = std::vector<std::shared_ptr<MovieInfo>>;

  void ReadDocument();
  void BuildTable();
  void StartDownloads();
  void Download(DLCFacade& catalogue, const std::shared_ptr<MovieInfo>& movie);
  void PlayForFlow(const FlowData& flowData);
  void CompleteForFlow(const FlowData& flowData);

  std::shared_ptr<TextResource> _config;  // names a document of the JsonLoader, whose movies win over _movies
  Color _backgroundColour = Colors::BLACK;
  EMovieControlMode _controlMode = EMovieControlMode::FULL;
  EMovieScalingMode _scalingMode = EMovieScalingMode::ASPECT_FIT;
  Movies _movies;

  Movies _configMovies;
  std::optional<OrderedMap<std::string, std::shared_ptr<MovieInfo>>> _movieDict;  // none until the job has started
  VeltoEngine::JobCounter _downloadJobCounter{[this] { _currentState = InitialisationState::FINISHED; }};
  VeltoEngine::FrameDelayedActions _delayedActions;
  Action _onScreensStoppedTweening;
  int _moviesUnderWay = 0;
  bool _didMuteAudio = false;

  VELTO_REFLECT(FullScreenMovieFacade, InitialisationObject, _config, _backgroundColour, _controlMode, _scalingMode,
                _movies)
};
