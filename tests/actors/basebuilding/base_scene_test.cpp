/*
 * Plays the base building scene through its user interface: buttons and ground are tapped on the
 * screen, and the results are read from labels, visuals and stored preferences. Open loads the
 * ground, grid and camera, then the screen, and the managers last, so that stored buildings find a
 * grid to stand on when they are loaded. The BuildingManager owns the building instances, while
 * the placement manager owns the visuals that show them; several tests remove one of the two and
 * check the other. The last tests call the grid and a visual directly, without the managers.
 */
#include "actors/basebuilding/base_fixture.h"
#include "actors/basebuilding/building_grid_placement_manager.h"
#include "actors/basebuilding/building_test_screen.h"
#include "actors/basebuilding/building_visual_grid_entity.h"
#include "actors/basebuilding/grid_manager.h"
#include "core/services/facades.h"
#include "navigation/screens/screen_facade.h"
#include "platform/collision/box_collider.h"
#include "platform/collision/mesh_collider.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/text/text.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "support/allocation_counter.h"

using testing::IsEmpty;
using testing::SizeIs;

namespace {

// The footprint adds the points to the right and above to the building's own, so a mine at (2, 2)
// also takes up (3, 2) and (2, 3). A level names the children shown when it is finished and those
// shown during the upgrade from it: Hut, then Scaffold, then House.
constexpr char MINE[] = R"({
  "components": {"BuildingVisualGridEntity": {"footprintOffset": [[1, 0], [0, 1]], "buildingVisualsByLevel": [
    [["Hut"], ["Scaffold"], true], [["House"], ["Scaffold"]]]}},
  "children": [{"name": "Hut"}, {"name": "House"}, {"name": "Scaffold"}]})";

// The placement manager comes first, so that it wakes before the grid does.
constexpr char BASE[] = R"([{"name": "Base", "children": [
  {"name": "Placement", "components": {"BuildingGridPlacementManager": {
    "camForRay": "../Eye", "layerMaskForRay": ["Default"], "buildings": [["RESOURCE_1_GENERATOR", "@mine"]]}}},
  {"name": "Grid", "components": {"GridManager": {"topLeft": "TopLeft", "bottomRight": "BottomRight"}}, "children": [
    {"name": "TopLeft", "position": [0, 2, 9]}, {"name": "BottomRight", "position": [9, 0, 0]}]},
  {"name": "Ground", "position": [4.5, -0.5, 4.5], "components": {"BoxCollider": {"size": [100, 1, 100]}}},
  {"name": "Eye", "position": [4.5, 12, 4.5], "rotation": [90, 0, 0], "components": {"Camera": {}}}]}])";

// The paths are relative to the screen object and must match the names that UiJson gives. There is
// one row for upgrade costs, fewer than the mine's two.
constexpr char SCREEN_FIELDS[] = R"(
  "selectButton": "Select", "spawnButton": "Spawn", "currencyLabels": [["NORMAL_1", "Name", "Amount"], ["CLICKS"]],
  "sidebarInfo": "Info", "sidebarInfoTitle": "Info/Title", "sidebarInfoType": "Info/Type",
  "sidebarInfoUniqueId": "Info/Id", "sidebarInfoRelatedCurrency": "Info/Currency",
  "sidebarInfoProductionValue": "Info/Rate", "sidebarInfoStorageValue": "Info/Capacity",
  "sidebarInfoInternalStorageValue": "Info/Stored", "sidebarInfoUpgradeSeconds": "Info/Seconds",
  "sidebarInfoUpgradeCosts": [["NORMAL_1", "Info/CostName", "Info/Cost"]],
  "collectButton": "Info/Collect", "upgradeButton": "Info/Upgrade", "sellButton": "Info/Sell", "sidebarSpawn": "Types",
  "sidebarSpawnButtons": [["Types/0"], ["Types/1"], ["Types/2"], ["Types/3"], ["Types/4"], ["Types/5"]])";

