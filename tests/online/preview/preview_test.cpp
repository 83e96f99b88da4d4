/*
 * Serves small files from a loopback server, has the content_preview scene download them and
 * checks the resulting pixels, GUI texts, page scripts and viewer state. Preview is the usual
 * route: it registers the reply, messages the URL to the Previewer object, waits for the download
 * to end and steps once so that the result is there to check. A bundle is then stepped through in
 * the ObjectViewer by button and keys.
 */
#include "online/preview/dlc_cms_previewer.h"
#include "platform/content/resources.h"
#include "platform/content/scene_load.h"
#include "platform/gui/gui.h"
#include "platform/host/host.h"
#include "platform/render/texture.h"
#include "platform/scene/world.h"
#include "support/loopback_server.h"
#include "support/make_zip.h"
#include "support/picture_test.h"
#include "support/sound.h"

using namespace testing;

namespace {

std::string Picture(Color colour) { return Texture(30, 20, colour).EncodePng(); }

class PreviewTest : public PictureTest {
 protected:
  PreviewTest() : PictureTest(640, 400) {
    options.contentFolder.clear();
    Restart();
    Host::Current().evaluatePageScript = [this](const std::string& script) { scripts.push_back(script); };
    EXPECT_TRUE(SceneLoad::Now("content_preview", LoadMode::SINGLE));
  }

  void Preview(const std::string& path, const LoopbackServer::Reply& reply) {
    // The reply is registered under the bare path, while the requested URL keeps its query:
    // "/pic.png?v=2" becomes "/pic.png". Without a query, find gives npos and substr keeps the
    // whole path.
    server.On(path.substr(0, path.find('?')), reply);
    Scene::FindObject("Previewer")->SendMessage("downloadAndDisplay", server.Url(path));
    EXPECT_TRUE(WaitUntil([&] { return !Previewer().isDownloading(); }));
    Step();
  }

  DLCCMSPreviewer& Previewer() { return Get<DLCCMSPreviewer>("Previewer"); }
  ObjectViewer& Viewer() { return *Previewer().objectViewerScript; }

