// The database server's reply, as the back end takes it: through a loopback server, scrambled as the server would,
// answering the command that the input's first byte picks. Each request must answer once, and leave nothing behind.

#include <mutex>

#include "fuzz/fuzz_run.h"
#include "fuzz/fuzz_targets.h"
#include "online/database/database_facade.h"
#include "platform/content/scene_load.h"
#include "platform/storage/preferences.h"
#include "platform/text/format.h"
#include "platform/text/text.h"
#include "save/scramblers/basic_encryption.h"
#include "save/scramblers/scrambler_settings.h"
#include "support/loopback_server.h"

namespace {

constexpr char DEVICE_ID[] = "me";

// The server, and a facade whose remote back end has opened its session with it.
struct DatabaseRig {
  // Runs on the first input. Should a check throw, the static rig stays unbuilt and the next input
  // starts over here.
  DatabaseRig() {
    FuzzRun& run = FuzzRun::Current();
    // The server must unscramble as the facade scrambles, so the shipped settings come first and
    // the key is read from them.
    run.UseShippedFile("assets/scrambler_settings.json");
    key = ScramblerSettings::Current().key;
    addend = ScramblerSettings::Current().addend;
    const std::string openSession = BasicEncryption::encryptImmediate("x|id=s3cret");
    // A request whose command field unscrambles to init gets the fixed session reply; other
    // requests get the text last given to Answer.
    server.On(Database_Velto::SCRIPT_PATH, [this, openSession](const LoopbackServer::Request& request) {
      for (const auto& [name, value] : request.fields) {
        if (Unscramble(name) == u"command" && Unscramble(value) == u"init") return LoopbackServer::Reply{openSession};
      }
      const std::lock_guard lock(mutex);
      return LoopbackServer::Reply{reply};
    });
    Preferences::SetString(Database_Velto::DEVICE_ID_PREFS_KEY, DEVICE_ID);
    run.content.Write("scenes/fuzz_databases.json",
                      Format(R"({{"objects": [{{"name": "Databases", "components": {{"DatabaseFacade": {{
                               "userData": {{"name": "Ann"}},
                               "veltoDatabaseConfig": {{"doEnable": true, "serverAddress": "{}"}}}}}}}}]}})",
                             server.Url("")));
    FuzzCheck(SceneLoad::Now("fuzz_databases", LoadMode::ADDITIVE), "the databases load");
    FuzzCheck(run.WaitUntil([] { return DatabaseFacade::Instance()->_pIsReady(); }), "the remote database starts",
              Text::Join(run.TakeErrors(), "\n"));
  }

  // The server's side of the scrambling, which puts a letter of no meaning after every second digit.
  std::u16string Unscramble(std::string_view letters) const {
    std::u16string units;
    size_t sum = 0, digits = 0;
    for (size_t i = 0; i < letters.size(); ++i) {
      if (i % 4 == 2) continue;
      const size_t digit = key.find(letters[letters.size() - 1 - i]);
      // One letter outside the key empties the whole text, which then matches neither word above.
      if (digit == key.npos) return u"";
      sum = sum * 16 + digit;
      // Four digits make one UTF-16 unit, and the last unit of the text comes first, hence the
      // insert at the front. The shift grows with the distance from the end: with an addend of 5,
      // a sum of 70 gives 70 - 0 - 5 = 65, 'A', and a sum of 72 after it gives 72 - 1 - 5 = 66,
      // 'B', so the text is "BA".
      if (++digits % 4 == 0) units.insert(0, 1, static_cast<char16_t>(std::exchange(sum, 0) - units.size() - addend));
    }
    return units;
  }

  void Answer(std::string text) {
    const std::lock_guard lock(mutex);
    reply = std::move(text);
  }

  std::string key;
  int addend = 0;
  LoopbackServer server;
  std::mutex mutex;
  std::string reply;
};

}  // namespace

std::string FuzzDatabaseReply(std::string_view input) {
  FuzzRun& run = FuzzRun::Current();
  static DatabaseRig rig;
  if (input.empty()) return "";
  // Without the cast a byte above 127 could be negative, and its remainder too. For example 'a' is
  // 97, and 97 % 3 = 1 asks for the user's position.
  const int command = static_cast<unsigned char>(input[0]) % 3;
  // In place before the request is sent. Scrambling it here makes the input the plain text of the
  // reply.
  rig.Answer(BasicEncryption::encryptImmediate(input.substr(1)) + "\r\n");

  DatabaseFacade& facade = *DatabaseFacade::Instance();
  int successes = 0, failures = 0;
  size_t rows = 0;
  const DatabaseCallback onSuccess = [&](DownloadRequest* answer) {
    ++successes;
    if (const auto* request = dynamic_cast<DatabaseRequest*>(answer)) rows = request->responseUserData.size();
  };
  const DatabaseCallback onFail = [&](DownloadRequest*) { ++failures; };
  if (command == 0) {
    facade.getHighScores("Ten", 0, 5, false, onSuccess, onFail);
  } else if (command == 1) {
    facade.getUserPosition("Ten", DEVICE_ID, 5, false, onSuccess, onFail);
  } else {
    UserData user;
    user._name = "Bea";
    user._uniqueId = DEVICE_ID;
    facade.saveUser(user, onSuccess, onFail);
  }
  FuzzCheck(run.WaitUntil([&] { return successes + failures > 0; }), "the request is answered");
  // Three more frames let a second callback arrive, which the count below would then show.
  run.Step(3);
  FuzzCheck(successes + failures == 1, "the request is answered once");
  FuzzCheck(facade._veltoDatabaseConfig._requestsInProgress.empty(), "no request is left in progress");
  // The facade serves the next input too, so its user id is set back whatever this reply did to
  // it.
  facade._veltoDatabaseConfig._userUniqueId = DEVICE_ID;
  run.TakeErrors();
  return failures ? "failed" : Format("{} rows", rows);
}