// Rows are 100 apart and a button is 60 high, so neighbours in a column do not overlap and a tap
// in the centre hits just one.
std::string ButtonJson(std::string_view name, std::string_view handler, int x, int row) {
  return Format(R"({{"name": "{}", "position": [{}, {}, 0], "components": {{
    "Widget": {{"size": [100, 60]}}, "Button": {{"onClick": "{}"}}}}}})",
                name, x, 300 - 100 * row, handler);
}

std::string LabelJson(std::string_view name) {
  return Format(R"({{"name": "{}", "components": {{"Label": {{}}}}}})", name);
}

// The buttons of Info and of Types share the same places at x = 550, so what a tap there reaches
// depends on which of the two panels is showing. The order of the label names is the order in
// which Info() joins the texts.
std::string UiJson() {
  std::vector<std::string> info, types;
  for (const char* name :
       {"Title", "Type", "Id", "Currency", "Rate", "Capacity", "Stored", "CostName", "Cost", "Seconds"}) {
    info.push_back(LabelJson(name));
  }
  int row = 0;
  for (const std::string name : {"Collect", "Upgrade", "Sell"})
    info.push_back(ButtonJson(name, name + "Pressed", 550, row++));
  for (int i = 0; i < 6; ++i) types.push_back(ButtonJson(ToText(i), "spawnButtonPressed", 550, i));
  return Format(R"([{{"name": "UI", "template": "ui/root", "children": [
    {{"name": "Screen", "components": {{"BuildingTestScreen": {{{}}}}}, "children": [{}, {}, {}, {},
      {{"name": "Info", "children": [{}]}}, {{"name": "Types", "children": [{}]}}]}}]}}])",
                SCREEN_FIELDS, ButtonJson("Select", "OnSelectPressed", -550, 0),
                ButtonJson("Spawn", "OnSpawnPressed", -550, 1), LabelJson("Name"), LabelJson("Amount"),
                Text::Join(info, ","), Text::Join(types, ","));
}

class BaseSceneTest : public BaseFixture {
 protected:
  BaseSceneTest() {
    UseShippedFile("texts/layers.txt");
    UseShippedFile("templates/ui/root.json");
    content.Write("templates/mine.json", MINE);
    // The files must be there before the run that uses them begins. Going through RestartAfter
    // keeps the date that the base class has set.
    RestartAfter(0);
  }

  void Open(std::string_view settings = "") {
    LoadScene(BASE);
    LoadScene(UiJson());
    Screen().RegisterScreen();
    // Hidden first, so that showing the screen through the facade is a real change from hidden to
    // shown.
    Screen().Owner().SetActive(false);
    Facades<ScreenFacade>::Instance()->ManualShowScreen(Screen());
    Start(settings);
  }

  static BuildingTestScreen& Screen() { return *BuildingTestScreen::Instance(); }
  static BuildingGridPlacementManager& Placement() { return *BuildingGridPlacementManager::Instance(); }
  static GridManager& Grid() { return *GridManager::Instance(); }
  static SceneObject& Part(std::string_view path) { return *Screen().Owner().Find(path); }
  static std::string TextOf(std::string_view path) { return Part(path).GetComponent<Label>()->GetText(); }

  static std::string ButtonState(std::string_view path) {
    // Hidden takes precedence: an inactive button is not asked whether it is usable.
    return !Part(path).IsActive() ? "hidden" : Part(path).GetComponent<Button>()->IsUsable() ? "usable" : "disabled";
  }

  // The labels of the side panel that are not empty.
  static std::string Info() {
    std::vector<std::string> texts;
    for (const auto& label : Part("Info").GetComponentsInChildren<Label>()) {
      // The unique id differs from building to building and cannot be part of a fixed expected
      // text.
      if (label->Name() != "Id" && !label->GetText().empty()) texts.push_back(label->GetText());
    }
    return Text::Join(texts, "|");
  }

  static std::string Shown(const BuildingInstance& building) {
    std::string names;
    // The names are run together, so two visuals shown at once would fail the comparison with a
    // single name.
    for (const SceneObject* child : building._relatedVisuals->Owner().Children()) {
      if (child->IsActive()) names += child->Name();
    }
    return names;
  }

