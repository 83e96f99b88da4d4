/*
 * Keeps one session object alive across scenes and reports the build when it starts. OnCreated
 * queues the job, and startInitialising later either claims the shared instance or destroys its
 * own object. Instance may record a manager found in the scene before that manager has started.
 */
#include "core/startup/session_manager.h"

#include "core/data/text_loader_behaviour.h"
#include "core/services/core_hooks.h"
#include "core/startup/quarn_build_info.h"
#include "platform/base/log.h"
#include "platform/engine/application.h"
#include "platform/scene/scene.h"
#include "platform/text/text.h"

Handle<SessionManager> SessionManager::Instance() {
  if (!*_instance) *_instance = Scene::Find<SessionManager>();
  return *_instance;
}

std::string SessionManager::bambooInfoString() {
  using namespace QuarnBuildInfo;
  // Facts absent from the record show their defaults, so without a record the version line reads
  // "VERSION: 0".
  const std::string lines[] = {
      "BAMBOO_VERSION: " + _pBambooVersion(),
      "BUILD_DATE: " + _pBuildDate(),
      "BAMBOO_PLAN: " + GetVar("BAMBOO_PLAN", "Plan info not found."),
      "PROJECT: " + _pProject(),
      "PROJECT_CODE: " + _pProjectCode(),
      "BUILD_ID: " + _pBuildId(),
      "TITLE: " + _pTitle(),
      "PLATFORM: " + _pPlatform(),
      "OS_VERSION: " + _pOsVersion(),
      "VERSION: " + _pVersion(),
      "BUNDLE_VERSION: " + _pBundleVersion(),
      "DEVICE_CAPS: " + _pDeviceCapabilities(),
      "BUNDLE_ID: " + _pBundleId(),
      "CERTIFICATE: " + _pCertificate(),
      "APP_NAME: " + _pAppName(),
  };
  return Text::Join(lines, "\n");
}

void SessionManager::OutputBambooInfo() { Log::Message(bambooInfoString()); }

Handle<TextLoaderBehaviour> SessionManager::TextLoader() {
  // A failed lookup is not remembered, so the next call searches again.
  if (!_textLoader) _textLoader = GetComponent<TextLoaderBehaviour>();
  return _textLoader;
}

void SessionManager::startInitialising() {
  _currentState = InitialisationState::INITIALISING;
  OutputBambooInfo();
  // The comparison with this is needed because Instance may already have recorded this very
  // manager, which must not then destroy itself. The build facts are logged before the test, so a
  // surplus manager logs them as well.
  if (*_instance && _instance->Get() != this) {
    if (Application::IsDevelopmentBuild()) Log::Message("Session already initialised: skipping " + Name(), this);
    return Owner().Destroy();  // which also takes the job out of the queue
  }
  *_instance = this;
  _currentState = InitialisationState::FINISHED;
}

void SessionManager::OnCreated() {
  // This override replaces the base's, so without the call the job would not queue itself on
  // waking.
  InitialisationObject::OnCreated();
  Owner().KeepAcrossScenes();
}

void SessionManager::OnQuit() {
  Log::Message("User Quit: Saving Locally!", this);
  // Saving is left to the subscribers of this event; the callback handed to them only logs.
  CoreHooks::Current().onSaveBeforeQuit.Raise([] { Log::Message("Force Save All Complete!"); });
}
