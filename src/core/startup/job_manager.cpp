/*
 * Keeps one shared record per job and moves it from NULL_ through WAITING and RUNNING to FINISHED.
 * Update tries to start the waiting jobs and advances the running ones, then recounts what is
 * left. Jobs and event handlers may call back into the manager at nearly any point, so a job's
 * handle is tested again after each call that could have emptied it.
 */
#include "core/startup/job_manager.h"

#include <algorithm>

#include "platform/text/format.h"

void JobManager::RegisterJob(Handle<IJob> job, bool enable) {
  if (!job) return;
  if (!Find(job)) _jobs.emplace_back(std::make_shared<JobData>())->job = job;
  if (enable) EnableJob(job);
}

void JobManager::EnableJob(Handle<IJob> job) {
  const auto data = Find(job);
  if (data && data->state == EJobState::NULL_) data->state = EJobState::WAITING;
}

void JobManager::UnregisterJob(Handle<IJob> job) {
  const auto data = Find(job);
  if (!data) return;
  data->job = nullptr;
  std::erase(_jobs, data);
  for (const auto& other : _jobs)
    std::erase_if(other->_dependencies, [&](const auto& dep) { return dep.lock() == data; });
}

void JobManager::AddDependency(Handle<IJob> job, Handle<IJob> dep) {
  const auto data = Find(job);
  if (!data || !dep) return;
  // Not being enabled, a new prerequisite stays in NULL_, which counts as unfinished: it holds the
  // job back until something enables it, such as its own addToQueue.
  RegisterJob(dep, false);
  const auto depData = Find(dep);
  if (!data->DependsOn(depData)) data->_dependencies.push_back(depData);
}

void JobManager::RemoveDependency(Handle<IJob> job, Handle<IJob> dep) {
  const auto data = Find(job), depData = Find(dep);
  if (data && depData) std::erase_if(data->_dependencies, [&](const auto& each) { return each.lock() == depData; });
}

void JobManager::Update() {
  const bool hadUnfinishedJobs = _numUnfinishedJobs != 0;
  std::erase_if(_jobs, [](const auto& data) { return !data->job; });

  // By index, since a job registered during the pass may reallocate the list. The shared copy
  // below keeps the record alive if the job unregisters itself.
  for (size_t i = 0; i < _jobs.size(); ++i) {
    const std::shared_ptr<JobData> data = _jobs[i];
    if (data->job && data->state == EJobState::WAITING) TryStart(*data);
    // A job that has just started is advanced in the same pass. If B waits for A and A ends at
    // once, B starts in this pass when registered after A, but in the next one when registered
    // before it.
    if (data->job && data->state == EJobState::RUNNING) Advance(*data);
  }

  // Counted afresh, because a removal makes the pass step over a job.
  _numUnfinishedJobs = static_cast<int>(std::ranges::count_if(_jobs, &JobData::IsUnfinished));
  if (hadUnfinishedJobs && _numUnfinishedJobs == 0) _onAllJobsFinished.Raise();
}

std::string JobManager::_pOwnerName() const { return _owner ? _owner->_pName() : "[no owner]"; }

std::string JobManager::_pLogTag() const { return Format("[JobManager:{}] ", _pOwnerName()); }

std::shared_ptr<JobManager::JobData> JobManager::Find(Handle<IJob> job) const {
  const auto found = std::ranges::find(_jobs, job, &JobData::job);
  return job && found != _jobs.end() ? *found : nullptr;
}

void JobManager::TryStart(JobData& data) {
  if ((_owner && !_owner->_pCanStartJobs()) || data._pHasUnfinishedDependencies()) return;
  _onJobStarting.Raise(*data.job);
  // A handler may have unregistered the job just now, and Start may do so too, hence a test on
  // either side. A job that answers false raises _onJobStarting again in the next pass.
  const bool hasStarted = data.job && data.job->Start();
  if (!hasStarted || !data.job) return;
  data.state = EJobState::RUNNING;
  // Counted at once, so that _pHasAllJobsFinished is already false for the handlers below.
  ++_numUnfinishedJobs;
  _onJobStarted.Raise(*data.job);
}

void JobManager::Advance(JobData& data) {
  data.job->Update();
  if (!data.job || !data.job->_pIsFinished()) return;
  data.state = EJobState::FINISHED;
  _onJobFinished.Raise(*data.job);
}