  void Press(std::string_view path) { Tap(Part(path).GetComponent<Widget>()->ScreenRect().Center()); }
  // Taps a little off the grid point, which must still round to it: (3, 7) is tapped at (3.3,
  // 6.7). The y of a Point is the z of the world.
  void TapGround(Point point) { Tap(Get<Camera>("Eye").WorldToScreenPoint({point.x + 0.3f, 0, point.y - 0.3f})); }

  // Goes through both modes of the screen: Spawn and a type place the building, then Select makes
  // the same tap choose it. The handle is null if nothing was built.
  Handle<BuildingInstance> PlaceAndSelectMine(Point point) {
    Press("Spawn");
    Press("Types/0");
    TapGround(point);
    Press("Select");
    TapGround(point);
    return Placement().getBuildingAt(point);
  }
};

TEST_F(BaseSceneTest, TheNextRunHasTheUpgradeTheTroopsAndTheProductionOnce) {
  Open();
  // Exactly the price of the mine's upgrade, without which its button would stay disabled.
  CurrencyOf(NORMAL_1).AddToCurrency(3);
  Handle<BuildingInstance> mine = PlaceAndSelectMine({3, 7});
  ASSERT_TRUE(mine);
  EXPECT_EQ(Shown(*mine), "Hut");
  Press("Info/Upgrade");
  EXPECT_EQ(Shown(*mine), "Scaffold");
  Troops().StartTraining("Archer");
  Troops().StartTraining(1, &Archer());
  StepFor(1.5);
  const int id = mine->_uniqueId;

  // Ten minutes cover the upgrade of 45 seconds and both trainings of 30. The second round adds no
  // time and must find the same numbers, which shows that nothing is credited again on loading.
  for (const int away : {600, 0}) {
    SCOPED_TRACE(away);
    RestartAfter(away);
    Open();
    // Long enough for the buildings' own poll timers to run out, since this test does not reset
    // them through Wait.
    StepFor(1.3);
    EXPECT_THAT(Buildings().getAllBuildingInstances(), SizeIs(1));
    // The restart has ended the old instance, so the handle is fetched anew by grid point.
    mine = Placement().getBuildingAt({3, 7});
    ASSERT_TRUE(mine);
    EXPECT_EQ(mine->_uniqueId, id);
    EXPECT_THAT(mine->_relatedVisuals->Owner().Position(), IsNear(Vector3(3, 0, 7)));
    EXPECT_EQ(mine->_buildingLevel, 1);
    EXPECT_FALSE(mine->_pIsUpgrading() || Buildings()._pHasUnhandledTimeEvents());
    EXPECT_EQ(Shown(*mine), "House");
    EXPECT_EQ(Archer()._pNumStock(), 2);
    // Ten minutes at 20 make 200, which fits into the second level's store of 500; the first
    // level's store would have stopped at 100.
    EXPECT_EQ(Amount(NORMAL_1), 3 + 200);  // all ten minutes at the new rate
  }
}

