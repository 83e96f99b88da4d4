/*
 * Drives a job manager pass by pass with scripted jobs and compares the exact order of its events.
 * The fixture is itself the manager's owner and decides through a flag whether jobs may start.
 * Within a pass jobs are visited in their order, so whether a dependant runs now or in the next
 * pass depends on its place relative to its prerequisite.
 */
#include "core/startup/job_manager.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Can refuse a set number of starts, needs a set number of updates to finish, and can run a hook
// in the middle of a pass.
struct Job : Trackable, JobManager::IJob {
  explicit Job(std::string jobName, int passes = 1) : name(std::move(jobName)), passesLeft(passes) {}

  std::string _pName() const override { return name; }
  bool Start() override {
    if (onStart) onStart();
    // Compares the old value before lowering it: with refusals at 1 the first call gives false and
    // the second true.
    return refusals-- <= 0;
  }
  void Update() override { --passesLeft; }
  bool _pIsFinished() const override { return passesLeft <= 0; }

  std::string name;
  int passesLeft;
  int refusals = 0;
  std::function<void()> onStart;
};

class JobManagerTest : public testing::Test, public JobManager::IOwner {
 protected:
  JobManagerTest() {
    manager._pOnJobStarting().Add([this](JobManager::IJob& job) { events.push_back(job._pName() + " starting"); });
    manager._pOnJobStarted().Add([this](JobManager::IJob& job) { events.push_back(job._pName() + " started"); });
    manager._pOnJobFinished().Add([this](JobManager::IJob& job) { events.push_back(job._pName() + " finished"); });
    manager._pOnAllJobsFinished().Add([this] { events.push_back("all"); });
  }

  std::string _pName() const override { return "Test"; }
  bool _pCanStartJobs() const override { return canStartJobs; }

  void Register(std::initializer_list<Job*> jobs) {
    for (Job* job : jobs) manager.RegisterJob(job, true);
  }

  // Runs one pass and hands over its events, leaving the list empty for the next.
  std::vector<std::string> Pass() {
    manager.Update();
    return std::exchange(events, {});
  }

  // Declared before the jobs, so it is destroyed after them.
  JobManager manager{this};
  std::vector<std::string> events;
  bool canStartJobs = true;
  Job a{"a"}, b{"b"};
};

TEST_F(JobManagerTest, AnEarlierPrerequisiteFreesItsDependantInTheSamePass) {
  // The repeated job still runs once, and registering it again after it has finished does not
  // restart it.
  Register({&a, &b, &a});
  manager.AddDependency(b, a);
  EXPECT_THAT(Pass(), ElementsAre("a starting", "a started", "a finished", "b starting", "b started", "b finished"));
  Register({&a});
  EXPECT_THAT(Pass(), IsEmpty());
}

TEST_F(JobManagerTest, ALaterPrerequisiteFreesItInTheNext) {
  Register({&b});
  // The dependency alone makes a known to the manager, behind b and not enabled. Once enabled it
  // runs after b has been passed over, so b has to wait for the next pass.
  manager.AddDependency(b, a);
  EXPECT_THAT(Pass(), IsEmpty()) << "the prerequisite is not enabled";
  manager.EnableJob(a);
  EXPECT_THAT(Pass(), ElementsAre("a starting", "a started", "a finished"));
  EXPECT_FALSE(manager._pHasAllJobsFinished());
  EXPECT_THAT(Pass(), ElementsAre("b starting", "b started", "b finished", "all"));
}

TEST_F(JobManagerTest, RetriesARefusalAndGoesOnWithRunningJobsWhenTheOwnerForbidsStarts) {
  a.refusals = 1;
  // Refused in the first pass, started and updated from 2 to 1 in the second, finished in the
  // third. Forbidding starts holds back b but not the updates of a.
  a.passesLeft = 2;
  Register({&a});
  EXPECT_THAT(Pass(), ElementsAre("a starting"));
  EXPECT_THAT(Pass(), ElementsAre("a starting", "a started"));
  canStartJobs = false;
  Register({&b});
  EXPECT_THAT(Pass(), ElementsAre("a finished"));
}

TEST_F(JobManagerTest, ACycleWaitsUntilItIsBroken) {
  Register({&a, &b});
  manager.AddDependency(a, b);
  manager.AddDependency(b, a);
  EXPECT_THAT(Pass(), IsEmpty());
  // Now a no longer waits for b, so both can finish in one pass.
  manager.RemoveDependency(a, b);
  EXPECT_THAT(Pass(), testing::Contains("all"));
}

TEST_F(JobManagerTest, UnregisteredAndDestroyedJobsHoldNothingUp) {
  auto doomed = std::make_unique<Job>("doomed");
  Register({&b});
  manager.AddDependency(b, a);
  manager.AddDependency(b, *doomed);
  EXPECT_THAT(Pass(), IsEmpty());
  // Two ways for a prerequisite to vanish, by being unregistered and by being destroyed; after
  // both, b is free.
  manager.UnregisterJob(a);
  doomed.reset();
  EXPECT_THAT(Pass(), ElementsAre("b starting", "b started", "b finished", "all"));
}

TEST_F(JobManagerTest, AJobThatARemovalMakesThePassSkipStillCounts) {
  canStartJobs = false;
  Register({&a, &b});
  Pass();
  canStartJobs = true;
  // The job removes itself while the manager is going through its jobs, so b is missed in this
  // pass. The end must not be announced until b has had its turn, and a, no longer registered, is
  // not reported as started.
  a.onStart = [&] { manager.UnregisterJob(a); };
  EXPECT_THAT(Pass(), ElementsAre("a starting"));
  EXPECT_THAT(Pass(), ElementsAre("b starting", "b started", "b finished", "all"));
}

TEST_F(JobManagerTest, AJobRegisteredDuringAPassRunsInIt) {
  a.onStart = [&] { Register({&b}); };
  Register({&a});
  EXPECT_THAT(Pass(), testing::Contains("b finished"));
}

}  // namespace
