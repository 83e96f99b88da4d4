/*
 * Runs the hall as a chain of timed steps: the camera's arrival brings in the queen and locks user
 * movement, each present is shown and deployed in turn, and the last one gives movement back and
 * opens the wishes. Each step schedules the next by name with Invoke, so a start or a stop has to
 * cancel whatever is still pending. The wishes are drawn at random from a list that shrinks with
 * each draw.
 */
#include "story/phases/phase_2.h"

#include "core/util/collection_extensions.h"
#include "platform/collision/collider.h"
#include "story/camera/camera_manager.h"
#include "story/props/interactive_present.h"
#include "story/screens/in_game_hud_screen.h"
#include "story/story_sounds.h"
#include "story/story_spawning.h"

namespace {

constexpr char ON_QUEEN_REACHED_POSITION[] = "OnQueenReachedPosition";
constexpr char SHOW_NEXT_PRESENT[] = "ShowNextPresent";
constexpr char DEPLOY_PRESENT[] = "DeployPresent";
constexpr char ON_ALL_PRESENTS_DEPLOYED[] = "OnAllPresentsDeployed";
constexpr char DELAYED_HIDE_THE_QUEEN[] = "DelayedHideTheQueen";

}  // namespace

void Phase_2::StartPhase() {
  WishingPhase::StartPhase();
  // A hide still pending from a recent stop would otherwise switch the queen off during the new
  // run.
  CancelTimedSteps();
  _hasQueenArrived = false;
  _havePresentsBeenDeployed = false;
  _presentDeployIndex = 0;

  _queen->SetActive(false);
  for (const Handle<InteractivePresent>& present : _presents) {
    present->ChangeState(/*doShowBox=*/true);
    present->Owner().SetActive(false);
    present->SetEnabled(true);
    // It takes no touch until all are out, and meanwhile its collider would lie on the floor under a present that hangs
    // in the air, with nothing drawn there but its shadow.
    if (present->GetCollider()) present->GetCollider()->SetEnabled(false);
  }

  _presentsLeftToFind.assign(PRESENTS.begin(), PRESENTS.end());
  SetNextDesiredPresent();
  // Goes straight to the overlay, because ShowThoughtBubble shows nothing until the presents are
  // deployed.
  InGameHUDScreen::_pInstance()->ShowThoughtBubble(_desiredPresent);
}

void Phase_2::StopPhase() {
  WishingPhase::StopPhase();
  CancelTimedSteps();
  // Has to follow the cancel, which would remove this step too.
  Invoke(DELAYED_HIDE_THE_QUEEN, 1, &Phase_2::DelayedHideTheQueen);
}

void Phase_2::CancelTimedSteps() {
  // Each name that this class passes to Invoke must be listed here, or its step could still fire
  // after a stop or a restart.
  for (const char* step : {ON_QUEEN_REACHED_POSITION, SHOW_NEXT_PRESENT, DEPLOY_PRESENT, ON_ALL_PRESENTS_DEPLOYED,
                           DELAYED_HIDE_THE_QUEEN}) {
    CancelInvoke(step);
  }
}

void Phase_2::OnCameraPhasePositionProgressChanged(Phase phase, int cameraIndex, float phaseRatio) {
  if (phase != _pPhase() || cameraIndex != 0) return;
  // The queen comes in once per start: at 0.98 nothing happens, at 0.99 she arrives, and from then
  // on the ratio goes to FollowCameraRatio.
  if (_hasQueenArrived) {
    FollowCameraRatio(phaseRatio);
  } else if (phaseRatio >= QUEEN_ARRIVAL_RATIO) {
    BringInTheQueen();
  }
}

void Phase_2::BringInTheQueen() {
  _hasQueenArrived = true;
  _queen->SetActive(true);
  // Given back in OnAllPresentsDeployed. With four presents the delays until then add up to 5 for
  // the walk, 4 x 1 before the deploys, 3 x 1 between them and 3 at the end, so 15.
  CameraManager::_pInstance()->DisableUserMovement();
  Invoke(ON_QUEEN_REACHED_POSITION, 5, &Phase_2::OnQueenReachedPosition);
}

void Phase_2::ShowNextPresent() {
  // at() throws on an index out of range, so the list needs at least one present.
  InteractivePresent& present = *_presents.at(_presentDeployIndex);
  present.Owner().SetActive(true);
  present.ChangeState(/*doShowBox=*/false);
  present.SetProgressToOne(_presentDeployPoint);
  // Disabled, it hangs in the air instead of springing back to its place.
  present.SetEnabled(false);

  StorySounds::Play(GlobalDefines::SFX_MAGIC_EXPLOSION);
  StorySpawning::ShowEffect(_presentAppearFX, _presentDeployPoint, APPEAR_FX_OFFSET);
  Invoke(DEPLOY_PRESENT, 1, &Phase_2::DeployPresent);
}

void Phase_2::DeployPresent() {
  InteractivePresent& present = *_presents.at(_presentDeployIndex);
  present.SetProgressToOne(_presentDeployPoint);
  // Enabled again, it can spring back from the deploy point to its own place.
  present.SetEnabled(true);

  // The index moves on before the test. With four presents it becomes 1, 2 and 3, each scheduling
  // another present, and at 4 the chain ends.
  if (++_presentDeployIndex < std::ssize(_presents)) {
    Invoke(SHOW_NEXT_PRESENT, 1, &Phase_2::ShowNextPresent);
  } else {
    Invoke(ON_ALL_PRESENTS_DEPLOYED, 3, &Phase_2::OnAllPresentsDeployed);
  }
}

void Phase_2::OnAllPresentsDeployed() {
  CameraManager::_pInstance()->EnableUserMovement();
  for (const Handle<InteractivePresent>& present : _presents) {
    if (present->GetCollider()) present->GetCollider()->SetEnabled(true);
    present->ChangeState(/*doShowBox=*/true);
    StorySpawning::ShowEffect(_presentAppearFX, present->_transformToMove, APPEAR_FX_OFFSET);
    present->SetShouldFlash(true);
  }
  // Must be set before the call to ShowThoughtBubble below, which does nothing while this is
  // false.
  _havePresentsBeenDeployed = true;
  StorySounds::Play(GlobalDefines::SFX_MAGIC_EXPLOSION);
  ShowThoughtBubble();
}

void Phase_2::ShowThoughtBubble() {
  if (_havePresentsBeenDeployed && !_isPhaseComplete) ShowWish(_desiredPresent);
}

// NONE once the list is empty.
void Phase_2::SetNextDesiredPresent() {
  _desiredPresent = CollectionExtensions::GetRandom(_presentsLeftToFind, /*doRemove=*/true);
}

void Phase_2::FoundPresent() {
  SetNextDesiredPresent();
  // After the last present the draw gives NONE, and neither the bubble nor the flashing is touched
  // here.
  if (!_pDoesWantSpecificPresent()) return;
  InGameHUDScreen::_pInstance()->ShowThoughtBubble(_desiredPresent, /*doUseChangeEffect=*/true);
  for (const Handle<InteractivePresent>& present : _presents) {
    if (present->_pIsShowingBox()) present->SetShouldFlash(true);
  }
}