TEST_F(BaseSceneTest, ThePanelFollowsTheSelectedBuilding) {
  Open(BY_HAND);
  const auto mine = PlaceAndSelectMine({2, 2});
  EXPECT_EQ(Info(), "Level 0|RESOURCE_1_GENERATOR|NORMAL_1|10/min|100|NORMAL_1|3|45");  // two costs, and room for one
  EXPECT_EQ(ButtonState("Info/Collect"), "disabled");
  // The balance is still 0 and the upgrade costs 3.
  EXPECT_EQ(ButtonState("Info/Upgrade"), "disabled");

  // The first wait starts the production clock, the second gives 4 minutes at 10, which is 40. The
  // steps after them let the panel refresh itself.
  Wait(0);
  Wait(240);
  StepFor(1.1);
  EXPECT_EQ(TextOf("Info/Stored"), "40");
  Press("Info/Collect");
  Screen().PollUpdate();
  EXPECT_EQ(TextOf("Amount"), "40");
  CurrencyOf(NORMAL_1).setLimit(100);
  Screen().PollUpdate();
  EXPECT_EQ(TextOf("Amount"), "40 / 100");

  // The refresh hides and shows the button under the finger.
  const Vector2 upgrade = Part("Info/Upgrade").GetComponent<Widget>()->ScreenRect().Center();
  // A press held in one place for 90 frames, long enough for the panel to refresh in between. The
  // release still has to count as a press of the button.
  Drag(upgrade, upgrade, 90);
  Wait(16);
  Screen().PollUpdate();
  // During an upgrade the row for the cost shows the progress instead.
  EXPECT_EQ(TextOf("Info/CostName") + TextOf("Info/Cost"), "Progess:37%");
  EXPECT_EQ(ButtonState("Info/Upgrade"), "hidden");

  // Taken now, because selling destroys the building that the key is made from.
  const std::string key = mine->getSaveString("VisualData");
  EXPECT_EQ(Preferences::GetString(key), "2,2");
  Press("Info/Sell");
  // With nothing selected only the title keeps a text.
  EXPECT_EQ(Info(), "Level 0");
  EXPECT_FALSE(Placement().isActiveBuildingAt({2, 2}));
  EXPECT_THAT(Placement().Owner().Children(), IsEmpty());
  EXPECT_FALSE(Preferences::HasKey(key));
}

TEST_F(BaseSceneTest, SpawningNeedsADefinedTypeAndAFreePointOfGround) {
  Open();
  Press("Spawn");
  EXPECT_EQ(ButtonState("Spawn"), "disabled");
  EXPECT_EQ(ButtonState("Types/5"), "hidden");
  // No type has been chosen yet, so this tap must not build. The same holds for the tap after
  // Types/3, a type without a definition.
  TapGround({2, 2});
  Press("Types/3");
  TapGround({2, 2});
  Press("Types/0");
  Press("Types/0");  // there is ground under it
  EXPECT_THAT(Buildings().getAllBuildingInstances(), IsEmpty());

  // The first tap builds and takes up (2, 2), (3, 2) and (2, 3), so the other three taps find
  // their point occupied. The point (3, 3) is still free.
  for (const Point point : {Point{2, 2}, {2, 2}, {3, 2}, {2, 3}}) TapGround(point);
  EXPECT_THAT(Buildings().getAllBuildingInstances(), SizeIs(1));
  TapGround({3, 3});
  EXPECT_THAT(Buildings().getAllBuildingInstances(), SizeIs(2));

  Placement().spawnBuildingAt({8, 8}, STORAGE);
  // The placement manager has a template for the first generator alone, so the store exists as a
  // building but has nothing to show.
  EXPECT_FALSE(Buildings().getFirstBuildingInstanceOfType(STORAGE)->_relatedVisuals);
}

TEST_F(BaseSceneTest, BuildingsOutliveTheirSceneAndTheSceneTheirManager) {
  Open();
  const auto mine = PlaceAndSelectMine({3, 7});
  Scene::FindObject("Base")->DestroyNow();
  LoadScene(BASE);
  // The visual went with the old Base object; the building outlived it and got a new one on the
  // same point from the newly loaded placement manager.
  EXPECT_THAT(mine->_relatedVisuals->Owner().Position(), IsNear(Vector3(3, 0, 7)));

  Buildings().Owner().Destroy();
  // Lets the screen refresh while there is no BuildingManager. Selling, tapping and spawning below
  // must likewise do nothing.
  StepFor(1.1);
  EXPECT_FALSE(mine);
  Screen().SellPressed();
  TapGround({3, 7});
  Placement().spawnBuildingAt({0, 0}, RESOURCE_1_GENERATOR);
  EXPECT_EQ(Info(), "Level 0");
}

TEST_F(BaseSceneTest, RefreshingAnUnchangedVisualCostsNothing) {
  Open();
  const auto mine = PlaceAndSelectMine({3, 7});
  // The update runs often with nothing changed, so it must not build new strings or lists each
  // time.
  EXPECT_EQ(CountAllocations([&] { mine->_buildingDefinition.Update(true); }), 0u);
}

