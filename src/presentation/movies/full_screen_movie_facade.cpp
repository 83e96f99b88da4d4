/*
 * Works in two stages. Start-up merges the two movie lists into one table by name and starts the
 * downloads, which replace asset paths in the shared entries; the job counter's callback then
 * marks the initialisation as finished. After that, ChangeLocation only stores what to play, Tick
 * waits until no screen is tweening and queues the playback, and PlayForFlow mutes the game and
 * plays. Its completion restores the sound and follows the link. Start-up must come first, since a
 * movie asked for by name is refused while there is no table.
 */
#include "presentation/movies/full_screen_movie_facade.h"

#include "core/data/global_defines.h"
#include "core/data/json/json_access.h"
#include "core/data/json/json_loader.h"
#include "core/services/facades.h"
#include "navigation/flow/flow_facade.h"
#include "navigation/screens/screen_facade.h"
#include "online/content/dlc_facade.h"
#include "online/tracking/tracking_facade.h"
#include "platform/base/log.h"
#include "platform/text/format.h"

using GameDefines::GlobalDefines::_pIsMute;

namespace {

constexpr char LOG_TAG[] = "[FullScreenMovieFacade] ";
constexpr char MOVIES_KEY[] = "movies";
constexpr char METRIC_GROUP[] = "Video";

// Serves both plain and optional strings. When the value cannot be read, the field keeps what it
// had and a warning is logged.
void ReadText(const JsonNode& valueData, auto& field) {
  ConfigData::ReadString(
      valueData, [&](std::string text) { field = std::move(text); },
      [](const std::string& problem) { Log::Warning(LOG_TAG + problem); });
}

void LogError(std::string_view problem) { Log::Error(problem); }

// Completes inside the caller's own call, so that a flow waiting for the movie goes on without it.
void Refuse(std::string_view problem, const FullScreenMovieFacade::Action& onComplete) {
  LogError(problem);
  if (onComplete) onComplete();
}

}  // namespace

std::string FullScreenMovieFacade::MovieInfo::ToString() const {
  return Format("MovieInfo {{ movieName: {0}, assetPath: {1} }}", _movieName, _assetPath.value_or(""));
}

void FullScreenMovieFacade::MovieInfo::SetConfigValue(const ConfigData::Path& path, const JsonNode& valueData) {
  if (path._pFullPath() == "movieName") ReadText(valueData, _movieName);
  if (path._pFullPath() == "assetPath") ReadText(valueData, _assetPath);
  if (path._pFullPath() == "downloadName") ReadText(valueData, _downloadName);
}

void FullScreenMovieFacade::FlowData::SetConfigValue(const ConfigData::Path& path, const JsonNode& valueData) {
  // A bare value such as "intro" has an empty path and is taken as the name; within an object the
  // path is "movieName".
  if (path._pIsEmpty() || path._pFullPath() == "movieName") ReadText(valueData, _movieName);
  if (path._pFullPath() == "onCompleteLink") ReadText(valueData, _onCompleteLink);
}

MovieControlMode FullScreenMovieFacade::GetHorloMovieControlMode(EMovieControlMode mode) {
  switch (mode) {
    case EMovieControlMode::CANCEL_ON_INPUT: return MovieControlMode::CANCEL_ON_INPUT;
    case EMovieControlMode::MINIMAL: return MovieControlMode::MINIMAL;
    case EMovieControlMode::FULL: return MovieControlMode::FULL;
    default: return MovieControlMode::HIDDEN;
  }
}

MovieScalingMode FullScreenMovieFacade::GetHorloMovieScalingMode(EMovieScalingMode mode) {
  switch (mode) {
    case EMovieScalingMode::FILL: return MovieScalingMode::FILL;
    case EMovieScalingMode::ASPECT_FILL: return MovieScalingMode::ASPECT_FILL;
    case EMovieScalingMode::ASPECT_FIT: return MovieScalingMode::ASPECT_FIT;
    default: return MovieScalingMode::NONE;
  }
}

void FullScreenMovieFacade::OnCreated() {
  Owner().KeepAcrossScenes();
  InitialisationObject::OnCreated();
  Facades<FullScreenMovieFacade>::Register(this);
  FlowFacade::AddLocationHandler(this);
}

void FullScreenMovieFacade::OnDestroyed() {
  if (const Handle<FlowFacade> flow = Facades<FlowFacade>::Instance()) flow->RemoveLocationChangeTarget(this);
  Facades<FullScreenMovieFacade>::Register(nullptr);
  InitialisationObject::OnDestroyed();
}

