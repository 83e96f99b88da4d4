/*
 * Sets up the files that the local database reads, and plays the remote one's server. A test
 * scripts the server with Serve before Start, which loads the facade and runs until its start-up
 * is over. Replies leave through Scramble, and the fields that arrive are read back with
 * Unscramble, on the server's threads to work out an answer and again in Forms. An Outcome
 * collects the callbacks of a question, and Await turns them into text.
 */
#include "online/database/database_fixture.h"

#include "platform/storage/preferences.h"
#include "platform/text/encoding.h"
#include "platform/text/text.h"

namespace {

// The settings file and the two functions below must agree on this number.
constexpr int ADDEND = 256;

}  // namespace

// The callback holds the Outcome's address, so the Outcome must stay in place until the answer has
// come.
DatabaseCallback DatabaseFixture::Outcome::OnSuccess() {
  return [this](DownloadRequest* answer) {
    ++successes;
    // Shares ownership, so a test can still look at the request after the database has dropped it.
    if (answer) request = std::dynamic_pointer_cast<DatabaseRequest>(answer->shared_from_this());
  };
}

DatabaseCallback DatabaseFixture::Outcome::OnFail() {
  return [this](DownloadRequest* answer) {
    ++failures;
    if (answer) request = std::dynamic_pointer_cast<DatabaseRequest>(answer->shared_from_this());
  };
}

DatabaseFixture::DatabaseFixture() {
  content.Write("assets/scrambler_settings.json",
                Format(R"({{"type": "ScramblerSettings", "key": "abcdefghijklmnop", "addend": {}}})", ADDEND));
  std::vector<std::string> rows;
  for (int i = 1; i <= 10; ++i) {
    rows.push_back(
        Format(R"({{"name": "p{0}", "uniqueId": "d{0}", "position": {0}, "score": "{1}"}})", i, 110 - i * 10));
  }
  content.Write("texts/Leaderboard_Ten.json", Format("[{}]", Text::Join(rows, ",")));
}

// Adds to each UTF-16 unit its distance from the end and ADDEND, and writes the sum as four hex
// digits, with 'a' to 'p' for 0 to 15. "A" is 65 + 0 + 256 = 0x0141, so "abeb"; the filler makes
// it "abpeb", and reversed it is "bepba".
std::string DatabaseFixture::Scramble(std::string_view text) {
  const std::u16string units = Text::ToUtf16(text);
  std::string letters;
  for (size_t i = 0; i < units.size(); ++i) {
    const size_t sum = units[units.size() - 1 - i] + i + ADDEND;
    for (int shift = 12; shift >= 0; shift -= 4) {
      // The filler is also the digit 15, so only its place, index 2, 6, 10 and so on, tells it
      // apart.
      if (letters.size() % 4 == 2) letters += 'p';
      letters += static_cast<char>('a' + (sum >> shift & 15));
    }
  }
  return {letters.rbegin(), letters.rend()};
}

std::string DatabaseFixture::Unscramble(std::string_view letters) {
  std::u16string units;
  size_t sum = 0, digits = 0;
  for (size_t i = 0; i < letters.size(); ++i) {
    if (i % 4 == 2) continue;
    sum = sum * 16 + (letters[letters.size() - 1 - i] - 'a');
    // The units decoded so far equal this one's distance from the end, and inserting at the front
    // restores the order.
    if (++digits % 4 == 0) units.insert(0, 1, static_cast<char16_t>(std::exchange(sum, 0) - units.size() - ADDEND));
  }
  return Text::FromUtf16(units);
}

// A bare field without outer braces, so that it can be joined to LOCAL with a comma.
std::string DatabaseFixture::Remote() const {
  return Format(R"("veltoDatabaseConfig": {{"doEnable": true, "serverAddress": "{}"}})", server.Url(""));
}

DatabaseFacade& DatabaseFixture::Start(std::string_view fields) {
  LoadScene(
      Format(R"([{{"name": "Databases", "components": {{"DatabaseFacade": {{"userData": {{"name": "Ann"}}, {}}}}}}}])",
             fields));
  DatabaseFacade& facade = *DatabaseFacade::Instance();
  // A failed start finishes too, so callers must check _pIsReady themselves.
  EXPECT_TRUE(WaitUntil([&] { return facade._pInitialisationState() == InitialisationState::FINISHED; }));
  return facade;
}

DatabaseFacade& DatabaseFixture::StartKnown(std::string_view fields) {
  Preferences::SetString("Velto_Database_Unique_Id", "me");
  return Start(fields);
}

DatabaseFixture::Form DatabaseFixture::FormOf(const LoopbackServer::Request& request) {
  Form form;
  for (const auto& [key, value] : request.fields) form[Unscramble(key)] = Unscramble(value);
  return form;
}

void DatabaseFixture::Serve(std::function<std::string(const Form&)> answer) {
  server.On(PATH, [answer](const LoopbackServer::Request& request) {
    Form form = FormOf(request);
    // The line break is added after scrambling, so it arrives as plain text.
    return LoopbackServer::Reply{Scramble(form["command"] == "init" ? "x|id=s3cret" : answer(form)) + "\r\n"};
  });
}

void DatabaseFixture::Serve(const std::string& answer) {
  Serve([answer](const Form&) { return answer; });
}

std::vector<DatabaseFixture::Form> DatabaseFixture::Forms() const {
  std::vector<Form> forms;
  for (const LoopbackServer::Request& request : server.Requests()) forms.push_back(FormOf(request));
  return forms;
}

// Needs a fresh Outcome with a single question. A success without rows gives an empty text.
std::string DatabaseFixture::Await(const Outcome& outcome) {
  EXPECT_TRUE(WaitUntil([&] { return outcome.successes + outcome.failures > 0; }));
  EXPECT_EQ(outcome.successes + outcome.failures, 1);
  if (outcome.failures > 0) return "failed";
  return outcome.request ? Ids(outcome.request->responseUserData) : "";
}
