/*
 * Joins the start-up jobs, the frame loop and the JobManager: jobs enter through addToQueue, Tick
 * drives the manager, and its all-finished event comes back through OnAllJobsFinished to the
 * facade's own subscribers. Jobs may queue before the first frame, but none starts until
 * OnFirstFrame has set the start time.
 */
#include "core/startup/initialisation_facade.h"

#include "platform/base/log.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"

Handle<InitialisationFacade> InitialisationFacade::Instance() {
  if (!*_instance) *_instance = Scene::Find<InitialisationFacade>();
  if (!*_instance) *_instance = SceneObject::Create("InitialisationFacade").AddComponent<InitialisationFacade>();
  return *_instance;
}

void InitialisationFacade::Log(std::string_view message, const Trackable* context) {
  if (DO_DEBUG) Log::Message(message, context);
}

void InitialisationFacade::addToQueue(Handle<InitialisationObject> obj) {
  SetUp();  // a job may wake before the facade does
  if (!obj) return;
  Log(Format("Added new init job [{}]", obj->Name()), obj.Get());
  // A child that queued itself on waking comes here again from OnFirstFrame. The manager keeps one
  // record for it, and enabling does not set back a job that has started.
  _jobManager.RegisterJob(obj, true);
  for (const Handle<InitialisationObject>& prerequisite : obj->_initDepends)
    _jobManager.AddDependency(obj, prerequisite);
}

void InitialisationFacade::OnFirstFrame() {
  Owner().KeepAcrossScenes();
  _queueStartTime = Time::RealNow();
  // This is how the jobs on inactive children, which never wake, come to run.
  for (const SceneObject* child : Owner().Children()) addToQueue(child->GetComponent<InitialisationObject>());
}

void InitialisationFacade::SetUp() {
  // Reached from OnCreated and from addToQueue, so only the first call may subscribe; a second
  // subscription would run OnAllJobsFinished twice for one event.
  if (std::exchange(_hasInitialised, true)) return;
  *_instance = this;
  _jobManager._pOnAllJobsFinished().Add(this, &InitialisationFacade::OnAllJobsFinished);
  if (!DO_DEBUG) return;
  _jobManager._pOnJobStarting().Add([](JobManager::IJob& job) { Log(Format("Starting job '{}'", job._pName())); });
  _jobManager._pOnJobStarted().Add([](JobManager::IJob& job) { Log(Format("Job '{}' started", job._pName())); });
  _jobManager._pOnJobFinished().Add([](JobManager::IJob& job) { Log(Format("Job '{}' finished", job._pName())); });
}

void InitialisationFacade::OnAllJobsFinished() {
  Log(Format("All jobs finished. Time taken: [{}] secs.", Time::RealNow() - _queueStartTime), this);
  _onFinished.Raise();
  _onFinished.Clear();
}