TEST_F(BaseSceneTest, VisualDataMovesTheBuildingOnlyWhenItHasTwoPieces) {
  Open();
  BuildingVisual& visual = *PlaceAndSelectMine({3, 7})->_relatedVisuals;
  const std::pair<const char*, const char*> cases[] = {
      {"4", "3,7"}, {"4,5,6", "3,7"}, {"x,5", "0,5"}, {"2147483647,2147483647", "2147483647,2147483647"}};
  // The cases run on the same visual. One or three pieces leave the point at 3,7, a piece that is
  // not a number reads as 0, and the largest int is kept as it is.
  for (const auto& [given, expected] : cases) {
    visual.setVisualDataFromString(given);
    EXPECT_EQ(visual.serialiseVisualData(), expected);
  }
  // The huge point is kept in the data, but the visual stands at the nearest corner of the grid.
  EXPECT_THAT(visual.Owner().Position(), IsNear(Vector3(9, 0, 9)));
}

TEST_F(BaseSceneTest, TheGridAnswersForAnyPositionAndSize) {
  LoadScene(BASE);
  // The grid has the points 0 to 9 each way. Halves go to the even number, so 3.5 becomes 4 and
  // 6.5 becomes 6; what lies outside is clamped, and NaN gives 0.
  const std::pair<Vector3, Point> cases[] = {
      {{3.5f, 4, 6.5f}, {4, 6}}, {{-5, 0, 1e30f}, {0, 9}}, {{NAN, 0, INFINITY}, {0, 9}}};
  for (const auto& [position, expected] : cases) EXPECT_EQ(Grid().getPointOfGridPosNearest(position), expected);
  // The index counts along the rows: 7 * 10 + 3 = 73. The same formula makes column 12 of row 0
  // the third point of row 1.
  EXPECT_EQ(Grid().getIndexOfGridPosNearest({3, 0, 7}), 73);
  EXPECT_THAT(Grid().getWorldPosition(12, 0), IsNear(Vector3(2, 0, 1)));

  // The positions are computed ahead, so a changed size takes effect through setGridPositions.
  // With a single column each x ends up in column 0.
  Grid()._numColumns = 1;
  Grid().setGridPositions();
  EXPECT_THAT(Grid().getNearestGridPositionToWorldPos({5, 0, 4.2f}), IsNear(Vector3(0, 0, 4)));
  Grid()._numRows = 0;
  Grid().setGridPositions();
  // A grid without points answers with index 0 and the zero vector instead of reading from an
  // empty list.
  EXPECT_EQ(Grid().getIndexOfGridPosNearest({5, 0, 4}), 0);
  EXPECT_EQ(Grid().getWorldPosition(1, 1), Math::ZERO);
}

TEST_F(BaseSceneTest, TheCollisionBoxSpansTheMeshesOfAllLevels) {
  // House is inactive, yet it must be measured, because it will be shown at a later level.
  LoadScene(R"([{"name": "Mine", "template": "mine", "overrides": {"House": {"active": false, "scale": 2}}}])");
  BuildingVisual& visual = Get<BuildingVisual>("Mine");
  MeshData triangle;
  triangle.positions = {{-1, 0, -1}, {0, 3, 0}, {1, 0, 1}};
  triangle.submeshes = {{0, 1, 2}};
  SceneObject& house = *visual.Owner().Find("House");
  house.AddComponent<MeshRenderer>().SetSharedMesh(std::make_shared<Mesh>(triangle));

  visual.calcualteCollisionBoxSize();
  visual.crateCollisionBox();
  // The triangle spans 2 by 3 by 2, doubled by the scale to 4 by 6 by 4; the box is 0.005 higher.
  EXPECT_THAT(Get<BoxCollider>("Mine/Collider").size, IsNear(Vector3(4, 6.005f, 4)));
  // Measuring must leave no collider of its own behind on the mesh.
  EXPECT_FALSE(house.GetComponent<MeshCollider>());
}

}  // namespace
