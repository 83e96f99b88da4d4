/*
 * Turns each trigger into a step to the next tune on offer, with matching note colours and an
 * effect. _musicIndex is a place among the tunes on offer, not an index of TUNES, and TunesOnOffer
 * translates it afresh from the stickerbook each time.
 */
#include "story/props/fiddler.h"

#include "core/util/number_utils.h"
#include "platform/animation/animator.h"
#include "platform/particles/particle_system.h"
#include "story/screens/in_game_hud_screen.h"
#include "story/story_sounds.h"
#include "story/story_spawning.h"
#include "story/unlockables/stickerbook_manager.h"

namespace {

constexpr const char* TUNES[] = {GlobalDefines::MUSIC_FIDDLE1, GlobalDefines::MUSIC_FIDDLE2,
                                 GlobalDefines::MUSIC_FIDDLE3};

// As indexes of TUNES.
std::vector<int> TunesOnOffer() {
  // The first tune needs no sticker, so the list is never empty and wrapping has a valid range.
  const auto& stickers = *StickerbookManager::_pInstance();
  std::vector<int> tunes{0};
  if (stickers.IsUnlocked(Unlockables::FIDDLER_MUSIC_2)) tunes.push_back(1);
  if (stickers.IsUnlocked(Unlockables::FIDDLER_MUSIC_3)) tunes.push_back(2);
  return tunes;
}

}  // namespace

int Fiddler::_pNumMusicTracks() const { return static_cast<int>(TunesOnOffer().size()); }

void Fiddler::PlayFiddleMusic(int fiddleMusicIndex) {
  fiddleMusicIndex = Utils::Wrap(fiddleMusicIndex, 0, _pNumMusicTracks() - 1);
  // Stores the new place and compares the old one in a single step. With one tune on offer, a
  // second trigger wraps back to 0 and returns here, so the tune does not restart.
  if (std::exchange(_musicIndex, fiddleMusicIndex) == fiddleMusicIndex) return;

  // If only the third tune is unlocked, the offer is {0, 2}: place 1 gives tune 2, which picks
  // both the music and the colour.
  const int tune = TunesOnOffer()[_musicIndex];
  StorySounds::PlayMusic(TUNES[tune], /*crossFadeTime=*/1);
  _musicNotesParticles->startColor = _musicParticleColours.at(tune);
  StorySpawning::ShowEffect(_onMusicChangedVFX, _onMusicChangedVFXPosition);
}

void Fiddler::OnTriggered() {
  InGameHUDScreen::_pInstance()->HideThoughtBubble();
  PhaseProgressTrigger::OnTriggered();
  if (_fiddlerAnimatior) _fiddlerAnimatior->SetBool(FIDDLE_TRIGGER_BOOL_NAME, true);
  PlayFiddleMusic(_musicIndex + 1);
}

void Fiddler::ResetObject() {
  PhaseProgressTrigger::ResetObject();
  // Wrapped places start at 0, so SILENT matches none of them: the next trigger steps from -1 to 0
  // and starts the first tune, even if it is still playing.
  _musicIndex = SILENT;
  if (!_fiddlerAnimatior) return;
  _fiddlerAnimatior->SetBool(FIDDLE_TRIGGER_BOOL_NAME, false);
  _fiddlerAnimatior->SetBool(FIDDLER_BOOL_NAME, true);
}
