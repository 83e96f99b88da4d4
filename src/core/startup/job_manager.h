#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/event.h"

// Runs jobs in dependency order, one pass at a time. It knows nothing of frames: its owner calls Update.
// Jobs are held weakly, and one that is destroyed counts as unregistered. An absent job is ignored everywhere.
class JobManager {
 public:
  static constexpr char LOG_TAG[] = "[JobManager] ";

  enum class EJobState { NULL_, WAITING, RUNNING, FINISHED };

  // To be implemented by a Trackable.
  class IJob {
   public:
    virtual ~IJob() = default;
    virtual std::string _pName() const = 0;
    // False when it cannot begin yet; it is asked again in the next pass.
    virtual bool Start() = 0;
    virtual void Update() = 0;
    virtual bool _pIsFinished() const = 0;
  };

  class IOwner {
   public:
    virtual ~IOwner() = default;
    virtual std::string _pName() const = 0;
    virtual bool _pCanStartJobs() const = 0;
  };

  // The owner, if any, must outlive the manager.
  explicit JobManager(const IOwner* owner = nullptr) : _owner(owner) {}

  void RegisterJob(Handle<IJob> job, bool enable);
  void EnableJob(Handle<IJob> job);
  // Also frees the jobs that waited for it.
  void UnregisterJob(Handle<IJob> job);
  // An unknown prerequisite is registered but not enabled. Jobs in a cycle wait for good.
  void AddDependency(Handle<IJob> job, Handle<IJob> dep);
  void RemoveDependency(Handle<IJob> job, Handle<IJob> dep);

  // One pass in registration order. Jobs and handlers may change the list meanwhile.
  void Update();

  // Also true before the first pass.
  bool _pHasAllJobsFinished() const { return _numUnfinishedJobs == 0; }
  std::string _pOwnerName() const;
  std::string _pLogTag() const;

  Event<IJob&>& _pOnJobStarting() { return _onJobStarting; }
  Event<IJob&>& _pOnJobStarted() { return _onJobStarted; }
  Event<IJob&>& _pOnJobFinished() { return _onJobFinished; }
  // When a pass leaves no job unfinished after one that left some. Jobs that take a single pass never raise it.
  Event<>& _pOnAllJobsFinished() { return _onAllJobsFinished; }

 private:
  struct JobData {
    // A job that is gone holds nothing up.
    bool IsUnfinished() const { return job && state != EJobState::FINISHED; }
    bool _pHasUnfinishedDependencies() const {
      return std::ranges::any_of(_dependencies, [](const auto& dep) {
        const auto prerequisite = dep.lock();
        return prerequisite && prerequisite->IsUnfinished();
      });
    }
    bool DependsOn(const std::shared_ptr<JobData>& dep) const {
      return std::ranges::any_of(_dependencies, [&](const auto& each) { return each.lock() == dep; });
    }

    Handle<IJob> job;  // emptied on unregistering, which a pass that holds the record then notices
    EJobState state = EJobState::NULL_;
    // The prerequisites' records, each once. Weak, since jobs may wait for each other in a cycle.
    std::vector<std::weak_ptr<JobData>> _dependencies;
  };

  std::shared_ptr<JobData> Find(Handle<IJob> job) const;
  void TryStart(JobData& data);
  void Advance(JobData& data);

  const IOwner* _owner;
  std::vector<std::shared_ptr<JobData>> _jobs;
  Event<IJob&> _onJobStarting;
  Event<IJob&> _onJobStarted;
  Event<IJob&> _onJobFinished;
  Event<> _onAllJobsFinished;
  int _numUnfinishedJobs = 0;
};
