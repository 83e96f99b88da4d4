#include <filesystem>
#include <optional>
#include <set>

#include "../story_test.h"
#include "platform/gui/gui.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/storage/preferences.h"
#include "platform/storage/preferences_file.h"
#include "platform/time/time.h"
#include "platform/ui/widget.h"
#include "save/groups/saved_data_source_local.h"
#include "save/groups/velto_save_data_facade.h"
#include "save/preferences/player_prefs_facade.h"
#include "story/tutorials/pointer_tutorial.h"
#include "support/other_copy.h"

namespace {

using testing::ElementsAre;
using enum Unlockables;

class StoredStickersTest : public StoryTest, public testing::WithParamInterface<bool> {
 protected:
  StoredStickersTest() { hasSaveFacade = GetParam(); }

  bool IsStored(const std::string& key) const {
    return hasSaveFacade ? VeltoSaveDataFacade::_pInstance()->_pCurrentPlayerData()->getBool(key, false)
                         : PlayerPrefsFacade::_pInstance()->GetInt(key, 0) == 1;
  }
  bool HasKey(const std::string& key) const {
    return hasSaveFacade ? VeltoSaveDataFacade::_pInstance()->_pCurrentPlayerData()->hasKey(key)
                         : PlayerPrefsFacade::_pInstance()->HasKey(key);
  }
};

TEST_P(StoredStickersTest, FlagsSurviveARestartAndALockedItemStaysNew) {
  LoadStory();
  for (const Unlockables item : {DRESS_05, DRESS_05, BALLOON_RED, FLOWER_GREEN}) Stickers().Unlock(item);
  Stickers().ClearNew(BALLOON_RED);
  Stickers().Lock(FLOWER_GREEN);
  EXPECT_TRUE(IsStored("Unlockables_DRESS_05") && IsStored("Unlockables_DRESS_05_NEW"));
  // Keys without the prefix, which a start clears away, and a value that is neither set nor clear.
  if (hasSaveFacade) {
    VeltoSaveDataFacade::_pInstance()->_pCurrentPlayerData()->setBool("DRESS_06", true);
  } else {
    PlayerPrefsFacade::_pInstance()->SetInt("DRESS_06", 1);
    PlayerPrefsFacade::_pInstance()->SetInt("Unlockables_DRESS_08", 2);
  }

  Restart();
  LoadStory();
  EXPECT_FALSE(HasKey("DRESS_06"));
  EXPECT_TRUE(Stickers().IsLocked(DRESS_06) && Stickers().IsLocked(DRESS_08));
  EXPECT_EQ(Stickers()._pNumItemsLeftToUnlock(), 13);
  EXPECT_TRUE(Stickers().IsUnlocked(DRESS_05) && Stickers().IsNew(DRESS_05));
  EXPECT_TRUE(Stickers().IsUnlocked(BALLOON_RED) && !Stickers().IsNew(BALLOON_RED));
  EXPECT_TRUE(Stickers().IsLocked(FLOWER_GREEN) && Stickers().IsNew(FLOWER_GREEN));

  Stickers().SetNewSavePrefix("Other_", /*doLoad=*/false);
  EXPECT_TRUE(IsStored("Other_DRESS_05"));
  EXPECT_FALSE(IsStored("Unlockables_DRESS_05"));
}

// Another copy of the game on the same folder finds DRESS_07 and shows the tap hint, all that it stores landing while a
// commit of this copy waits for it, or between two commits; this copy finds BALLOON_RED and shows the swipe hint. The
// next start must find all four, whatever the order.
TEST_P(StoredStickersTest, TwoCopiesAtOnceKeepWhatEitherStored) {
  const std::string path = data / Preferences::FILE_NAME;
  const auto hint = [](std::string_view name) { return Object(name).GetComponent<PointerTutorial>(); };
  const auto findAndShow = [&](Unlockables item, std::string_view hintName) {
    Stickers().Unlock(item);
    hint(hintName)->MarkAsViewed();
    Step();
  };

  LoadStory();
  findAndShow(DRESS_07, "Tap");
  const PreferencesFile::Values theirs = PreferencesFile(path).Load();
  std::set<std::string> theirKeys;
  for (const auto& [key, value] : theirs) theirKeys.insert(key);

  struct Race {
    const char* name;
    bool isStartWaiting;   // for the other copy, from the start of this one
    bool isUnlockWaiting;  // from the unlock of this one
  };
  const Race races[] = {{"between this copy's start and its unlock", false, false},
                        {"while this copy's start waits", true, false},
                        {"while this copy's unlock waits", false, true},
                        {"while this copy's start and unlock wait", true, true}};
  for (const Race& race : races) {
    SCOPED_TRACE(race.name);
    Quit();
    std::filesystem::remove(path);
    PreferencesFile(path).Commit({}, {});  // the other copy has made the file
    Restart();
    std::optional<OtherCopyCommitting> other;
    if (race.isStartWaiting) other.emplace(path);
    LoadStory();
    if (race.isUnlockWaiting) {
      if (!other) other.emplace(path);
      findAndShow(BALLOON_RED, "Swipe");
    }
    ASSERT_TRUE(!other || other->IsHolding());
    other.reset();
    PreferencesFile(path).Commit(theirs, theirKeys);
    if (!race.isUnlockWaiting) findAndShow(BALLOON_RED, "Swipe");
    StepFor(1);
    EXPECT_FALSE(Preferences::HasUnsavedChanges());

    Restart();
    LoadStory();
    EXPECT_TRUE(Stickers().IsUnlocked(DRESS_07));
    EXPECT_TRUE(Stickers().IsUnlocked(BALLOON_RED));
    EXPECT_TRUE(hint("Tap")->_pHasDoneTutorialEver());
    EXPECT_TRUE(hint("Swipe")->_pHasDoneTutorialEver());
  }
}

// Another copy holds the file as this one starts, stopped in its commit even: the story starts at once, and the book
// and its button show what is stored as soon as that copy lets go, beside what this copy found meanwhile.
TEST_P(StoredStickersTest, AStartWhileAnotherCopyHoldsTheFileShowsWhatIsStoredOnceItLetsGo) {
  LoadStory();
  Stickers().Unlock(DRESS_07);
  Quit();
  {
    OtherCopyCommitting other(data / Preferences::FILE_NAME, OtherCopyCommitting::Stage::WRITING_OUT);
    ASSERT_TRUE(other.IsHolding());
    other.Stop();
    Restart();
    StartStory();
    EXPECT_TRUE(Stickers().IsLocked(DRESS_07));
    EXPECT_FALSE(IsShown("Shine"));
    Stickers().Unlock(BALLOON_RED);
    Stickers().ClearNew(BALLOON_RED);
    Step();
    EXPECT_FALSE(IsShown("Shine"));
  }
  StepFor(1);
  EXPECT_TRUE(Stickers().IsUnlocked(DRESS_07) && Stickers().IsNew(DRESS_07));
  EXPECT_TRUE(Stickers().IsUnlocked(BALLOON_RED));
  // The book's button shines for what another run found and the child has yet to see.
  EXPECT_TRUE(IsShown("Shine"));
  EXPECT_EQ(Stickers()._pNumItemsLeftToUnlock(), 13);
  Restart();
  LoadStory();
  EXPECT_TRUE(Stickers().IsUnlocked(DRESS_07) && Stickers().IsUnlocked(BALLOON_RED));
}

// A run that ends while another copy holds the file, stopped as it reads, leaves what it found to the next start, which
// shows it in the book at once, though that copy still holds the file, and takes it in once it lets go.
TEST_P(StoredStickersTest, WhatARunLeftAsItEndedIsShownByTheNextStart) {
  LoadStory();
  Stickers().Unlock(DRESS_07);
  Step();
  const std::filesystem::path pending = data / Preferences::PENDING_FOLDER;
  {
    OtherCopyCommitting other(data / Preferences::FILE_NAME, OtherCopyCommitting::Stage::READING);
    ASSERT_TRUE(other.IsHolding());
    other.Stop();
    Stickers().Unlock(BALLOON_RED);
    Step();
    Quit();
    ASSERT_FALSE(std::filesystem::is_empty(pending));
    Restart();
    LoadStory();
    Step();
    EXPECT_TRUE(Stickers().IsUnlocked(DRESS_07));
    EXPECT_TRUE(Stickers().IsUnlocked(BALLOON_RED) && Stickers().IsNew(BALLOON_RED));
    EXPECT_FALSE(std::filesystem::is_empty(pending));
  }
  StepFor(0.5);
  EXPECT_TRUE(std::filesystem::is_empty(pending));
  EXPECT_EQ(Stickers()._pNumItemsLeftToUnlock(), 13);
  Restart();
  LoadStory();
  EXPECT_TRUE(Stickers().IsUnlocked(DRESS_07) && Stickers().IsUnlocked(BALLOON_RED));
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutTheSaveFacade, StoredStickersTest, testing::Bool());

using StickerbookTest = StoryTest;

TEST_F(StickerbookTest, TheDebugPageUnlocksLocksAndTellsWhatItHolds) {
  StartStory();
  OpenDebugMenu();
  PressDebugButtons({"Unlockables", "Unlock All"});
  EXPECT_EQ(Stickers()._pNumItemsLeftToUnlock(), 0);
  PressDebugButtons({"Clear New Flags", "Lock All", "Unlock Random", "Refresh Info"});
  EXPECT_EQ(Stickers()._pNumItemsLeftToUnlock(), 14);

  const auto line = [&](Unlockables item) {
    const bool isUnlocked = Stickers().IsUnlocked(item);
    return Format("{}\tIsUnlocked? [{}]\tIsNew? [{}]\n\r", item, isUnlocked, isUnlocked);
  };
  std::string expected = "Save Prefix [Unlockables_]\n\r";
  for (int item = 0; item <= static_cast<int>(FIDDLER_MUSIC_3); ++item)
    expected += line(static_cast<Unlockables>(item));
  EXPECT_THAT(Gui::ShownTexts(), testing::Contains(expected));
}

TEST_F(StickerbookTest, TheShineFliesFromTheMagicObjectToTheButton) {
  StartStory(R"([{"name": "Toy", "position": [2, 1, 0], "components": {"SphereCollider": {"radius": 1},
    "InteractiveObject": {"interactiveInPhases": ["ANY"]}}}])");
  const auto middleOf = [&](const char* widget) { return Get<Widget>(widget).ScreenRect().Center(); };
  EXPECT_FALSE(IsShown("Shine"));
  TapOn("Toy");
  StepFor(0.3);
  EXPECT_THAT(middleOf("Shine"), IsNear(ScreenPoint({2, 1.1f, 0}), 1));
  StepFor(2.3);
  EXPECT_THAT(middleOf("Shine"), IsNear(middleOf("Book/Stickerbook"), 1));
}