void FullScreenMovieFacade::startInitialising() {
  // Set before the work starts, because the jobs may all end before this method returns, and a
  // later assignment would overwrite FINISHED.
  _currentState = InitialisationState::INITIALISING;
  ReadDocument();
  BuildTable();
  StartDownloads();
}

void FullScreenMovieFacade::ReadDocument() {
  const JsonNode document = _config ? JsonLoader::data(_config->Name()) : nullptr;
  // Not fatal: the table is still built from _movies.
  if (!document) return LogError("[FullScreenMovieFacade] No config data");
  ConfigData::ReadConfig(*this, document);
}

void FullScreenMovieFacade::SetArrayLength(const ConfigData::Path& path, int length) {
  if (path._pFullPath() != MOVIES_KEY) return;
  _configMovies.clear();
  // Each element gets an object of its own; filling the vector from a single pointer would make
  // all the entries share one movie.
  for (int i = 0; i < length; ++i) _configMovies.push_back(std::make_shared<MovieInfo>());
}

ConfigData::ITarget* FullScreenMovieFacade::GetTarget(const ConfigData::Path& path) {
  if (path._pElements().size() != 2 || path._pElements()[0] != MOVIES_KEY) return this;
  // An element without an index becomes -1 and fails the range test below. With three movies, 0 to
  // 2 pass, and anything else falls back to this object.
  const int index = path._pIndices()[1].value_or(-1);
  if (index < 0 || index >= std::ssize(_configMovies)) return this;
  return _configMovies[index].get();
}

void FullScreenMovieFacade::BuildTable() {
  // Starts from an empty table. PlayMovie takes its presence as the sign that start-up has come
  // this far.
  _movieDict.emplace();
  // The order decides who wins, since a later entry replaces an earlier one of the same name. The
  // table shares the entries rather than copying them, so a path set by a download is seen through
  // it.
  for (const Movies* list : {&_movies, &_configMovies}) {
    for (const std::shared_ptr<MovieInfo>& movie : *list) {
      if (movie && !movie->_movieName.empty()) (*_movieDict)[movie->_movieName] = movie;
    }
  }
}

// The loop counts as a job itself, so that a result that comes at once cannot finish the start-up early.
void FullScreenMovieFacade::StartDownloads() {
  _downloadJobCounter.BeginJob();
  if (const Handle<DLCFacade> catalogue = Facades<DLCFacade>::Instance()) {
    for (const auto& [name, movie] : *_movieDict) {
      if (!movie->_downloadName.empty()) Download(*catalogue, movie);
    }
  } else {
    LogError("[FullScreenMovieFacade] No DLC facade");
  }
  // Reached without a catalogue too, so that start-up can still finish. With two downloads
  // pending, three jobs are open before this call and two after it.
  _downloadJobCounter.EndJob();
}

// The callbacks stay on the asset and hear every fetch of it, but only the first outcome ends this movie's job.
void FullScreenMovieFacade::Download(DLCFacade& catalogue, const std::shared_ptr<MovieInfo>& movie) {
  // On the heap because both callbacks must see the same flag; a bool captured by value would give
  // each its own.
  const auto isPending = std::make_shared<bool>(true);
  const auto onSuccess = [this, movie, isPending](DownloadRequest& request) {
    const bool isPackaged = request._pDownloadLocation() == DownloadLocation::LOCAL_STREAMING;
    // Done on every success, even after the job has ended, so that a later fetch can still move
    // the path.
    movie->_assetPath = isPackaged ? request.streamingFilePath : request.localFilePath;
    if (std::exchange(*isPending, false)) _downloadJobCounter.EndJob();
  };
  const auto onFailure = [this, movie, isPending](DownloadRequest* request) {
    // A failure reported while the request is still fetching is not final. That test comes first,
    // so that it returns before the exchange can clear the flag and the job stays open for the
    // real outcome.
    if ((request && request->_pIsFetching()) || !std::exchange(*isPending, false)) return;
    LogError("[FullScreenMovieFacade] Failed to download movie '" + movie->_downloadName + "'");
    _downloadJobCounter.EndJob();
  };
  // Counted before the request, since a callback may come during the call itself.
  _downloadJobCounter.BeginJob();
  catalogue.downloadAsset(movie->_downloadName, AssetType::VIDEO, Weakly(this, onSuccess), Weakly(this, onFailure));
}