  LoopbackServer server;
  std::vector<std::string> scripts;
};

TEST_F(PreviewTest, APictureKeepsItsProportions) {
  Preview("/pic.png?v=2", {.body = Picture(Colors::RED)});
  Look("picture");
  // The 30 x 20 picture scaled by 12 is 360 x 240, still 3 to 2.
  EXPECT_NEAR(CountPixels(Colors::RED), 360 * 240, 700);
  EXPECT_THAT(Gui::ShownTexts(), ElementsAre("[0]_pic.png"));
  EXPECT_THAT(scripts, ElementsAre("OnHorloPlayerLoaded();"));

  Preview("/PIC.PNG", {.body = Picture(Colors::GREEN)});
  Look();
  EXPECT_THAT(AtCenter(), LooksLike(Colors::GREEN));

  Scene::FindObject("Previewer")->SendMessage("reset");
  Look();
  EXPECT_EQ(CountPixels(Colors::GREEN), 0);
  EXPECT_THAT(Gui::ShownTexts(), IsEmpty());
}

TEST_F(PreviewTest, JsonIsIndentedAndOtherTextShownAsItCame) {
  Preview("/a.json", {.body = R"({"wish":{"count":3}})"});
  Look("text");
  EXPECT_THAT(Gui::ShownTexts(), ElementsAre("[0]_a.json", AllOf(HasSubstr("\n"), HasSubstr("\"count\""))));

  // Neither the extension nor a leading brace is enough: "{broken" does not parse as JSON and is
  // shown unchanged, even under a name ending in .mp4.
  for (const std::string text : {"<wish count='3'/>", "{broken"}) {
    Preview("/clip.mp4", {.body = text});
    EXPECT_THAT(Gui::ShownTexts(), ElementsAre("[0]_clip.mp4", text));
  }
}

TEST_F(PreviewTest, ABundleIsSteppedThrough) {
  // Five of the six entries get an index, in this order; the one in scenes is left out. The last
  // loses its .txt and is titled [4]_posing.png, but it holds no picture, hence the error expected
  // below.
  Preview("/all.assetbundle", {.body = MakeZip({{"models/pet.glb", *Resources::ReadFile("models/cat.glb")},
                                                {"pictures/card.png", Picture(Colors::RED)},
                                                {"scenes/ignored.json", "{}"},
                                                {"sounds/beep.wav", MakeTone(440, 0.1)},
                                                {"texts/note.txt", "Hello"},
                                                {"texts/posing.png.txt", "No picture"}})});
  const Handle<SceneObject> pet = Viewer().currentObjectInstance;
  ASSERT_TRUE(pet);
  Look("bundle");
  const Color withPet = AtCenter();
  // Hiding the pet must change the centre colour, otherwise the colour taken before was just
  // background.
  pet->SetActive(false);
  Look();
  EXPECT_THAT(AtCenter(), Not(LooksLike(withPet)));
  Drag({300, 200}, {210, 200});
  EXPECT_THAT(pet->Forward(), IsNear(-Math::RIGHT));

  Tap(Gui::FindText(">")->Center());
  Look();
  // The handle empties once its object is destroyed, so stepping on must have removed the pet.
  EXPECT_FALSE(pet);
  EXPECT_THAT(AtCenter(), LooksLike(Colors::RED));
  PressKey(Key::PERIOD);
  EXPECT_EQ(Viewer().objectName, "[2]_beep");
  PressKey(Key::PERIOD);
  EXPECT_THAT(Gui::ShownTexts(), Contains("Hello"));
  PressKey(Key::PERIOD);
  EXPECT_THAT(Gui::ShownTexts(), Contains("ERROR: Failed to preview object [[4]_posing.png]"));
  PressKey(Key::PERIOD);
  // The index wraps at both ends: from 4 forward to 0, then back to 4.
  EXPECT_EQ(Viewer()._pCurrentIndex(), 0);
  PressKey(Key::COMMA);
  EXPECT_EQ(Viewer()._pCurrentIndex(), 4);

  Preview("/newer", {.body = MakeZip({{"pictures/card.png", Picture(Colors::BLUE)}})});
  Look();
  EXPECT_THAT(AtCenter(), LooksLike(Colors::BLUE));
}

TEST_F(PreviewTest, EachBundleLetsGoOfTheOneBefore) {
  const auto bundle = [](std::string_view lid) {
    return MakeZip({{"models/pet.glb", *Resources::ReadFile("models/cat.glb")},
                    {"templates/box.json", Format(R"({{"children": [{{"name": "{}"}}]}})", lid)}});
  };
  Preview("/box.assetbundle", {.body = bundle("Lid")});
  const size_t objects = World::Current().ObjectCount();
  // The last bundle has the same URL but another child name, so a template kept from before would
  // still hold Lid.
  for (const std::string_view lid : {"Lid", "Lid", "Hinge"}) Preview("/box.assetbundle", {.body = bundle(lid)});
  EXPECT_EQ(World::Current().ObjectCount(), objects);
  ASSERT_EQ(Viewer().objectArray.size(), 2u);
  EXPECT_TRUE(Viewer().objectArray[1].previewObject.objectTemplate->Find("Hinge")) << "the newer box is read afresh";
}

TEST_F(PreviewTest, ItShowsProgressAndErrors) {
  server.On("/slow.txt", {.body = "abcd", .ending = LoopbackServer::Reply::Ending::STALLED});
  Previewer().downloadAndDisplay(server.Url("/slow.txt"));
  EXPECT_TRUE(WaitUntil([] { return Gui::FindText("50%").has_value(); }));

  Preview("/gone.png", {.status = 410});
  EXPECT_THAT(Gui::ShownTexts(), ElementsAre("ERROR: HTTP status 410"));
  Preview("/empty.png", {});
  EXPECT_THAT(Gui::ShownTexts(), IsEmpty());
  // The empty reply left nothing to show; an index of -1 then reads back as 0.
  Viewer()._pCurrentIndex(-1);
  EXPECT_EQ(Viewer()._pCurrentIndex(), 0);
}

}  // namespace
