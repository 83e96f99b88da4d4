/*
 * Registers small persistent objects with the store, saves and loads them, and checks the stored
 * keys and values. A key joins the title key, the object's name and either its slot or the word
 * global, and a separate list names the keys in use. An object's data passes through the handler
 * for its encryption kind on the way out and back. A completion action reports the end of a run,
 * and while one is running the store warns about further requests.
 */
#include "save/slots/save_data_facade.h"

#include "core/data/json/json_access.h"
#include "core/startup/session_manager.h"
#include "navigation/flow/flow_facade.h"
#include "platform/storage/preferences.h"
#include "support/run_test.h"

using testing::ElementsAre;
using testing::Optional;
using enum Encryption::ExecutionMode;
using enum SaveDataFacade::SaveMode;

namespace {

// The name doubles as persistence key, and only Shared is global, so its value is kept apart from
// the slots. Data without a number for coins loads as -1, which tells such a load from none at
// all. The using declaration lets the tests set _encryption.
struct Purse : PersistentBehaviour {
  using PersistentBehaviour::_encryption;

  void Load(const JsonNode& data) override { coins = Extensions::TryGetInt(data, "coins", -1); }
  std::optional<std::string> Save() const override { return Format(R"({{"coins":{}}})", coins); }
  bool isGlobal() const override { return Name() == "Shared"; }
  std::string persistenceKey() const override { return Name(); }

  int coins = 0;
};

class SlotStoreTest : public RunTest {
 protected:
  SlotStoreTest() {
    UseShippedFile("assets/scrambler_settings.json");
    Start();
  }

  void Start() {
    LoadScene(R"([{"name": "Store", "components": {"Encryption": {}, "XOREncryption": {},
      "SaveDataFacade": {"TITLE_SAVE_KEY": "T", "encryptionHandlers": [".:Encryption", ".:XOREncryption"]}}}])");
  }
  SaveDataFacade& Store() { return Get<SaveDataFacade>("Store"); }

  Purse& AddPurse(std::string name, int coins, VeltoEncryption kind = VeltoEncryption::None) {
    Purse& purse = Add<Purse>(std::move(name));
    purse.coins = coins;
    purse._encryption = kind;
    Store().Register(purse);
    return purse;
  }

  int completions = 0;
  const SaveDataFacade::Action count = [this] { ++completions; };
};

TEST_F(SlotStoreTest, KeepsEachObjectUnderItsSlotAndListsTheLatestLast) {
  AddPurse("A", 1);
  AddPurse("Shared", 2).markedForSave(true);
  // Dirty writes only what is marked, here Shared, while Force writes both. A is saved last and so
  // stands last in the list.
  Store().SaveAll(count, Synchronous, Dirty);
  EXPECT_THAT(Store().GetTitleSaveKeys(), Optional(ElementsAre("T_Shared_global")));
  Store().SaveAll(count, Synchronous, Force);
  Store().Save("A", nullptr, Synchronous, Force);
  EXPECT_EQ(Preferences::GetString("T_keys"), "T_Shared_global;T_A_slot0");
  EXPECT_EQ(Preferences::GetString("T_A_slot0"), R"({"coins":1})");
  EXPECT_EQ(completions, 2);

  Store().ClearLocalSaveData("slot0", "A");
  Store().ClearLocalSaveData("T_Shared_global");
  EXPECT_FALSE(Preferences::HasKey("T_A_slot0"));
  EXPECT_EQ(Store().GetTitleSaveKeys(), std::nullopt);
}

TEST_F(SlotStoreTest, ChangingTheSlotSavesOneAndLoadsTheOther) {
  const Purse& own = AddPurse("A", 1, VeltoEncryption::XOR);
  const Purse& shared = AddPurse("Shared", 2, VeltoEncryption::XOR);
  // Without a completion action the switch is refused and the slot stays 0.
  Store().SetSlot(2, nullptr, Synchronous, false);
  EXPECT_THAT(TakeErrors(), OneWith("completion action"));
  EXPECT_EQ(Store().slot(), 0);

  Store().SetSlot(2, count, Asynchronous, true);
  AddPurse("Late", 3);
  EXPECT_THAT(TakeWarnings(), OneWith("Register: Still loading or saving"));
  ASSERT_TRUE(WaitUntil([&] { return completions == 1; }));
  // Slot 2 holds nothing for A, hence -1, while Shared comes from its global key. The 1 after the
  // way back shows that the first switch saved slot 0.
  EXPECT_EQ(own.coins, -1);
  EXPECT_EQ(shared.coins, 2);

  Store().SetSlot(0, count, Synchronous, false);
  EXPECT_EQ(own.coins, 1);
  EXPECT_EQ(completions, 2);
}

