#include "navigation/flow/flow_facade.h"

#include "core/services/facades.h"
#include "core/startup/initialisation_facade.h"
#include "navigation/flow/flow_debug.h"
#include "platform/engine/application.h"
#include "support/run_test.h"

namespace {

class FlowFacadeTest : public RunTest {
 protected:
  FlowFacade& Wake(std::string_view document) {
    content.Write("texts/flow.json", document);
    LoadScene(R"([{"name": "Flow", "components": {"FlowFacade": {"flowSourceData": "flow"},
                                                  "FlowChangeOnSignal": {"link": "Leave"}}}])");
    return Get<FlowFacade>("Flow");
  }
};

TEST_F(FlowFacadeTest, WhatWasRegisteredEarlierReachesTheFirstChange) {
  auto &first = Add<FlowDebug>(), &samePriority = Add<FlowDebug>();
  FlowFacade::AddLocationHandler(first);
  FlowFacade::AddLocationHandler(samePriority);
  FlowFacade::SetFlowCondition("ready", true);
  FlowFacade::SetFlowVariable("PLATFORM", JsonNode("web"));
  FlowFacade& flow = Wake(R"({"StartLocation": "Boot",
    "Boot": {"flow": {"followLink": "Play"},
             "links": [{"link": "Play", "conditionalLink": {"condition": "ready", "locationTrue": "[PLATFORM]"}}]},
    "web": {"links": [{"link": "Leave", "location": "Boot", "flow": {"quit": true}}]}})");
  EXPECT_EQ(flow.CurrentLocation(), "");
  Step();
  EXPECT_EQ(first.Output(), "[Boot] -> Play -> [web]");
  EXPECT_EQ(samePriority.Output(), "");
  EXPECT_THAT(TakeWarnings(), testing::Contains("Location Handler NULL -- skipping").Times(2));

  flow.Owner().SendMessage("OnSignal");
  EXPECT_TRUE(Application::IsQuitRequested());
  flow.Owner().DestroyNow();
  EXPECT_FALSE(Facades<FlowFacade>::Instance());
}

TEST_F(FlowFacadeTest, ItStartsOnceWhenTheQueueAppearsAfterItWoke) {
  FlowFacade& flow = Wake(R"({"StartLocation": "Title", "Title": {}})");
  FlowFacade::SetFlowVariable("kept", JsonNode(1));
  InitialisationFacade::Instance();
  Step(3);
  EXPECT_THAT(flow._flowChart->History(), testing::ElementsAre("Title"));
  EXPECT_TRUE(flow._flowChart->GetFlowVariable("kept"));
  EXPECT_EQ(flow._flowChart->GetFlowVariable("PLATFORM").AsString(), "android");
}

TEST_F(FlowFacadeTest, AMalformedDocumentDoesNotHoldUpTheStart) {
  InitialisationFacade::Instance();
  FlowFacade& flow = Wake(R"({"StartLocation": "Title", "Title": {"links": [)");
  Step(3);
  EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
  EXPECT_THAT(TakeWarnings(), OneWith("Cannot change to unknown location: "));
  EXPECT_EQ(flow._pInitialisationState(), InitialisationState::FINISHED);
  EXPECT_FALSE(flow.HandleBackButtonPress());
  EXPECT_THAT(TakeErrors(), OneWith("No data for"));
}

}  // namespace