// A change without a movie leaves a waiting one to play.
void FullScreenMovieFacade::ChangeLocation(const std::string&, std::string&, const std::string&,
                                           const JsonNode& linkData, const JsonNode& currentLocationData) {
  FlowData flowData;
  flowData.ReadJson(Extensions::TryGet(currentLocationData, "movie"));
  // Read second, so that the link overrides the location field by field: a link that gives only a
  // movieName keeps the location's onCompleteLink.
  flowData.ReadJson(Extensions::TryGet(linkData, "movie"));
  if (flowData._movieName.empty()) return;
  // Replaces a movie that is still waiting for the screens, so the latest change wins. One already
  // queued in _delayedActions is not withdrawn.
  _onScreensStoppedTweening = [this, flowData] {
    _delayedActions.AddAction([this, flowData] { PlayForFlow(flowData); }, PLAY_MOVIE_FRAME_DELAY);
  };
}

void FullScreenMovieFacade::Tick() {
  // Comes before the test below, so that a playback queued in this Tick is not counted down in the
  // same frame.
  _delayedActions.OnFrame();
  if (!_onScreensStoppedTweening) return;
  const Handle<ScreenFacade> screens = Facades<ScreenFacade>::Instance();
  // The exchange empties the slot before the call, so the action runs once, and a new one stored
  // meanwhile is not wiped. Without a screen facade there is nothing to wait for.
  if (!screens || !screens->_pIsAnyScreenTweening()) std::exchange(_onScreensStoppedTweening, nullptr)();
}

void FullScreenMovieFacade::PlayForFlow(const FlowData& flowData) {
  if (const Handle<TrackingFacade> tracking = Facades<TrackingFacade>::Instance()) {
    tracking->LogMetric(flowData._movieName, METRIC_GROUP, true);
  }
  // Must precede PlayMovie, which returns only when the movie is over. A refused movie completes
  // as well, so the matching RestoreAudio still runs.
  CheckMuteAudio();
  PlayMovie(flowData._movieName, [this, flowData] { CompleteForFlow(flowData); });
}

void FullScreenMovieFacade::CompleteForFlow(const FlowData& flowData) {
  RestoreAudio();
  if (const Handle<TrackingFacade> tracking = Facades<TrackingFacade>::Instance()) {
    tracking->StopTimerMetric(flowData._movieName, METRIC_GROUP);
  }
  const Handle<FlowFacade> flow = Facades<FlowFacade>::Instance();
  if (flow && !flowData._onCompleteLink.empty()) flow->FollowLink(flowData._onCompleteLink);
}

void FullScreenMovieFacade::PlayMovie(const std::optional<std::string>& movieName, Action onComplete) {
  if (!movieName) return Refuse("[FullScreenMovieFacade] Null movie name", onComplete);
  if (movieName->empty()) return Refuse("[FullScreenMovieFacade] Empty movie name", onComplete);
  if (!_movieDict) return Refuse("[FullScreenMovieFacade] No movie dict", onComplete);
  const std::shared_ptr<MovieInfo>* movie = _movieDict->Find(*movieName);
  if (!movie) return Refuse("[FullScreenMovieFacade] Movie '" + *movieName + "' not in movie dict", onComplete);
  PlayMovie(*movie, std::move(onComplete));
}

void FullScreenMovieFacade::PlayMovie(const std::shared_ptr<MovieInfo>& movie, Action onComplete) {
  if (!movie) return Refuse("[FullScreenMovieFacade] Null movie", onComplete);
  if (!movie->_assetPath) return Refuse("[FullScreenMovieFacade] Null movie asset path", onComplete);
  if (movie->_assetPath->empty()) return Refuse("[FullScreenMovieFacade] Empty movie asset path", onComplete);
  PlayFullScreenMovie("file://" + *movie->_assetPath, _backgroundColour, GetHorloMovieControlMode(_controlMode),
                      GetHorloMovieScalingMode(_scalingMode));
  // Queued, so that it runs from Tick and not inside this call, unlike the completion of a refused
  // movie.
  if (onComplete) _delayedActions.AddAction(std::move(onComplete), ON_COMPLETE_FRAME_DELAY);
}

void FullScreenMovieFacade::CheckMuteAudio() {
  // Only the first of overlapping movies looks at the mute state; a second would find the game
  // muted by the first and take that for the player's choice.
  if (_moviesUnderWay++ > 0) return;
  _didMuteAudio = !_pIsMute();
  if (_didMuteAudio) _pIsMute(true);
}

void FullScreenMovieFacade::RestoreAudio() {
  // With two movies under way, the first call brings the count to 1 and leaves the sound off; the
  // second reaches 0 and restores it. A call without a partner does nothing.
  if (_moviesUnderWay > 0 && --_moviesUnderWay == 0 && _didMuteAudio) _pIsMute(false);
}