TEST_F(SlotStoreTest, QuittingInMidSaveStillSavesEverything) {
  content.Write("texts/flow.json", R"({"StartLocation": "Title",
    "Title": {"links": [{"link": "Play", "location": "Castle"}]}, "Castle": {"links": [{"link": "Home", "location": "Title"}]}})");
  LoadScene(R"([{"name": "Flow", "components": {"FlowFacade": {"flowSourceData": "flow"}}}])");
  Step(3);
  Add<SessionManager>();
  Purse& first = AddPurse("A", 1, VeltoEncryption::XOR);
  first.markedForSave(true);
  AddPurse("B", 2, VeltoEncryption::XOR).markedForSave(true);
  AddPurse("C", 3, VeltoEncryption::XOR);
  Get<FlowFacade>("Flow").FollowLink("Play");
  // This move comes while the save begun by the first is still running, so its own SaveAll is
  // turned away with a warning.
  Get<FlowFacade>("Flow").FollowLink("Home");
  EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr("SaveAll: Still loading or saving")));
  // The save under way may already have taken the 1. The forced save at the Restart must store the
  // 10, and also C, which was never marked.
  first.coins = 10;
  Restart();
  EXPECT_THAT(TakeMessages(), testing::Contains("Force Save All Complete!"));

  Start();
  for (const auto& [name, coins] : {std::pair{"A", 10}, {"B", 2}, {"C", 3}}) {
    const Purse& purse = AddPurse(name, 0, VeltoEncryption::XOR);
    Store().Load(name, nullptr, Synchronous);
    EXPECT_EQ(purse.coins, coins);
  }
}

TEST_F(SlotStoreTest, OneBadObjectDoesNotHoldUpTheRest) {
  // One object is destroyed, one has a kind without a handler in this scene, one finds an array
  // instead of an object, and AAAA is Base64 that yields no JSON. LoadAll must still reach Sound
  // and call back once.
  AddPurse("Destroyed", 0).DestroyNow();
  AddPurse("NoHandler", 0, VeltoEncryption::AES);
  AddPurse("Raises", 0);
  const Purse& garbled = AddPurse("Garbled", 0, VeltoEncryption::XOR);
  const Purse& sound = AddPurse("Sound", 0);
  Preferences::SetString("T_Raises_slot0", R"([{"coins":1}])");
  Preferences::SetString("T_Garbled_slot0", "AAAA");
  Preferences::SetString("T_Sound_slot0", R"({"coins":5})");

  Store().LoadAll(count, Asynchronous);
  ASSERT_TRUE(WaitUntil([&] { return completions == 1; }));
  EXPECT_EQ(TakeErrors().size(), 2u);
  EXPECT_EQ(garbled.coins, -1);
  EXPECT_EQ(sound.coins, 5);

  // Saving the destroyed object warns and does not call back, so LoadAll and the Load below make
  // the two completions. That Load uses the text it is given, not the stored 5.
  Store().Save("Destroyed", count, Synchronous, Force);
  EXPECT_THAT(TakeWarnings(), OneWith("Unknown persistence object [Destroyed]"));
  Store().Load("Sound", count, Synchronous, R"({"coins":6})");
  EXPECT_EQ(sound.coins, 6);
  EXPECT_EQ(completions, 2);
}

TEST_F(SlotStoreTest, ManyObjectsDoNotExhaustTheStack) {
  SaveDataFacade& store = Store();
  // If each synchronous load began the next from inside its callback, the stack would grow with
  // every object.
  for (int i = 0; i < 20'000; ++i) store.Register(Add<Purse>(ToText(i)));
  store.LoadAll(count, Synchronous);
  EXPECT_EQ(completions, 1);
}

}  // namespace