TEST_F(StickerbookTest, TheBookPausesMarksWhatIsNewAndMakesItOldAsOnePressOfTheBackKeyClosesIt) {
  StartStory();
  Stickers().Unlock(DRESS_01);
  Stickers().ClearNewForAll();
  Stickers().Unlock(FLOWER_GREEN);
  Stickers().Unlock(DRESS_07);
  PressButton("Book/Stickerbook");
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_THAT(TakeSounds(), ElementsAre("UIClick", "Unlock Flourish"));
  EXPECT_TRUE(!IsShown("Dress01/Cover") && !IsShown("Dress01/New"));
  EXPECT_TRUE(IsShown("Dress02/Cover") && IsShown("Dress07/New") && IsShown("FlowerGreen/New"));
  const Vector2 effect = Get<Camera>("Effect Camera").WorldToScreenPoint(Object("Effect Camera/Effect").Position());
  EXPECT_THAT(effect, IsNear(Get<Widget>("Dress07/New").ScreenRect().Center(), 2));

  PressKey(Key::ESCAPE);
  StepFor(1);
  EXPECT_EQ(Location(), "Game");
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(Stickers()._pIsAnythingNew());
  EXPECT_FALSE(IsShown("Shine"));
}

TEST_F(StickerbookTest, ALockedModelIsBlackedOutAndGetsItsOwnMaterialBackOnceUnlocked) {
  StartStory(R"([{"name": "Model Book", "components": {"StickerbookScreen": {
      "stickerbookObjects": [["BALLOON_RED", "Balloon", "Badge"]], "blackoutMaterial": {"color": "#000000"},
      "stickerbookObjectCam": "Lens", "newObjectEffectCam": "Lens", "newObjectEffect": "Burst"}},
    "children": [{"name": "Balloon", "components": {"MeshRenderer": {"materials": [{"color": "#FF0000"}]}}},
                 {"name": "Badge", "position": [0, 0, 5]}, {"name": "Burst"},
                 {"name": "Lens", "components": {"Camera": {}}}]}])");
  const auto colourWhenShown = [&] {
    Get<ScreenBase>("Model Book").ShowScreen(false);
    return Get<Renderer>("Balloon").SharedMaterial()->MainColor();
  };
  EXPECT_EQ(colourWhenShown(), Colors::BLACK);
  EXPECT_FALSE(IsShown("Badge") || IsShown("Burst"));

  Stickers().Unlock(BALLOON_RED);
  EXPECT_EQ(colourWhenShown(), Colors::RED);
  EXPECT_TRUE(IsShown("Badge") && IsShown("Burst"));
  EXPECT_NEAR(Get<Camera>("Lens").WorldToViewportPoint(Object("Burst").Position()).y, 0.625, 1e-4);
}

}  // namespace
